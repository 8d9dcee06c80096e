// The table load and the recording of a score: the table, the transfer record and one file write.
#include "leader_board.h"

#include <algorithm>

#include "cp1251.h"
#include "score_text.h"

namespace marble {

namespace {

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

}  // namespace

std::int32_t loadLeaders(const std::filesystem::path& file, LeaderTable& leaders,
                         LeaderRecord& fileRecord, FileProblem& problem) {
    TableBytes bytes{};
    problem = readTableBytes(file, bytes);
    if (problem) {
        return bestOf(leaders);
    }
    for (int k = 0; k < kLeaderRanks; ++k) {
        fileRecord = decodeRecord(bytes.data() + k * kRecordBytes);
        leaders[k].nameText = fileRecord.nameText;
        // Through the value and back, so the file form's blank goes and an unreadable text shows 0.
        storeText(leaders[k].scoreText, tableForm(scoreValue(fileRecord.scoreText)));
    }
    return bestOf(leaders);
}

int rankFor(const LeaderTable& leaders, std::int32_t score) {
    for (int k = 0; k < kLeaderRanks; ++k) {
        if (score > scoreValue(leaders[k].scoreText)) {
            return k + 1;
        }
    }
    return 0;
}

FileProblem recordScore(const std::filesystem::path& file, LeaderTable& leaders,
                        LeaderRecord& fileRecord, std::int32_t score, std::string_view name) {
    if (const int rank = rankFor(leaders, score); rank != 0) {
        std::shift_right(leaders.begin() + (rank - 1), leaders.end(), 1);
        LeaderRecord& entry = leaders[rank - 1];
        storeText(entry.nameText, utf8ToU32(name));
        storeText(entry.scoreText, tableForm(score));
    }
    TableBytes bytes{};
    for (int k = 0; k < kLeaderRanks; ++k) {
        fileRecord.nameText = leaders[k].nameText;
        storeText(fileRecord.scoreText, fileForm(scoreValue(leaders[k].scoreText)));
        encodeRecord(fileRecord, bytes.data() + k * kRecordBytes);
    }
    return writeTableBytes(file, bytes);
}

}  // namespace marble
