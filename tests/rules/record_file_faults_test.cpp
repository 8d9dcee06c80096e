// A record file the game can't use never stops play: the game over reports it and goes on.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "test_game.h"

namespace marble::testing {
namespace {

using Bytes = std::vector<char>;

// Gives the bytes exactly as stored, since stream buffer iterators skip no whitespace. A file that
// can't be opened gives an empty vector.
Bytes readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held, because an output stream opened this way truncates. The stream
// is a temporary, so the bytes are flushed and the file closed before the function returns.
void writeAll(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::ssize(bytes));
}

// Ends a game with a score above 0 and plays the first turn of the next one.
void endGameWithScore(TestGame& t, std::int32_t score) {
    t.s().score = score;
    // The script is consumed in the order it is queued: three colours for the new game, the cells
    // its first turn puts them on, then the three colours of the next preview.
    t.colours({1, 2, 3});
    t.spawnAt({{1, 1}, {2, 2}, {3, 3}});
    t.colours({4, 5, 6});
    t.game.Option2_Click();
}

TEST(RecordFileFaults, GameGoesOnWhenTheFileCannotBeUsed) {
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> make;
        const char* loadProblem;  // what the table load itself reports, nullptr for nothing
    } cases[] = {
        {"a directory named FILE", [](const auto& f) { std::filesystem::create_directory(f); },
         "cannot open: Is a directory"},
        {"FILE is the full device",
         [](const auto& f) { std::filesystem::create_symlink("/dev/full", f); }, nullptr},
        // Opens without blocking, then every read at an offset fails with ESPIPE.
        {"a FIFO named FILE", [](const auto& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
         "cannot read: Illegal seek"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestGame t;
        // Must come before startUp, which loads the table from this path.
        c.make(t.recordFile);
        t.colours({1, 2, 3});
        t.spawnAt({{5, 5}, {6, 6}, {7, 7}});
        t.colours({4, 5, 6});
        t.game.startUp();
        const bool loads = c.loadProblem != nullptr;
        // Reads from the full device succeed and give zero bytes, so that case loads without a
        // problem and fails only when the game over writes.
        EXPECT_EQ(t.view.problems, loads ? 1 : 0);
        if (loads) {
            EXPECT_EQ(t.view.lastProblem, t.recordFile.string() + ": " + c.loadProblem);
            EXPECT_EQ(t.s().leaders, LeaderTable{}) << "nothing was read into the table";
        }
        EXPECT_EQ(t.s().bestScore, 0);
        endGameWithScore(t, 45);
        EXPECT_EQ(t.view.problems, loads ? 2 : 1) << "one line for the failed recording";
        EXPECT_EQ(t.view.prompts, 1);
        EXPECT_EQ(captionText(t.s().leaders[0].scoreText), "45" + std::string(18, ' '))
            << "the table in memory has the new entry";
        EXPECT_EQ(t.s().score, 0);
        // Colour 3 is code 113 and went to (3,3). The first game's balls were put on (5,5), (6,6)
        // and (7,7), so this one can only come from the second spawn.
        EXPECT_EQ(t.s().board(3, 3), 113) << "the next game is on the board";
    }
}

TEST(RecordFileFaults, RecordsPastTheNinthSurviveAGameOver) {
    TestGame t;
    // Nine records of 40 bytes make 360; after them come one more whole record and a 17-byte piece
    // of another.
    Bytes old(360 + 40 + 17);
    for (std::size_t i = 0; i < old.size(); ++i)
        old[i] = static_cast<char>('A' + i % 26);
    writeAll(t.recordFile, old);
    t.colours({1, 2, 3});
    t.spawnAt({{5, 5}, {6, 6}, {7, 7}});
    t.colours({4, 5, 6});
    t.game.startUp();
    endGameWithScore(t, 30);
    const Bytes now = readAll(t.recordFile);
    // Has to stop the test on a mismatch, as std::equal below takes its length from the old bytes
    // and would read past the end of a shorter file.
    ASSERT_EQ(now.size(), old.size());
    EXPECT_TRUE(std::equal(old.begin() + 360, old.end(), now.begin() + 360));
    // The new entry leads the file with its score, a blank before the digits, where the old bytes
    // were ABC.
    EXPECT_EQ(std::string(now.begin(), now.begin() + 3), " 30");
    EXPECT_EQ(t.view.problems, 0);
}

TEST(RecordFileFaults, WriteCutShortByASizeLimitLeavesTheOldFile) {
    TestGame t;
    const Bytes old(100, 'x');
    writeAll(t.recordFile, old);
    // The size limit holds for a whole process and its hard part can't be raised again without
    // privilege, so the game runs in a child and the test process keeps its own limits. The
    // child's verdict travels back as its exit status.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // Lies between the 100 old bytes and the 360 of a full table, so the write fails part of
        // the way through. With SIGXFSZ ignored it fails with an error instead of killing the
        // child.
        const rlimit limit{200, 200};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        t.colours({1, 2, 3});
        t.spawnAt({{5, 5}, {6, 6}, {7, 7}});
        t.colours({4, 5, 6});
        t.game.startUp();
        endGameWithScore(t, 60);
        // Still playing: the next game has its balls, and the one problem was reported.
        ::_exit(t.view.problems == 1 && t.s().board(3, 3) == 113 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit status to look at.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readAll(t.recordFile), old) << "the old bytes, not part of the new table";
}

}  // namespace
}  // namespace marble::testing
