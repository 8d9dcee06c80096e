// Marble Path: seed the random draws, build the window, start the first game, show it centred.
#include <QApplication>
#include <csignal>

#include "leaders/file_store.h"
#include "leaders/record_file_name.h"
#include "rules/random_source.h"
#include "shell/form1.h"

int main(int argc, char** argv) {
    // Under a file-size limit a write past it must fail (EFBIG) and be undone, not end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    // The desktop entry's id: the Wayland app id, and the class of X11's WM_CLASS, so a desktop
    // matches the window to the installed entry and its icon.
    QApplication::setApplicationName(QStringLiteral("org.marblepath.marblepath"));
    QApplication::setDesktopFileName(QStringLiteral("org.marblepath.marblepath"));
    marble::SeededRandom random(marble::SeededRandom::seedFromClock());
    marble::FileLeaderboardStore store(marble::kRecordFileName);  // in the working directory
    marble::Form1 form1(random, store);
    // Form_Load: load the table, begin; the window shows only after all of it.
    form1.start();
    form1.showCentred();
    return app.exec();
}
