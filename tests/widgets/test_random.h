// Scripted draws for the balls a test needs, then a fixed-seed generator for whatever follows.
#pragma once

#include <cstdint>
#include <deque>

#include "random_source.h"

namespace marble::widgets {

// The draw that makes randomColour() give colour k (1..7) and randomCoordinate() give c (1..9).
constexpr double colourDraw(int k) {
    return (k - 0.5) / 7.0;
}
constexpr double coordinateDraw(int c) {
    return (c - 0.5) / 9.0;
}

class TestRandom final : public RandomSource {
  public:
    static constexpr std::uint64_t kSeed = 20261218;

    void push(double value) { script_.push_back(value); }
    std::size_t scriptedLeft() const { return script_.size(); }
    double next() override;

  private:
    std::deque<double> script_;
    SeededRandom seeded_{kSeed};
    bool seedShown_ = false;
};

}  // namespace marble::widgets
