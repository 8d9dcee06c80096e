// Score texts: the value rule, the two written forms, the best-score rounding, the field storage.
#include "leaders/score_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "leaders/cp1251.h"
#include "leaders/leader_record.h"

namespace marble {
namespace {

// Failure messages need this: a narrow stream has no inserter for std::u32string.
std::string utf8(std::u32string_view text) {
    return u32ToUtf8(text);
}

// The value is compared for exact equality, so each literal must be the very double the reading
// yields.
struct ValueCase {
    std::u32string text;
    double value;
};

// The reading passes over blanks, takes one optional minus, then digits, a point and more digits,
// and stops at the first character that doesn't fit: "1.2.3" stops at its second point and gives
// 1.2. Digits may be missing on one side of the point but not on both, so "7." is 7 and "." is 0.
TEST(ScoreValue, ReadsBlanksSignDigitsAndFractionThenStops) {
    const ValueCase cases[] = {
        {U" 150                ", 150},
        {U"150", 150},
        {U"-3", -3},
        {U"  -42 ", -42},
        {U"12.5x", 12.5},
        {U"  .5", 0.5},
        {U"7.", 7},
        {U"-.25", -0.25},
        {U"1.2.3", 1.2},
        {U"007", 7},
        {U"99bottles", 99},
        {U"12 34", 12},
        {U"2147483648", 2147483648.0},
        {U"99999999999999999999", 1e20},
        {U"0.1", 0.1},  // from_chars' correctly rounded reading, the one to_chars gives back
        {U"", 0},
        {U"abc", 0},
        {U"-", 0},
        {U".", 0},
        {U"-.", 0},
        {U"- 5", 0},      // the sign must touch the digits
        {U"+5", 0},       // no plus sign in the rule
        {U"\t5", 0},      // only U+0020 counts as a blank
        {U"\u00A05", 0},  // not even the no-break space
        {U"\uFF15", 0},   // a fullwidth digit is no digit
        {U"1e5", 1},      // no exponent either
        {U"                    ", 0},
        {std::u32string(20, U'\0'), 0},
        {U"5" + std::u32string(19, U'\0'), 5},
        {U" " + std::u32string(19, U'\0'), 0},
    };
    for (const ValueCase& c : cases) {
        EXPECT_EQ(scoreValue(c.text), c.value) << '"' << utf8(c.text) << '"';
    }
}

// Only a text longer than any field can overflow a double; the reading still gives a number.
TEST(ScoreValue, TextBeyondDoubleRangeSaturatesOrVanishes) {
    // 400 nines are about 1e400, while the largest double is about 1.8e308.
    EXPECT_EQ(scoreValue(std::u32string(400, U'9')), std::numeric_limits<double>::max());
    EXPECT_EQ(scoreValue(U"-" + std::u32string(400, U'9')), -std::numeric_limits<double>::max());
    // 1e-401 lies below the smallest subnormal, about 4.9e-324, so it becomes zero.
    EXPECT_EQ(scoreValue(U"0." + std::u32string(400, U'0') + U"1"), 0.0);
    // Length alone must not saturate: the text has 405 digits, but the leading zeros leave 12.
    EXPECT_EQ(scoreValue(U"000" + std::u32string(400, U'0') + U"12"), 12.0);
}

// The two forms differ only for values without a minus: 150 gains a leading blank in the file
// form, -3 is the same in both.
struct FormCase {
    double value;
    std::u32string table;
    std::u32string file;
};

TEST(ScoreForms, TableFormHasNoBlankAndFileFormOneBlankOrTheMinus) {
    const FormCase cases[] = {
        {150, U"150", U" 150"},
        {0, U"0", U" 0"},
        {-0.0, U"0", U" 0"},
        {-3, U"-3", U"-3"},
        {12.5, U"12.5", U" 12.5"},
        {-0.25, U"-0.25", U"-0.25"},
        {0.1, U"0.1", U" 0.1"},
        {1.0 / 3, U"0.3333333333333333", U" 0.3333333333333333"},
        {2147483647, U"2147483647", U" 2147483647"},
        {-2147483648.0, U"-2147483648", U"-2147483648"},
        {1e20, U"100000000000000000000", U" 100000000000000000000"},
        {1e-7, U"0.0000001", U" 0.0000001"},
        {-1e-7, U"-0.0000001", U"-0.0000001"},
    };
    for (const FormCase& c : cases) {
        EXPECT_EQ(tableForm(c.value), c.table) << c.value;
        EXPECT_EQ(fileForm(c.value), c.file) << c.value;
        // Both forms must read back to the double they came from, which is why a third needs all
        // sixteen of its digits. Negative zero is written without its sign and comes back as plain
        // zero.
        EXPECT_EQ(scoreValue(c.table), c.value == 0 ? 0.0 : c.value) << c.value;
        EXPECT_EQ(scoreValue(c.file), c.value == 0 ? 0.0 : c.value) << c.value;
    }
}

TEST(ScoreForms, ExtremeValuesStayDigitsWithoutExponent) {
    const double extremes[] = {std::numeric_limits<double>::max(),
                               -std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::infinity()};
    for (const double value : extremes) {
        const std::u32string text = tableForm(value);
        // Letters fail here, so neither an exponent nor "inf" can pass as a score.
        EXPECT_EQ(text.find_first_not_of(U"-0123456789."), std::u32string::npos) << value;
        // Infinity has no digits of its own, so its text must read back as the largest double; the
        // two finite extremes must survive exactly.
        EXPECT_EQ(scoreValue(text), std::isinf(value) ? std::numeric_limits<double>::max() : value);
    }
    // NaN equals nothing, itself included, so the read-back check above can't cover it.
    EXPECT_EQ(tableForm(std::nan("")), U"0");
}

struct RoundCase {
    double value;
    std::int32_t rounded;
};

// Ties go to the even neighbour: 2.5 gives 2, 3.5 gives 4. The values one step beside a tie catch
// rounding by adding a half, since 0.49999999999999994 + 0.5 is already 1.0 in doubles.
// 2147483647.5 would round to 2147483648, one past the range, and is clamped.
TEST(RoundedScore, HalfToEvenClampedTo32Bits) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    const RoundCase cases[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {3.5, 4},
        {-0.5, 0},
        {-2.5, -2},
        {-3.5, -4},
        {2.4999999999999996, 2},
        {2.5000000000000004, 3},
        {0.49999999999999994, 0},
        {12.7, 13},
        {-12.7, -13},
        {2147483646.5, 2147483646},
        {2147483647.4, kMax},
        {2147483647.5, kMax},
        {1e19, kMax},
        {std::numeric_limits<double>::infinity(), kMax},
        {-2147483648.5, kMin},
        {-1e19, kMin},
        {-std::numeric_limits<double>::infinity(), kMin},
        {std::nan(""), 0},
    };
    for (const RoundCase& c : cases) {
        // Hexadecimal output keeps 2.5 and 2.5000000000000004 apart in a failure message.
        EXPECT_EQ(roundedScore(c.value), c.rounded) << std::hexfloat << c.value;
    }
}

struct StoreCase {
    std::u32string text;
    std::u32string field;
};

// Places are counted in code points, not bytes or UTF-16 units: the emoji takes one place, leaving
// 19 of the 25 letters after it.
TEST(FieldText, StoreCutsAtTwentyAndPadsWithBlanks) {
    const StoreCase cases[] = {
        {U"", U"                    "},
        {U"Игрок", U"Игрок               "},
        {U"exactly twenty chars", U"exactly twenty chars"},
        {U"twenty-one characters", U"twenty-one character"},
        {U"\U0001F3B1" + std::u32string(25, U'ж'), U"\U0001F3B1" + std::u32string(19, U'ж')},
    };
    for (const StoreCase& c : cases) {
        FieldText field;
        // The filler exposes any place storeText leaves unwritten, as it must overwrite all
        // twenty.
        field.fill(U'#');
        storeText(field, c.text);
        EXPECT_EQ(std::u32string(field.begin(), field.end()), c.field) << utf8(c.text);
    }
}

TEST(FieldText, CaptionDropsZeroCharactersOnly) {
    FieldText field{};
    EXPECT_EQ(captionText(field), "");
    storeText(field, U"Zoë ☃");
    EXPECT_EQ(captionText(field), "Zoë ☃" + std::string(15, ' '));
    // Zeroing the "o" and the last blank removes both from the caption, closing the gap: 15
    // trailing blanks become 14, and those left are kept.
    field[1] = 0;
    field[19] = 0;
    EXPECT_EQ(captionText(field), "Zë ☃" + std::string(14, ' '));
}

}  // namespace
}  // namespace marble
