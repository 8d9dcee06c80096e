// How many ball colours there are: the rules draw them, the sprites and the artwork show them.
#pragma once

namespace marble {

// Colours count 1..7; the sprites add the empty cell as picture 0.
inline constexpr int kColourCount = 7;

}  // namespace marble
