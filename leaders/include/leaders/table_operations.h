// The nine-place table on its own: where a score ranks, putting it there, the best score.
#pragma once

#include <cstdint>
#include <string_view>

#include "leaders/leader_record.h"

namespace marble {

// Rank 1..9 where `score` goes: the first entry it strictly beats; 0 when it beats none.
int rankFor(const LeaderTable& leaders, std::int32_t score);

// Puts the score and name at the score's rank, shifting the ranks below down (rank 9 is lost);
// a score that beats no entry leaves the table as it is.
void insertScore(LeaderTable& leaders, std::int32_t score, std::string_view name);

// The largest score in the table (0 when all are 0 or below), rounded as the best score shows it.
std::int32_t bestOf(const LeaderTable& leaders);

}  // namespace marble
