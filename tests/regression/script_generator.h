// Long random replay scripts and starting record files, made from a seed and nothing else.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace marble::regression {

// What stands in the game's folder as "FILE" before the script runs.
enum class StartingFile {
    None,       // no file: the game creates it
    Valid,      // nine well-formed records
    Empty,      // a file of no bytes
    Short,      // a few whole records and a cut one
    Garbage,    // bytes of every value, the length of a table
    Long,       // nine records and more after them
    Directory,  // a folder named FILE: every read and write fails
};

struct Case {
    std::string script;
    StartingFile kind = StartingFile::None;
    // The file's bytes for the kinds that have a file; none for None and Directory.
    std::optional<std::string> fileBytes;
};

// The same seed gives the same case on every machine: the generator has its own arithmetic and
// takes nothing from the standard library's distributions.
Case generateCase(std::uint64_t seed);

const char* kindName(StartingFile kind);

}  // namespace marble::regression
