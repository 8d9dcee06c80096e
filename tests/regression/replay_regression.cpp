// Same game, byte for byte: runs the replay tool on generated cases and compares digests of what
// it prints, its exit status and the record file it leaves with the recorded ones.
//
//   replay_regression check REPLAY EXPECTED FIRST COUNT   compare cases FIRST..FIRST+COUNT-1
//   replay_regression record REPLAY FIRST COUNT           print the digest lines of those cases
//   replay_regression write SEED FOLDER                   write one case's script and FILE there
#include <fcntl.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "leaders_file/record_file_name.h"

#include "script_generator.h"

namespace {

namespace fs = std::filesystem;
using marble::regression::Case;
using marble::regression::StartingFile;

// 64-bit FNV-1a: each byte is xored into the hash, which is then multiplied by the FNV prime. The
// unsigned product wraps modulo 2^64 by definition, so the same bytes give the same digest
// wherever the tool is built.
std::uint64_t fnv1a(const std::string& bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char byte : bytes) {
        // Where char is signed, a byte such as 0xC8 would widen to 0xFFFFFFFFFFFFFFC8 and flip the
        // upper bits of the hash as well; the cast keeps the xor to the low eight bits.
        hash ^= static_cast<unsigned char>(byte);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

// A file that cannot be opened reads as an empty string, with no error. In check, a wrong EXPECTED
// path therefore shows up as "<no entry>" for every case that runs.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The folder must exist already. StartingFile::None falls through both branches because its
// fileBytes is unset, while Empty holds a set but empty string and so still creates a file of no
// bytes.
void writeCase(const Case& c, const fs::path& folder) {
    writeAll(folder / "script.replay", c.script);
    if (c.kind == StartingFile::Directory) {
        fs::create_directory(folder / marble::kRecordFileName);
    } else if (c.fileBytes) {
        writeAll(folder / marble::kRecordFileName, *c.fileBytes);
    }
}

// Runs the tool in `folder` with the script on its standard input, as a player's shell would.
int runReplay(const fs::path& program, const fs::path& folder) {
    // Resolved before the fork, because the child changes its working directory and a relative
    // path would then be looked up inside the case's folder.
    const std::string replay = fs::absolute(program).string();
    const pid_t child = ::fork();
    if (child == 0) {
        // Opens a file of the case's folder and puts it in place of a standard descriptor.
        // Failures leave through _exit, so the child neither flushes its copy of the parent's
        // stdio buffers nor runs the parent's exit handlers.
        const auto redirect = [&](const char* name, int target, int flags) {
            const int fd = ::open((folder / name).c_str(), flags, 0644);
            if (fd < 0 || ::dup2(fd, target) < 0)
                ::_exit(126);
            ::close(fd);
        };
        // The record file has a bare name, so the case's folder has to be the working directory
        // for the tool to meet the one writeCase put there.
        if (::chdir(folder.c_str()) != 0)
            ::_exit(126);
        redirect("script.replay", 0, O_RDONLY);
        redirect("stdout", 1, O_WRONLY | O_CREAT | O_TRUNC);
        redirect("stderr", 2, O_WRONLY | O_CREAT | O_TRUNC);
        ::execl(replay.c_str(), replay.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // The parent waits for the child to end, so the output files are complete when digestLine
    // reads them. A failed fork or wait gives -1, which no exit status can equal.
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    // The shell's convention: exit(3) gives 3, and death by signal 11 gives 128 + 11 = 139, so a
    // crash changes the digest line too.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// One line per case: seed, starting file, exit status, state lines, and the three digests.
std::string digestLine(std::uint64_t seed, const std::string& replay) {
    const Case c = marble::regression::generateCase(seed);
    // mkdtemp overwrites the six X characters in place, hence the writable string. A fresh folder
    // for each case keeps one case's record file from becoming the next one's input.
    std::string pattern = (fs::temp_directory_path() / "marble-regression-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        std::perror("mkdtemp");
        // Status 3 keeps a setup failure apart from 1, cases that differ, and 2, wrong usage.
        std::exit(3);
    }
    const fs::path folder = pattern;
    writeCase(c, folder);
    const int status = runReplay(replay, folder);
    const std::string out = readAll(folder / "stdout");
    const std::string err = readAll(folder / "stderr");
    const std::string file = fs::is_regular_file(folder / marble::kRecordFileName)
                                 ? readAll(folder / marble::kRecordFileName)
                                 : std::string("<none>");
    std::size_t lines = 0;
    for (const char ch : out)
        lines += ch == '\n';
    fs::remove_all(folder);

    // The longest line fits: 20 digits of seed, 9 letters of "directory", 11 characters of status,
    // 20 digits of lines, 48 of digests and 6 spaces make 114, plus the final zero.
    char line[160];
    std::snprintf(line, sizeof line, "%llu %s %d %zu %016llx %016llx %016llx",
                  static_cast<unsigned long long>(seed), marble::regression::kindName(c.kind),
                  status, lines, static_cast<unsigned long long>(fnv1a(out)),
                  static_cast<unsigned long long>(fnv1a(err)),
                  static_cast<unsigned long long>(fnv1a(file)));
    return line;
}

int usage() {
    std::cerr << "usage: replay_regression check REPLAY EXPECTED FIRST COUNT\n"
                 "       replay_regression record REPLAY FIRST COUNT\n"
                 "       replay_regression write SEED FOLDER\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string verb = argc > 1 ? argv[1] : "";
    if (verb == "write" && argc == 4) {
        const fs::path folder = argv[3];
        fs::create_directories(folder);
        writeCase(marble::regression::generateCase(std::stoull(argv[2])), folder);
        return 0;
    }
    if (verb == "record" && argc == 5) {
        const std::uint64_t first = std::stoull(argv[3]);
        const std::uint64_t count = std::stoull(argv[4]);
        for (std::uint64_t seed = first; seed < first + count; ++seed)
            std::cout << digestLine(seed, argv[2]) << '\n';
        return 0;
    }
    if (verb == "check" && argc == 6) {
        std::map<std::uint64_t, std::string> expected;
        std::istringstream table(readAll(argv[3]));
        // stoull stops at the first blank, so a line "17 empty 0 ..." is stored whole under key
        // 17. If a seed appears twice, the later line wins.
        for (std::string line; std::getline(table, line);) {
            if (!line.empty() && line[0] != '#')
                expected[std::stoull(line)] = line;
        }
        const std::uint64_t first = std::stoull(argv[4]);
        const std::uint64_t count = std::stoull(argv[5]);
        int failures = 0;
        // A seed without an entry counts as a failure, so the range asked for must lie within the
        // recorded one.
        for (std::uint64_t seed = first; seed < first + count; ++seed) {
            const std::string got = digestLine(seed, argv[2]);
            const auto want = expected.find(seed);
            if (want == expected.end() || want->second != got) {
                ++failures;
                std::cerr << "case " << seed << " differs\n  want "
                          << (want == expected.end() ? "<no entry>" : want->second) << "\n  got  "
                          << got << "\n  rerun it: replay_regression write " << seed
                          << " DIR; cd DIR; replay < script.replay\n";
            }
        }
        std::cout << count - static_cast<std::uint64_t>(failures) << " of " << count
                  << " cases identical\n";
        return failures == 0 ? 0 : 1;
    }
    return usage();
}
