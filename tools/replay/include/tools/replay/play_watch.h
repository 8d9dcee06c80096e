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
#include "session/game_session.h"
#include "view/scene/scene.h"

namespace marble {

// Hand the game this watch as its random source: it passes every draw on and keeps the ones made
// since the event began, which end with the draws of a spawn under way.
class PlayWatch final : public RandomSource {
  public:
    explicit PlayWatch(RandomSource& random) : random_(random) {}
    double next() override;

    // Before every event: the board the next move starts from.
    void beforeEvent(const Snapshot& game);
    // The travel the event began must be a shortest free path from the cell the ball left.
    void travelStarted(const Snapshot& game);
    // A game over that no command asked for: the board is full, or the last ball of the spawn
    // found no empty cell in all its tries.
    void gameOverByItself(const Snapshot& game);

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

// A game on a seeded generator, its draws passing through a watch, its table in memory, played
// through a session on the script's policy: after every intent the watch checks what it began,
// every waiting name is given at once, and the scene follows. What the soak and the random-game
// tests play.
class WatchedGame {
  public:
    WatchedGame(std::uint64_t seed, std::string name);
    WatchedGame(const WatchedGame&) = delete;
    WatchedGame& operator=(const WatchedGame&) = delete;
    // The first game, under `mode`.
    void startIn(Mode mode);

    // The intents, each followed by the watch's checks and the names.
    void click(Cell cell);
    void travelStep();
    void bounceStep();
    // The two commands that end the game on purpose: their game over is no fault to look for.
    void chooseMode(Mode mode);
    void newGame();

    const Snapshot& snapshot() const { return session.snapshot(); }
    const Scene& scene() const { return session.scene(); }
    // Name prompts answered so far.
    int prompts() const { return prompts_; }
    // Games begun so far, the first one included.
    int gamesBegun() const { return gamesBegun_; }

    SeededRandom random;
    PlayWatch watch{random};
    MemoryLeaderboardStore store;
    GameSession session{watch, store};

  private:
    // Before an intent: the board it starts from; `commanding` when its game over is asked for.
    void before(bool commanding);
    // After it: the travel it began, if any, and the games it began.
    void after();

    std::string name_;
    bool commanding_ = false;
    int prompts_ = 0;
    int gamesBegun_ = 0;
};

// The number of steps of a shortest path from `from` to `to` over empty cells, -1 for none.
int freePathLength(const Board& board, Cell from, Cell to);

}  // namespace marble
