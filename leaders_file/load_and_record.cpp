// The table load and the recording of a score: the table and one file write.
#include "leaders_file/load_and_record.h"

#include "leaders/score_text.h"
#include "leaders/table_operations.h"

namespace marble {

namespace {

void tableFromBytes(const TableBytes& bytes, LeaderTable& leaders) {
    for (int k = 0; k < kLeaderRanks; ++k) {
        const LeaderRecord fileRecord = decodeRecord(bytes.data() + k * kRecordBytes);
        leaders[k].nameText = fileRecord.nameText;
        // Through the value and back, so the file form's blank goes and an unreadable text shows 0.
        storeText(leaders[k].scoreText, tableForm(scoreValue(fileRecord.scoreText)));
    }
}

}  // namespace

std::int32_t loadLeaders(const std::filesystem::path& file, LeaderTable& leaders, SeenBytes& seen,
                         FileProblem& problem) {
    TableBytes bytes{};
    problem = readTableBytes(file, bytes);
    if (problem) {
        return bestOf(leaders);
    }
    tableFromBytes(bytes, leaders);
    seen = bytes;
    return bestOf(leaders);
}

FileProblem recordScore(const std::filesystem::path& file, LeaderTable& leaders, SeenBytes& seen,
                        std::int32_t score, std::string_view name) {
    RecordingFile recording(file);
    if (recording.openProblem()) {
        insertScore(leaders, score, name);
        return recording.openProblem();
    }
    FileProblem held = recording.lock();
    if (!held) {
        TableBytes now{};
        std::size_t length = 0;
        held = recording.read(now, length);
        // Bytes just as we last saw them are the table we hold, and ours keeps what the file
        // form cuts or the code page can't hold, as the recording always kept it. A file of no
        // bytes holds nobody's scores (every recording leaves 360), so the player who deleted it
        // gets the table back, as ever. Other bytes are another instance's recording, which ours
        // goes into.
        if (!held && length != 0 && now != seen) {
            tableFromBytes(now, leaders);
            seen = now;
        }
    }
    insertScore(leaders, score, name);
    TableBytes bytes{};
    for (int k = 0; k < kLeaderRanks; ++k) {
        LeaderRecord fileRecord;
        fileRecord.nameText = leaders[k].nameText;
        storeText(fileRecord.scoreText, fileForm(scoreValue(leaders[k].scoreText)));
        encodeRecord(fileRecord, bytes.data() + k * kRecordBytes);
    }
    if (FileProblem failed = recording.write(bytes)) {
        // The file holds what it held before the write, so `seen` still matches it.
        return failed;
    }
    seen = bytes;
    return held;
}

}  // namespace marble
