// One 40-byte record of the file and the LeaderRecord it holds.
#pragma once

#include <cstdint>

#include "leaders/leader_record.h"

namespace marble {

inline constexpr int kRecordBytes = 40;

// Record layout: 20 bytes of score text, then 20 bytes of name text, code page 1251.
LeaderRecord decodeRecord(const std::uint8_t* bytes);
void encodeRecord(const LeaderRecord& record, std::uint8_t* bytes);

}  // namespace marble
