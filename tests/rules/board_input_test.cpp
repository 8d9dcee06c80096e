// Cell clicks, the bounce of the selected ball and the travel of a moved one.
#include <gtest/gtest.h>

#include <vector>

#include "design/geometry.h"
#include "tests/support/test_game.h"

namespace marble::testing {
namespace {

constexpr const char* kEmptyRow = ".........";

int spriteAt(const TestGame& t, int x, int y) {
    return t.spriteAt(x, y);
}

// Lets the turn step after a travel spawn three balls in row 9 without touching the tested cells.
void queueQuietSpawn(TestGame& t) {
    // Colour 7 at (7,9), (8,9) and (9,9), then 1, 2 and 3 as the colours to come. The draws are
    // queued in the order the turn step takes them, and random.left() shows afterwards whether it
    // ran.
    t.set([](GameState& s) { s.nextColours = {117, 117, 117}; });
    t.spawnAt({{7, 9}, {8, 9}, {9, 9}});
    t.colours({1, 2, 3});
}

TEST(CellClicks, ImageIndexNamesItsCell) {
    // Images are numbered row by row from 1: index = (y - 1) * 9 + x, so (5,5) is 4 * 9 + 5 = 41
    // and (1,9) is 8 * 9 + 1 = 73.
    const struct {
        int index;
        Cell cell;
    } cases[] = {{1, {1, 1}}, {9, {9, 1}}, {10, {1, 2}}, {41, {5, 5}}, {73, {1, 9}}, {81, {9, 9}}};
    for (const auto& c : cases) {
        TestGame t;
        // Board codes are 110 plus the colour, so 115 has to come back as ballColour 5 below.
        t.set([&](GameState& s) { s.board[c.cell] = 115; });
        t.click(cellAtIndex(c.index));
        EXPECT_EQ(t.s().source, c.cell) << c.index;
        EXPECT_EQ(t.s().ballColour, 5);
        EXPECT_EQ(t.s().hopCell, c.cell);
        EXPECT_EQ(t.scene().selectedCell, c.index);
        EXPECT_EQ(cellIndex(c.cell.x, c.cell.y), c.index);
    }
}

TEST(CellClicks, EmptyCellWithoutSelectionChangesNothing) {
    TestGame t;
    t.setBoard({"1........", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow,
                kEmptyRow, kEmptyRow});
    t.click({5, 5});
    EXPECT_FALSE(t.s().selected);
    EXPECT_FALSE(t.s().travel.running);
    EXPECT_EQ(t.s().board(1, 1), 111);
}

TEST(Bounce, PhaseAtSelectionDecidesWhichWayTheBallHops) {
    const struct {
        int startPhase;
        // One cycle is eight ticks of 12 twips, four up and four down; the ninth tick starts it
        // again. A ball selected at phase 4 joins at the downward half, so it swings below its
        // rest position instead of above it.
        std::vector<int> offsets;  // twips from the rest position after each tick
    } cases[] = {
        {0, {-12, -24, -36, -48, -36, -24, -12, 0, -12}},
        {4, {12, 24, 36, 48, 36, 24, 12, 0, 12}},
    };
    for (const auto& c : cases) {
        TestGame t;
        t.set([&](GameState& s) { s.board(5, 5) = 112; });
        // The phase advances even with nothing selected, and the click doesn't reset it; that is
        // how the second case gets to phase 4.
        for (int i = 0; i < c.startPhase; ++i)
            t.bounce();  // moves only the template
        t.click({5, 5});
        const CellPicture& image = t.scene().cells[cellIndex(5, 5)];
        std::vector<int> offsets;
        for (std::size_t i = 0; i < c.offsets.size(); ++i) {
            t.bounce();
            offsets.push_back(image.top - cellTop(5));
        }
        EXPECT_EQ(offsets, c.offsets) << "from phase " << c.startPhase;
        EXPECT_EQ(image.left, cellLeft(5));
    }
}

TEST(Bounce, SelectingTheSameBallAgainSavesItsRestPosition) {
    TestGame t;
    t.set([&](GameState& s) { s.board(2, 3) = 114; });
    t.click({2, 3});
    EXPECT_EQ(t.scene().cells[0].top, 0) << "the first selection puts back the template";
    // Two ticks lift the image by 24 twips. The second click must put it back before saving the
    // rest position; otherwise the next tick would show 36 twips and the ball would creep upwards
    // with every click.
    t.bounce();
    t.bounce();
    t.click({2, 3});
    EXPECT_EQ(t.scene().cells[cellIndex(2, 3)].top, cellTop(3));
    t.bounce();
    EXPECT_EQ(t.scene().cells[cellIndex(2, 3)].top, cellTop(3) - 12)
        << "the hop goes on from the current phase";
}

TEST(Travel, DrawsTheBallCellByCell) {
    struct Case {
        Cell from, to;
        // For each tick, the cells that show the travelling ball afterwards (the target's own
        // ball excluded until it is drawn there).
        std::vector<std::vector<Cell>> shown;
    };
    // A path of n steps takes n ticks. The first tick already shows the second cell of the path,
    // if there is one, and the last shows the target again: (1,1) to (3,3) takes four steps,
    // starts at (1,3) without showing (1,2), and ends with (3,3) twice.
    const Case cases[] = {
        {{4, 4}, {5, 4}, {{{5, 4}}}},
        {{4, 4}, {6, 4}, {{{6, 4}}, {{6, 4}}}},
        {{1, 1}, {3, 3}, {{{1, 3}}, {{2, 3}}, {{3, 3}}, {{3, 3}}}},
    };
    for (const Case& c : cases) {
        TestGame t;
        // Colour 6 is used by no other ball here, so a search for sprite 6 finds just the
        // travelling one.
        t.set([&](GameState& s) { s.board[c.from] = 116; });
        queueQuietSpawn(t);
        t.click({c.from.x, c.from.y});
        t.click({c.to.x, c.to.y});
        EXPECT_EQ(spriteAt(t, c.from.x, c.from.y), 0) << "the source is emptied at the commit";
        for (std::size_t tick = 0; tick < c.shown.size(); ++tick) {
            // Checked before each tick so that a travel ending too early stops the test; the check
            // after the loop catches one that runs too long.
            ASSERT_TRUE(t.s().travel.running);
            t.step();
            std::vector<Cell> shown;
            // Row 9 is left out because the last tick also runs the turn step, which spawns there.
            // Cells are gathered row by row, the order the expected lists must follow.
            for (int y = 1; y <= 8; ++y)
                for (int x = 1; x <= kFieldSize; ++x)
                    if (spriteAt(t, x, y) == 6)
                        shown.push_back(
                            {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
            EXPECT_EQ(shown, c.shown[tick]) << "tick " << tick + 1;
        }
        EXPECT_FALSE(t.s().travel.running);
        EXPECT_EQ(t.random.left(), 0u) << "the end step ran the turn step once";
        EXPECT_TRUE(t.cellsShowBoard());
    }
}

TEST(Travel, ClickOnTheTargetDuringTheTravelSelectsTheTravellingBall) {
    TestGame t;
    t.setBoard({"3........", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow,
                "5........", kEmptyRow});
    queueQuietSpawn(t);
    t.click({1, 1});
    t.click({5, 1});
    // One tick of a path of four steps, so the travel is still under way when its target is
    // clicked. The board holds the ball at the target from the commit on, which is why that click
    // can select it.
    t.step();
    t.click({5, 1});
    EXPECT_TRUE(t.s().selected);
    EXPECT_EQ(t.s().ballColour, 3);
    EXPECT_TRUE(t.s().bouncing);
    // Selecting a ball of another colour does not repaint the travel in that colour.
    t.click({1, 8});
    EXPECT_EQ(t.s().ballColour, 5);
    t.finish();
    // The travel keeps its own colour: ballColour is 5 by now, yet the ball arrives as 3.
    EXPECT_EQ(spriteAt(t, 5, 1), 3);
    EXPECT_TRUE(t.cellsShowBoard());
}

TEST(Travel, ANewMoveStopsTheRunningTravelAndOnlyTheLastEndStepRuns) {
    TestGame t;
    t.setBoard({"3........", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow,
                kEmptyRow, kEmptyRow});
    t.click({1, 1});
    t.click({1, 7});
    t.step();
    t.step();
    // The ball already stands at (1,7) on the board: select it there and send it on.
    t.click({1, 7});
    t.click({4, 7});
    // Checked before finish, so the points are there as soon as the moves are made and don't wait
    // for an end step.
    EXPECT_EQ(t.s().score, 10);
    // The first travel was cut off halfway, so the cells it had drawn must be wiped by the new
    // move.
    for (int y = 1; y <= 6; ++y)
        EXPECT_EQ(spriteAt(t, 1, y), 0) << "old path cell (1," << y << ")";
    // Draws for a single turn step are queued, though two moves were made: an end step left over
    // from the first move would need draws that aren't there.
    queueQuietSpawn(t);
    t.finish();
    EXPECT_EQ(t.random.left(), 0u);
    EXPECT_EQ(t.s().board(4, 7), 113);
    EXPECT_TRUE(t.cellsShowBoard());
}

TEST(Travel, GameOverStopsARunningTravel) {
    TestGame t;
    t.setBoard({"3........", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow,
                kEmptyRow, kEmptyRow});
    t.click({1, 1});
    t.click({9, 9});
    t.step();
    // The draws of the game that follows the switch of mode: three colours, their three cells,
    // then the next three colours. They must be queued before chooseMode, which starts that game
    // at once.
    t.colours({1, 2, 3});
    t.spawnAt({{5, 5}, {6, 6}, {7, 7}});
    t.colours({4, 5, 6});
    t.chooseMode(Mode::Block);
    EXPECT_EQ(t.prompts, 1);
    EXPECT_FALSE(t.s().travel.running);
    EXPECT_FALSE(t.s().travel.running);
    const std::string board = t.boardText();
    t.step();  // a tick already queued does nothing
    EXPECT_EQ(t.boardText(), board);
    EXPECT_TRUE(t.cellsShowBoard());
}

TEST(Selection, EndsWhenAMatchPassTakesItsBall) {
    // 0 is Lines, where the moved ball completes five in a row at (5,1); 1 is Block, where it
    // completes a two by two square at (2,2).
    for (const int mode : {0, 1}) {
        TestGame t;
        t.set([&](GameState& s) { s.mode = static_cast<Mode>(mode); });
        if (mode == 0) {
            t.setBoard({"1111.....", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow,
                        kEmptyRow, kEmptyRow, "....1...."});
        } else {
            t.setBoard({"11.......", "1........", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow,
                        kEmptyRow, kEmptyRow, "....1...."});
        }
        const Cell target = mode == 0 ? Cell{5, 1} : Cell{2, 2};
        t.click({5, 9});
        t.click({target.x, target.y});
        // Selected while the other ball is still travelling, so the match pass at the end of the
        // travel takes a ball that is selected and bouncing.
        t.click({1, 1});  // select a ball of the group-to-be
        // Three ticks leave the image 36 twips off its rest position, so the check that it is put
        // back has something to catch.
        for (int i = 0; i < 3; ++i)
            t.bounce();
        ASSERT_TRUE(t.s().selected);
        t.finish();
        EXPECT_EQ(t.s().board(1, 1), kEmpty);
        EXPECT_FALSE(t.s().selected) << "mode " << mode;
        EXPECT_FALSE(t.s().bouncing);
        EXPECT_EQ(t.scene().cells[1].top, cellTop(1)) << "the image is put back";
        // A click on an empty cell is no move request now.
        t.click({5, 5});
        EXPECT_FALSE(t.s().travel.running);
    }
}

}  // namespace
}  // namespace marble::testing
