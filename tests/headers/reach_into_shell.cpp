// Reaches past the window's public header into its quit command: must not build.
#include "shell/game_window.h"
#include "shell/quit.h"
