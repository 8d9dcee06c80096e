// replay: plays a script from standard input and prints the states it asks for as JSON lines.
#include <csignal>
#include <iostream>

#include "tools/replay/escaped_text.h"
#include "tools/replay/replay_session.h"

int main() {
    // Under a file-size limit a write past it must fail (EFBIG) and be undone, as in the game.
    std::signal(SIGXFSZ, SIG_IGN);
    std::ios::sync_with_stdio(false);
    marble::ReplaySession session;
    try {
        session.run(std::cin, std::cout);
    } catch (const marble::ScriptError& error) {
        std::cout.flush();
        // The message quotes the bad line; its bytes must not reach the terminal raw.
        std::cerr << "replay: " << marble::escapedText(error.what()) << '\n';
        return 2;
    }
    return 0;
}
