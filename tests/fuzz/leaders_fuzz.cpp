// libFuzzer target: any FILE content, any score, any name bytes through a load and a recording.
//
// Input layout, as FuzzedDataProvider takes it: the name's bytes first, then the file content;
// from the end, the score (4 bytes, little-endian, offset by 2^31) and before it the name length
// (1 byte, mod 65). The seeds in seeds/ are laid out that way.
#include <fuzzer/FuzzedDataProvider.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "leaders/cp1251.h"
#include "leaders/leader_record.h"
#include "leaders/score_text.h"
#include "leaders_file/file_bytes.h"
#include "leaders_file/load_and_record.h"
#include "leaders_file/record_file_name.h"

namespace {

using namespace marble;
using Bytes = std::vector<std::uint8_t>;

void require(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

// One private folder for the whole run; every input rewrites its FILE from scratch.
const std::filesystem::path& privateFile() {
    static const std::filesystem::path file = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "leaders-fuzz-XXXXXX").string();
        require(::mkdtemp(pattern.data()) != nullptr, "mkdtemp");
        static const std::filesystem::path folder = pattern;
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
        return folder / kRecordFileName;
    }();
    return file;
}

Bytes readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

FieldText stored(std::u32string_view text) {
    FieldText field{};
    storeText(field, text);
    return field;
}

// The name as it comes back from the file: each character through the code page and back.
FieldText throughCodePage(const FieldText& field) {
    FieldText back{};
    for (int i = 0; i < kFieldChars; ++i) {
        back[i] = cp1251ToUnicode(unicodeToCp1251(field[i]));
    }
    return back;
}

// A value whose file form fits the 20 characters reads back exactly (shortest round-trip digits);
// a longer one was cut by the store and can't be compared.
bool fitsFileForm(double value) {
    return fileForm(value).size() <= kFieldChars;
}

// Digits, maybe a sign and a point, from the first character on; then nothing but blanks.
bool isTableForm(const FieldText& field) {
    const std::u32string_view text(field.data(), field.size());
    const std::size_t end = text.find(U' ');
    return end != 0 && text.substr(0, end).find_first_not_of(U"-0123456789.") == text.npos &&
           (end == text.npos || text.find_first_not_of(U' ', end) == text.npos);
}

void checkUtf8(const std::string& name) {
    const std::u32string text = utf8ToU32(name);
    for (const char32_t ch : text) {
        require(ch <= 0x10FFFF && (ch < 0xD800 || ch > 0xDFFF), "decoded a non-scalar value");
    }
    require(utf8ToU32(u32ToUtf8(text)) == text, "UTF-8 re-encoding changed the text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto score = input.ConsumeIntegral<std::int32_t>();
    const auto nameLength = input.ConsumeIntegralInRange<std::size_t>(0, 64);
    const std::string name = input.ConsumeBytesAsString(nameLength);
    const Bytes content = input.ConsumeRemainingBytes<std::uint8_t>();
    checkUtf8(name);

    const std::filesystem::path& file = privateFile();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(content.data()),
                  static_cast<std::streamsize>(content.size()));
        require(out.good(), "writing the input file");
    }

    LeaderTable leaders{};
    SeenBytes seen;
    FileProblem problem;
    const std::int32_t best = loadLeaders(file, leaders, seen, problem);
    require(!problem, "load of a plain file reported a problem");
    require(best >= 0, "best score below 0");
    for (const LeaderRecord& entry : leaders) {
        require(isTableForm(entry.scoreText), "loaded score text is not in table form");
    }

    const LeaderTable before = leaders;
    const int rank = rankFor(leaders, score);
    require(rank >= 0 && rank <= kLeaderRanks, "rank out of range");
    problem = recordScore(file, leaders, seen, score, name);
    require(!problem, "recording into a plain file reported a problem");

    // The rank: the first entry the score strictly beats.
    for (int k = 0; k < (rank == 0 ? kLeaderRanks : rank - 1); ++k) {
        require(!(score > scoreValue(before[k].scoreText)), "an entry above the rank is beaten");
    }
    require(rank == 0 || score > scoreValue(before[rank - 1].scoreText),
            "entry at rank not beaten");

    // The table: ranks above untouched, the new entry, the rest moved down by one.
    for (int k = 0; k < kLeaderRanks; ++k) {
        if (rank == 0 || k < rank - 1) {
            require(leaders[k] == before[k], "an entry above the rank changed");
        } else if (k == rank - 1) {
            require(leaders[k].nameText == stored(utf8ToU32(name)), "new entry's name");
            require(scoreValue(leaders[k].scoreText) == score, "new entry's score");
        } else {
            require(leaders[k] == before[k - 1], "an entry below the rank didn't move down");
        }
    }

    // The file: never shorter, the table at its head, everything after it as it was.
    const Bytes after = readAll(file);
    require(after.size() == std::max<std::size_t>(content.size(), kTableBytes), "file length");
    require(content.size() <= kTableBytes || std::equal(content.begin() + kTableBytes,
                                                        content.end(), after.begin() + kTableBytes),
            "bytes beyond the nine records changed");
    for (int k = 0; k < kLeaderRanks; ++k) {
        const LeaderRecord written = decodeRecord(after.data() + k * kRecordBytes);
        require(written.nameText == throughCodePage(leaders[k].nameText), "name in the file");
        require(written.scoreText[0] == U' ' || written.scoreText[0] == U'-', "file form's start");
        const double value = scoreValue(leaders[k].scoreText);
        require(!fitsFileForm(value) || scoreValue(written.scoreText) == value,
                "score in the file");
    }

    // A fresh start sees the same values and the same names, up to the code page.
    LeaderTable again{};
    SeenBytes fresh;
    loadLeaders(file, again, fresh, problem);
    require(!problem, "reload reported a problem");
    for (int k = 0; k < kLeaderRanks; ++k) {
        require(again[k].nameText == throughCodePage(leaders[k].nameText), "reloaded name");
        const double value = scoreValue(leaders[k].scoreText);
        require(!fitsFileForm(value) || scoreValue(again[k].scoreText) == value, "reloaded score");
    }
    return 0;
}
