// The name prompt: when it opens, the game going on while it waits, what it accepts, and the
// record file after it.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>

#include "scripted_window.h"
#include "widget_test_main.h"

using namespace marble;
using namespace marble::widgets;

namespace {

// "Игрок" in code page 1251.
const QByteArray kIgrok = QByteArray::fromHex("C8E3F0EEEA");

// A red ball at (1,1) whose move to (2,1) scores 5; the turn step then spawns in column 9.
void scriptFirstGame(ScriptedWindow& w) {
    w.scriptBegin({{1, 1, 1}, {9, 9, 2}, {8, 9, 3}}, {4, 5, 6});
    w.scriptSpawn({{9, 5, 4}, {9, 6, 5}, {9, 7, 6}}, {4, 5, 6});
}

QByteArray emptyRanks(int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i) {
        bytes += emptyRankBytes();
    }
    return bytes;
}

bool isOnPrompt(ScriptedWindow& w, QPoint at) {
    QWidget* hit = w.window.childAt(at);
    return hit == &w.window.prompt() || w.window.prompt().isAncestorOf(hit);
}

}  // namespace

class PromptTest : public QObject {
    Q_OBJECT

  private slots:
    void modeSwitchWithScoreZeroAsksNothing();
    void modeSwitchWithScoreAsksAboveTheOptionsPanelThenRecords();
    void recordedScoreReachesThePanelAtTheStartButton();
    void nestedGameOverOneOkEndsBothWaits();
    void emptyNameIsRefusedWithTheFocusInTheBox();
    void nameOfBlanksIsAcceptedAndOfferedAgain();
    void moveDuringThePromptCountsInTheRecord();
    void exitHotSpotQuitsDuringThePrompt();
    void realQuitEndsAtOnceWithStatusZero_data();
    void realQuitEndsAtOnceWithStatusZero();
};

void PromptTest::modeSwitchWithScoreZeroAsksNothing() {
    ScriptedWindow w;
    scriptFirstGame(w);
    QVERIFY(w.start());
    w.click("Image10");
    w.click("Option2");
    QVERIFY(w.window.prompt().isHidden());
    QCOMPARE(w.s().namesWaiting, 0);
    QCOMPARE(w.s().mode, Mode::Block);
    QCOMPARE(w.recordFile().size(), 0);
}

void PromptTest::modeSwitchWithScoreAsksAboveTheOptionsPanelThenRecords() {
    ScriptedWindow w;
    scriptFirstGame(w);
    QVERIFY(w.start());
    w.move(1, 1, 2, 1);
    QCOMPARE(w.s().score, 5);
    w.click("Image10");
    w.click("Option2");

    bool waited = false;
    whilePromptWaits(w, [&] {
        waited = true;
        // The game over waits: the old game stands until the name comes.
        QCOMPARE(w.s().score, 5);
        QCOMPARE(w.s().mode, Mode::Block);
        QVERIFY(w.control("Frame3")->isVisible());
        QVERIFY(w.control("Frame4")->isVisible());
        const QRect namePrompt = w.control("Frame4")->geometry();
        for (const QPoint at : {namePrompt.center(), namePrompt.topLeft() + QPoint(3, 12),
                                namePrompt.bottomRight() - QPoint(3, 3)}) {
            QVERIFY(isOnPrompt(w, at));
        }
        QCOMPARE(w.window.prompt().nameBox()->text(), QString());
        typeText(w.window.prompt().nameBox(), QStringLiteral("Игрок"));
        w.click(w.window.prompt().okButton());
        QVERIFY(w.window.prompt().isHidden());
    });
    QVERIFY(waited);
    QCOMPARE(w.s().playerName, std::string("Игрок"));
    QCOMPARE(w.recordFile(), rankBytes(" 5", kIgrok) + emptyRanks(8));
    // The next game runs under the new rules, with the options panel still open.
    QCOMPARE(w.s().mode, Mode::Block);
    QCOMPARE(w.s().score, 0);
    QVERIFY(w.control("Frame3")->isVisible());
}

void PromptTest::recordedScoreReachesThePanelAtTheStartButton() {
    ScriptedWindow w;
    scriptFirstGame(w);
    QVERIFY(w.start());
    w.showEachPanelOnce();
    w.move(1, 1, 2, 1);
    w.click("Image10");
    w.click("Option2");
    whilePromptWaits(w, [&] { answerPrompt(w, QStringLiteral("Игрок")); });
    auto caption = [&](const char* name) { return w.control<QLabel>(name)->text(); };
    // A mode switch reloads nothing: the panel and the best score still show the old table.
    QCOMPARE(caption("Label9(1)"), QStringLiteral("1. "));
    QCOMPARE(caption("Label10(1)"), QStringLiteral("0").leftJustified(20));
    QCOMPARE(caption("Label2"), QStringLiteral("0"));

    // The start button's game over starts the next game (and shows the best score) before its
    // table load: the panel catches up now, the best-score box at the following game start.
    w.click("Image8");
    QCOMPARE(caption("Label9(1)"), QStringLiteral("1. Игрок").leftJustified(23));
    QCOMPARE(caption("Label10(1)"), QStringLiteral("5").leftJustified(20));
    QCOMPARE(caption("Label9(2)"), QStringLiteral("2. "));
    QCOMPARE(caption("Label2"), QStringLiteral("0"));
    w.click("Image8");
    QCOMPARE(caption("Label2"), QStringLiteral("5"));
}

void PromptTest::nestedGameOverOneOkEndsBothWaits() {
    ScriptedWindow w;
    scriptFirstGame(w);
    w.scriptBegin({{3, 3, 7}, {4, 4, 7}, {6, 6, 7}}, {1, 2, 3});  // after the inner game over
    w.scriptBegin({{3, 7, 6}, {4, 7, 6}, {6, 7, 6}}, {1, 2, 3});  // after the outer one
    QVERIFY(w.start());
    w.move(1, 1, 2, 1);
    w.click("Image10");

    // The mode switch's game over waits; the start button's joins it on the same open panel.
    w.click("Option2");
    QCOMPARE(w.s().namesWaiting, 1);
    QVERIFY(w.control("Frame4")->isVisible());
    w.click("Image8");
    QCOMPARE(w.s().namesWaiting, 2);
    QVERIFY(w.control("Frame4")->isVisible());
    QCOMPARE(w.s().score, 5);
    QCOMPARE(w.recordFile().size(), 0);

    // One "Ok": the inner game over records the 5 and begins a game (the 7s), the start button
    // then reloads the table, and the outer one records with the score as it stands then, 0,
    // and begins the game of the 6s.
    answerPrompt(w, QStringLiteral("Игрок"));
    QVERIFY(w.window.prompt().isHidden());
    QCOMPARE(w.s().namesWaiting, 0);
    QCOMPARE(w.recordFile(), rankBytes(" 5", kIgrok) + emptyRanks(8));
    // The start button's table load ran between the two: the leaderboard shows the 5.
    QCOMPARE(w.scene().rankCaptions[1], std::string("1. Игрок").append(15, ' '));
    QCOMPARE(w.cellsShowing(7), QString());
    QCOMPARE(w.cellsShowing(6), QStringLiteral("(3,7) (4,7) (6,7)"));
    QCOMPARE(w.s().mode, Mode::Block);
    // The one "Ok" answered both waits: the outer one took the same name, not a blank.
    QCOMPARE(w.s().playerName, std::string("Игрок"));
}

void PromptTest::emptyNameIsRefusedWithTheFocusInTheBox() {
    ScriptedWindow w;
    scriptFirstGame(w);
    QVERIFY(w.start());
    w.move(1, 1, 2, 1);
    w.click("Image8");
    whilePromptWaits(w, [&] {
        QLineEdit* nameBox = w.window.prompt().nameBox();
        QVERIFY(!nameBox->hasFocus());
        w.click(w.window.prompt().okButton());
        QVERIFY(!w.window.prompt().isHidden());
        QVERIFY(nameBox->hasFocus());
        typeText(nameBox, QStringLiteral("Вася"));
        w.click(w.window.prompt().okButton());
        QVERIFY(w.window.prompt().isHidden());
    });
    QCOMPARE(w.recordFile().mid(20, 20), QByteArray::fromHex("C2E0F1FF").leftJustified(20, ' '));
}

void PromptTest::nameOfBlanksIsAcceptedAndOfferedAgain() {
    ScriptedWindow w;
    scriptFirstGame(w);
    scriptFirstGame(w);  // the second game, after the start button
    QVERIFY(w.start());
    w.move(1, 1, 2, 1);
    w.click("Image8");
    whilePromptWaits(w, [&] {
        typeText(w.window.prompt().nameBox(), QStringLiteral("   "));
        w.click(w.window.prompt().okButton());
        QVERIFY(w.window.prompt().isHidden());
    });
    QCOMPARE(w.s().playerName, std::string("   "));

    w.move(1, 1, 2, 1);
    QCOMPARE(w.s().score, 5);
    w.click("Image8");
    whilePromptWaits(w, [&] {
        // The box keeps the last name; one click on "Ok" takes it again.
        QCOMPARE(w.window.prompt().nameBox()->text(), QStringLiteral("   "));
        w.click(w.window.prompt().okButton());
        QVERIFY(w.window.prompt().isHidden());
    });
    // An equal score goes below the one it ties with.
    QCOMPARE(w.recordFile(), rankBytes(" 5", "   ") + rankBytes(" 5", "   ") + emptyRanks(7));
}

void PromptTest::moveDuringThePromptCountsInTheRecord() {
    ScriptedWindow w;
    scriptFirstGame(w);
    w.scriptSpawn({{5, 1, 4}, {5, 2, 5}, {5, 3, 6}}, {4, 5, 6});  // the turn step of the 2nd move
    QVERIFY(w.start());
    w.move(1, 1, 2, 1);
    w.click("Image8");
    whilePromptWaits(w, [&] {
        // The board outside the panel takes clicks; the travel and its turn step run here.
        w.clickCell(2, 1);
        w.clickCell(3, 1);
        QVERIFY(w.travelTimer().isActive());
        w.finishTravel();
        QCOMPARE(w.cellsShowing(1), QStringLiteral("(3,1)"));
        QCOMPARE(w.cellsShowing(4), QStringLiteral("(5,1) (9,5)"));
        QCOMPARE(w.control<QLabel>("Label1")->text(), QStringLiteral("10"));
        answerPrompt(w, QStringLiteral("Игрок"));
    });
    // Recorded with the score as it stood when the prompt returned.
    QCOMPARE(w.recordFile().left(40), rankBytes(" 10", kIgrok));
}

void PromptTest::exitHotSpotQuitsDuringThePrompt() {
    ScriptedWindow w;
    scriptFirstGame(w);
    QVERIFY(w.start());
    w.move(1, 1, 2, 1);
    w.click("Image8");
    whilePromptWaits(w, [&] {
        // The waiting prompt lets the exit through, and the exit alone: the prompt stays open.
        w.click("Image5");
        QCOMPARE(w.quitCalls, 1);
        QVERIFY(w.control("Frame4")->isVisible());
        QCOMPARE(w.s().score, 5);
        answerPrompt(w, QStringLiteral("Игрок"));
    });
    QCOMPARE(w.quitCalls, 1);
}

void PromptTest::realQuitEndsAtOnceWithStatusZero_data() {
    QTest::addColumn<QString>("when");
    QTest::newRow("during the name prompt") << "prompt";
    QTest::newRow("during a travel") << "travel";
}

void PromptTest::realQuitEndsAtOnceWithStatusZero() {
    QFETCH(QString, when);
    QProcess probe;
    probe.start(QStringLiteral(QUIT_PROBE), {when});
    QVERIFY(probe.waitForFinished(60000));
    const QString output = QString::fromUtf8(probe.readAllStandardOutput());
    QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe.exitCode(), 0);
    QVERIFY2(output.contains(QLatin1String("quitting")), qPrintable(output));
    // Written just before the click and never flushed by the probe: the exit must flush it.
    QVERIFY2(output.contains(QLatin1String("clicking the exit\n")), qPrintable(output));
    QVERIFY2(!output.contains(QLatin1String("still running")), qPrintable(output));
    // Nothing recorded on the way out: the file is as the table load left it, empty.
    const QString folder = output.section(QLatin1Char('\n'), 0, 0).section(QLatin1Char(' '), 1);
    QVERIFY(!folder.isEmpty());
    const auto removeFolder = qScopeGuard([&] { QDir(folder).removeRecursively(); });
    QFile file(QDir(folder).filePath(QString::fromLatin1(kRecordFileName)));
    QVERIFY(file.exists());
    QCOMPARE(file.size(), 0);
}

int main(int argc, char** argv) {
    return runWidgetTest<PromptTest>(argc, argv);
}

#include "prompt_test.moc"
