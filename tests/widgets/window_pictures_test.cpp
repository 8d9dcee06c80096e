// The window's pictures: its icon, the leaderboard's lines as the table changes under them, and
// every picture taken again at the pixel ratio of the screen the window goes to.
#include <QFile>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "view/picture_control.h"

#include "scripted_window.h"
#include "widget_test_main.h"

using namespace marble;
using namespace marble::widgets;

namespace {

QScreen* screenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) {
            return screen;
        }
    }
    return nullptr;
}

// The ratio of the window's pictures as it paints them: the previews, and each panel's title.
QList<qreal> pictureRatios(ScriptedWindow& w) {
    QList<qreal> ratios;
    for (const char* name : {"Image3(0)", "Image3(2)", "Image9", "i", "Image12"}) {
        const auto* control = w.control<PictureControl>(QString::fromLatin1(name));
        ratios << (control != nullptr ? control->picture().devicePixelRatio() : -1.0);
    }
    return ratios;
}

}  // namespace

class WindowPicturesTest : public QObject {
    Q_OBJECT

  private slots:
    void windowCarriesItsIconInBothSizes();
    void aScoreChangeUnderTheSameNameIsShown();
    void picturesFollowTheScreen_data();
    void picturesFollowTheScreen();
};

void WindowPicturesTest::windowCarriesItsIconInBothSizes() {
    ScriptedWindow w;
    w.scriptBegin({{5, 5, 1}, {6, 6, 2}, {7, 7, 3}}, {4, 5, 6});
    QVERIFY(w.start());
    const QIcon icon = w.window.windowIcon();
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.availableSizes(), (QList<QSize>{QSize(32, 32), QSize(64, 64)}));
}

void WindowPicturesTest::aScoreChangeUnderTheSameNameIsShown() {
    ScriptedWindow w;
    // Ann holds the first place with 3; her 5 takes it again, and the 3 goes one down.
    {
        QFile file(QStringLiteral("FILE"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(rankBytes(" 3", "Ann"));
    }
    w.scriptBegin({{5, 5, 1}, {6, 6, 2}, {7, 7, 3}}, {4, 5, 6});
    w.scriptSpawn({{1, 9, 4}, {2, 9, 5}, {3, 9, 6}}, {7, 1, 2});
    w.scriptBegin({{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}, {4, 5, 6});
    QVERIFY(w.start());
    w.click("Image6");
    QCOMPARE(w.control<QLabel>("Label9(1)")->text().trimmed(), QStringLiteral("1. Ann"));
    QCOMPARE(w.control<QLabel>("Label10(1)")->text().trimmed(), QStringLiteral("3"));
    w.move(5, 5, 5, 1);
    w.click("Image8");
    whilePromptWaits(w, [&] { answerPrompt(w, QStringLiteral("Ann")); });
    // The lines as the open panel shows them.
    w.click("Image6");
    if (!w.control("Frame2")->isVisible()) {
        w.click("Image6");
    }
    QVERIFY(w.control("Frame2")->isVisible());
    QCOMPARE(w.control<QLabel>("Label9(1)")->text().trimmed(), QStringLiteral("1. Ann"));
    QCOMPARE(w.control<QLabel>("Label10(1)")->text().trimmed(), QStringLiteral("5"));
    QCOMPARE(w.control<QLabel>("Label9(2)")->text().trimmed(), QStringLiteral("2. Ann"));
    QCOMPARE(w.control<QLabel>("Label10(2)")->text().trimmed(), QStringLiteral("3"));
}

void WindowPicturesTest::picturesFollowTheScreen_data() {
    QTest::addColumn<bool>("panelsFirst");  // the panels filled before the move, or after it
    QTest::newRow("panels filled before") << true;
    QTest::newRow("panels filled after") << false;
}

void WindowPicturesTest::picturesFollowTheScreen() {
    QFETCH(bool, panelsFirst);
    QScreen* plain = screenNamed(QStringLiteral("plain"));
    QScreen* dense = screenNamed(QStringLiteral("dense"));
    if (plain == nullptr || dense == nullptr || dense->devicePixelRatio() != 2.0) {
        QSKIP(
            "needs the two screens of two_screens.json scaled 1 and 2 "
            "(QT_QPA_PLATFORM=offscreen:configfile=, QT_SCREEN_SCALE_FACTORS=plain=1;dense=2)");
    }
    ScriptedWindow w;
    w.scriptBegin({{5, 5, 1}, {6, 6, 2}, {7, 7, 3}}, {4, 5, 6});
    QVERIFY(w.start());
    const QSize size = w.window.size();
    // The window onto screen TO, as a player's move takes it there: Qt tells the window of its
    // new screen and ratio. The offscreen platform keeps a window's size in device pixels across
    // screens of different scale (no window manager holds it to its size hints), so the window
    // is given its own size back there.
    const auto putOn = [&](QScreen* to, qreal ratio) {
        w.window.windowHandle()->setScreen(to);
        w.window.move(to->geometry().topLeft() + QPoint(40, 30));
        // Qt 6.8's QTRY_* macros narrow their timeout's millisecond count to int inside their
        // own expansion, which -Wconversion reports at the call; their default 5 s fit an int.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
        QTRY_COMPARE(w.window.screen(), to);
        QTRY_COMPARE(w.window.devicePixelRatioF(), ratio);
#pragma GCC diagnostic pop
        // The screen change's own geometry change comes after it, queued.
        QTest::qWait(20);
        w.window.resize(size);
        QTest::qWait(20);
        QCOMPARE(w.window.size(), size);
        QCOMPARE(w.window.screen(), to);
    };
    // On the plain screen first, wherever it opened.
    putOn(plain, 1.0);
    if (QTest::currentTestFailed()) {
        return;
    }
    if (panelsFirst) {
        w.showEachPanelOnce();
        QCOMPARE(pictureRatios(w), (QList<qreal>{1, 1, 1, 1, 1}));
    }
    const QImage before = w.window.grab().toImage();

    for (const auto& [to, ratio] : {std::pair{dense, 2.0}, {plain, 1.0}, {dense, 2.0}}) {
        putOn(to, ratio);
        if (QTest::currentTestFailed()) {
            return;
        }
        if (!panelsFirst) {
            w.showEachPanelOnce();
        }
        QCOMPARE(pictureRatios(w), (QList<qreal>{ratio, ratio, ratio, ratio, ratio}));
        // The window as painted there: the sharp pictures, the same layout.
        const QImage painted = w.window.grab().toImage();
        QCOMPARE(painted.devicePixelRatio(), ratio);
        QCOMPARE(painted.size(), before.size() * ratio);
    }
    // Back on the plain screen, the window paints the very pixels it painted there first.
    putOn(plain, 1.0);
    if (QTest::currentTestFailed()) {
        return;
    }
    QVERIFY(w.window.grab().toImage() == before);
}

int main(int argc, char** argv) {
    return runWidgetTest<WindowPicturesTest>(argc, argv);
}

#include "window_pictures_test.moc"
