// The band painter: 32 rows at a time, which bounds the widened copy at 32 rows of the picture.
#include "band_painter.h"

#include <algorithm>

namespace marble {

namespace {

constexpr int kBandRows = 32;

}  // namespace

void drawInBands(QPainter& painter, const QImage& picture, const QRect& dirty) {
    if (picture.depth() == 32 || picture.devicePixelRatio() != 1.0) {
        painter.drawImage(0, 0, picture);
        return;
    }
    const QRect area = dirty.intersected(picture.rect());
    for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
        const QRect band(area.left(), top, area.width(),
                         std::min(kBandRows, area.bottom() + 1 - top));
        painter.drawImage(band.topLeft(), picture.copy(band).convertToFormat(QImage::Format_RGB32));
    }
}

}  // namespace marble
