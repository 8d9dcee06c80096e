// The cell image's sprite and its place on the window.
#include "cell_widget.h"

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
    if (index_ >= 1) {
        // Read aloud as "Строка 3, столбец 4: красный шар"; the hidden template has no place.
        setAccessibleName(QStringLiteral("Строка %1, столбец %2: %3")
                              .arg((index_ - 1) / kFieldSize + 1)
                              .arg((index_ - 1) % kFieldSize + 1)
                              .arg(ballName(sprite)));
    }
}

void CellWidget::placeAt(int leftTwips, int topTwips) {
    move(pointFromTwips(leftTwips, topTwips));
}

}  // namespace marble
