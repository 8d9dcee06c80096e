// Two replay tools recording into one folder at the same moment, ROUNDS rounds for each timing:
// every score that belongs in the nine is there, in rank order, and FILE is nine valid records
// after every round.   record_race REPLAY ROUNDS
// Exit status 0 when every round kept every score; the figures go to standard output.
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "leaders_file/record_file_name.h"
#include "tests/support/temporary_folder.h"

#include "race_fixtures.h"
#include "replay_process.h"

namespace {

using namespace marble::race;

const std::vector<Entry> kBothRecorded = {{50, "S1"}, {40, "S2"},   {30, "S3"},
                                          {20, "S4"}, {12, "S5"},   {10, "Bob"},
                                          {8, "S6"},  {5, "Alice"}, {4, "S7"}};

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

}  // namespace

int main(int argc, char** argv) {
    // A tool that stopped early must show as a failed round, not end this program on a write.
    std::signal(SIGPIPE, SIG_IGN);
    if (argc != 3) {
        std::cerr << "usage: record_race REPLAY ROUNDS\n";
        return 2;
    }
    return race(argv[1], std::atoi(argv[2]));
}
