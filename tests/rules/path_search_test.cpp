// The wave search, its trace with the left-right-up-down preference, and the move commit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "test_game.h"

namespace marble::testing {
namespace {

std::vector<Cell> pathOf(const GameState& s) {
    return {s.path.begin() + 1, s.path.begin() + 1 + s.pathCount};
}

constexpr const char* kEmptyRow = ".........";

TEST(PathSearch, TraceTakesTheLeftRightUpDownPreference) {
    struct Case {
        Cell from, to;
        std::vector<Cell> path;
    };
    const Case cases[] = {
        {{1, 1}, {3, 3}, {{3, 3}, {2, 3}, {1, 3}, {1, 2}}},
        {{5, 5}, {3, 3}, {{3, 3}, {4, 3}, {5, 3}, {5, 4}}},
        {{4, 4}, {5, 4}, {{5, 4}}},
        {{9, 9}, {9, 7}, {{9, 7}, {9, 8}}},
    };
    for (const Case& c : cases) {
        TestGame t;
        t.s().board(c.from.x, c.from.y) = 113;
        t.game.redrawField();
        t.game.Image1_Click(cellImageIndex(c.from.x, c.from.y));
        t.game.Image1_Click(cellImageIndex(c.to.x, c.to.y));
        EXPECT_EQ(pathOf(t.s()), c.path);
        EXPECT_EQ(t.s().score, 5);
        EXPECT_EQ(t.game.pictures().label1, "5");
        EXPECT_EQ(t.s().board(c.to.x, c.to.y), 113);
        EXPECT_EQ(t.s().board(c.from.x, c.from.y), kEmpty);
        EXPECT_EQ(t.s().selected, 0);
        EXPECT_TRUE(t.game.travelling());
        EXPECT_EQ(t.game.pictures().travelInterval, 20);
        EXPECT_FALSE(t.game.pictures().bounceTimer);
    }
}

TEST(PathSearch, SerpentineOfFourWallsNeedsFortyEightSteps) {
    TestGame t;
    // Walls in columns 2, 4, 6 and 8 with their gaps at alternate ends; colours alternate so that
    // no wall is a line of five.
    t.setBoard({"21...1...", ".2.1.2.1.", ".1.2.1.2.", ".2.1.2.1.", ".1.2.1.2.", ".2.1.2.1.",
                ".1.2.1.2.", ".2.1.2.1.", "...2...2."});
    t.game.Image1_Click(cellImageIndex(1, 1));
    t.game.Image1_Click(cellImageIndex(9, 9));
    ASSERT_TRUE(t.game.travelling());
    EXPECT_EQ(t.s().pathCount, 48);
    const std::vector<Cell> path = pathOf(t.s());
    EXPECT_EQ(path.front(), (Cell{9, 9}));
    EXPECT_EQ(path.back(), (Cell{1, 2}));
    for (std::size_t i = 1; i < path.size(); ++i) {
        const int step = std::abs(path[i].x - path[i - 1].x) + std::abs(path[i].y - path[i - 1].y);
        EXPECT_EQ(step, 1) << "entry " << i + 1;
        EXPECT_EQ(t.s().board[path[i]], kEmpty);
    }
    // The travel plays to its end and hands over to the turn step, which spawns three balls.
    t.s().nextColour1 = 111;
    t.s().nextColour2 = 112;
    t.s().nextColour3 = 113;
    t.spawnAt({{1, 1}, {3, 1}, {5, 1}});
    t.colours({4, 5, 6});
    t.finish();
    EXPECT_FALSE(t.game.travelling());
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
        t.game.Image1_Click(cellImageIndex(f.from.x, f.from.y));
        t.game.Image1_Click(cellImageIndex(f.to.x, f.to.y));
        EXPECT_EQ(t.boardText(), before);
        EXPECT_EQ(t.s().selected, 1);
        EXPECT_EQ(t.s().srcX, f.from.x);
        EXPECT_EQ(t.s().score, 0);
        EXPECT_FALSE(t.game.travelling());
        EXPECT_TRUE(t.game.pictures().bounceTimer);
    }
    // The same ball goes on to a cell it can reach.
    t.game.Image1_Click(cellImageIndex(5, 5));
    EXPECT_EQ(t.s().selected, 0);
    EXPECT_TRUE(t.game.travelling());
    EXPECT_EQ(t.s().board(5, 5), 113);
}

TEST(PathSearch, BorderCellsKeepTheirWaveMarks) {
    TestGame t;
    t.s().board(1, 5) = 114;
    t.game.redrawField();
    t.game.Image1_Click(cellImageIndex(1, 5));
    t.game.Image1_Click(cellImageIndex(3, 5));
    EXPECT_EQ(t.s().board(0, 5), 2) << "the empty border cell beside the source took mark 2";
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            const CellCode code = t.s().board(x, y);
            EXPECT_TRUE(code == kEmpty || isBall(code)) << x << "," << y;
        }
    }
    for (int i = 0; i <= 10; ++i) {
        for (const CellCode border :
             {t.s().board(0, i), t.s().board(10, i), t.s().board(i, 0), t.s().board(i, 10)}) {
            EXPECT_LT(border, 100);
        }
    }
}

}  // namespace
}  // namespace marble::testing
