// The game's state as one line of JSON, as the replay tool prints it.
#pragma once

#include <string>

#include "rules/snapshot.h"
#include "view/scene/scene.h"

namespace marble {

// The board and the counters from the snapshot; the cells, the preview and the captions as the
// scene shows them.
std::string stateJson(const Snapshot& snapshot, const Scene& scene);

}  // namespace marble
