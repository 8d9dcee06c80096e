// Creating the cell images as copies of the template, and handing clicks and ticks to the game.
#include "view/cell_grid.h"

#include "view/reader_focus.h"

#include "rules/board.h"
#include "rules/game.h"
#include "rules/pictures.h"

namespace marble {

CellGrid::CellGrid(QWidget* window, const SpriteSet& sprites, QWidget* above, Game& game)
    : QObject(window), window_(window), sprites_(sprites), above_(above), game_(game) {
    auto* image1 = new CellWidget(window_, 0);
    image1->placeAt(kTemplateLeft, kTemplateTop);
    image1->hide();
    if (above_ != nullptr) {
        image1->stackUnder(above_);
    }
    images_[0] = image1;

    timer1_.setObjectName(QStringLiteral("Timer1"));
    timer1_.setInterval(kTravelLayoutIntervalMs);
    timer2_.setObjectName(QStringLiteral("Timer2"));
    timer2_.setInterval(kBounceLayoutIntervalMs);
    connect(&timer1_, &QTimer::timeout, this, [this] { game_.Timer1_Timer(); });
    connect(&timer2_, &QTimer::timeout, this, [this] { game_.Timer2_Timer(); });
    timer2_.start();
}

CellWidget& CellGrid::element(int index) {
    CellWidget*& slot = images_[index];
    if (slot == nullptr) {
        // A copy of the template: its size, its parent, its click event; but visible.
        const CellWidget& image1 = *images_[0];
        slot = new CellWidget(window_, index);
        slot->resize(image1.size());
        slot->move(image1.pos());
        // Each new element goes straight beneath the panels, so it lies above every element made
        // before it: in the 30-twip overlap of two row neighbours the right-hand one is on top.
        if (above_ != nullptr) {
            slot->stackUnder(above_);
        }
        connect(slot, &CellWidget::clicked, this, [this, index] {
            game_.Image1_Click(index);
            markSelection();
        });
        // A new child shows with the window; only one made after the window is up needs telling.
        if (window_->isVisible()) {
            slot->show();
        }
    }
    return *slot;
}

void CellGrid::markSelection() {
    const GameState& s = game_.state();
    int selected = s.selected == 1 ? s.selIndex : 0;
    // A selection whose ball a match pass took away stands for no ball.
    if (selected < 1 || selected > kCellCount || images_[selected] == nullptr ||
        images_[selected]->sprite() < 1) {
        selected = 0;
    }
    if (selected == markedIndex_) {
        return;
    }
    if (markedIndex_ != 0) {
        images_[markedIndex_]->setSelected(false);
    }
    markedIndex_ = selected;
    if (selected != 0) {
        images_[selected]->setSelected(true);
        moveReaderFocus(images_[selected]);
    }
}

void CellGrid::showCellSprite(int index, int sprite) {
    if (index < 0 || index > kCellCount) {
        return;
    }
    element(index).showSprite(sprites_, sprite);
    markSelection();
}

void CellGrid::placeCellImage(int index, int leftTwips, int topTwips) {
    if (index < 0 || index > kCellCount) {
        return;
    }
    element(index).placeAt(leftTwips, topTwips);
    markSelection();
}

void CellGrid::setTravelTimer(bool enabled, int intervalMs) {
    if (timer1_.interval() != intervalMs) {
        timer1_.setInterval(intervalMs);
    }
    if (!enabled) {
        timer1_.stop();
    } else if (!timer1_.isActive()) {
        timer1_.start();
    }
}

void CellGrid::setBounceTimer(bool enabled) {
    markSelection();
    // Enabling a running timer leaves its rhythm alone, as a timer's enable flag does; restarting
    // it on every click would hold the hop back while the player clicks quickly.
    if (!enabled) {
        timer2_.stop();
    } else if (!timer2_.isActive()) {
        timer2_.start();
    }
}

}  // namespace marble
