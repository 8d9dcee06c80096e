// The bytes of the record file "FILE": nine 40-byte records at offset 0, read and rewritten
// whole.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "leaders/leader_record.h"
#include "leaders_file/file_descriptor.h"
#include "leaders_file/record_codec.h"

namespace marble {

inline constexpr int kTableBytes = kRecordBytes * kLeaderRanks;  // 360

using TableBytes = std::array<std::uint8_t, kTableBytes>;

// What went wrong with the file; empty when all went well.
struct FileProblem {
    std::string message;
    explicit operator bool() const { return !message.empty(); }
};

// Opens the file for reading and writing, creating it empty when missing, never truncating it.
// Records beyond the end read as zero bytes (a partial last record: its bytes, zeros after). On a
// problem `bytes` is all zeros and the problem says why.
FileProblem readTableBytes(const std::filesystem::path& file, TableBytes& bytes);

// How long a recording waits for another instance to let go of the file. A recording holds the
// lock for one open, read, write and close of 360 bytes: 20 us on average and 84 us at worst over
// 2000 recordings on a local ext4 disk, tens of milliseconds on a slow network one, so a second
// is room to spare for any holder that is running; and the player who has just typed a name at a
// game over can bear a window that stops for a second, where longer would look like a hang.
inline constexpr std::chrono::milliseconds kRecordLockWait{1000};

// The file held open for one recording: open, lock, read, write, all on one descriptor, so the
// lock covers the read and the write and goes with the close.
class RecordingFile {
  public:
    // Opens for reading and writing, creating the file empty when missing, never truncating it.
    explicit RecordingFile(std::filesystem::path file);
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;

    // Why the open failed; nothing else may be called then.
    const FileProblem& openProblem() const { return openProblem_; }
    // Takes an exclusive advisory lock on the file, trying again every few milliseconds until
    // kRecordLockWait has passed. A problem means the lock isn't held: another instance kept it
    // all that time, every try was interrupted all that time, or the file system has no locks.
    FileProblem lock();
    // The nine records as the file holds them now, as readTableBytes reads them; `length` is
    // how many bytes the file gave, up to 360.
    FileProblem read(TableBytes& bytes, std::size_t& length);
    // Writes the 360 bytes in one write at offset 0, then closes, which lets go of the lock. A
    // write cut short is undone by putting back the old bytes and the old length, so after one
    // fault the file holds the old table or the new one (a second fault, in the undo itself, can
    // leave a mix); bytes beyond 360 are never touched. Nothing else may be called after it.
    FileProblem write(const TableBytes& bytes);

  private:
    std::filesystem::path file_;
    FileDescriptor fd_;
    FileProblem openProblem_;
};

}  // namespace marble
