// Game overs that wait for a name: what runs while they wait, what runs after the name, and in
// which order when they wait inside each other.
#include <gtest/gtest.h>

#include <string>

#include "leaders/leader_record.h"
#include "tests/support/test_game.h"

namespace marble::testing {
namespace {

constexpr const char* kEmptyRow = ".........";

// Queues what begin and its first turn step draw on an empty field.
void queueNewGame(TestGame& t) {
    t.colours({1, 2, 3});
    t.spawnAt({{1, 9}, {2, 9}, {3, 9}});
    t.colours({4, 5, 6});
}

std::string nameAt(const TestGame& t, int rank) {
    return captionText(t.store.table()[rank - 1].nameText);
}

TEST(NameWaits, AGameOverWithAScoreWaitsAndEverythingElseRuns) {
    TestGame t;
    t.holdNames = true;
    t.setBoard({"3........", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow,
                kEmptyRow, "5........"});
    t.set([](GameState& s) { s.nextColours = {117, 117, 117}; });
    t.click({1, 1});
    t.click({5, 1});
    t.step();
    t.chooseMode(Mode::Block);
    ASSERT_EQ(t.s().namesWaiting, 1);
    EXPECT_EQ(t.s().mode, Mode::Block) << "the mode is set before the game over";
    EXPECT_EQ(t.s().score, 5) << "nothing is reset before the name";
    EXPECT_EQ(t.store.records, 0);

    // The travel goes on to its end and its turn step spawns; clicks select and move.
    ASSERT_TRUE(t.s().travel.running);
    t.spawnAt({{7, 9}, {8, 9}, {9, 9}});
    t.colours({1, 2, 3});
    t.finish();
    EXPECT_EQ(t.s().board(5, 1), 113);
    EXPECT_EQ(ballCount(t.s()), 5);
    t.click({1, 9});
    t.click({1, 8});
    EXPECT_TRUE(t.s().travel.running);
    EXPECT_EQ(t.s().score, 10);

    // The name records the score as it stands now; the reset stops the travel.
    queueNewGame(t);
    t.enterName("Ann");
    EXPECT_EQ(t.s().namesWaiting, 0);
    EXPECT_EQ(t.store.records, 1);
    EXPECT_EQ(nameAt(t, 1), "Ann" + std::string(17, ' '));
    EXPECT_EQ(captionText(t.store.table()[0].scoreText), "10" + std::string(18, ' '));
    EXPECT_EQ(t.s().playerName, "Ann");
    EXPECT_FALSE(t.s().travel.running);
    EXPECT_EQ(t.s().score, 0);
    EXPECT_EQ(ballCount(t.s()), 3);
    EXPECT_EQ(t.random.left(), 0u);
    EXPECT_TRUE(t.cellsShowBoard());

    t.enterName("nobody waits");
    EXPECT_EQ(t.store.records, 1) << "a name with nothing waiting is ignored";
}

// A spawn that fills the board ends the game before its balls are matched; the turn step's last
// pass runs after the name, on the next game's board, so the line the spawn made is never scored.
TEST(NameWaits, TheTurnStepsLastPassWaitsForTheName) {
    TestGame t;
    t.holdNames = true;
    // No two neighbours share a colour, but for row 1's "11..1": free are (3,1), (4,1) and
    // (9,9). The ball at (8,9) moves to (9,9); the spawn fills (3,1), (4,1) and (8,9).
    t.set([](GameState& s) {
        for (int y = 1; y <= kFieldSize; ++y)
            for (int x = 1; x <= kFieldSize; ++x)
                s.board(x, y) = static_cast<CellCode>(kFirstBall + (x + 2 * y) % 7);
        s.board(1, 1) = s.board(2, 1) = s.board(5, 1) = 111;
        s.board(3, 1) = s.board(4, 1) = s.board(9, 9) = kEmpty;
        s.nextColours = {111, 111, 112};
    });
    t.click({8, 9});
    t.click({9, 9});
    t.spawnAt({{3, 1}, {4, 1}, {8, 9}});
    t.colours({2, 2, 2});
    t.finish();
    ASSERT_EQ(t.s().namesWaiting, 1);
    EXPECT_EQ(t.boardText().substr(0, 9), "111112345") << "the spawn's line is still there";
    EXPECT_EQ(t.s().score, 5);
    EXPECT_EQ(t.scene().preview, (std::array{2, 2, 2})) << "the spawn announced the next colours";

    queueNewGame(t);
    t.enterName("Ann");
    EXPECT_EQ(captionText(t.store.table()[0].scoreText), "5" + std::string(19, ' '));
    EXPECT_EQ(t.s().score, 0);
    EXPECT_FALSE(t.s().groupFound);
    EXPECT_EQ(ballCount(t.s()), 3);
    EXPECT_EQ(t.random.left(), 0u);
}

// The start button while a name waits ends the game again: its game over waits inside the first.
// One "Ok" completes both, the inner one first, each with the values as they stand then (the
// outer one's score is the 0 the inner reset left, which it doesn't record); the
// inner one's table load runs before the outer one begins its game.
TEST(NameWaits, OneOkCompletesNestedWaitsInnermostFirst) {
    for (const bool oneOk : {true, false}) {
        SCOPED_TRACE(oneOk ? "one Ok" : "a name for each");
        TestGame t;
        t.holdNames = true;
        queueNewGame(t);
        t.start();
        t.set([](GameState& s) { s.score = 20; });
        t.chooseMode(Mode::Block);
        t.newGame();
        ASSERT_EQ(t.s().namesWaiting, 2);
        EXPECT_EQ(t.store.loads, 1) << "the reload waits for the name";

        queueNewGame(t);
        queueNewGame(t);
        if (oneOk) {
            t.acceptName("Ann");
        } else {
            t.enterName("Ann");
            EXPECT_EQ(t.s().namesWaiting, 1);
            EXPECT_EQ(t.store.loads, 2) << "the inner wait's reload ran with its name";
            EXPECT_EQ(t.s().bestScore, 20);
            EXPECT_EQ(t.scene().bestScoreCaption, "0") << "its game began before the reload";
            t.enterName("Bob");
        }
        EXPECT_EQ(t.s().namesWaiting, 0);
        EXPECT_EQ(t.store.records, 1) << "the outer one has only the 0 the inner reset left";
        EXPECT_EQ(t.store.loads, 2);
        EXPECT_EQ(nameAt(t, 1), "Ann" + std::string(17, ' ')) << "the inner one scored 20";
        EXPECT_EQ(nameAt(t, 2), "");
        EXPECT_EQ(t.s().playerName, oneOk ? "Ann" : "Bob");
        EXPECT_EQ(t.scene().bestScoreCaption, "20") << "the outer game began after the reload";
        EXPECT_EQ(t.count<GameBegun>(), 3);
        EXPECT_EQ(t.random.left(), 0u);
    }
}

TEST(NameWaits, AScoreOfZeroNeverWaits) {
    TestGame t;
    t.holdNames = true;
    queueNewGame(t);
    t.start();
    queueNewGame(t);
    t.newGame();
    EXPECT_EQ(t.s().namesWaiting, 0);
    EXPECT_EQ(t.store.records, 0);
    EXPECT_EQ(t.store.loads, 2);
    EXPECT_EQ(t.count<GameBegun>(), 2);
}

}  // namespace
}  // namespace marble::testing
