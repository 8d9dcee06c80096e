// Long random games in both modes: every invariant holds after every event.
#include <gtest/gtest.h>

#include "headless_view.h"
#include "invariants.h"
#include "random_player.h"
#include "test_game.h"

namespace marble::testing {
namespace {

TEST(RandomGames, InvariantsHoldAfterEveryEvent) {
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        ScratchFolder folder;
        SeededRandom random(seed);
        HeadlessView view;
        view.text1 = "Soak";
        Game game(random, view, folder.path() / "FILE");
        view.attach(game);
        game.state().mode = static_cast<std::uint8_t>(seed % 2);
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
        EXPECT_GT(view.prompts, 10) << "seed " << seed;
    }
}

}  // namespace
}  // namespace marble::testing
