// The table load and the recording of a score, on the table and the file, without any display.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "leaders/leader_record.h"
#include "leaders/table_operations.h"
#include "leaders_file/file_bytes.h"

namespace marble {

// The 360 bytes this instance last read from the file or wrote to it, while `leaders` is the
// table they hold; empty before the first read.
using SeenBytes = std::optional<TableBytes>;

// Reads the nine records into `leaders`, each score text put in table form.
// Returns the best score, the largest value in the table (0 when all are 0 or below), rounded.
// A file that can't be opened or read leaves `leaders` and `seen` as they were (the game goes on
// with its in-memory table); the best score is then that table's, and `problem` says what went
// wrong.
std::int32_t loadLeaders(const std::filesystem::path& file, LeaderTable& leaders, SeenBytes& seen,
                         FileProblem& problem);

// Under an exclusive lock on the file, reads the nine records it holds now into `leaders` (unless
// they are the bytes `seen` or the file has none, when `leaders` already is the table),
// inserts the score at its rank (shifting the ranks below down, rank 9 lost), then rewrites all
// nine records in file form, also when no rank was found; `leaders` is then the table written.
// A lock not had within kRecordLockWait, a file system without locks, or a read that fails
// leaves the score to go into `leaders` as it stands, which is written all the same. The
// problem returned is the write's, or else the lock's or the read's.
FileProblem recordScore(const std::filesystem::path& file, LeaderTable& leaders, SeenBytes& seen,
                        std::int32_t score, std::string_view name);

}  // namespace marble
