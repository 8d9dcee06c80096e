// Where things sit on the window, in twips (1/1440 inch): the one place for the layout's numbers
// that the rules, the view, the artwork program and the tests share. No Qt here.
#pragma once

namespace marble {

inline constexpr int kTwipsPerPixel = 15;

// The window, and its height when rolled up: the title strip, about 420 twips, and a sliver.
inline constexpr int kWindowWidth = 6045;
inline constexpr int kWindowHeight = 7560;
inline constexpr int kRolledUpHeight = 460;
// The background picture covers the window: 403 x 504 pixels.
inline constexpr int kBackgroundWidthPixels = kWindowWidth / kTwipsPerPixel;
inline constexpr int kBackgroundHeightPixels = kWindowHeight / kTwipsPerPixel;

// The cell images: the top left one's place, and the pitch from one cell to the next.
inline constexpr int kFirstCellLeft = 250;
inline constexpr int kFirstCellTop = 1850;
inline constexpr int kCellPitch = 615;
// Column x and row y count from 1.
constexpr int cellLeft(int x) {
    return kFirstCellLeft + kCellPitch * (x - 1);
}
constexpr int cellTop(int y) {
    return kFirstCellTop + kCellPitch * (y - 1);
}

// The hidden template Image1(0) rests here; the bounce may move it while nothing is selected.
inline constexpr int kTemplateLeft = 2160;
inline constexpr int kTemplateTop = 240;

// Every sprite, the empty cell's and the balls', in pixels.
inline constexpr int kSpriteWidth = 43;
inline constexpr int kSpriteHeight = 41;

}  // namespace marble
