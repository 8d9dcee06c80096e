// The recording's table after it: the one written, or the one in memory when the file can't be
// read or locked at that moment.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <string>
#include <thread>

#include "leaders_file/file_store.h"

#include "file_fixture.h"
#include "refuse_call.h"

namespace marble {
namespace {

using test_support::Bytes;
using test_support::bytesOf;
using test_support::readFileBytes;
using test_support::writeFileBytes;

Bytes rank(const std::string& score, const std::string& name) {
    std::string text = score;
    text.resize(20, ' ');
    std::string padded = name;
    padded.resize(20, ' ');
    return bytesOf(text + padded);
}

// The first ranks given, then empty ranks as a recording writes them, to nine.
Bytes table(std::initializer_list<Bytes> ranks) {
    Bytes all;
    for (const Bytes& r : ranks) {
        all.insert(all.end(), r.begin(), r.end());
    }
    while (all.size() < 360) {
        // " 0" and spaces to 20 bytes, then 20 zero bytes. Made at its full length: GCC 16 sees a
        // 2-byte vector grown by resize() as a write out of its bounds (-Warray-bounds).
        Bytes empty(40, 0);
        std::fill_n(empty.begin(), 20, ' ');
        empty[1] = '0';
        all.insert(all.end(), empty.begin(), empty.end());
    }
    return all;
}

std::string scoreOf(const TableLoad& load, int k) {
    return captionText(load.table[k].scoreText) + "|" + captionText(load.table[k].nameText);
}

std::string pad(const std::string& text) {
    std::string padded = text;
    padded.resize(20, ' ');
    return padded;
}

class Recording : public test_support::FolderTest {
  protected:
    // What the store holds in memory: its load, once the file has gone for a folder.
    TableLoad tableInMemory(FileLeaderboardStore& store) {
        std::filesystem::remove(file());
        std::filesystem::create_directory(file());
        TableLoad load = store.load();
        EXPECT_FALSE(load.problem.empty()) << "the load must fail to show the memory";
        return load;
    }
};

TEST_F(Recording, TheTableInMemoryIsTheTableWritten) {
    FileLeaderboardStore alice(file());
    FileLeaderboardStore bob(file());
    alice.load();
    bob.load();
    EXPECT_EQ(bob.record(30, "Bob"), "");
    EXPECT_EQ(alice.record(20, "Alice"), "");
    EXPECT_EQ(readFileBytes(file()), table({rank(" 30", "Bob"), rank(" 20", "Alice")}));
    const TableLoad memory = tableInMemory(alice);
    EXPECT_EQ(scoreOf(memory, 0), pad("30") + "|" + pad("Bob"));
    EXPECT_EQ(scoreOf(memory, 1), pad("20") + "|" + pad("Alice"));
}

TEST_F(Recording, FileThatCannotBeReadThenTakesTheTableInMemory) {
    writeFileBytes(file(), table({rank(" 40", "Xenia")}));
    FileLeaderboardStore store(file());
    EXPECT_EQ(store.load().bestScore, 40);
    std::filesystem::remove(file());
    ASSERT_EQ(::mkfifo(file().c_str(), 0644), 0);
    EXPECT_EQ(store.record(10, "Tester"), file().string() + ": cannot read: Illegal seek");
    const TableLoad memory = tableInMemory(store);
    EXPECT_EQ(scoreOf(memory, 0), pad("40") + "|" + pad("Xenia"));
    EXPECT_EQ(scoreOf(memory, 1), pad("10") + "|" + pad("Tester"));
}

// A lock the file system can't give: refused with ENOLCK (a file system without locks), or
// interrupted by a signal on every try, made so by refusing the flock call in a child. The first
// answer is final and reported at once; the second is tried again, but only until the lock's
// limit, as a lock held by another program would be. Either way the recording goes ahead with
// the table in memory. A child still running after ten seconds is killed: a retry without end
// fails the test instead of stalling it.
TEST_F(Recording, ALockTheFileSystemCantGiveRecordsTheTableInMemory) {
    const struct {
        int error;
        std::string why;
        std::chrono::milliseconds least, most;
    } cases[] = {
        {ENOLCK, "No locks available", std::chrono::milliseconds(0), kRecordLockWait / 2},
        {EINTR, "Interrupted system call all the time for 1000 ms", kRecordLockWait,
         kRecordLockWait * 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        writeFileBytes(file(), table({rank(" 40", "Xenia")}));
        const auto started = std::chrono::steady_clock::now();
        const pid_t child = ::fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            FileLeaderboardStore store(file());
            store.load();
            if (!test_support::refuseCall(SYS_flock, c.error)) {
                ::_exit(3);
            }
            const std::string problem = store.record(10, "Tester");
            ::_exit(problem == file().string() + ": cannot lock: " + c.why +
                                   "; recorded without the lock"
                        ? 0
                        : 1);
        }
        int status = 0;
        pid_t done = 0;
        while ((done = ::waitpid(child, &status, WNOHANG)) == 0 &&
               std::chrono::steady_clock::now() - started < std::chrono::seconds(10)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (done == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            FAIL() << "the recording was still retrying the lock after ten seconds";
        }
        const auto took = std::chrono::steady_clock::now() - started;
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not the one line about the lock";
        EXPECT_GE(took, c.least);
        EXPECT_LE(took, c.most);
        EXPECT_EQ(readFileBytes(file()), table({rank(" 40", "Xenia"), rank(" 10", "Tester")}));
    }
}

}  // namespace
}  // namespace marble
