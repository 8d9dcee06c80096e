// Reaches past the replay tool's public headers into its escaping of bad lines: must not build.
#include "tools/replay/escaped_text.h"
#include "tools/replay/state_json.h"
