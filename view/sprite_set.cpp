// Loading the sprite set once, at the screen's pixel ratio.
#include "view/sprite_set.h"

#include "assets/asset_pixmap.h"

namespace marble {

SpriteSet::SpriteSet(double devicePixelRatio) {
    for (int i = 0; i < kSpriteCount; ++i) {
        sprites_[i] = assetPixmap(QStringLiteral("sprite_%1").arg(i), devicePixelRatio);
    }
}

QPixmap SpriteSet::sprite(int index) const {
    if (index < 0 || index >= kSpriteCount) {
        return {};
    }
    return sprites_[index];
}

}  // namespace marble
