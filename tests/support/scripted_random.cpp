// The scripted list of draws.
#include "tests/support/scripted_random.h"

namespace marble {

double ScriptedRandom::next() {
    if (queue_.empty()) {
        throw RandomExhausted();
    }
    const double value = queue_.front();
    queue_.pop_front();
    return value;
}

}  // namespace marble
