// Long random games in both modes: every invariant holds after every event.
#include <gtest/gtest.h>

#include "fake_view.h"
#include "invariants.h"
#include "random_player.h"

namespace marble::testing {
namespace {

// A game on the clock-free generator with a given seed.
struct SeededGame {
    explicit SeededGame(std::uint64_t seed) : random(seed) { view.text1 = "Soak"; }
    SeededRandom random;
    MemoryLeaderboardStore store;
    FakeView view{game};
    Game game{random, view, store};
};

TEST(RandomGames, InvariantsHoldAfterEveryEvent) {
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        SeededGame g(seed);
        Game& game = g.game;
        GameState start;
        start.mode = seed % 2 == 0 ? Mode::Lines : Mode::Block;
        game.setPosition(start);
        game.startUp();
        RandomPlayer player(seed * 7919);
        int moves = 0;
        std::int32_t lastScore = 0;
        for (int event = 0; event < 100000; ++event) {
            player.act(game);
            if (game.state().score > lastScore)
                ++moves;
            lastScore = game.state().score;
            const std::string fault = checkInvariants(game);
            ASSERT_EQ(fault, "") << "seed " << seed << ", event " << event;
        }
        EXPECT_GT(moves, 5000) << "seed " << seed;
        EXPECT_GT(g.view.prompts, 10) << "seed " << seed;
    }
}

}  // namespace
}  // namespace marble::testing
