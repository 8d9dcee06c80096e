// Picture loading: the twice-as-large twin only where the screen really is dense enough.
#include "picture_loader.h"

#include "asset_pixmap.h"

namespace marble {

QImage loadImage(const QString& name, double devicePixelRatio) {
    // Up to 1.5 the plain picture scaled up looks no worse than the twin scaled down.
    const double ratio = devicePixelRatio >= kHiDpiFrom ? 2.0 : 1.0;
    QImage picture = assetImage(name, ratio);
    if (picture.isNull() && ratio > 1.0) {
        picture = assetImage(name, 1.0);
    }
    return picture;
}

QPixmap loadPicture(const QString& name, double devicePixelRatio) {
    return QPixmap::fromImage(loadImage(name, devicePixelRatio));
}

}  // namespace marble
