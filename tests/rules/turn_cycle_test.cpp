// The turn step, the group flag, spawning and its failure, the full board and the game over.
#include <gtest/gtest.h>

#include <string>

#include "design/geometry.h"
#include "leaders/leader_record.h"
#include "tests/support/test_game.h"

namespace marble::testing {
namespace {

constexpr const char* kEmptyRow = ".........";

// Fills the whole field so that no two neighbours, in any direction, share a colour.
void fillWithoutGroups(TestGame& t) {
    t.set([](GameState& s) {
        for (int y = 1; y <= kFieldSize; ++y)
            for (int x = 1; x <= kFieldSize; ++x)
                s.board(x, y) = static_cast<CellCode>(kFirstBall + (x + 2 * y) % 7);
    });
}

// Queues what begin and its first turn step draw on an empty field.
void queueNewGame(TestGame& t, Cell a = {1, 9}, Cell b = {2, 9}, Cell c = {3, 9}) {
    t.colours({1, 2, 3});
    t.spawnAt({a, b, c});
    t.colours({4, 5, 6});
}

TEST(TurnCycle, FirstTurnSpawnsTheColoursBeginDrewAndPreviewsTheNext) {
    TestGame t;
    t.colours({7, 1, 2});
    t.spawnAt({{5, 5}, {5, 5}, {6, 5}, {1, 1}});  // the second ball's first candidate is taken
    t.colours({3, 4, 5});
    EXPECT_EQ(t.scene().preview, (std::array{kNoPicture, kNoPicture, kNoPicture}));
    t.start();
    EXPECT_EQ(t.random.left(), 0u);
    EXPECT_EQ(t.s().board(5, 5), 117);
    EXPECT_EQ(t.s().board(6, 5), 111);
    EXPECT_EQ(t.s().board(1, 1), 112);
    EXPECT_EQ(t.s().nextColours, (std::array<CellCode, 3>{113, 114, 115}));
    EXPECT_EQ(t.scene().preview, (std::array{3, 4, 5}));
    EXPECT_EQ(t.scene().currentScoreCaption, "0");
    EXPECT_EQ(t.scene().bestScoreCaption, "0");
    EXPECT_TRUE(t.cellsShowBoard());
}

TEST(TurnCycle, GroupFlagDecidesWhetherTheTurnSpawns) {
    TestGame t;
    t.setBoard({"1111....1", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow,
                kEmptyRow, "2........"});
    t.set([](GameState& s) { s.nextColours = {113, 113, 113}; });

    // A move that completes a line spawns nothing and consumes the flag.
    t.move({9, 1}, {5, 1});
    EXPECT_EQ(t.s().score, 105);
    EXPECT_FALSE(t.s().groupFound);
    EXPECT_EQ(ballCount(t.s()), 1);

    // The next move completes nothing: three balls appear.
    t.spawnAt({{5, 5}, {6, 5}, {7, 5}});
    t.colours({3, 3, 3});
    t.move({1, 9}, {1, 8});
    EXPECT_EQ(ballCount(t.s()), 4);
    EXPECT_EQ(t.s().score, 110);

    // The spawn completes a line: removed and scored in the same step, the flag stays up.
    t.setBoard({kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, "33...4...", kEmptyRow, kEmptyRow,
                "2........", kEmptyRow});
    t.spawnAt({{3, 5}, {4, 5}, {5, 5}});
    t.colours({1, 2, 4});
    t.move({1, 8}, {1, 7});
    EXPECT_EQ(t.s().score, 215);
    EXPECT_TRUE(t.s().groupFound);
    EXPECT_EQ(ballCount(t.s()), 2) << "the line of five is gone, the moved ball and (6,5) stay";

    // So the next move spawns nothing, though it completes nothing; the one after spawns again.
    t.move({1, 7}, {1, 6});
    EXPECT_FALSE(t.s().groupFound);
    EXPECT_EQ(ballCount(t.s()), 2);
    t.spawnAt({{9, 9}, {8, 9}, {7, 9}});
    t.colours({5, 6, 7});
    t.move({1, 6}, {1, 5});
    EXPECT_EQ(ballCount(t.s()), 5);
    EXPECT_TRUE(t.cellsShowBoard());
    EXPECT_EQ(t.random.left(), 0u);
}

// A game begun on a board with one or two free cells: its first spawn runs out of tries.
TEST(TurnCycle, SpawnFailsAfterOneHundredFiftyCandidates) {
    for (const int freeCells : {1, 2}) {
        SCOPED_TRACE(freeCells);
        TestGame t;
        // Full but for (9,9) and, in the second case, (8,9).
        fillWithoutGroups(t);
        t.set([&](GameState& s) { s.board(9, 9) = kEmpty; });
        if (freeCells == 2)
            t.set([&](GameState& s) { s.board(8, 9) = kEmpty; });
        t.colours({1, 1, 1});
        if (freeCells == 2)
            t.spawnAt({{9, 9}, {8, 9}});
        t.spawnFailsOn({1, 1});
        queueNewGame(t);

        t.start();

        EXPECT_EQ(t.random.left(), 0u) << "151 candidates for the failing ball, then a new game";
        EXPECT_EQ(t.prompts, 0) << "a score of 0 records nothing";
        EXPECT_EQ(t.count<GameBegun>(), 2);
        EXPECT_EQ(ballCount(t.s()), 3);
        EXPECT_EQ(t.s().board(1, 9), 111);
        EXPECT_TRUE(t.cellsShowBoard());
    }
}

// A spawn that runs out of tries after a move ends a game with a score: until the name comes,
// the balls it had put down stand on the board unshown, and they can be played.
TEST(TurnCycle, BallsOfAFailedSpawnStayUnshownWhileTheNameWaits) {
    TestGame t;
    t.holdNames = true;
    fillWithoutGroups(t);
    // Free: (7,9), (8,9) and (9,9). The ball at (6,9) moves to (7,9); the spawn puts its first
    // ball on (9,9) and runs out of tries for the second.
    t.set([](GameState& s) {
        s.board(7, 9) = s.board(8, 9) = s.board(9, 9) = kEmpty;
        s.nextColours = {111, 111, 111};
    });
    const CellCode moved = t.s().board(6, 9);
    t.click({6, 9});
    t.click({7, 9});
    t.spawnAt({{9, 9}});
    t.spawnFailsOn({1, 1});
    t.finish();
    ASSERT_EQ(t.s().namesWaiting, 1);
    EXPECT_EQ(t.s().board(7, 9), moved);
    EXPECT_EQ(t.spriteAt(7, 9), moved - kBallBase) << "the moved ball arrived";
    EXPECT_EQ(t.s().board(9, 9), 111);
    EXPECT_EQ(t.spriteAt(9, 9), 0) << "the spawn's ball is never shown";
    EXPECT_EQ(t.scene().preview, (std::array{kNoPicture, kNoPicture, kNoPicture}));

    // Selected, it is no ball to a screen reader; moved, it shows up at its target.
    t.click({9, 9});
    EXPECT_TRUE(t.s().selected);
    EXPECT_EQ(t.scene().selectedCell, 0);
    t.click({8, 9});
    t.spawnAt({{9, 9}, {6, 9}});
    t.spawnFailsOn({1, 1});
    t.finish();
    EXPECT_EQ(t.spriteAt(8, 9), 1);
    EXPECT_EQ(t.spriteAt(9, 9), 0) << "a second failed spawn, waiting inside the first";
    EXPECT_EQ(t.spriteAt(6, 9), 0);
    ASSERT_EQ(t.s().namesWaiting, 2);

    queueNewGame(t);
    t.enterName("inner");
    EXPECT_EQ(t.s().namesWaiting, 1);
    EXPECT_EQ(ballCount(t.s()), 3);
    EXPECT_TRUE(t.cellsShowBoard()) << "the reset cleared every stranded ball";
    queueNewGame(t);
    t.enterName("outer");
    EXPECT_EQ(t.s().namesWaiting, 0);
    // Each game over takes the score as it stands when its name comes: the inner one records the
    // 10 of both moves, the outer one has the 0 that the inner reset left and records nothing.
    EXPECT_EQ(t.store.records, 1);
    EXPECT_EQ(captionText(t.store.table()[0].nameText), "inner" + std::string(15, ' '));
    EXPECT_EQ(captionText(t.store.table()[0].scoreText), "10" + std::string(18, ' '));
    EXPECT_EQ(captionText(t.store.table()[1].nameText), "");
    EXPECT_EQ(t.random.left(), 0u);
    EXPECT_TRUE(t.cellsShowBoard());
}

// A stranded ball that leaves its cell, moved on or cleared in a line, leaves nothing unshown
// behind: a ball that later comes to that cell, while the name still waits, shows.
TEST(TurnCycle, AStrandedBallThatLeavesItsCellLeavesNothingUnshown) {
    for (const bool cleared : {false, true}) {
        SCOPED_TRACE(cleared ? "cleared in a line" : "moved on");
        TestGame t;
        t.holdNames = true;
        // The ball at (1,1) moves to (1,2); the spawn puts its first ball at (9,9), which then
        // ends a line of five in row 9 in the second case, and runs out of tries on (1,5).
        t.setBoard({"1........", kEmptyRow, kEmptyRow, kEmptyRow, "2........", kEmptyRow, kEmptyRow,
                    kEmptyRow, cleared ? "....3333." : kEmptyRow});
        t.set([](GameState& s) { s.nextColours = {113, 113, 113}; });
        t.click({1, 1});
        t.click({1, 2});
        t.spawnAt({{9, 9}});
        t.spawnFailsOn({1, 5});
        t.finish();
        ASSERT_EQ(t.s().namesWaiting, 1);
        ASSERT_EQ(t.spriteAt(9, 9), 0);

        Cell arriving{1, 2};
        if (cleared) {
            t.move({1, 5}, {1, 6});  // its pass clears row 9, so its turn step spawns nothing
            EXPECT_EQ(t.s().board(9, 9), kEmpty);
        } else {
            t.click({9, 9});
            t.click({9, 8});
            t.spawnAt({{7, 1}, {8, 1}, {9, 1}});
            t.colours({4, 5, 6});
            t.finish();
            EXPECT_EQ(t.spriteAt(9, 8), 3);
            arriving = {9, 8};
        }
        t.click(arriving);
        t.click({9, 9});
        t.spawnAt({{7, 3}, {8, 3}, {9, 3}});
        t.colours({1, 2, 4});
        t.finish();
        EXPECT_EQ(t.spriteAt(9, 9), t.s().board(9, 9) - kBallBase);
        EXPECT_TRUE(t.cellsShowBoard());
        EXPECT_EQ(t.random.left(), 0u);
    }
}

TEST(TurnCycle, FullBoardEndsTheGameBeforeTheNewBallsAreMatched) {
    TestGame t;
    fillWithoutGroups(t);
    // Row 1 becomes "11...": the three spawned balls of colour 1 make it a line of five.
    t.set([](GameState& s) {
        s.board(1, 1) = s.board(2, 1) = 111;
        s.board(3, 1) = s.board(4, 1) = s.board(5, 1) = kEmpty;
    });
    t.set([&](GameState& s) { s.score = 10; });
    t.colours({1, 1, 1});
    t.spawnAt({{3, 1}, {4, 1}, {5, 1}});
    t.colours({2, 2, 2});
    queueNewGame(t);

    t.start();

    EXPECT_EQ(t.prompts, 1);
    EXPECT_EQ(captionText(t.store.table()[0].scoreText), "10" + std::string(18, ' '))
        << "the line the spawn made was never scored";
    EXPECT_EQ(t.s().score, 0);
    EXPECT_FALSE(t.s().groupFound);
    EXPECT_EQ(ballCount(t.s()), 3);
    EXPECT_EQ(t.random.left(), 0u);
    EXPECT_TRUE(t.cellsShowBoard());
}

// The board-full check scans the whole field: one free cell anywhere, the last row and the last
// column included, keeps the game going; only a board without one ends it.
TEST(TurnCycle, OneFreeCellAnywhereKeepsTheGameGoing) {
    const struct {
        const char* where;
        Cell free;  // the cell left empty after the spawn; {0, 0} for none
    } cases[] = {
        {"first cell", {1, 1}},
        {"last row", {5, 9}},
        {"last column", {9, 5}},
        {"last cell", {9, 9}},
        {"last row, first column", {1, 9}},
        {"first row, last column", {9, 1}},
        {"none: the board is full", {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        TestGame t;
        fillWithoutGroups(t);
        // The spawn refills three cells of row 5 with the colours they had, so no group forms.
        const Cell spawned[3] = {{3, 5}, {4, 5}, {5, 5}};
        for (int i = 0; i < 3; ++i)
            t.colours({t.s().board[spawned[i]] - kBallBase});
        t.set([&](GameState& s) {
            for (int i = 0; i < 3; ++i)
                s.board[spawned[i]] = kEmpty;
            if (c.free.x != 0)
                s.board[c.free] = kEmpty;
        });
        t.spawnAt({spawned[0], spawned[1], spawned[2]});
        t.colours({1, 2, 3});
        const bool full = c.free.x == 0;
        if (full)
            queueNewGame(t);

        t.start();

        EXPECT_EQ(t.count<GameBegun>(), full ? 2 : 1);
        EXPECT_EQ(ballCount(t.s()), full ? 3 : kCellCount - 1);
        EXPECT_EQ(t.random.left(), 0u);
        EXPECT_TRUE(t.cellsShowBoard());
    }
}

TEST(TurnCycle, GameOverResetsTheGameFieldsAndKeepsTheRest) {
    TestGame t;
    t.set([](GameState& s) {
        s.mode = Mode::Block;
        s.groupFound = true;
        s.bestScore = 900;
        s.playerName = "Игрок";
        s.board(0, 4) = 7;
    });
    t.setBoard({"1........", kEmptyRow, kEmptyRow, kEmptyRow, "....3....", kEmptyRow, kEmptyRow,
                kEmptyRow, kEmptyRow});
    t.click({5, 5});
    for (int i = 0; i < 5; ++i)
        t.bounce();
    ASSERT_NE(t.scene().cells[cellIndex(5, 5)].top, cellTop(5));
    queueNewGame(t);

    t.chooseMode(Mode::Block);  // a score of 0: the game over runs through at once

    const Snapshot& s = t.s();
    // Zeroed, and not written again by the game that starts.
    EXPECT_FALSE(s.selected);
    EXPECT_EQ(s.source.x, 0);
    EXPECT_EQ(s.ballColour, 0);
    EXPECT_EQ(s.bounceTick, 0);
    EXPECT_EQ(s.hopCell, (Cell{0, 0}));
    EXPECT_EQ(s.score, 0);
    EXPECT_FALSE(s.groupFound);
    EXPECT_EQ(s.board(1, 1), kEmpty);
    EXPECT_EQ(t.scene().cells[cellIndex(5, 5)].top, cellTop(5)) << "the hopping ball put back";
    EXPECT_TRUE(s.bouncing) << "the reset leaves the hop's timer alone";
    // Kept.
    EXPECT_EQ(s.mode, Mode::Block);
    EXPECT_EQ(s.source.y, 5);
    EXPECT_EQ(s.bestScore, 900);
    EXPECT_EQ(s.playerName, "Игрок");
    EXPECT_EQ(s.board(0, 4), 7) << "the border ring is not the field";
    // The new game's own values: its spawn and its preview.
    EXPECT_EQ(ballCount(s), 3);
    EXPECT_EQ(s.board(3, 9), 113);
    EXPECT_EQ(s.nextColours[0], 114);
    EXPECT_EQ(t.random.left(), 0u);
    EXPECT_EQ(t.scene().bestScoreCaption, "900");
    // The hop now moves only the hidden template, from where the first selection put it back;
    // the next reset puts it at the last selection's saved row, its column cleared.
    t.bounce();
    EXPECT_EQ(t.scene().cells[cellIndex(5, 5)].top, cellTop(5));
    EXPECT_EQ(t.scene().cells[0].top, -kHopStepTwips);
    queueNewGame(t);
    t.chooseMode(Mode::Block);
    EXPECT_EQ(t.scene().cells[0].left, 0);
    EXPECT_EQ(t.scene().cells[0].top, cellTop(5));
}

TEST(TurnCycle, ModeSwitchEndsTheGameAndRecordsOnlyAScoreAboveZero) {
    TestGame t;
    queueNewGame(t);
    t.start();
    queueNewGame(t);
    t.chooseMode(Mode::Block);
    EXPECT_EQ(t.s().mode, Mode::Block);
    EXPECT_EQ(t.prompts, 0);
    EXPECT_EQ(t.store.records, 0);

    t.set([&](GameState& s) { s.score = 25; });
    queueNewGame(t);
    t.chooseMode(Mode::Lines);
    EXPECT_EQ(t.s().mode, Mode::Lines);
    EXPECT_EQ(t.prompts, 1);
    EXPECT_EQ(t.store.records, 1);
    EXPECT_EQ(captionText(t.store.table()[0].scoreText), "25" + std::string(18, ' '));
    EXPECT_EQ(ballCount(t.s()), 3);
}

TEST(TurnCycle, BestScoreCaptionCatchesUpOnlyAfterAReload) {
    TestGame t;
    queueNewGame(t);
    t.start();
    const std::string loadedCaption = t.scene().scoreCaptions[1];
    t.set([&](GameState& s) { s.score = 70; });
    queueNewGame(t);
    t.chooseMode(Mode::Lines);  // records 70; the table of the last load is still shown
    EXPECT_EQ(t.scene().bestScoreCaption, "0");
    EXPECT_EQ(t.scene().scoreCaptions[1], loadedCaption);

    // A spawn completed a group just before: the new game still spawns.
    t.set([](GameState& s) { s.groupFound = true; });
    queueNewGame(t);
    t.newGame();
    EXPECT_EQ(ballCount(t.s()), 3);
    EXPECT_EQ(t.s().bestScore, 70);
    EXPECT_EQ(t.scene().scoreCaptions[1], "70" + std::string(18, ' '));
    EXPECT_EQ(t.scene().rankCaptions[1], "1. Tester" + std::string(14, ' '));
    EXPECT_EQ(t.scene().bestScoreCaption, "0") << "begin ran before the reload";

    queueNewGame(t);
    t.chooseMode(Mode::Block);
    EXPECT_EQ(t.scene().bestScoreCaption, "70");
}

}  // namespace
}  // namespace marble::testing
