// The table load and the recording of a score: the table, the transfer record and one file write.
#include "leader_board.h"

#include "leader_table.h"
#include "score_text.h"

namespace marble {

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

FileProblem recordScore(const std::filesystem::path& file, LeaderTable& leaders,
                        LeaderRecord& fileRecord, std::int32_t score, std::string_view name) {
    insertScore(leaders, score, name);
    TableBytes bytes{};
    for (int k = 0; k < kLeaderRanks; ++k) {
        fileRecord.nameText = leaders[k].nameText;
        storeText(fileRecord.scoreText, fileForm(scoreValue(leaders[k].scoreText)));
        encodeRecord(fileRecord, bytes.data() + k * kRecordBytes);
    }
    return writeTableBytes(file, bytes);
}

}  // namespace marble
