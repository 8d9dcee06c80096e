// The board on the window: the hop of a selected ball, a travel drawn cell by cell, and clicks.
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "design/geometry.h"

#include "scripted_window.h"
#include "widget_test_main.h"

using namespace marble;
using namespace marble::widgets;

namespace {

int px(int twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

// Cell (5, 5)'s place in twips, from the game's geometry (layout_test checks that against the
// design's table).
constexpr int kRow5Top = cellTop(5);
constexpr int kColumn5Left = cellLeft(5);

// The moving ball is red (1); nothing else on these boards is red.
void scriptRedBallAt(ScriptedWindow& w, int x, int y) {
    w.scriptBegin({{x, y, 1}, {9, 9, 2}, {8, 9, 3}}, {4, 5, 6});
    w.scriptSpawn({{9, 5, 4}, {9, 6, 5}, {9, 7, 6}}, {4, 5, 6});
}

}  // namespace

class BoardTest : public QObject {
    Q_OBJECT

  private slots:
    void selectedBallHopsFromItsPhase_data();
    void selectedBallHopsFromItsPhase();
    void clickingTheHoppingBallAgainRestsItFirst();
    void travelIsDrawnCellByCell_data();
    void travelIsDrawnCellByCell();
    void unreachableTargetKeepsTheBounce();
    void clickDuringTravelSelectsTheBallAtItsTarget();
    void idleHopOfTheTemplatePaintsNothing();
    void runningTimersKeepTheirRhythm();
    void repaintsLeaveWhatAWholePaintShows();
};

void BoardTest::selectedBallHopsFromItsPhase_data() {
    QTest::addColumn<int>("phase");
    QTest::addColumn<QList<int>>("offsets");  // twips from the rest top after ticks 1..8
    QTest::newRow("phase 0 hops up") << 0 << QList<int>{-12, -24, -36, -48, -36, -24, -12, 0};
    QTest::newRow("phase 4 hops down") << 4 << QList<int>{12, 24, 36, 48, 36, 24, 12, 0};
}

void BoardTest::selectedBallHopsFromItsPhase() {
    QFETCH(int, phase);
    QFETCH(QList<int>, offsets);
    ScriptedWindow w;
    w.scriptBegin({{5, 5, 1}, {1, 9, 2}, {9, 1, 3}}, {4, 5, 6});
    QVERIFY(w.start());
    // Timer2 runs from start-up, hopping the hidden template; tick it round to the phase wanted.
    QVERIFY(w.bounceTimer().isActive());
    while (w.s().bounceTick != phase) {
        ScriptedWindow::tick(w.bounceTimer());
    }
    QCOMPARE(w.cellRect(5, 5).topLeft(), QPoint(px(kColumn5Left), px(kRow5Top)));

    w.clickCell(5, 5);
    QVERIFY(w.s().selected);
    QCOMPARE(w.s().hopCell, (Cell{5, 5}));
    // 12 twips is 0.8 px: each top is the twips position rounded, never pixels added up.
    for (int i = 0; i < offsets.size(); ++i) {
        ScriptedWindow::tick(w.bounceTimer());
        QCOMPARE(w.scene().cells[41].top, kRow5Top + offsets[i]);
        QCOMPARE(w.cellRect(5, 5).topLeft(), QPoint(px(kColumn5Left), px(kRow5Top + offsets[i])));
    }
}

void BoardTest::clickingTheHoppingBallAgainRestsItFirst() {
    ScriptedWindow w;
    w.scriptBegin({{5, 5, 1}, {1, 9, 2}, {9, 1, 3}}, {4, 5, 6});
    QVERIFY(w.start());
    while (w.s().bounceTick != 0) {
        ScriptedWindow::tick(w.bounceTimer());
    }
    const auto ballTop = [&] { return w.cellRect(5, 5).top(); };
    w.clickCell(5, 5);
    ScriptedWindow::tick(w.bounceTimer());
    ScriptedWindow::tick(w.bounceTimer());
    QCOMPARE(ballTop(), px(kRow5Top - 24));

    // Clicked mid-hop (4 px up: the click still lands on the ball's picture), it rests first.
    w.clickCell(5, 5);
    QCOMPARE(ballTop(), px(kRow5Top));
    QCOMPARE(w.scene().cells[41].top, kRow5Top);
    // The phase goes on from tick 2: the third step up, taken from the rest position.
    ScriptedWindow::tick(w.bounceTimer());
    ScriptedWindow::tick(w.bounceTimer());
    QCOMPARE(ballTop(), px(kRow5Top - 24));
}

void BoardTest::travelIsDrawnCellByCell_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    // The cells showing the red ball right after the commit, then after each tick of Timer1.
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("1 entry: the first tick ends it")
        << QPoint(1, 1) << QPoint(2, 1) << QStringList{"", "(2,1)"};
    QTest::newRow("2 entries: the middle cell is never drawn")
        << QPoint(1, 1) << QPoint(3, 1) << QStringList{"", "(3,1)", "(3,1)"};
    QTest::newRow("4 entries: first drawn two cells along")
        << QPoint(1, 1) << QPoint(3, 3) << QStringList{"", "(1,3)", "(2,3)", "(3,3)", "(3,3)"};
}

void BoardTest::travelIsDrawnCellByCell() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QStringList, shown);
    ScriptedWindow w;
    scriptRedBallAt(w, from.x(), from.y());
    QVERIFY(w.start());

    w.clickCell(from.x(), from.y());
    w.clickCell(to.x(), to.y());
    QCOMPARE(w.cellsShowing(1), shown[0]);
    QVERIFY(w.travelTimer().isActive());
    QCOMPARE(w.travelTimer().interval(), 20);
    QVERIFY(!w.bounceTimer().isActive());
    for (int tick = 1; tick < shown.size(); ++tick) {
        QVERIFY2(w.travelTimer().isActive(),
                 qPrintable(QStringLiteral("before tick %1").arg(tick)));
        ScriptedWindow::tick(w.travelTimer());
        QCOMPARE(w.cellsShowing(1), shown[tick]);
    }
    QVERIFY(!w.travelTimer().isActive());
    // The end step ran the turn step: the previewed balls came, and the move scored.
    QCOMPARE(w.cellsShowing(4), QStringLiteral("(9,5)"));
    QCOMPARE(w.cellsShowing(6), QStringLiteral("(9,7)"));
    QCOMPARE(w.control<QLabel>("Label1")->text(), QStringLiteral("5"));
}

void BoardTest::unreachableTargetKeepsTheBounce() {
    ScriptedWindow w;
    // (1,1) is walled in by the blue and green balls.
    w.scriptBegin({{5, 5, 1}, {2, 1, 2}, {1, 2, 3}}, {4, 5, 6});
    w.scriptSpawn({{9, 5, 4}, {9, 6, 5}, {9, 7, 6}}, {4, 5, 6});
    QVERIFY(w.start());
    while (w.s().bounceTick != 0) {
        ScriptedWindow::tick(w.bounceTimer());
    }
    const auto ballTop = [&] { return w.cellRect(5, 5).top(); };
    w.clickCell(5, 5);
    w.clickCell(1, 1);
    QVERIFY(w.s().selected);
    QCOMPARE(w.s().source, (Cell{5, 5}));
    QVERIFY(w.bounceTimer().isActive());
    QVERIFY(!w.travelTimer().isActive());
    QCOMPARE(w.cellsShowing(1), QStringLiteral("(5,5)"));
    QCOMPARE(w.control<QLabel>("Label1")->text(), QStringLiteral("0"));
    ScriptedWindow::tick(w.bounceTimer());
    ScriptedWindow::tick(w.bounceTimer());
    QCOMPARE(ballTop(), px(kRow5Top - 24));

    // Still selected: a reachable cell now takes the move, and the ball comes to rest.
    w.clickCell(5, 6);
    QVERIFY(w.travelTimer().isActive());
    QVERIFY(!w.bounceTimer().isActive());
    QCOMPARE(ballTop(), px(kRow5Top));
}

void BoardTest::clickDuringTravelSelectsTheBallAtItsTarget() {
    ScriptedWindow w;
    scriptRedBallAt(w, 1, 1);
    QVERIFY(w.start());
    while (w.s().bounceTick != 0) {
        ScriptedWindow::tick(w.bounceTimer());
    }
    w.clickCell(1, 1);
    w.clickCell(3, 3);
    ScriptedWindow::tick(w.travelTimer());
    QCOMPARE(w.cellsShowing(1), QStringLiteral("(1,3)"));

    // The board already holds the ball at its target, though (3,3) still looks empty.
    w.clickCell(3, 3);
    QVERIFY(w.s().selected);
    QCOMPARE(w.s().source, (Cell{3, 3}));
    QCOMPARE(w.s().ballColour, 1);
    QVERIFY(w.bounceTimer().isActive());

    w.finishTravel();
    QCOMPARE(w.cellsShowing(1), QStringLiteral("(3,3)"));
    // And it is that image that hops.
    QCOMPARE(w.cellRect(3, 3).y(), px(3080));
    ScriptedWindow::tick(w.bounceTimer());
    ScriptedWindow::tick(w.bounceTimer());
    QCOMPARE(w.cellRect(3, 3).y(), px(3080 - 24));
}

// Counts every paint of every widget while it is installed on the application.
class PaintCounter final : public QObject {
  public:
    int paints = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return QObject::eventFilter(watched, event);
    }
};

void BoardTest::idleHopOfTheTemplatePaintsNothing() {
    ScriptedWindow w;
    w.scriptBegin({{5, 5, 1}, {1, 9, 2}, {9, 1, 3}}, {4, 5, 6});
    QVERIFY(w.start());
    while (w.s().bounceTick != 0) {
        ScriptedWindow::tick(w.bounceTimer());
    }
    QCoreApplication::processEvents();
    const CellPicture& templatePicture = w.scene().cells[0];
    const int restTop = templatePicture.top;
    PaintCounter counter;
    qApp->installEventFilter(&counter);
    // Nothing selected: a whole hop cycle moves only the hidden template, and nothing is drawn.
    int highest = restTop;
    for (int tick = 0; tick < 8; ++tick) {
        ScriptedWindow::tick(w.bounceTimer());
        QCoreApplication::processEvents();
        highest = std::min(highest, w.scene().cells[0].top);
    }
    qApp->removeEventFilter(&counter);
    QCOMPARE(w.s().hopCell, Cell{});
    QCOMPARE(w.scene().cells[0].sprite, kNoPicture);
    QCOMPARE(highest, 240 - 48);
    QCOMPARE(w.scene().cells[0].top, restTop);
    QCOMPARE(counter.paints, 0);
}

void BoardTest::runningTimersKeepTheirRhythm() {
    // A timer that runs is never started anew by an intent: restarting the hop's at each click
    // would hold it back while the player clicks quickly. Time passes here without the event
    // loop, so no tick comes between; a restarted timer would have its whole interval ahead.
    ScriptedWindow w;
    scriptRedBallAt(w, 1, 1);
    QVERIFY(w.start());
    QVERIFY(w.bounceTimer().isActive());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    w.clickCell(1, 1);
    w.clickCell(1, 1);
    w.clickCell(9, 9);
    QVERIFY2(w.bounceTimer().remainingTime() <= 75,
             qPrintable(QString::number(w.bounceTimer().remainingTime())));
    w.clickCell(1, 1);
    w.clickCell(3, 3);
    QVERIFY(w.travelTimer().isActive());
    std::this_thread::sleep_for(std::chrono::milliseconds(15));
    w.clickCell(9, 9);  // a ball selected while the travel runs
    QVERIFY2(w.travelTimer().remainingTime() <= 10,
             qPrintable(QString::number(w.travelTimer().remainingTime())));
}

// What the window's backing store holds after the repaints so far, against the window painted
// anew as a whole: a cell that moved or changed and left a stale pixel behind shows here.
QString staleOnce(ScriptedWindow& w, const QString& when) {
    // The offscreen screen hands over the top left of the backing store's device pixels, the
    // window's size in logical pixels: on a dense screen that holds the board's upper left part,
    // where the cells below move.
    const QImage shown = w.window.screen()
                             ->grabWindow(w.window.winId())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QImage whole = w.window.grab()
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32)
                             .copy(QRect(QPoint(), shown.size()));
    int stale = 0;
    QPoint first;
    for (int y = 0; y < whole.height(); ++y) {
        for (int x = 0; x < whole.width(); ++x) {
            if (shown.pixel(x, y) != whole.pixel(x, y) && stale++ == 0) {
                first = {x, y};
            }
        }
    }
    return stale == 0 ? QString()
                      : QStringLiteral("%1: %2 stale pixels, the first at %3,%4")
                            .arg(when)
                            .arg(stale)
                            .arg(first.x())
                            .arg(first.y());
}

// The window's repaints come with its next frame: a few milliseconds are given for them.
QString staleAfterRepaints(ScriptedWindow& w, const QString& when) {
    QString stale;
    for (int wait = 0; wait < 20; ++wait) {
        QTest::qWait(10);
        stale = staleOnce(w, when);
        if (stale.isEmpty()) {
            break;
        }
    }
    return stale;
}

void BoardTest::repaintsLeaveWhatAWholePaintShows() {
    // On every ratio ctest runs (1, 1.5, 2): the hop of a ball in the top row, whose picture
    // leaves its cell upwards, a travel along a row, where neighbours overlap, all of it within
    // the window's upper left third; then each panel closed over the board.
    ScriptedWindow w;
    scriptRedBallAt(w, 1, 1);
    QVERIFY(w.start());
    QCOMPARE(staleAfterRepaints(w, QStringLiteral("start")), QString());
    w.clickCell(1, 1);
    for (int tick = 1; tick <= 8; ++tick) {
        ScriptedWindow::tick(w.bounceTimer());
        const QString stale = staleAfterRepaints(w, QStringLiteral("hop %1").arg(tick));
        QVERIFY2(stale.isEmpty(), qPrintable(stale));
    }
    ScriptedWindow::tick(w.bounceTimer());
    ScriptedWindow::tick(w.bounceTimer());
    w.clickCell(5, 1);
    for (int tick = 1; w.travelTimer().isActive(); ++tick) {
        ScriptedWindow::tick(w.travelTimer());
        const QString stale = staleAfterRepaints(w, QStringLiteral("travel %1").arg(tick));
        QVERIFY2(stale.isEmpty(), qPrintable(stale));
    }
    QCOMPARE(w.cellsShowing(1), QStringLiteral("(5,1)"));
    // Each panel shown and closed again: the board and background it covered are repainted.
    for (const char* hotSpot : {"Image7", "Image6", "Image10"}) {
        w.click(hotSpot);
        w.click(hotSpot);
        const QString stale =
            staleAfterRepaints(w, QStringLiteral("%1 closed").arg(QLatin1String(hotSpot)));
        QVERIFY2(stale.isEmpty(), qPrintable(stale));
    }
}

int main(int argc, char** argv) {
    return runWidgetTest<BoardTest>(argc, argv);
}

#include "board_test.moc"
