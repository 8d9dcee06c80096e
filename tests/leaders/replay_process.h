// The replay tool as a child process: fed through a pipe, its output read line by line, its
// standard error kept in a file, killed if the test leaves it behind.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

namespace marble::race {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

inline bool writeFully(int fd, const std::string& text) {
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
            std::cerr << "race: cannot feed the replay tool\n";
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

}  // namespace marble::race
