// The table load and the recording of a score, on the table and the file, without any display.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "high_score_file.h"
#include "leader_record.h"
#include "leader_table.h"

namespace marble {

// Reads the nine records into `leaders` through `fileRecord`, each score text put in table form.
// Returns the best score, the largest value in the table (0 when all are 0 or below), rounded.
// A file that can't be opened or read leaves `leaders` as it was (the game goes on with its
// in-memory table); the best score is then that table's, and `problem` says what went wrong.
std::int32_t loadLeaders(const std::filesystem::path& file, LeaderTable& leaders,
                         LeaderRecord& fileRecord, FileProblem& problem);

// Inserts the score at its rank (shifting the ranks below down, rank 9 lost), then rewrites all
// nine records in file form, also when no rank was found. The file's problem is returned.
FileProblem recordScore(const std::filesystem::path& file, LeaderTable& leaders,
                        LeaderRecord& fileRecord, std::int32_t score, std::string_view name);

}  // namespace marble
