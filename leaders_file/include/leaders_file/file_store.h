// The leaderboard kept in the record file "FILE": the store the game plays with.
#pragma once

#include <filesystem>
#include <utility>

#include "leaders/leader_record.h"
#include "leaders/leaderboard_store.h"
#include "leaders_file/load_and_record.h"
#include "leaders_file/record_file_name.h"

namespace marble {

class FileLeaderboardStore final : public LeaderboardStore {
  public:
    explicit FileLeaderboardStore(std::filesystem::path file = kRecordFileName)
        : file_(std::move(file)) {}

    // Reads the nine records; a file that can't be read leaves the table as it last was.
    TableLoad load() override;
    // Enters the score into the nine records the file holds now, under its lock, and rewrites them.
    std::string record(std::int32_t score, std::string_view name) override;

  private:
    std::filesystem::path file_;
    LeaderTable leaders_{};
    SeenBytes seen_;  // the file's bytes as `leaders_` last matched them
};

}  // namespace marble
