// The table load and the recording of a score, checked on the table and byte for byte on the file.
#include "leaders_file/load_and_record.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "leaders/cp1251.h"
#include "leaders/score_text.h"

#include "file_fixture.h"

namespace marble {
namespace {

using test_support::Bytes;
using test_support::bytesOf;
using test_support::readFileBytes;
using test_support::writeFileBytes;

// The bytes are spelled out, so the expected file contents don't depend on the UTF-8 conversion
// that the tests check.
constexpr const char* kIgrok = "\xC8\xE3\xF0\xEE\xEA";  // "Игрок" in code page 1251

// A 20-byte field: the text, then `pad` to the end.
Bytes field(std::string_view text, std::uint8_t pad = ' ') {
    Bytes bytes = bytesOf(text);
    // Besides padding a short text, this cuts one longer than a field, so a record built from it
    // can't shift the records after it.
    bytes.resize(kFieldChars, pad);
    return bytes;
}

// The score field comes first, padded with blanks whatever `namePad` is. Only the name's padding
// varies, because zero bytes there set a rank that never held a name apart from one whose name is
// blank.
Bytes recordBytes(std::string_view score, std::string_view name, std::uint8_t namePad = ' ') {
    Bytes bytes = field(score);
    const Bytes nameBytes = field(name, namePad);
    bytes.insert(bytes.end(), nameBytes.begin(), nameBytes.end());
    return bytes;
}

// A rank that never held a name, as the first recording writes it.
Bytes emptyRank() {
    // The score is a written 0 padded with blanks, while the name is twenty zero bytes. Recording
    // an empty name gives twenty blanks instead.
    return recordBytes(" 0", "", 0);
}

Bytes join(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

Bytes repeat(const Bytes& part, int times) {
    Bytes all;
    for (int i = 0; i < times; ++i) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

std::string trimmed(std::string text) {
    // For a text that is empty or only blanks the search returns npos, and npos + 1 wraps to 0, so
    // the whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

std::vector<std::string> names(const LeaderTable& leaders) {
    std::vector<std::string> shown;
    for (const LeaderRecord& entry : leaders) {
        // Trimming makes a blank name and a never-written one both show as "". Tests that must
        // tell them apart compare the file's bytes or the untrimmed caption.
        shown.push_back(trimmed(captionText(entry.nameText)));
    }
    return shown;
}

std::vector<std::string> scores(const LeaderTable& leaders) {
    std::vector<std::string> shown;
    for (const LeaderRecord& entry : leaders) {
        shown.push_back(trimmed(captionText(entry.scoreText)));
    }
    return shown;
}

// gtest builds a new fixture for each test, so the table and the seen bytes last for one test.
// Load and record work on the same `leaders` and `seen`; a test that loops over cases resets
// `leaders` itself but carries `seen` on from case to case.
class LeaderBoard : public test_support::FolderTest {
  protected:
    // Returns the best score. Trouble with the file lands in `problem`, so a test has to look
    // there after the call; `record` returns its problem instead and leaves that field alone.
    std::int32_t load() { return loadLeaders(file(), leaders, seen, problem); }
    FileProblem record(std::int32_t score, std::string_view name) {
        return recordScore(file(), leaders, seen, score, name);
    }
    // What a fresh start of the game would see in the file now.
    LeaderTable reloaded() {
        // The load gets its own table, seen bytes and problem, so neither the result nor the
        // fixture's state for the next recording is influenced by the other.
        LeaderTable again{};
        SeenBytes fresh;
        FileProblem reloadProblem;
        loadLeaders(file(), again, fresh, reloadProblem);
        EXPECT_FALSE(reloadProblem) << reloadProblem.message;
        return again;
    }

    LeaderTable leaders{};
    SeenBytes seen;
    FileProblem problem;
};

// A missing file is no problem: the load creates it with no bytes in it, and only a recording
// fills it.
TEST_F(LeaderBoard, FirstLoadCreatesAnEmptyFileAndShowsNineEmptyRanks) {
    EXPECT_EQ(load(), 0);
    EXPECT_FALSE(problem) << problem.message;
    EXPECT_EQ(std::filesystem::file_size(file()), 0u);
    for (const LeaderRecord& entry : leaders) {
        EXPECT_EQ(captionText(entry.nameText), "");
        // The score caption has the full width of twenty characters, one digit and nineteen
        // blanks, whereas the name caption of an unnamed rank has no characters.
        EXPECT_EQ(captionText(entry.scoreText), "0" + std::string(19, ' '));
    }
}

TEST_F(LeaderBoard, FirstRecordingWritesAllNineRecordsByteForByte) {
    load();
    EXPECT_FALSE(record(150, "Игрок"));
    // In the file a score starts with a blank, " 150"; in the table it starts with its first
    // digit. The eight ranks nobody reached are written too, which brings the file to its full 360
    // bytes.
    EXPECT_EQ(readFileBytes(file()), join({recordBytes(" 150", kIgrok), repeat(emptyRank(), 8)}));
    EXPECT_EQ(captionText(leaders[0].scoreText), "150" + std::string(17, ' '));
    EXPECT_EQ(reloaded(), leaders);
}

// Each recording moves ranks down and rewrites the table, and on the way the zero bytes of an
// unnamed rank could turn into blanks. The scores come out of order so that C is inserted between
// A and B, not just appended.
TEST_F(LeaderBoard, NeverNamedRanksKeepZeroBytesAcrossRecordings) {
    load();
    for (const auto& [score, name] : {std::pair{150, "A"}, {120, "B"}, {130, "C"}}) {
        ASSERT_FALSE(record(score, name));
    }
    // From here the table is what the file gave back, so the last recording also shows that zero
    // bytes survive being read and written again.
    leaders = reloaded();
    ASSERT_FALSE(record(10, "D"));
    EXPECT_EQ(readFileBytes(file()),
              join({recordBytes(" 150", "A"), recordBytes(" 130", "C"), recordBytes(" 120", "B"),
                    recordBytes(" 10", "D"), repeat(emptyRank(), 5)}));
    EXPECT_EQ(names(reloaded()),
              (std::vector<std::string>{"A", "C", "B", "D", "", "", "", "", ""}));
}

// Nine ranks 900 down to 100 named A to I, their score texts written in several hand-edited ways.
Bytes fullTable() {
    // A has no leading blank and C has two, with a letter after its digits. They still load as 900
    // and 700.
    return join({recordBytes("900", "A"), recordBytes(" 800", "B"), recordBytes("  700x", "C"),
                 recordBytes(" 600", "D"), recordBytes(" 500", "E"), recordBytes(" 400", "F"),
                 recordBytes(" 300", "G"), recordBytes(" 200", "H"), recordBytes(" 100", "I")});
}

struct InsertCase {
    const char* what;
    std::int32_t score;
    // Counted from 1, with 0 for a score that gets no rank.
    int rank;
    std::vector<std::string> names;
};

TEST_F(LeaderBoard, ScoreGoesAboveTheFirstEntryItBeatsAndTiesGoBelow) {
    const InsertCase cases[] = {
        {"top", 1000, 1, {"new", "A", "B", "C", "D", "E", "F", "G", "H"}},
        {"just above the top", 901, 1, {"new", "A", "B", "C", "D", "E", "F", "G", "H"}},
        {"tie with the top", 900, 2, {"A", "new", "B", "C", "D", "E", "F", "G", "H"}},
        {"middle tie", 500, 6, {"A", "B", "C", "D", "E", "new", "F", "G", "H"}},
        {"bottom", 101, 9, {"A", "B", "C", "D", "E", "F", "G", "H", "new"}},
        {"tie with the bottom", 100, 0, {"A", "B", "C", "D", "E", "F", "G", "H", "I"}},
        {"beats none", 1, 0, {"A", "B", "C", "D", "E", "F", "G", "H", "I"}},
    };
    for (const InsertCase& c : cases) {
        writeFileBytes(file(), fullTable());
        leaders = {};
        load();
        // Asked before the recording, because afterwards the table already holds the new entry and
        // the answer would differ.
        EXPECT_EQ(rankFor(leaders, c.score), c.rank) << c.what;
        ASSERT_FALSE(record(c.score, "new")) << c.what;
        EXPECT_EQ(names(leaders), c.names) << c.what;
        if (c.rank != 0) {
            EXPECT_EQ(scores(leaders)[c.rank - 1], std::to_string(c.score)) << c.what;
        }
        // Every record is rewritten in file form, the hand-edited ones too.
        EXPECT_EQ(reloaded(), leaders) << c.what;
        const Bytes written = readFileBytes(file());
        ASSERT_EQ(written.size(), 360u) << c.what;
        for (int k = 0; k < kLeaderRanks; ++k) {
            // The score field of rank k + 1, twenty bytes from offset 40 × k. This runs for the
            // cases without a rank as well, so even a score that doesn't enter the table causes
            // the rewrite.
            const std::string text(written.begin() + k * kRecordBytes,
                                   written.begin() + k * kRecordBytes + kFieldChars);
            EXPECT_EQ(text,
                      " " + scores(leaders)[k] + std::string(19 - scores(leaders)[k].size(), ' '))
                << c.what << ", rank " << k + 1;
        }
    }
}

// Nothing sorts the table. 70 goes above 50, the first lower entry from the top, although 700
// stands further down. The ranks missing from the short file count as 0 without a name.
TEST_F(LeaderBoard, OutOfOrderFileStaysOutOfOrderAndBestIsTheLargest) {
    writeFileBytes(file(), join({recordBytes(" 100", "A"), recordBytes(" 50", "B"),
                                 recordBytes(" 700", "C"), recordBytes(" 20", "D")}));
    EXPECT_EQ(load(), 700);
    ASSERT_FALSE(record(70, "new"));
    EXPECT_EQ(scores(leaders),
              (std::vector<std::string>{"100", "70", "50", "700", "20", "0", "0", "0", "0"}));
    EXPECT_EQ(names(reloaded()),
              (std::vector<std::string>{"A", "new", "B", "C", "D", "", "", "", ""}));
}

struct NameCase {
    const char* what;
    std::string name;  // UTF-8, as the name prompt hands it over
    Bytes bytes;       // the name field in the file
};

TEST_F(LeaderBoard, NameIsCutToTwentyPaddedWithBlanksAndUnmappableBecomesQuestionMark) {
    // Each broken byte gives one question mark, so the three between a and z give three. The four
    // bytes of the emoji are one character and give one, which leaves room for nineteen of the
    // digits. That literal is split because a hex escape would take in the digits after it.
    const NameCase cases[] = {
        {"Cyrillic", "Игрок", field(kIgrok)},
        {"empty", "", field("")},
        {"exactly twenty", "Абвгдежзийклмнопрсту",
         bytesOf(
             "\xC0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF\xF0\xF1\xF2\xF3")},
        {"cut after twenty", "twenty-one characters!", bytesOf("twenty-one character")},
        {"e with diaeresis and a snowman are not in the code page", "Zoë☃", field("Zo??")},
        {"yo, numero sign, euro", "Ёжик №1 €", field("\xA8\xE6\xE8\xEA \xB9\x31 \x88")},
        {"broken UTF-8", "a\xFF\xC0\x80z", field("a???z")},
        {"emoji counts as one character",
         "\xF0\x9F\x8E\xB1"
         "123456789012345678901",
         bytesOf("?1234567890123456789")},
    };
    for (const NameCase& c : cases) {
        // Without the old file the load starts from an empty table, so the new entry lands on rank
        // 1 and its name is bytes 20 to 39 of the file.
        std::filesystem::remove(file());
        leaders = {};
        load();
        ASSERT_FALSE(record(5, c.name)) << c.what;
        const Bytes written = readFileBytes(file());
        ASSERT_EQ(written.size(), 360u) << c.what;
        EXPECT_EQ(Bytes(written.begin() + kFieldChars, written.begin() + kRecordBytes), c.bytes)
            << c.what;
    }
}

struct ValueCase {
    const char* what;
    std::string scoreText;  // the score field of the only record in the file
    std::string shown;      // the table form after loading
    std::int32_t best;
};

TEST_F(LeaderBoard, FractionsAndScoresBeyond32BitsShowAsDigitsAndRoundForTheBest) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // The text shown and the best score are derived separately: 3000000000 keeps its digits while
    // the best stops at the 32-bit maximum. Twenty nines are read as a double, which rounds to 1
    // followed by twenty zeros; cutting that to twenty characters drops the last zero.
    const ValueCase cases[] = {
        {"fraction rounds down", " 12.25", "12.25", 12},
        {"half rounds to even, down", " 12.5", "12.5", 12},
        {"half rounds to even, up", " 13.5", "13.5", 14},
        {"below one half", " 0.5", "0.5", 0},
        {"beyond 32 bits", " 3000000000", "3000000000", kMax},
        {"largest 32-bit value", "2147483647", "2147483647", kMax},
        {"twenty digits, cut to twenty in table form", "99999999999999999999",
         "10000000000000000000", kMax},
        {"negative is no best", "-5", "-5", 0},
        {"fraction digits beyond double precision", " 0.12345678901234567", "0.12345678901234566",
         0},
        {"garbage reads 0", "abc", "0", 0},
        {"trailing text dropped", " 42 points", "42", 42},
    };
    for (const ValueCase& c : cases) {
        writeFileBytes(file(), recordBytes(c.scoreText, "X"));
        leaders = {};
        EXPECT_EQ(load(), c.best) << c.what;
        EXPECT_EQ(scores(leaders)[0], c.shown) << c.what;
    }
}

// A fraction keeps its digits when rewritten. A negative score has its minus sign where others
// have the blank, so "-3" stays as it is, and 1 is inserted above it.
TEST_F(LeaderBoard, FractionIsWrittenBackInFileForm) {
    writeFileBytes(file(), join({recordBytes(" 12.5", "A"), recordBytes("-3", "B")}));
    load();
    ASSERT_FALSE(record(1, "new"));
    const Bytes written = readFileBytes(file());
    EXPECT_EQ(Bytes(written.begin(), written.begin() + 3 * kRecordBytes),
              join({recordBytes(" 12.5", "A"), recordBytes(" 1", "new"), recordBytes("-3", "B")}));
}

TEST_F(LeaderBoard, PartialLastRecordKeepsItsBytesAndZerosAfter) {
    const Bytes eight = repeat(recordBytes(" 10", "P"), 8);
    // Five bytes of the ninth name are there, the other fifteen are missing.
    writeFileBytes(file(), join({eight, recordBytes(" 77", "Annaa")}));
    // Cuts the 360 bytes to 320 + 20 + 5 = 345, in the middle of the ninth name.
    std::filesystem::resize_file(file(), 8 * kRecordBytes + kFieldChars + 5);
    load();
    EXPECT_EQ(scores(leaders)[8], "77");
    EXPECT_EQ(captionText(leaders[8].nameText), "Annaa");
    // The missing bytes count as zeros, not blanks, so the name ends right after its fifth
    // character.
    EXPECT_EQ(leaders[8].nameText[5], U'\0');

    // The table isn't reset before this load, so 77 and Annaa are still in it. Both must give way,
    // though the file has just two bytes of the ninth score and none of its name.
    writeFileBytes(file(), join({eight, bytesOf(" 6")}));
    load();
    EXPECT_EQ(scores(leaders)[8], "6");
    EXPECT_EQ(captionText(leaders[8].nameText), "");
}

TEST_F(LeaderBoard, RecordsFromTheTenthOnAreNeitherReadNorChanged) {
    // Both scores are higher than those in the table, so a load that read too far would return a
    // best above 500.
    const Bytes tail = join({recordBytes(" 99999", "tenth"), bytesOf(" 88888 eleventh, cut")});
    writeFileBytes(file(), join({recordBytes(" 500", "A"), repeat(emptyRank(), 8), tail}));
    EXPECT_EQ(load(), 500);
    ASSERT_FALSE(record(600, "new"));
    EXPECT_EQ(readFileBytes(file()), join({recordBytes(" 600", "new"), recordBytes(" 500", "A"),
                                           repeat(emptyRank(), 7), tail}));
}

TEST_F(LeaderBoard, GarbageLoadsAsNumbersAndNamesAndIsRewrittenInFileForm) {
    const unsigned seed = std::random_device{}();
    // The noise differs on each run; the printed seed is what lets a failing run be repeated.
    std::cout << "seed " << seed << '\n';
    std::mt19937 random(seed);
    Bytes noise(400);
    for (std::uint8_t& byte : noise) {
        byte = static_cast<std::uint8_t>(random());
    }
    for (const Bytes& garbage : {Bytes(360, 0xFF), Bytes(360, 0x98), Bytes(100, '9'), noise}) {
        writeFileBytes(file(), garbage);
        leaders = {};
        load();
        EXPECT_FALSE(problem) << problem.message;
        for (const std::string& shown : scores(leaders)) {
            // Rules out letters, so exponents and words such as "nan" or "inf" can't reach the
            // table.
            EXPECT_EQ(shown.find_first_not_of("-0123456789."), std::string::npos) << shown;
        }
        ASSERT_FALSE(record(1, "new"));
        const Bytes written = readFileBytes(file());
        // A recording extends a short file to the full table but doesn't shorten a longer one: 100
        // bytes become 360, and the 400 of noise stay 400.
        ASSERT_EQ(written.size(), std::max<std::size_t>(garbage.size(), 360));
        for (int k = 0; k < kLeaderRanks; ++k) {
            const std::uint8_t first = written[k * kRecordBytes];
            EXPECT_TRUE(first == ' ' || first == '-') << "rank " << k + 1;
        }
        // Only the noise has bytes past the table. For the other inputs the minimum is their own
        // size, so the range is empty and the comparison holds.
        EXPECT_TRUE(std::equal(garbage.begin() + std::min<std::size_t>(garbage.size(), 360),
                               garbage.end(), written.begin() + 360));
    }
}

TEST_F(LeaderBoard, DirectoryNamedLikeTheFileLeavesTheTableAsItWas) {
    // The entry is put straight into the table, since no file can supply it here. It shows that a
    // failed load returns the best of the table in memory, 300, and not 0.
    storeText(leaders[0].scoreText, U"300");
    storeText(leaders[0].nameText, U"Old");
    const LeaderTable before = leaders;
    std::filesystem::create_directory(file());

    EXPECT_EQ(load(), 300);
    EXPECT_EQ(problem.message, file().string() + ": cannot open: Is a directory");
    EXPECT_EQ(leaders, before);

    // The game goes on with the new entry in memory; only the file misses it.
    EXPECT_TRUE(record(500, "new"));
    EXPECT_EQ(names(leaders)[0], "new");
    EXPECT_EQ(names(leaders)[1], "Old");
    EXPECT_TRUE(std::filesystem::is_directory(file()));
}

TEST_F(LeaderBoard, FullDeviceBehindTheNameReportsNoSpace) {
    // Reads from this device succeed and writes to it fail for lack of space, so the failure comes
    // at the write and not at the open.
    std::filesystem::create_symlink("/dev/full", file());
    load();
    EXPECT_EQ(record(150, "Игрок").message,
              file().string() + ": cannot write: No space left on device");
}

TEST_F(LeaderBoard, ReadOnlyFileStillLoadsAndRecordingLeavesItAlone) {
    const Bytes old = join({recordBytes(" 800", "A"), repeat(emptyRank(), 8)});
    writeFileBytes(file(), old);
    std::filesystem::permissions(file(), std::filesystem::perms::owner_read);
    // Permission bits don't hold back root, so under a root account the recording would open the
    // file and the test would fail.
    test_support::runUnprivileged(folder(), [&] {
        EXPECT_EQ(load(), 800);
        EXPECT_FALSE(problem) << problem.message;
        EXPECT_EQ(record(900, "new").message, file().string() + ": cannot open: Permission denied");
        EXPECT_EQ(names(leaders)[0], "new") << "the table in memory has the entry";
        EXPECT_EQ(readFileBytes(file()), old);
    });
}

// With nine better scores a positive score gets no rank and the table stays as it is. The record
// right after the table holds a lower score, so a search that ran one rank too far would find a
// tenth rank there and write past the table.
TEST_F(LeaderBoard, NineBetterScoresLeaveNoRankAndNothingPastTheTable) {
    struct {
        LeaderTable table{};
        LeaderRecord after{};
    } guarded;
    // With padding between the two, the guard wouldn't start where a tenth rank would, and an
    // overrun could miss it.
    static_assert(sizeof guarded == sizeof(LeaderTable) + sizeof(LeaderRecord));
    Bytes nine;
    for (int k = 0; k < kLeaderRanks; ++k) {
        std::string score(1, ' ');  // appended: GCC 12 at -O3 takes `" " + ...` for an overlap
        score += std::to_string(900 - 100 * k);
        const Bytes rank = recordBytes(score, std::string(1, char('A' + k)));
        nine.insert(nine.end(), rank.begin(), rank.end());
    }
    writeFileBytes(file(), nine);
    ASSERT_EQ(loadLeaders(file(), guarded.table, seen, problem), 900);
    // A score of 0 is lower than each score tried below, so a search reaching the guard would
    // count it as beaten.
    storeText(guarded.after.scoreText, U"0");
    storeText(guarded.after.nameText, U"guard");
    const auto before = guarded.table;
    const LeaderRecord guard = guarded.after;
    for (const std::int32_t score : {1, 99, 100}) {
        EXPECT_EQ(rankFor(guarded.table, score), 0) << score;
        // Getting no rank isn't a file problem, so the recording reports none.
        ASSERT_FALSE(recordScore(file(), guarded.table, seen, score, "new")) << score;
        EXPECT_EQ(guarded.table, before) << score;
        EXPECT_EQ(guarded.after, guard) << score;
    }
    // 101 beats the ninth score, 100, which shows that the zeros above come from the scores and
    // not from a table that ranks nothing.
    EXPECT_EQ(rankFor(guarded.table, 101), 9);
}

}  // namespace
}  // namespace marble
