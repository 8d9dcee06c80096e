// The record of a game's state that outlives a single call: the board, the selection, the scores.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "rules/board.h"

namespace marble {

// The rule set: what a removable group is.
enum class Mode : std::uint8_t {
    Lines = 0,  // "Lines ": five or more in a row, a column or a diagonal
    Block = 1,  // "Block": every 2 x 2 square of one colour
};

struct GameState {
    // A match pass found a group since the turn step last consumed the flag; the reset clears it.
    bool groupFound = false;
    // The rule set; only the mode option buttons change it, and it survives the reset.
    Mode mode = Mode::Lines;
    // Phase 0..8 of the selected ball's hop.
    std::int16_t bounceTick = 0;
    // Image1 element of the selected cell, 0 = none; its rest position in twips, to put it back.
    std::int16_t selIndex = 0;
    std::int16_t selLeft = 0;
    std::int16_t selTop = 0;  // survives the reset
    // The name last accepted by the name prompt, UTF-8 as typed; the recording writes it.
    std::string playerName;
    std::int32_t score = 0;
    // The best score of the table as last loaded; shown when a game begins.
    std::int32_t bestScore = 0;
    // The selected ball's cell; the reset clears the column and keeps the row.
    std::int16_t srcX = 0;
    std::int16_t srcY = 0;
    Board board;
    // A ball is selected: the next click on an empty cell is a move target.
    bool selected = false;
    // Colour 1..7 of the selected ball, which is also the ball that moves.
    std::int16_t ballColour = 0;
    // Codes 111..117 of the three previewed balls: the colours of the next spawn.
    std::array<CellCode, kPreviewSlots> nextColours{};
};

}  // namespace marble
