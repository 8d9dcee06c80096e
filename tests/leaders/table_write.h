// The table's 360 bytes written without the lock, as a recording writes them once it holds it:
// the write and its undo looked at on their own.
#pragma once

#include <filesystem>

#include "leaders_file/file_bytes.h"

namespace marble::test_support {

// Opens the file as a recording does (created when missing, never truncated) and writes the table
// at offset 0 with RecordingFile::write: its problem, or the open's.
inline FileProblem writeTableBytes(const std::filesystem::path& file, const TableBytes& bytes) {
    RecordingFile recording(file);
    if (recording.openProblem()) {
        return recording.openProblem();
    }
    return recording.write(bytes);
}

}  // namespace marble::test_support
