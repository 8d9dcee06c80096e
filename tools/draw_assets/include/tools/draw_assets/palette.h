// Colour mixing for the pictures; the colours they share with the window are in qt_palette.h.
#pragma once

#include <QColor>

#include "design/qt_palette.h"

namespace marble::art {

// Mixes a towards b; t = 0 gives a, t = 1 gives b.
inline QColor mix(const QColor& a, const QColor& b, double t) {
    auto channel = [t](int from, int to) { return static_cast<int>(from + (to - from) * t + 0.5); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()), channel(a.alpha(), b.alpha()));
}

inline QColor withAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

}  // namespace marble::art
