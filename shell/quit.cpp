// The immediate exit.
#include "quit.h"

#include <cstdio>
#include <cstdlib>

namespace marble {

void quitAtOnce() {
    std::fflush(nullptr);
    // Not std::exit: that runs static destructors under a live QApplication, window and prompt.
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace marble
