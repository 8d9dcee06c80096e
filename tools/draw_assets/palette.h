// The colours every picture of the game shares, from the palette the window uses too.
#pragma once

#include <QColor>

#include "design_palette.h"

namespace marble::art {

inline QColor toQColor(palette::Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// The flat areas: board, boxes, panels and the ground of every sprite and title picture.
inline const QColor kPanelBlue = toQColor(palette::kPanelBlue);
inline const QColor kTextGrey = toQColor(palette::kTextGrey);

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
