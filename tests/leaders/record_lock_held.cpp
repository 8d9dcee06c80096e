// A third process holds the lock on FILE while a replay tool records: a holder that lets go is
// waited for and its entry kept; a stopped one delays the recording by the bound and no more,
// with one line on standard error and the table whole; both waits are checked from above
// against what the README promises.   record_lock_held REPLAY
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "leaders_file/file_bytes.h"  // kRecordLockWait
#include "leaders_file/record_file_name.h"
#include "tests/support/temporary_folder.h"

#include "race_fixtures.h"
#include "replay_process.h"

namespace {

using namespace marble::race;

// A third process that takes the lock on FILE, says so with a byte on the returned pipe, then
// runs `whileHeld` with the lock in hand.
pid_t holdLock(const fs::path& file, int& ready, void (*whileHeld)(int fd)) {
    int signal[2];
    if (::pipe(signal) != 0) {
        std::perror("pipe");
        std::exit(3);
    }
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Killed with this test, however the test ends: a holder left stopped (state T) would
        // keep the lock and stay for ever once ctest's timeout has killed the test.
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent) {
            ::_exit(5);
        }
        // Not the replay tool's pipes: a stopped holder would keep its standard input open.
        for (int fd = 3; fd < 1024; ++fd) {
            if (fd != signal[1]) {
                ::close(fd);
            }
        }
        const int fd = ::open(file.c_str(), O_RDWR);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0 || ::write(signal[1], "L", 1) != 1) {
            ::_exit(6);
        }
        whileHeld(fd);
        ::_exit(0);
    }
    ::close(signal[1]);
    ready = signal[0];
    return pid;
}

// Another instance's recording, made while this process holds the lock.
const std::vector<Entry> kHolderTable = {{50, "S1"}, {45, "Holder"}, {40, "S2"},
                                         {30, "S3"}, {20, "S4"},     {12, "S5"},
                                         {8, "S6"},  {4, "S7"},      {2, "S8"}};
const std::vector<Entry> kHolderThenAlice = {{50, "S1"}, {45, "Holder"}, {40, "S2"},
                                             {30, "S3"}, {20, "S4"},     {12, "S5"},
                                             {8, "S6"},  {5, "Alice"},   {4, "S7"}};
const std::vector<Entry> kAliceRecorded = {{50, "S1"},   {40, "S2"}, {30, "S3"},
                                           {20, "S4"},   {12, "S5"}, {8, "S6"},
                                           {5, "Alice"}, {4, "S7"},  {2, "S8"}};
constexpr milliseconds kBriefHold{300};
// What the README promises a player, kept here on purpose apart from kRecordLockWait so that a
// changed constant fails the test instead of moving it: "When another program keeps the lock for
// more than a second ... the recording goes ahead". A recording behind a holder that lets go
// follows it within a retry pause (a few milliseconds); the slack covers a loaded machine.
constexpr milliseconds kPromisedWait{1000};
constexpr milliseconds kSlackAfterRelease{150};
constexpr milliseconds kSlackAfterBound{500};

// Alice's game over while `whileHeld` runs in the lock holder; the time her recording took.
struct HeldRound {
    std::optional<int> status;
    milliseconds took{};
    std::string errors;
    std::string bytes;
};

HeldRound recordWhileHeld(const fs::path& tool, void (*whileHeld)(int fd), bool stopHolder) {
    const marble::TempFolder folder;
    const fs::path file = folder.path() / marble::kRecordFileName;
    writeAll(file, fileOf(kStartingTable));
    const std::string err = (folder.path() / "alice.err").string();
    Replay alice(tool, folder.path(), err);
    alice.send(scriptUpToGameOver(1, "Alice") + "state\n");
    HeldRound result;
    if (!alice.waitForLine(milliseconds(10000))) {
        return result;
    }
    int ready = -1;
    const pid_t holder = holdLock(file, ready, whileHeld);
    char byte = 0;
    if (::read(ready, &byte, 1) != 1) {
        std::cerr << "record_race: the lock holder never took the lock\n";
    }
    ::close(ready);
    if (stopHolder) {
        ::kill(holder, SIGSTOP);
        int status = 0;
        ::waitpid(holder, &status, WUNTRACED);
    }
    const auto start = Clock::now();
    alice.send(kGameOver);
    result.status = alice.finish(kPromisedWait + milliseconds(5000));
    result.took = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    result.errors = readAll(err);
    result.bytes = readAll(file);
    return result;
}

int held(const fs::path& tool) {
    bool ok = true;
    const auto fail = [&](const std::string& what) {
        std::cout << "FAILED: " << what << '\n';
        ok = false;
    };

    // A holder that lets go, having recorded: the recording waits for it and keeps its entry.
    const HeldRound brief = recordWhileHeld(
        tool,
        [](int fd) {
            std::this_thread::sleep_for(kBriefHold);
            const std::string bytes = fileOf(kHolderTable);
            if (::pwrite(fd, bytes.data(), bytes.size(), 0) != static_cast<ssize_t>(bytes.size())) {
                ::_exit(7);
            }
        },
        false);
    std::cout << "a holder that lets go after " << kBriefHold.count() << " ms: the recording took "
              << brief.took.count() << " ms\n";
    if (brief.status != 0 || !brief.errors.empty()) {
        fail("the recording behind a brief holder failed or reported: " + brief.errors);
    }
    if (brief.took < kBriefHold - milliseconds(50)) {
        fail("the recording did not wait for the holder");
    }
    if (brief.took > kBriefHold + kSlackAfterRelease) {
        fail("the recording lagged behind the holder's release: the retry pause is too long");
    }
    if (brief.bytes != fileOf(kHolderThenAlice)) {
        fail("FILE lacks the holder's entry or Alice's");
    }

    // A holder stopped for good: the wait ends at the bound, one line says so, the table is
    // whole.
    const HeldRound stopped = recordWhileHeld(
        tool, [](int) { ::pause(); }, true);
    std::cout << "a stopped holder: the recording took " << stopped.took.count() << " ms (bound "
              << kPromisedWait.count() << " ms); standard error: " << stopped.errors;
    if (stopped.status != 0) {
        fail(stopped.status ? "the replay tool failed"
                            : "the recording waited past the promised second + 5 s");
    }
    if (stopped.took < kPromisedWait || stopped.took > kPromisedWait + kSlackAfterBound) {
        fail("the wait is not the second the README promises");
    }
    if (std::count(stopped.errors.begin(), stopped.errors.end(), '\n') != 1 ||
        stopped.errors.find("cannot lock") == std::string::npos) {
        fail("not one line about the lock on standard error");
    }
    if (!nineValidRecords(stopped.bytes) || stopped.bytes != fileOf(kAliceRecorded)) {
        fail("FILE is not the table with Alice's score");
    }
    return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, SIG_IGN);
    if (argc != 2) {
        std::cerr << "usage: record_lock_held REPLAY\n";
        return 2;
    }
    return held(argv[1]);
}
