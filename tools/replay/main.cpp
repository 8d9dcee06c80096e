// replay: plays a script from standard input and prints the states it asks for as JSON lines.
#include <csignal>
#include <iostream>
#include <string_view>

#include "escaped_text.h"
#include "replay_session.h"

namespace {

constexpr std::string_view kUsage = "usage: replay < SCRIPT   (the commands one a line)\n";

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        std::cout << kUsage;
        return 0;
    }
    if (argc != 1) {
        std::cerr << kUsage;
        return 2;
    }
    // Under a file-size limit a write past it must fail (EFBIG) and be undone, as in the game.
    std::signal(SIGXFSZ, SIG_IGN);
    std::ios::sync_with_stdio(false);
    marble::ReplaySession session;
    try {
        session.run(std::cin, std::cout);
    } catch (const marble::ScriptError& error) {
        std::cout.flush();
        // The message quotes the bad line; its bytes must not reach the terminal raw.
        std::cerr << "replay: " << marble::escapedText(error.message()) << '\n';
        return 2;
    }
    return 0;
}
