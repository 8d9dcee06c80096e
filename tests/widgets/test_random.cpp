// The scripted draws, and the seed printed once the script runs out.
#include "test_random.h"

#include <QtGlobal>

namespace marble::widgets {

double TestRandom::next() {
    if (!script_.empty()) {
        const double value = script_.front();
        script_.pop_front();
        return value;
    }
    if (!seedShown_) {
        seedShown_ = true;
        qInfo("script used up; further draws from seed %llu",
              static_cast<unsigned long long>(kSeed));
    }
    return seeded_.next();
}

}  // namespace marble::widgets
