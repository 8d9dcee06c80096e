// replay: plays a script from standard input and prints the states it asks for as JSON lines.
#include <iostream>

#include "replay_session.h"

int main() {
    std::ios::sync_with_stdio(false);
    marble::ReplaySession session;
    try {
        session.run(std::cin, std::cout);
    } catch (const marble::ScriptError& error) {
        std::cout.flush();
        std::cerr << "replay: " << error.what() << '\n';
        return 2;
    }
    return 0;
}
