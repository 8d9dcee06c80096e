// The one rule for the "@2x" twin; a plain QPixmap load never takes the twin by itself.
#include "asset_pixmap.h"

#include <QString>

namespace marble {

QPixmap assetPixmap(QStringView name, qreal devicePixelRatio) {
    if (devicePixelRatio >= kTwinFromRatio) {
        QPixmap twin(QStringLiteral(":/assets/%1@2x.png").arg(name));
        if (!twin.isNull()) {
            twin.setDevicePixelRatio(2.0);
            return twin;
        }
    }
    return QPixmap(QStringLiteral(":/assets/%1.png").arg(name));
}

}  // namespace marble
