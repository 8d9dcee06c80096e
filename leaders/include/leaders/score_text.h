// The two text forms of a score and the rule that reads a score text back as a number.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "leaders/leader_record.h"

namespace marble {

// Leading blanks skipped; an optional minus sign, digits, an optional point and fraction; reading
// stops at the first other character. No digit there (blanks, zero characters, letters) reads 0.
double scoreValue(std::u32string_view text);
double scoreValue(const FieldText& field);

// Table form: the digits, a minus sign first if negative, no blank in front.
std::u32string tableForm(double value);
// File form: one blank (or the minus sign in its place), then the digits.
std::u32string fileForm(double value);

// The value as the best score takes it: rounded half to even and clamped to 32 bits.
std::int32_t roundedScore(double value);

}  // namespace marble
