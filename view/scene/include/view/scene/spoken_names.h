// The names a screen reader gives the board, the previews and the scores, UTF-8, read from a scene.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/game_event.h"
#include "rules/game_state.h"
#include "view/scene/scene.h"

namespace marble {

// The score captions' tooltips, which also begin their spoken names.
inline constexpr std::string_view kCurrentScoreTip = " Текущие очки ";
inline constexpr std::string_view kBestScoreTip = " Максимально набранные очки ";

// "красный шар" .. "сиреневый шар" for sprites 1..7, "пусто" for 0; empty for anything else.
std::string ballName(int sprite);
// "Строка 3, столбец 4: красный шар", with ", выбран" after it while selected; image 1..81.
std::string cellName(const Scene& scene, int image);
// "Строка 3, столбец 4: красный шар" for a ball the game told of, standing there or gone.
std::string ballName(const BallAt& ball);
// "Следующий шар 1: красный шар" for Image3(0) showing sprite 1; slot 0..2.
std::string previewName(const Scene& scene, int slot);
// "Текущие очки: 15" and "Максимально набранные очки: 300": the tooltip and the caption, trimmed.
std::string currentScoreName(const Scene& scene);
std::string bestScoreName(const Scene& scene);
// "Текущие очки: 120" for a score the game told of.
std::string currentScoreName(std::int32_t score);
// The rules as the option buttons name them, trimmed: "Lines", "Block".
std::string rulesName(Mode mode);

}  // namespace marble
