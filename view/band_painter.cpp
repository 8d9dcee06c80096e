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
        const int rows = std::min(kBandRows, area.bottom() + 1 - top);
        // The band's rows read in place, widened once; the painter clips it to the dirty columns.
        const QImage band(picture.constScanLine(top), picture.width(), rows, picture.bytesPerLine(),
                          picture.format());
        painter.drawImage(QPoint(area.left(), top), band.convertToFormat(QImage::Format_RGB32),
                          QRect(area.left(), 0, area.width(), rows));
    }
}

}  // namespace marble
