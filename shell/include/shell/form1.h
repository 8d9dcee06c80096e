// Form1, the game's one window: it builds the board, the panels and the prompt, hands the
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

class Form1 final : public QWidget {
    Q_OBJECT

  public:
    using QuitAction = std::function<void()>;

    // The window plays its own game on `random`, which its owner seeds, with its leaderboard in
    // `store`. `quit` ends the program; tests pass one that only notes the call.
    Form1(RandomSource& random, LeaderboardStore& store, QuitAction quit = QuitAction());

    Game& game() { return game_; }
    // Form_Load after the seeding: the table load and the first game, then what they show.
    void start();
    // Shows what the game's snapshot says now: the board, the captions, the timers, the prompt.
    // Every intent below ends with it; a test that set a position calls it itself.
    void refresh();
    const WindowState& windowState() const { return window_; }
    // First show, centred on the screen's available area and kept on it (startupPosition).
    void showCentred();

    // The window commands, the hot spots over the painted buttons.
    // Image4_Click: rolls the window up to its title strip, or back down.
    void Image4_Click();
    // Image5_Click: quits at once, without saving.
    void Image5_Click();
    // Image6_Click: shows or hides the leaderboard panel, Frame2.
    void Image6_Click();
    // Image7_Click: shows or hides the About panel, Frame1.
    void Image7_Click();
    // Image8_Click: the start button; hides the panels, ends the game, reloads the table.
    void Image8_Click();
    // Image10_Click: shows or hides the options panel, Frame3.
    void Image10_Click();
    // Frame1_click, Frame2_click, Frame3_click: a click on a panel's bare background hides it.
    void Frame1_click() { Image7_Click(); }
    void Frame2_click() { Image6_Click(); }
    void Frame3_click() { Image10_Click(); }

    BoardWidget& board() const { return *board_; }
    // Timer1 steps the travel every 20 ms and Timer2 the hop every 150 ms, each while the
    // snapshot says it runs.
    QTimer& timer1() { return timer1_; }
    QTimer& timer2() { return timer2_; }
    // Frame4, made the first time it is asked for.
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
                                void (Form1::*handler)());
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
    // Runs one of the game's intents, then shows what it changed.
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
    Game game_;
    SceneKeeper keeper_;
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
    PictureControl* image7_ = nullptr;
    PictureControl* image10_ = nullptr;
    PictureControl* image4_ = nullptr;
    PictureControl* image5_ = nullptr;
    PictureControl* image6_ = nullptr;
    PictureControl* image8_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    std::array<PictureControl*, kPreviewSlots> image3_{};
    Panel* frame1_ = nullptr;
    std::unique_ptr<LeadersPanel> leaders_;
    OptionsPanel* options_ = nullptr;
    NamePrompt* frame4_ = nullptr;
    BoardWidget* board_ = nullptr;
    ScreenReaderLink* reader_ = nullptr;
    QTimer timer1_;
    QTimer timer2_;
    std::array<PanelToggle, 3> toggles_{};
};

}  // namespace marble
