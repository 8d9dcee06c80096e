// What the window paints: the board and each panel, shown as a player shows them, against
// reference pictures, and every label's text inside its own rectangle with the font it resolved.
//
// On a dense screen (ctest runs it again with QT_SCALE_FACTOR 1.5 and 2, for the board and the
// About panel) the references are NAME@1.5x.png and NAME@2x.png, and the pictures must be the
// @2x twins, painted pixel for pixel at ratio 2.
//
// To take new reference pictures after a change of the look that is meant, run
//   MARBLE_UPDATE_REFERENCES=1 build/tests/widgets/widget_screenshot_test
// (and the same with QT_SCALE_FACTOR=1.5 and 2, naming the test functions as ctest does) and
// commit the pictures it writes into tests/widgets/reference/. A failing comparison leaves the
// picture it got next to the test binary as NAME.actual.png.
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <algorithm>

#include "assets/asset_pixmap.h"
#include "view/picture_control.h"

#include "game_window.h"
#include "widget_test_main.h"

using namespace marble;
using namespace marble::widgets;

namespace {

// A channel may differ this much before its pixel counts as changed; a few changed pixels are
// let through, so a rounding in the painter doesn't fail the test but a shift or a missing
// picture does.
constexpr int kChannelTolerance = 24;
constexpr int kChangedPixelsAllowed = 8;

// The screen's device pixel ratio, which QT_SCALE_FACTOR sets.
qreal screenRatio() {
    return QGuiApplication::primaryScreen()->devicePixelRatio();
}

// "" at ratio 1, else "@1.5x" or "@2x": the references of a dense screen are pictures of their own.
QString ratioSuffix() {
    const qreal ratio = screenRatio();
    return ratio == 1.0 ? QString() : QStringLiteral("@%1x").arg(ratio);
}

QImage pictureOf(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Empty when `actual` matches the reference `name`, else where and by how much it differs; the
// actual picture is then left next to the test for a look.
QString compareWithReference(const QImage& actual, const QString& name) {
    const QString file =
        QStringLiteral(REFERENCE_DIR "/") + name + ratioSuffix() + QStringLiteral(".png");
    if (qEnvironmentVariableIsSet("MARBLE_UPDATE_REFERENCES")) {
        return actual.save(file) ? QString() : QStringLiteral("cannot write ") + file;
    }
    const QString saved =
        QDir(QCoreApplication::applicationDirPath())
            .absoluteFilePath(name + ratioSuffix() + QStringLiteral(".actual.png"));
    const QImage reference = QImage(file).convertToFormat(QImage::Format_RGB32);
    if (reference.isNull()) {
        actual.save(saved);
        return QStringLiteral("no reference picture ") + file;
    }
    if (reference.size() != actual.size()) {
        actual.save(saved);
        return QStringLiteral("size %1x%2, reference %3x%4; actual saved as %5")
            .arg(actual.width())
            .arg(actual.height())
            .arg(reference.width())
            .arg(reference.height())
            .arg(saved);
    }
    int changed = 0;
    int worst = 0;
    QRect box;
    QPoint first(-1, -1);
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb a = actual.pixel(x, y);
            const QRgb r = reference.pixel(x, y);
            const int diff = std::max({std::abs(qRed(a) - qRed(r)), std::abs(qGreen(a) - qGreen(r)),
                                       std::abs(qBlue(a) - qBlue(r))});
            if (diff <= kChannelTolerance)
                continue;
            if (changed++ == 0)
                first = {x, y};
            worst = std::max(worst, diff);
            box |= QRect(x, y, 1, 1);
        }
    }
    if (changed <= kChangedPixelsAllowed)
        return {};
    actual.save(saved);
    return QStringLiteral(
               "%1 pixels differ by up to %2 within (%3,%4)-(%5,%6); first at (%7,%8): "
               "#%9, reference #%10; actual saved as %11")
        .arg(changed)
        .arg(worst)
        .arg(box.left())
        .arg(box.top())
        .arg(box.right())
        .arg(box.bottom())
        .arg(first.x())
        .arg(first.y())
        .arg(actual.pixel(first) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
        .arg(reference.pixel(first) & 0xFFFFFF, 6, 16, QLatin1Char('0'))
        .arg(saved);
}

// The labels under `root` whose text, laid out with the font they resolved, leaves their rectangle.
QStringList labelsThatOverflow(QWidget* root) {
    QStringList overflowing;
    for (QLabel* label : root->findChildren<QLabel*>()) {
        if (!label->isVisibleTo(root) || label->text().isEmpty())
            continue;
        const QRect room = label->contentsRect();
        const QFontMetrics metrics(label->font());
        int flags = static_cast<int>(label->alignment());
        if (label->wordWrap())
            flags |= Qt::TextWordWrap;
        const QRect needed =
            metrics.boundingRect(QRect(0, 0, room.width(), 10000), flags, label->text());
        if (needed.width() > room.width() || needed.height() > room.height()) {
            overflowing << QStringLiteral("%1 \"%2\" needs %3x%4 in %5x%6 (%7)")
                               .arg(label->objectName(), label->text())
                               .arg(needed.width())
                               .arg(needed.height())
                               .arg(room.width())
                               .arg(room.height())
                               .arg(QFontInfo(label->font()).family());
        }
    }
    return overflowing;
}

void scriptPlainStart(GameWindow& w) {
    w.scriptBegin({{5, 5, 1}, {6, 6, 2}, {7, 7, 3}}, {4, 5, 6});
}

}  // namespace

class ScreenshotTest : public QObject {
    Q_OBJECT

  private slots:
    void boardAndPanelsLookAsTheReference_data();
    void boardAndPanelsLookAsTheReference();
    void namePromptLooksAsTheReference();
    void picturesAreTheOnesForTheScreensRatio();
};

void ScreenshotTest::boardAndPanelsLookAsTheReference_data() {
    QTest::addColumn<QString>("hotSpot");  // the control a player clicks to show it; "" for none
    QTest::addColumn<QString>("shown");
    QTest::newRow("board") << QString() << QString();
    QTest::newRow("about") << QStringLiteral("Image7") << QStringLiteral("Frame1");
    QTest::newRow("leaders") << QStringLiteral("Image6") << QStringLiteral("Frame2");
    QTest::newRow("options") << QStringLiteral("Image10") << QStringLiteral("Frame3");
}

void ScreenshotTest::boardAndPanelsLookAsTheReference() {
    QFETCH(QString, hotSpot);
    QFETCH(QString, shown);
    GameWindow w;
    scriptPlainStart(w);
    QVERIFY(w.start());
    if (!hotSpot.isEmpty()) {
        w.click(hotSpot);
        QVERIFY(w.control(shown)->isVisible());
    }
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const QStringList overflowing = labelsThatOverflow(&w.form);
    const QString fault = compareWithReference(pictureOf(&w.form), name);
    QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QLatin1String("; "))));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void ScreenshotTest::namePromptLooksAsTheReference() {
    GameWindow w;
    w.scriptBegin({{1, 1, 1}, {9, 9, 2}, {8, 9, 3}}, {4, 5, 6});
    w.scriptSpawn({{9, 5, 4}, {9, 6, 5}, {9, 7, 6}}, {4, 5, 6});
    QVERIFY(w.start());
    w.move(1, 1, 2, 1);
    w.click("Image8");
    bool looked = false;
    whilePromptWaits(w, [&] {
        looked = true;
        QVERIFY(w.control("Frame4")->isVisible());
        const QStringList overflowing = labelsThatOverflow(&w.form);
        const QString fault = compareWithReference(pictureOf(&w.form), QStringLiteral("prompt"));
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QLatin1String("; "))));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        answerPrompt(w, QStringLiteral("Игрок"));
    });
    QVERIFY(looked);
}

void ScreenshotTest::picturesAreTheOnesForTheScreensRatio() {
    GameWindow w;
    scriptPlainStart(w);
    QVERIFY(w.start());
    w.showEachPanelOnce();
    const qreal ratio = screenRatio();
    QCOMPARE(w.form.devicePixelRatioF(), ratio);
    const qreal pictureRatio = ratio >= kTwinFromRatio ? 2.0 : 1.0;
    int pictures = 0;
    for (const PictureControl* control : w.form.findChildren<PictureControl*>()) {
        if (control->picture().isNull())
            continue;
        ++pictures;
        QVERIFY2(control->picture().devicePixelRatio() == pictureRatio,
                 qPrintable(QStringLiteral("%1 holds a picture of ratio %2 on a screen of %3")
                                .arg(control->objectName())
                                .arg(control->picture().devicePixelRatio())
                                .arg(ratio)));
    }
    // 3 previews and the three panels' titles; the board paints the sprites of its own set.
    QCOMPARE(pictures, 6);
    for (int sprite = 0; sprite < kSpriteCount; ++sprite) {
        QCOMPARE(w.board().sprites().sprite(sprite).devicePixelRatio(), pictureRatio);
    }

    // At a whole ratio the ball of cell (5, 5) is painted pixel for pixel as its picture file:
    // the twin at 2, not the plain picture blown up. Its right neighbour covers its last two
    // columns.
    if (ratio != 1.0 && ratio != 2.0)
        return;
    const QImage shown = pictureOf(&w.form);
    const QImage ball = assetImage(u"sprite_1", ratio).convertToFormat(QImage::Format_RGB32);
    const QPoint origin = w.cellRect(5, 5).topLeft() * ratio;
    QCOMPARE(ball.size(), QSize(43, 41) * ratio);
    for (int y = 0; y < ball.height(); ++y) {
        for (int x = 0; x < ball.width() - 2 * ratio; ++x) {
            if (shown.pixel(origin + QPoint(x, y)) != ball.pixel(x, y)) {
                QFAIL(qPrintable(
                    QStringLiteral("cell (5, 5) differs from its picture at %1,%2").arg(x).arg(y)));
            }
        }
    }
}

int main(int argc, char** argv) {
    return runWidgetTest<ScreenshotTest>(argc, argv);
}

#include "screenshot_test.moc"
