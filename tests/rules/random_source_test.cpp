// The clock-seeded generator covers all of [0, 1), so every colour and every cell can come up.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <iostream>

#include "rules/random_source.h"

namespace marble::testing {
namespace {

TEST(SeededRandom, DrawsSpreadOverTheWholeRangeAndReachEveryColourAndCell) {
    constexpr std::uint64_t kSeed = 20261218;
    constexpr int kDraws = 10000;
    std::cout << "seed " << kSeed << '\n';
    SeededRandom random{kSeed};
    double sum = 0;
    int upperHalf = 0;
    std::array<int, kColourCount + 1> colours{};
    std::array<int, kFieldSize + 1> coordinates{};
    for (int i = 0; i < kDraws; ++i) {
        const double r = SeededRandom(kSeed + static_cast<std::uint64_t>(i)).next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        const double own = random.next();
        sum += own;
        upperHalf += own >= 0.5 ? 1 : 0;
        const int colour = ballFromDraw(random.next()) - kBallBase;
        ASSERT_TRUE(colour >= 1 && colour <= kColourCount) << colour;
        ++colours[colour];
        const int c = coordinateFromDraw(random.next());
        ASSERT_TRUE(c >= 1 && c <= kFieldSize) << c;
        ++coordinates[c];
    }
    EXPECT_NEAR(sum / kDraws, 0.5, 0.02);
    EXPECT_NEAR(upperHalf, kDraws / 2, 300);
    // Each of seven colours comes up about 1429 times in 10 000 draws, each of nine rows about
    // 1111.
    for (int k = 1; k <= kColourCount; ++k)
        EXPECT_NEAR(colours[k], kDraws / kColourCount, 200) << "colour " << k;
    for (int c = 1; c <= kFieldSize; ++c)
        EXPECT_NEAR(coordinates[c], kDraws / kFieldSize, 200) << "coordinate " << c;
}

}  // namespace
}  // namespace marble::testing
