// The events a listening screen reader gets: every cell tells it when its name changes, a cell
// its selected state when the selection comes and goes, and a hot spot its name and description
// when its tooltip changes. Qt sends them only while an assistive technology is active, so this
// runs on X11 within an AT-SPI session (tests/e2e/in_atspi_session.sh), not offscreen.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <algorithm>

#include "view/click_echo.h"
#include "view/reader_focus.h"

#include "reader_active.h"
#include "scripted_window.h"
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
    QString said;               // a focus's or a description change's name and description, as sent
    bool announcement = false;  // an announcement (Qt 6.8 and later), `said` its text
};
QList<Told> g_told;
void noteTold(QAccessibleEvent* event) {
    bool selection = false;
    if (event->type() == QAccessible::StateChanged) {
        selection = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().selected;
    }
    QAccessibleInterface* about = event->accessibleInterface();
    QString said;
    bool announcement = false;
    if (about != nullptr &&
        (event->type() == QAccessible::Focus || event->type() == QAccessible::DescriptionChanged)) {
        said = about->text(QAccessible::Name) + QStringLiteral(" | ") +
               about->text(QAccessible::Description);
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement) {
        said = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
        announcement = true;
    }
#endif
    g_told << Told{event->type(), about, selection, said, announcement};
}

// What the reader was told since the last clear, one text per focus, description or
// announcement.
QStringList saidSoFar() {
    QStringList said;
    for (const Told& t : g_told) {
        if (!t.said.isEmpty()) {
            said << t.said;
        }
    }
    return said;
}

// The text of the last announcement since the last clear; empty if none came.
QString lastAnnouncement() {
    for (auto t = g_told.crbegin(); t != g_told.crend(); ++t) {
        if (t->announcement) {
            return t->said;
        }
    }
    return {};
}

// Starts the window on one red ball at (5,5) and one blue at (1,1), listening.
void startListening(ScriptedWindow& w) {
    w.scriptBegin({{5, 5, 1}, {1, 1, 2}, {9, 9, 3}}, {4, 5, 6});
    showUntilAReaderListens(w);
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
    void theCurrentObjectToldAgainComesAsANewObject();
    void aClosedPanelLeavesTheReaderOnTheBoard();
    void theGameOverIsToldWithItsScore();
    void aPressRightAfterAClickOnItIsItsEcho();
    void cleanup() { QAccessible::installUpdateHandler(nullptr); }
};

int focusEvents() {
    int count = 0;
    for (const Told& t : g_told) {
        count += t.type == QAccessible::Focus ? 1 : 0;
    }
    return count;
}

// The tellings a reader speaks by themselves: focus moves, and announcements where Qt has them.
int narrations() {
    int count = 0;
    for (const Told& t : g_told) {
        count += t.type == QAccessible::Focus || t.announcement ? 1 : 0;
    }
    return count;
}

// Whether the narration just told cell (x, y), with `words` after its name: on Qt 6.4 the cell is
// the reader's current object, described so; where Qt has announcements, the last one says the
// cell's name and then the words, and the current object stays where it was.
bool toldOn(ScriptedWindow& w, int x, int y, const QString& words = {}) {
    QAccessibleInterface* cell = w.cellReader(x, y);
    if (!readerTakesAnnouncements()) {
        return cell->state().focused && cell->text(QAccessible::Description).contains(words);
    }
    const QString said = lastAnnouncement();
    return said.startsWith(cell->text(QAccessible::Name)) && said.contains(words);
}

void AccessibilityEventsTest::nothingIsToldWhileRolledUpNorAfter() {
    ScriptedWindow w;
    startListening(w);
    w.clickCell(5, 5);
    QCOMPARE(narrations(), 1);
    QVERIFY(toldOn(w, 5, 5));
    g_told.clear();
    w.scriptSpawn({{2, 2, 0}, {3, 3, 0}, {4, 4, 0}}, {1, 2, 3});
    w.clickCell(5, 8);
    w.click("Image4");  // rolled up while the ball travels
    w.finishTravel();
    QCOMPARE(w.cellSprite(5, 8), 1);
    w.click("Image4");
    QCOMPARE(narrations(), 0);
    QVERIFY(!w.cellReader(5, 8)->state().focused);
    // Down again, the next change is told as usual.
    w.clickCell(5, 8);
    QCOMPARE(narrations(), 1);
    QVERIFY(toldOn(w, 5, 8));
}

void AccessibilityEventsTest::theCurrentObjectToldAgainComesAsANewObject() {
    // A reader ignores a focus on its current object, and Qt 6.4's name changes reach it without
    // their text: the ball that just arrived, selected, is told as a new accessible taking the
    // focus, once. Where Qt has announcements, it is announced again, once, by its new name alone,
    // and no focus moves.
    ScriptedWindow w;
    startListening(w);
    w.clickCell(5, 5);
    w.scriptSpawn({{2, 2, 0}, {3, 3, 0}, {4, 4, 0}}, {1, 2, 3});
    w.clickCell(5, 8);
    w.finishTravel();
    QAccessibleInterface* arrival = w.cellReader(5, 8);
    QVERIFY(toldOn(w, 5, 8, QStringLiteral("Текущие очки: 5")));
    const QAccessible::Id before = QAccessible::uniqueId(arrival);
    g_told.clear();
    w.clickCell(5, 8);  // the ball that arrived, selected: the same cell told again
    QAccessibleInterface* again = w.cellReader(5, 8);
    QVERIFY(again->text(QAccessible::Name).endsWith(QStringLiteral(", выбран")));
    QCOMPARE(narrations(), 1);
    if (readerTakesAnnouncements()) {
        QCOMPARE(focusEvents(), 0);
        QCOMPARE(lastAnnouncement(), again->text(QAccessible::Name));
    } else {
        QVERIFY(QAccessible::uniqueId(again) != before);
        QCOMPARE(focusEvents(), 1);
        QVERIFY(again->state().focused);
        QCOMPARE(again->text(QAccessible::Description), QString());
    }
    // Told once: a further hop tells nothing.
    g_told.clear();
    ScriptedWindow::tick(w.bounceTimer());
    QCOMPARE(narrations(), 0);
}

void AccessibilityEventsTest::theSelectedStateTellsItsChanges() {
    ScriptedWindow w;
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
        ScriptedWindow::tick(w.bounceTimer());  // the hop moves the ball, not the selection
    }
    QCOMPARE(selectionChanges(blue), 0);
}

void AccessibilityEventsTest::aHotSpotTellsItsNewTooltipAndNoOtherDoes() {
    ScriptedWindow w;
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
    ScriptedWindow w;
    std::array<bool, kCellCount + 1> changedOnce{};
    for (int game = 0; game < 27; ++game) {
        const int y = game / 3 + 1;
        const int x = game % 3 * 3 + 1;
        w.scriptBegin({{x, y, 1}, {x + 1, y, 2}, {x + 2, y, 3}}, {4, 5, 6});
    }
    // No window manager here to make the window active; shown and exposed is enough for clicks.
    // Qt sends accessibility events only once the AT-SPI bridge is up.
    showUntilAReaderListens(w);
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

// Whether the reader's current object is cell (x, y), told `words` with it: on Qt 6.4 in its
// description; where Qt has announcements, in the last announcement.
bool readerOn(ScriptedWindow& w, int x, int y, const QString& words = {}) {
    QAccessibleInterface* cell = w.cellReader(x, y);
    const QString told =
        readerTakesAnnouncements() ? lastAnnouncement() : cell->text(QAccessible::Description);
    return cell->state().focused && told.contains(words);
}

void AccessibilityEventsTest::aClosedPanelLeavesTheReaderOnTheBoard() {
    ScriptedWindow w;
    startListening(w);
    QAccessibleInterface* about = QAccessible::queryAccessibleInterface(w.control("Frame1"));
    QAccessibleInterface* leaders = QAccessible::queryAccessibleInterface(w.control("Frame2"));
    QAccessibleInterface* options = QAccessible::queryAccessibleInterface(w.control("Frame3"));
    // Nothing told yet and nothing selected: row 1, column 1.
    w.click("Image7");
    // -Wconversion, to the end of this test: Qt 6.8's narrowing inside QTRY_*, as in
    // startListening.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
    QTRY_VERIFY(about->state().focused);
    w.click("Image7");
    QTRY_VERIFY(readerOn(w, 1, 1, QStringLiteral("Панель закрыта: О программе")));
    // A ball selected: that ball, whichever way the panel closed.
    w.clickCell(5, 5);
    QVERIFY(toldOn(w, 5, 5));
    w.click("Image6");
    QTRY_VERIFY(leaders->state().focused && !readerOn(w, 5, 5));
    leaders->child(leaders->childCount() - 1)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(readerOn(w, 5, 5, QStringLiteral("Панель закрыта: Таблица лидеров")));
    w.click("Image10");
    QTRY_VERIFY(options->state().focused && !readerOn(w, 5, 5));
    w.click(w.control("Frame3"), QPoint(4, 4));  // the panel's bare background
    QTRY_VERIFY(readerOn(w, 5, 5, QStringLiteral("Панель закрыта: Установки")));
    // No ball selected: the cell last told, the arrival of a move.
    w.scriptSpawn({{2, 2, 0}, {3, 3, 0}, {4, 4, 0}}, {1, 2, 3});
    w.clickCell(5, 8);
    w.finishTravel();
    w.click("Image7");
    QTRY_VERIFY(about->state().focused && !readerOn(w, 5, 8));
    w.click("Image7");
    QTRY_VERIFY(readerOn(w, 5, 8));
#pragma GCC diagnostic pop
}

void AccessibilityEventsTest::theGameOverIsToldWithItsScore() {
    ScriptedWindow w;
    startListening(w);
    w.scriptSpawn({{2, 2, 0}, {3, 3, 0}, {4, 4, 0}}, {1, 2, 3});
    w.move(5, 5, 5, 8);
    QCOMPARE(w.s().score, 5);
    w.scriptBegin({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}, {4, 5, 6});
    g_told.clear();
    w.click("Image8");  // the game over asks for a name
    QAccessibleInterface* prompt = QAccessible::queryAccessibleInterface(&w.window.prompt());
    // -Wconversion: Qt 6.8's narrowing inside QTRY_*, as in startListening.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
    QTRY_VERIFY(prompt->state().focused);
#pragma GCC diagnostic pop
    const QStringList said = saidSoFar();
    const QRegularExpression finalScore(QStringLiteral("очки: 5\\b"),
                                        QRegularExpression::CaseInsensitiveOption);
    // QStringList::indexOf wants an exact match: look for the score inside each text.
    const bool toldTheScore = std::any_of(said.begin(), said.end(), [&](const QString& text) {
        return finalScore.match(text).hasMatch();
    });
    QVERIFY2(toldTheScore, qPrintable(said.join(QStringLiteral(" / "))));
    whilePromptWaits(w, [&] { answerPrompt(w, QStringLiteral("Игрок")); });
}

void AccessibilityEventsTest::aPressRightAfterAClickOnItIsItsEcho() {
    // A screen reader that clicks a cell where it stands and then, unsure the click went
    // through, presses it too: one activation, one move. Pressed alone, later, it counts.
    ScriptedWindow w;
    startListening(w);
    w.scriptSpawn({{2, 2, 0}, {3, 3, 0}, {4, 4, 0}}, {1, 2, 3});
    w.clickCell(5, 5);
    const QRect target = w.cellRect(5, 6);
    QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, {}, target.center());
    QVERIFY(w.s().travel.running || w.cellSprite(5, 6) == 1);
    w.finishTravel();
    w.cellReader(5, 6)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!w.s().selected);  // the echo selected nothing
    QTest::qWait(kEchoPressMs + 100);
    w.cellReader(5, 6)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(w.s().selected);
    QCOMPARE(w.s().source, (Cell{5, 6}));
}

int main(int argc, char** argv) {
    return runWidgetTest<AccessibilityEventsTest>(argc, argv);
}

#include "accessibility_events_test.moc"
