// A record's bytes through code page 1251, field by field.
#include "leaders_file/record_codec.h"

#include "leaders/cp1251.h"

namespace marble {

LeaderRecord decodeRecord(const std::uint8_t* bytes) {
    LeaderRecord record;
    for (int i = 0; i < kFieldChars; ++i) {
        record.scoreText[i] = cp1251ToUnicode(bytes[i]);
        // The name half starts at byte kFieldChars, so with 20-byte fields name character 3 comes
        // from byte 23.
        record.nameText[i] = cp1251ToUnicode(bytes[kFieldChars + i]);
    }
    return record;
}

// Fills all 40 bytes from `bytes` on, which the caller must have room for; no terminator is added.
void encodeRecord(const LeaderRecord& record, std::uint8_t* bytes) {
    for (int i = 0; i < kFieldChars; ++i) {
        bytes[i] = unicodeToCp1251(record.scoreText[i]);
        bytes[kFieldChars + i] = unicodeToCp1251(record.nameText[i]);
    }
}

}  // namespace marble
