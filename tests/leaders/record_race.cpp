// Two replay tools recording into one folder at the same moment, and a third process that holds
// the file's lock: no score lost, FILE nine valid records after every round, a bounded wait.
//   record_race race REPLAY ROUNDS   the race, ROUNDS rounds for each timing
//   record_race held REPLAY          the recording against a lock held briefly, then for good
// Exit status 0 when every round kept every score; the figures go to standard output.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "file_bytes.h"
#include "record_file_name.h"
#include "temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// One entry as the file holds it, kept apart from the product's codec on purpose: the check
// must not share a fault with the code it checks.
struct Entry {
    int score;
    std::string name;
};

std::string fileForm(const Entry& entry) {
    std::string score = " " + std::to_string(entry.score);
    std::string name = entry.name;
    score.resize(20, ' ');
    name.resize(20, ' ');
    return score + name;
}

std::string fileOf(const std::vector<Entry>& entries) {
    std::string bytes;
    for (const Entry& entry : entries) {
        bytes += fileForm(entry);
    }
    return bytes;
}

// Scores between which the two players' 10 and 5 rank; the last two fall off the table.
const std::vector<Entry> kStartingTable = {{50, "S1"}, {40, "S2"}, {30, "S3"},
                                           {20, "S4"}, {12, "S5"}, {8, "S6"},
                                           {4, "S7"},  {2, "S8"},  {1, "S9"}};
const std::vector<Entry> kBothRecorded = {{50, "S1"}, {40, "S2"},   {30, "S3"},
                                          {20, "S4"}, {12, "S5"},   {10, "Bob"},
                                          {8, "S6"},  {5, "Alice"}, {4, "S7"}};

// Start-up, then moves worth `moves` × 5, then the name; what follows is the game over.
std::string scriptUpToGameOver(int moves, const std::string& name) {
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
constexpr const char* kGameOver = "mode 1\n";

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

bool writeFully(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t put = ::write(fd, text.data() + done, text.size() - done);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    return true;
}

// Nine records in file form: a blank, digits, blanks; a name, then blanks or zero bytes.
bool nineValidRecords(const std::string& bytes) {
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

// One replay tool in `folder`, fed through a pipe, its standard error kept in a file.
class Replay {
  public:
    Replay(const fs::path& tool, const fs::path& folder, const std::string& errFile) {
        int in[2];
        int out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
            std::perror("pipe");
            std::exit(3);
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::dup2(in[0], 0);
            const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(out[1], 1);
            ::dup2(err, 2);
            if (::chdir(folder.c_str()) != 0) {
                ::_exit(4);
            }
            ::execl(tool.c_str(), tool.c_str(), static_cast<char*>(nullptr));
            ::_exit(5);
        }
        ::close(in[0]);
        ::close(out[1]);
        in_ = in[1];
        out_ = out[0];
    }
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;
    ~Replay() {
        if (in_ >= 0) {
            ::close(in_);
        }
        ::close(out_);
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    void send(const std::string& text) const {
        if (!writeFully(in_, text)) {
            std::cerr << "record_race: cannot feed the replay tool\n";
        }
    }
    // Waits for the line a "state" prints: the tool has played everything sent before it.
    bool waitForLine(milliseconds limit) const {
        const auto until = Clock::now() + limit;
        char ch = 0;
        for (;;) {
            const auto left = std::chrono::duration_cast<milliseconds>(until - Clock::now());
            pollfd ready{out_, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
                return false;
            }
            const ssize_t got = ::read(out_, &ch, 1);
            if (got <= 0) {
                return false;
            }
            if (ch == '\n') {
                return true;
            }
        }
    }
    // The end of the script; then the exit status, or nothing after `limit`.
    std::optional<int> finish(milliseconds limit) {
        ::close(in_);
        in_ = -1;
        const auto until = Clock::now() + limit;
        int status = 0;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (Clock::now() >= until) {
                return std::nullopt;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

  private:
    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
};

enum class Timing { ReleasedTogether, Staggered, StartedTogether };

const char* timingName(Timing timing) {
    switch (timing) {
        case Timing::ReleasedTogether:
            return "released together";
        case Timing::Staggered:
            return "staggered";
        case Timing::StartedTogether:
            return "started together";
    }
    return "";
}

struct Tally {
    int rounds = 0;
    int lost = 0;      // rounds whose file lacks a score that belongs in the nine
    int invalid = 0;   // rounds whose file is not nine valid records
    int troubled = 0;  // rounds where a tool failed or wrote to standard error
};

// Both tools load the same table; then each ends its game and records.
void playRound(const fs::path& tool, Timing timing, int round, Tally& tally) {
    const marble::TempFolder folder;
    const fs::path file = folder.path() / marble::kRecordFileName;
    writeAll(file, fileOf(kStartingTable));
    const std::string errA = (folder.path() / "alice.err").string();
    const std::string errB = (folder.path() / "bob.err").string();
    Replay alice(tool, folder.path(), errA);
    Replay bob(tool, folder.path(), errB);
    const std::string scriptA = scriptUpToGameOver(1, "Alice");
    const std::string scriptB = scriptUpToGameOver(2, "Bob");
    if (timing == Timing::StartedTogether) {
        alice.send(scriptA + kGameOver);
        bob.send(scriptB + kGameOver);
    } else {
        // Both have loaded the table before either game ends.
        alice.send(scriptA + "state\n");
        bob.send(scriptB + "state\n");
        if (!alice.waitForLine(milliseconds(10000)) || !bob.waitForLine(milliseconds(10000))) {
            ++tally.troubled;
        }
        alice.send(kGameOver);
        if (timing == Timing::Staggered) {
            // From 0 to 1.9 ms, so the second recording meets the first at every stage.
            std::this_thread::sleep_for(std::chrono::microseconds(100 * (round % 20)));
        }
        bob.send(kGameOver);
    }
    const auto a = alice.finish(milliseconds(10000));
    const auto b = bob.finish(milliseconds(10000));
    ++tally.rounds;
    if (a != 0 || b != 0 || !readAll(errA).empty() || !readAll(errB).empty()) {
        ++tally.troubled;
    }
    const std::string bytes = readAll(file);
    if (!nineValidRecords(bytes)) {
        ++tally.invalid;
    }
    if (bytes != fileOf(kBothRecorded)) {
        ++tally.lost;
    }
}

int race(const fs::path& tool, int rounds) {
    bool allKept = true;
    for (const Timing timing :
         {Timing::ReleasedTogether, Timing::Staggered, Timing::StartedTogether}) {
        Tally tally;
        const auto start = Clock::now();
        for (int round = 0; round < rounds; ++round) {
            playRound(tool, timing, round, tally);
        }
        const auto took = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
        std::cout << timingName(timing) << ": " << tally.rounds << " rounds, " << tally.lost
                  << " lost a score, " << tally.invalid << " left FILE not nine valid records, "
                  << tally.troubled << " with a tool's error (" << took.count() << " ms)\n";
        allKept = allKept && tally.lost == 0 && tally.invalid == 0 && tally.troubled == 0;
    }
    return allKept ? 0 : 1;
}

// A third process that takes the lock on FILE, says so with a byte on the returned pipe, then
// runs `whileHeld` with the lock in hand.
pid_t holdLock(const fs::path& file, int& ready, void (*whileHeld)(int fd)) {
    int signal[2];
    if (::pipe(signal) != 0) {
        std::perror("pipe");
        std::exit(3);
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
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
    result.status = alice.finish(marble::kRecordLockWait + milliseconds(5000));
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
    if (brief.bytes != fileOf(kHolderThenAlice)) {
        fail("FILE lacks the holder's entry or Alice's");
    }

    // A holder stopped for good: the wait ends at the bound, one line says so, the table is
    // whole.
    const HeldRound stopped = recordWhileHeld(
        tool, [](int) { ::pause(); }, true);
    std::cout << "a stopped holder: the recording took " << stopped.took.count() << " ms (bound "
              << marble::kRecordLockWait.count() << " ms); standard error: " << stopped.errors;
    if (stopped.status != 0) {
        fail(stopped.status ? "the replay tool failed"
                            : "the recording waited past the bound + 5 s");
    }
    if (stopped.took < marble::kRecordLockWait ||
        stopped.took > marble::kRecordLockWait + milliseconds(1000)) {
        fail("the wait is not the bound");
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
    // A tool that stopped early must show as a failed round, not end this program on a write.
    std::signal(SIGPIPE, SIG_IGN);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "race" && argc == 4) {
        return race(argv[2], std::atoi(argv[3]));
    }
    if (mode == "held" && argc == 3) {
        return held(argv[2]);
    }
    std::cerr << "usage: record_race race REPLAY ROUNDS | record_race held REPLAY\n";
    return 2;
}
