// ScriptedWindow: the real window on a game with scripted balls, in a temporary working folder of
// its own.
#pragma once

#include <QAccessibleInterface>
#include <QByteArray>
#include <QString>
#include <QTimer>
#include <array>
#include <functional>
#include <initializer_list>
#include <string>

#include "leaders_file/file_store.h"
#include "leaders_file/record_file_name.h"
#include "rules/game.h"
#include "shell/game_window.h"
#include "tests/support/temporary_folder.h"
#include "view/board_widget.h"

#include "test_random.h"

namespace marble::widgets {

struct Ball {
    int x;
    int y;
    int colour;
};

// Makes the current working folder a fresh temporary one, so "FILE" is this test's own.
class WorkingFolder {
  public:
    WorkingFolder();
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;
    QString path() const { return QString::fromStdString(dir_.path().string()); }

  private:
    QString previous_;
    TempFolder dir_;
};

class ScriptedWindow {
  public:
    // With `realQuit` the exit hot spot ends the process as the game does; otherwise it is counted.
    explicit ScriptedWindow(bool realQuit = false);

    // Queues the draws of `begin`: the three balls (their colours are the first preview), then the
    // colours of the next preview.
    void scriptBegin(std::initializer_list<Ball> balls, std::array<int, 3> nextPreview);
    // Queues the draws of a turn step that spawns: the cells of the previewed balls, then the next
    // preview.
    void scriptSpawn(std::initializer_list<Ball> cells, std::array<int, 3> nextPreview);

    // Runs the start-up with the script queued so far and shows the window, exposed and active.
    bool start();

    // Opens and closes each board panel by its hot spot and makes the name prompt, as a player's
    // first visits would: a panel's contents come with its first show.
    void showEachPanelOnce();

    // Cell (x, y)'s image where the board shows it now, in the window's pixels.
    QRect cellRect(int x, int y) const;
    // The sprite cell (x, y) shows: 0 empty, 1..7 a ball.
    int cellSprite(int x, int y) const;
    // What a screen reader reads of cell (x, y).
    QAccessibleInterface* cellReader(int x, int y) const;
    BoardWidget& board() const { return window.board(); }
    QWidget* control(const QString& name) const;
    template <class T>
    T* control(const QString& name) const {
        return window.findChild<T*>(name);
    }
    QTimer& travelTimer() { return window.travelTimer(); }
    QTimer& bounceTimer() { return window.bounceTimer(); }
    const Snapshot& s() const { return game.snapshot(); }
    const Scene& scene() const { return window.board().scene(); }
    const WindowState& win() const { return window.windowState(); }

    // Clicks go through Qt's event system onto the real widgets.
    void click(QWidget* widget, QPoint at = {}) const;
    // A control by its name; "Image1(n)" is cell image n of the board.
    void click(const QString& name) const;
    // A click in the middle of cell (x, y)'s image, on the board.
    void clickCell(int x, int y) const;
    // One timeout of a running timer, delivered as its timer event: no waiting on the clock.
    static void tick(QTimer& timer);
    // Ticks Timer1 until the travel has ended, at most `limit` times.
    void finishTravel(int limit = 100);
    // Selects (x1, y1) and sends it to (x2, y2), then lets the travel run to its end.
    void move(int x1, int y1, int x2, int y2);

    // The cells showing sprite `sprite`, as "(x,y)" texts in reading order.
    QString cellsShowing(int sprite) const;
    QByteArray recordFile() const;

    WorkingFolder folder;
    int quitCalls = 0;
    TestRandom random;
    FileLeaderboardStore store{kRecordFileName};  // in the working folder, as the game has it
    GameWindow window;
    const Game& game;
};

// Types `text` into `widget` as key presses, Cyrillic included.
void typeText(QWidget* widget, const QString& text);

// Sets `name` into the prompt's text box and clicks "Ok".
void answerPrompt(ScriptedWindow& w, const QString& name);

// Runs `inside` while the name prompt is open, as it is after an intent that ends a game with a
// score. A prompt still open after `inside` (a failed check returned early) is answered, so one
// failed check leaves no prompt behind for the next.
void whilePromptWaits(ScriptedWindow& w, std::function<void()> inside);

// The 40 bytes of a record file rank: score text (file form) and name, both already cp1251.
QByteArray rankBytes(const QByteArray& scoreText, const QByteArray& name);
QByteArray emptyRankBytes();

}  // namespace marble::widgets
