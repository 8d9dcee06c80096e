// The in-memory store: the table operations without any file.
#include "leaders/leaderboard_store.h"

#include "leaders/table_operations.h"

namespace marble {

TableLoad MemoryLeaderboardStore::load() {
    ++loads;
    return {table_, bestOf(table_), loadProblem};
}

std::string MemoryLeaderboardStore::record(std::int32_t score, std::string_view name) {
    ++records;
    insertScore(table_, score, name);
    return recordProblem;
}

}  // namespace marble
