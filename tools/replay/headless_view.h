// A view without a window: the game's own picture model is the screen, the prompt answers at once.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "game.h"
#include "game_view.h"

namespace marble {

struct EmptyNameAtPrompt : std::runtime_error {
    EmptyNameAtPrompt() : std::runtime_error("the name prompt opened with an empty text box") {}
};

class HeadlessView final : public GameView {
  public:
    void attach(Game& game) { game_ = &game; }

    // The prompt's text box; a prompt accepts whatever it holds, and refuses an empty box.
    std::string text1;
    int prompts = 0;
    int problems = 0;
    // Optional watchers: a travel has started, the preview shows new colours, the prompt opens.
    std::function<void()> travelStarted;
    std::function<void()> previewShown;
    std::function<void()> promptOpened;

    void showCellSprite(int, int) override {}
    void placeCellImage(int, int, int) override {}
    void showPreview(int slot, int) override {
        if (slot == kPreviewSlots - 1 && previewShown)
            previewShown();
    }
    void setScoreCaption(ScoreLabel, std::string_view) override {}
    void setLeaderCaptions(int, std::string_view, std::string_view) override {}
    void setTravelTimer(bool enabled, int) override {
        if (enabled && travelStarted)
            travelStarted();
    }
    void setBounceTimer(bool) override {}
    void registration() override;
    void reportProblem(std::string_view message) override;

  private:
    Game* game_ = nullptr;
};

}  // namespace marble
