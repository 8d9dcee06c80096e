// Where the leaderboard lives between runs, as the game sees it: load the table, record a score.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "leaders/leader_record.h"

namespace marble {

// What a table load gives the game. A store that can't read its table hands back the one it last
// had (the game goes on with it) and says why in `problem`.
struct TableLoad {
    LeaderTable table{};
    std::int32_t bestScore = 0;  // bestOf(table)
    std::string problem;         // empty when all went well
};

class LeaderboardStore {
  public:
    virtual ~LeaderboardStore() = default;
    virtual TableLoad load() = 0;
    // Enters the score at its rank, if it has one, and keeps the whole table; returns the problem,
    // empty when all went well. The table in memory keeps the score even when keeping it failed.
    virtual std::string record(std::int32_t score, std::string_view name) = 0;
};

// A store without a file, for tests and tools: the table lives in memory, and either operation
// can be told to report a problem.
class MemoryLeaderboardStore final : public LeaderboardStore {
  public:
    MemoryLeaderboardStore() = default;
    explicit MemoryLeaderboardStore(const LeaderTable& table) : table_(table) {}

    TableLoad load() override;
    std::string record(std::int32_t score, std::string_view name) override;

    const LeaderTable& table() const { return table_; }
    std::string loadProblem;    // reported by every load while set; the table stays as it is
    std::string recordProblem;  // reported by every recording while set
    int loads = 0;
    int records = 0;

  private:
    LeaderTable table_{};
};

}  // namespace marble
