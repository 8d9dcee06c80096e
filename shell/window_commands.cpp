// What a frame would do for a framed window: roll up, quit; and the panels and start button.
#include <QCloseEvent>
#include <QTimer>

#include "rules/game.h"
#include "shell/game_window.h"
#include "shell/layout.h"
#include "view/twips.h"

#include "screen_reader_link.h"

namespace marble {

void GameWindow::closeEvent(QCloseEvent* event) {
    // Closed from outside (a window manager's close): the same as the exit hot spot, so that a
    // waiting name prompt can't keep a windowless process alive.
    event->accept();
    quit_();
}

void GameWindow::keepSize(QSize size) {
    // On a scaled screen Qt asks the window manager for sizes in steps of the scaled pixel (2 at
    // x1.5) counted from a base size, and openbox cuts the odd 605 pixels of the width at x1.5
    // down to 604 at the next resize. Counted from the window's own size, every step fits.
    setBaseSize(size);
    setFixedSize(size);
}

void GameWindow::toggleRollUp() {
    std::uint8_t& rolledUp = window_.rolledUp;
    // Only the height changes; the top edge, the width and everything inside stay put.
    if (rolledUp == 0) {
        keepSize(sizeFromTwips(layout::kWindowWidth, layout::kRolledUpHeight));
        rollUpHotSpot_->setToolTip(QStringLiteral(" Развернуть "));
        rolledUp = 1;
    } else {
        keepSize(sizeFromTwips(layout::kWindowWidth, layout::kWindowHeight));
        rollUpHotSpot_->setToolTip(QStringLiteral(" Свернуть "));
        rolledUp = 0;
    }
}

void GameWindow::exitGame() {
    if (reader_->tellQuitting()) {
        // A listening reader reads the goodbye while the window still answers it: the press
        // returns, and the game's timers run no more.
        travelTimer_.stop();
        bounceTimer_.stop();
        QTimer::singleShot(ScreenReaderLink::kLastWordsMs, this, [this] { quit_(); });
        return;
    }
    quit_();
}

void GameWindow::togglePanel(int which) {
    // The other two panels are hidden with their flags and tooltips left as they are: a panel
    // covered this way still counts as open, and its hot spot's next click only closes it.
    for (int other = 0; other < 3; ++other) {
        if (other != which) {
            toggles_[other].panel->hide();
        }
    }
    const PanelToggle& t = toggles_[which];
    std::uint8_t& flag = window_.*t.flag;
    if (flag == 0) {
        t.panel->show();
        t.hotSpot->setToolTip(t.hideTip);
        flag = 1;
    } else {
        t.panel->hide();
        t.hotSpot->setToolTip(t.showTip);
        flag = 0;
    }
}

void GameWindow::toggleAboutPanel() {
    togglePanel(0);
}

void GameWindow::toggleLeadersPanel() {
    togglePanel(1);
}

void GameWindow::toggleOptionsPanel() {
    togglePanel(2);
}

void GameWindow::startNewGame() {
    for (const PanelToggle& t : toggles_) {
        t.panel->hide();
    }
    play([&] { session_.newGame(); });
}

}  // namespace marble
