// The leaderboard tests' fixture: a folder of the test's own for "FILE", whole-file helpers for
// looking at it, and a run as an unprivileged user.
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "leaders_file/record_file_name.h"
#include "tests/support/temporary_folder.h"

namespace marble::test_support {

using Bytes = std::vector<std::uint8_t>;

inline Bytes readFileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeFileBytes(const std::filesystem::path& file, const Bytes& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

// Bytes from text written with \x escapes, so a fixture reads like the file dump it stands for.
inline Bytes bytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// A test with a fresh folder of its own, removed afterwards.
class FolderTest : public ::testing::Test {
  protected:
    const std::filesystem::path& folder() const { return folder_.path(); }
    std::filesystem::path file() const { return folder() / kRecordFileName; }

  private:
    TempFolder folder_;
};

// Root writes to read-only files and folders anyway, so as root `body` runs in a child that
// first becomes the unprivileged user "nobody" and owns `folder`; its failures are the test's.
inline void runUnprivileged(const std::filesystem::path& folder,
                            const std::function<void()>& body) {
    if (::geteuid() != 0) {
        body();
        return;
    }
    constexpr uid_t kNobody = 65534;
    ASSERT_EQ(::chown(folder.c_str(), kNobody, kNobody), 0);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        ASSERT_EQ(::lchown(entry.path().c_str(), kNobody, kNobody), 0);
    }
    std::fflush(nullptr);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0 ||
            ::geteuid() == 0) {
            std::fprintf(stderr, "cannot drop to uid %d\n", static_cast<int>(kNobody));
            ::_exit(2);
        }
        body();
        std::fflush(nullptr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the unprivileged child died";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged child failed (its output is above)";
}

}  // namespace marble::test_support
