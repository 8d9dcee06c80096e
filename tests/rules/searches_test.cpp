// The line and square searches as functions: a board in, what they found out.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "rules/line_search.h"
#include "rules/square_search.h"
#include "tests/support/board_text.h"

namespace marble {
namespace {

// Boards drawn as nine strings go through boardFromRows into findLines and findSquares, and the
// results are compared with literal lists, so the order of what is found counts as much as the
// finds. Runs are compared through the text that describe makes of them, squares as the cells of
// their top-left corners, and pointsForRun has its own table of ball counts. Coordinates start at
// 1, column before row: (5,1) is the fifth cell of the top row. This constant is a row of nine
// empty cells.
constexpr const char* kEmptyRow = ".........";

// A run as its first and last cell and its length, enough to tell every run apart.
std::string describe(const Run& run) {
    // The cells stand in the order the search walked them, so the text also pins the direction: a
    // run from (5,1) to (1,5) differs from one from (1,5) to (5,1).
    const Cell first = run.cells[0];
    // Needs a run of at least one ball; with none the index would be -1.
    const Cell last = run.cells[run.balls - 1];
    return std::to_string(run.balls) + " from (" + std::to_string(first.x) + "," +
           std::to_string(first.y) + ") to (" + std::to_string(last.x) + "," +
           std::to_string(last.y) + ")";
}

// The expected order is rows, columns, rising diagonals, then falling ones, as the cross of four
// lines shows with one run of each kind.
TEST(FindLines, FindsEveryRunInScanOrder) {
    struct Case {
        const char* name;
        // The list doesn't own its strings. Their array lives as long as cases because the struct
        // is an aggregate initialised in place; a constructor taking the list would leave it
        // dangling.
        std::initializer_list<const char*> board;
        std::vector<std::string> runs;
    };
    // clang-format off
    const Case cases[] = {
        {"four are no run",
         {"1111.....", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow},
         {}},
        {"a gap splits four and four",
         {"1111.1111", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow},
         {}},
        {"a row ends where its colour changes",
         {"222223333", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow},
         {"5 from (1,1) to (5,1)"}},
        {"no run from the end of one row into the next",
         {"......444", "44.......", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow},
         {}},
        {"a column of nine",
         {"5........", "5........", "5........", "5........", "5........", "5........", "5........", "5........", "5........"},
         {"9 from (1,1) to (1,9)"}},
        {"the short rising diagonal from the top row, walked down to the left",
         {"....4....", "...4.....", "..4......", ".4.......", "4........", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow},
         {"5 from (5,1) to (1,5)"}},
        {"a rising diagonal from the bottom row, walked up to the right",
         {kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, "........5", ".......5.", "......5..", ".....5...", "....5...."},
         {"5 from (5,9) to (9,5)"}},
        {"a falling diagonal from the bottom row, walked up to the left",
         {kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, "6........", ".6.......", "..6......", "...6.....", "....6...."},
         {"5 from (5,9) to (1,5)"}},
        {"a falling diagonal from the top row, walked down to the right",
         {"....7....", ".....7...", "......7..", ".......7.", "........7", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow},
         {"5 from (5,1) to (9,5)"}},
        {"a row and a column crossing in one ball, rows first; four on a diagonal are none",
         {"3........", ".3..1....", "..3.1....", "...31....", "11111....", "....1....", kEmptyRow, kEmptyRow, kEmptyRow},
         {"5 from (1,5) to (5,5)", "5 from (5,2) to (5,6)"}},
        {"a cross of four lines of nine",
         {"6...6...6", ".6..6..6.", "..6.6.6..", "...666...", "666666666", "...666...", "..6.6.6..", ".6..6..6.", "6...6...6"},
         {"9 from (1,5) to (9,5)", "9 from (5,1) to (5,9)", "9 from (9,1) to (1,9)", "9 from (9,9) to (1,1)"}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> found;
        // The qualified name is needed inside a TEST body, which is a member of a class derived
        // from testing::Test: there a plain Run finds the member function of that name.
        for (const marble::Run& run : findLines(boardFromRows(c.board))) {
            found.push_back(describe(run));
        }
        EXPECT_EQ(found, c.runs);
    }
}

TEST(FindLines, RunCellsAreConsecutiveAndOfOneColour) {
    // Seven balls fill row 5 from column 3 to the right edge, so the run's last cell, at p = 6, is
    // (9,5).
    const Board board = boardFromRows({kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, "..7777777",
                                       kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow});
    const std::vector<marble::Run> runs = findLines(board);
    // Stops the test before runs[0] is touched if nothing was found.
    ASSERT_EQ(runs.size(), 1u);
    for (int p = 0; p < runs[0].balls; ++p) {
        // Braces don't allow narrowing, so the int sum is cast to the cell's coordinate type. The
        // outer parentheses keep the macro from splitting its arguments at the comma.
        EXPECT_EQ(runs[0].cells[p], (Cell{static_cast<std::int16_t>(3 + p), 5}));
    }
    // Seven balls are two more than five: 100 + 2 * 40 = 180.
    EXPECT_EQ(pointsForRun(runs[0]), 180);
}

TEST(PointsForRun, HundredForFiveAndFortyForEachBallMore) {
    const struct {
        int balls;
        // From five balls on this is 100 + 40 * (balls - 5), so nine give 100 + 160 = 260. Four
        // are a case apart: the formula would give 60, but a run that short is worth 0.
        int points;
    } cases[] = {{4, 0}, {5, 100}, {6, 140}, {7, 180}, {8, 220}, {9, 260}};
    for (const auto& c : cases) {
        marble::Run run;
        // The count is all that is set here; the cells play no part in the expected points.
        run.balls = c.balls;
        EXPECT_EQ(pointsForRun(run), c.points) << c.balls << " balls";
    }
}

// A corner (x,y) stands for the four cells from there to (x+1,y+1), and squares may share balls.
// The 3 x 3 block in columns and rows 7 to 9 therefore has the corners (7,7), (8,7), (7,8) and
// (8,8), the last one reaching the edge of the board.
TEST(FindSquares, FindsEveryTopLeftCorner) {
    struct Case {
        const char* name;
        std::initializer_list<const char*> board;
        // In scan order, row by row and left to right within a row, which is why {8, 1} stands
        // before {1, 8}.
        std::vector<Cell> corners;
    };
    // clang-format off
    const Case cases[] = {
        {"one square",
         {"11.......", "11.......", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow},
         {{1, 1}}},
        {"a 3 x 2 block is two overlapping squares",
         {kEmptyRow, ".222.....", ".222.....", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow},
         {{2, 2}, {3, 2}}},
        {"a 3 x 3 block is four",
         {kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, "......333", "......333", "......333"},
         {{7, 7}, {8, 7}, {7, 8}, {8, 8}}},
        {"two squares of two colours, rows first",
         {".......44", ".......44", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, "55.......", "55......."},
         {{8, 1}, {1, 8}}},
        {"an L with another colour in its corner",
         {"66.......", "67.......", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow},
         {}},
        {"five in a row are no square",
         {"11111....", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow},
         {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares the whole vector, so a missing, extra, repeated or misplaced corner fails the
        // case.
        EXPECT_EQ(findSquares(boardFromRows(c.board)), c.corners);
    }
}

}  // namespace
}  // namespace marble
