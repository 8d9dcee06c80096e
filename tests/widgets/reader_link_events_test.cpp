// What the window's screen-reader link tells as covers come and go: each cell a lifted cover
// uncovers says it can be pressed again, a panel opened a second time becomes the current object
// a second time, a reader that comes back starts from the window as it is then, and a look that
// finds nothing changed leaves the current object where it was. Qt sends these only while an
// assistive technology is active, so this runs in an AT-SPI session
// (tests/e2e/in_atspi_session.sh).
#include <QAccessible>
#include <QTest>

#include "view/reader_focus.h"

#include "reader_active.h"
#include "scripted_window.h"
#include "widget_test_main.h"

using namespace marble;
using namespace marble::widgets;

namespace {

struct Told {
    QAccessible::Event type;
    QAccessibleInterface* about;
    bool pressability;  // a state change that says whether it can be pressed
    QString announced;  // an announcement's text (Qt 6.8 and later); empty for any other event
};
QList<Told> g_told;
void noteTold(QAccessibleEvent* event) {
    bool pressability = false;
    if (event->type() == QAccessible::StateChanged) {
        pressability = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().disabled;
    }
    QString announced;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        announced = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
    }
#endif
    g_told << Told{event->type(), event->accessibleInterface(), pressability, announced};
}

// The focus moves and announcements since the last clear, about anything.
int narrations() {
    int count = 0;
    for (const Told& t : g_told) {
        count += t.type == QAccessible::Focus || !t.announced.isEmpty() ? 1 : 0;
    }
    return count;
}

// Whether an announcement since the last clear began with `name`.
bool announcedAs(const QString& name) {
    for (const Told& t : g_told) {
        if (!t.announced.isEmpty() && t.announced.startsWith(name)) {
            return true;
        }
    }
    return false;
}

int told(QAccessible::Event type, QAccessibleInterface* about) {
    int count = 0;
    for (const Told& t : g_told) {
        count += t.type == type && t.about == about ? 1 : 0;
    }
    return count;
}

int pressabilityTold(QAccessibleInterface* about) {
    int count = 0;
    for (const Told& t : g_told) {
        count += t.type == QAccessible::StateChanged && t.pressability && t.about == about ? 1 : 0;
    }
    return count;
}

// The window on a red ball at (5,5), listening once the bridge is up; the game after it scripted.
void startListening(ScriptedWindow& w) {
    w.scriptBegin({{5, 5, 1}, {1, 1, 2}, {9, 9, 3}}, {4, 5, 6});
    w.scriptSpawn({{2, 2, 4}, {3, 3, 5}, {4, 4, 6}}, {1, 2, 3});
    w.scriptBegin({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}, {4, 5, 6});
    showUntilAReaderListens(w);
    QTest::qWait(50);  // the first look at the window, which tells nothing
    QAccessible::installUpdateHandler(noteTold);
    g_told.clear();
}

// Lets the link's look at the window run, which comes once the current event is done.
void letTheLinkLook() {
    QTest::qWait(50);
}

}  // namespace

class ReaderLinkEventsTest : public QObject {
    Q_OBJECT

  private slots:
    void eachCellALiftedCoverUncoversComesBackNew();
    void aPanelOpenedAgainIsCurrentAgain();
    void aReaderThatComesBackStartsFromTheWindowAsItIs();
    void aLookThatFindsNoChangeKeepsTheCurrentCell();
    void cleanup() {
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::setActive(true);
    }
};

void ReaderLinkEventsTest::eachCellALiftedCoverUncoversComesBackNew() {
    // A cover's coming is told to each cell it covers. A reader keeps the states it has fetched
    // and Qt tells a lifted cover only as "showing", so each cell it uncovers comes back as a new
    // accessible, pressable, and its old one is gone; only the reader's current cell keeps its
    // own, and is told it can be pressed again. The cells it never covered are told nothing.
    ScriptedWindow w;
    startListening(w);
    w.move(5, 5, 5, 1);
    w.click("Image8");  // a score of 5: the prompt covers the board's upper middle
    letTheLinkLook();
    struct Place {
        int column;
        int row;
        QAccessible::Id id;
    };
    QList<Place> covered;
    QList<Place> open;
    for (int image = 1; image <= kCellCount; ++image) {
        const int column = (image - 1) % 9 + 1;
        const int row = (image - 1) / 9 + 1;
        QAccessibleInterface* cell = w.cellReader(column, row);
        (cell->state().disabled ? covered : open)
            << Place{column, row, QAccessible::uniqueId(cell)};
        if (cell->state().disabled) {
            QCOMPARE(pressabilityTold(cell), 1);
        }
    }
    QVERIFY2(!covered.isEmpty() && !open.isEmpty(), qPrintable(QString::number(covered.size())));
    g_told.clear();
    answerPrompt(w, QStringLiteral("Игрок"));
    letTheLinkLook();
    int renewed = 0;
    for (const Place& place : covered) {
        QAccessibleInterface* cell = w.cellReader(place.column, place.row);
        const QString name = cell->text(QAccessible::Name);
        QVERIFY2(!cell->state().disabled && !cell->state().offscreen, qPrintable(name));
        if (QAccessible::uniqueId(cell) == place.id) {
            QVERIFY2(cell->state().focused && pressabilityTold(cell) == 1, qPrintable(name));
        } else {
            QVERIFY2(QAccessible::accessibleInterface(place.id) == nullptr, qPrintable(name));
            ++renewed;
        }
    }
    QVERIFY(renewed >= covered.size() - 1);
    for (const Place& place : open) {
        QAccessibleInterface* cell = w.cellReader(place.column, place.row);
        QCOMPARE(QAccessible::uniqueId(cell), place.id);
        QVERIFY2(pressabilityTold(cell) == 0, qPrintable(cell->text(QAccessible::Name)));
    }
}

void ReaderLinkEventsTest::aPanelOpenedAgainIsCurrentAgain() {
    ScriptedWindow w;
    startListening(w);
    QAccessibleInterface* about = QAccessible::queryAccessibleInterface(w.control("Frame1"));
    for (int opening = 1; opening <= 2; ++opening) {
        w.click("Image7");
        letTheLinkLook();
        QCOMPARE(told(QAccessible::Focus, about), opening);
        QVERIFY(about->state().focused);
        w.click("Image7");
        letTheLinkLook();
        QVERIFY(!about->state().focused);
    }
}

void ReaderLinkEventsTest::aReaderThatComesBackStartsFromTheWindowAsItIs() {
    ScriptedWindow w;
    startListening(w);
    // The reader goes away and comes back (the link hears both; the bridge stays up, so the
    // link's next look is the returning reader's first).
    QAccessible::setActive(false);
    QAccessible::setActive(true);
    w.click("Image6");  // the leaderboard covers the board
    letTheLinkLook();
    // The window as the reader first sees it is where its changes start: the link tells nothing
    // of the cover (Qt's own events of the click are not the link's).
    int linkEvents = 0;
    for (const Told& t : g_told) {
        linkEvents += t.pressability || t.type == QAccessible::Focus ? 1 : 0;
    }
    QCOMPARE(linkEvents, 0);
    // From there on, changes are told again: the cell the closed panel uncovers comes back as a
    // new accessible.
    const QAccessible::Id covered = QAccessible::uniqueId(w.cellReader(5, 5));
    w.click("Image6");
    letTheLinkLook();
    QVERIFY(QAccessible::uniqueId(w.cellReader(5, 5)) != covered);
    QVERIFY(!w.cellReader(5, 5)->state().disabled);
}

void ReaderLinkEventsTest::aLookThatFindsNoChangeKeepsTheCurrentCell() {
    ScriptedWindow w;
    startListening(w);
    w.move(5, 5, 5, 8);
    QAccessibleInterface* arrival = w.cellReader(5, 8);
    // The arrival as the narration tells it: on Qt 6.4 the cell becomes the current object; where
    // Qt has announcements it is announced, and the current object stays where it was (none).
    const bool focusMoves = !readerTakesAnnouncements();
    QVERIFY(focusMoves ? arrival->state().focused : announcedAs(arrival->text(QAccessible::Name)));
    QCOMPARE(told(QAccessible::Focus, arrival), focusMoves ? 1 : 0);
    g_told.clear();
    // The window restacked: the link looks again, with the closed panels not showing as before.
    QEvent restacked(QEvent::ZOrderChange);
    QCoreApplication::sendEvent(&w.window, &restacked);
    letTheLinkLook();
    QCOMPARE(arrival->state().focused, focusMoves);
    QCOMPARE(narrations(), 0);
}

int main(int argc, char** argv) {
    return runWidgetTest<ReaderLinkEventsTest>(argc, argv);
}

#include "reader_link_events_test.moc"
