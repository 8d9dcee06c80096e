// Image2(0..7): the empty-cell picture and the seven balls that cells and previews show.
#pragma once

#include <QPixmap>
#include <array>

#include "design/ball_colours.h"

namespace marble {

inline constexpr int kSpriteCount = kColourCount + 1;  // the empty cell, then each colour

class SpriteSet {
  public:
    explicit SpriteSet(double devicePixelRatio);
    // Sprite 0 is the empty cell, 1..7 the ball colours; anything else gives no picture.
    QPixmap sprite(int index) const;

  private:
    std::array<QPixmap, kSpriteCount> sprites_;
};

}  // namespace marble
