// The game's side of the leaderboard, on a table in memory: captions, the best score, and the
// store's problems reported while play goes on.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "leaders/table_operations.h"
#include "tests/support/test_game.h"

namespace marble::testing {
namespace {

// Starts from a zeroed table and lets insertScore place each entry; ranks beyond the given entries
// stay unwritten, which the captions show as a bare number.
LeaderTable tableOf(std::initializer_list<std::pair<const char*, std::int32_t>> entries) {
    LeaderTable table{};
    for (const auto& [name, score] : entries) {
        insertScore(table, score, name);
    }
    return table;
}

// The order matters: the first three colours go to the three cells in turn, so (3,9) gets colour
// 3, and the last three are the colours to come.
void queueNewGame(TestGame& t) {
    t.colours({1, 2, 3});
    t.spawnAt({{1, 9}, {2, 9}, {3, 9}});
    t.colours({4, 5, 6});
}

TEST(Leaderboard, TableLoadShowsTheStoresTableAndItsBestScore) {
    TestGame t;
    t.store = MemoryLeaderboardStore(tableOf({{"ann", 300}, {"bob", 70}}));
    queueNewGame(t);
    t.start();
    EXPECT_EQ(t.s().bestScore, 300);
    EXPECT_EQ(t.scene().bestScoreCaption, "300");
    // Captions are indexed by rank from 1. Names and scores are padded to 20 characters: "ann"
    // with 17 blanks, "70" with 18.
    EXPECT_EQ(t.scene().rankCaptions[1], "1. ann" + std::string(17, ' '));
    EXPECT_EQ(t.scene().scoreCaptions[2], "70" + std::string(18, ' '));
    EXPECT_EQ(t.scene().rankCaptions[3], "3. ") << "a rank never written";
    EXPECT_TRUE(t.problems.empty());
}

TEST(Leaderboard, StoreProblemsAreReportedAndPlayGoesOn) {
    TestGame t;
    t.store.loadProblem = "FILE: cannot open: Is a directory";
    t.store.recordProblem = "FILE: cannot write: No space left on device";
    queueNewGame(t);
    t.start();
    EXPECT_EQ(t.problems, (std::vector<std::string>{t.store.loadProblem}));

    // A score above 0 makes the game over ask for a name and record it; with 0 it would do
    // neither, as the last test shows.
    t.set([](GameState& s) { s.score = 45; });
    queueNewGame(t);
    t.chooseMode(Mode::Block);
    EXPECT_EQ(t.prompts, 1);
    // The list also shows that the load problem isn't reported a second time when the mode switch
    // starts the next game.
    EXPECT_EQ(t.problems, (std::vector<std::string>{t.store.loadProblem, t.store.recordProblem}));
    EXPECT_EQ(t.store.records, 1) << "asked once, with the score and the name";
    EXPECT_EQ(captionText(t.store.table()[0].nameText), "Tester" + std::string(14, ' '));
    EXPECT_EQ(t.s().score, 0);
    EXPECT_EQ(t.s().board(3, 9), 113) << "the next game is on the board";
}

TEST(Leaderboard, ZeroScoreAsksTheStoreNothing) {
    TestGame t;
    queueNewGame(t);
    t.start();
    // The start button ends the running game and begins another, so a second set of draws is
    // needed.
    queueNewGame(t);
    t.newGame();
    EXPECT_EQ(t.prompts, 0);
    EXPECT_EQ(t.store.records, 0);
    EXPECT_EQ(t.store.loads, 2) << "the start-up and the start button";
}

}  // namespace
}  // namespace marble::testing
