// A moving ball's trip along its path: its own copy, so nothing changed under it alters the trip.
#pragma once

#include <cstdint>

#include "rules/path_search.h"

namespace marble {

struct Travel {
    bool running = false;  // travelStep is due every 20 ms while it runs
    Path path;             // steps 1..length; 1 is the target
    int step = 0;          // counts down from path.length; the ball stands at steps[step]
    std::int16_t colour = 0;
    Cell end;
};

}  // namespace marble
