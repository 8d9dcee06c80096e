// What the window shows, as the game last told its view: sprites, image places, captions, timers.
#pragma once

#include <array>
#include <string>

#include "board.h"

namespace marble {

inline constexpr int kNoPicture = -1;

struct CellImage {
    int sprite = kNoPicture;
    int left = 0;  // twips
    int top = 0;   // twips
};

struct Pictures {
    // Image1(0) is the hidden template; 1..81 are the cells once created.
    std::array<CellImage, kCellCount + 1> cells{};
    std::array<int, kPreviewSlots> preview{kNoPicture, kNoPicture, kNoPicture};
    std::string label1 = "Label1";
    std::string label2 = "Label2";
    std::array<std::string, 10> label9{"",    "...", "...", "...", "...",
                                       "...", "...", "...", "...", "..."};
    std::array<std::string, 10> label10{};  // ranks 1..9
    bool travelTimer = false;
    int travelInterval = 100;
    bool bounceTimer = true;
};

}  // namespace marble
