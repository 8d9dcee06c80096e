// Ending the program at once, as the exit hot spot does.
#pragma once

namespace marble {

// Ends the process with status 0 without returning: no event loop is left to unwind, so a name
// prompt that is waiting can't hold the program up, and nothing is saved on the way out.
[[noreturn]] void quitAtOnce();

}  // namespace marble
