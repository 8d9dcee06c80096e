// The window's layout: places and sizes from the twips tables, stacking, looks and texts.
//
// The twips below are a copy of the design's table on purpose, the one copy kept anywhere: the
// game's headers (design/geometry.h, shell/layout.h) are checked against it, so a slip in them
// can't pass as the truth. Every other test and script asks the screen probe's layout command.
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTest>
#include <cmath>

#include "view/sprite_set.h"

#include "scripted_window.h"
#include "widget_test_main.h"

using namespace marble;
using namespace marble::widgets;

namespace {

int px(int twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

QRect pxRect(int left, int top, int width, int height) {
    return {px(left), px(top), px(width), px(height)};
}

// Three balls away from row 1, so the overlap test has the top row to itself.
void scriptPlainStart(ScriptedWindow& w) {
    w.scriptBegin({{5, 5, 1}, {6, 6, 2}, {7, 7, 3}}, {4, 5, 6});
}

}  // namespace

class LayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void window();
    void controlPlaces_data();
    void controlPlaces();
    void cellPlaces_data();
    void cellPlaces();
    void rightNeighbourCreatedLaterLiesOnTopInOverlap();
    void openPanelCoversTheBoardOnly();
    void scoreLabelsLook();
    void texts_data();
    void texts();
    void spritesTakeTheTwinOnDenseScreens();
};

void LayoutTest::window() {
    ScriptedWindow w;
    scriptPlainStart(w);
    QVERIFY(w.start());
    QCOMPARE(w.window.size(), QSize(403, 504));
    QVERIFY(w.window.windowFlags().testFlag(Qt::FramelessWindowHint));
    // Of the dialog type, not a tool window: a window manager's Alt+Tab reaches it though it
    // stays out of task bars, and weston's Xwayland moves it.
    QCOMPARE(w.window.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(w.window.testAttribute(Qt::WA_QuitOnClose));
    QCOMPARE(w.window.windowTitle(), QStringLiteral("Marble Path"));
    QCOMPARE(w.window.objectName(), QStringLiteral("Form1"));
    QCOMPARE(w.travelTimer().interval(), 20);
    QVERIFY(!w.travelTimer().isActive());
    QCOMPARE(w.bounceTimer().interval(), 150);
    QVERIFY(w.bounceTimer().isActive());
    // The first game replaced the captions, and the previews and board show three balls.
    QCOMPARE(w.control<QLabel>("Label1")->text(), QStringLiteral("0"));
    QCOMPARE(w.control<QLabel>("Label2")->text(), QStringLiteral("0"));
    QCOMPARE(w.cellsShowing(0).count(QLatin1Char('(')), 78);
    // No panel and no prompt yet: none of their controls is made before it is first shown.
    for (const char* content : {"Image9", "Label9(1)", "Image12", "Option1", "Frame4", "Text1"}) {
        QVERIFY2(w.control<QWidget>(content) == nullptr, content);
    }
    w.showEachPanelOnce();
    for (const char* panel : {"Frame1", "Frame2", "Frame3", "Frame4"}) {
        QVERIFY2(w.control(panel)->isHidden(), panel);
    }
    // The template Image1(0): no picture, at its place of the layout, and nothing to click.
    QCOMPARE(w.scene().cells[0].sprite, kNoPicture);
    QCOMPARE(w.scene().cells[0].left, 2160);
    QCOMPARE(w.scene().cells[0].top, 240);
    QVERIFY(w.board().imageRect(0).isEmpty());
    // The board lies beneath every other control: the first child, the bottom of the stack.
    QCOMPARE(w.window.children().indexOf(&w.board()), 0);
}

void LayoutTest::controlPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");  // in its container, from the twips of the layout table
    auto row = [](const char* name, int l, int t, int w, int h) {
        QTest::newRow(name) << QString::fromLatin1(name) << pxRect(l, t, w, h);
    };
    row("Image7", 120, 70, 300, 290);
    row("Image10", 4970, 70, 275, 290);
    row("Image4", 5300, 70, 285, 290);
    row("Image5", 5640, 70, 285, 290);
    row("Image6", 105, 480, 1515, 480);
    row("Image8", 4440, 480, 1500, 480);
    row("Label2", 120, 1080, 1440, 375);
    row("Label1", 4440, 1110, 1440, 375);
    // Previews with their sprite take its 43 x 41 pixels, 645 x 615 twips.
    row("Image3(0)", 1870, 780, 645, 615);
    row("Image3(1)", 2710, 780, 645, 615);
    row("Image3(2)", 3540, 780, 645, 615);
    row("Frame1", 120, 1800, 5800, 5650);
    row("Frame2", 120, 1800, 5800, 5650);
    row("Frame3", 120, 1800, 5800, 5650);
    row("Frame4", 960, 2040, 4095, 2055);
    row("Image9", 1200, 600, 3375, 555);
    row("Label6", 480, 1440, 3375, 255);
    row("Label5", 480, 2280, 5175, 495);
    row("Label4", 480, 3720, 5175, 495);
    row("Label7", 600, 4560, 5055, 255);
    row("i", 2040, 360, 1920, 555);
    row("Label9(1)", 600, 1200, 2055, 375);
    row("Label9(9)", 600, 1200 + 480 * 8, 2055, 375);
    row("Label10(1)", 3360, 1200, 2055, 375);
    row("Label10(9)", 3360, 1200 + 480 * 8, 2055, 375);
    row("Image12", 1920, 600, 1995, 555);
    row("Label11", 480, 1440, 1215, 255);
    row("Label13", 480, 1800, 5055, 1095);
    row("Option1", 480, 3240, 855, 375);
    row("Label12", 480, 3600, 5055, 495);
    row("Option2", 480, 4320, 975, 255);
    row("Label8", 480, 4680, 5055, 495);
    row("Label14", 240, 480, 3615, 255);
    row("Text1", 240, 840, 3615, 285);
    row("Command1", 240, 1320, 3615, 495);
}

void LayoutTest::controlPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    ScriptedWindow w;
    scriptPlainStart(w);
    QVERIFY(w.start());
    w.showEachPanelOnce();
    QWidget* control = w.control(name);
    QVERIFY(control != nullptr);
    QCOMPARE(control->geometry(), place);
}

void LayoutTest::cellPlaces_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QPoint>("twips");  // left and top of the cell's image
    QTest::newRow("1 top left") << 1 << QPoint(250, 1850);
    QTest::newRow("9 top right") << 9 << QPoint(5170, 1850);
    QTest::newRow("10 second row") << 10 << QPoint(250, 2465);
    QTest::newRow("41 centre") << 41 << QPoint(2710, 4310);
    QTest::newRow("73 bottom left") << 73 << QPoint(250, 6770);
    QTest::newRow("81 bottom right") << 81 << QPoint(5170, 6770);
}

void LayoutTest::cellPlaces() {
    QFETCH(int, index);
    QFETCH(QPoint, twips);
    ScriptedWindow w;
    scriptPlainStart(w);
    QVERIFY(w.start());
    const Cell cell = cellAtIndex(index);
    const QRect image = w.cellRect(cell.x, cell.y);
    QCOMPARE(image, QRect(px(twips.x()), px(twips.y()), 43, 41));
    // The window sends a press anywhere on the image to the board, which knows the element.
    for (const QPoint at : {image.topLeft(), image.center(), image.bottomLeft()}) {
        QCOMPARE(w.window.childAt(at), &w.board());
        QCOMPARE(w.board().imageAt(at - w.board().pos()), index);
    }
}

void LayoutTest::rightNeighbourCreatedLaterLiesOnTopInOverlap() {
    ScriptedWindow w;
    w.scriptBegin({{1, 1, 1}, {2, 1, 2}, {7, 7, 3}}, {4, 5, 6});
    QVERIFY(w.start());
    // Columns 615 twips apart, images 645 wide: two pixel columns shared by each pair.
    for (int x = 1; x < 9; ++x) {
        const QRect left = w.cellRect(x, 1);
        const QRect right = w.cellRect(x + 1, 1);
        const QRect overlap = left.intersected(right);
        QCOMPARE(overlap.width(), 2);
        QCOMPARE(w.board().imageAt(overlap.center() - w.board().pos()), cellIndex(x + 1, 1));
    }
    // Rows 615 apart and 615 high only touch: the boundary pixel rows belong to one cell each.
    const QRect upper = w.cellRect(1, 1);
    QCOMPARE(w.cellRect(1, 2).top(), upper.bottom() + 1);

    // A real click through the window in the overlap of (1,1) and (2,1) selects the blue ball.
    const QPoint overlap = w.cellRect(1, 1).intersected(w.cellRect(2, 1)).center();
    QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, {}, overlap);
    QVERIFY(w.s().selected);
    QCOMPARE(w.s().source, (Cell{2, 1}));
    QCOMPARE(w.s().ballColour, 2);
    // Pressed on (1,1) and released in that overlap, under (2,1): still on the image pressed, so
    // a click there, which selects the red ball.
    QTest::mousePress(w.window.windowHandle(), Qt::LeftButton, {}, w.cellRect(1, 1).center());
    QTest::mouseRelease(w.window.windowHandle(), Qt::LeftButton, {}, overlap);
    QCOMPARE(w.s().source, (Cell{1, 1}));
    QCOMPARE(w.s().ballColour, 1);
}

void LayoutTest::openPanelCoversTheBoardOnly() {
    ScriptedWindow w;
    scriptPlainStart(w);
    QVERIFY(w.start());
    w.click("Image6");
    QWidget* leadersPanel = w.control("Frame2");
    QVERIFY(leadersPanel->isVisible());
    for (int index : {1, 9, 41, 73, 81}) {
        const Cell cell = cellAtIndex(index);
        const QPoint centre = w.cellRect(cell.x, cell.y).center();
        QWidget* hit = w.window.childAt(centre);
        QVERIFY2(hit == leadersPanel || leadersPanel->isAncestorOf(hit),
                 qPrintable(QString::number(index)));
    }
    for (const char* name : {"Image7", "Image10", "Image4", "Image5", "Image6", "Image8", "Label1",
                             "Label2", "Image3(0)", "Image3(1)", "Image3(2)"}) {
        QWidget* control = w.control(name);
        QCOMPARE(w.window.childAt(control->geometry().center()), control);
    }
}

void LayoutTest::scoreLabelsLook() {
    ScriptedWindow w;
    scriptPlainStart(w);
    QVERIFY(w.start());
    struct Look {
        const char* name;
        double points;
    };
    for (const Look look : {Look{"Label1", 15.75}, Look{"Label2", 14.25}}) {
        auto* label = w.control<QLabel>(look.name);
        QCOMPARE(label->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(label->font().pointSizeF(), look.points);
        QVERIFY(label->font().bold());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(label->alignment().testFlag(Qt::AlignRight));
        QVERIFY(!label->autoFillBackground());
    }
    w.showEachPanelOnce();
    for (const char* panel : {"Frame1", "Frame2", "Frame3", "Frame4"}) {
        QCOMPARE(w.control(panel)->palette().color(QPalette::Window), QColor(0x61, 0x65, 0xF7));
    }
    QCOMPARE(w.control<QLabel>("Label9(1)")->palette().color(QPalette::WindowText),
             QColor(0xC0, 0xC0, 0xC0));
}

void LayoutTest::texts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::newRow("Label11") << "Label11" << QStringLiteral("Правила игры:");
    QTest::newRow("Label13") << "Label13"
                             << QStringLiteral(
                                    "На экране появляются шары разных цветов. Ваша задача "
                                    "совмещать шары одинаковых цветов, тогда они будут убираться "
                                    "(исчезать), тем самым создавая свободное пространство на "
                                    "поле. За каждую убранную группу шаров начисляются очки. "
                                    "Существует два режима игры:");
    QTest::newRow("Label12") << "Label12"
                             << QStringLiteral(
                                    "Убираются пять или более шаров одинакового цвета "
                                    "по вертикали, горизонтали или диагонали.");
    QTest::newRow("Label8") << "Label8"
                            << QStringLiteral(
                                   "Убираются четыре или более шаров, образующих прямоугольник.");
    QTest::newRow("Option1 keeps its blank") << "Option1" << QStringLiteral("Lines ");
    QTest::newRow("Option2") << "Option2" << QStringLiteral("Block");
    QTest::newRow("Label14") << "Label14" << QStringLiteral("Введите ваше имя:");
    QTest::newRow("Command1") << "Command1" << QStringLiteral("Ok");
    QTest::newRow("Frame4") << "Frame4" << QStringLiteral("Регистрация");
    QTest::newRow("Label7") << "Label7" << QStringLiteral("Marble Path developers");
    QTest::newRow("Label9(4) before the load") << "Label9(4)" << QStringLiteral("...");
}

void LayoutTest::texts() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    ScriptedWindow w;
    scriptPlainStart(w);
    // Built but not started: the start-up texts, before the table load replaces them.
    w.showEachPanelOnce();
    QWidget* control = w.control(name);
    QVERIFY(control != nullptr);
    if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QCOMPARE(button->text(), text);
    } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
        QCOMPARE(box->title(), text);
    } else {
        QFAIL("no text on this control");
    }
}

void LayoutTest::spritesTakeTheTwinOnDenseScreens() {
    struct Case {
        double ratio;
        double expected;
    };
    for (const Case c : {Case{1.0, 1.0}, Case{1.25, 1.0}, Case{1.5, 2.0}, Case{2.0, 2.0}}) {
        const SpriteSet sprites(c.ratio);
        for (int i = 0; i < kSpriteCount; ++i) {
            const QPixmap sprite = sprites.sprite(i);
            QVERIFY(!sprite.isNull());
            QCOMPARE(sprite.devicePixelRatio(), c.expected);
            // Either way the picture measures 43 x 41 on the window.
            QCOMPARE(sprite.deviceIndependentSize().toSize(), QSize(43, 41));
        }
    }
}

int main(int argc, char** argv) {
    return runWidgetTest<LayoutTest>(argc, argv);
}

#include "layout_test.moc"
