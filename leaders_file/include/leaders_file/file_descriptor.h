// One open descriptor of the record file, closed on every way out.
#pragma once

#include <unistd.h>

namespace marble {

// Owns `fd` (or nothing, when it is below 0): the destructor closes what close() didn't.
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
    // The number is let go whatever the result, as Linux frees it even on an error, so the
    // destructor never closes a descriptor that by then belongs to someone else.
    int close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

  private:
    int fd_;
};

}  // namespace marble
