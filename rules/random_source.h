// Where the game's random draws come from: the clock-seeded generator in play, a list in replays.
#pragma once

#include <cstdint>
#include <deque>
#include <random>
#include <stdexcept>

namespace marble {

class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // A value r with 0 <= r < 1.
    virtual double next() = 0;
};

class SeededRandom final : public RandomSource {
  public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    static std::uint64_t seedFromClock();
    double next() override;

  private:
    std::mt19937_64 engine_;
};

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

}  // namespace marble
