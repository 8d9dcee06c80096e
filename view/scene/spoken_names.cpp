// The Russian names of the balls, the cells, the previews and the scores.
#include "view/scene/spoken_names.h"

#include <array>

namespace marble {

namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(kBlanks);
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
    static constexpr std::array<std::string_view, kColourCount + 1> kNames = {
        "пусто",      "красный шар", "синий шар",      "зелёный шар",
        "жёлтый шар", "голубой шар", "фиолетовый шар", "сиреневый шар",
    };
    if (sprite < 0 || sprite > kColourCount) {
        return {};
    }
    return std::string(kNames[static_cast<std::size_t>(sprite)]);
}

std::string cellName(const Scene& scene, int image) {
    if (image < 1 || image > kCellCount) {
        return {};
    }
    const Cell cell = cellAtIndex(image);
    std::string name = "Строка ";
    name += std::to_string(cell.y);
    name += ", столбец ";
    name += std::to_string(cell.x);
    name += ": ";
    name += ballName(scene.cells[image].sprite);
    if (scene.selectedImage == image) {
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
    return scoreName(kCurrentScoreTip, scene.label1);
}

std::string bestScoreName(const Scene& scene) {
    return scoreName(kBestScoreTip, scene.label2);
}

}  // namespace marble
