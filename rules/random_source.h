// Where the game's random draws come from: the clock-seeded generator in play; tests and the
// replay tool hand the game a list of their own.
#pragma once

#include <cstdint>
#include <random>

#include "rules/board.h"

namespace marble {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // A value r with 0 <= r < 1.
    virtual double next() = 0;
};

// What one draw r, 0 <= r < 1, turns into: a ball code 111..117, or a column or a row 1..9.
CellCode ballFromDraw(double r);
std::int16_t coordinateFromDraw(double r);

class SeededRandom final : public RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    static std::uint64_t seedFromClock();
    double next() override;

  private:
    std::mt19937_64 engine_;
};

}  // namespace marble
