// Code page 1251 against a table taken from iconv, and the UTF-8 codec's handling of bad input.
#include "leaders/cp1251.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace marble {
namespace {

// Member order matters: the table's rows fill it by position and the loops unpack it as [byte,
// ch].
struct ByteChar {
    std::uint8_t byte;
    char32_t ch;
};

// Made with `iconv -f CP1251 -t UTF-32LE` one byte at a time for 0x80..0xFF; iconv refuses 0x98,
// the one byte missing here.
constexpr ByteChar kIconvHighHalf[] = {
    {0x80, 0x0402}, {0x81, 0x0403}, {0x82, 0x201A}, {0x83, 0x0453}, {0x84, 0x201E}, {0x85, 0x2026},
    {0x86, 0x2020}, {0x87, 0x2021}, {0x88, 0x20AC}, {0x89, 0x2030}, {0x8A, 0x0409}, {0x8B, 0x2039},
    {0x8C, 0x040A}, {0x8D, 0x040C}, {0x8E, 0x040B}, {0x8F, 0x040F}, {0x90, 0x0452}, {0x91, 0x2018},
    {0x92, 0x2019}, {0x93, 0x201C}, {0x94, 0x201D}, {0x95, 0x2022}, {0x96, 0x2013}, {0x97, 0x2014},
    {0x99, 0x2122}, {0x9A, 0x0459}, {0x9B, 0x203A}, {0x9C, 0x045A}, {0x9D, 0x045C}, {0x9E, 0x045B},
    {0x9F, 0x045F}, {0xA0, 0x00A0}, {0xA1, 0x040E}, {0xA2, 0x045E}, {0xA3, 0x0408}, {0xA4, 0x00A4},
    {0xA5, 0x0490}, {0xA6, 0x00A6}, {0xA7, 0x00A7}, {0xA8, 0x0401}, {0xA9, 0x00A9}, {0xAA, 0x0404},
    {0xAB, 0x00AB}, {0xAC, 0x00AC}, {0xAD, 0x00AD}, {0xAE, 0x00AE}, {0xAF, 0x0407}, {0xB0, 0x00B0},
    {0xB1, 0x00B1}, {0xB2, 0x0406}, {0xB3, 0x0456}, {0xB4, 0x0491}, {0xB5, 0x00B5}, {0xB6, 0x00B6},
    {0xB7, 0x00B7}, {0xB8, 0x0451}, {0xB9, 0x2116}, {0xBA, 0x0454}, {0xBB, 0x00BB}, {0xBC, 0x0458},
    {0xBD, 0x0405}, {0xBE, 0x0455}, {0xBF, 0x0457}, {0xC0, 0x0410}, {0xC1, 0x0411}, {0xC2, 0x0412},
    {0xC3, 0x0413}, {0xC4, 0x0414}, {0xC5, 0x0415}, {0xC6, 0x0416}, {0xC7, 0x0417}, {0xC8, 0x0418},
    {0xC9, 0x0419}, {0xCA, 0x041A}, {0xCB, 0x041B}, {0xCC, 0x041C}, {0xCD, 0x041D}, {0xCE, 0x041E},
    {0xCF, 0x041F}, {0xD0, 0x0420}, {0xD1, 0x0421}, {0xD2, 0x0422}, {0xD3, 0x0423}, {0xD4, 0x0424},
    {0xD5, 0x0425}, {0xD6, 0x0426}, {0xD7, 0x0427}, {0xD8, 0x0428}, {0xD9, 0x0429}, {0xDA, 0x042A},
    {0xDB, 0x042B}, {0xDC, 0x042C}, {0xDD, 0x042D}, {0xDE, 0x042E}, {0xDF, 0x042F}, {0xE0, 0x0430},
    {0xE1, 0x0431}, {0xE2, 0x0432}, {0xE3, 0x0433}, {0xE4, 0x0434}, {0xE5, 0x0435}, {0xE6, 0x0436},
    {0xE7, 0x0437}, {0xE8, 0x0438}, {0xE9, 0x0439}, {0xEA, 0x043A}, {0xEB, 0x043B}, {0xEC, 0x043C},
    {0xED, 0x043D}, {0xEE, 0x043E}, {0xEF, 0x043F}, {0xF0, 0x0440}, {0xF1, 0x0441}, {0xF2, 0x0442},
    {0xF3, 0x0443}, {0xF4, 0x0444}, {0xF5, 0x0445}, {0xF6, 0x0446}, {0xF7, 0x0447}, {0xF8, 0x0448},
    {0xF9, 0x0449}, {0xFA, 0x044A}, {0xFB, 0x044B}, {0xFC, 0x044C}, {0xFD, 0x044D}, {0xFE, 0x044E},
    {0xFF, 0x044F},
};

TEST(Cp1251, EveryDefinedByteReadsAndWritesAsIconvHasIt) {
    // The 128 bytes from 0x80 to 0xFF less 0x98 make 127 rows. Stopping here keeps a dropped row
    // from quietly narrowing what the loops check.
    ASSERT_EQ(std::size(kIconvHighHalf), 127u);
    for (const auto& [byte, ch] : kIconvHighHalf) {
        // The byte is widened to int because a uint8_t would stream as a raw character, not a
        // number.
        EXPECT_EQ(cp1251ToUnicode(byte), ch) << "byte " << int{byte};
        EXPECT_EQ(unicodeToCp1251(ch), byte) << "U+" << std::hex << std::uint32_t{ch};
    }
    // The lower half isn't in the table: each byte there must stand for the code point of the same
    // value, so 0x41 reads as U+0041 and writes as 0x41 again.
    for (int byte = 0; byte < 0x80; ++byte) {
        EXPECT_EQ(cp1251ToUnicode(static_cast<std::uint8_t>(byte)), char32_t(byte));
        EXPECT_EQ(unicodeToCp1251(char32_t(byte)), byte);
    }
}

// The trip loses the byte: 0x98 reads as U+FFFD, which writes as 0x3F and not as 0x98.
TEST(Cp1251, UndefinedByteReadsAsReplacementWhichWritesAsQuestionMark) {
    EXPECT_EQ(cp1251ToUnicode(0x98), U'\uFFFD');
    EXPECT_EQ(unicodeToCp1251(U'\uFFFD'), '?');
}

// Guards the reverse lookup as a whole: a code point outside the table must never pick up a byte.
TEST(Cp1251, EveryOtherCodePointWritesAsQuestionMark) {
    // The table turned round. No code point occurs twice in it, so no row overwrites another.
    std::map<char32_t, std::uint8_t> known;
    for (const auto& [byte, ch] : kIconvHighHalf) {
        known[ch] = byte;
    }
    // Starts where the ASCII check above ends and runs through the surrogates too, which must also
    // give '?'.
    for (char32_t ch = 0x80; ch <= 0xFFFF; ++ch) {
        const auto found = known.find(ch);
        // U+0402 is in the map and expects 0x80, while U+0080 is not and expects '?', so a lookup
        // that passes high values straight through fails.
        const std::uint8_t expected = found == known.end() ? std::uint8_t{'?'} : found->second;
        // ASSERT ends the test at the first mismatch; a broken lookup could otherwise report up to
        // 65408 of them.
        ASSERT_EQ(unicodeToCp1251(ch), expected) << "U+" << std::hex << std::uint32_t{ch};
    }
    // Values the loop doesn't reach: a character above U+FFFF, the first value past Unicode's
    // range and the largest char32_t. Cut to 16 bits, 0x110000 would become 0 and write as a zero
    // byte.
    EXPECT_EQ(unicodeToCp1251(U'\U0001F3B1'), '?');
    EXPECT_EQ(unicodeToCp1251(0x110000), '?');
    EXPECT_EQ(unicodeToCp1251(0xFFFFFFFF), '?');
}

// Both texts are string objects that carry their length, so a row can hold a zero byte in the
// middle; `what` names the row when it fails.
struct Utf8Case {
    const char* what;
    std::string utf8;
    std::u32string expected;
};

TEST(Utf8, DecodesValidTextAndGivesOneReplacementPerBadByte) {
    // Many rows sit on either side of a limit: E0 9F BF would decode to 0x7FF, which fits in two
    // bytes, so it is refused, while E0 A0 80 is 0x800 and passes. A refused sequence costs one
    // U+FFFD for each of its bytes, and decoding goes on at the next good byte, as the kept "A"
    // shows. That row's literal is split because "\x82A" would be read as a single escape.
    const Utf8Case cases[] = {
        {"empty", "", U""},
        {"ASCII, Latin, a symbol", "Zo\xC3\xAB\xE2\x98\x83", U"Zo\u00EB\u2603"},
        {"Cyrillic", "\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA", U"\u0418\u0433\u0440\u043E\u043A"},
        {"four bytes", "\xF0\x9F\x8E\xB1", U"\U0001F3B1"},
        {"highest code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
        {"zero byte kept", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
        {"overlong zero", "\xC0\x80", U"\uFFFD\uFFFD"},
        {"overlong slash", "\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},
        {"overlong U+07FF, the largest", "\xE0\x9F\xBF", U"\uFFFD\uFFFD\uFFFD"},
        {"U+0800, the smallest of three bytes", "\xE0\xA0\x80", U"\u0800"},
        {"overlong U+007F in two bytes", "\xC1\xBF", U"\uFFFD\uFFFD"},
        {"U+0080, the smallest of two bytes", "\xC2\x80", U"\u0080"},
        {"overlong four bytes", "\xF0\x8F\xBF\xBF", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"U+D7FF, just below the surrogates", "\xED\x9F\xBF", U"\uD7FF"},
        {"surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"the last surrogate", "\xED\xBF\xBF", U"\uFFFD\uFFFD\uFFFD"},
        {"U+E000, just above the surrogates", "\xEE\x80\x80", U"\uE000"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"stray continuation", "a\x80z", U"a\uFFFDz"},
        {"cut at the end", "ok\xE2\x82", U"ok\uFFFD\uFFFD"},
        {"cut by a letter",
         "\xE2\x82"
         "A",
         U"\uFFFD\uFFFDA"},
        {"byte never used", "\xFF\xFE", U"\uFFFD\uFFFD"},
    };
    // EXPECT lets the remaining rows run after a failure, so one run shows every broken case.
    for (const Utf8Case& c : cases) {
        EXPECT_EQ(utf8ToU32(c.utf8), c.expected) << c.what;
    }
}

TEST(Utf8, EncodesEveryScalarValueBackAndReplacesTheRest) {
    // The boundary texts hold the last and first code points of neighbouring lengths, such as DF
    // BF (U+07FF) beside E0 A0 80 (U+0800), and the code points on both sides of the surrogates.
    for (const std::string text :
         {"", "Zo\xC3\xAB\xE2\x98\x83", "\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA", "\x7F\xC2\x80",
          "\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
          "\xED\x9F\xBF\xEE\x80\x80"}) {
        // Comparing with the original bytes tests both directions at once: a character wrongly
        // refused by the decoder would come back as EF BF BD.
        EXPECT_EQ(u32ToUtf8(utf8ToU32(text)), text);
    }
    // These values can't come out of valid UTF-8, so they are built directly. The surrogate and
    // the value past U+10FFFF each become EF BF BD, and the "x" between them survives.
    EXPECT_EQ(u32ToUtf8(std::u32string{0xD800, U'x', 0x110000}), "\xEF\xBF\xBDx\xEF\xBF\xBD");
}

}  // namespace
}  // namespace marble
