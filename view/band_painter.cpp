// The band painter: 32 rows of the dirty columns at a time, the most the widened copy ever holds.
#include "view/band_painter.h"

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
    const int bytesPerPixel = picture.depth() / 8;
    for (int top = area.top(); top <= area.bottom(); top += kBandRows) {
        const int rows = std::min(kBandRows, area.bottom() + 1 - top);
        // Only the dirty part of the band's rows, read in place and widened once.
        const QImage band(picture.constScanLine(top) + area.left() * bytesPerPixel, area.width(),
                          rows, picture.bytesPerLine(), picture.format());
        painter.drawImage(QPoint(area.left(), top), band.convertToFormat(QImage::Format_RGB32));
    }
}

}  // namespace marble
