// The wave search, its trace with the left-right-up-down preference, and the move commit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <vector>

#include "tests/support/test_game.h"

namespace marble::testing {
namespace {

std::vector<Cell> stepsOf(const Path& path) {
    return {path.steps.begin() + 1, path.steps.begin() + 1 + path.length};
}

constexpr const char* kEmptyRow = ".........";

// Board in, path out: the trace's left-right-up-down preference decides between shortest paths.
TEST(ShortestPath, TakesTheLeftRightUpDownPreference) {
    struct Case {
        const char* name;
        std::initializer_list<const char*> board;
        Cell from, to;
        std::vector<Cell> path;
    };
    // clang-format off
    const Case cases[] = {
        {"down column 1, then along row 3",
         {"1........", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow},
         {1, 1}, {3, 3}, {{3, 3}, {2, 3}, {1, 3}, {1, 2}}},
        {"the left neighbour is no closer, so the right one",
         {kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, "....1....", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow},
         {5, 5}, {3, 3}, {{3, 3}, {4, 3}, {5, 3}, {5, 4}}},
        {"a neighbour: one entry",
         {kEmptyRow, kEmptyRow, kEmptyRow, "...1.....", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow},
         {4, 4}, {5, 4}, {{5, 4}}},
        {"along the edge",
         {kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, "........1"},
         {9, 9}, {9, 7}, {{9, 7}, {9, 8}}},
        {"around a wall, over the top",
         {kEmptyRow, "..2......", "..2......", "1.2......", "..2......", "..2......", "..2......", "..2......", "..2......"},
         {1, 4}, {4, 4}, {{4, 4}, {4, 3}, {4, 2}, {4, 1}, {3, 1}, {2, 1}, {1, 1}, {1, 2}, {1, 3}}},
        {"two ways round a corner: the left neighbour of the target wins",
         {"1.3......", "..3......", "333......", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow},
         {1, 1}, {2, 2}, {{2, 2}, {1, 2}}},
        {"balls are no way through",
         {"1.3......", "3.3......", "3.3......", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow},
         {1, 1}, {2, 3}, {{2, 3}, {2, 2}, {2, 1}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Path> path = shortestPath(boardFromRows(c.board), c.from, c.to);
        ASSERT_TRUE(path.has_value());
        EXPECT_EQ(stepsOf(*path), c.path);
    }
}

TEST(ShortestPath, NoneWhenTheWaveDiesOut) {
    const Board board = boardFromRows({"13.......", "3........", kEmptyRow, kEmptyRow, kEmptyRow,
                                       kEmptyRow, kEmptyRow, "........4", ".......4."});
    EXPECT_FALSE(shortestPath(board, {1, 1}, {5, 5})) << "a walled-in source";
    EXPECT_FALSE(shortestPath(board, {2, 1}, {9, 9})) << "an enclosed target";
    EXPECT_TRUE(shortestPath(board, {2, 1}, {5, 5}));
}

// The search copies only the field into its grid: the border ring is a wall whatever the board
// holds there, so no way runs round the outside of the balls.
TEST(ShortestPath, TheBorderIsAWallWhateverTheBoardHoldsThere) {
    // A ball walled into the top left corner: round the outside it would be out in three steps.
    const Board walled = boardFromRows({"13.......", "3........", kEmptyRow, kEmptyRow, kEmptyRow,
                                        kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow});
    const Board open = boardFromRows({"1........", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow,
                                      kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow});
    for (const CellCode ring : {kEmpty, CellCode{7}, CellCode{kBallBase + 3}}) {
        SCOPED_TRACE(::testing::Message() << "border holds " << int{ring});
        Board board = walled;
        Board edge = open;
        for (int i = 0; i <= kFieldSize + 1; ++i) {
            for (Board* b : {&board, &edge}) {
                (*b)(0, i) = (*b)(kFieldSize + 1, i) = (*b)(i, 0) = (*b)(i, kFieldSize + 1) = ring;
            }
        }
        EXPECT_FALSE(shortestPath(board, {1, 1}, {1, 3}));
        // Along the top edge, to the far corner: every step stays on the field.
        const std::optional<Path> path = shortestPath(edge, {1, 1}, {9, 1});
        ASSERT_TRUE(path.has_value());
        EXPECT_EQ(path->length, 8);
        for (const Cell step : stepsOf(*path)) {
            EXPECT_TRUE(step.x >= 1 && step.x <= kFieldSize && step.y >= 1 && step.y <= kFieldSize)
                << step.x << "," << step.y;
        }
    }
}

TEST(PathSearch, CommitMovesTheBallAndStartsItsTravel) {
    struct Case {
        Cell from, to;
        std::vector<Cell> path;
    };
    const Case cases[] = {
        {{1, 1}, {3, 3}, {{3, 3}, {2, 3}, {1, 3}, {1, 2}}},
        {{4, 4}, {5, 4}, {{5, 4}}},
    };
    for (const Case& c : cases) {
        TestGame t;
        t.set([&](GameState& s) { s.board(c.from.x, c.from.y) = 113; });
        t.click({c.from.x, c.from.y});
        t.click({c.to.x, c.to.y});
        EXPECT_EQ(stepsOf(t.s().travel.path), c.path);
        EXPECT_EQ(t.s().score, 5);
        EXPECT_EQ(t.scene().currentScoreCaption, "5");
        EXPECT_EQ(t.s().board(c.to.x, c.to.y), 113);
        EXPECT_EQ(t.s().board(c.from.x, c.from.y), kEmpty);
        EXPECT_FALSE(t.s().selected);
        EXPECT_TRUE(t.s().travel.running);
        EXPECT_FALSE(t.s().bouncing);
    }
}

// Moves a ball of colour 3 and plays its travel up to the tick that shows it on the target,
// before the turn step; returns the cells it was shown on, in order. The first step from the
// source is never shown, so a path of n steps shows n - 1 cells, the target last.
std::vector<Cell> shownPath(TestGame& t, Cell from, Cell to) {
    t.click(from);
    t.click(to);
    std::vector<Cell> shown;
    for (int tick = 0; tick < 100 && t.s().travel.running; ++tick) {
        if (!shown.empty() && shown.back() == to)
            break;
        t.step();
        // One cell at a time shows the ball: the target's own ball is hidden until it arrives.
        std::vector<Cell> now;
        for (int index = 1; index <= kCellCount; ++index) {
            if (t.scene().cells[index].sprite == 3)
                now.push_back(cellAtIndex(index));
        }
        EXPECT_LE(now.size(), 1u) << "tick " << tick + 1;
        shown.insert(shown.end(), now.begin(), now.end());
    }
    return shown;
}

// Every direction of travel, and every kind of tie between two cells the trace could step back
// to: left before right, right before up, up before down. '3' is the ball that moves.
TEST(PathSearch, ShortestPathInEveryDirectionAndTheTracePreferenceOnTies) {
    const struct {
        const char* what;
        std::initializer_list<const char*> board;
        Cell from, to;
        std::vector<Cell> shown;
    } cases[] = {
        {"leftwards",
         {kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, "......3..", kEmptyRow, kEmptyRow, kEmptyRow,
          kEmptyRow},
         {7, 5},
         {3, 5},
         {{5, 5}, {4, 5}, {3, 5}}},
        {"rightwards",
         {kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, "..3......", kEmptyRow, kEmptyRow, kEmptyRow,
          kEmptyRow},
         {3, 5},
         {7, 5},
         {{5, 5}, {6, 5}, {7, 5}}},
        {"upwards",
         {kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow,
          "....3...."},
         {5, 9},
         {5, 5},
         {{5, 7}, {5, 6}, {5, 5}}},
        {"downwards",
         {"....3....", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow,
          kEmptyRow},
         {5, 1},
         {5, 5},
         {{5, 3}, {5, 4}, {5, 5}}},
        // Both ways round the wall take ten steps; up before down at (2, 5), right before down at
        // (4, 2).
        {"leftwards round a wall",
         {kEmptyRow, kEmptyRow, "..1......", "..1......", "..1.3....", "..1......", "...1.....",
          kEmptyRow, kEmptyRow},
         {5, 5},
         {1, 5},
         {{5, 3}, {5, 2}, {4, 2}, {3, 2}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {1, 5}}},
        // Right before down along row 1, left before down in row 4.
        {"upwards through a gap on the right",
         {kEmptyRow, kEmptyRow, "1111111.1", kEmptyRow, kEmptyRow, "...3.....", kEmptyRow,
          kEmptyRow, kEmptyRow},
         {4, 6},
         {4, 1},
         {{4, 4},
          {5, 4},
          {6, 4},
          {7, 4},
          {8, 4},
          {8, 3},
          {8, 2},
          {8, 1},
          {7, 1},
          {6, 1},
          {5, 1},
          {4, 1}}},
        {"tie of left and right: left",
         {kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, "....1....", "....3....",
          kEmptyRow, kEmptyRow},
         {5, 7},
         {5, 5},
         {{4, 6}, {4, 5}, {5, 5}}},
        {"tie of up and down: up",
         {kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, ".....13..", kEmptyRow, kEmptyRow, kEmptyRow,
          kEmptyRow},
         {7, 5},
         {5, 5},
         {{6, 4}, {5, 4}, {5, 5}}},
        {"tie of right and up: right",
         {kEmptyRow, kEmptyRow, "......3..", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow,
          kEmptyRow},
         {7, 3},
         {5, 5},
         {{7, 5}, {6, 5}, {5, 5}}},
        {"tie of left and up: left",
         {kEmptyRow, kEmptyRow, "..3......", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow,
          kEmptyRow},
         {3, 3},
         {5, 5},
         {{3, 5}, {4, 5}, {5, 5}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestGame t;
        t.setBoard(c.board);
        EXPECT_EQ(shownPath(t, c.from, c.to), c.shown);
        EXPECT_EQ(t.s().score, 5);
    }
}

TEST(PathSearch, SerpentineOfFourWallsNeedsFortyEightSteps) {
    TestGame t;
    // Walls in columns 2, 4, 6 and 8 with their gaps at alternate ends; colours alternate so that
    // no wall is a line of five.
    t.setBoard({"21...1...", ".2.1.2.1.", ".1.2.1.2.", ".2.1.2.1.", ".1.2.1.2.", ".2.1.2.1.",
                ".1.2.1.2.", ".2.1.2.1.", "...2...2."});
    t.click({1, 1});
    t.click({9, 9});
    ASSERT_TRUE(t.s().travel.running);
    EXPECT_EQ(t.s().travel.path.length, 48);
    const std::vector<Cell> path = stepsOf(t.s().travel.path);
    EXPECT_EQ(path.front(), (Cell{9, 9}));
    EXPECT_EQ(path.back(), (Cell{1, 2}));
    for (std::size_t i = 1; i < path.size(); ++i) {
        const int step = std::abs(path[i].x - path[i - 1].x) + std::abs(path[i].y - path[i - 1].y);
        EXPECT_EQ(step, 1) << "entry " << i + 1;
        EXPECT_EQ(t.s().board[path[i]], kEmpty);
    }
    // The travel plays to its end and hands over to the turn step, which spawns three balls.
    t.set([](GameState& s) { s.nextColours = {111, 112, 113}; });
    t.spawnAt({{1, 1}, {3, 1}, {5, 1}});
    t.colours({4, 5, 6});
    t.finish();
    EXPECT_FALSE(t.s().travel.running);
    EXPECT_EQ(t.s().board(9, 9), 112);
    EXPECT_TRUE(t.cellsShowBoard());
}

TEST(PathSearch, UnreachableTargetRestoresTheBoardAndKeepsTheSelection) {
    TestGame t;
    t.setBoard({"13.......", "3........", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow,
                "........4", ".......4."});
    const std::string before = t.boardText();
    const struct {
        Cell from, to;
    } failures[] = {{{1, 1}, {5, 5}}, {{2, 1}, {9, 9}}};  // a walled-in source, an enclosed target
    for (const auto& f : failures) {
        t.click({f.from.x, f.from.y});
        t.click({f.to.x, f.to.y});
        EXPECT_EQ(t.boardText(), before);
        EXPECT_TRUE(t.s().selected);
        EXPECT_EQ(t.s().source, f.from);
        EXPECT_EQ(t.s().score, 0);
        EXPECT_FALSE(t.s().travel.running);
        EXPECT_TRUE(t.s().bouncing);
    }
    // The same ball goes on to a cell it can reach; of the whole board, the border ring
    // included, only its two cells change.
    Board expected = t.s().board;
    expected(2, 1) = kEmpty;
    expected(5, 5) = 113;
    t.click({5, 5});
    EXPECT_FALSE(t.s().selected);
    EXPECT_TRUE(t.s().travel.running);
    for (int x = 0; x <= kFieldSize + 1; ++x) {
        for (int y = 0; y <= kFieldSize + 1; ++y) {
            EXPECT_EQ(t.s().board(x, y), expected(x, y)) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace marble::testing
