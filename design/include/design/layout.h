// Where each control and each painted box sits, in twips: the hot spots, the captions, the
// previews, the panels and what they hold. The window places its controls by these rectangles and
// the artwork program paints the background under them from the same ones. No Qt here.
#pragma once

#include "design/geometry.h"

namespace marble::layout {

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
};

// The hot spots over the buttons that the background shows.
inline constexpr TwipsRect kAboutHotSpot{120, 70, 300, 290};      // Image7
inline constexpr TwipsRect kOptionsHotSpot{4970, 70, 275, 290};   // Image10
inline constexpr TwipsRect kRollUpHotSpot{5300, 70, 285, 290};    // Image4
inline constexpr TwipsRect kExitHotSpot{5640, 70, 285, 290};      // Image5
inline constexpr TwipsRect kLeadersHotSpot{105, 480, 1515, 480};  // Image6
inline constexpr TwipsRect kStartHotSpot{4440, 480, 1500, 480};   // Image8

inline constexpr TwipsRect kBestScoreCaption{120, 1080, 1440, 375};      // Label2
inline constexpr TwipsRect kCurrentScoreCaption{4440, 1110, 1440, 375};  // Label1

// A picture control without a picture: the previews until the first spawn.
inline constexpr int kEmptyImageTwips = 600;

// Image3(0..2), 600 x 600 while empty: one left edge for each preview slot.
inline constexpr int kPreviewLeft[] = {1870, 2710, 3540};
inline constexpr int kPreviewTop = 780;

// The three board panels (Frame1..3) share one place; the name prompt (Frame4) lies over the
// board's upper half.
inline constexpr TwipsRect kBoardPanel{120, 1800, 5800, 5650};
inline constexpr TwipsRect kNamePrompt{960, 2040, 4095, 2055};  // Frame4

// What the background paints under the controls: the title strip across the top, and sunken
// boxes a little larger than the captions, the previews and the board they frame.
inline constexpr int kTitleStripHeight = 420;
inline constexpr TwipsRect kBestScoreBox{90, 1050, 1485, 420};       // under Label2
inline constexpr TwipsRect kPreviewBox{1740, 720, 2535, 750};        // under Image3(0..2)
inline constexpr TwipsRect kCurrentScoreBox{4440, 1065, 1515, 420};  // under Label1
// Under the cells and the panels; the board widget stands on it.
inline constexpr TwipsRect kBoardBox{120, 1755, 5820, 5715};

static_assert(kBestScoreBox.left <= kBestScoreCaption.left &&
              kBestScoreCaption.right() <= kBestScoreBox.right());
static_assert(kCurrentScoreBox.left <= kCurrentScoreCaption.left &&
              kCurrentScoreCaption.right() <= kCurrentScoreBox.right());
static_assert(kPreviewBox.left <= kPreviewLeft[0] && kPreviewBox.top <= kPreviewTop);
static_assert(kBoardBox.top <= kFirstCellTop && kBoardBox.left <= kFirstCellLeft);

// Inside Frame4, the name prompt.
namespace prompt {
inline constexpr TwipsRect kNameLabel{240, 480, 3615, 255};  // Label14, "Введите ваше имя:"
inline constexpr TwipsRect kNameBox{240, 840, 3615, 285};    // Text1
inline constexpr TwipsRect kOkButton{240, 1320, 3615, 495};  // Command1, "Ok"
}  // namespace prompt

// Inside Frame1, the About panel.
namespace about {
inline constexpr TwipsRect kTitle{1200, 600, 3375, 555};        // Image9
inline constexpr TwipsRect kLastChange{480, 1440, 3375, 255};   // Label6
inline constexpr TwipsRect kWhereToFind{480, 2280, 5175, 495};  // Label5
inline constexpr TwipsRect kThanks{480, 3720, 5175, 495};       // Label4
inline constexpr TwipsRect kCredits{600, 4560, 5055, 255};      // Label7
}  // namespace about

// Inside Frame2, the leaderboard panel: the title picture and one line per rank.
namespace leaders {
inline constexpr TwipsRect kTitle{2040, 360, 1920, 555};  // the picture control `i`
inline constexpr int kFirstLineTop = 1200;
inline constexpr int kLinePitch = 480;
// Label9(rank), "rank. name", and Label10(rank), the score, for rank 1 and down.
constexpr TwipsRect nameLine(int rank) {
    return {600, kFirstLineTop + kLinePitch * (rank - 1), 2055, 375};
}
constexpr TwipsRect scoreLine(int rank) {
    return {3360, kFirstLineTop + kLinePitch * (rank - 1), 2055, 375};
}
}  // namespace leaders

// Inside Frame3, the options panel.
namespace options {
inline constexpr TwipsRect kTitle{1920, 600, 1995, 555};         // Image12
inline constexpr TwipsRect kRulesHeading{480, 1440, 1215, 255};  // Label11
inline constexpr TwipsRect kRulesText{480, 1800, 5055, 1095};    // Label13
inline constexpr TwipsRect kLinesOption{480, 3240, 855, 375};    // Option1
inline constexpr TwipsRect kLinesRule{480, 3600, 5055, 495};     // Label12
inline constexpr TwipsRect kBlockOption{480, 4320, 975, 255};    // Option2
inline constexpr TwipsRect kBlockRule{480, 4680, 5055, 495};     // Label8
}  // namespace options

}  // namespace marble::layout
