// The names a screen reader speaks, read from the scene: cells, balls, previews, scores.
#include <gtest/gtest.h>

#include "tests/support/test_game.h"
#include "view/scene/spoken_names.h"

namespace marble::testing {
namespace {

// Checks the Russian phrases spoken for sprites, cells, previews and scores. Sprite numbers are
// tried directly; the other names are read from the scene of a scripted game, once its board is
// set or its queued draws have been used by a start.
TEST(SpokenNames, BallsByTheirSprite) {
    const struct {
        int sprite;
        const char* name;
    } cases[] = {{0, "пусто"},          {1, "красный шар"},
                 {2, "синий шар"},      {3, "зелёный шар"},
                 {4, "жёлтый шар"},     {5, "голубой шар"},
                 {6, "фиолетовый шар"}, {7, "сиреневый шар"},
                 {kNoPicture, ""},      {8, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(ballName(c.sprite), c.name) << c.sprite;
}

TEST(SpokenNames, CellsSayTheirRowColumnBallAndSelection) {
    TestGame t;
    t.setBoard({".........", ".........", ".........", ".........", "..2......", ".........",
                ".........", ".........", "........."});
    // cellIndex takes the column first, while the phrase says the row first.
    EXPECT_EQ(cellName(t.scene(), cellIndex(3, 5)), "Строка 5, столбец 3: синий шар");
    EXPECT_EQ(cellName(t.scene(), 9), "Строка 1, столбец 9: пусто");
    t.click({3, 5});
    EXPECT_EQ(t.scene().selectedCell, cellIndex(3, 5));
    EXPECT_EQ(cellName(t.scene(), cellIndex(3, 5)), "Строка 5, столбец 3: синий шар, выбран");
    EXPECT_EQ(cellName(t.scene(), 0), "") << "the template has no place on the board";
}

TEST(SpokenNames, PreviewsAndScores) {
    TestGame t;
    // Draws are used in queue order: colours 1, 2, 3 for the first balls, then their cells, then
    // 4, 6, 7 for the preview.
    queueColours(t.random, {1, 2, 3});
    queueSpawn(t.random, {{1, 1}, {2, 2}, {3, 3}});
    queueColours(t.random, {4, 6, 7});
    t.start();
    EXPECT_EQ(previewName(t.scene(), 0), "Следующий шар 1: жёлтый шар");
    // Slots count from 0 but are spoken from 1, so slot 2 is ball 3, with the last queued colour,
    // 7.
    EXPECT_EQ(previewName(t.scene(), 2), "Следующий шар 3: сиреневый шар");
    EXPECT_EQ(currentScoreName(t.scene()), "Текущие очки: 0");
    EXPECT_EQ(bestScoreName(t.scene()), "Максимально набранные очки: 0");
}

}  // namespace
}  // namespace marble::testing
