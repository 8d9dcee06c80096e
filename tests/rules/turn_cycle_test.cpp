// The turn step, the group flag, spawning and its failure, the full board and the game over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "leader_record.h"
#include "test_game.h"

namespace marble::testing {
namespace {

constexpr const char* kEmptyRow = ".........";

int ballCount(const GameState& s) {
    int n = 0;
    for (int y = 1; y <= kFieldSize; ++y)
        for (int x = 1; x <= kFieldSize; ++x)
            n += isBall(s.board(x, y)) ? 1 : 0;
    return n;
}

// Fills the whole field so that no two neighbours, in any direction, share a colour.
void fillWithoutGroups(TestGame& t) {
    for (int y = 1; y <= kFieldSize; ++y)
        for (int x = 1; x <= kFieldSize; ++x)
            t.s().board(x, y) = static_cast<CellCode>(kFirstBall + (x + 2 * y) % 7);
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
    t.game.startUp();
    EXPECT_EQ(t.random.left(), 0u);
    EXPECT_EQ(t.s().board(5, 5), 117);
    EXPECT_EQ(t.s().board(6, 5), 111);
    EXPECT_EQ(t.s().board(1, 1), 112);
    EXPECT_EQ(t.s().tries, 1);
    EXPECT_EQ((std::array{t.s().nextColour1, t.s().nextColour2, t.s().nextColour3}),
              (std::array<std::int16_t, 3>{113, 114, 115}));
    EXPECT_EQ(t.game.pictures().preview, (std::array{3, 4, 5}));
    EXPECT_EQ(t.game.pictures().label1, "0");
    EXPECT_EQ(t.game.pictures().label2, "0");
    EXPECT_TRUE(t.cellsShowBoard());
}

TEST(TurnCycle, GroupFlagDecidesWhetherTheTurnSpawns) {
    TestGame t;
    t.setBoard({"1111....1", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow,
                kEmptyRow, "2........"});
    t.s().nextColour1 = t.s().nextColour2 = t.s().nextColour3 = 113;

    // A move that completes a line spawns nothing and consumes the flag.
    t.move({9, 1}, {5, 1});
    EXPECT_EQ(t.s().score, 105);
    EXPECT_EQ(t.s().groupFound, 0);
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
    EXPECT_EQ(t.s().groupFound, 1);
    EXPECT_EQ(ballCount(t.s()), 2) << "the line of five is gone, the moved ball and (6,5) stay";
    EXPECT_EQ(std::all_of(t.s().runLen.begin(), t.s().runLen.end(), [](auto l) { return l == 0; }),
              true);

    // So the next move spawns nothing, though it completes nothing; the one after spawns again.
    t.move({1, 7}, {1, 6});
    EXPECT_EQ(t.s().groupFound, 0);
    EXPECT_EQ(ballCount(t.s()), 2);
    t.spawnAt({{9, 9}, {8, 9}, {7, 9}});
    t.colours({5, 6, 7});
    t.move({1, 6}, {1, 5});
    EXPECT_EQ(ballCount(t.s()), 5);
    EXPECT_TRUE(t.cellsShowBoard());
    EXPECT_EQ(t.random.left(), 0u);
}

TEST(TurnCycle, SpawnFailsAfterOneHundredFiftyCandidates) {
    for (const int freeCells : {1, 2}) {
        SCOPED_TRACE(freeCells);
        TestGame t;
        // Full but for (9,9) and, in the second case, (8,9).
        fillWithoutGroups(t);
        t.s().board(9, 9) = kEmpty;
        if (freeCells == 2)
            t.s().board(8, 9) = kEmpty;
        t.game.redrawField();
        t.s().nextColour1 = t.s().nextColour2 = t.s().nextColour3 = 111;
        if (freeCells == 2)
            t.spawnAt({{9, 9}, {8, 9}});
        for (int i = 0; i < kTriesPerBall + 1; ++i)
            t.spawnAt({{1, 1}});
        queueNewGame(t);
        t.view.paints.clear();

        t.game.greate();

        EXPECT_EQ(t.random.left(), 0u) << "151 candidates for the failing ball, then a new game";
        EXPECT_EQ(t.view.prompts, 0) << "a score of 0 records nothing";
        EXPECT_EQ(ballCount(t.s()), 3);
        EXPECT_EQ(t.s().board(1, 9), 111);
        for (const auto& paint : t.view.paints) {
            if (paint.index >= cellImageIndex(8, 9)) {
                EXPECT_EQ(paint.sprite, 0) << "a ball placed before the failure is never painted";
            }
        }
        EXPECT_TRUE(t.cellsShowBoard());
    }
}

TEST(TurnCycle, FullBoardEndsTheGameBeforeTheNewBallsAreMatched) {
    TestGame t;
    fillWithoutGroups(t);
    // Row 1 becomes "11...": the three spawned balls of colour 1 make it a line of five.
    t.s().board(1, 1) = t.s().board(2, 1) = 111;
    t.s().board(3, 1) = t.s().board(4, 1) = t.s().board(5, 1) = kEmpty;
    t.game.redrawField();
    t.s().nextColour1 = t.s().nextColour2 = t.s().nextColour3 = 111;
    t.s().score = 10;
    t.spawnAt({{3, 1}, {4, 1}, {5, 1}});
    t.colours({2, 2, 2});
    queueNewGame(t);

    t.game.greate();

    EXPECT_EQ(t.view.prompts, 1);
    EXPECT_EQ(captionText(t.s().leaders[0].scoreText), "10" + std::string(18, ' '))
        << "the line the spawn made was never scored";
    EXPECT_EQ(t.s().score, 0);
    EXPECT_EQ(t.s().groupFound, 0);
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
        std::int16_t* next[3] = {&t.s().nextColour1, &t.s().nextColour2, &t.s().nextColour3};
        for (int i = 0; i < 3; ++i) {
            *next[i] = t.s().board[spawned[i]];
            t.s().board[spawned[i]] = kEmpty;
        }
        if (c.free.x != 0)
            t.s().board[c.free] = kEmpty;
        t.game.redrawField();
        t.spawnAt({spawned[0], spawned[1], spawned[2]});
        t.colours({1, 2, 3});
        const bool full = c.free.x == 0;
        if (full)
            queueNewGame(t);

        t.game.greate();

        EXPECT_EQ(t.game.gamesBegun(), full ? 1 : 0);
        EXPECT_EQ(ballCount(t.s()), full ? 3 : kCellCount - 1);
        EXPECT_EQ(t.random.left(), 0u);
        EXPECT_TRUE(t.cellsShowBoard());
    }
}

TEST(TurnCycle, GameOverResetsTheGameFieldsAndKeepsTheRest) {
    TestGame t;
    GameState& s = t.s();
    s.mode = 1;  // the square pass leaves runPos alone, so what the reset keeps stays visible
    s.groupFound = 1;
    s.selected = 1;
    s.waveGrew = 1;
    s.waveStep = 9;
    s.srcX = 4;
    s.srcY = 5;
    s.dstX = 6;
    s.dstY = 7;
    s.endX = 8;
    s.endY = 2;
    s.ballColour = 3;
    s.bounceTick = 5;
    s.selIndex = 41;
    s.selLeft = 2710;
    s.selTop = 4310;
    s.runPos = 6;
    s.runX[2][3] = 4;
    s.runY[0][1] = 9;
    s.runLen[3] = 4;
    s.runLen[kRunSlots] = 7;
    s.path[12] = {3, 4};
    s.bestScore = 900;
    s.playerName = "Игрок";
    s.board(0, 4) = 7;
    t.setBoard({"1........", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow,
                kEmptyRow, kEmptyRow});
    queueNewGame(t);

    t.game.gameover();

    // Zeroed, and not written again by the game that starts.
    EXPECT_EQ(s.selected, 0);
    EXPECT_EQ(s.waveGrew, 0);
    EXPECT_EQ(s.waveStep, 0);
    EXPECT_EQ(s.srcX, 0);
    EXPECT_EQ(s.dstX, 0);
    EXPECT_EQ(s.endX, 0);
    EXPECT_EQ(s.endY, 0);
    EXPECT_EQ(s.ballColour, 0);
    EXPECT_EQ(s.bounceTick, 0);
    EXPECT_EQ(s.selIndex, 0);
    EXPECT_EQ(s.selLeft, 0);
    EXPECT_EQ(s.score, 0);
    EXPECT_EQ(s.groupFound, 0);
    EXPECT_EQ(s.runX[2][3], 0);
    EXPECT_EQ(s.runY[0][1], 0);
    EXPECT_EQ(s.runLen[3], 0);
    EXPECT_EQ(s.path[12], (Cell{}));
    EXPECT_EQ(s.board(1, 1), kEmpty);
    // Kept.
    EXPECT_EQ(s.mode, 1);
    EXPECT_EQ(s.srcY, 5);
    EXPECT_EQ(s.dstY, 7);
    EXPECT_EQ(s.selTop, 4310);
    EXPECT_EQ(s.runPos, 6);
    EXPECT_EQ(s.runLen[kRunSlots], 7) << "the spare entry past the run slots";
    EXPECT_EQ(s.bestScore, 900);
    EXPECT_EQ(s.playerName, "Игрок");
    EXPECT_EQ(s.board(0, 4), 7) << "the border ring is not the field";
    EXPECT_EQ(s.cellLeft, 250);
    EXPECT_EQ(s.cellTop, 7385);
    // The new game's own values.
    EXPECT_EQ(ballCount(s), 3);
    EXPECT_EQ(s.nextColour1, 114);
    EXPECT_EQ(s.newX3, 3);
    EXPECT_EQ(s.newY3, 9);
    EXPECT_EQ(s.tries, 1);
    EXPECT_EQ(t.game.pictures().label2, "900");
}

TEST(TurnCycle, ModeSwitchEndsTheGameAndRecordsOnlyAScoreAboveZero) {
    TestGame t;
    queueNewGame(t);
    t.game.startUp();
    queueNewGame(t);
    t.game.Option2_Click();
    EXPECT_EQ(t.s().mode, 1);
    EXPECT_EQ(t.view.prompts, 0);
    EXPECT_EQ(std::filesystem::file_size(t.recordFile), 0u);

    t.s().score = 25;
    queueNewGame(t);
    t.game.Option1_Click();
    EXPECT_EQ(t.s().mode, 0);
    EXPECT_EQ(t.view.prompts, 1);
    EXPECT_EQ(std::filesystem::file_size(t.recordFile), 360u);
    EXPECT_EQ(ballCount(t.s()), 3);
}

TEST(TurnCycle, BestScoreCaptionCatchesUpOnlyAfterAReload) {
    TestGame t;
    queueNewGame(t);
    t.game.startUp();
    t.s().score = 70;
    queueNewGame(t);
    t.game.Option1_Click();  // records 70; the table of the last load is still shown
    EXPECT_EQ(t.game.pictures().label2, "0");
    EXPECT_EQ(t.game.pictures().label10[1], "0" + std::string(19, ' '));

    t.s().groupFound = 1;  // a spawn completed a group just before: the new game still spawns
    queueNewGame(t);
    t.game.restartAndReload();
    EXPECT_EQ(ballCount(t.s()), 3);
    EXPECT_EQ(t.s().bestScore, 70);
    EXPECT_EQ(t.game.pictures().label10[1], "70" + std::string(18, ' '));
    EXPECT_EQ(t.game.pictures().label9[1], "1. Tester" + std::string(14, ' '));
    EXPECT_EQ(t.game.pictures().label2, "0") << "begin ran before the reload";

    queueNewGame(t);
    t.game.Option2_Click();
    EXPECT_EQ(t.game.pictures().label2, "70");
}

}  // namespace
}  // namespace marble::testing
