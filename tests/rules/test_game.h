// A game on a scripted random source and a recording view, with boards written as ASCII grids.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "game.h"
#include "random_source.h"

namespace marble::testing {

// Remembers what the game asked the screen to do, in order.
class RecordingView final : public GameView {
  public:
    struct Paint {
        int index;
        int sprite;
    };
    std::vector<Paint> paints;
    std::vector<std::string> label1;
    int prompts = 0;
    int problems = 0;
    std::string lastProblem;
    std::string text1 = "Tester";
    Game* game = nullptr;

    void showCellSprite(int index, int sprite) override { paints.push_back({index, sprite}); }
    void placeCellImage(int, int, int) override {}
    void showPreview(int, int) override {}
    void setScoreCaption(ScoreLabel label, std::string_view text) override {
        if (label == ScoreLabel::Label1)
            label1.emplace_back(text);
    }
    void setLeaderCaptions(int, std::string_view, std::string_view) override {}
    void setTravelTimer(bool, int) override {}
    void setBounceTimer(bool) override {}
    void registration() override {
        ++prompts;
        game->state().playerName = text1;
    }
    void reportProblem(std::string_view message) override {
        ++problems;
        lastProblem = message;
    }
};

// The draw that makes randomCoordinate() give c (1..9), and randomColour() give colour k (1..7).
constexpr double coordinateDraw(int c) {
    return (c - 0.5) / 9.0;
}
constexpr double colourDraw(int k) {
    return (k - 0.5) / 7.0;
}

// A fresh folder for the record file of one test, removed again afterwards.
class ScratchFolder {
  public:
    ScratchFolder() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("marble-rules-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

struct TestGame {
    ScratchFolder folder;
    std::filesystem::path recordFile = folder.path() / "FILE";
    ScriptedRandom random;
    RecordingView view;
    Game game;

    TestGame() : game(random, view, recordFile) {
        view.game = &game;
        game.createCells();
    }

    GameState& s() { return game.state(); }

    // Rows top to bottom, nine characters each: '.' empty, '1'..'7' a ball of that colour.
    void setBoard(std::initializer_list<const char*> rows) {
        int y = 1;
        for (const char* row : rows) {
            for (int x = 1; x <= kFieldSize; ++x) {
                const char c = row[x - 1];
                s().board(x, y) = c == '.' ? kEmpty : static_cast<CellCode>(kBallBase + (c - '0'));
            }
            ++y;
        }
        game.redrawField();
    }

    std::string boardText() const {
        std::string text;
        for (int y = 1; y <= kFieldSize; ++y) {
            for (int x = 1; x <= kFieldSize; ++x) {
                const CellCode code = game.state().board(x, y);
                text += code == kEmpty ? '.' : isBall(code) ? char('0' + code - kBallBase) : '?';
            }
            text += '\n';
        }
        return text;
    }

    // Queues a spawn: for each ball its column and row.
    void spawnAt(std::initializer_list<Cell> cells) {
        for (const Cell c : cells) {
            random.push(coordinateDraw(c.x));
            random.push(coordinateDraw(c.y));
        }
    }
    void colours(std::initializer_list<int> ks) {
        for (const int k : ks)
            random.push(colourDraw(k));
    }

    // Selects the ball at `from` and clicks `to`; the travel is played to its end.
    void move(Cell from, Cell to) {
        game.Image1_Click(cellImageIndex(from.x, from.y));
        game.Image1_Click(cellImageIndex(to.x, to.y));
        finish();
    }
    void finish() {
        for (int i = 0; game.travelling() && i < 200; ++i)
            game.Timer1_Timer();
    }

    bool cellsShowBoard() const {
        for (int y = 1; y <= kFieldSize; ++y) {
            for (int x = 1; x <= kFieldSize; ++x) {
                const CellCode code = game.state().board(x, y);
                const int want = isBall(code) ? code - kBallBase : 0;
                if (game.pictures().cells[cellImageIndex(x, y)].sprite != want)
                    return false;
            }
        }
        return true;
    }
};

}  // namespace marble::testing
