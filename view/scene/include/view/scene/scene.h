// What the window shows, derived from the game's events and snapshots: each cell's sprite and
// place, the previews, the captions. No Qt: the board's painting, the screen reader and the replay
// tool read the same scene.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "leaders/leader_record.h"
#include "rules/board.h"
#include "rules/game_event.h"
#include "rules/snapshot.h"

namespace marble {

inline constexpr int kNoPicture = -1;
// The hop moves the selected ball's picture this far per phase.
inline constexpr int kHopStepTwips = 12;

// The captions the window is laid out with, shown until start-up replaces them.
inline constexpr std::string_view kCurrentScoreLayoutCaption = "Label1";
inline constexpr std::string_view kBestScoreLayoutCaption = "Label2";
inline constexpr std::string_view kRankLayoutCaption = "...";  // Label9(rank), each rank

struct CellPicture {
    int sprite = kNoPicture;  // 0 empty cell, 1..7 balls, kNoPicture before start
    int left = 0;             // twips on the window, the hop included
    int top = 0;
};

struct Scene {
    // 0 is the hidden template (Image1(0)), 1..81 the cells, row by row from the top left.
    std::array<CellPicture, kCellCount + 1> cells{};
    // Image3(0..2): sprite 1..7, or kNoPicture until the first spawn.
    std::array<int, kPreviewSlots> preview{kNoPicture, kNoPicture, kNoPicture};
    // Label1 and Label2, the current and the best score, UTF-8.
    std::string currentScoreCaption{kCurrentScoreLayoutCaption};
    std::string bestScoreCaption{kBestScoreLayoutCaption};
    // Label9 ("1. name") and Label10 (the score text) for ranks 1..9; [0] unused.
    std::array<std::string, kLeaderRanks + 1> rankCaptions{};
    std::array<std::string, kLeaderRanks + 1> scoreCaptions{};
    // 1..81: the cell whose ball is selected and shown (a screen reader says so); 0 none.
    int selectedCell = 0;
};

}  // namespace marble
