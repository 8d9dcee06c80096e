// The events a listening screen reader gets: every cell tells it when its name changes, a cell
// its selected state when the selection comes and goes, and a hot spot its name and description
// when its tooltip changes. Qt sends them only while an assistive technology is active, so this
// runs on X11 within an AT-SPI session (tests/e2e/in_atspi_session.sh), not offscreen.
#include <QAccessible>
#include <QSet>
#include <QTest>

#include "game_window.h"
#include "widget_test_main.h"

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

// Every event that reaches a screen reader: its type, the accessible it is about, and for a state
// change whether the selected state is among the changes.
struct Told {
    QAccessible::Event type;
    QAccessibleInterface* about;
    bool selection;
};
QList<Told> g_told;
void noteTold(QAccessibleEvent* event) {
    bool selection = false;
    if (event->type() == QAccessible::StateChanged) {
        selection = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().selected;
    }
    g_told << Told{event->type(), event->accessibleInterface(), selection};
}

// Starts the window on one red ball at (5,5) and one blue at (1,1), listening.
void startListening(GameWindow& w) {
    w.scriptBegin({{5, 5, 1}, {1, 1, 2}, {9, 9, 3}}, {4, 5, 6});
    w.form.start();
    w.form.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    // Qt 6.8's QTRY_* macros narrow their timeout's millisecond count to int inside their own
    // expansion, which -Wconversion reports here; the 10 s fit an int on every Qt.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
#pragma GCC diagnostic pop
    QAccessible::installUpdateHandler(noteTold);
    g_told.clear();
}

int selectionChanges(QAccessibleInterface* about) {
    int count = 0;
    for (const Told& t : g_told) {
        count += t.type == QAccessible::StateChanged && t.selection && t.about == about ? 1 : 0;
    }
    return count;
}

}  // namespace

class AccessibilityEventsTest : public QObject {
    Q_OBJECT

  private slots:
    void everyCellTellsItsNewName();
    void theSelectedStateTellsItsChanges();
    void aHotSpotTellsItsNewTooltipAndNoOtherDoes();
    void nothingIsToldWhileRolledUpNorAfter();
    void theCurrentObjectAgainTellsOnlyItsNewDescription();
    void cleanup() { QAccessible::installUpdateHandler(nullptr); }
};

int focusEvents() {
    int count = 0;
    for (const Told& t : g_told) {
        count += t.type == QAccessible::Focus ? 1 : 0;
    }
    return count;
}

void AccessibilityEventsTest::nothingIsToldWhileRolledUpNorAfter() {
    GameWindow w;
    startListening(w);
    w.clickCell(5, 5);
    QCOMPARE(focusEvents(), 1);
    QVERIFY(w.cellReader(5, 5)->state().focused);
    g_told.clear();
    w.scriptSpawn({{2, 2, 0}, {3, 3, 0}, {4, 4, 0}}, {1, 2, 3});
    w.clickCell(5, 8);
    w.click("Image4");  // rolled up while the ball travels
    w.finishTravel();
    QCOMPARE(w.cellSprite(5, 8), 1);
    w.click("Image4");
    QCOMPARE(focusEvents(), 0);
    QVERIFY(!w.cellReader(5, 8)->state().focused);
    // Down again, the next change is told as usual.
    w.clickCell(5, 8);
    QCOMPARE(focusEvents(), 1);
}

void AccessibilityEventsTest::theCurrentObjectAgainTellsOnlyItsNewDescription() {
    GameWindow w;
    startListening(w);
    w.clickCell(5, 5);
    w.scriptSpawn({{2, 2, 0}, {3, 3, 0}, {4, 4, 0}}, {1, 2, 3});
    w.clickCell(5, 8);
    w.finishTravel();
    QAccessibleInterface* arrival = w.cellReader(5, 8);
    QVERIFY(arrival->state().focused);
    QVERIFY(arrival->text(QAccessible::Description).contains(QStringLiteral("Текущие очки: 5")));
    g_told.clear();
    w.clickCell(5, 8);  // the ball that arrived, selected: the same current object
    int descriptions = 0;
    for (const Told& t : g_told) {
        descriptions += t.type == QAccessible::DescriptionChanged && t.about == arrival ? 1 : 0;
    }
    QCOMPARE(focusEvents(), 0);
    QCOMPARE(descriptions, 1);
    QCOMPARE(arrival->text(QAccessible::Description), QString());
    QVERIFY(arrival->text(QAccessible::Name).endsWith(QStringLiteral(", выбран")));
}

void AccessibilityEventsTest::theSelectedStateTellsItsChanges() {
    GameWindow w;
    startListening(w);
    QAccessibleInterface* red = w.cellReader(5, 5);
    QAccessibleInterface* blue = w.cellReader(1, 1);
    w.clickCell(5, 5);
    QCOMPARE(selectionChanges(red), 1);
    QVERIFY(red->state().selected);
    g_told.clear();
    w.clickCell(1, 1);  // the selection moves: both cells tell it, once each
    QCOMPARE(selectionChanges(red), 1);
    QCOMPARE(selectionChanges(blue), 1);
    QVERIFY(!red->state().selected);
    QVERIFY(blue->state().selected);
    g_told.clear();
    for (int i = 0; i < 9; ++i) {
        GameWindow::tick(w.timer2());  // the hop moves the ball, not the selection
    }
    QCOMPARE(selectionChanges(blue), 0);
}

void AccessibilityEventsTest::aHotSpotTellsItsNewTooltipAndNoOtherDoes() {
    GameWindow w;
    startListening(w);
    const struct {
        const char* spot;  // clicked; its tooltip changes
        const char* name;  // the name it has then
    } cases[] = {
        {"Image6", "Спрятать таблицу лидеров"},
        {"Image7", "Спрятать О программе"},  // hides the leaderboard: Image6 keeps its tooltip
        {"Image4", "Развернуть"},
        {"Image4", "Свернуть"},
    };
    const QStringList spots = {QStringLiteral("Image4"), QStringLiteral("Image5"),
                               QStringLiteral("Image6"), QStringLiteral("Image7"),
                               QStringLiteral("Image8"), QStringLiteral("Image10")};
    for (const auto& c : cases) {
        g_told.clear();
        w.click(QString::fromLatin1(c.spot));
        for (const QString& spot : spots) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w.control(spot));
            int names = 0;
            int descriptions = 0;
            for (const Told& t : g_told) {
                names += t.type == QAccessible::NameChanged && t.about == face ? 1 : 0;
                descriptions +=
                    t.type == QAccessible::DescriptionChanged && t.about == face ? 1 : 0;
            }
            const bool changed = spot == QLatin1String(c.spot);
            QVERIFY2(names == (changed ? 1 : 0) && descriptions == (changed ? 1 : 0),
                     qPrintable(QStringLiteral("%1 after %2: %3 name, %4 description events")
                                    .arg(spot, c.spot)
                                    .arg(names)
                                    .arg(descriptions)));
            if (changed) {
                QCOMPARE(face->text(QAccessible::Name), QString::fromUtf8(c.name));
                QCOMPARE(face->text(QAccessible::Description), QString::fromUtf8(c.name));
            }
        }
    }
}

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
    // -Wconversion: Qt 6.8's narrowing inside QTRY_*, as in startListening.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
#pragma GCC diagnostic pop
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
