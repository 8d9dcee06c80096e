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
inline constexpr std::string_view kLabel1LayoutCaption = "Label1";
inline constexpr std::string_view kLabel2LayoutCaption = "Label2";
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
    std::string label1{kLabel1LayoutCaption};
    std::string label2{kLabel2LayoutCaption};
    // Label9 ("1. name") and Label10 (the score text) for ranks 1..9; [0] unused.
    std::array<std::string, kLeaderRanks + 1> rankCaptions{};
    std::array<std::string, kLeaderRanks + 1> scoreCaptions{};
    // 1..81: the cell whose ball is selected and shown (a screen reader says so); 0 none.
    int selectedImage = 0;
};

// Keeps what depends on history, from the game's events: where the hop has moved each picture,
// what a travel's target shows while the ball is on its way, the template's rest. The rest of the
// scene is the snapshot's.
class SceneKeeper {
  public:
    SceneKeeper();
    // Call after start-up and after every intent with the events the game told on the way, in
    // order, and the snapshot it left.
    const Scene& follow(const GameEvents& events, const Snapshot& now);
    const Scene& scene() const { return scene_; }

  private:
    void followEvent(const GameEvent& event);
    void drawCells(const Snapshot& now);

    Scene scene_;
    // The travel the move being followed cut short, while it is followed.
    Travel cutShort_;
    // The table the captions were made from, so they are made again only when it changes.
    LeaderTable captionedTable_{};
    bool captioned_ = false;
    // What the travel's target showed when the travel began: a target on the path of a travel
    // that the move cut short shows its ball at once, any other shows empty until reached.
    int targetAtStart_ = 0;
    // Where the template rests when the hop has nothing on the field to move: the saved place of
    // the last selection, its column cleared by the reset.
    int templateRestLeft_ = 0;
    int templateRestTop_ = 0;
};

}  // namespace marble
