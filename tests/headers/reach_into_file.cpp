// Reaches from the rules' side into the record file's store: must not build.
#include "leaders/leaderboard_store.h"
#include "leaders_file/file_store.h"
#include "rules/game.h"
