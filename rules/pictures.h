// What the window shows, as the game last told its view: sprites, image places, captions, timers.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "leaders/leader_record.h"
#include "rules/board.h"

namespace marble {

inline constexpr int kNoPicture = -1;
// Timer1's interval as the window is laid out; the first move sets the travel's own.
inline constexpr int kTravelLayoutIntervalMs = 100;

// The captions the window is laid out with, which the game replaces at its first begin and its
// first table load.
inline constexpr std::string_view kLabel1LayoutCaption = "Label1";
inline constexpr std::string_view kLabel2LayoutCaption = "Label2";
inline constexpr std::string_view kRankLayoutCaption = "...";  // Label9(rank), each rank

// Label9(0..9) as laid out: index 0 is no rank and stays blank.
inline std::array<std::string, kLeaderRanks + 1> rankLayoutCaptions() {
    std::array<std::string, kLeaderRanks + 1> captions;
    captions.fill(std::string(kRankLayoutCaption));
    captions[0].clear();
    return captions;
}

struct CellImage {
    int sprite = kNoPicture;
    int left = 0;  // twips
    int top = 0;   // twips
};

struct Pictures {
    // Image1(0) is the hidden template; 1..81 are the cells once created.
    std::array<CellImage, kCellCount + 1> cells{};
    // Image3(0..2): the preview of the next spawn's colours, blank until the first spawn.
    std::array<int, kPreviewSlots> preview{kNoPicture, kNoPicture, kNoPicture};
    // Label1 and Label2: the current and the best score, with their design-time captions.
    std::string label1{kLabel1LayoutCaption};
    std::string label2{kLabel2LayoutCaption};
    // Label9 and Label10, ranks 1..9: the leaderboard's "rank. name" and score lines.
    std::array<std::string, kLeaderRanks + 1> label9 = rankLayoutCaptions();
    std::array<std::string, kLeaderRanks + 1> label10{};
    // Timer1, the travel: enabled, and its interval in ms (the layout's until the first move).
    bool travelTimer = false;
    int travelInterval = kTravelLayoutIntervalMs;
    // Timer2, the hop of the selected ball: enabled at design time.
    bool bounceTimer = true;
};

}  // namespace marble
