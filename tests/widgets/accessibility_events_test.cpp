// The events a listening screen reader gets: every cell tells it when its name changes. Qt sends
// them only while an assistive technology is active, so this runs on X11 within an AT-SPI session
// (tests/e2e/in_atspi_session.sh), not offscreen.
#include <QAccessible>
#include <QSet>
#include <QTest>

#include "tests/widgets/game_window.h"
#include "tests/widgets/widget_test_main.h"

using namespace marble;
using namespace marble::widgets;

namespace {

QString nameOf(QAccessibleInterface* face) {
    return face == nullptr ? QStringLiteral("(none)") : face->text(QAccessible::Name);
}

// The name-change events that reach a screen reader, by the accessible they are about (a cell is
// a child of the board, with no object of its own).
QList<QAccessibleInterface*> g_renamed;
void noteRenamed(QAccessibleEvent* event) {
    if (event->type() == QAccessible::NameChanged) {
        g_renamed << event->accessibleInterface();
    }
}

}  // namespace

class AccessibilityEventsTest : public QObject {
    Q_OBJECT

  private slots:
    void everyCellTellsItsNewName();
};

void AccessibilityEventsTest::everyCellTellsItsNewName() {
    // 27 games of three balls each put a ball on every cell once; each restart empties the last
    // three. Every cell whose name changes must say so, the first and the last included.
    GameWindow w;
    std::array<bool, kCellCount + 1> changedOnce{};
    for (int game = 0; game < 27; ++game) {
        const int y = game / 3 + 1;
        const int x = game % 3 * 3 + 1;
        w.scriptBegin({{x, y, 1}, {x + 1, y, 2}, {x + 2, y, 3}}, {4, 5, 6});
    }
    // No window manager here to make the window active; shown and exposed is enough for clicks.
    w.form.start();
    w.form.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    // Qt sends accessibility events only once the AT-SPI bridge is up.
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
    QAccessible::installUpdateHandler(noteRenamed);
    for (int game = 1; game <= 27; ++game) {
        QStringList before;
        for (int i = 1; i <= kCellCount; ++i) {
            before << nameOf(w.cellReader((i - 1) % kFieldSize + 1, (i - 1) / kFieldSize + 1));
        }
        g_renamed.clear();
        if (game < 27) {
            w.click("Image8");  // a score of 0: the next game starts at once
        } else {
            w.move(7, 9, 7, 8);  // the last game's balls stand in row 9: move one off it
        }
        const QSet<QAccessibleInterface*> told(g_renamed.begin(), g_renamed.end());
        for (int i = 1; i <= kCellCount; ++i) {
            QAccessibleInterface* cell =
                w.cellReader((i - 1) % kFieldSize + 1, (i - 1) / kFieldSize + 1);
            if (nameOf(cell) != before[i - 1]) {
                changedOnce[static_cast<std::size_t>(i)] = true;
                QVERIFY2(
                    told.contains(cell),
                    qPrintable(QStringLiteral("cell %1, now \"%2\"").arg(i).arg(nameOf(cell))));
            }
        }
    }
    QAccessible::installUpdateHandler(nullptr);
    for (int i = 1; i <= kCellCount; ++i) {
        QVERIFY2(changedOnce[static_cast<std::size_t>(i)], qPrintable(QString::number(i)));
    }
}

int main(int argc, char** argv) {
    return runWidgetTest<AccessibilityEventsTest>(argc, argv);
}

#include "accessibility_events_test.moc"
