// Watches a game from outside while it plays: each move against a breadth-first search of its own,
// each game over against a full board or a spawn that ran out of tries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "leaders/leaderboard_store.h"
#include "rules/board.h"
#include "rules/game.h"
#include "rules/random_source.h"
#include "tests/support/fake_view.h"

namespace marble {

// Hand the game this watch as its random source: it passes every draw on and keeps the ones made
// since the last preview, which are the draws of the spawn under way.
class PlayWatch final : public RandomSource {
  public:
    explicit PlayWatch(RandomSource& random) : random_(random) {}
    double next() override;

    // Wires the view's travel, preview and prompt calls to the checks below. `commanding` says
    // whether the event under way is a command that ends the game on purpose.
    void watch(FakeView& view, const Game& game, const bool& commanding);

    // Before every event: the board the next move starts from.
    void beforeEvent(const Game& game);
    // The travel just started must be a shortest free path from the cell the ball left.
    void travelStarted(const Game& game);
    void previewShown() { spawnDraws_.clear(); }
    // A game over that no command asked for: the board is full, or the last ball of the spawn
    // found no empty cell in all its tries.
    void gameOverByItself(const Game& game);

    // The first fault seen, empty while all is well.
    const std::string& fault() const { return fault_; }
    int movesChecked() const { return moves_; }
    int gameOversChecked() const { return gameOvers_; }

  private:
    void fail(std::string what);

    RandomSource& random_;
    std::vector<double> spawnDraws_;
    Board before_;
    std::string fault_;
    int moves_ = 0;
    int gameOvers_ = 0;
};

// A game on a seeded generator, its draws passing through a watch, its table in memory: what the
// soak and the random-game tests play.
struct WatchedGame {
    WatchedGame(std::uint64_t seed, std::string name) : random(seed) {
        view.text1 = std::move(name);
    }
    // The first game, under `mode`.
    void startIn(Mode mode) {
        GameState start;
        start.mode = mode;
        game.setPosition(start);
        game.startUp();
    }

    SeededRandom random;
    PlayWatch watch{random};
    MemoryLeaderboardStore store;
    FakeView view;
    Game game{watch, view, store};
};

// The number of steps of a shortest path from `from` to `to` over empty cells, -1 for none.
int freePathLength(const Board& board, Cell from, Cell to);

}  // namespace marble
