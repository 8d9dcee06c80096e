// Reading a score text as a number, the table and file forms of a value, and the best-score
// rounding.
#include "leaders/score_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace marble {

namespace {

bool isDigit(char32_t ch) {
    return ch >= U'0' && ch <= U'9';
}

}  // namespace

double scoreValue(std::u32string_view text) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == U' ') {
        ++i;
    }
    // Gather the number as ASCII for from_chars, which reads it exactly and, unlike strtod,
    // ignores the locale (the window may have switched to one with a decimal comma).
    std::string number;
    if (i < text.size() && text[i] == U'-') {
        number.push_back('-');
        ++i;
    }
    bool anyDigit = false;
    bool wholeDigit = false;  // a digit before the point, after leading zeros
    bool point = false;
    for (; i < text.size(); ++i) {
        const char32_t ch = text[i];
        if (isDigit(ch)) {
            anyDigit = true;
            wholeDigit = wholeDigit || (!point && ch != U'0');
        } else if (ch == U'.' && !point) {
            point = true;
        } else {
            break;
        }
        number.push_back(static_cast<char>(ch));
    }
    if (!anyDigit) {
        return 0.0;
    }
    const bool negative = number.front() == '-';
    const char* first = number.data() + (negative ? 1 : 0);
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(first, number.data() + number.size(), value, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // Only a text far longer than a field gets here: too many digits before the point
        // saturate at the largest finite value, too many zeros after it give 0.
        value = wholeDigit ? std::numeric_limits<double>::max() : 0.0;
    } else if (error != std::errc{} || end != number.data() + number.size()) {
        return 0.0;
    }
    return negative ? -value : value;
}

double scoreValue(const FieldText& field) {
    return scoreValue(std::u32string_view(field.data(), field.size()));
}

std::u32string tableForm(double value) {
    if (std::isnan(value) || value == 0.0) {
        return U"0";  // also for -0: a lone minus sign in front of 0 would puzzle the player
    }
    if (std::isinf(value)) {
        value = std::copysign(std::numeric_limits<double>::max(), value);
    }
    // Fixed notation, shortest digits that read back as the same value: integral values come out
    // as plain digits, fractions without an exponent. 5e-324 needs the longest, 327 characters.
    std::array<char, 400> digits{};
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                      std::chars_format::fixed);
    return std::u32string(digits.data(), result.ptr);
}

std::u32string fileForm(double value) {
    std::u32string text = tableForm(value);
    if (text.front() != U'-') {
        text.insert(text.begin(), U' ');
    }
    return text;
}

std::int32_t roundedScore(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    // Half to even, spelled out so it doesn't hang on the current rounding mode.
    double rounded = std::round(value);
    if (std::fabs(value - std::trunc(value)) == 0.5) {
        rounded = 2.0 * std::round(value / 2.0);
    }
    constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
    constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
    if (rounded <= kLowest) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if (rounded >= kHighest) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(rounded);
}

}  // namespace marble
