// How many ball colours there are: the rules draw them, the sprites and the artwork show them.
#pragma once

namespace marble {

// Ball colours are 1..7; sprite 0, the empty cell, comes before them. assets/CMakeLists.txt reads
// this line for the list of sprites.
inline constexpr int kColourCount = 7;

}  // namespace marble
