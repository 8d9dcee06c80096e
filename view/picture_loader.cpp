// Picture loading for the window's controls, by the assets' one rule for the "@2x" twin.
#include "picture_loader.h"

#include "asset_pixmap.h"

namespace marble {

QImage loadImage(const QString& name, double devicePixelRatio) {
    return assetImage(name, devicePixelRatio);
}

QPixmap loadPicture(const QString& name, double devicePixelRatio) {
    return assetPixmap(name, devicePixelRatio);
}

}  // namespace marble
