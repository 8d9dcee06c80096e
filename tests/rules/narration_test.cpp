// What a screen reader is told as a game goes on: one announcement per selection, per move once
// its travel ends, per game over and per new game; nothing for a hop, a travel step or a click
// that changes nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "leaders/leaderboard_store.h"
#include "rules/random_source.h"
#include "session/game_session.h"
#include "tests/support/test_game.h"
#include "view/speech/narrator.h"

namespace marble::testing {
namespace {

constexpr const char* kEmptyRow = ".........";

// A game whose every intent is followed, as the window follows it, by the session's narrator.
struct Listened {
    TestGame t;
    std::vector<Announcement> said;

    void hear() {
        if (const auto& a = t.session.narration()) {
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
        for (int i = 0; t.s().travel.running && i < 200; ++i) {
            t.step();
            hear();
        }
    }
    void newGame() {
        t.newGame();
        hear();
    }
    void chooseMode(Mode mode) {
        t.chooseMode(mode);
        hear();
    }
    void acceptName(const std::string& name) {
        t.acceptName(name);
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
    l.t.set([](GameState& s) { s.mode = Mode::Lines; });  // a position before the start-up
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
    EXPECT_TRUE(l.t.s().travel.running);
    EXPECT_EQ(l.said.size(), 1u) << "nothing while the ball travels";
    l.finish();
    ASSERT_EQ(l.said.size(), 2u);
    EXPECT_EQ(l.said[1].image, cellIndex(5, 8));
    EXPECT_EQ(l.said[1].more,
              "Новые шары: Строка 2, столбец 2: зелёный шар; Строка 3, столбец 3: жёлтый шар; "
              "Строка 4, столбец 4: голубой шар. Следующие шары: фиолетовый шар; сиреневый шар; "
              "красный шар. Текущие очки: 5");
    for (int i = 0; i < 5; ++i)
        l.bounce();
    EXPECT_EQ(l.said.size(), 2u);
}

TEST(Narration, AMoveThatClearsAGroupNamesEachBallThatWentAndTheScore) {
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
    EXPECT_EQ(
        l.said[1].more,
        "Убрано шаров: 5: Строка 1, столбец 1: красный шар; Строка 1, столбец 2: красный шар; "
        "Строка 1, столбец 3: красный шар; Строка 1, столбец 4: красный шар; Строка 1, "
        "столбец 5: красный шар. Текущие очки: " +
            std::to_string(l.t.s().score));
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
    EXPECT_FALSE(l.t.s().travel.running);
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
              "голубой шар; Строка 9, столбец 1: фиолетовый шар. Следующие шары: красный шар; "
              "синий шар; зелёный шар. Текущие очки: 0");
}

// A move made while another ball travels cuts that travel short: its ball stands at its target
// at once, neither cleared nor new. The second move's arrival tells only what it brought.
TEST(Narration, ATravelCutShortIsNoClearAndItsBallNoNewOne) {
    Listened l;
    startThreeBalls(l);
    l.click({1, 1});
    l.click({5, 1});
    l.t.step();
    l.hear();
    l.click({9, 9});
    l.t.spawnAt({{2, 2}, {3, 3}, {4, 4}});
    l.t.colours({6, 7, 1});
    l.click({9, 5});
    l.finish();
    ASSERT_EQ(l.said.size(), 2u);
    EXPECT_EQ(l.said[1].image, cellIndex(9, 5));
    EXPECT_EQ(l.said[1].more,
              "Новые шары: Строка 2, столбец 2: зелёный шар; Строка 3, столбец 3: жёлтый шар; "
              "Строка 4, столбец 4: голубой шар. Следующие шары: фиолетовый шар; сиреневый шар; "
              "красный шар. Текущие очки: 10");
    EXPECT_EQ(l.t.spriteAt(5, 1), 1) << "the first move's ball stands where it was sent";
}

// Fills the field so that no two neighbours in a line share a colour, but for `empty` cells.
void fillAllBut(TestGame& t, std::initializer_list<Cell> empty, std::int32_t score) {
    t.set([&](GameState& s) {
        for (int y = 1; y <= kFieldSize; ++y)
            for (int x = 1; x <= kFieldSize; ++x)
                s.board(x, y) = static_cast<CellCode>(kFirstBall + (x + 2 * y) % 7);
        for (const Cell c : empty)
            s.board[c] = kEmpty;
        s.score = score;
        s.nextColours = {111, 112, 113};
    });
}

// A game over is told before the prompt, with its final score; a full board says so first.
TEST(Narration, AGameOverIsToldWithItsScoreBeforeTheName) {
    Listened l;
    startThreeBalls(l);
    l.t.holdNames = true;
    fillAllBut(l.t, {{9, 9}, {1, 9}, {2, 9}}, 100);
    l.t.spawnAt({{9, 8}, {1, 9}, {2, 9}});
    l.t.colours({4, 4, 4});
    l.click({9, 8});
    l.click({9, 9});
    l.finish();
    ASSERT_EQ(l.t.s().namesWaiting, 1);
    ASSERT_EQ(l.said.size(), 2u);
    EXPECT_EQ(l.said[1].image, cellIndex(9, 9));
    EXPECT_EQ(l.said[1].more,
              "Новые шары: Строка 8, столбец 9: красный шар; Строка 9, столбец 1: синий шар; "
              "Строка 9, столбец 2: зелёный шар. Следующие шары: жёлтый шар; жёлтый шар; жёлтый "
              "шар. Поле заполнено. Игра окончена. Текущие очки: 105");

    // The start button while the prompt waits: a second game over, told on the selected cell or
    // the one told last, with the same score.
    l.newGame();
    ASSERT_EQ(l.said.size(), 3u);
    EXPECT_EQ(l.said[2], (Announcement{cellIndex(9, 9), "Игра окончена. Текущие очки: 105"}));
}

// Answered at once, as a script answers it, the game over is told with the move that ended the
// game and the new game that follows, on the new game's first ball.
TEST(Narration, AGameOverAnsweredAtOnceIsToldBeforeTheNewGame) {
    Listened l;
    startThreeBalls(l);
    fillAllBut(l.t, {{9, 9}, {1, 9}, {2, 9}}, 100);
    l.t.spawnAt({{9, 8}, {1, 9}, {2, 9}});
    l.t.colours({4, 4, 4});
    l.t.colours({7, 6, 5});
    l.t.spawnAt({{9, 1}, {1, 9}, {5, 5}});
    l.t.colours({1, 2, 3});
    l.click({9, 8});
    l.click({9, 9});
    l.finish();
    ASSERT_EQ(l.t.prompts, 1);
    ASSERT_EQ(l.said.size(), 2u);
    EXPECT_EQ(l.said[1].image, cellIndex(9, 1));
    EXPECT_EQ(l.said[1].more,
              "Новые шары: Строка 8, столбец 9: красный шар; Строка 9, столбец 1: синий шар; "
              "Строка 9, столбец 2: зелёный шар. Следующие шары: жёлтый шар; жёлтый шар; жёлтый "
              "шар. Поле заполнено. Игра окончена. Текущие очки: 105. Новая игра. Новые шары: "
              "Строка 1, столбец 9: сиреневый шар; Строка 5, столбец 5: голубой шар; Строка 9, "
              "столбец 1: фиолетовый шар. Следующие шары: красный шар; синий шар; зелёный шар. "
              "Текущие очки: 0");
}

// A game over that waits while a ball still travels is told at once, before its prompt; the
// travel's end then tells only what the move brought.
TEST(Narration, AGameOverDuringATravelIsToldAtOnce) {
    Listened l;
    startThreeBalls(l);
    l.t.holdNames = true;
    l.t.set([](GameState& s) { s.score = 40; });
    l.click({1, 1});
    l.t.spawnAt({{2, 2}, {3, 3}, {4, 4}});
    l.t.colours({6, 7, 1});
    l.click({1, 4});
    l.chooseMode(Mode::Block);
    ASSERT_TRUE(l.t.s().travel.running);
    ASSERT_EQ(l.said.size(), 2u);
    EXPECT_EQ(l.said[1],
              (Announcement{cellIndex(1, 1), "Правила: Block. Игра окончена. Текущие очки: 45"}));
    l.finish();
    ASSERT_EQ(l.said.size(), 3u);
    EXPECT_EQ(l.said[2].image, cellIndex(1, 4));
    EXPECT_EQ(l.said[2].more.find("Игра окончена"), std::string::npos) << l.said[2].more;
}

// A switch of rules names the rules now in force, then what the game over brought.
TEST(Narration, ASwitchOfRulesNamesTheRules) {
    Listened l;
    startThreeBalls(l);
    l.t.colours({7, 6, 5});
    l.t.spawnAt({{9, 1}, {1, 9}, {5, 5}});
    l.t.colours({1, 2, 3});
    l.chooseMode(Mode::Block);  // a score of 0: the next game begins at once
    ASSERT_EQ(l.said.size(), 1u);
    EXPECT_EQ(l.said[0].image, cellIndex(9, 1));
    EXPECT_EQ(l.said[0].more.substr(0, l.said[0].more.find(". Новые")),
              "Правила: Block. Новая игра");

    l.t.holdNames = true;
    l.t.set([](GameState& s) { s.score = 40; });
    l.click({5, 5});
    l.chooseMode(Mode::Lines);
    ASSERT_EQ(l.said.size(), 3u);
    EXPECT_EQ(l.said[2],
              (Announcement{cellIndex(5, 5), "Правила: Lines. Игра окончена. Текущие очки: 40"}));
}

}  // namespace
}  // namespace marble::testing

namespace marble::testing {
namespace {

// A narrator that joins a game at any intent, at rest or while a ball travels, says from then on
// what the session's narrator, which followed the whole game, says.
TEST(Narration, ANarratorJoiningMidWayTellsWhatOneThatFollowedTheWholeGameTells) {
    constexpr int kIntents = 4000;
    const int joinAt[] = {0, 1, 2, 5, 17, 60, 333, 1234, 2900};
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        SeededRandom random(seed);
        MemoryLeaderboardStore store;
        GameSession session(random, store);
        session.answerNamesWith([](const Snapshot&) { return std::optional<std::string>("Late"); });
        SeededRandom dice(seed * 7919);
        const auto below = [&](int n) { return static_cast<int>(dice.next() * n); };
        session.start();
        std::vector<Narrator> late(std::size(joinAt));
        int told = 0;
        for (int intent = 0; intent < kIntents; ++intent) {
            const int roll = below(100);
            if (roll < 55) {
                session.clickCell(cellAtIndex(1 + below(kCellCount)));
            } else if (roll < 90) {
                session.travelStep();
            } else if (roll < 98) {
                session.bounceStep();
            } else if (roll < 99) {
                session.newGame();
            } else {
                session.chooseMode(below(2) == 0 ? Mode::Lines : Mode::Block);
            }
            told += session.narration() ? 1 : 0;
            for (std::size_t j = 0; j < late.size(); ++j) {
                if (intent == joinAt[j]) {
                    late[j].join(session.snapshot(), session.scene());
                } else if (intent > joinAt[j]) {
                    const std::optional<Announcement> heard =
                        late[j].heard(session.events(), session.snapshot(), session.scene());
                    ASSERT_EQ(heard, session.narration())
                        << "seed " << seed << ", joined at " << joinAt[j] << ", intent " << intent;
                }
            }
        }
        EXPECT_GT(told, 150) << "seed " << seed;
    }
}

}  // namespace
}  // namespace marble::testing
