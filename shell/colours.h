// The colours of the window's controls.
#pragma once

#include <QColor>

namespace marble {

// The panels, the option buttons and Label14; the background's flat areas are the same blue.
inline const QColor kPanelBlue{0x61, 0x65, 0xF7};
inline const QColor kTextGrey{0xC0, 0xC0, 0xC0};
inline const QColor kScoreBlue{0x00, 0x00, 0xFF};
inline const QColor kBlack{0x00, 0x00, 0x00};

}  // namespace marble
