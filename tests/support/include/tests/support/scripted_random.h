// A random source that hands out a list of draws, for tests, benchmarks and the replay tool.
#pragma once

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <stdexcept>

#include "rules/board.h"
#include "rules/random_source.h"

namespace marble {

struct RandomExhausted : std::runtime_error {
    RandomExhausted() : std::runtime_error("no random value left") {}
};

// Hands out queued values in order; running out throws RandomExhausted.
class ScriptedRandom final : public RandomSource {
  public:
    void push(double value) { queue_.push_back(value); }
    std::size_t left() const { return queue_.size(); }
    double next() override;

  private:
    std::deque<double> queue_;
};

// The draw that makes randomCoordinate() give c (1..9), and randomColour() give colour k (1..7).
constexpr double coordinateDraw(int c) {
    return (c - 0.5) / kFieldSize;
}
constexpr double colourDraw(int k) {
    return (k - 0.5) / kColourCount;
}

// Queues the draws of a spawn that lands its balls on `cells`, each on its first candidate.
inline void queueSpawn(ScriptedRandom& random, std::initializer_list<Cell> cells) {
    for (const Cell c : cells) {
        random.push(coordinateDraw(c.x));
        random.push(coordinateDraw(c.y));
    }
}

// Queues the draws that give the colours `ks` (1..7), in order.
inline void queueColours(ScriptedRandom& random, std::initializer_list<int> ks) {
    for (const int k : ks) {
        random.push(colourDraw(k));
    }
}

}  // namespace marble
