// What a frame would do for a framed window: drag, roll up, quit; and the panels and start button.
#include <QCloseEvent>
#include <QMouseEvent>
#include <cmath>

#include "form1.h"
#include "game.h"
#include "layout.h"
#include "twips.h"

namespace marble {

namespace {

// Pixels to whole twips, halves to the even neighbour (the default rounding mode).
std::int16_t wholeTwips(double pixels) {
    return static_cast<std::int16_t>(std::nearbyint(pixels * kTwipsPerPixel));
}

}  // namespace

void Form1::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (game_ == nullptr) {
        return;
    }
    WindowFlags& s = game_->window();
    s.dragging = 1;
    s.dragX = wholeTwips(event->position().x());
    s.dragY = wholeTwips(event->position().y());
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (game_ == nullptr || game_->window().dragging != 1) {
        return;
    }
    const WindowFlags& s = game_->window();
    // Pointer within the window plus the window's left is the pointer on the screen. Taking the
    // screen position straight from the event keeps the grabbed point under the pointer even when
    // a move reported here was measured before the window's previous move had landed.
    const QPointF pointer = event->globalPosition();
    const float left = static_cast<float>(pointer.x() * kTwipsPerPixel) - s.dragX;
    const float top = static_cast<float>(pointer.y() * kTwipsPerPixel) - s.dragY;
    move(toPixels(left), toPixels(top));
}

void Form1::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (game_ != nullptr) {
        game_->window().dragging = 0;
    }
}

void Form1::closeEvent(QCloseEvent* event) {
    // Closed from outside (a window manager's close): the same as the exit hot spot, so that a
    // waiting name prompt can't keep a windowless process alive.
    event->accept();
    quit_();
}

void Form1::Image4_Click() {
    if (game_ == nullptr) {
        return;
    }
    std::uint8_t& rolledUp = game_->window().rolledUp;
    // Only the height changes; the top edge, the width and everything inside stay put.
    if (rolledUp == 0) {
        setFixedHeight(toPixels(layout::kRolledUpHeight));
        image4_->setToolTip(QStringLiteral(" Развернуть "));
        rolledUp = 1;
    } else {
        setFixedHeight(toPixels(layout::kWindowHeight));
        image4_->setToolTip(QStringLiteral(" Свернуть "));
        rolledUp = 0;
    }
}

void Form1::Image5_Click() {
    quit_();
}

void Form1::togglePanel(int which) {
    if (game_ == nullptr) {
        return;
    }
    // The other two panels are hidden with their flags and tooltips left as they are: a panel
    // covered this way still counts as open, and its hot spot's next click only closes it.
    for (int other = 0; other < 3; ++other) {
        if (other != which) {
            toggles_[other].panel->hide();
        }
    }
    const PanelToggle& t = toggles_[which];
    std::uint8_t& flag = game_->window().*t.flag;
    if (flag == 0) {
        t.panel->show();
        t.hotSpot->setToolTip(t.hideTip);
        flag = 1;
    } else {
        t.panel->hide();
        t.hotSpot->setToolTip(t.showTip);
        flag = 0;
    }
}

void Form1::Image7_Click() {
    togglePanel(0);
}

void Form1::Image6_Click() {
    togglePanel(1);
}

void Form1::Image10_Click() {
    togglePanel(2);
}

void Form1::Image8_Click() {
    if (game_ == nullptr) {
        return;
    }
    for (const PanelToggle& t : toggles_) {
        t.panel->hide();
    }
    game_->restartAndReload();
}

}  // namespace marble
