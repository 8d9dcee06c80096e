// Places and sizes of the window and its window-level controls, in twips.
#pragma once

#include <QRect>

#include "design/geometry.h"
#include "rules/board.h"
#include "view/twips.h"

namespace marble::layout {

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
    QRect pixels() const { return rectFromTwips(left, top, width, height); }
};

using marble::kRolledUpHeight;
using marble::kWindowHeight;
using marble::kWindowWidth;

// The hot spots over the painted buttons.
inline constexpr TwipsRect kImage7{120, 70, 300, 290};     // About
inline constexpr TwipsRect kImage10{4970, 70, 275, 290};   // options
inline constexpr TwipsRect kImage4{5300, 70, 285, 290};    // roll up
inline constexpr TwipsRect kImage5{5640, 70, 285, 290};    // exit
inline constexpr TwipsRect kImage6{105, 480, 1515, 480};   // leaderboard
inline constexpr TwipsRect kImage8{4440, 480, 1500, 480};  // start

inline constexpr TwipsRect kLabel2{120, 1080, 1440, 375};   // best score
inline constexpr TwipsRect kLabel1{4440, 1110, 1440, 375};  // current score

// A picture control without a picture: the previews until the first spawn.
inline constexpr int kEmptyImageTwips = 600;

// Image3(0..2), 600 x 600 while empty.
inline constexpr int kPreviewLeft[kPreviewSlots] = {1870, 2710, 3540};
inline constexpr int kPreviewTop = 780;

// The board frame, where the board widget paints the cells and the hop.
inline constexpr TwipsRect kBoardFrame{120, 1755, 5820, 5715};

// The three board panels share one place; the name prompt lies over the board's upper half.
inline constexpr TwipsRect kBoardPanel{120, 1800, 5800, 5650};
inline constexpr TwipsRect kFrame4{960, 2040, 4095, 2055};

}  // namespace marble::layout
