// The game's state as one line of JSON, as the replay tool prints it.
#pragma once

#include <string>

#include "rules/game.h"

namespace marble {

std::string stateJson(const Game& game);

}  // namespace marble
