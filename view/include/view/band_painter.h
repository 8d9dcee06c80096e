// Draws a large picture a band of rows at a time, widened to the screen's 4 bytes a pixel band by
// band, so no full-size copy of it is ever made.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>

namespace marble {

// Draws `picture` at the painter's origin, only where it meets `dirty` (device-independent
// pixels). A 4-byte picture is drawn as it is.
void drawInBands(QPainter& painter, const QImage& picture, const QRect& dirty);

}  // namespace marble
