// The one view without a window: the game's own picture model is the screen, the prompt answers
// at once. Tests, the replay tool, the soak and the benchmarks all draw through it.
#pragma once

#include <functional>
#include <iosfwd>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/game_view.h"

namespace marble {

struct EmptyNameAtPrompt : std::runtime_error {
    EmptyNameAtPrompt() : std::runtime_error("the name prompt opened with an empty text box") {}
};

class FakeView final : public GameView {
  public:
    struct Paint {
        int index;
        int sprite;
    };

    // The prompt's text box; a prompt accepts whatever it holds, and refuses an empty box.
    std::string text1;
    int prompts = 0;
    int problems = 0;
    // Where problem lines are printed, one a line; nowhere when null.
    std::ostream* problemLog = nullptr;
    // With `keepLog`, every cell paint and every Label1 caption, in order.
    bool keepLog = false;
    std::vector<Paint> paints;
    std::vector<std::string> label1;
    std::string lastProblem;
    // Optional watchers: a travel has started, the preview shows new colours, the prompt opens.
    std::function<void()> travelStarted;
    std::function<void()> previewShown;
    std::function<void()> promptOpened;

    void showCellSprite(int index, int sprite) override;
    void placeCellImage(int, int, int) override {}
    void showPreview(int slot, int) override;
    void setScoreCaption(ScoreLabel label, std::string_view text) override;
    void setLeaderCaptions(int, std::string_view, std::string_view) override {}
    void setTravelTimer(bool enabled, int) override;
    void setBounceTimer(bool) override {}
    std::string registration() override;
    void reportProblem(std::string_view message) override;
};

}  // namespace marble
