// The shared palette as QColor, for the window's controls and the artwork alike.
#pragma once

#include <QColor>

#include "design/design_palette.h"

namespace marble {

// The QColor of a palette entry.
inline QColor toQColor(palette::Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// The panels, the option buttons, Label14, and the flat areas of the background and every sprite
// and title picture.
inline const QColor kPanelBlue = toQColor(palette::kPanelBlue);
// The panels' texts and the pictures' light lettering.
inline const QColor kTextGrey = toQColor(palette::kTextGrey);
// The score captions.
inline const QColor kScoreBlue = toQColor(palette::kScoreBlue);
// The name prompt's caption, label and text.
inline const QColor kBlack = toQColor(palette::kBlack);

}  // namespace marble
