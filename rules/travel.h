// A moving ball's trip along its path: its own copy, so nothing changed under it alters the trip.
#pragma once

#include <array>

#include "game_state.h"

namespace marble {

struct Travel {
    bool running = false;
    std::array<Cell, kPathCapacity + 1> path{};  // entries 1..length; 1 is the target
    int length = 0;
    int step = 0;  // counts down from length
    std::int16_t colour = 0;
    Cell end;
};

}  // namespace marble
