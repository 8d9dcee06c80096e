// The one name of the high-score file, looked up in the working directory.
#pragma once

namespace marble {

// "FILE": no extension, no folder; the game, the replay tool and the tests all use this one.
inline constexpr char kRecordFileName[] = "FILE";

}  // namespace marble
