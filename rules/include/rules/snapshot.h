// What the game holds, read-only, as the window, the tools and the tests see it between intents;
// what changed on the way is told by the game's events (rules/game_event.h).
#pragma once

#include <array>
#include <cstdint>

#include "leaders/leader_record.h"
#include "rules/game_state.h"
#include "rules/travel.h"

namespace marble {

// The position, and what the intents in flight and those who draw the game need besides.
struct Snapshot : GameState {
    // The best score when the game began; the table reload changes bestScore, not this.
    std::int32_t bestShown = 0;
    // start() has run: the table is loaded and a game is under way.
    bool started = false;
    // The trip of the ball moved last, running or not: while it runs, travelStep is due every
    // 20 ms.
    Travel travel;
    // The selected ball hops: bounceStep is due every 150 ms. True from the start.
    bool bouncing = true;
    // Game overs waiting for a name, the innermost last; nameEntered completes the innermost.
    int namesWaiting = 0;
    // The leaderboard as last loaded.
    LeaderTable table{};
    // The colours the last spawn announced for the next one: 0 until the first spawn. Only a spawn
    // changes them; the reset and a game's first draw leave them.
    std::array<CellCode, kPreviewSlots> preview{};
    // Balls that a spawn which ran out of tries had already put down, by cell number 1..81: they
    // stand on the board, never announced, until the reset clears them (which may wait for a
    // name). A ball that leaves its cell is no longer stranded.
    std::array<bool, kCellCount + 1> stranded{};
};

}  // namespace marble
