// The properties that hold between any two events of a game, checked by tests and the soak.
#pragma once

#include <string>

#include "rules/snapshot.h"
#include "view/scene/scene.h"

namespace marble {

// Empty when all hold, else what is wrong. Between events the field holds only 0 and balls, the
// border holds no ball and no target mark; when no travel runs, no group of the current mode is
// left on the board and every cell of the scene shows its board cell.
std::string checkInvariants(const Snapshot& game, const Scene& scene);

}  // namespace marble
