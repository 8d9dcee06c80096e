// A game that clicks its own exit hot spot mid-prompt or mid-travel, for the prompt test.
#include <QApplication>
#include <cstdio>

#include "scripted_window.h"

using namespace marble;
using namespace marble::widgets;

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const QString when = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("prompt");

    // The exit skips every destructor, so the folder is left for the test to read and remove.
    auto* w = new ScriptedWindow(/*realQuit=*/true);
    w->scriptBegin({{1, 1, 1}, {9, 9, 2}, {8, 9, 3}}, {4, 5, 6});
    w->scriptSpawn({{9, 5, 4}, {9, 6, 5}, {9, 7, 6}}, {4, 5, 6});
    if (!w->start()) {
        return 2;
    }
    std::printf("folder %s\n", qPrintable(w->folder.path()));
    w->move(1, 1, 2, 1);
    std::printf("quitting with score %d\n", w->s().score);
    std::fflush(stdout);

    // Left in the buffer on purpose: stdout is a pipe here, so only the exit's own flush can
    // bring this line out.
    if (when == QLatin1String("travel")) {
        w->clickCell(2, 1);
        w->clickCell(8, 1);
        std::printf("clicking the exit\n");
        w->click("Image5");
    } else {
        w->click("Image8");  // the game over waits for a name, the prompt open
        std::printf("clicking the exit\n");
        w->click("Image5");
    }
    std::printf("still running\n");
    return 3;
}
