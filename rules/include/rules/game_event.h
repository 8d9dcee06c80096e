// What happened in the game, told as it happens: each intent reports its events in order, so the
// scene and the narration follow the game without comparing one snapshot with the next.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "rules/board.h"
#include "rules/game_state.h"
#include "rules/travel.h"

namespace marble {

// A ball on a field cell: its colour 1..7.
struct BallAt {
    Cell cell;
    int colour = 0;
    friend bool operator==(const BallAt&, const BallAt&) = default;
};

// A click picked the ball at `cell`; it hops from its rest.
struct BallSelected {
    BallAt ball;
};

// The ball left `from` for `travel.end` (already standing there on the board); `travel` is the
// trip the window shows, its step at the start.
struct MoveStarted {
    Cell from;
    Travel travel;
};

// A move made while a travel ran: that travel ends where it was, its ball already at its target.
struct TravelCutShort {
    Travel travel;  // as it stood when cut
};

// The travel's last step: the ball stands at its target and the board is matched.
struct BallArrived {
    BallAt ball;
};

// One match pass emptied these cells, each once, in the order the search found them; `groups`
// runs or squares together earned `points`.
struct GroupsCleared {
    std::vector<BallAt> balls;
    int groups = 0;
    int points = 0;
};

// The turn step put the three previewed balls down and showed them.
struct BallsPlaced {
    std::vector<BallAt> balls;
};

// A spawn ran out of tries: these balls, already put down, stay on the board unshown until the
// reset.
struct BallsStranded {
    std::vector<BallAt> balls;
};

struct ScoreChanged {
    std::int32_t score = 0;
};

// The colours the spawn announced for the next one (codes 111..117).
struct PreviewChanged {
    std::array<CellCode, kPreviewSlots> colours{};
};

// The hop ran one phase (1..8) on the picture of `cell` ({0, 0}: the hidden template).
struct HopStepped {
    Cell cell;
    int phase = 0;
};

// The hopping picture of `cell` ({0, 0}: the template) is set back at its rest.
struct HopRested {
    Cell cell;
};

// Why a game ended.
enum class GameOverCause : std::uint8_t {
    BoardFull,    // the spawn left no empty cell
    NoRoom,       // a ball of the spawn found no empty cell in its tries
    RulesChosen,  // an option button
    NewGame,      // the start button
};

// A game ended with `score`; with a score above 0 it waits for a name.
struct GameOver {
    GameOverCause cause = GameOverCause::NewGame;
    std::int32_t score = 0;
    bool waitsForName = false;
};

// A name completed the innermost waiting game over: `score` was offered to the table as `name`;
// `problem` is what the record file said, empty when all went well.
struct NameRecorded {
    std::string name;
    std::int32_t score = 0;
    std::string problem;
};

// A game began: the best score is shown, the first colours drawn. `lastHop` is the cell the last
// game's hop moved, which the reset forgot ({0, 0} for none and for the first game).
struct GameBegun {
    Cell lastHop;
};

// An option button set the rules; the game over follows.
struct RulesSwitched {
    Mode mode = Mode::Lines;
};

// The leaderboard and the best score came from the store; `problem` empty when all went well.
struct TableLoaded {
    std::string problem;
};

using GameEvent =
    std::variant<BallSelected, MoveStarted, TravelCutShort, BallArrived, GroupsCleared, BallsPlaced,
                 BallsStranded, ScoreChanged, PreviewChanged, HopStepped, HopRested, GameOver,
                 NameRecorded, GameBegun, RulesSwitched, TableLoaded>;

using GameEvents = std::vector<GameEvent>;

}  // namespace marble
