// The record file "FILE": nine 40-byte records at offset 0, read and rewritten whole.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "leader_record.h"

namespace marble {

inline constexpr int kRecordBytes = 40;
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

// Writes the 360 bytes in one write at offset 0. A write cut short is undone by restoring the old
// length, so the file holds the old table or the new one; bytes beyond 360 are never touched.
FileProblem writeTableBytes(const std::filesystem::path& file, const TableBytes& bytes);

// Record layout: 20 bytes of score text, then 20 bytes of name text, code page 1251.
LeaderRecord decodeRecord(const std::uint8_t* bytes);
void encodeRecord(const LeaderRecord& record, std::uint8_t* bytes);

}  // namespace marble
