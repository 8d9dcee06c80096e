// What stands in for the missing frame: dragging by the background, rolling up, closing.
#include <QLabel>
#include <QTest>

#include "scripted_window.h"
#include "widget_test_main.h"

using namespace marble;
using namespace marble::widgets;

namespace {

void scriptPlainStart(ScriptedWindow& w) {
    w.scriptBegin({{5, 5, 1}, {6, 6, 2}, {7, 7, 3}}, {4, 5, 6});
}

// Between the About hot spot and the template, on the title strip: no control there.
constexpr QPoint kBareBackground{100, 10};
// On the board frame left of the first column: the board widget, but no cell image.
constexpr QPoint kBareBoardFrame{12, 300};

}  // namespace

class WindowCommandsTest : public QObject {
    Q_OBJECT

  private slots:
    void backgroundDragMovesTheWindowWithAnyButton_data();
    void backgroundDragMovesTheWindowWithAnyButton();
    void pressOnAControlStartsNoDrag_data();
    void pressOnAControlStartsNoDrag();
    void rollUpKeepsTheTitleStripWorking();
    void closingTheWindowQuits();
};

void WindowCommandsTest::backgroundDragMovesTheWindowWithAnyButton_data() {
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("grab");
    QTest::newRow("left") << Qt::LeftButton << kBareBackground;
    QTest::newRow("right") << Qt::RightButton << kBareBackground;
    QTest::newRow("middle") << Qt::MiddleButton << kBareBackground;
    QTest::newRow("left, board frame") << Qt::LeftButton << kBareBoardFrame;
    QTest::newRow("right, board frame") << Qt::RightButton << kBareBoardFrame;
}

void WindowCommandsTest::backgroundDragMovesTheWindowWithAnyButton() {
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, grab);
    ScriptedWindow w;
    scriptPlainStart(w);
    QVERIFY(w.start());
    const QWidget* hit = w.window.childAt(grab);
    QVERIFY(hit == nullptr ||
            (hit == &w.board() && w.board().imageAt(hit->mapFrom(&w.window, grab)) == 0));
    QWindow* window = w.window.windowHandle();
    const QPoint start = w.window.pos();

    QTest::mousePress(window, button, {}, grab);
    QCOMPARE(w.win().dragging, 1);
    QCOMPARE(w.win().dragX, grab.x() * 15);
    QCOMPARE(w.win().dragY, grab.y() * 15);
    // Each move reports the pointer within the window as it stands: the grabbed point follows.
    // (Qt 6.8's QTRY_* macros narrow their timeout's millisecond count to int inside their own
    // expansion, which -Wconversion reports at the call; their default 5 s fit an int.)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
    QTest::mouseMove(window, grab + QPoint(37, -23));
    QTRY_COMPARE(w.window.pos(), start + QPoint(37, -23));
    QTest::mouseMove(window, grab + QPoint(-5, 11));
    QTRY_COMPARE(w.window.pos(), start + QPoint(32, -12));
    // No limit: wholly off the screen.
    const QPoint far = -start - QPoint(900, 900);
    QTest::mouseMove(window, grab + far - QPoint(32, -12));
    QTRY_COMPARE(w.window.pos(), QPoint(-900, -900));
#pragma GCC diagnostic pop
    QTest::mouseRelease(window, button, {}, grab);
    QCOMPARE(w.win().dragging, 0);
    // Released, the pointer moves on alone.
    QTest::mouseMove(window, grab + QPoint(50, 50));
    QTest::qWait(20);
    QCOMPARE(w.window.pos(), QPoint(-900, -900));
}

void WindowCommandsTest::pressOnAControlStartsNoDrag_data() {
    QTest::addColumn<QString>("panel");  // opened first, or ""
    QTest::addColumn<QString>("control");
    row("hot spot", "", "Image10");
    row("score label", "", "Label1");
    row("preview", "", "Image3(1)");
    row("empty cell", "", "Image1(41)");
    row("open panel", "Image6", "Frame2");
    row("label on a panel", "Image6", "Label9(2)");
    row("option button", "Image10", "Option2");
}

void WindowCommandsTest::pressOnAControlStartsNoDrag() {
    QFETCH(QString, panel);
    QFETCH(QString, control);
    ScriptedWindow w;
    w.scriptBegin({{1, 1, 1}, {6, 6, 2}, {7, 7, 3}}, {4, 5, 6});
    QVERIFY(w.start());
    if (!panel.isEmpty()) {
        w.click(panel);
    }
    // A cell image is a rectangle of the board; the open panel's own background is its top-left
    // corner.
    const bool cell = control.startsWith(QLatin1String("Image1("));
    QWidget* target = cell ? &w.board() : w.control(control);
    const QPoint inside = cell ? w.board().imageRect(control.mid(7).chopped(1).toInt()).center()
                          : control.startsWith(QLatin1String("Frame")) ? QPoint(4, 4)
                                                                       : target->rect().center();
    const QPoint at = target->mapTo(&w.window, inside);
    QWidget* hit = w.window.childAt(at);
    QVERIFY(hit == target || target->isAncestorOf(hit));
    QWindow* window = w.window.windowHandle();
    const QPoint start = w.window.pos();
    QTest::mousePress(window, Qt::RightButton, {}, at);
    QTest::mouseMove(window, at + QPoint(30, 30));
    QTest::qWait(20);
    QCOMPARE(w.win().dragging, 0);
    QCOMPARE(w.window.pos(), start);
    QTest::mouseRelease(window, Qt::RightButton, {}, at + QPoint(30, 30));
    QCOMPARE(w.s().mode, Mode::Lines);
}

void WindowCommandsTest::rollUpKeepsTheTitleStripWorking() {
    ScriptedWindow w;
    scriptPlainStart(w);
    QVERIFY(w.start());
    const QPoint start = w.window.pos();
    w.click("Image4");
    QCOMPARE(w.win().rolledUp, 1);
    // -Wconversion: Qt 6.8's narrowing inside QTRY_*, as in the drag test above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
    QTRY_COMPARE(w.window.size(), QSize(403, 31));  // 460 twips
#pragma GCC diagnostic pop
    QCOMPARE(w.window.pos(), start);
    // The title strip's hot spots lie inside; the lettered buttons below it do not.
    for (const char* name : {"Image7", "Image10", "Image4", "Image5"}) {
        QVERIFY2(w.window.rect().contains(w.control(name)->geometry()), name);
    }
    for (const char* name : {"Image6", "Image8"}) {
        QVERIFY2(!w.window.rect().intersects(w.control(name)->geometry()), name);
    }
    // Opened while rolled up, the About panel is there once the window is let down again.
    QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, {},
                      w.control("Image7")->geometry().center());
    QCOMPARE(w.win().aboutShown, 1);
    QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, {},
                      w.control("Image4")->geometry().center());
    QCOMPARE(w.win().rolledUp, 0);
    // -Wconversion: Qt 6.8's narrowing inside QTRY_*, as in the drag test above.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
    QTRY_COMPARE(w.window.size(), QSize(403, 504));
#pragma GCC diagnostic pop
    QCOMPARE(w.window.pos(), start);
    QVERIFY(w.control("Frame1")->isVisible());
    // The game went on meanwhile: the bounce timer never stopped.
    QVERIFY(w.bounceTimer().isActive());
}

void WindowCommandsTest::closingTheWindowQuits() {
    ScriptedWindow w;
    scriptPlainStart(w);
    QVERIFY(w.start());
    w.click("Image5");
    QCOMPARE(w.quitCalls, 1);
    // A close from outside, as a window manager sends it, ends the program the same way.
    w.window.close();
    QCOMPARE(w.quitCalls, 2);
}

int main(int argc, char** argv) {
    return runWidgetTest<WindowCommandsTest>(argc, argv);
}

#include "window_commands_test.moc"
