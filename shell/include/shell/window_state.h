// What the window itself remembers: rolled up or not, the panels' toggles, the drag by the pointer.
#pragma once

#include <cstdint>

namespace marble {

struct WindowState {
    std::uint8_t rolledUp = 0;      // 1 while the window is rolled up to its title strip
    std::uint8_t leadersShown = 0;  // toggle of the leaderboard panel: 1 after an opening click
    std::uint8_t aboutShown = 0;    // toggle of the About panel
    std::uint8_t optionsShown = 0;  // toggle of the options panel
    std::int16_t dragging = 0;      // 1 while the window follows the pointer by our own moves
    std::int16_t dragX = 0;         // pointer x within the window at the press, whole twips
    std::int16_t dragY = 0;         // pointer y within the window at the press, whole twips
};

}  // namespace marble
