// The record file under normal use and under the faults root can't wave away.
#include "leaders_file/file_bytes.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <thread>

#include "file_fixture.h"
#include "open_descriptors.h"
#include "refuse_call.h"
#include "table_write.h"

namespace marble {
namespace {

using test_support::Bytes;
using test_support::readFileBytes;
using test_support::writeFileBytes;
using test_support::writeTableBytes;

// Distinct non-zero bytes, so a byte read from the wrong place or a zero fill shows up.
Bytes pattern(std::size_t size, std::uint8_t salt) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(1 + (i * 7 + salt) % 255);
    }
    return bytes;
}

TableBytes tableOf(const Bytes& bytes) {
    TableBytes table{};
    std::copy_n(bytes.begin(), std::min(bytes.size(), table.size()), table.begin());
    return table;
}

// What a successful write leaves: the new table, then the old file from byte 360 on.
Bytes afterWrite(const TableBytes& table, const Bytes& old) {
    Bytes expected(table.begin(), table.end());
    if (old.size() > table.size()) {
        expected.insert(expected.end(), old.begin() + kTableBytes, old.end());
    }
    return expected;
}

// What a forked child sent back: whether it ended in the time given (else it was killed), how, and
// the text its body returned.
struct ChildReport {
    bool ended = false;
    int status = 0;
    std::string text;
};

// Runs `body` in a forked child, which sends back the text it returns and ends with status 0; a
// child still running after `limit` is killed, so a hang fails the test instead of stalling the
// suite.
ChildReport runInChild(const std::function<std::string()>& body, std::chrono::milliseconds limit) {
    ChildReport report;
    int result[2];
    if (::pipe(result) != 0) {
        ADD_FAILURE() << "no pipe for the child's report";
        return report;
    }
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) {
        ADD_FAILURE() << "no child";
        ::close(result[0]);
        ::close(result[1]);
        return report;
    }
    if (child == 0) {
        const std::string text = body();
        [[maybe_unused]] const ssize_t told = ::write(result[1], text.data(), text.size());
        ::_exit(0);
    }
    ::close(result[1]);
    pid_t done = 0;
    constexpr std::chrono::milliseconds kPoll{10};
    for (std::chrono::milliseconds waited{0}; waited < limit && done == 0; waited += kPoll) {
        done = ::waitpid(child, &report.status, WNOHANG);
        if (done == 0) {
            std::this_thread::sleep_for(kPoll);
        }
    }
    if (done == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &report.status, 0);
    }
    report.ended = done == child;
    char text[512];
    for (ssize_t got = 0; (got = ::read(result[0], text, sizeof text)) > 0;) {
        report.text.append(text, static_cast<std::size_t>(got));
    }
    ::close(result[0]);
    return report;
}

class HighScoreFile : public test_support::FolderTest {};

TEST_F(HighScoreFile, MissingFileIsCreatedEmptyAndReadsAsZeros) {
    TableBytes bytes;
    bytes.fill(0xAA);
    EXPECT_FALSE(readTableBytes(file(), bytes));
    EXPECT_EQ(bytes, TableBytes{});
    ASSERT_TRUE(std::filesystem::is_regular_file(file()));
    EXPECT_EQ(std::filesystem::file_size(file()), 0u);
}

TEST_F(HighScoreFile, ReadTakesAtMostNineRecordsZerosAfterAndChangesNothing) {
    for (const std::size_t size : {1u, 39u, 40u, 41u, 359u, 360u, 361u, 400u, 4096u}) {
        const Bytes old = pattern(size, 3);
        writeFileBytes(file(), old);
        TableBytes bytes{};
        EXPECT_FALSE(readTableBytes(file(), bytes)) << size;
        EXPECT_EQ(bytes, tableOf(old)) << size;
        EXPECT_EQ(readFileBytes(file()), old) << size;
    }
}

TEST_F(HighScoreFile, WriteReplacesTheTableAndKeepsWhatFollowsIt) {
    const TableBytes table = tableOf(pattern(kTableBytes, 11));
    for (const std::size_t size : {0u, 1u, 100u, 359u, 360u, 361u, 400u, 4096u}) {
        const Bytes old = pattern(size, 5);
        writeFileBytes(file(), old);
        EXPECT_FALSE(writeTableBytes(file(), table)) << size;
        EXPECT_EQ(readFileBytes(file()), afterWrite(table, old)) << size;
    }
}

TEST_F(HighScoreFile, DirectoryNamedLikeTheFileIsAProblemNotACrash) {
    std::filesystem::create_directory(file());
    TableBytes bytes;
    bytes.fill(0xAA);
    const FileProblem readProblem = readTableBytes(file(), bytes);
    EXPECT_EQ(readProblem.message, file().string() + ": cannot open: Is a directory");
    EXPECT_EQ(bytes, TableBytes{});
    EXPECT_TRUE(writeTableBytes(file(), bytes));
    EXPECT_TRUE(std::filesystem::is_directory(file()));
}

TEST_F(HighScoreFile, FullDeviceReportsNoSpace) {
    const TableBytes table = tableOf(pattern(kTableBytes, 1));
    EXPECT_EQ(writeTableBytes("/dev/full", table).message,
              "/dev/full: cannot write: No space left on device");
    std::filesystem::create_symlink("/dev/full", file());
    EXPECT_EQ(writeTableBytes(file(), table).message,
              file().string() + ": cannot write: No space left on device");
}

struct LimitCase {
    std::size_t oldSize;
    rlim_t limit;
    bool fits;
};

// The write runs in a child that ignores SIGXFSZ, so the limit cuts it short instead of killing.
// A limit of 1 lets the first call write one byte, which is progress like any other count: the
// stop is the next call's "File too large".
TEST_F(HighScoreFile, WriteCutByFileSizeLimitLeavesTheOldFile) {
    const LimitCase cases[] = {
        {0, 0, false},     {0, 100, false},  {0, 359, false},   {100, 200, false}, {100, 50, false},
        {360, 100, false}, {400, 40, false}, {400, 359, false}, {0, 1, false},     {100, 1, false},
        {400, 1, false},   {0, 360, true},   {100, 360, true},  {400, 360, true},
    };
    const TableBytes table = tableOf(pattern(kTableBytes, 9));
    for (const LimitCase& c : cases) {
        const Bytes old = pattern(c.oldSize, 2);
        writeFileBytes(file(), old);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{c.limit, c.limit};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            const FileProblem problem = writeTableBytes(file(), table);
            const bool tooLarge = problem.message.ends_with(": cannot write: File too large");
            ::_exit(!problem ? 0 : tooLarge ? 1 : 2);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "old " << c.oldSize << ", limit " << c.limit;
        EXPECT_EQ(WEXITSTATUS(status), c.fits ? 0 : 1)
            << "old " << c.oldSize << ", limit " << c.limit;
        EXPECT_EQ(readFileBytes(file()), c.fits ? afterWrite(table, old) : old)
            << "old " << c.oldSize << ", limit " << c.limit;
    }
}

// A child rewrites two tables in turn until it is killed; what it leaves must be one of them, or
// the old file if it died before its first write landed. Odd rounds wait for the first write to
// be done, so some kills surely land in the middle of rewriting; even rounds may catch the first.
TEST_F(HighScoreFile, KillDuringWritesLeavesOldOrNewTable) {
    constexpr unsigned kSeed = 20261218;
    std::cout << "seed " << kSeed << '\n';
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 2000);
    const TableBytes first = tableOf(pattern(kTableBytes, 21));
    const TableBytes second = tableOf(pattern(kTableBytes, 42));
    for (const std::size_t oldSize : {0u, 100u, 500u}) {
        const Bytes old = pattern(oldSize, 7);
        for (int round = 0; round < 16; ++round) {
            writeFileBytes(file(), old);
            int started[2];
            ASSERT_EQ(::pipe(started), 0);
            const pid_t parent = ::getpid();
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // The writer never stops by itself: it goes with the test, however that ends.
                if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) {
                    ::_exit(5);
                }
                writeTableBytes(file(), first);
                [[maybe_unused]] const ssize_t told = ::write(started[1], "w", 1);
                for (bool odd = true;; odd = !odd) {
                    writeTableBytes(file(), odd ? second : first);
                }
            }
            ::close(started[1]);
            char ready = 0;
            if (round % 2 == 1) {
                // Bounded: a child stuck before its first write must fail the test, not hang it.
                pollfd written{started[0], POLLIN, 0};
                if (::poll(&written, 1, 10'000) != 1 || ::read(started[0], &ready, 1) != 1) {
                    ::kill(child, SIGKILL);
                    ::waitpid(child, nullptr, 0);
                    ::close(started[0]);
                    FAIL() << "the writer never finished its first write within 10 s";
                }
            }
            std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
            ::kill(child, SIGKILL);
            ::close(started[0]);
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFSIGNALED(status));
            const Bytes left = readFileBytes(file());
            EXPECT_TRUE(left == old || left == afterWrite(first, old) ||
                        left == afterWrite(second, old))
                << "old " << oldSize << ", round " << round << ", " << left.size() << " bytes";
        }
    }
}

// The same, with the kill at a chosen system call instead of a chosen moment: a traced child
// writes the table once and dies at the entry or exit of its n-th call, for every n up to the
// end of the write, so the kill between the open and the first write is among them.
TEST_F(HighScoreFile, KillAtEverySystemCallOfAWriteLeavesOldOrNewTable) {
    const TableBytes table = tableOf(pattern(kTableBytes, 21));
    for (const std::size_t oldSize : {0u, 100u, 500u}) {
        const Bytes old = pattern(oldSize, 7);
        bool killedBeforeAWrite = false;
        bool finished = false;
        for (int killAt = 1; !finished && killAt < 200; ++killAt) {
            writeFileBytes(file(), old);
            std::fflush(nullptr);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
                ::raise(SIGSTOP);
                writeTableBytes(file(), table);
                ::_exit(0);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSTOPPED(status)) << "ptrace is not available";
            ::ptrace(PTRACE_SETOPTIONS, child, nullptr,
                     reinterpret_cast<void*>(PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL));
            for (int stop = 0;;) {
                ASSERT_EQ(::ptrace(PTRACE_SYSCALL, child, nullptr, nullptr), 0);
                ASSERT_EQ(::waitpid(child, &status, 0), child);
                if (WIFEXITED(status)) {
                    finished = true;
                    break;
                }
                if (!WIFSTOPPED(status) || WSTOPSIG(status) != (SIGTRAP | 0x80)) {
                    continue;
                }
                if (++stop < killAt) {
                    continue;
                }
#if defined(__x86_64__)
                user_regs_struct registers{};
                ::ptrace(PTRACE_GETREGS, child, nullptr, &registers);
                killedBeforeAWrite = killedBeforeAWrite || registers.orig_rax == SYS_pwrite64;
#else
                killedBeforeAWrite = true;
#endif
                ::kill(child, SIGKILL);
                ASSERT_EQ(::waitpid(child, &status, 0), child);
                break;
            }
            const Bytes left = readFileBytes(file());
            EXPECT_TRUE(left == old || left == afterWrite(table, old))
                << "old " << oldSize << ", killed at stop " << killAt << ", " << left.size()
                << " bytes";
        }
        EXPECT_TRUE(finished) << "the write never ended";
        EXPECT_TRUE(killedBeforeAWrite) << "no kill landed on a write";
        EXPECT_EQ(readFileBytes(file()), afterWrite(table, old));
    }
}

TEST_F(HighScoreFile, ReadOnlyFileStillReadsButWontBeWritten) {
    const Bytes old = pattern(400, 4);
    writeFileBytes(file(), old);
    std::filesystem::permissions(file(), std::filesystem::perms::owner_read);
    test_support::runUnprivileged(folder(), [&] {
        TableBytes bytes{};
        EXPECT_FALSE(readTableBytes(file(), bytes));
        EXPECT_EQ(bytes, tableOf(old));
        EXPECT_EQ(writeTableBytes(file(), tableOf(pattern(kTableBytes, 8))).message,
                  file().string() + ": cannot open: Permission denied");
        EXPECT_EQ(readFileBytes(file()), old);
    });
}

TEST_F(HighScoreFile, ReadOnlyFolderWithoutTheFileReportsWhyItCantBeCreated) {
    std::filesystem::permissions(
        folder(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    test_support::runUnprivileged(folder(), [&] {
        TableBytes bytes{};
        EXPECT_EQ(readTableBytes(file(), bytes).message,
                  file().string() + ": cannot open: Permission denied");
        EXPECT_FALSE(std::filesystem::exists(file()));
    });
}

// A FIFO opens (without blocking) but can't be read at an offset: the read reports ESPIPE once
// and hands back zeros; it must neither hang nor retry. A child does the read, so a hang fails
// the test instead of stalling the suite.
TEST_F(HighScoreFile, FifoNamedLikeTheFileIsAReadProblemNotAHang) {
    ASSERT_EQ(::mkfifo(file().c_str(), 0644), 0);
    const ChildReport child = runInChild(
        [&] {
            TableBytes bytes{};
            bytes.fill(0x55);
            const int openBefore = test_support::openDescriptors();
            const FileProblem problem = readTableBytes(file(), bytes);
            const int left = test_support::openDescriptors() - openBefore;
            const bool zeros =
                std::all_of(bytes.begin(), bytes.end(), [](auto b) { return b == 0; });
            return (zeros ? "zeros|" : "bytes|") + std::to_string(left) + " left open|" +
                   problem.message;
        },
        std::chrono::seconds(5));
    ASSERT_TRUE(child.ended) << "the read of a FIFO did not return within five seconds";
    EXPECT_EQ(child.text, "zeros|0 left open|" + file().string() + ": cannot read: Illegal seek");
}

// A file whose old bytes can't be read can't be put back if the write stops part way, so the
// write must not start: EIO on every read (pread64 refused in a child) is reported and the file
// keeps its old bytes.
TEST_F(HighScoreFile, WriteOverAFileThatCannotBeReadReportsItAndLeavesTheFile) {
    const Bytes old = pattern(kTableBytes, 3);
    writeFileBytes(file(), old);
    const ChildReport child = runInChild(
        [&] {
            if (!test_support::refuseCall(SYS_pread64, EIO)) {
                ::_exit(3);
            }
            return writeTableBytes(file(), tableOf(pattern(kTableBytes, 9))).message;
        },
        std::chrono::seconds(5));
    ASSERT_TRUE(child.ended) << "the write did not return within five seconds";
    ASSERT_TRUE(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0)
        << "the filter was not installed";
    EXPECT_EQ(child.text, file().string() + ": cannot read: Input/output error");
    EXPECT_EQ(readFileBytes(file()), old);
}

// A successful call leaves errno as it was, so the end of a short file (a read of 0 bytes) must be
// told by the count alone: an EINTR or EIO left over from an earlier call is neither a retry nor a
// failure there. Each read runs in a child, so a read retried for ever fails the test.
TEST_F(HighScoreFile, AnErrnoLeftFromEarlierCallsDoesNotStopTheReadAtTheEnd) {
    for (const std::size_t size : {0u, 1u, 100u, 359u, 360u}) {
        for (const int stale : {EINTR, EIO, EAGAIN}) {
            const Bytes old = pattern(size, 6);
            writeFileBytes(file(), old);
            const auto describe = [](const FileProblem& problem, const TableBytes& bytes,
                                     const Bytes& expected) {
                return problem.message + (bytes == tableOf(expected) ? "|table" : "|other bytes");
            };
            const ChildReport child = runInChild(
                [&] {
                    TableBytes bytes{};
                    errno = stale;
                    const FileProblem plainProblem = readTableBytes(file(), bytes);
                    const std::string plain = describe(plainProblem, bytes, old);
                    RecordingFile recording(file());
                    std::size_t length = 0;
                    errno = stale;
                    const FileProblem lockedProblem = recording.read(bytes, length);
                    const std::string locked = describe(lockedProblem, bytes, old);
                    return plain + "|" + locked + "|" + std::to_string(length);
                },
                std::chrono::seconds(5));
            const std::string what =
                std::to_string(size) + " bytes, errno " + std::to_string(stale);
            ASSERT_TRUE(child.ended) << what << ": the read did not end within five seconds";
            EXPECT_EQ(child.text, "|table||table|" + std::to_string(size)) << what;
        }
    }
}

// A descriptor is a number, and 0 is one: with standard input closed, the record file opens as
// descriptor 0, which is no failed open. The read, the recording and the write work on it and
// leave it closed again.
TEST_F(HighScoreFile, WithStandardInputClosedTheFileOpensAsDescriptorZero) {
    const Bytes old = pattern(kTableBytes, 5);
    const TableBytes table = tableOf(pattern(kTableBytes, 13));
    const struct {
        const char* name;
        std::function<std::string()> operation;
    } cases[] = {
        {"read",
         [&] {
             TableBytes bytes{};
             const std::string text = readTableBytes(file(), bytes).message;
             return text + (bytes == tableOf(old) ? "" : "|other bytes");
         }},
        {"recording",
         [&] {
             RecordingFile recording(file());
             TableBytes bytes{};
             std::size_t length = 0;
             std::string text = recording.openProblem().message;
             text += recording.lock().message;
             text += recording.read(bytes, length).message;
             text += recording.write(table).message;
             return text + (bytes == tableOf(old) ? "" : "|other bytes");
         }},
        {"write", [&] { return writeTableBytes(file(), table).message; }},
    };
    for (const auto& c : cases) {
        writeFileBytes(file(), old);
        const ChildReport child = runInChild(
            [&] {
                ::close(STDIN_FILENO);
                // An errno left by an earlier call, which only a failed open may be read by.
                errno = EACCES;
                std::string text = c.operation();
                if (::fcntl(STDIN_FILENO, F_GETFD) != -1) {
                    text += "|descriptor 0 left open";
                }
                return text;
            },
            std::chrono::seconds(5));
        ASSERT_TRUE(child.ended) << c.name;
        EXPECT_EQ(child.text, "") << c.name;
        EXPECT_EQ(readFileBytes(file()),
                  std::string_view(c.name) == "read" ? old : afterWrite(table, old))
            << c.name;
    }
}

// The write's close lets go of the descriptor's number, which the next open takes: the recording
// going out of scope afterwards must not close that one too, whether the write worked or failed.
TEST_F(HighScoreFile, ARecordingClosesItsDescriptorOnce) {
    const std::filesystem::path full = "/dev/full";
    for (const std::filesystem::path& target : {file(), full}) {
        int other = -1;
        {
            RecordingFile recording(target);
            ASSERT_FALSE(recording.openProblem()) << target;
            EXPECT_EQ(static_cast<bool>(recording.write(tableOf(pattern(kTableBytes, 1)))),
                      target == full)
                << target;
            other = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            ASSERT_GE(other, 0);
        }
        EXPECT_NE(::fcntl(other, F_GETFD), -1) << target << ": another file's descriptor closed";
        ::close(other);
    }
}

// Every byte survives decode and encode, save 0x98: it has no character and comes back as '?'.
// A codec that runs one character past a field (`i <= kFieldChars`) still passes here in the
// ordinary build: the score's extra byte lands on the name's first, written again at once, and
// the name's on the byte after the record, which the next record overwrites. Only the
// bounds-checked build of `make sanitize` (_GLIBCXX_ASSERTIONS, which CI runs) catches it, by the
// index check of std::array, in this test and in every test that records a game.
TEST(RecordBytes, EveryByteRoundTripsExceptTheUndefinedOne) {
    for (int first = 0; first < 256; first += 40) {
        std::array<std::uint8_t, kRecordBytes> bytes{};
        for (int i = 0; i < kRecordBytes; ++i) {
            bytes[i] = static_cast<std::uint8_t>((first + i) % 256);
        }
        std::array<std::uint8_t, kRecordBytes> again{};
        encodeRecord(decodeRecord(bytes.data()), again.data());
        for (int i = 0; i < kRecordBytes; ++i) {
            EXPECT_EQ(again[i], bytes[i] == 0x98 ? '?' : bytes[i]) << "byte " << int{bytes[i]};
        }
    }
}

}  // namespace
}  // namespace marble
