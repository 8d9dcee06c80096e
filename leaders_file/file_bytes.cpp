// POSIX access to the record file: a whole-table read, a write that can't leave a mix behind, and
// the locked read and write of a recording.
#include "leaders_file/file_bytes.h"

#include <fcntl.h>
#include <locale.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <thread>
#include <utility>

namespace marble {

namespace {

// O_NONBLOCK keeps a FIFO named like the file from hanging the game; regular files ignore it.
constexpr int kOpenFlags = O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK;
constexpr mode_t kNewFileMode = 0644;

// The system's reason in English whatever the locale, as the rest of the line: a program that
// set its locale from the environment (the game, through Qt) would otherwise get the reason in
// the player's language after our English words.
std::string reason(int error) {
    static const locale_t english = ::newlocale(LC_ALL_MASK, "C", locale_t{});
    return english != locale_t{} ? ::strerror_l(error, english)
                                 : std::generic_category().message(error);
}

FileProblem problem(const std::filesystem::path& file, const char* what, int error) {
    return {file.string() + ": " + what + ": " + reason(error)};
}

// Reads from offset 0 until `size` bytes or the end of the file; the count read, or -1.
ssize_t readAt(int fd, std::uint8_t* bytes, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, bytes + done, size - done, static_cast<off_t>(done));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return -1;
        }
        if (got == 0) {
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

// Writes at offset 0, carrying on after a partial write; the count written, and errno on a stop.
std::size_t writeAt(int fd, const std::uint8_t* bytes, std::size_t size, int& error) {
    std::size_t done = 0;
    error = 0;
    while (done < size) {
        const ssize_t put = ::pwrite(fd, bytes + done, size - done, static_cast<off_t>(done));
        if (put < 0 && errno == EINTR) {
            continue;
        }
        if (put <= 0) {
            error = put < 0 ? errno : EIO;
            break;
        }
        done += static_cast<std::size_t>(put);
    }
    return done;
}

void truncateTo(int fd, std::size_t length) {
    int result = 0;
    do {
        result = ::ftruncate(fd, static_cast<off_t>(length));
    } while (result != 0 && errno == EINTR);
}

// Writes the 360 bytes at offset 0 on an open descriptor, without the close. A write cut short is
// undone by putting back the old head and the old length, so the file holds the old table or the
// new one; bytes beyond 360 are never touched.
FileProblem writeOn(const std::filesystem::path& file, int fd, const TableBytes& bytes) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return problem(file, "cannot write", errno);
    }
    const bool regular = S_ISREG(status.st_mode);
    const auto oldLength = regular ? static_cast<std::size_t>(status.st_size) : std::size_t{0};

    // The old head of the file, to put back if the write stops part way. A file-size limit cuts a
    // write at the limit even where the file is already longer, so a full-length file can be left
    // half new as well as a short one.
    TableBytes oldBytes{};
    const ssize_t oldRead = readAt(fd, oldBytes.data(), oldBytes.size());
    if (oldRead < 0) {
        return problem(file, "cannot read", errno);
    }
    const std::size_t oldHead = std::min(oldLength, static_cast<std::size_t>(oldRead));

    int writeError = 0;
    const std::size_t written = writeAt(fd, bytes.data(), bytes.size(), writeError);
    if (written != bytes.size()) {
        // Undo: the old bytes back over what was overwritten, then the old length. Both stay
        // within what the kernel just let us write, so a limit that cut the write allows them.
        int ignored = 0;
        writeAt(fd, oldBytes.data(), std::min(written, oldHead), ignored);
        if (regular && written > oldLength) {
            truncateTo(fd, oldLength);
        }
        return problem(file, "cannot write", writeError);
    }
    return {};
}

}  // namespace

FileProblem readTableBytes(const std::filesystem::path& file, TableBytes& bytes) {
    bytes.fill(0);
    int fd = ::open(file.c_str(), kOpenFlags, kNewFileMode);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        // A table we may not write is still worth showing; keep the first reason in case the
        // file isn't there at all.
        const int openError = errno;
        fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            return problem(file, "cannot open", errno == ENOENT ? openError : errno);
        }
    } else if (fd < 0) {
        return problem(file, "cannot open", errno);
    }
    FileDescriptor handle(fd);
    // Never more than the nine records: whatever follows them belongs to someone else.
    if (readAt(handle.get(), bytes.data(), bytes.size()) < 0) {
        const int readError = errno;
        bytes.fill(0);
        return problem(file, "cannot read", readError);
    }
    // The bytes are in hand, so a failing close of a file we only read changes nothing.
    handle.close();
    return {};
}

RecordingFile::RecordingFile(std::filesystem::path file)
    : file_(std::move(file)), fd_(::open(file_.c_str(), kOpenFlags, kNewFileMode)) {
    if (fd_.get() < 0) {
        openProblem_ = problem(file_, "cannot open", errno);
    }
}

FileProblem RecordingFile::lock() {
    // A try that fails at once and a sleep between tries: a blocking flock can't be given a
    // time limit without a signal, and the game has no threads to wait on one. The limit holds
    // whatever the answer: a try interrupted by a signal is made again at once, but a call
    // interrupted every time (a tracer, a seccomp filter, a file system's fault) ends at the limit
    // like a lock held all that time.
    constexpr std::chrono::milliseconds kRetryPause{5};
    const auto deadline = std::chrono::steady_clock::now() + kRecordLockWait;
    while (::flock(fd_.get(), LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error != EINTR && error != EWOULDBLOCK) {
            return {problem(file_, "cannot lock", error).message + "; recorded without the lock"};
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            const std::string why = error == EINTR ? reason(error) + " all the time for "
                                                   : "another program held it for ";
            return {file_.string() + ": cannot lock: " + why +
                    std::to_string(kRecordLockWait.count()) + " ms; recorded without the lock"};
        }
        if (error == EWOULDBLOCK) {
            std::this_thread::sleep_for(
                std::min<std::chrono::steady_clock::duration>(kRetryPause, deadline - now));
        }
    }
    return {};
}

FileProblem RecordingFile::read(TableBytes& bytes, std::size_t& length) {
    bytes.fill(0);
    length = 0;
    const ssize_t got = readAt(fd_.get(), bytes.data(), bytes.size());
    if (got < 0) {
        const int readError = errno;
        bytes.fill(0);
        return problem(file_, "cannot read", readError);
    }
    length = static_cast<std::size_t>(got);
    return {};
}

FileProblem RecordingFile::write(const TableBytes& bytes) {
    FileProblem failed = writeOn(file_, fd_.get(), bytes);
    const int result = fd_.close();
    const int closeError = errno;
    if (failed) {
        return failed;
    }
    if (result != 0) {
        return problem(file_, "cannot write", closeError);
    }
    return {};
}

}  // namespace marble
