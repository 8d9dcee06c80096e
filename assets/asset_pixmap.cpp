// Picks the plain or the "@2x" picture; a plain QPixmap load never takes the twin by itself.
#include "asset_pixmap.h"

#include <QString>

namespace marble {

QPixmap assetPixmap(QStringView name, qreal devicePixelRatio) {
    const bool twin = devicePixelRatio > 1.0;
    QPixmap pixmap(
        QStringLiteral(":/assets/%1%2.png").arg(name, twin ? QStringLiteral("@2x") : QString()));
    if (twin && !pixmap.isNull()) {
        pixmap.setDevicePixelRatio(2.0);
    }
    return pixmap;
}

}  // namespace marble
