// What a screen reader finds on the window: named hot spots with a press action, named cells,
// previews and scores, all kept up as the game and the panels change.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

#include "game_window.h"
#include "widget_test_main.h"

using namespace marble;
using namespace marble::widgets;

namespace {

QAccessibleInterface* reader(QWidget* widget) {
    return widget == nullptr ? nullptr : QAccessible::queryAccessibleInterface(widget);
}

QString nameOf(QWidget* widget) {
    QAccessibleInterface* face = reader(widget);
    return face == nullptr ? QStringLiteral("(none)") : face->text(QAccessible::Name);
}

// Every cell's accessible name that isn't "пусто", in reading order.
QStringList namedBalls(const GameWindow& w) {
    QStringList balls;
    for (int y = 1; y <= kFieldSize; ++y) {
        for (int x = 1; x <= kFieldSize; ++x) {
            const QString name = nameOf(w.cell(x, y));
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

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void hotSpotsAreNamedButtons_data();
    void hotSpotsAreNamedButtons();
    void cellNamesFollowTheBalls();
    void pressActionClicksTheHotSpot();
    void previewsAndScoresAreNamed();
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
    GameWindow w;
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
    GameWindow w;
    w.scriptBegin({{5, 5, 1}, {6, 6, 2}, {7, 7, 3}}, {4, 5, 6});
    w.scriptSpawn({{1, 9, 4}, {2, 9, 5}, {3, 9, 6}}, {7, 1, 2});
    QVERIFY(w.start());
    QCOMPARE(namedBalls(w), (QStringList{
                                QStringLiteral("Строка 5, столбец 5: красный шар"),
                                QStringLiteral("Строка 6, столбец 6: синий шар"),
                                QStringLiteral("Строка 7, столбец 7: зелёный шар"),
                            }));
    QCOMPARE(reader(w.cell(5, 5))->role(), QAccessible::Button);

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
    GameWindow w;
    w.scriptBegin({{5, 5, 1}, {6, 6, 2}, {7, 7, 3}}, {4, 5, 6});
    QVERIFY(w.start());
    QAccessibleInterface* about = reader(w.control("Image7"));
    about->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(w.control("Frame1")->isVisible());
    QCOMPARE(w.win().aboutShown, 1);
    // The name is the tooltip, which now offers to hide the panel.
    QCOMPARE(about->text(QAccessible::Name), QStringLiteral("Спрятать О программе"));
    about->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!w.control("Frame1")->isVisible());
    QCOMPARE(about->text(QAccessible::Name), QStringLiteral("О программе"));

    // A cell's press selects its ball, as a click does.
    reader(w.cell(6, 6))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(w.s().selected);
    QCOMPARE(w.s().srcX, 6);
}

void AccessibilityTest::previewsAndScoresAreNamed() {
    GameWindow w;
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

int main(int argc, char** argv) {
    return runWidgetTest<AccessibilityTest>(argc, argv);
}

#include "accessibility_test.moc"
