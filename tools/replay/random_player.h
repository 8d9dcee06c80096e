// Plays a game with random clicks and ticks, as an impatient player would, for tests and the soak.
#pragma once

#include <cstdint>
#include <random>

#include "game.h"

namespace marble {

class RandomPlayer {
  public:
    explicit RandomPlayer(std::uint64_t seed) : pick_(seed) {}
    // One event: a click on a ball or on an empty cell, a tick, a whole travel, or (rarely) a
    // mode switch or the start button.
    void act(Game& game);

  private:
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(pick_); }
    std::mt19937_64 pick_;
};

}  // namespace marble
