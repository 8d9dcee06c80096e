// What a screen reader asks of the window's accessible tree, queried in process: the board as a
// parent of 81 cells that know their index, place, window and texts; the one current object and
// its description; the window, the panels and the prompt as what they are, named. The cells' ids
// go with the board.
#include <QAccessible>
#include <QTest>

#include "view/reader_focus.h"

#include "scripted_window.h"
#include "widget_test_main.h"

using namespace marble;
using namespace marble::widgets;

namespace {

// Qt's query takes a non-const QObject, hence the const_cast. Qt caches one interface per object
// and owns it, so callers never delete the result, and two queries for the same live object can be
// compared by pointer. A null object gives a null face.
QAccessibleInterface* reader(const QObject* object) {
    return object == nullptr ? nullptr
                             : QAccessible::queryAccessibleInterface(const_cast<QObject*>(object));
}

// Puts a red ball on (5,5), the cell most tests here ask about. QVERIFY leaves only this helper
// when the start fails: the test is marked failed, but the caller's remaining lines still run.
void startPlain(ScriptedWindow& w) {
    w.scriptBegin({{5, 5, 1}, {6, 6, 2}, {7, 7, 3}}, {4, 5, 6});
    QVERIFY(w.start());
}

// Cell image n of the board as (x, y).
QPoint cellOf(int image) {
    // Images count from 1, row by row, so 1 is taken off before dividing and added back after.
    // Image 41: 40 % 9 + 1 = 5 and 40 / 9 + 1 = 5, the cell (5,5); image 9 is (9,1) and image 73
    // is (1,9).
    return {(image - 1) % kFieldSize + 1, (image - 1) / kFieldSize + 1};
}

}  // namespace

// Qt Test runs a slot once for each row its _data twin adds, and pairs the two by name, so rename
// them together. All tests but oneCurrentObject build their own window, so no row sees another's
// game.
class AccessibleFacesTest : public QObject {
    Q_OBJECT

  private slots:
    void boardIsTheParentOfEveryCell_data();
    void boardIsTheParentOfEveryCell();
    void cellTellsOnlyItsNameAndItsNews_data();
    void cellTellsOnlyItsNameAndItsNews();
    void cellsGoWithTheBoard();
    void oneCurrentObject_data();
    void oneCurrentObject();
    void currentObjectSaysItIsFocused_data();
    void currentObjectSaysItIsFocused();
    void windowPanelsAndPromptAreWhatTheyShow_data();
    void windowPanelsAndPromptAreWhatTheyShow();
    void panelStateFollowsItsCover_data();
    void panelStateFollowsItsCover();
    // Runs after every row, even one that a failed check cut short. The current object is set
    // through free functions and not through the window, so it is cleared here lest the next row
    // start with it.
    void cleanup() { clearReaderFocus(); }
};

void AccessibleFacesTest::boardIsTheParentOfEveryCell_data() {
    QTest::addColumn<int>("image");
    // The four corners (1, 9, 73, 81), the centre (41), the middle of the top row (5) and the last
    // cell but one (80).
    for (const int image : {1, 5, 9, 41, 73, 80, 81}) {
        QTest::addRow("image %d", image) << image;
    }
}

// Checks the link between board and cell from both ends: from index to cell and back, from cell to
// parent, and from a point on the screen to the cell.
void AccessibleFacesTest::boardIsTheParentOfEveryCell() {
    QFETCH(int, image);
    ScriptedWindow w;
    startPlain(w);
    QCOMPARE(w.window.findChild<BoardWidget*>(QStringLiteral("Image1")), &w.board());
    QAccessibleInterface* board = reader(&w.board());
    QVERIFY(board != nullptr);
    QCOMPARE(board->childCount(), kCellCount);
    // Children count from 0 and images from 1, so image 41 is child 40.
    QAccessibleInterface* cell = board->child(image - 1);
    QVERIFY(cell != nullptr);
    QCOMPARE(cell->role(), QAccessible::Button);
    QCOMPARE(board->indexOfChild(cell), image - 1);
    QCOMPARE(cell->parent(), board);
    // A reader places a cell by its window: the game's one window.
    QVERIFY(cell->window() != nullptr);
    QCOMPARE(cell->window(), w.window.windowHandle());
    // The point under the pointer names the cell there; the board's frame beside the cells, none.
    const QPoint centre = w.board().mapToGlobal(w.board().imageRect(image).center());
    // childAt and rect work in screen coordinates, so the points are mapped to global ones first.
    QCOMPARE(board->childAt(centre.x(), centre.y()), cell);
    QCOMPARE(cell->rect().center(), centre);
    const QPoint frame = w.board().mapToGlobal(QPoint(1, 1));
    QCOMPARE(board->childAt(frame.x(), frame.y()), nullptr);
    // Nothing but its own cells is a child of the board.
    QCOMPARE(board->indexOfChild(reader(&w.window)), -1);
    QCOMPARE(board->indexOfChild(reader(w.control("Image7"))), -1);
}

void AccessibleFacesTest::cellTellsOnlyItsNameAndItsNews_data() {
    QTest::addColumn<int>("text");
    QTest::addColumn<bool>("current");  // the cell is the reader's current object
    QTest::addColumn<QString>("said");
    const QString name = QStringLiteral("Строка 5, столбец 5: красный шар");
    const QString news = QStringLiteral("Текущие очки: 5");
    QTest::newRow("name") << int(QAccessible::Name) << false << name;
    QTest::newRow("name, current") << int(QAccessible::Name) << true << name;
    QTest::newRow("description") << int(QAccessible::Description) << false << QString();
    // The news handed over with the reader focus comes out as the description alone, and only
    // while the cell is current.
    QTest::newRow("description, current") << int(QAccessible::Description) << true << news;
    QTest::newRow("value") << int(QAccessible::Value) << true << QString();
    QTest::newRow("help") << int(QAccessible::Help) << true << QString();
    QTest::newRow("accelerator") << int(QAccessible::Accelerator) << false << QString();
}

void AccessibleFacesTest::cellTellsOnlyItsNameAndItsNews() {
    QFETCH(int, text);
    QFETCH(bool, current);
    QFETCH(QString, said);
    ScriptedWindow w;
    startPlain(w);
    // In the rows that aren't current, the same news goes to (6,6) instead. So (5,5) has to check
    // that it is the current cell itself; finding that some news exists isn't enough.
    moveReaderFocus(&w.board(), current ? cellIndex(5, 5) : cellIndex(6, 6),
                    QStringLiteral("Текущие очки: 5"));
    QCOMPARE(w.cellReader(5, 5)->text(QAccessible::Text(text)), said);
}

// Keeps ids rather than pointers, because a pointer to a cell's face would dangle once the board
// is gone, while an id can still be looked up.
void AccessibleFacesTest::cellsGoWithTheBoard() {
    QList<QAccessible::Id> ids;
    {
        // The inner block destroys the window, and the board with it, before the ids are looked up
        // again.
        ScriptedWindow w;
        startPlain(w);
        for (const int image : {1, 41, 81}) {
            const QPoint at = cellOf(image);
            QAccessibleInterface* cell = w.cellReader(at.x(), at.y());
            QVERIFY(cell != nullptr && cell->isValid());
            ids << QAccessible::uniqueId(cell);
            // Proves that the id leads to the cell while the board lives; without this, the null
            // expected later would prove nothing.
            QCOMPARE(QAccessible::accessibleInterface(ids.last()), cell);
        }
    }
    // The board's face took its cells with it: no reader can reach a cell of a board that's gone.
    for (const QAccessible::Id id : ids) {
        QCOMPARE(QAccessible::accessibleInterface(id), nullptr);
    }
}

void AccessibleFacesTest::oneCurrentObject_data() {
    QTest::addColumn<int>("askedObject");  // 0 the one made current, 1 another, 2 none
    QTest::addColumn<int>("askedChild");
    QTest::addColumn<bool>("cleared");  // the current object cleared in between
    QTest::addColumn<bool>("focused");
    QTest::newRow("the current child") << 0 << 41 << false << true;
    QTest::newRow("another child") << 0 << 40 << false << false;
    QTest::newRow("the object itself") << 0 << 0 << false << false;
    // The same child number under another object: the number alone must not match.
    QTest::newRow("another object's child") << 1 << 41 << false << false;
    QTest::newRow("no object") << 2 << 41 << false << false;
    QTest::newRow("the current child, cleared") << 0 << 41 << true << false;
}

// The current object is a pair of object and child number, and both must match. Plain QObjects are
// enough for this, so no window is built.
void AccessibleFacesTest::oneCurrentObject() {
    QFETCH(int, askedObject);
    QFETCH(int, askedChild);
    QFETCH(bool, cleared);
    QFETCH(bool, focused);
    QObject current;
    QObject other;
    // The askedObject column indexes this array, so its order must stay as the column's comment
    // gives it.
    const QObject* asked[] = {&current, &other, nullptr};
    moveReaderFocus(&current, 41, QStringLiteral("и три новых шара"));
    if (cleared) {
        clearReaderFocus();
    }
    QCOMPARE(hasReaderFocus(asked[askedObject], askedChild), focused);
    // The description follows the focus: an object that isn't current gets an empty one, even
    // while another holds the text.
    QCOMPARE(readerFocusDescription(asked[askedObject], askedChild),
             focused ? QStringLiteral("и три новых шара") : QString());
}

void AccessibleFacesTest::currentObjectSaysItIsFocused_data() {
    QTest::addColumn<QString>("current");  // what is made the current object, "" nothing
    QTest::newRow("nothing") << QString();
    QTest::newRow("the window") << QStringLiteral("Form1");
    QTest::newRow("the About panel") << QStringLiteral("Frame1");
    QTest::newRow("a cell") << QStringLiteral("Image1(41)");
}

void AccessibleFacesTest::currentObjectSaysItIsFocused() {
    QFETCH(QString, current);
    ScriptedWindow w;
    startPlain(w);
    w.click("Image7");  // the About panel open, so that it can be current
    if (current == QLatin1String("Form1")) {
        moveReaderFocus(&w.window);
    } else if (current == QLatin1String("Frame1")) {
        moveReaderFocus(w.control("Frame1"));
    } else if (!current.isEmpty()) {
        // Image 41 is the cell (5,5), which is asked below.
        moveReaderFocus(&w.board(), 41);
    }
    // The window is focused while the keyboard focus is on it, too.
    QCOMPARE(reader(&w.window)->state().focused,
             current == QLatin1String("Form1") || w.window.hasFocus());
    QCOMPARE(reader(w.control("Frame1"))->state().focused, current == QLatin1String("Frame1"));
    QCOMPARE(w.cellReader(5, 5)->state().focused, current == QLatin1String("Image1(41)"));
    // (4,5) is image 40, next to the current cell, and must stay unfocused in every row.
    QVERIFY(!w.cellReader(4, 5)->state().focused);
}

void AccessibleFacesTest::windowPanelsAndPromptAreWhatTheyShow_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::newRow("window") << QStringLiteral("Form1") << int(QAccessible::Window)
                            << QStringLiteral("Marble Path");
    QTest::newRow("About") << QStringLiteral("Frame1") << int(QAccessible::Dialog)
                           << QStringLiteral("О программе");
    QTest::newRow("leaderboard") << QStringLiteral("Frame2") << int(QAccessible::Dialog)
                                 << QStringLiteral("Таблица лидеров");
    QTest::newRow("options") << QStringLiteral("Frame3") << int(QAccessible::Dialog)
                             << QStringLiteral("Установки");
    QTest::newRow("prompt") << QStringLiteral("Frame4") << int(QAccessible::Dialog)
                            << QStringLiteral("Регистрация");
    QTest::newRow("prompt's Ok") << QStringLiteral("Command1") << int(QAccessible::Button)
                                 << QStringLiteral("Ok");
}

void AccessibleFacesTest::windowPanelsAndPromptAreWhatTheyShow() {
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    ScriptedWindow w;
    startPlain(w);
    // Called for its effect, not its result: the prompt exists by the time the rows for Frame4 and
    // Command1 look up their controls.
    w.window.prompt();
    QWidget* widget = control == QLatin1String("Form1") ? &w.window : w.control(control);
    QAccessibleInterface* face = reader(widget);
    QVERIFY(face != nullptr);
    QCOMPARE(int(face->role()), role);
    QCOMPARE(face->text(QAccessible::Name), name);
}

void AccessibleFacesTest::panelStateFollowsItsCover_data() {
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("rolledUp");
    QTest::addColumn<bool>("invisible");
    QTest::addColumn<bool>("offscreen");
    // The two flags tell apart two ways of being out of sight: a closed panel is invisible, while
    // an open one under the roll-up is only offscreen.
    QTest::newRow("closed") << false << false << true << false;
    QTest::newRow("open") << true << false << false << false;
    QTest::newRow("open, rolled up") << true << true << false << true;
}

void AccessibleFacesTest::panelStateFollowsItsCover() {
    QFETCH(bool, open);
    QFETCH(bool, rolledUp);
    QFETCH(bool, invisible);
    QFETCH(bool, offscreen);
    ScriptedWindow w;
    startPlain(w);
    // Open first, roll up second: the leaderboard's hot spot is itself out of reach while the
    // window is rolled up.
    if (open) {
        w.click("Image6");
    }
    if (rolledUp) {
        w.click("Image4");
    }
    const QAccessible::State state = reader(w.control("Frame2"))->state();
    // The state's flags are one-bit fields, so they are cast to bool to give QCOMPARE the same
    // type on both sides.
    QCOMPARE(bool(state.invisible), invisible);
    QCOMPARE(bool(state.offscreen), offscreen);
}

int main(int argc, char** argv) {
    return runWidgetTest<AccessibleFacesTest>(argc, argv);
}

#include "accessible_faces_test.moc"
