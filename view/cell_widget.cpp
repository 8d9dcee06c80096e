// The cell image's sprite and its place on the window.
#include "view/cell_widget.h"

#include <QAccessible>

#include "rules/board.h"
#include "view/accessible_picture.h"
#include "view/twips.h"

namespace marble {

CellWidget::CellWidget(QWidget* parent, int index)
    : PictureControl(parent, sizeFromTwips(kEmptyImageTwips, kEmptyImageTwips)), index_(index) {
    setObjectName(QStringLiteral("Image1(%1)").arg(index));
}

void CellWidget::showSprite(const SpriteSet& sprites, int sprite) {
    sprite_ = sprite;
    setPicture(sprites.sprite(sprite));
    announce(false);
}

void CellWidget::setSelected(bool selected) {
    if (selected_ == selected) {
        return;
    }
    selected_ = selected;
    announce(true);
}

void CellWidget::announce(bool state) {
    // The name is made only when asked for; a screen reader that listens hears it changed.
    if (index_ < 1 || !QAccessible::isActive()) {
        return;
    }
    if (state) {
        QAccessible::State changed;
        changed.selected = true;
        QAccessibleStateChangeEvent stateChanged(this, changed);
        QAccessible::updateAccessibility(&stateChanged);
    }
    QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
}

QString CellWidget::spokenName() const {
    if (index_ < 1) {
        return PictureControl::spokenName();  // the hidden template has no place on the board
    }
    const QString name = QStringLiteral("Строка %1, столбец %2: %3")
                             .arg((index_ - 1) / kFieldSize + 1)
                             .arg((index_ - 1) % kFieldSize + 1)
                             .arg(ballName(sprite_));
    return selected_ ? name + QStringLiteral(", выбран") : name;
}

void CellWidget::placeAt(int leftTwips, int topTwips) {
    move(pointFromTwips(leftTwips, topTwips));
}

}  // namespace marble
