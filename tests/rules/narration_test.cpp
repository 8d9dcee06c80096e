// What a screen reader is told as a game goes on: one announcement per selection, per move once
// its travel ends, per new game; nothing for a hop, a travel step or a click that changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_game.h"
#include "view/speech/narrator.h"

namespace marble::testing {
namespace {

constexpr const char* kEmptyRow = ".........";

// A game whose every intent is followed, as the window follows it, by the narrator.
struct Listened {
    TestGame t;
    Narrator narrator;
    std::vector<Announcement> said;

    void hear() {
        if (auto a = narrator.heard(t.s(), t.scene())) {
            said.push_back(*a);
        }
    }
    void start() {
        t.start();
        hear();
    }
    void click(Cell c) {
        t.click(c);
        hear();
    }
    void bounce() {
        t.bounce();
        hear();
    }
    void finish() {
        for (int i = 0; t.s().travelRunning && i < 200; ++i) {
            t.step();
            hear();
        }
    }
    void newGame() {
        t.newGame();
        hear();
    }
};

// Starts a game with balls at (1,1) red, (5,5) red and (9,9) blue, and green, yellow and light
// blue (3, 4, 5) to come.
void startThreeBalls(Listened& l) {
    l.t.colours({1, 1, 2});
    l.t.spawnAt({{1, 1}, {5, 5}, {9, 9}});
    l.t.colours({3, 4, 5});
    l.start();
}

TEST(Narration, SelectionAndMoveAreEachSaidOnceWithAllTheMoveBrought) {
    Listened l;
    startThreeBalls(l);
    EXPECT_TRUE(l.said.empty()) << "the first game is the window's, not news";

    l.click({5, 5});
    ASSERT_EQ(l.said.size(), 1u);
    EXPECT_EQ(l.said[0], (Announcement{cellIndex(5, 5), ""}));
    for (int i = 0; i < 5; ++i)
        l.bounce();
    l.click({5, 5});  // the same ball again: nothing new
    EXPECT_EQ(l.said.size(), 1u);

    l.t.spawnAt({{2, 2}, {3, 3}, {4, 4}});
    l.t.colours({6, 7, 1});
    l.click({5, 8});
    EXPECT_TRUE(l.t.s().travelRunning);
    EXPECT_EQ(l.said.size(), 1u) << "nothing while the ball travels";
    l.finish();
    ASSERT_EQ(l.said.size(), 2u);
    EXPECT_EQ(l.said[1].image, cellIndex(5, 8));
    EXPECT_EQ(l.said[1].more,
              "Новые шары: Строка 2, столбец 2: зелёный шар; Строка 3, столбец 3: жёлтый шар; "
              "Строка 4, столбец 4: голубой шар. Текущие очки: 5");
    for (int i = 0; i < 5; ++i)
        l.bounce();
    EXPECT_EQ(l.said.size(), 2u);
}

TEST(Narration, AMoveThatClearsAGroupSaysHowManyWentAndTheScore) {
    Listened l;
    startThreeBalls(l);
    l.t.setBoard({"1111.....", kEmptyRow, "....1....", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow,
                  kEmptyRow, kEmptyRow});
    l.hear();
    l.click({5, 3});
    l.click({5, 1});
    l.finish();
    ASSERT_EQ(l.said.size(), 2u);
    EXPECT_EQ(l.said[1].image, cellIndex(5, 1));
    EXPECT_EQ(l.said[1].more, "Убрано шаров: 5. Текущие очки: " + std::to_string(l.t.s().score));
    EXPECT_EQ(l.t.scene().cells[cellIndex(5, 1)].sprite, 0) << "the arrival cell went with it";
}

TEST(Narration, ClicksThatChangeNothingSayNothing) {
    Listened l;
    startThreeBalls(l);
    // The ball at (1,1) is walled in by its neighbours.
    l.t.setBoard({"11.......", "1........", kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow, kEmptyRow,
                  kEmptyRow, kEmptyRow});
    l.hear();
    l.click({5, 5});  // empty, nothing selected
    EXPECT_TRUE(l.said.empty());
    l.click({1, 1});
    ASSERT_EQ(l.said.size(), 1u);
    l.click({9, 9});  // no way there: the ball stays selected
    l.click({1, 1});  // the selected ball again
    EXPECT_EQ(l.said.size(), 1u);
    EXPECT_FALSE(l.t.s().travelRunning);
}

TEST(Narration, ANewGameSaysItsBallsAndTheScore) {
    Listened l;
    startThreeBalls(l);
    l.t.colours({7, 6, 5});
    l.t.spawnAt({{9, 1}, {1, 9}, {5, 5}});
    l.t.colours({1, 2, 3});
    l.newGame();  // a score of 0: no name to wait for
    ASSERT_EQ(l.said.size(), 1u);
    EXPECT_EQ(l.said[0].image, cellIndex(9, 1));
    EXPECT_EQ(l.said[0].more,
              "Новая игра. Новые шары: Строка 1, столбец 9: сиреневый шар; Строка 5, столбец 5: "
              "голубой шар; Строка 9, столбец 1: фиолетовый шар. Текущие очки: 0");
}

}  // namespace
}  // namespace marble::testing
