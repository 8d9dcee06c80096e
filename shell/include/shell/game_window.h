// The game's one window (Form1): it builds the board, the panels and the prompt, hands the
// player's intents and the timers' ticks to the game, and shows what the game's scene says.
#pragma once

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include <QTimer>

#include "leaders/leaderboard_store.h"
#include "rules/game.h"
#include "rules/random_source.h"
#include "session/game_session.h"
#include "shell/leaders_panel.h"
#include "shell/name_prompt.h"
#include "shell/options_panel.h"
#include "shell/panel.h"
#include "shell/window_state.h"
#include "view/board_widget.h"
#include "view/picture_control.h"
#include "view/scene/scene.h"
#include "view/sprite_set.h"

namespace marble {

class ScreenReaderLink;

class GameWindow final : public QWidget {
    Q_OBJECT

  public:
    using QuitAction = std::function<void()>;

    // The window plays its own game on `random`, which its owner seeds, with its leaderboard in
    // `store`. `quit` ends the program; tests pass one that only notes the call.
    GameWindow(RandomSource& random, LeaderboardStore& store, QuitAction quit = QuitAction());

    const Game& game() const { return session_.game(); }
    // The game as the window runs it: its scene, its timers, its prompt and its narration.
    const GameSession& session() const { return session_; }
    // Form_Load after the seeding: the table load and the first game, then what they show.
    void start();
    // Shows what the session says now: the board, the captions, the timers, the prompt, and
    // what the narrator made of the last intent. Every intent below ends with it.
    void refresh();
    const WindowState& windowState() const { return window_; }
    // First show, centred on the screen's available area and kept on it (startupPosition).
    void showCentred();

    // The window commands, the hot spots over the painted buttons.
    // Image4_Click: rolls the window up to its title strip, or back down.
    void toggleRollUp();
    // Image5_Click: quits at once, without saving.
    void exitGame();
    // Image6_Click: shows or hides the leaderboard panel, Frame2.
    void toggleLeadersPanel();
    // Image7_Click: shows or hides the About panel, Frame1.
    void toggleAboutPanel();
    // Image8_Click: the start button; hides the panels, ends the game, reloads the table.
    void startNewGame();
    // Image10_Click: shows or hides the options panel, Frame3.
    void toggleOptionsPanel();
    // Frame1_click, Frame2_click, Frame3_click: a click on a panel's bare background hides it.
    void aboutPanelClicked() { toggleAboutPanel(); }
    void leadersPanelClicked() { toggleLeadersPanel(); }
    void optionsPanelClicked() { toggleOptionsPanel(); }

    BoardWidget& board() const { return *board_; }
    // Timer1 steps the travel every 20 ms and Timer2 the hop every 150 ms, each while the
    // snapshot says it runs.
    QTimer& travelTimer() { return travelTimer_; }
    QTimer& bounceTimer() { return bounceTimer_; }
    // The name prompt (Frame4), made the first time it is asked for.
    NamePrompt& prompt();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Form_MouseDown, Form_MouseMove, Form_MouseUp: only presses on the bare background get here.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    struct PanelToggle {
        QWidget* panel;
        std::uint8_t WindowState::*flag;
        PictureControl* hotSpot;
        QString hideTip;  // while the flag is 1
        QString showTip;  // while the flag is 0
    };

    PictureControl* makeHotSpot(const QString& name, const QRect& place, const QString& tip,
                                void (GameWindow::*handler)());
    // Asks the desktop to move the window from this press on; false where our own moves must do.
    bool desktopMoves(const QMouseEvent& press);
    // Past the drag distance from the press, hands a drag of our own moves to an X11 window
    // manager; true once it has taken it.
    bool handedToWindowManager(const QMouseEvent& move);
    // Fixes the window's size at `size` (device-independent pixels), whole on every screen.
    void keepSize(QSize size);
    // Takes the pictures again when the window's pixel ratio is no longer the one they were
    // taken at: the window went to another screen, or its screen changed its scale.
    void followScreenRatio();
    void buildWindowControls();
    void buildPanels();
    void togglePanel(int which);
    // Runs one of the session's intents, then shows what it changed.
    template <class Intent>
    void play(Intent intent) {
        intent();
        refresh();
    }
    // The previews and the captions that differ from `shown`, the scene on the window so far.
    void showPreviews(const Scene& scene, const Scene& shown);
    void showCaptions(const Scene& scene, const Scene& shown);
    void showPrompt(bool namesWait);

    QuitAction quit_;
    GameSession session_;
    WindowState window_;
    // A drag an X11 window manager takes over once the pointer has gone the drag distance: the
    // press's place on the screen and its button. Empty where the desktop took the press itself.
    struct ManagerHandOff {
        QPointF pressedAt;
        Qt::MouseButton button = Qt::NoButton;
    };
    std::optional<ManagerHandOff> handOff_;
    double ratio_;
    SpriteSet sprites_;
    QImage background_;
    PictureControl* aboutHotSpot_ = nullptr;
    PictureControl* optionsHotSpot_ = nullptr;
    PictureControl* rollUpHotSpot_ = nullptr;
    PictureControl* exitHotSpot_ = nullptr;
    PictureControl* leadersHotSpot_ = nullptr;
    PictureControl* startHotSpot_ = nullptr;
    QLabel* currentScoreCaption_ = nullptr;
    QLabel* bestScoreCaption_ = nullptr;
    std::array<PictureControl*, kPreviewSlots> previews_{};
    Panel* aboutPanel_ = nullptr;
    std::unique_ptr<LeadersPanel> leaders_;
    OptionsPanel* options_ = nullptr;
    NamePrompt* namePrompt_ = nullptr;
    BoardWidget* board_ = nullptr;
    ScreenReaderLink* reader_ = nullptr;
    QTimer travelTimer_;
    QTimer bounceTimer_;
    std::array<PanelToggle, 3> toggles_{};
};

}  // namespace marble
