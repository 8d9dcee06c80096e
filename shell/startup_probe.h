// A measuring hook: with MARBLE_STARTUP_PROBE set, report the first paint of a window and quit.
#pragma once

class QWidget;

namespace marble {

// When the environment variable MARBLE_STARTUP_PROBE is set, prints one line on standard output
// at the window's first paint: "first-paint-epoch-ns=N rss-kb=M", then ends the event loop.
// Without the variable it does nothing.
void armStartupProbe(QWidget& window);

}  // namespace marble
