// Windows code page 1251, the single-byte encoding of the high-score file, and UTF-8 helpers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace marble {

// Byte to code point. 0x98, undefined in the code page, reads as U+FFFD.
char32_t cp1251ToUnicode(std::uint8_t byte);
// Code point to byte; a character the code page can't hold is written as '?'.
std::uint8_t unicodeToCp1251(char32_t ch);

// One UTF-8 character read at byte `i` of `text`: its code point and its length in bytes, or a
// length of 0 where no valid sequence starts there (a stray or cut-off byte, an overlong form, a
// surrogate).
struct Utf8Char {
    char32_t ch = 0;
    std::size_t length = 0;
};
Utf8Char utf8CharAt(std::string_view text, std::size_t i);

// Invalid UTF-8 sequences decode to U+FFFD, one per bad byte.
std::u32string utf8ToU32(std::string_view text);
std::string u32ToUtf8(std::u32string_view text);

}  // namespace marble
