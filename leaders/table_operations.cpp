// Ranking and inserting a score, and the best score of a table.
#include "leaders/table_operations.h"

#include <algorithm>

#include "leaders/cp1251.h"
#include "leaders/score_text.h"

namespace marble {

int rankFor(const LeaderTable& leaders, std::int32_t score) {
    for (int k = 0; k < kLeaderRanks; ++k) {
        if (score > scoreValue(leaders[k].scoreText)) {
            return k + 1;
        }
    }
    return 0;
}

void insertScore(LeaderTable& leaders, std::int32_t score, std::string_view name) {
    if (const int rank = rankFor(leaders, score); rank != 0) {
        std::shift_right(leaders.begin() + (rank - 1), leaders.end(), 1);
        LeaderRecord& entry = leaders[rank - 1];
        storeText(entry.nameText, utf8ToU32(name));
        storeText(entry.scoreText, tableForm(score));
    }
}

// Each value is compared with the best so far as it stands, already rounded, like the panel's
// own loop does it; rounding is monotonic, so this is the rounded maximum.
std::int32_t bestOf(const LeaderTable& leaders) {
    std::int32_t best = 0;
    for (const LeaderRecord& entry : leaders) {
        const double value = scoreValue(entry.scoreText);
        if (value > best) {
            best = roundedScore(value);
        }
    }
    return best;
}

}  // namespace marble
