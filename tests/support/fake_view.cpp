// The windowless view's log, prompt and problem report.
#include "tests/support/fake_view.h"

#include <ostream>

#include "rules/board.h"

namespace marble {

// Stands in for the window by recording what the game draws and reports, running optional
// watchers, and answering the name prompt from text1.
void FakeView::showCellSprite(int index, int sprite) {
    if (keepLog) {
        paints.push_back({index, sprite});
    }
}

void FakeView::setScoreCaption(ScoreLabel label, std::string_view text) {
    if (keepLog && label == ScoreLabel::Label1) {
        label1.emplace_back(text);
    }
}

void FakeView::showPreview(int slot, int) {
    // Waits for the last slot, so slots filled in order run the watcher once per refresh.
    if (slot == kPreviewSlots - 1 && previewShown) {
        previewShown();
    }
}

void FakeView::setTravelTimer(bool enabled, int) {
    if (enabled && travelStarted) {
        travelStarted();
    }
}

std::string FakeView::registration() {
    ++prompts;
    // The watcher runs before the check below, so it can still fill text1.
    if (promptOpened) {
        promptOpened();
    }
    if (text1.empty()) {
        throw EmptyNameAtPrompt();
    }
    return text1;
}

void FakeView::reportProblem(std::string_view message) {
    ++problems;
    lastProblem = message;
    if (problemLog != nullptr) {
        *problemLog << message << '\n';
    }
}

}  // namespace marble
