// What the tests that race replay tools on one FILE share: a starting table, the scripts, and a
// check of the file's bytes kept apart from the product's codec.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "leaders_file/file_bytes.h"

namespace marble::race {

namespace fs = std::filesystem;

// One entry as the file holds it, kept apart from the product's codec on purpose: the check
// must not share a fault with the code it checks.
struct Entry {
    int score;
    std::string name;
};

inline std::string fileForm(const Entry& entry) {
    // Appended, not `" " + ...`: GCC 12 at -O3 takes that concatenation for an overlap.
    std::string score(1, ' ');
    score += std::to_string(entry.score);
    std::string name = entry.name;
    score.resize(20, ' ');
    name.resize(20, ' ');
    return score + name;
}

inline std::string fileOf(const std::vector<Entry>& entries) {
    std::string bytes;
    for (const Entry& entry : entries) {
        bytes += fileForm(entry);
    }
    return bytes;
}

// Scores between which the two players' 10 and 5 rank; the last two fall off the table.
inline const std::vector<Entry> kStartingTable = {{50, "S1"}, {40, "S2"}, {30, "S3"},
                                                  {20, "S4"}, {12, "S5"}, {8, "S6"},
                                                  {4, "S7"},  {2, "S8"},  {1, "S9"}};
// Start-up, then moves worth `moves` × 5, then the name; what follows is the game over.
inline std::string scriptUpToGameOver(int moves, const std::string& name) {
    std::string script =
        "draws 0.0 0.2 0.4 0.01 0.01 0.5 0.5 0.99 0.99 0.6 0.7 0.8\n"
        "load\n"
        "click 1\nclick 2\n"
        "draws 0.5 0.1 0.6 0.1 0.7 0.1 0.1 0.1 0.1\n"
        "finish\n";
    if (moves == 2) {
        script +=
            "click 2\nclick 3\n"
            "draws 0.5 0.3 0.6 0.3 0.7 0.3 0.1 0.1 0.1\n"
            "finish\n";
    }
    return script + "name " + name +
           "\ndraws 0.0 0.2 0.4 0.01 0.01 0.5 0.5 0.99 0.99 0.6 0.7 0.8\n";
}

// A mode switch ends the game: the prompt gives the name, the score is recorded.
inline constexpr const char* kGameOver = "mode 1\n";

inline std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Nine records in file form: a blank, digits, blanks; a name, then blanks or zero bytes.
inline bool nineValidRecords(const std::string& bytes) {
    if (bytes.size() != static_cast<std::size_t>(marble::kTableBytes)) {
        return false;
    }
    for (std::size_t at = 0; at < bytes.size(); at += 40) {
        const std::string score = bytes.substr(at, 20);
        const std::size_t end = score.find(' ', 1);
        if (score[0] != ' ' || end == 1 ||
            score.substr(1, end - 1).find_first_not_of("0123456789") != std::string::npos ||
            (end != std::string::npos && score.find_first_not_of(' ', end) != std::string::npos)) {
            return false;
        }
    }
    return true;
}

}  // namespace marble::race
