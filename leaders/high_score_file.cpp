// POSIX access to the record file: a whole-table read and a write that can't leave a mix behind.
#include "high_score_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "cp1251.h"

namespace marble {

namespace {

// O_NONBLOCK keeps a FIFO named like the file from hanging the game; regular files ignore it.
constexpr int kOpenFlags = O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK;
constexpr mode_t kNewFileMode = 0644;

FileProblem problem(const std::filesystem::path& file, const char* what, int error) {
    return {file.string() + ": " + what + ": " + std::generic_category().message(error)};
}

// Closes on every way out, so no path leaves the one file open.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    // Hands back close's own result: on some file systems that is where a failed write shows up.
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

  private:
    int fd_;
};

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

FileProblem writeTableBytes(const std::filesystem::path& file, const TableBytes& bytes) {
    FileDescriptor handle(::open(file.c_str(), kOpenFlags, kNewFileMode));
    if (handle.get() < 0) {
        return problem(file, "cannot open", errno);
    }
    struct stat status {};
    if (::fstat(handle.get(), &status) != 0) {
        return problem(file, "cannot write", errno);
    }
    const bool regular = S_ISREG(status.st_mode);
    const auto oldLength = regular ? static_cast<std::size_t>(status.st_size) : std::size_t{0};

    // The old head of the file, to put back if the write stops part way. A file-size limit cuts a
    // write at the limit even where the file is already longer, so a full-length file can be left
    // half new as well as a short one.
    TableBytes oldBytes{};
    const ssize_t oldRead = readAt(handle.get(), oldBytes.data(), oldBytes.size());
    if (oldRead < 0) {
        return problem(file, "cannot read", errno);
    }
    const std::size_t oldHead = std::min(oldLength, static_cast<std::size_t>(oldRead));

    int writeError = 0;
    const std::size_t written = writeAt(handle.get(), bytes.data(), bytes.size(), writeError);
    if (written != bytes.size()) {
        // Undo: the old bytes back over what was overwritten, then the old length. Both stay
        // within what the kernel just let us write, so a limit that cut the write allows them.
        int ignored = 0;
        writeAt(handle.get(), oldBytes.data(), std::min(written, oldHead), ignored);
        if (regular && written > oldLength) {
            truncateTo(handle.get(), oldLength);
        }
        return problem(file, "cannot write", writeError);
    }
    if (handle.close() != 0) {
        return problem(file, "cannot write", errno);
    }
    return {};
}

LeaderRecord decodeRecord(const std::uint8_t* bytes) {
    LeaderRecord record;
    for (int i = 0; i < kFieldChars; ++i) {
        record.scoreText[i] = cp1251ToUnicode(bytes[i]);
        record.nameText[i] = cp1251ToUnicode(bytes[kFieldChars + i]);
    }
    return record;
}

void encodeRecord(const LeaderRecord& record, std::uint8_t* bytes) {
    for (int i = 0; i < kFieldChars; ++i) {
        bytes[i] = unicodeToCp1251(record.scoreText[i]);
        bytes[kFieldChars + i] = unicodeToCp1251(record.nameText[i]);
    }
}

}  // namespace marble
