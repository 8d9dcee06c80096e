// The window fixture: scripted start-up, clicks through Qt's event system, timer ticks.
#include "scripted_window.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTest>
#include <QTimerEvent>

namespace marble::widgets {

// The folder already current is read first, since previous_ is declared before dir_; the
// destructor body then goes back to it while dir_ still exists.
WorkingFolder::WorkingFolder() : previous_(QDir::currentPath()) {
    QDir::setCurrent(path());
}

WorkingFolder::~WorkingFolder() {
    QDir::setCurrent(previous_);
}

// Members are built in declaration order: folder switches the working folder first, random and
// store exist before window takes them, and game binds last, to window's own game. Reordering them
// in the class breaks this.
ScriptedWindow::ScriptedWindow(bool realQuit)
    : window(random, store,
             realQuit ? GameWindow::QuitAction() : GameWindow::QuitAction([this] { ++quitCalls; })),
      game(window.game()) {}

void ScriptedWindow::scriptBegin(std::initializer_list<Ball> balls,
                                 std::array<int, 3> nextPreview) {
    // Colours are queued before any cell. Balls {5,5,1}, {6,6,2}, {7,7,3} with preview {4,5,6}
    // queue 1 2 3, then 5 5 6 6 7 7, then 4 5 6.
    for (const Ball& b : balls) {
        random.push(colourDraw(b.colour));
    }
    scriptSpawn(balls, nextPreview);
}

void ScriptedWindow::scriptSpawn(std::initializer_list<Ball> cells,
                                 std::array<int, 3> nextPreview) {
    // Only x and y are queued; a ball's colour is ignored here, because it was drawn with the
    // preview before.
    for (const Ball& b : cells) {
        random.push(coordinateDraw(b.x));
        random.push(coordinateDraw(b.y));
    }
    for (const int colour : nextPreview) {
        random.push(colourDraw(colour));
    }
}

bool ScriptedWindow::start() {
    window.start();
    window.showCentred();
    if (!QTest::qWaitForWindowExposed(&window)) {
        return false;
    }
    return QTest::qWaitForWindowActive(&window);
}

void ScriptedWindow::showEachPanelOnce() {
    for (const char* hotSpot : {"Image7", "Image6", "Image10"}) {
        click(hotSpot);
        click(hotSpot);
    }
    window.prompt();
}

QRect ScriptedWindow::cellRect(int x, int y) const {
    return board().imageRect(cellIndex(x, y)).translated(board().pos());
}

int ScriptedWindow::cellSprite(int x, int y) const {
    return scene().cells[cellIndex(x, y)].sprite;
}

QAccessibleInterface* ScriptedWindow::cellReader(int x, int y) const {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&board());
    // Cell indexes count from 1, an interface's children from 0.
    return face != nullptr ? face->child(cellIndex(x, y) - 1) : nullptr;
}

void ScriptedWindow::clickCell(int x, int y) const {
    click(&board(), board().imageRect(cellIndex(x, y)).center());
}

QWidget* ScriptedWindow::control(const QString& name) const {
    QWidget* widget = window.findChild<QWidget*>(name);
    // An unknown name gives a warning and null, which click() ignores; a caller that dereferences
    // the result must know the name exists.
    if (widget == nullptr) {
        qWarning("no control named %s", qPrintable(name));
    }
    return widget;
}

void ScriptedWindow::click(QWidget* widget, QPoint at) const {
    if (widget == nullptr) {
        return;
    }
    // QPoint(0, 0) is the null point, so a click asked for at the very corner lands in the middle
    // too.
    QTest::mouseClick(widget, Qt::LeftButton, {}, at.isNull() ? widget->rect().center() : at);
}

void ScriptedWindow::click(const QString& name) const {
    if (name.startsWith(QLatin1String("Image1("))) {
        // "Image1(" is 7 characters long: "Image1(12)" leaves "12)", then "12".
        const Cell cell = cellAtIndex(name.mid(7).chopped(1).toInt());
        clickCell(cell.x, cell.y);
    } else {
        click(control(name));
    }
}

void ScriptedWindow::tick(QTimer& timer) {
    if (!timer.isActive()) {
        qWarning("tick of %s, which isn't running", qPrintable(timer.objectName()));
        return;
    }
    // QTimer reacts only to its own id. sendEvent delivers at once, so the timeout's slots have
    // run when this returns.
    QTimerEvent event(timer.timerId());
    QCoreApplication::sendEvent(&timer, &event);
}

void ScriptedWindow::finishTravel(int limit) {
    // Reaching the limit is silent: the timer is then still active.
    for (int i = 0; i < limit && travelTimer().isActive(); ++i) {
        tick(travelTimer());
    }
}

void ScriptedWindow::move(int x1, int y1, int x2, int y2) {
    clickCell(x1, y1);
    clickCell(x2, y2);
    finishTravel();
}

QString ScriptedWindow::cellsShowing(int sprite) const {
    QStringList cells;
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            if (cellSprite(x, y) == sprite) {
                cells << QStringLiteral("(%1,%2)").arg(x).arg(y);
            }
        }
    }
    return cells.join(QLatin1Char(' '));
}

QByteArray ScriptedWindow::recordFile() const {
    QFile file(QDir(folder.path()).filePath(QString::fromLatin1(kRecordFileName)));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

void typeText(QWidget* widget, const QString& text) {
    // QTest::keyClicks takes Latin-1 only; a key event may carry any text.
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(widget, &release);
    }
}

void answerPrompt(ScriptedWindow& w, const QString& name) {
    NamePrompt& prompt = w.window.prompt();
    prompt.nameBox()->setText(name);
    w.click(prompt.okButton());
}

void whilePromptWaits(ScriptedWindow& w, std::function<void()> inside) {
    NamePrompt& prompt = w.window.prompt();
    if (prompt.isHidden()) {
        // QFAIL returns from this function only, with `inside` never run, so a caller needs a flag
        // of its own to notice.
        QFAIL("the name prompt isn't waiting");
    }
    inside();
    // The bound ends the loop even if the prompt refuses to close.
    for (int tries = 0; tries < 10 && !prompt.isHidden(); ++tries) {
        answerPrompt(w, prompt.nameBox()->text().isEmpty() ? QStringLiteral("left open")
                                                           : prompt.nameBox()->text());
    }
}

// leftJustified pads but doesn't cut, so each part must be at most 20 bytes for the rank to be 40.
QByteArray rankBytes(const QByteArray& scoreText, const QByteArray& name) {
    return scoreText.leftJustified(20, ' ') + name.leftJustified(20, ' ');
}

QByteArray emptyRankBytes() {
    // The unused name is 20 zero bytes, so this differs from rankBytes(" 0", ""), which pads with
    // spaces.
    return QByteArray(" 0").leftJustified(20, ' ') + QByteArray(20, '\0');
}

}  // namespace marble::widgets
