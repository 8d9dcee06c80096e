// Long random games in both modes: every invariant holds after every event, every travel is a
// shortest path and every game over that no command asked for comes with a full board or a
// failed spawn.
#include <gtest/gtest.h>

#include <iostream>

#include "tools/replay/invariants.h"
#include "tools/replay/play_watch.h"
#include "tools/replay/random_player.h"

namespace marble::testing {
namespace {

TEST(RandomGames, InvariantsHoldAfterEveryEvent) {
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        WatchedGame g(seed, "Soak");
        PlayWatch& watch = g.watch;
        RandomPlayer player(seed * 7919);
        g.startIn(seed % 2 == 0 ? Mode::Lines : Mode::Block);
        int moves = 0;
        std::int32_t lastScore = 0;
        for (int event = 0; event < 100000; ++event) {
            player.act(g);
            if (g.snapshot().score > lastScore)
                ++moves;
            lastScore = g.snapshot().score;
            const std::string fault = checkInvariants(g.snapshot(), g.scene());
            ASSERT_EQ(fault, "") << "seed " << seed << ", event " << event;
            ASSERT_EQ(watch.fault(), "") << "seed " << seed << ", event " << event;
        }
        EXPECT_GT(watch.movesChecked(), 5000) << "seed " << seed;
        EXPECT_GT(watch.gameOversChecked(), 0) << "seed " << seed;
        EXPECT_GT(moves, 5000) << "seed " << seed;
        EXPECT_GT(g.prompts(), 10) << "seed " << seed;
    }
}

// Games without commands run until the board fills up, so most of them end by the board-full
// check or a failed spawn, each checked against the board.
TEST(RandomGames, GamesPlayedToTheEndStopOnlyOnAFullBoardOrAFailedSpawn) {
    constexpr std::uint64_t kSeed = 2027;
    std::cout << "seed " << kSeed << '\n';
    int gameOvers = 0;
    for (std::uint64_t g = 0; g < 300; ++g) {
        WatchedGame w(kSeed * 1000 + g, "Full");
        PlayWatch& watch = w.watch;
        RandomPlayer player(kSeed ^ (g * 7919), false);
        w.startIn(g % 2 == 0 ? Mode::Lines : Mode::Block);
        for (int event = 0; w.gamesBegun() == 1 && event < 1'000'000; ++event) {
            player.act(w);
            ASSERT_EQ(watch.fault(), "") << "game " << g << ", event " << event;
        }
        ASSERT_EQ(w.gamesBegun(), 2) << "game " << g << " never ended";
        gameOvers += watch.gameOversChecked();
    }
    EXPECT_EQ(gameOvers, 300);
}

}  // namespace
}  // namespace marble::testing
