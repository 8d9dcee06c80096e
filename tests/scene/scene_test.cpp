// What the scene shows where history decides it: a travel cut short by a new move, the hop that
// starts at whatever phase the last one left, the hidden template.
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "design/geometry.h"
#include "leaders/leaderboard_store.h"
#include "rules/random_source.h"
#include "session/game_session.h"
#include "tests/support/test_game.h"
#include "view/scene/scene_keeper.h"

namespace marble::testing {
namespace {

constexpr const char* kEmptyRow = ".........";

std::vector<Cell> cellsShowing(const TestGame& t, int sprite) {
    std::vector<Cell> cells;
    for (int index = 1; index <= kCellCount; ++index) {
        if (t.scene().cells[index].sprite == sprite)
            cells.push_back(cellAtIndex(index));
    }
    return cells;
}

// A move made while a travel runs repaints the cut-short path from the board, which already holds
// the new ball at its target: a target on that path shows the ball from the start, any other
// target stays empty until the ball gets there.
TEST(SceneTravel, ATargetOnTheCutShortPathShowsItsBallAtOnce) {
    const struct {
        Cell target;
        std::vector<std::vector<Cell>> shown;  // after the move, then after each step
    } cases[] = {
        {{1, 3}, {{{1, 3}}, {{1, 3}, {1, 5}}, {{1, 3}, {1, 4}}, {{1, 3}}}},
        {{4, 7}, {{}, {{3, 7}}, {{4, 7}}}},
    };
    for (const auto& c : cases) {
        TestGame t;
        t.setBoard({"3........", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow,
                    kEmptyRow, kEmptyRow});
        // Down column 1, cut short two steps in, with the ball shown at (1,4).
        t.click({1, 1});
        t.click({1, 7});
        t.step();
        t.step();
        ASSERT_EQ(cellsShowing(t, 3), (std::vector<Cell>{{1, 4}}));
        t.click({1, 7});
        t.click(c.target);
        for (std::size_t i = 0; i < c.shown.size(); ++i) {
            EXPECT_EQ(cellsShowing(t, 3), c.shown[i])
                << "target " << c.target.x << "," << c.target.y << ", state " << i;
            ASSERT_TRUE(t.s().travel.running);
            if (i + 1 < c.shown.size())
                t.step();
        }
    }
}

// The hop moves the picture 12 twips a phase from wherever it stands, and a new selection does
// not reset the phase: a ball selected at phase 2 hops about a point 24 twips above its cell.
TEST(SceneHop, ABallSelectedMidPhaseHopsAboutAnOffset) {
    TestGame t;
    t.setBoard({kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, "..4.6....", kEmptyRow, kEmptyRow,
                kEmptyRow, kEmptyRow});
    t.click({3, 5});
    t.bounce();
    t.bounce();
    const CellPicture& first = t.scene().cells[cellIndex(3, 5)];
    EXPECT_EQ(first.top, cellTop(5) - 24);
    // Another ball: the first goes back to its cell, the second starts from its own.
    t.click({5, 5});
    EXPECT_EQ(first.top, cellTop(5));
    const CellPicture& second = t.scene().cells[cellIndex(5, 5)];
    std::vector<int> offsets;
    for (int i = 0; i < 8; ++i) {
        t.bounce();
        offsets.push_back(second.top - cellTop(5));
    }
    EXPECT_EQ(offsets, (std::vector<int>{-12, -24, -12, 0, 12, 24, 12, 0}));
    EXPECT_EQ(second.left, cellLeft(5));
    EXPECT_EQ(first.top, cellTop(5)) << "only the selected ball hops";

    // A committed move puts it back; the phase stays where it was.
    t.set([](GameState& s) { s.nextColours = {117, 117, 117}; });
    t.bounce();
    t.click({5, 6});
    EXPECT_EQ(second.top, cellTop(5));
    EXPECT_EQ(t.s().bounceTick, 3);
    EXPECT_FALSE(t.s().bouncing);
}

TEST(SceneHop, BeforeAnySelectionTheHopMovesOnlyTheTemplate) {
    TestGame t;
    t.setBoard({"1........", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow,
                kEmptyRow, kEmptyRow});
    EXPECT_TRUE(t.s().bouncing) << "the hop runs from the start";
    t.bounce();
    EXPECT_EQ(t.scene().cells[0].left, kTemplateLeft);
    EXPECT_EQ(t.scene().cells[0].top, kTemplateTop - kHopStepTwips);
    EXPECT_EQ(t.scene().cells[1].top, cellTop(1));
    // The first selection puts the template back where nothing was saved yet.
    t.click({1, 1});
    EXPECT_EQ(t.scene().cells[0].left, 0);
    EXPECT_EQ(t.scene().cells[0].top, 0);
}

TEST(SceneCells, NothingIsShownBeforeStartUp) {
    TestGame t;
    EXPECT_EQ(t.scene().cells[1].sprite, kNoPicture);
    EXPECT_EQ(t.scene().currentScoreCaption, "Label1");
    EXPECT_EQ(t.scene().bestScoreCaption, "Label2");
    EXPECT_EQ(t.scene().rankCaptions[1], "...");
    EXPECT_EQ(t.scene().rankCaptions[0], "");
    EXPECT_EQ(t.scene().scoreCaptions[1], "");
    EXPECT_EQ(t.scene().cells[cellIndex(9, 9)].left, cellLeft(9));
    EXPECT_EQ(t.scene().cells[cellIndex(9, 9)].top, cellTop(9));
}

}  // namespace
}  // namespace marble::testing

namespace marble::testing {
namespace {

// A keeper that joins a game at any intent draws every cell, preview and caption as the session's
// keeper, which followed the whole game, draws them. What it can't know is history the snapshot
// doesn't hold: while a travel it didn't see begin cut another short, its target may show empty
// where the ball already shows; and the hop's offsets from before it joined (the places, not the
// sprites, which this test leaves out).
TEST(SceneJoining, AKeeperJoiningMidWayDrawsWhatOneThatFollowedTheWholeGameDraws) {
    constexpr int kIntents = 4000;
    const int joinAt[] = {0, 3, 40, 555, 2100};
    for (std::uint64_t seed = 11; seed <= 13; ++seed) {
        SeededRandom random(seed);
        MemoryLeaderboardStore store;
        GameSession session(random, store);
        session.answerNamesWith([](const Snapshot&) { return std::optional<std::string>("Late"); });
        SeededRandom dice(seed * 104729);
        const auto below = [&](int n) { return static_cast<int>(dice.next() * n); };
        session.start();
        std::vector<SceneKeeper> late(std::size(joinAt));
        std::vector<bool> sawTravelBegin(std::size(joinAt), false);
        for (int intent = 0; intent < kIntents; ++intent) {
            const int roll = below(100);
            if (roll < 55) {
                session.clickCell(cellAtIndex(1 + below(kCellCount)));
            } else if (roll < 92) {
                session.travelStep();
            } else if (roll < 99) {
                session.bounceStep();
            } else {
                session.newGame();
            }
            const Snapshot& now = session.snapshot();
            const Scene& whole = session.scene();
            for (std::size_t j = 0; j < late.size(); ++j) {
                if (intent < joinAt[j]) {
                    continue;
                }
                const GameEvents none;
                const Scene& joined =
                    late[j].follow(intent == joinAt[j] ? none : session.events(), now);
                for (const GameEvent& event : session.events()) {
                    if (std::holds_alternative<MoveStarted>(event)) {
                        sawTravelBegin[j] = intent > joinAt[j];
                    }
                }
                const bool unseenTarget = now.travel.running && !sawTravelBegin[j];
                for (int index = 1; index <= kCellCount; ++index) {
                    if (unseenTarget && cellAtIndex(index) == now.travel.end) {
                        continue;
                    }
                    ASSERT_EQ(joined.cells[index].sprite, whole.cells[index].sprite)
                        << "seed " << seed << ", joined at " << joinAt[j] << ", intent " << intent
                        << ", cell " << index;
                }
                if (!unseenTarget) {
                    ASSERT_EQ(joined.selectedCell, whole.selectedCell);
                }
                ASSERT_EQ(joined.preview, whole.preview);
                ASSERT_EQ(joined.currentScoreCaption, whole.currentScoreCaption);
                ASSERT_EQ(joined.bestScoreCaption, whole.bestScoreCaption);
                ASSERT_EQ(joined.rankCaptions, whole.rankCaptions);
                ASSERT_EQ(joined.scoreCaptions, whole.scoreCaptions);
            }
        }
    }
}

}  // namespace
}  // namespace marble::testing
