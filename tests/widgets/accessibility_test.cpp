// What a screen reader finds on the window: named hot spots with a press action, named cells,
// previews and scores, all kept up as the game and the panels change; presses that click at once
// and return;
// the selected ball; nothing reachable that the mouse can't reach.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "scripted_window.h"
#include "widget_test_main.h"

using namespace marble;
using namespace marble::widgets;

namespace {

QAccessibleInterface* reader(QWidget* widget) {
    return widget == nullptr ? nullptr : QAccessible::queryAccessibleInterface(widget);
}

QString nameOf(QAccessibleInterface* face) {
    return face == nullptr ? QStringLiteral("(none)") : face->text(QAccessible::Name);
}

QString nameOf(QWidget* widget) {
    return nameOf(reader(widget));
}

// Every cell's accessible name that isn't "пусто", in reading order.
QStringList namedBalls(const ScriptedWindow& w) {
    QStringList balls;
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            const QString name = nameOf(w.cellReader(x, y));
            const QString place = QStringLiteral("Строка %1, столбец %2: ").arg(y).arg(x);
            if (!name.startsWith(place)) {
                return {QStringLiteral("cell (%1,%2) is named \"%3\"").arg(x).arg(y).arg(name)};
            }
            if (name != place + QStringLiteral("пусто")) {
                balls << name;
            }
        }
    }
    return balls;
}

QAccessible::State stateOf(QAccessibleInterface* face) {
    return face->state();
}

QAccessible::State stateOf(QWidget* widget) {
    return stateOf(reader(widget));
}

// What the screen reader's press does, as its own call.
void press(QAccessibleInterface* face) {
    QVERIFY(face != nullptr);
    QVERIFY(face->actionInterface() != nullptr);
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

void press(QWidget* widget) {
    press(reader(widget));
}

// Shown and pressable as the screen reader sees it: "showing" on the bus is not offscreen.
bool reachable(QAccessibleInterface* face) {
    return !face->state().invisible && !face->state().offscreen &&
           !face->actionInterface()->actionNames().isEmpty();
}

bool reachable(QWidget* widget) {
    return reachable(reader(widget));
}

// Starts a game and moves a ball for a score of 5, so that a game over asks for a name; the
// game after it is scripted too.
bool startWithAScoreOfFive(ScriptedWindow& w) {
    w.scriptBegin({{5, 5, 1}, {6, 6, 2}, {7, 7, 3}}, {4, 5, 6});
    w.scriptSpawn({{1, 9, 4}, {2, 9, 5}, {3, 9, 6}}, {7, 1, 2});
    w.scriptBegin({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}, {4, 5, 6});
    if (!w.start()) {
        return false;
    }
    w.move(5, 5, 5, 1);
    return true;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void hotSpotsAreNamedButtons_data();
    void hotSpotsAreNamedButtons();
    void cellNamesFollowTheBalls();
    void pressActionClicksTheHotSpot();
    void previewsAndScoresAreNamed();
    void pressOpeningThePromptReturnsAtOnce_data();
    void pressOpeningThePromptReturnsAtOnce();
    void selectedBallIsReported();
    void coveredControlsAreNeitherShowingNorPressable_data();
    void coveredControlsAreNeitherShowingNorPressable();
    void promptHiddenByTheRollUpTakesNoPress();
    void panelsScoresAndPromptBoxAreNamed();
    void keysAfterOkReachNoBoxAndTheNameIsKept();
    void eachPanelHasAWayOutThatClosesIt_data();
    void eachPanelHasAWayOutThatClosesIt();
};

void AccessibilityTest::hotSpotsAreNamedButtons_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    row("About", "Image7", "О программе");
    row("options", "Image10", "Опции");
    row("roll up", "Image4", "Свернуть");
    row("exit", "Image5", "Выход");
    row("leaderboard", "Image6", "Показать таблицу лидеров");
    row("start", "Image8", "Начать игру");
}

void AccessibilityTest::hotSpotsAreNamedButtons() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    ScriptedWindow w;
    w.scriptBegin({{5, 5, 1}, {6, 6, 2}, {7, 7, 3}}, {4, 5, 6});
    QVERIFY(w.start());
    QAccessibleInterface* face = reader(w.control(control));
    QVERIFY(face != nullptr);
    QCOMPARE(face->role(), QAccessible::Button);
    QCOMPARE(face->text(QAccessible::Name), name);
    QCOMPARE(face->text(QAccessible::Description), name);
    QVERIFY(face->actionInterface() != nullptr);
    QCOMPARE(face->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});
}

void AccessibilityTest::cellNamesFollowTheBalls() {
    ScriptedWindow w;
    w.scriptBegin({{5, 5, 1}, {6, 6, 2}, {7, 7, 3}}, {4, 5, 6});
    w.scriptSpawn({{1, 9, 4}, {2, 9, 5}, {3, 9, 6}}, {7, 1, 2});
    QVERIFY(w.start());
    QCOMPARE(namedBalls(w), (QStringList{
                                QStringLiteral("Строка 5, столбец 5: красный шар"),
                                QStringLiteral("Строка 6, столбец 6: синий шар"),
                                QStringLiteral("Строка 7, столбец 7: зелёный шар"),
                            }));
    QCOMPARE(w.cellReader(5, 5)->role(), QAccessible::Button);

    w.move(5, 5, 5, 1);
    QCOMPARE(namedBalls(w), (QStringList{
                                QStringLiteral("Строка 1, столбец 5: красный шар"),
                                QStringLiteral("Строка 6, столбец 6: синий шар"),
                                QStringLiteral("Строка 7, столбец 7: зелёный шар"),
                                QStringLiteral("Строка 9, столбец 1: жёлтый шар"),
                                QStringLiteral("Строка 9, столбец 2: голубой шар"),
                                QStringLiteral("Строка 9, столбец 3: фиолетовый шар"),
                            }));
}

void AccessibilityTest::pressActionClicksTheHotSpot() {
    ScriptedWindow w;
    w.scriptBegin({{5, 5, 1}, {6, 6, 2}, {7, 7, 3}}, {4, 5, 6});
    QVERIFY(w.start());
    QAccessibleInterface* about = reader(w.control("Image7"));
    about->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The click runs within the press.
    QVERIFY(w.control("Frame1")->isVisible());
    QCOMPARE(w.win().aboutShown, 1);
    // The name is the tooltip, which now offers to hide the panel.
    QCOMPARE(about->text(QAccessible::Name), QStringLiteral("Спрятать О программе"));
    about->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!w.control("Frame1")->isVisible());
    QCOMPARE(about->text(QAccessible::Name), QStringLiteral("О программе"));

    // A cell's press selects its ball, as a click does.
    press(w.cellReader(6, 6));
    QVERIFY(w.s().selected);
    QCOMPARE(w.s().source, (Cell{6, 6}));
    QVERIFY(stateOf(w.cellReader(6, 6)).selected);
}

void AccessibilityTest::previewsAndScoresAreNamed() {
    ScriptedWindow w;
    w.scriptBegin({{5, 5, 1}, {6, 6, 2}, {7, 7, 3}}, {4, 5, 7});
    w.scriptSpawn({{1, 9, 4}, {2, 9, 5}, {3, 9, 7}}, {1, 2, 3});
    QVERIFY(w.start());
    QCOMPARE(nameOf(w.control("Image3(0)")), QStringLiteral("Следующий шар 1: жёлтый шар"));
    QCOMPARE(nameOf(w.control("Image3(2)")), QStringLiteral("Следующий шар 3: сиреневый шар"));
    QCOMPARE(reader(w.control("Image3(1)"))->role(), QAccessible::Graphic);
    QCOMPARE(nameOf(w.control("Label1")), QStringLiteral("Текущие очки: 0"));
    QCOMPARE(nameOf(w.control("Label2")), QStringLiteral("Максимально набранные очки: 0"));
    w.move(5, 5, 5, 1);
    QCOMPARE(nameOf(w.control("Label1")), QStringLiteral("Текущие очки: 5"));
    QCOMPARE(nameOf(w.control("Image3(0)")), QStringLiteral("Следующий шар 1: красный шар"));
}

void AccessibilityTest::pressOpeningThePromptReturnsAtOnce_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("start") << QStringLiteral("Image8");
    QTest::newRow("mode switch") << QStringLiteral("Option2");
}

void AccessibilityTest::pressOpeningThePromptReturnsAtOnce() {
    QFETCH(QString, control);
    ScriptedWindow w;
    QVERIFY(startWithAScoreOfFive(w));
    QCOMPARE(w.s().score, 5);
    if (control == QLatin1String("Option2")) {
        w.click("Image10");
    }
    // A prompt that waited inside the press for a name would run this there: answer it, and
    // note it.
    bool insidePress = true;
    bool promptInsidePress = false;
    QTimer::singleShot(0, &w.window, [&] {
        if (insidePress && w.window.prompt().isVisible()) {
            promptInsidePress = true;
            answerPrompt(w, QStringLiteral("inside"));
        }
    });
    press(w.control(control));
    insidePress = false;
    QVERIFY(!promptInsidePress);
    // The click ran within the press, which returned with the prompt open.
    QCOMPARE(w.s().namesWaiting, 1);
    whilePromptWaits(w, [&] { answerPrompt(w, QStringLiteral("Игрок")); });
    QCOMPARE(w.s().score, 0);
    QCOMPARE(static_cast<int>(w.s().mode), control == QLatin1String("Option2") ? 1 : 0);
    QCoreApplication::processEvents();
    QVERIFY(!promptInsidePress);
}

void AccessibilityTest::selectedBallIsReported() {
    ScriptedWindow w;
    w.scriptBegin({{5, 5, 1}, {6, 6, 2}, {7, 7, 3}}, {4, 5, 6});
    w.scriptSpawn({{1, 9, 4}, {2, 9, 5}, {3, 9, 6}}, {7, 1, 2});
    w.scriptBegin({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}, {4, 5, 6});
    QVERIFY(w.start());
    QVERIFY(stateOf(w.cellReader(5, 5)).selectable);
    QVERIFY(!stateOf(w.cellReader(5, 5)).selected);

    w.clickCell(5, 5);
    QVERIFY(stateOf(w.cellReader(5, 5)).selected);
    QCOMPARE(nameOf(w.cellReader(5, 5)),
             QStringLiteral("Строка 5, столбец 5: красный шар, выбран"));
    // Another ball takes the selection, and the first says it lost it.
    w.clickCell(6, 6);
    QVERIFY(!stateOf(w.cellReader(5, 5)).selected);
    QCOMPARE(nameOf(w.cellReader(5, 5)), QStringLiteral("Строка 5, столбец 5: красный шар"));
    QVERIFY(stateOf(w.cellReader(6, 6)).selected);
    // A committed move clears it, on the source and on the target.
    w.clickCell(6, 6);
    w.clickCell(6, 2);
    w.finishTravel();
    QVERIFY(!stateOf(w.cellReader(6, 6)).selected);
    QVERIFY(!stateOf(w.cellReader(6, 2)).selected);
    QCOMPARE(nameOf(w.cellReader(6, 2)), QStringLiteral("Строка 2, столбец 6: синий шар"));
    // So does a reset: select, then start a new game (the score goes through the prompt).
    w.clickCell(7, 7);
    QVERIFY(stateOf(w.cellReader(7, 7)).selected);
    w.click("Image8");
    whilePromptWaits(w, [&] { answerPrompt(w, QStringLiteral("Игрок")); });
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            QVERIFY2(!stateOf(w.cellReader(x, y)).selected, qPrintable(nameOf(w.cellReader(x, y))));
        }
    }
}

void AccessibilityTest::coveredControlsAreNeitherShowingNorPressable_data() {
    QTest::addColumn<QString>("opener");
    QTest::newRow("About") << QStringLiteral("Image7");
    QTest::newRow("leaderboard") << QStringLiteral("Image6");
    QTest::newRow("options") << QStringLiteral("Image10");
    QTest::newRow("rolled up") << QStringLiteral("Image4");
}

void AccessibilityTest::coveredControlsAreNeitherShowingNorPressable() {
    QFETCH(QString, opener);
    const bool rolledUp = opener == QLatin1String("Image4");
    ScriptedWindow w;
    w.scriptBegin({{5, 5, 1}, {6, 6, 2}, {7, 7, 3}}, {4, 5, 6});
    QVERIFY(w.start());
    QVERIFY(reachable(w.cellReader(5, 5)));
    QVERIFY(reachable(w.cellReader(1, 1)));
    w.click(opener);

    for (const auto& [x, y] : {std::pair{1, 1}, {5, 5}, {9, 9}, {1, 9}}) {
        QVERIFY2(!reachable(w.cellReader(x, y)), qPrintable(nameOf(w.cellReader(x, y))));
        QVERIFY(stateOf(w.cellReader(x, y)).offscreen);
    }
    // A press on a covered ball does nothing, as a click there can't reach it.
    w.cellReader(5, 5)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!w.s().selected);
    // The title strip's hot spots stay; the displays go with the roll-up, not with a panel.
    for (const char* spot : {"Image7", "Image10", "Image4", "Image5"}) {
        QVERIFY2(reachable(w.control(spot)), spot);
    }
    for (const char* spot : {"Image6", "Image8"}) {
        QCOMPARE(reachable(w.control(spot)), !rolledUp);
    }
    for (const char* display : {"Label1", "Label2", "Image3(0)"}) {
        QVERIFY2(stateOf(w.control(display)).offscreen == rolledUp, display);
    }
    // Put back, the board is reachable again.
    w.click(opener);
    QVERIFY(reachable(w.cellReader(5, 5)));
    QVERIFY(!stateOf(w.control("Label1")).offscreen);
}

void AccessibilityTest::promptHiddenByTheRollUpTakesNoPress() {
    ScriptedWindow w;
    QVERIFY(startWithAScoreOfFive(w));
    w.click("Image8");
    whilePromptWaits(w, [&] {
        NamePrompt& prompt = w.window.prompt();
        prompt.nameBox()->setText(QStringLiteral("Игрок"));
        QVERIFY(reachable(prompt.okButton()));
        w.click("Image4");
        QVERIFY(!reachable(prompt.okButton()));
        QVERIFY(stateOf(prompt.okButton()).offscreen);
        press(prompt.okButton());
        QVERIFY(prompt.isVisible());
        // Let down again, "Ok" takes the name through its press.
        w.click("Image4");
        press(prompt.okButton());
        QVERIFY(prompt.isHidden());
    });
    QCOMPARE(w.s().score, 0);
}

void AccessibilityTest::panelsScoresAndPromptBoxAreNamed() {
    ScriptedWindow w;
    w.scriptBegin({{5, 5, 1}, {6, 6, 2}, {7, 7, 3}}, {4, 5, 6});
    w.scriptSpawn({{1, 9, 4}, {2, 9, 5}, {3, 9, 6}}, {7, 1, 2});
    w.scriptBegin({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}, {4, 5, 6});
    QVERIFY(w.start());
    QCOMPARE(nameOf(w.control("Frame1")), QStringLiteral("О программе"));
    QCOMPARE(nameOf(w.control("Frame2")), QStringLiteral("Таблица лидеров"));
    QCOMPARE(nameOf(w.control("Frame3")), QStringLiteral("Установки"));
    w.move(5, 5, 5, 1);
    w.click("Image8");
    whilePromptWaits(w, [&] {
        QCOMPARE(nameOf(w.window.prompt().nameBox()), QStringLiteral("Введите ваше имя:"));
        answerPrompt(w, QStringLiteral("Игрок"));
    });
    // The table holds " 5" and "Игрок" padded to 20 characters; the names drop the blanks.
    w.click("Image6");
    QCOMPARE(nameOf(w.control("Label10(1)")), QStringLiteral("5"));
    QCOMPARE(nameOf(w.control("Label9(1)")), QStringLiteral("1. Игрок"));
    w.click("Image10");
    QCOMPARE(nameOf(w.control("Option1")), QStringLiteral("Lines"));
    QCOMPARE(reader(w.control("Option1"))->role(), QAccessible::RadioButton);
    QVERIFY(stateOf(w.control("Option1")).checked);
    QVERIFY(!stateOf(w.control("Option2")).checked);
}

// Keys as the window system delivers them: to whatever has the keyboard focus.
void typeIntoWindow(ScriptedWindow& w, const char* text) {
    for (const char* key = text; *key != 0; ++key) {
        QTest::keyClick(w.window.windowHandle(), *key);
    }
}

void AccessibilityTest::keysAfterOkReachNoBoxAndTheNameIsKept() {
    ScriptedWindow w;
    QVERIFY(startWithAScoreOfFive(w));
    w.scriptSpawn({{9, 1, 4}, {9, 2, 5}, {9, 3, 6}}, {7, 1, 2});
    w.scriptBegin({{5, 5, 1}, {6, 6, 2}, {7, 7, 3}}, {4, 5, 6});
    w.click("Image8");
    NamePrompt& prompt = w.window.prompt();
    QVERIFY(prompt.isVisible());
    w.click(prompt.nameBox());  // the player clicks into the box and types
    prompt.nameBox()->setFocus();
    typeIntoWindow(w, "Ann");
    QCOMPARE(prompt.nameBox()->text(), QStringLiteral("Ann"));
    w.click(prompt.okButton());
    QVERIFY(prompt.isHidden());
    // No prompt shows: what is typed now (a screen reader's keypad keys, a player's typing)
    // reaches no box.
    typeIntoWindow(w, "zz-");
    QVERIFY(QApplication::focusWidget() != prompt.nameBox());
    QVERIFY(w.window.focusWidget() != prompt.nameBox());
    // The next prompt holds the name as it was kept.
    w.move(1, 1, 1, 2);
    QCOMPARE(w.s().score, 5);
    w.click("Image8");
    QVERIFY(prompt.isVisible());
    QCOMPARE(prompt.nameBox()->text(), QStringLiteral("Ann"));
    whilePromptWaits(w, [&] { w.click(prompt.okButton()); });
    QVERIFY(w.recordFile().contains(rankBytes(" 5", "Ann")));
    QVERIFY(!w.recordFile().contains("zz"));
}

void AccessibilityTest::eachPanelHasAWayOutThatClosesIt_data() {
    QTest::addColumn<QString>("hotSpot");
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QString>("name");
    QTest::newRow("About") << "Image7"
                           << "Frame1"
                           << "Спрятать О программе";
    QTest::newRow("leaderboard") << "Image6"
                                 << "Frame2"
                                 << "Спрятать таблицу лидеров";
    QTest::newRow("options") << "Image10"
                             << "Frame3"
                             << "Спрятать установки";
}

void AccessibilityTest::eachPanelHasAWayOutThatClosesIt() {
    QFETCH(QString, hotSpot);
    QFETCH(QString, panel);
    QFETCH(QString, name);
    ScriptedWindow w;
    w.scriptBegin({{5, 5, 1}, {6, 6, 2}, {7, 7, 3}}, {4, 5, 6});
    QVERIFY(w.start());
    w.click(hotSpot);
    QAccessibleInterface* face = reader(w.control(panel));
    QAccessibleInterface* out = nullptr;
    for (int i = 0; i < face->childCount(); ++i) {
        if (nameOf(face->child(i)) == name) {
            out = face->child(i);
        }
    }
    QVERIFY2(out != nullptr, "no way out among the panel's children");
    QCOMPARE(out->role(), QAccessible::Button);
    QCOMPARE(out->parent(), face);
    QCOMPARE(face->indexOfChild(out), face->childCount() - 1);
    // It stands on the panel's bare background: a click where it stands closes the panel too.
    const QRect place = out->rect();
    QVERIFY(reader(w.control(panel))->rect().contains(place));
    QWidget* under = w.window.childAt(w.window.mapFromGlobal(place.center()));
    QCOMPARE(under, w.control(panel));
    QVERIFY(reachable(out));
    press(out);
    QVERIFY(w.control(panel)->isHidden());
    QVERIFY(!reachable(out));
    // The panel's own press does the same.
    w.click(hotSpot);
    QVERIFY(w.control(panel)->isVisible());
    press(face);
    QVERIFY(w.control(panel)->isHidden());
    QVERIFY(face->actionInterface()->actionNames().isEmpty());
}

int main(int argc, char** argv) {
    return runWidgetTest<AccessibilityTest>(argc, argv);
}

#include "accessibility_test.moc"
