// The cell image's sprite and its place on the window.
#include "cell_widget.h"

#include <QAccessible>

#include "accessible_picture.h"
#include "board.h"
#include "twips.h"

namespace marble {

CellWidget::CellWidget(QWidget* parent, int index)
    : PictureControl(parent, sizeFromTwips(kEmptyImageTwips, kEmptyImageTwips)), index_(index) {
    setObjectName(QStringLiteral("Image1(%1)").arg(index));
}

void CellWidget::showSprite(const SpriteSet& sprites, int sprite) {
    sprite_ = sprite;
    setPicture(sprites.sprite(sprite));
    // The name is made only when asked for; a screen reader that listens hears it changed.
    if (index_ >= 1 && QAccessible::isActive()) {
        QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
    }
}

QString CellWidget::spokenName() const {
    if (index_ < 1) {
        return PictureControl::spokenName();  // the hidden template has no place on the board
    }
    return QStringLiteral("Строка %1, столбец %2: %3")
        .arg((index_ - 1) / kFieldSize + 1)
        .arg((index_ - 1) % kFieldSize + 1)
        .arg(ballName(sprite_));
}

void CellWidget::placeAt(int leftTwips, int topTwips) {
    move(pointFromTwips(leftTwips, topTwips));
}

}  // namespace marble
