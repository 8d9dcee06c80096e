// One leaderboard entry: two text fields of exactly 20 characters, and how texts are stored in
// them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace marble {

inline constexpr int kFieldChars = 20;
inline constexpr int kLeaderRanks = 9;

// Characters are Unicode code points; 0 is the "zero character" of a field never stored into.
using FieldText = std::array<char32_t, kFieldChars>;

struct LeaderRecord {
    FieldText scoreText{};
    FieldText nameText{};
    friend bool operator==(const LeaderRecord&, const LeaderRecord&) = default;
};

using LeaderTable = std::array<LeaderRecord, kLeaderRanks>;

// Takes the first 20 characters of text and pads the rest of the field with blanks.
void storeText(FieldText& field, std::u32string_view text);

// The field as shown in a caption: every character but the zero characters, as UTF-8.
std::string captionText(const FieldText& field);

}  // namespace marble
