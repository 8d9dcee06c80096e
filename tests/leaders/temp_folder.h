// A test's own folder, and whole-file helpers for looking at "FILE".
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "temporary_folder.h"

namespace marble::test_support {

using marble::TempFolder;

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
    std::filesystem::path file() const { return folder() / "FILE"; }

  private:
    TempFolder folder_;
};

}  // namespace marble::test_support
