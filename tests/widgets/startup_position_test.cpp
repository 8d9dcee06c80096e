// Where the window first stands on screens of every size: centred, its title strip on the screen.
#include <QTest>

#include "shell/startup_position.h"

#include "widget_test_main.h"

using namespace marble;

// Checks startupPosition for a 403 x 504 window against a table of screen areas and expected
// top-left corners. Qt Test runs the test slot once per row of its _data slot, and QFETCH finds
// columns by name, so names and types must agree in both.
class StartupPositionTest : public QObject {
    Q_OBJECT

  private slots:
    void centredWhereItFitsTopEdgeWhereNot_data();
    void centredWhereItFitsTopEdgeWhereNot();
};

void StartupPositionTest::centredWhereItFitsTopEdgeWhereNot_data() {
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("topLeft");
    // Half the spare room, rounded down: (1280 - 403) / 2 gives 438, (1024 - 504) / 2 gives 260.
    QTest::newRow("1280 x 1024") << QRect(0, 0, 1280, 1024) << QPoint(438, 260);
    QTest::newRow("exactly the window") << QRect(0, 0, 403, 504) << QPoint(0, 0);
    QTest::newRow("640 x 480") << QRect(0, 0, 640, 480) << QPoint(118, 0);
    QTest::newRow("1024 x 500") << QRect(0, 0, 1024, 500) << QPoint(310, 0);
    // 448 is less than 504, so the top is the area's own 32, not 0.
    QTest::newRow("a panel on top") << QRect(0, 32, 800, 448) << QPoint(198, 32);
    QTest::newRow("second screen") << QRect(1280, 0, 1024, 768) << QPoint(1280 + 310, 132);
    QTest::newRow("narrower than the window") << QRect(0, 0, 320, 600) << QPoint(0, 48);
}

void StartupPositionTest::centredWhereItFitsTopEdgeWhereNot() {
    QFETCH(QRect, available);
    QFETCH(QPoint, topLeft);
    QCOMPARE(startupPosition(QSize(403, 504), available), topLeft);
}

int main(int argc, char** argv) {
    return marble::widgets::runWidgetTest<StartupPositionTest>(argc, argv);
}

#include "startup_position_test.moc"
