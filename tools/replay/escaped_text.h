// A script's bytes made safe for a terminal: control characters shown as \xHH.
#pragma once

#include <string>
#include <string_view>

namespace marble {

// Every C0 control byte, DEL, C1 control (U+0080..U+009F) and byte that is not part of valid
// UTF-8 becomes \xHH; a backslash becomes \\ so the escapes read back one way.
std::string escapedText(std::string_view text);

}  // namespace marble
