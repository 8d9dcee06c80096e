// Windows code page 1251, the single-byte encoding of the high-score file, and UTF-8 helpers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace marble {

// Byte to code point. 0x98, undefined in the code page, reads as U+FFFD.
char32_t cp1251ToUnicode(std::uint8_t byte);
// Code point to byte; a character the code page can't hold is written as '?'.
std::uint8_t unicodeToCp1251(char32_t ch);

// Invalid UTF-8 sequences decode to U+FFFD, one per bad byte.
std::u32string utf8ToU32(std::string_view text);
std::string u32ToUtf8(std::u32string_view text);

}  // namespace marble
