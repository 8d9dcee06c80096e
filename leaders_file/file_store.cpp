// The store on a file: the table load and the recording of load_and_record.h on one record file.
#include "leaders_file/file_store.h"

#include "leaders_file/load_and_record.h"

namespace marble {

TableLoad FileLeaderboardStore::load() {
    FileProblem problem;
    const std::int32_t best = loadLeaders(file_, leaders_, seen_, problem);
    return {leaders_, best, problem.message};
}

std::string FileLeaderboardStore::record(std::int32_t score, std::string_view name) {
    return recordScore(file_, leaders_, seen_, score, name).message;
}

}  // namespace marble
