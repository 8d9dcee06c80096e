// The immediate exit.
#include "quit.h"

#include <cstdio>
#include <cstdlib>

namespace marble {

void quitAtOnce() {
    std::fflush(nullptr);
    std::_Exit(EXIT_SUCCESS);
}

}  // namespace marble
