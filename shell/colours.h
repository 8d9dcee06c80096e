// The colours of the window's controls, from the shared palette.
#pragma once

#include <QColor>

#include "design_palette.h"

namespace marble {

inline QColor toQColor(palette::Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// The panels, the option buttons and Label14; the background's flat areas are the same blue.
inline const QColor kPanelBlue = toQColor(palette::kPanelBlue);
inline const QColor kTextGrey = toQColor(palette::kTextGrey);
inline const QColor kScoreBlue = toQColor(palette::kScoreBlue);
inline const QColor kBlack = toQColor(palette::kBlack);

}  // namespace marble
