// Painting the cells from the scene, finding the cell under the pointer, and the clicks.
#include "view/board_widget.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <array>
#include <cmath>

#include "design/geometry.h"
#include "view/twips.h"

#include "accessible_board.h"

namespace marble {

BoardWidget::BoardWidget(QWidget* window, const SpriteSet& sprites, QRect place, const Scene& scene)
    : QWidget(window), sprites_(sprites), scene_(scene) {
    setObjectName(QStringLiteral("Image1"));
    installAccessibleBoard();
    setGeometry(place);
}

QRect BoardWidget::imageRect(int image) const {
    if (image < 1 || image > kCellCount || scene_.cells[image].sprite == kNoPicture) {
        return {};
    }
    const CellPicture& cell = scene_.cells[image];
    // The window's pixel first, as a cell image of its own would stand, then into this widget.
    return {pointFromTwips(cell.left, cell.top) - pos(), QSize(kSpriteWidth, kSpriteHeight)};
}

int BoardWidget::imageAt(QPoint point) const {
    for (int image = kCellCount; image >= 1; --image) {
        if (imageRect(image).contains(point)) {
            return image;
        }
    }
    return 0;
}

bool BoardWidget::imageHidden(int image) const {
    // The visible region leaves out what the rolled-up window cuts off and the opaque panels and
    // prompt stacked above the board.
    return visibleRegion().intersected(imageRect(image)).isEmpty();
}

void BoardWidget::showScene(const Scene& scene) {
    std::array<bool, kCellCount + 1> redrawn{};
    std::array<bool, kCellCount + 1> renamed{};
    std::array<bool, kCellCount + 1> reselected{};
    for (int image = 1; image <= kCellCount; ++image) {
        const CellPicture& before = scene_.cells[image];
        const CellPicture& after = scene.cells[image];
        renamed[image] = before.sprite != after.sprite;
        redrawn[image] = renamed[image] || before.left != after.left || before.top != after.top;
        reselected[image] = (scene_.selectedCell == image) != (scene.selectedCell == image);
        if (redrawn[image]) {
            update(imageRect(image));  // where it stood
        }
    }
    scene_ = scene;
    const bool listening = QAccessible::isActive();
    for (int image = 1; image <= kCellCount; ++image) {
        if (redrawn[image]) {
            update(imageRect(image));  // where it stands now
        }
        if (listening && (renamed[image] || reselected[image])) {
            announceCellChange(*this, image, reselected[image]);
        }
    }
}

void BoardWidget::paintEvent(QPaintEvent* event) {
    // On a screen of fractional ratio newer Qt samples a scaled picture from where the clip cuts
    // it, so a picture repainted in part (a moving ball's neighbour, the cells under a panel that
    // closed) comes out a pixel phase off a whole paint: the whole board follows in the next frame.
    const qreal ratio = devicePixelRatioF();
    if (ratio != std::floor(ratio) && !(QRegion(rect()) - event->region()).isEmpty()) {
        update();
    }
    QPainter painter(this);
    // In the order of the images, so where row neighbours overlap the right-hand one is on top.
    for (int image = 1; image <= kCellCount; ++image) {
        const QRect place = imageRect(image);
        if (place.intersects(event->rect())) {
            painter.drawPixmap(place.topLeft(), sprites_.sprite(scene_.cells[image].sprite));
        }
    }
}

void BoardWidget::mousePressEvent(QMouseEvent* event) {
    // The first button of a hold decides who takes the hold: a cell, or the window's drag.
    if (event->buttons() == event->button()) {
        held_ = imageAt(event->position().toPoint());
        click_.forget();
    }
    if (held_ == 0) {
        event->ignore();
        return;
    }
    event->accept();
    click_.pressed(*event);
}

void BoardWidget::mouseMoveEvent(QMouseEvent* event) {
    if (held_ == 0) {
        event->ignore();
    }
}

void BoardWidget::mouseReleaseEvent(QMouseEvent* event) {
    const int image = held_;
    if (event->buttons() == Qt::NoButton) {
        held_ = 0;
    }
    if (image == 0) {
        event->ignore();
        return;
    }
    event->accept();
    // Released anywhere on the image it was pressed on, as it stands now, even where its
    // neighbour lies on top.
    if (click_.released(*event, imageRect(image))) {
        emit cellClicked(image);
    }
}

}  // namespace marble
