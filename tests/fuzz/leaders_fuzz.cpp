// libFuzzer target: any FILE content, any score, any name bytes and the faults a file system
// gives (a short write, ENOSPC, EIO, ENOLCK, a lock interrupted on every try, a failed close...)
// through a load and a recording.
//
// Input layout, as FuzzedDataProvider takes it: the name's bytes first, then the file content;
// from the end, the score (4 bytes, little-endian, offset by 2^31), before it the name length
// (1 byte, mod 65), before that the number of faults (1 byte, mod 4) and for each fault from the
// end its kind (1 byte, mod kFaultKinds), the call it hits (1 byte, mod 8: the n-th call of that
// kind on the record file during the load and the recording) and a byte that sizes a short read
// or write. The seeds in seeds/ are laid out that way.
//
// FILE is a memfd reached through /proc/self/fd, so nothing touches a disk and nothing is left
// behind however the run ends (SIGINT, a crash, -max_total_time). The harness stands in for the
// C library's open, pread, pwrite, flock, ftruncate and close: on the record file, while a load
// or a recording runs, the planned call fails (or comes back short) instead of reaching the
// kernel; every other call goes straight to the kernel. It stands in for clock_gettime too: each
// lock try it interrupts moves the steady clock on by kInterruptedTry while the recording runs,
// so a lock interrupted for ever meets its one-second limit in a few dozen tries, and a loop
// that never looks at the clock is caught by the count of tries.
#include <fcntl.h>
#include <fuzzer/FuzzedDataProvider.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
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

// ---- The faults ---------------------------------------------------------------------------

enum class Call { Open, Read, Write, Lock, Truncate, Close, Count };

enum class Kind : std::uint8_t {
    OpenFails,        // EMFILE
    ReadFails,        // EIO
    ReadShort,        // fewer bytes than asked, the rest on the next call
    ReadInterrupted,  // EINTR
    WriteNoSpace,     // ENOSPC, nothing written
    WriteFails,       // EIO, nothing written
    WriteCut,         // a part written, then ENOSPC: a disk that fills up mid-write
    WriteShort,       // a part written, the rest on the next call
    WriteInterrupted,
    NoLocks,                // ENOLCK: a file system without locks
    LockInterrupted,        // EINTR
    TruncateFails,          // EIO
    CloseFails,             // EIO after the descriptor is gone, as Linux does it
    LockAlwaysInterrupted,  // EINTR on this try and on every try after it
};
constexpr int kFaultKinds = 14;

// How far one interrupted lock try moves the recording's clock on, and how many tries one
// recording may make: a limit of 1000 ms is met after 40 of them.
constexpr std::chrono::milliseconds kInterruptedTry{25};
constexpr int kMostLockTries = 10'000;

struct Fault {
    Kind kind;
    int call;  // the n-th call of its Call, counted from 0 while armed
    std::uint8_t part;
};

constexpr Call callOf(Kind kind) {
    switch (kind) {
        case Kind::OpenFails:
            return Call::Open;
        case Kind::ReadFails:
        case Kind::ReadShort:
        case Kind::ReadInterrupted:
            return Call::Read;
        case Kind::WriteNoSpace:
        case Kind::WriteFails:
        case Kind::WriteCut:
        case Kind::WriteShort:
        case Kind::WriteInterrupted:
            return Call::Write;
        case Kind::NoLocks:
        case Kind::LockInterrupted:
        case Kind::LockAlwaysInterrupted:
            return Call::Lock;
        case Kind::TruncateFails:
            return Call::Truncate;
        case Kind::CloseFails:
            return Call::Close;
    }
    return Call::Count;
}

// A fault the code can't simply retry through: it must be reported.
constexpr bool isHard(Kind kind) {
    return kind != Kind::ReadShort && kind != Kind::ReadInterrupted && kind != Kind::WriteShort &&
           kind != Kind::WriteInterrupted && kind != Kind::LockInterrupted;
}

// What the stand-ins do and saw during one armed operation.
struct Injector {
    std::string path;  // the record file's name, as the code opens it
    bool armed = false;
    std::vector<Fault> plan;
    std::array<int, static_cast<int>(Call::Count)> calls{};
    std::vector<int> open;              // our descriptors on the record file
    int hard = 0;                       // hard faults given during this operation
    bool cut = false;                   // a write failed part way: what follows is the undo
    bool undoFaulted = false;           // and a fault hit the undo too, so a mix may be left
    bool cutPending = false;            // the write after a WriteCut gets ENOSPC
    bool closeMatters = true;           // a load has its bytes before the close and may ignore it
    bool lockInterrupted = false;       // every lock try from now on is interrupted
    int lockTries = 0;                  // flock calls on the record file during this operation
    std::chrono::nanoseconds ahead{0};  // how far the steady clock runs ahead while armed
    // LEADERS_FUZZ_TRACE=1: each fault given and each problem reported, on standard error.
    bool trace = std::getenv("LEADERS_FUZZ_TRACE") != nullptr;

    bool ours(int fd) const {
        return armed && std::find(open.begin(), open.end(), fd) != open.end();
    }

    // The fault planned for this call, if any; counts the call.
    const Fault* next(Call call) {
        const int n = calls[static_cast<int>(call)]++;
        for (const Fault& fault : plan) {
            if (callOf(fault.kind) == call && fault.call == n) {
                if (isHard(fault.kind) && (call != Call::Close || closeMatters)) {
                    ++hard;
                    if (cut && (call == Call::Write || call == Call::Truncate)) {
                        undoFaulted = true;
                    }
                }
                if (trace) {
                    std::fprintf(stderr, "fault: kind %d on call %d of %d (%s)\n",
                                 static_cast<int>(fault.kind), n, static_cast<int>(call),
                                 closeMatters ? "recording" : "load");
                }
                return &fault;
            }
        }
        return nullptr;
    }

    // A new input: its plan counts the calls of the load and the recording together.
    void begin() { calls.fill(0); }

    // One load or recording with the plan armed; returns the hard faults it was given.
    template <typename Operation>
    int run(bool recording, Operation operation) {
        closeMatters = recording;
        hard = 0;
        cut = undoFaulted = cutPending = lockInterrupted = false;
        lockTries = 0;
        ahead = {};
        armed = true;
        operation();
        armed = false;
        require(open.empty(), "a descriptor on the record file was left open");
        return hard;
    }
};

Injector injector;

long fail(int error) {
    errno = error;
    return -1;
}

}  // namespace

// The stand-ins: the kernel's own calls, save where the plan says otherwise.
extern "C" int open(const char* path, int flags, ...) {
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list args;
        va_start(args, flags);
        mode = static_cast<mode_t>(va_arg(args, int));
        va_end(args);
    }
    const bool ours = injector.armed && injector.path == path;
    if (ours) {
        if (const Fault* fault = injector.next(Call::Open)) {
            (void)fault;
            return static_cast<int>(fail(EMFILE));
        }
    }
    const int fd = static_cast<int>(::syscall(SYS_openat, AT_FDCWD, path, flags, mode));
    if (ours && fd >= 0) {
        injector.open.push_back(fd);
    }
    return fd;
}

extern "C" ssize_t pread(int fd, void* buffer, size_t size, off_t offset) {
    if (injector.ours(fd)) {
        if (const Fault* fault = injector.next(Call::Read)) {
            switch (fault->kind) {
                case Kind::ReadFails:
                    return fail(EIO);
                case Kind::ReadInterrupted:
                    return fail(EINTR);
                default:  // ReadShort
                    size = size > 1 ? 1 + fault->part % (size - 1) : size;
            }
        }
    }
    return ::syscall(SYS_pread64, fd, buffer, size, offset);
}

extern "C" ssize_t pwrite(int fd, const void* buffer, size_t size, off_t offset) {
    if (injector.ours(fd)) {
        if (std::exchange(injector.cutPending, false)) {
            // The rest of a cut write: the disk is full, whatever else was planned here.
            ++injector.calls[static_cast<int>(Call::Write)];
            return fail(ENOSPC);
        }
        const Fault* fault = injector.next(Call::Write);
        if (fault != nullptr) {
            switch (fault->kind) {
                case Kind::WriteNoSpace:
                    injector.cut = true;
                    return fail(ENOSPC);
                case Kind::WriteFails:
                    injector.cut = true;
                    return fail(EIO);
                case Kind::WriteInterrupted:
                    return fail(EINTR);
                case Kind::WriteCut:
                    size = size > 0 ? fault->part % size : 0;  // 0: a write that wrote nothing
                    injector.cut = true;
                    injector.cutPending = size != 0;
                    break;
                default:  // WriteShort
                    size = size > 1 ? 1 + fault->part % (size - 1) : size;
            }
        }
    }
    return ::syscall(SYS_pwrite64, fd, buffer, size, offset);
}

extern "C" int flock(int fd, int operation) {
    if (injector.ours(fd)) {
        require(++injector.lockTries <= kMostLockTries, "the lock was tried past its time limit");
        const Fault* fault = injector.lockInterrupted ? nullptr : injector.next(Call::Lock);
        injector.lockInterrupted = injector.lockInterrupted ||
                                   (fault != nullptr && fault->kind == Kind::LockAlwaysInterrupted);
        if (injector.lockInterrupted) {
            injector.ahead += kInterruptedTry;
            return static_cast<int>(fail(EINTR));
        }
        if (fault != nullptr) {
            return static_cast<int>(fail(fault->kind == Kind::NoLocks ? ENOLCK : EINTR));
        }
    }
    return static_cast<int>(::syscall(SYS_flock, fd, operation));
}

// The kernel's clock, with the monotonic one moved on by the interrupted lock tries while a
// load or a recording runs; outside them (libFuzzer's own timing) it is the kernel's alone.
extern "C" int clock_gettime(clockid_t clock, timespec* time) {
    const long result = ::syscall(SYS_clock_gettime, clock, time);
    if (result == 0 && clock == CLOCK_MONOTONIC && injector.armed && injector.ahead.count() > 0) {
        const auto ahead = std::chrono::nanoseconds(time->tv_nsec) + injector.ahead;
        time->tv_sec += static_cast<time_t>(ahead.count() / 1'000'000'000);
        time->tv_nsec = static_cast<long>(ahead.count() % 1'000'000'000);
    }
    return static_cast<int>(result);
}

extern "C" int ftruncate(int fd, off_t length) {
    if (injector.ours(fd) && injector.next(Call::Truncate) != nullptr) {
        return static_cast<int>(fail(EIO));
    }
    return static_cast<int>(::syscall(SYS_ftruncate, fd, length));
}

extern "C" int close(int fd) {
    const bool ours = injector.ours(fd);
    const Fault* fault = ours ? injector.next(Call::Close) : nullptr;
    const int result = static_cast<int>(::syscall(SYS_close, fd));
    if (ours) {
        std::erase(injector.open, fd);
    }
    return fault != nullptr ? static_cast<int>(fail(EIO)) : result;
}

namespace {

// ---- The record file in memory ------------------------------------------------------------

struct MemoryFile {
    int fd = -1;
    std::filesystem::path path;
};

const MemoryFile& memoryFile() {
    static const MemoryFile file = [] {
        MemoryFile made;
        made.fd = ::memfd_create("leaders-fuzz-FILE", MFD_CLOEXEC);
        require(made.fd >= 0, "memfd_create");
        made.path = "/proc/self/fd/" + std::to_string(made.fd);
        injector.path = made.path.string();
        return made;
    }();
    return file;
}

void setContent(const Bytes& content) {
    const int fd = memoryFile().fd;
    require(::syscall(SYS_ftruncate, fd, 0) == 0, "emptying the record file");
    require(::syscall(SYS_pwrite64, fd, content.data(), content.size(), 0) ==
                static_cast<long>(content.size()),
            "writing the input file");
}

Bytes content() {
    const int fd = memoryFile().fd;
    Bytes bytes(std::filesystem::file_size(memoryFile().path));
    const long got = ::syscall(SYS_pread64, fd, bytes.data(), bytes.size(), 0);
    require(got >= 0, "reading the record file back");
    bytes.resize(static_cast<std::size_t>(got));
    return bytes;
}

// ---- What must hold -----------------------------------------------------------------------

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

// `after` is `before` with the score entered at its rank: the first entry it strictly beats,
// ranks above untouched, the new entry, the rest moved down by one.
bool inserted(const LeaderTable& before, const LeaderTable& after, std::int32_t score,
              const std::string& name) {
    const int rank = rankFor(before, score);
    require(rank >= 0 && rank <= kLeaderRanks, "rank out of range");
    for (int k = 0; k < (rank == 0 ? kLeaderRanks : rank - 1); ++k) {
        require(!(score > scoreValue(before[k].scoreText)), "an entry above the rank is beaten");
    }
    require(rank == 0 || score > scoreValue(before[rank - 1].scoreText),
            "entry at rank not beaten");
    for (int k = 0; k < kLeaderRanks; ++k) {
        if (rank == 0 || k < rank - 1) {
            if (!(after[k] == before[k])) {
                return false;
            }
        } else if (k == rank - 1) {
            if (after[k].nameText != stored(utf8ToU32(name)) ||
                scoreValue(after[k].scoreText) != score) {
                return false;
            }
        } else if (!(after[k] == before[k - 1])) {
            return false;
        }
    }
    return true;
}

// The file holds `leaders` at its head in file form, never shorter than before, and everything
// after the nine records as it was.
bool holdsTable(const Bytes& after, const Bytes& old, const LeaderTable& leaders) {
    if (after.size() != std::max<std::size_t>(old.size(), kTableBytes) ||
        !(old.size() <= kTableBytes ||
          std::equal(old.begin() + kTableBytes, old.end(), after.begin() + kTableBytes))) {
        return false;
    }
    for (int k = 0; k < kLeaderRanks; ++k) {
        const LeaderRecord written = decodeRecord(after.data() + k * kRecordBytes);
        const double value = scoreValue(leaders[k].scoreText);
        if (written.nameText != throughCodePage(leaders[k].nameText) ||
            (written.scoreText[0] != U' ' && written.scoreText[0] != U'-') ||
            (fitsFileForm(value) && scoreValue(written.scoreText) != value)) {
            return false;
        }
    }
    return true;
}

LeaderTable reload(const std::filesystem::path& file) {
    LeaderTable again{};
    SeenBytes fresh;
    FileProblem problem;
    loadLeaders(file, again, fresh, problem);
    require(!problem, "reload reported a problem");
    return again;
}

// A fresh start on the file sees the table's values and names, up to the code page.
void checkReload(const std::filesystem::path& file, const LeaderTable& leaders) {
    const LeaderTable again = reload(file);
    for (int k = 0; k < kLeaderRanks; ++k) {
        require(again[k].nameText == throughCodePage(leaders[k].nameText), "reloaded name");
        const double value = scoreValue(leaders[k].scoreText);
        require(!fitsFileForm(value) || scoreValue(again[k].scoreText) == value, "reloaded score");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto score = input.ConsumeIntegral<std::int32_t>();
    const auto nameLength = input.ConsumeIntegralInRange<std::size_t>(0, 64);
    injector.plan.clear();
    for (int n = input.ConsumeIntegralInRange(0, 3); n > 0; --n) {
        const auto kind = static_cast<Kind>(input.ConsumeIntegralInRange(0, kFaultKinds - 1));
        const int call = input.ConsumeIntegralInRange(0, 7);
        injector.plan.push_back({kind, call, input.ConsumeIntegral<std::uint8_t>()});
    }
    const std::string name = input.ConsumeBytesAsString(nameLength);
    const Bytes old = input.ConsumeRemainingBytes<std::uint8_t>();
    checkUtf8(name);

    const std::filesystem::path& file = memoryFile().path;
    setContent(old);

    // The table the file holds, as a load with no fault reads it.
    LeaderTable inFile{};
    SeenBytes unused;
    FileProblem problem;
    loadLeaders(file, inFile, unused, problem);
    require(!problem, "load of a plain file reported a problem");

    LeaderTable leaders{};
    SeenBytes seen;
    std::int32_t best = 0;
    injector.begin();
    const int loadFaults =
        injector.run(false, [&] { best = loadLeaders(file, leaders, seen, problem); });
    require(best >= 0, "best score below 0");
    require(content() == old, "the load changed the file");
    if (loadFaults == 0) {
        require(!problem, "a load with no fault reported a problem");
        require(leaders == inFile, "the load didn't read the table the file holds");
        for (const LeaderRecord& entry : leaders) {
            require(isTableForm(entry.scoreText), "loaded score text is not in table form");
        }
    } else {
        // The game carries on with the table it had: here, nothing loaded yet.
        require(static_cast<bool>(problem), "a failed load reported nothing");
        require(leaders == LeaderTable{} && !seen, "a failed load changed the table");
    }

    const std::string loadProblem = problem.message;
    const LeaderTable before = leaders;
    const int recordFaults =
        injector.run(true, [&] { problem = recordScore(file, leaders, seen, score, name); });
    if (injector.trace) {
        std::fprintf(stderr, "load: %d faults, \"%s\"; recording: %d faults, \"%s\"\n", loadFaults,
                     loadProblem.c_str(), recordFaults, problem.message.c_str());
    }
    // A failed load leaves the recording to read the file's table, if its own read works.
    require(inserted(before, leaders, score, name) ||
                (loadFaults != 0 && inserted(inFile, leaders, score, name)),
            "the table is not the one read with the score entered");
    require(recordFaults == 0 || problem, "a fault in the recording went unreported");
    require(recordFaults != 0 || !problem, "a recording with no fault reported a problem");

    // The file holds the new table, or the old bytes when the write couldn't be made whole;
    // a mix only where the undo itself was hit.
    const Bytes after = content();
    if (holdsTable(after, old, leaders)) {
        checkReload(file, leaders);
    } else if (after == old) {
        require(static_cast<bool>(problem), "the file was left as it was, with no problem");
        require(reload(file) == inFile, "the file left as it was reads differently");
    } else {
        require(injector.undoFaulted, "a cut write left the file neither old nor new");
    }
    return 0;
}
