// Plays a game with random clicks and ticks, as an impatient player would, for tests and the soak.
#pragma once

#include <cstdint>
#include <random>

#include "tools/replay/play_watch.h"

namespace marble {

class RandomPlayer {
  public:
    // With `endsGames`, the player now and then switches the mode or presses the start button;
    // without, every game runs until the board fills up.
    explicit RandomPlayer(std::uint64_t seed, bool endsGames = true)
        : pick_(seed), endsGames_(endsGames) {}

    // One event: a click on a ball or on an empty cell, a step, a whole travel, or a command.
    void act(WatchedGame& game);

  private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(pick_); }
    std::mt19937_64 pick_;
    bool endsGames_;
};

}  // namespace marble
