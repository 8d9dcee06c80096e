// Where the window first stands: centred on the screen, with its title strip always reachable.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace marble {

// The top-left corner for a window of `window` pixels on a screen whose free area (the screen
// less any panels) is `available`. Centred on that area; along an axis where the window is
// larger than the area it starts at the area's left or top edge instead, so the title strip and
// its hot spots are on the screen, never above it.
QPoint startupPosition(QSize window, const QRect& available);

}  // namespace marble
