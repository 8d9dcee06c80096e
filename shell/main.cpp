// Marble Path: answer --help and --version, or seed the random draws, build the window, start the
// first game and show it centred.
#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <optional>

#include "leaders_file/file_store.h"
#include "leaders_file/record_file_name.h"
#include "rules/random_source.h"
#include "shell/game_window.h"

#include "screen_reader_link.h"

namespace {

// An argument spelt exactly as one of `names`, as the launcher matches them: `--version=2` or
// `-hv` is some other argument, which the game ignores.
bool asked(const QStringList& arguments, const QStringList& names) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (names.contains(arguments[i])) {
            return true;
        }
    }
    return false;
}

// --help and --version print their text and end the program with status 0; every other argument
// is left alone, as the game reads none. This runs before any window system is reached, so both
// answer on a terminal without a display.
std::optional<int> answerCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Marble Path, a ball puzzle on a 9 x 9 board. It keeps the nine best scores in\n"
        "the file FILE of the folder it is started in; the installed command marble-path\n"
        "starts it in ${XDG_DATA_HOME:-~/.local/share}/marble-path."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this text and end."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and end."));
    parser.addOption(help);
    parser.addOption(version);
    if (asked(arguments, {QStringLiteral("-h"), QStringLiteral("--help")})) {
        // Without an application object Qt names the program by a placeholder.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), QStringLiteral("marble-path"));
        std::fputs(qPrintable(text), stdout);
        return 0;
    }
    if (asked(arguments, {QStringLiteral("-v"), QStringLiteral("--version")})) {
        std::puts("marble-path " MARBLE_VERSION);
        return 0;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    if (const std::optional<int> status = answerCommandLine(argc, argv)) {
        return *status;
    }
    // Under a file-size limit a write past it must fail (EFBIG) and be undone, not end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    // The desktop entry's id: the Wayland app id, and the class of X11's WM_CLASS, so a desktop
    // matches the window to the installed entry and its icon.
    QApplication::setApplicationName(QStringLiteral("org.marblepath.marblepath"));
    QApplication::setDesktopFileName(QStringLiteral("org.marblepath.marblepath"));
    marble::SeededRandom random(marble::SeededRandom::seedFromClock());
    marble::FileLeaderboardStore store(marble::kRecordFileName);  // in the working directory
    // Before the window exists: anything that asks for its accessible first would get Qt's own.
    marble::installAccessibleFaces();
    marble::GameWindow window(random, store);
    // Form_Load: load the table, begin; the window shows only after all of it.
    window.start();
    window.showCentred();
    return app.exec();
}
