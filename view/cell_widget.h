// One Image1 element: a picture control that also knows which sprite of the set it shows.
#pragma once

#include "view/picture_control.h"
#include "view/sprite_set.h"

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
    // "Строка 3, столбец 4: красный шар", and ", выбран" after it while selected; made when a
    // screen reader asks.
    QString spokenName() const override;
    bool canBeSelected() const override { return index_ >= 1; }
    bool isSelected() const override { return selected_; }
    // Marks the cell as the selected ball's, or not, and tells a listening screen reader.
    void setSelected(bool selected);

  private:
    // Tells a listening screen reader that the name (and with `state` the selected state) changed.
    void announce(bool state);

    int index_;
    int sprite_ = -1;
    bool selected_ = false;  // stands for the selected ball
};

}  // namespace marble
