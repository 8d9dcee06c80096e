// What the window paints: the board and each panel, shown as a player shows them, against
// reference pictures, and every label's text inside its own rectangle with the font it resolved.
//
// On a dense screen (ctest runs it again with QT_SCALE_FACTOR 1.5 and 2, for the board and the
// About panel) the references are NAME@1.5x.png and NAME@2x.png, and the pictures must be the
// @2x twins, painted pixel for pixel at ratio 2.
//
// The references are Qt 6.4's. A newer Qt draws text and antialiased edges a little otherwise
// (and a release brings its own Liberation fonts): where its pictures differ, they have references
// of their own in reference/qt6.N/, compared as strictly, and a check here accepts each of them
// only while every pixel it changes against Qt 6.4's lies in a text box or on an edge.
//
// To take new reference pictures after a change of the look that is meant, run
//   MARBLE_UPDATE_REFERENCES=1 build/tests/widgets/widget_screenshot_test
// (and the same with QT_SCALE_FACTOR=1.5 and 2, naming the test functions as ctest does) and
// commit the pictures it writes into tests/widgets/reference/ (on Qt 6.4) or, on a newer Qt, the
// ones it writes into reference/qt6.N/ where Qt 6.4's don't match. A failing comparison leaves
// the picture it got next to the test binary as NAME.actual.png.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QVersionNumber>
#include <algorithm>
#include <utility>
#include <vector>

#include "assets/asset_pixmap.h"
#include "view/picture_control.h"

#include "scripted_window.h"
#include "widget_test_main.h"

using namespace marble;
using namespace marble::widgets;

namespace {

// A channel may differ this much before its pixel counts as changed; a few changed pixels are
// let through, so a rounding in the painter doesn't fail the test but a shift or a missing
// picture does.
constexpr int kChannelTolerance = 24;
constexpr int kChangedPixelsAllowed = 8;

// The most one of the colour channels of `a` and `b` differ.
int channelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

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

// The Qt minor the references are taken with; a newer one may have pictures of its own.
constexpr int kReferenceQtMinor = 4;

// The running Qt's folder of references of its own under `folder`, "" for Qt 6.4's.
QString ownFolder(const QString& folder) {
    const QVersionNumber qt = QVersionNumber::fromString(QString::fromLatin1(qVersion()));
    if (qt.majorVersion() == 6 && qt.minorVersion() == kReferenceQtMinor) {
        return {};
    }
    return QStringLiteral("%1/qt%2.%3").arg(folder).arg(qt.majorVersion()).arg(qt.minorVersion());
}

// The reference `file` in `folder` for the running Qt: its own where it has one, else Qt 6.4's.
QString referenceFor(const QString& folder, const QString& file) {
    const QString own = ownFolder(folder);
    return !own.isEmpty() && QFileInfo::exists(own + QLatin1Char('/') + file)
               ? own + QLatin1Char('/') + file
               : folder + QLatin1Char('/') + file;
}

// Empty when `actual` matches the reference `name`, else where and by how much it differs; the
// actual picture is then left next to the test for a look.
QString compareWithReference(const QImage& actual, const QString& name) {
    const QString fileName = name + ratioSuffix() + QStringLiteral(".png");
    const QString file = referenceFor(QStringLiteral(REFERENCE_DIR), fileName);
    if (qEnvironmentVariableIsSet("MARBLE_UPDATE_REFERENCES")) {
        const QString own = ownFolder(QStringLiteral(REFERENCE_DIR));
        QString target = QStringLiteral(REFERENCE_DIR "/") + fileName;
        if (!own.isEmpty()) {
            // A newer Qt keeps a picture of its own only where Qt 6.4's doesn't match.
            qunsetenv("MARBLE_UPDATE_REFERENCES");
            QFile::remove(own + QLatin1Char('/') + fileName);
            const bool matches = compareWithReference(actual, name).isEmpty();
            qputenv("MARBLE_UPDATE_REFERENCES", "1");
            if (matches) {
                return {};
            }
            QDir().mkpath(own);
            target = own + QLatin1Char('/') + fileName;
        }
        return actual.save(target) ? QString() : QStringLiteral("cannot write ") + target;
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
            const int diff = channelDifference(actual.pixel(x, y), reference.pixel(x, y));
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

void scriptPlainStart(ScriptedWindow& w) {
    w.scriptBegin({{5, 5, 1}, {6, 6, 2}, {7, 7, 3}}, {4, 5, 6});
}

void scriptPromptAfterAScore(ScriptedWindow& w) {
    w.scriptBegin({{1, 1, 1}, {9, 9, 2}, {8, 9, 3}}, {4, 5, 6});
    w.scriptSpawn({{9, 5, 4}, {9, 6, 5}, {9, 7, 6}}, {4, 5, 6});
}

// Where the window shows text, in its own logical pixels: every label, text box and button with
// a text, and a group box's title band down to the frame line along the title's foot, which Qt
// places by the title's font. A newer Qt and a release's own fonts may change any pixel in these.
std::vector<QRect> textBoxes(QWidget* root) {
    std::vector<QRect> boxes;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(root)) {
            continue;
        }
        const QRect place(widget->mapTo(root, QPoint()), widget->size());
        const auto* label = qobject_cast<QLabel*>(widget);
        const auto* button = qobject_cast<QAbstractButton*>(widget);
        if ((label != nullptr && !label->text().isEmpty()) ||
            (button != nullptr && !button->text().isEmpty()) ||
            qobject_cast<QLineEdit*>(widget) != nullptr) {
            boxes.push_back(place);
        } else if (const auto* box = qobject_cast<QGroupBox*>(widget)) {
            boxes.push_back(
                place.adjusted(0, 0, 0, box->contentsRect().top() + 1 - place.height()));
        }
    }
    return boxes;
}

// The text boxes of the window as the reference `state` shows it: "board" (also the end-to-end
// first frame), "about", "leaders", "options" or "prompt".
std::vector<QRect> textBoxesOf(const QString& state) {
    ScriptedWindow w;
    std::vector<QRect> boxes;
    if (state == QLatin1String("prompt")) {
        scriptPromptAfterAScore(w);
        if (!w.start()) {
            return boxes;
        }
        w.move(1, 1, 2, 1);
        w.click("Image8");
        whilePromptWaits(w, [&] {
            boxes = textBoxes(&w.window);
            answerPrompt(w, QStringLiteral("Игрок"));
        });
        return boxes;
    }
    scriptPlainStart(w);
    if (!w.start()) {
        return boxes;
    }
    const QHash<QString, QString> hotSpots = {
        {QStringLiteral("about"), QStringLiteral("Image7")},
        {QStringLiteral("leaders"), QStringLiteral("Image6")},
        {QStringLiteral("options"), QStringLiteral("Image10")}};
    if (hotSpots.contains(state)) {
        w.click(hotSpots[state]);
    }
    return textBoxes(&w.window);
}

// What antialiasing and resampling may do to a pixel of Qt 6.4's `picture` at x, y: where its
// 3 x 3 neighbourhood spans an edge (some channel by at least kEdgeContrast), anything; elsewhere
// give it a colour mixed of its neighbours', each channel within the range of its 5 x 5
// neighbourhood give or take kMixSlack (at ratio 1.5 a pixel mixes pictures' pixels up to two
// away). A missing or wrong sprite, or a panel half drawn, brings colours from elsewhere.
constexpr int kEdgeContrast = 32;
constexpr int kMixSlack = 8;

bool edgeOrMix(const QImage& picture, int x, int y, QRgb now) {
    const auto range = [&](int radius, int* low, int* high) {
        for (int c = 0; c < 3; ++c) {
            low[c] = 255;
            high[c] = 0;
        }
        for (int ny = std::max(0, y - radius); ny <= std::min(picture.height() - 1, y + radius);
             ++ny) {
            for (int nx = std::max(0, x - radius); nx <= std::min(picture.width() - 1, x + radius);
                 ++nx) {
                const QRgb p = picture.pixel(nx, ny);
                const int channels[3] = {qRed(p), qGreen(p), qBlue(p)};
                for (int c = 0; c < 3; ++c) {
                    low[c] = std::min(low[c], channels[c]);
                    high[c] = std::max(high[c], channels[c]);
                }
            }
        }
    };
    int low[3];
    int high[3];
    range(1, low, high);
    for (int c = 0; c < 3; ++c) {
        if (high[c] - low[c] >= kEdgeContrast) {
            return true;
        }
    }
    range(2, low, high);
    const int mine[3] = {qRed(now), qGreen(now), qBlue(now)};
    for (int c = 0; c < 3; ++c) {
        if (mine[c] < low[c] - kMixSlack || mine[c] > high[c] + kMixSlack) {
            return false;
        }
    }
    return true;
}

// Empty when every pixel where `own` differs from Qt 6.4's `reference` by more than
// `tolerance`, what the comparison lets through, lies in one of the text boxes (logical pixels,
// scaled by the pictures' `ratio`) or is an edge or a mix of its neighbours in the reference; else
// how many don't and where.
QString strayDifferences(const QImage& own, const QImage& reference,
                         const std::vector<QRect>& boxes, qreal ratio, int tolerance,
                         int& changed) {
    if (own.size() != reference.size()) {
        return QStringLiteral("size %1x%2, Qt 6.4's %3x%4")
            .arg(own.width())
            .arg(own.height())
            .arg(reference.width())
            .arg(reference.height());
    }
    QRegion text;
    for (const QRect& box : boxes) {
        // Scaled out to whole device pixels, and one more: a glyph's antialiasing may reach it.
        text += QRectF(QPointF(box.topLeft()) * ratio, QSizeF(box.size()) * ratio)
                    .toAlignedRect()
                    .adjusted(-1, -1, 1, 1);
    }
    int stray = 0;
    QRect where;
    changed = 0;
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < own.width(); ++x) {
            if (channelDifference(own.pixel(x, y), reference.pixel(x, y)) <= tolerance) {
                continue;  // the same to the comparison with the reference
            }
            ++changed;
            if (!text.contains(QPoint(x, y)) && !edgeOrMix(reference, x, y, own.pixel(x, y))) {
                ++stray;
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    return stray == 0
               ? QString()
               : QStringLiteral(
                     "%1 changed pixels neither in text nor an edge or a mix, within %2,%3 %4x%5")
                     .arg(stray)
                     .arg(where.x())
                     .arg(where.y())
                     .arg(where.width())
                     .arg(where.height());
}

}  // namespace

class ScreenshotTest : public QObject {
    Q_OBJECT

  private slots:
    void boardAndPanelsLookAsTheReference_data();
    void boardAndPanelsLookAsTheReference();
    void namePromptLooksAsTheReference();
    void picturesAreTheOnesForTheScreensRatio();
    void newerQtReferencesDifferOnlyInTextAndEdges();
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
    ScriptedWindow w;
    scriptPlainStart(w);
    QVERIFY(w.start());
    if (!hotSpot.isEmpty()) {
        w.click(hotSpot);
        QVERIFY(w.control(shown)->isVisible());
    }
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    const QStringList overflowing = labelsThatOverflow(&w.window);
    const QString fault = compareWithReference(pictureOf(&w.window), name);
    QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QLatin1String("; "))));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void ScreenshotTest::namePromptLooksAsTheReference() {
    ScriptedWindow w;
    scriptPromptAfterAScore(w);
    QVERIFY(w.start());
    w.move(1, 1, 2, 1);
    w.click("Image8");
    bool looked = false;
    whilePromptWaits(w, [&] {
        looked = true;
        QVERIFY(w.control("Frame4")->isVisible());
        const QStringList overflowing = labelsThatOverflow(&w.window);
        const QString fault = compareWithReference(pictureOf(&w.window), QStringLiteral("prompt"));
        QVERIFY2(overflowing.isEmpty(), qPrintable(overflowing.join(QLatin1String("; "))));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        answerPrompt(w, QStringLiteral("Игрок"));
    });
    QVERIFY(looked);
}

void ScreenshotTest::picturesAreTheOnesForTheScreensRatio() {
    ScriptedWindow w;
    scriptPlainStart(w);
    QVERIFY(w.start());
    w.showEachPanelOnce();
    const qreal ratio = screenRatio();
    QCOMPARE(w.window.devicePixelRatioF(), ratio);
    const qreal pictureRatio = ratio >= kTwinFromRatio ? 2.0 : 1.0;
    int pictures = 0;
    for (const PictureControl* control : w.window.findChildren<PictureControl*>()) {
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
    const QImage shown = pictureOf(&w.window);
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

// Each reference of a newer Qt, here and the end-to-end test's, against Qt 6.4's of the same
// name: it may differ only in text and on edges. Runs on every Qt, since it reads files.
void ScreenshotTest::newerQtReferencesDifferOnlyInTextAndEdges() {
    QHash<QString, std::vector<QRect>> boxesOf;
    const QRegularExpression pictureName(QStringLiteral(R"(^([a-z_]+)(?:@([0-9.]+)x)?\.png$)"));
    int accepted = 0;
    // The end-to-end comparison lets no difference through.
    const std::pair<QString, int> sets[] = {{QStringLiteral(REFERENCE_DIR), kChannelTolerance},
                                            {QStringLiteral(E2E_REFERENCE_DIR), 0}};
    for (const auto& [folder, tolerance] : sets) {
        for (const QString& qt : QDir(folder).entryList({QStringLiteral("qt6.*")}, QDir::Dirs)) {
            const QDir own(folder + QLatin1Char('/') + qt);
            for (const QString& file : own.entryList({QStringLiteral("*.png")}, QDir::Files)) {
                const QRegularExpressionMatch parts = pictureName.match(file);
                QVERIFY2(parts.hasMatch(), qPrintable(own.filePath(file)));
                QString state = parts.captured(1);
                if (state == QLatin1String("first_frame")) {
                    state = QStringLiteral("board");
                }
                if (!boxesOf.contains(state)) {
                    boxesOf.insert(state, textBoxesOf(state));
                }
                QVERIFY2(!boxesOf[state].empty(), qPrintable(state));
                const qreal ratio =
                    parts.captured(2).isEmpty() ? 1.0 : parts.captured(2).toDouble();
                const QImage mine =
                    QImage(own.filePath(file)).convertToFormat(QImage::Format_RGB32);
                const QImage base =
                    QImage(folder + QLatin1Char('/') + file).convertToFormat(QImage::Format_RGB32);
                QVERIFY2(!mine.isNull() && !base.isNull(), qPrintable(own.filePath(file)));
                int changed = 0;
                const QString stray =
                    strayDifferences(mine, base, boxesOf[state], ratio, tolerance, changed);
                QVERIFY2(stray.isEmpty(),
                         qPrintable(own.filePath(file) + QStringLiteral(": ") + stray));
                qInfo("%s/%s: %d pixels changed, all in text or on edges", qPrintable(qt),
                      qPrintable(file), changed);
                ++accepted;
            }
        }
    }
    qInfo("%d references of newer Qt accepted", accepted);
}

int main(int argc, char** argv) {
    return runWidgetTest<ScreenshotTest>(argc, argv);
}

#include "screenshot_test.moc"
