// The position of a game: the board, the selection, the scores and the preview's colours.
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

// What a test or a benchmark hands Game::setPosition; the snapshot carries it too.
struct GameState {
    // A match pass found a group since the turn step last consumed the flag; the reset clears it.
    bool groupFound = false;
    // The rule set; only a mode chosen changes it, and it survives the reset.
    Mode mode = Mode::Lines;
    // Phase 0..7 of the hop between steps (a step runs it 1..8, and 8 turns back to 0).
    int bounceTick = 0;
    // The cell whose ball the hop moves: the last ball selected. {0, 0} at start-up and after a
    // reset, when the hop moves nothing on the field.
    Cell hopCell;
    // The name last entered; the recording writes it. UTF-8 as typed.
    std::string playerName;
    std::int32_t score = 0;
    // The best score of the table as last loaded.
    std::int32_t bestScore = 0;
    // The selected ball's cell; the reset clears the column and keeps the row.
    Cell source;
    Board board;
    // A ball is selected: the next click on an empty cell is a move target.
    bool selected = false;
    // Colour 1..7 of the selected ball, which is also the ball that moves.
    std::int16_t ballColour = 0;
    // Codes 111..117 of the next spawn's three balls; 0 before the first draw and after a reset.
    std::array<CellCode, kPreviewSlots> nextColours{};
};

}  // namespace marble
