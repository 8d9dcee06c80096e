// The three board panels: their toggles, flags and tooltips, background clicks, the start button
// and the mode option buttons.
#include <QLabel>
#include <QRadioButton>
#include <QTest>

#include "scripted_window.h"
#include "widget_test_main.h"

using namespace marble;
using namespace marble::widgets;

namespace {

// Scripts one game: red, blue and green balls on the diagonal, and 4, 5, 6 as the colours to come.
// Call it before start(), which takes the first scripted game; each further scriptBegin() queues
// another for a later restart.
void scriptPlainStart(ScriptedWindow& w) {
    w.scriptBegin({{5, 5, 1}, {6, 6, 2}, {7, 7, 3}}, {4, 5, 6});
}

// The one of Frame1..Frame3 that is visible, "" for none; more than one would read "Frame1 Frame2".
QString visiblePanels(const ScriptedWindow& w) {
    // Reads what is on screen, not the open flags, since the two can disagree. An empty list joins
    // to an empty string, which compares equal to the QString() the tests expect when no panel
    // shows.
    QStringList shown;
    for (const char* name : {"Frame1", "Frame2", "Frame3"}) {
        if (w.control(name)->isVisible()) {
            shown << QString::fromLatin1(name);
        }
    }
    return shown.join(QLatin1Char(' '));
}

QString tip(const ScriptedWindow& w, const char* name) {
    return w.control(name)->toolTip();
}

}  // namespace

class PanelsTest : public QObject {
    Q_OBJECT

  private slots:
    void coveredPanelNeedsTwoClicksToShowAgain();
    // Qt Test calls the slot with the _data suffix first, then runs its partner once per row. Each
    // run builds its own ScriptedWindow, so no flag or tooltip carries over from one row to the
    // next.
    void tooltipsFollowTheFlags_data();
    void tooltipsFollowTheFlags();
    void bareBackgroundClickClosesThePanel_data();
    void bareBackgroundClickClosesThePanel();
    void clicksOnPanelContentsDoNothing_data();
    void clicksOnPanelContentsDoNothing();
    void startButtonHidesTheOpenPanelAndStartsAGame();
    void optionButtonsSwitchTheModeOnlyOnChange();
    void rightPressAndReleaseWhileLeftIsHeldIsNoClick();
};

// Each panel has a flag apart from its visibility, and the hot spot acts on the flag. Here
// aboutShown goes 1, 1, 0 over the first three clicks while the screen shows Frame1, Frame2, then
// nothing; only the fourth click, finding 0, shows Frame1 again.
void PanelsTest::coveredPanelNeedsTwoClicksToShowAgain() {
    ScriptedWindow w;
    scriptPlainStart(w);
    QVERIFY(w.start());
    w.click("Image7");
    QCOMPARE(visiblePanels(w), QStringLiteral("Frame1"));
    w.click("Image6");
    QCOMPARE(visiblePanels(w), QStringLiteral("Frame2"));
    QCOMPARE(w.win().aboutShown, 1);
    // Still flagged open, About's hot spot only closes what covers it.
    w.click("Image7");
    QCOMPARE(visiblePanels(w), QString());
    QCOMPARE(w.win().aboutShown, 0);
    // The leaderboard went off screen through About's hot spot, so its own flag stays at 1: a
    // click clears the flag of its own panel only.
    QCOMPARE(w.win().leadersShown, 1);
    w.click("Image7");
    QCOMPARE(visiblePanels(w), QStringLiteral("Frame1"));
}

void PanelsTest::tooltipsFollowTheFlags_data() {
    // Controls clicked in this order on a freshly started window; an empty list checks the
    // start-up texts.
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QStringList>("tips");  // Image7, Image6, Image10, Image4
    // The blanks at both ends belong to the texts and are compared exactly.
    const QString about = QStringLiteral(" О программе ");
    const QString hideAbout = QStringLiteral(" Спрятать О программе ");
    const QString leaders = QStringLiteral(" Показать таблицу лидеров ");
    const QString hideLeaders = QStringLiteral(" Спрятать таблицу лидеров ");
    const QString options = QStringLiteral(" Показать установки ");
    const QString hideOptions = QStringLiteral(" Спрятать установки ");
    const QString rollUp = QStringLiteral(" Свернуть ");
    const QString rollDown = QStringLiteral(" Развернуть ");
    // Image10 has three texts: this one until its first click, then hideOptions while flagged open
    // and options once closed. Nothing brings the first one back.
    const QString firstOptions = QStringLiteral(" Опции ");

    QTest::newRow("at start") << QStringList{} << QStringList{about, leaders, firstOptions, rollUp};
    QTest::newRow("About open") << QStringList{"Image7"}
                                << QStringList{hideAbout, leaders, firstOptions, rollUp};
    QTest::newRow("About closed") << QStringList{"Image7", "Image7"}
                                  << QStringList{about, leaders, firstOptions, rollUp};
    QTest::newRow("leaderboard open")
        << QStringList{"Image6"} << QStringList{about, hideLeaders, firstOptions, rollUp};
    QTest::newRow("leaderboard closed")
        << QStringList{"Image6", "Image6"} << QStringList{about, leaders, firstOptions, rollUp};
    QTest::newRow("options open") << QStringList{"Image10"}
                                  << QStringList{about, leaders, hideOptions, rollUp};
    QTest::newRow("options closed: the first tip is gone for good")
        << QStringList{"Image10", "Image10"} << QStringList{about, leaders, options, rollUp};
    // Both tips offer to hide although only Frame2 can be seen: About's flag is still 1 beneath
    // it.
    QTest::newRow("About covered by the leaderboard")
        << QStringList{"Image7", "Image6"}
        << QStringList{hideAbout, hideLeaders, firstOptions, rollUp};
    // Image10 has to come first, to open the panel whose background is then clicked. The tips must
    // match those of closing it by the hot spot.
    QTest::newRow("panel closed by its own background")
        << QStringList{"Image10", "Frame3"} << QStringList{about, leaders, options, rollUp};
    QTest::newRow("rolled up") << QStringList{"Image4"}
                               << QStringList{about, leaders, firstOptions, rollDown};
    QTest::newRow("rolled back") << QStringList{"Image4", "Image4"}
                                 << QStringList{about, leaders, firstOptions, rollUp};
}

void PanelsTest::tooltipsFollowTheFlags() {
    QFETCH(QStringList, clicks);
    QFETCH(QStringList, tips);
    ScriptedWindow w;
    scriptPlainStart(w);
    QVERIFY(w.start());
    for (const QString& name : clicks) {
        // A panel's bare background: its top-left corner holds no control.
        w.click(w.control(name), name.startsWith(QLatin1String("Frame")) ? QPoint(4, 4) : QPoint());
    }
    QCOMPARE(tip(w, "Image7"), tips[0]);
    QCOMPARE(tip(w, "Image6"), tips[1]);
    QCOMPARE(tip(w, "Image10"), tips[2]);
    QCOMPARE(tip(w, "Image4"), tips[3]);
    // These never change.
    QCOMPARE(tip(w, "Image5"), QStringLiteral(" Выход "));
    QCOMPARE(tip(w, "Image8"), QStringLiteral(" Начать игру "));
    QCOMPARE(tip(w, "Label1"), QStringLiteral(" Текущие очки "));
    QCOMPARE(tip(w, "Label2"), QStringLiteral(" Максимально набранные очки "));
}

void PanelsTest::bareBackgroundClickClosesThePanel_data() {
    QTest::addColumn<QString>("hotSpot");
    QTest::addColumn<QString>("panel");
    row("About", "Image7", "Frame1");
    row("leaderboard", "Image6", "Frame2");
    row("options", "Image10", "Frame3");
}

void PanelsTest::bareBackgroundClickClosesThePanel() {
    QFETCH(QString, hotSpot);
    QFETCH(QString, panel);
    ScriptedWindow w;
    scriptPlainStart(w);
    QVERIFY(w.start());
    w.click(hotSpot);
    QCOMPARE(visiblePanels(w), panel);
    // Taken while the panel is open, for the comparison after closing. Testing only for a change
    // suits Image10 too, whose closed text is no longer the one it started with.
    const QString openTip = w.control(hotSpot)->toolTip();
    // Through the window, as a player clicks: the bottom right corner of the panel is bare.
    QWidget* frame = w.control(panel);
    // QRect's bottomRight() is the last pixel inside, so stepping back 4 stays on the panel. With
    // the layout's 387 x 377 panel at (8, 120), the corner is (394, 496) and the click lands at
    // (390, 492).
    const QPoint corner = frame->geometry().bottomRight() - QPoint(4, 4);
    // Makes sure no control of the panel lies at that point; otherwise the click would test the
    // contents instead of the background.
    QCOMPARE(w.window.childAt(corner), frame);
    QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, {}, corner);
    QCOMPARE(visiblePanels(w), QString());
    // The flags are 0 or 1, so a sum of 0 means none is still open.
    QCOMPARE(w.win().aboutShown + w.win().leadersShown + w.win().optionsShown, 0);
    QVERIFY(w.control(hotSpot)->toolTip() != openTip);
    QCOMPARE(w.win().dragging, 0);
    // And the hot spot opens it again with one click.
    w.click(hotSpot);
    // One click is enough only because the background click cleared the flag too. Had it merely
    // hidden the panel, this click would find the flag at 1 and show nothing.
    QCOMPARE(visiblePanels(w), panel);
}

// Only pictures and text lines are listed. Option1 and Option2 are left out because clicking them
// can switch the mode.
void PanelsTest::clicksOnPanelContentsDoNothing_data() {
    QTest::addColumn<QString>("hotSpot");
    QTest::addColumn<QString>("content");
    row("About title picture", "Image7", "Image9");
    row("About date line", "Image7", "Label6");
    row("About credit line", "Image7", "Label7");
    row("leaderboard title picture", "Image6", "i");
    row("leaderboard name line", "Image6", "Label9(3)");
    row("leaderboard score line", "Image6", "Label10(3)");
    row("options title picture", "Image10", "Image12");
    row("options rules text", "Image10", "Label13");
}

void PanelsTest::clicksOnPanelContentsDoNothing() {
    QFETCH(QString, hotSpot);
    QFETCH(QString, content);
    ScriptedWindow w;
    scriptPlainStart(w);
    QVERIFY(w.start());
    w.click(hotSpot);
    const QString shown = visiblePanels(w);
    QWidget* inside = w.control(content);
    // The control sits inside a panel, so its centre is mapped to window coordinates, which both
    // childAt() and the click through the window handle need.
    const QPoint at = inside->mapTo(&w.window, inside->rect().center());
    QCOMPARE(w.window.childAt(at), inside);
    QTest::mouseClick(w.window.windowHandle(), Qt::LeftButton, {}, at);
    QCOMPARE(visiblePanels(w), shown);
    QCOMPARE(w.win().dragging, 0);
    // The one flag set by the hot spot is still set, so the click neither closed this panel nor
    // opened another.
    QCOMPARE(w.win().aboutShown + w.win().leadersShown + w.win().optionsShown, 1);
}

void PanelsTest::startButtonHidesTheOpenPanelAndStartsAGame() {
    ScriptedWindow w;
    scriptPlainStart(w);
    // The second game in the queue: start() uses the plain one, and the click on Image8 takes this
    // one.
    w.scriptBegin({{1, 1, 4}, {2, 2, 5}, {3, 3, 6}}, {1, 2, 3});
    QVERIFY(w.start());
    w.click("Image10");
    QCOMPARE(visiblePanels(w), QStringLiteral("Frame3"));

    w.click("Image8");
    QCOMPARE(visiblePanels(w), QString());
    // Hidden, yet still flagged open: the tooltip still offers to hide it.
    QCOMPARE(w.win().optionsShown, 1);
    QCOMPARE(tip(w, "Image10"), QStringLiteral(" Спрятать установки "));
    // The new game's balls replaced the old ones.
    QCOMPARE(w.cellsShowing(1), QString());
    QCOMPARE(w.cellsShowing(4), QStringLiteral("(1,1)"));
    QCOMPARE(w.cellsShowing(6), QStringLiteral("(3,3)"));
    QCOMPARE(w.control<QLabel>("Label1")->text(), QStringLiteral("0"));
    QVERIFY(w.window.prompt().isHidden());

    // The flag left at 1 makes this click only clear it; the next one finds 0 and shows the panel.
    w.click("Image10");
    QCOMPARE(visiblePanels(w), QString());
    w.click("Image10");
    QCOMPARE(visiblePanels(w), QStringLiteral("Frame3"));
}

void PanelsTest::optionButtonsSwitchTheModeOnlyOnChange() {
    ScriptedWindow w;
    scriptPlainStart(w);
    // Two more games for the two real mode changes below, to Block and back to Lines; each change
    // starts a new game.
    w.scriptBegin({{1, 1, 4}, {2, 2, 5}, {3, 3, 6}}, {1, 2, 3});
    w.scriptBegin({{9, 9, 7}, {8, 8, 7}, {7, 7, 7}}, {1, 2, 3});
    QVERIFY(w.start());
    w.click("Image10");
    auto* linesOption = w.control<QRadioButton>("Option1");
    auto* blockOption = w.control<QRadioButton>("Option2");
    QVERIFY(linesOption->isChecked());

    // The selected button clicked again is no selection: the game goes on untouched.
    const std::size_t left = w.random.scriptedLeft();
    w.click(linesOption);
    QCOMPARE(w.random.scriptedLeft(), left);
    QCOMPARE(w.cellsShowing(1), QStringLiteral("(5,5)"));
    QCOMPARE(w.s().mode, Mode::Lines);

    w.click(blockOption);
    QVERIFY(blockOption->isChecked());
    QVERIFY(!linesOption->isChecked());
    QCOMPARE(w.s().mode, Mode::Block);
    QCOMPARE(w.cellsShowing(4), QStringLiteral("(1,1)"));
    // A mode switch leaves the options panel open.
    QCOMPARE(visiblePanels(w), QStringLiteral("Frame3"));

    w.click(linesOption);
    QCOMPARE(w.s().mode, Mode::Lines);
    // The cells are listed in board order, not in the order scripted, which was (9,9), (8,8),
    // (7,7).
    QCOMPARE(w.cellsShowing(7), QStringLiteral("(7,7) (8,8) (9,9)"));
}

// A right press and release over a hot spot while the left button is held don't click it; the
// left release that follows still does.
void PanelsTest::rightPressAndReleaseWhileLeftIsHeldIsNoClick() {
    ScriptedWindow w;
    scriptPlainStart(w);
    QVERIFY(w.start());
    QWidget* hotSpot = w.control("Image7");
    const QPoint at = hotSpot->rect().center();
    // The events go straight to the hot spot, in its own coordinates, and their order is the
    // point: the right button goes down and up entirely within the left press.
    QTest::mousePress(hotSpot, Qt::LeftButton, {}, at);
    QTest::mousePress(hotSpot, Qt::RightButton, {}, at);
    QTest::mouseRelease(hotSpot, Qt::RightButton, {}, at);
    // Checked before the left release as well as after it. If the right release counted as a
    // click, the panel would already be open here, and the left release would then close it.
    QCOMPARE(visiblePanels(w), QString());
    QCOMPARE(w.win().aboutShown, 0);
    QTest::mouseRelease(hotSpot, Qt::LeftButton, {}, at);
    QCOMPARE(visiblePanels(w), QStringLiteral("Frame1"));
    QCOMPARE(w.win().aboutShown, 1);
}

int main(int argc, char** argv) {
    return runWidgetTest<PanelsTest>(argc, argv);
}

#include "panels_test.moc"
