// One Image1 element: a picture control that also knows which sprite of the set it shows.
#pragma once

#include "picture_control.h"
#include "sprite_set.h"

namespace marble {

// 600 x 600 twips while it holds no sprite.
inline constexpr int kEmptyImageTwips = 600;

class CellWidget final : public PictureControl {
    Q_OBJECT

  public:
    CellWidget(QWidget* parent, int index);

    int index() const { return index_; }
    // The Image2 element shown, or -1 before the first sprite.
    int sprite() const { return sprite_; }
    void showSprite(const SpriteSet& sprites, int sprite);
    // Left and top in twips; the widget stands at the nearest pixel.
    void placeAt(int leftTwips, int topTwips);
    // "Строка 3, столбец 4: красный шар", made when a screen reader asks.
    QString spokenName() const override;

  private:
    int index_;
    int sprite_ = -1;
};

}  // namespace marble
