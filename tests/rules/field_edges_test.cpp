// The edges of the game's two public ways in: a click off the field, and a position set by hand
// over balls a failed spawn left unshown.
#include <gtest/gtest.h>

#include "tests/support/test_game.h"

namespace marble::testing {
namespace {

constexpr const char* kEmptyRow = ".........";

// A click on the border ring, or just past it, is no click on the field: it neither selects a
// ball that a position put there nor takes the selected ball anywhere.
TEST(FieldEdges, AClickOffTheFieldChangesNothing) {
    const Cell offField[] = {{0, 5}, {10, 5}, {5, 0}, {5, 10}, {0, 0}, {10, 10}, {10, 0}, {0, 10}};
    for (const bool ballSelected : {false, true}) {
        for (const Cell cell : offField) {
            SCOPED_TRACE(::testing::Message() << (ballSelected ? "a ball selected, " : "")
                                              << "click at " << cell.x << ',' << cell.y);
            TestGame t;
            t.setBoard({"1........", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow,
                        kEmptyRow, kEmptyRow, kEmptyRow});
            if (ballSelected) {
                t.click({1, 1});
                ASSERT_TRUE(t.s().selected);
            } else {
                // No play puts a ball on the border ring; one put there would be selected by a
                // click that got through.
                t.set([&](GameState& s) { s.board[cell] = 112; });
            }
            const Snapshot before = t.s();
            t.click(cell);
            EXPECT_EQ(t.s().selected, before.selected);
            EXPECT_EQ(t.s().source, before.source);
            EXPECT_EQ(t.s().ballColour, before.ballColour);
            EXPECT_EQ(t.s().hopCell, before.hopCell);
            EXPECT_FALSE(t.s().travelRunning);
            EXPECT_EQ(t.s().moves, before.moves);
            EXPECT_EQ(t.s().score, before.score);
            EXPECT_EQ(t.boardText(), boardText(before.board));
        }
    }
}

// Balls that a failed spawn put down stay unshown while the name waits; a position set by hand
// is a fresh one, whose every ball shows, the cell of a stranded ball included.
TEST(FieldEdges, APositionSetByHandShowsTheCellsOfStrandedBalls) {
    const struct {
        const char* name;
        CellCode atStrandedCell;
    } cases[] = {{"the stranded ball kept", 113}, {"another ball there", 115}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame t;
        t.holdNames = true;
        // The ball at (1,1) moves to (1,2); the spawn puts its first ball at (9,9) and runs out
        // of tries on (1,5) for the second.
        t.setBoard({"1........", kEmptyRow, kEmptyRow, kEmptyRow, "2........", kEmptyRow, kEmptyRow,
                    kEmptyRow, kEmptyRow});
        t.set([](GameState& s) { s.nextColours = {113, 113, 113}; });
        t.click({1, 1});
        t.click({1, 2});
        t.spawnAt({{9, 9}});
        t.spawnFailsOn({1, 5});
        t.finish();
        ASSERT_EQ(t.s().namesWaiting, 1);
        ASSERT_EQ(t.s().board(9, 9), 113);
        ASSERT_EQ(t.spriteAt(9, 9), 0) << "the failed spawn's ball is unshown";

        t.set([&](GameState& s) { s.board(9, 9) = c.atStrandedCell; });
        EXPECT_EQ(t.spriteAt(9, 9), c.atStrandedCell - kBallBase);
        EXPECT_TRUE(t.cellsShowBoard());
    }
}

}  // namespace
}  // namespace marble::testing
