// Twips, the unit of the game's layout, turned into the pixels of a widget.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

#include "design/geometry.h"

namespace marble {

// Always convert from the twips value itself: the bounce moves 12 twips a
// tick, which is 0.8 px, so pixels added up tick by tick would drift from the game's model.
inline int toPixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

inline QPoint pointFromTwips(int left, int top) {
    return {toPixels(left), toPixels(top)};
}

inline QSize sizeFromTwips(int width, int height) {
    return {toPixels(width), toPixels(height)};
}

// Each property converts on its own, so a control's width doesn't depend on where it stands.
inline QRect rectFromTwips(int left, int top, int width, int height) {
    return {pointFromTwips(left, top), sizeFromTwips(width, height)};
}

}  // namespace marble
