// Reaches past the window's public header into its quit command: must not build.
#include "shell/form1.h"
#include "shell/quit.h"
