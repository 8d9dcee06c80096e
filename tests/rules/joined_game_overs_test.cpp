// Game overs that join a waiting one: one name, one recording, whatever the table below holds.
#include <gtest/gtest.h>

#include <string>

#include "leaders/leader_record.h"
#include "leaders/score_text.h"
#include "tests/support/test_game.h"

namespace marble::testing {
namespace {

// Queues what begin and its first turn step draw on an empty field.
void queueNewGame(TestGame& t) {
    t.colours({1, 2, 3});
    t.spawnAt({{1, 9}, {2, 9}, {3, 9}});
    t.colours({4, 5, 6});
}

// A table whose first entry is below zero, so a recorded 0 would rank above it.
LeaderTable tableWithANegativeEntry() {
    LeaderTable table{};
    storeText(table[0].scoreText, U"-5");
    storeText(table[0].nameText, U"Minus");
    return table;
}

// A score above 0 ends in a game over that waits; each further game over (a switch of rules, the
// start button) joins the wait. The one "Ok" records the score once, as it stood: every game over
// after the first finds the 0 its reset left, which it doesn't record, so the -5 below keeps its
// rank 2 and no 0 goes into the table; and with one recording, one wait for the lock.
TEST(JoinedGameOvers, OneNameRecordsTheScoreOnceAboveANegativeEntry) {
    const struct {
        const char* name;
        int waits;
    } cases[] = {{"a switch of rules", 2}, {"and the start button", 3}, {"and another switch", 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame t;
        t.store = MemoryLeaderboardStore(tableWithANegativeEntry());
        t.holdNames = true;
        queueNewGame(t);
        t.start();
        t.set([](GameState& s) { s.score = 20; });
        t.chooseMode(Mode::Block);
        t.chooseMode(Mode::Lines);
        if (c.waits >= 3) {
            t.newGame();
        }
        if (c.waits >= 4) {
            t.chooseMode(Mode::Block);
        }
        ASSERT_EQ(t.s().namesWaiting, c.waits);
        for (int i = 0; i < c.waits; ++i) {
            queueNewGame(t);
        }
        t.acceptName("Ann");

        EXPECT_EQ(t.s().namesWaiting, 0);
        EXPECT_EQ(t.store.records, 1);
        const LeaderTable& table = t.store.table();
        EXPECT_EQ(captionText(table[0].nameText), "Ann" + std::string(17, ' '));
        EXPECT_EQ(scoreValue(table[0].scoreText), 20);
        EXPECT_EQ(captionText(table[1].nameText), "Minus" + std::string(15, ' '));
        EXPECT_EQ(scoreValue(table[1].scoreText), -5);
        EXPECT_EQ(captionText(table[2].nameText), "") << "no 0 went in below";
        EXPECT_EQ(t.s().score, 0);
        EXPECT_EQ(t.random.left(), 0u);
    }
}

}  // namespace
}  // namespace marble::testing
