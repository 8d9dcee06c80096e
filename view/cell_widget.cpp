// The cell image's sprite and its place on the window.
#include "cell_widget.h"

#include "twips.h"

namespace marble {

CellWidget::CellWidget(QWidget* parent, int index)
    : PictureControl(parent, sizeFromTwips(kEmptyImageTwips, kEmptyImageTwips)), index_(index) {
    setObjectName(QStringLiteral("Image1(%1)").arg(index));
}

void CellWidget::showSprite(const SpriteSet& sprites, int sprite) {
    sprite_ = sprite;
    setPicture(sprites.sprite(sprite));
}

void CellWidget::placeAt(int leftTwips, int topTwips) {
    move(pointFromTwips(leftTwips, topTwips));
}

}  // namespace marble
