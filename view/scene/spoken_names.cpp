// The Russian names of the balls, the cells, the previews, the scores and the rules.
#include "view/scene/spoken_names.h"

#include <iterator>

#include "design/ball_colours.h"

namespace marble {

namespace {

// What the screen reader calls each sprite: the empty cell, then each colour.
constexpr std::string_view kSpriteNames[] = {
    "пусто",      "красный шар", "синий шар",      "зелёный шар",
    "жёлтый шар", "голубой шар", "фиолетовый шар", "сиреневый шар",
};
// ballName takes its upper bound from the table's size, so a colour added without a name would be
// spoken as nothing; this stops the build instead.
static_assert(std::size(kSpriteNames) == kColourCount + 1,
              "a name for the empty cell and each colour");

// The result is a view into the caller's text, which must outlive it. Only ASCII blanks are cut,
// so no UTF-8 letter is split.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(kBlanks);
    // Text that is all blanks ends here, since substr would throw on npos.
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string scoreName(std::string_view tip, std::string_view caption) {
    std::string name(trimmed(tip));
    name += ": ";
    name += trimmed(caption);
    return name;
}

}  // namespace

std::string ballName(int sprite) {
    if (sprite < 0 || sprite >= static_cast<int>(std::size(kSpriteNames))) {
        return {};
    }
    return std::string(kSpriteNames[static_cast<std::size_t>(sprite)]);
}

// The row is y and the column is x. The colour is a sprite number, with kBallBase already taken
// off.
std::string ballName(const BallAt& ball) {
    std::string name = "Строка ";
    name += std::to_string(ball.cell.y);
    name += ", столбец ";
    name += std::to_string(ball.cell.x);
    name += ": ";
    name += ballName(ball.colour);
    return name;
}

std::string cellName(const Scene& scene, int image) {
    // Image 0 is the template, which has no row or column.
    if (image < 1 || image > kCellCount) {
        return {};
    }
    // The sprite comes from the scene, not the board, so a stranded ball's cell is read as empty,
    // just as it is drawn.
    std::string name = ballName(BallAt{cellAtIndex(image), scene.cells[image].sprite});
    if (scene.selectedCell == image) {
        name += ", выбран";
    }
    return name;
}

std::string previewName(const Scene& scene, int slot) {
    if (slot < 0 || slot >= kPreviewSlots) {
        return {};
    }
    std::string name = "Следующий шар ";
    name += std::to_string(slot + 1);
    name += ": ";
    name += ballName(scene.preview[slot]);
    return name;
}

std::string currentScoreName(const Scene& scene) {
    return scoreName(kCurrentScoreTip, scene.currentScoreCaption);
}

std::string bestScoreName(const Scene& scene) {
    return scoreName(kBestScoreTip, scene.bestScoreCaption);
}

std::string currentScoreName(std::int32_t score) {
    // The temporary string lasts until scoreName has copied it.
    return scoreName(kCurrentScoreTip, std::to_string(score));
}

std::string rulesName(Mode mode) {
    return mode == Mode::Lines ? "Lines" : "Block";
}

}  // namespace marble
