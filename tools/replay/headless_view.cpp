// The windowless view's prompt and problem report.
#include "headless_view.h"

#include <iostream>

namespace marble {

void HeadlessView::registration() {
    ++prompts;
    if (promptOpened) {
        promptOpened();
    }
    if (text1.empty()) {
        throw EmptyNameAtPrompt();
    }
    game_->state().playerName = text1;
}

void HeadlessView::reportProblem(std::string_view message) {
    ++problems;
    std::cerr << message << '\n';
}

}  // namespace marble
