// Scripted draws for the balls a test needs, then a fixed-seed generator for whatever follows.
#pragma once

#include <cstdint>
#include <deque>

#include "rules/random_source.h"
#include "tests/support/scripted_random.h"  // the draws for a wanted colour or cell

namespace marble::widgets {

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
