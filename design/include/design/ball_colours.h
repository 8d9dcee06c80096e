// How many ball colours there are and what they are called: the rules draw them, the sprites and
// the artwork show them, the screen reader names them.
#pragma once

#include <iterator>
#include <string_view>

namespace marble {

// Ball colours are 1..7; sprite 0, the empty cell, comes before them. assets/CMakeLists.txt reads
// this line for the list of sprites.
inline constexpr int kColourCount = 7;

// What the screen reader calls each sprite: the empty cell, then each colour.
inline constexpr std::string_view kSpriteNames[] = {
    "пусто",      "красный шар", "синий шар",      "зелёный шар",
    "жёлтый шар", "голубой шар", "фиолетовый шар", "сиреневый шар",
};
static_assert(std::size(kSpriteNames) == kColourCount + 1,
              "a name for the empty cell and each colour");

}  // namespace marble
