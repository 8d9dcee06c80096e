// The colours that the window's controls and the artwork share, as plain values. No Qt here.
#pragma once

namespace marble::palette {

struct Rgb {
    int red;
    int green;
    int blue;
};

// The panels, the option buttons, Label14 and every flat area of the pictures.
inline constexpr Rgb kPanelBlue{0x61, 0x65, 0xF7};
// The panels' and the pictures' light text.
inline constexpr Rgb kTextGrey{0xC0, 0xC0, 0xC0};
// The score captions.
inline constexpr Rgb kScoreBlue{0x00, 0x00, 0xFF};
inline constexpr Rgb kBlack{0x00, 0x00, 0x00};

}  // namespace marble::palette
