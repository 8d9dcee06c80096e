// A press that is released outside the control it began on is no click: not on a cell, not on a
// hot spot, not on a panel's bare background. Qt hands the release to the pressed widget (for a
// cell, the board), at a place outside the pressed rectangle, and the widget alone must tell.
#include <QTest>

#include "scripted_window.h"
#include "widget_test_main.h"

using namespace marble;
using namespace marble::widgets;

namespace {

// What a click anywhere could change: the selection, the travel, the score and the panels.
QString whatHappened(const ScriptedWindow& w) {
    QStringList panels;
    for (const char* name : {"Frame1", "Frame2", "Frame3"}) {
        if (w.control(name)->isVisible()) {
            panels << QString::fromLatin1(name);
        }
    }
    return QStringLiteral("selected %1 at (%2,%3), travelling %4, score %5, about %6, panels [%7]")
        .arg(w.s().selected)
        .arg(w.s().source.x)
        .arg(w.s().source.y)
        .arg(w.s().travel.running)
        .arg(w.s().score)
        .arg(w.win().aboutShown)
        .arg(panels.join(QLatin1Char(' ')));
}

}  // namespace

class ReleaseOutsideTest : public QObject {
    Q_OBJECT

  private slots:
    void pressReleasedOutsideIsNoClick_data();
    void pressReleasedOutsideIsNoClick();
};

void ReleaseOutsideTest::pressReleasedOutsideIsNoClick_data() {
    QTest::addColumn<QString>("first");    // a control clicked before, "" for none
    QTest::addColumn<QString>("pressed");  // the control pressed and released outside
    QTest::addColumn<QString>(
        "released");  // where: "edge", one pixel past the right edge, or "far"
    const auto add = [](const char* tag, const char* first, const char* pressed,
                        const char* released) {
        QTest::newRow(tag) << QString::fromLatin1(first) << QString::fromLatin1(pressed)
                           << QString::fromLatin1(released);
    };
    // Ball (5, 5) is Image1(41); (3, 3), empty, is Image1(21).
    add("a ball's cell, just past its edge", "", "Image1(41)", "edge");
    add("a ball's cell, far off", "", "Image1(41)", "far");
    add("an empty cell with a ball selected", "Image1(41)", "Image1(21)", "edge");
    add("the About hot spot, just past its edge", "", "Image7", "edge");
    add("the options hot spot, far off", "", "Image10", "far");
    add("the About panel's background", "Image7", "Frame1", "edge");
}

void ReleaseOutsideTest::pressReleasedOutsideIsNoClick() {
    QFETCH(QString, first);
    QFETCH(QString, pressed);
    QFETCH(QString, released);
    ScriptedWindow w;
    w.scriptBegin({{5, 5, 1}, {6, 6, 2}, {7, 7, 3}}, {4, 5, 6});
    QVERIFY(w.start());
    if (!first.isEmpty()) {
        w.click(first);
    }
    // A cell image is a rectangle of the board; every other control is a widget of its own.
    const bool cell = pressed.startsWith(QLatin1String("Image1("));
    QWidget* control = cell ? &w.board() : w.control(pressed);
    QVERIFY(control != nullptr);
    QVERIFY(control->isVisible());
    const QRect place =
        cell ? w.board().imageRect(pressed.mid(7).chopped(1).toInt()) : control->rect();
    QVERIFY(!place.isEmpty());
    // A panel's centre may hold a label; its bottom right corner is bare.
    const QPoint at = pressed.startsWith(QLatin1String("Frame"))
                          ? place.bottomRight() - QPoint(4, 4)
                          : place.center();
    // Just past the right edge a cell's neighbour begins, which must not take the click either.
    const QPoint outside = released == QLatin1String("edge") ? QPoint(place.right() + 1, at.y())
                                                             : place.topLeft() + QPoint(-150, 300);
    const QString before = whatHappened(w);

    QTest::mousePress(control, Qt::LeftButton, {}, at);
    QTest::mouseMove(control, outside);
    QTest::mouseRelease(control, Qt::LeftButton, {}, outside);
    QCOMPARE(whatHappened(w), before);

    // The same control, pressed and released on it, does click: the row tests a live control.
    QTest::mouseClick(control, Qt::LeftButton, {}, at);
    QVERIFY2(whatHappened(w) != before, qPrintable(before));
}

int main(int argc, char** argv) {
    return runWidgetTest<ReleaseOutsideTest>(argc, argv);
}

#include "release_outside_test.moc"
