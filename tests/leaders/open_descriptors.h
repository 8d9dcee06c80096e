// How many descriptors the process has open: a file operation must leave the count as it found it.
#pragma once

#include <filesystem>

namespace marble::test_support {

// The entries of /proc/self/fd, less the one the listing itself holds open.
inline int openDescriptors() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count - 1;
}

}  // namespace marble::test_support
