// Checks that the pictures load from the resources at both sizes, fit the board and are current.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "assets/asset_pixmap.h"
#include "design/ball_colours.h"
#include "design/geometry.h"
#include "tools/draw_assets/catalogue.h"
#include "tools/draw_assets/palette.h"

namespace {

// The sizes the window layout is built on, written out here rather than taken from the painter.
struct ExpectedPicture {
    const char* name;
    QSize size;
};
const ExpectedPicture kResources[] = {
    {"background", {403, 504}},   {"sprite_0", {43, 41}},       {"sprite_1", {43, 41}},
    {"sprite_2", {43, 41}},       {"sprite_3", {43, 41}},       {"sprite_4", {43, 41}},
    {"sprite_5", {43, 41}},       {"sprite_6", {43, 41}},       {"sprite_7", {43, 41}},
    {"title_options", {133, 37}}, {"title_leaders", {128, 37}}, {"title_about", {225, 37}},
    {"icon", {32, 32}},
};
static_assert(
    std::size(kResources) == 1 + (marble::kColourCount + 1) + 3 + 1,
    "the background, a sprite for the empty cell and each colour, three titles, the icon");

QImage resource(const QString& name, int scale) {
    return marble::assetImage(name, scale).convertToFormat(QImage::Format_RGB32);
}

// Each block x block square becomes one pixel of its mean colour: grain and edges average out.
QImage blockAverage(const QImage& image, int block) {
    QImage out(image.width() / block, image.height() / block, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            int red = 0, green = 0, blue = 0;
            for (int dy = 0; dy < block; ++dy) {
                for (int dx = 0; dx < block; ++dx) {
                    const QRgb pixel = image.pixel(x * block + dx, y * block + dy);
                    red += qRed(pixel);
                    green += qGreen(pixel);
                    blue += qBlue(pixel);
                }
            }
            const int count = block * block;
            out.setPixel(x, y, qRgb(red / count, green / count, blue / count));
        }
    }
    return out;
}

int channelGap(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
}

// Pixels of a rectangle where some channel of a and b differs by more than `slack`.
int differingPixels(const QImage& a, const QImage& b, const QRect& area, int slack) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += channelGap(a.pixel(x, y), b.pixel(x, y)) > slack ? 1 : 0;
        }
    }
    return count;
}

double colourDistance(const QColor& a, const QColor& b) {
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

// The mean colour of the disc of `radius` pixels round the centre of a 1x sprite.
QColor ballBody(const QImage& sprite, double radius) {
    const QPointF centre(sprite.width() / 2.0, sprite.height() / 2.0);
    double red = 0, green = 0, blue = 0;
    int count = 0;
    for (int y = 0; y < sprite.height(); ++y) {
        for (int x = 0; x < sprite.width(); ++x) {
            if (std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) <= radius) {
                const QRgb pixel = sprite.pixel(x, y);
                red += qRed(pixel);
                green += qGreen(pixel);
                blue += qBlue(pixel);
                ++count;
            }
        }
    }
    return QColor(int(red / count), int(green / count), int(blue / count));
}

QRect twipRect(int left, int right, int top, int bottom) {
    constexpr int k = marble::kTwipsPerPixel;
    return QRect(QPoint(left / k, top / k), QPoint(right / k - 1, bottom / k - 1));
}

QString ballName(int colour) {
    return QStringLiteral("sprite_%1").arg(colour);
}

}  // namespace

class AssetsLoadableTest : public QObject {
    Q_OBJECT

  private slots:
    void resourceLoadsAtBothSizes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        for (const auto& expected : kResources) {
            QTest::newRow(expected.name) << QString::fromLatin1(expected.name) << expected.size;
        }
    }

    void resourceLoadsAtBothSizes() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage plain = marble::assetImage(name, 1.0);
        const QImage twin = marble::assetImage(name, 2.0);
        QCOMPARE(plain.size(), size);
        QCOMPARE(twin.size(), size * 2);
    }

    // The raw form drawn at ratio 1 is made at build time; it must be the checked-in PNG exactly.
    void rawPictureIsThePngPixelForPixel_data() { resourceLoadsAtBothSizes_data(); }

    void rawPictureIsThePngPixelForPixel() {
        QFETCH(QString, name);
        const QString path =
            QDir(QStringLiteral(MARBLE_ASSETS_DIR)).filePath(name + QStringLiteral(".png"));
        const QImage png = QImage(path).convertToFormat(QImage::Format_ARGB32);
        const QImage raw = marble::assetImage(name, 1.0).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(raw.size(), png.size());
        QCOMPARE(differingPixels(raw, png, png.rect(), 0), 0);
    }

    // A menu shows each size on its own ground: white lettering on a black tile whose rounded
    // corners let the ground through, at every size.
    void desktopIconsAreRoundedTilesAtEverySize() {
        for (const int size : {16, 32, 48, 64, 128, 256}) {
            const QString path =
                QDir(QStringLiteral(MARBLE_ASSETS_DIR))
                    .filePath(QStringLiteral("icons/marble-path-%1.png").arg(size));
            const QImage icon = QImage(path).convertToFormat(QImage::Format_ARGB32);
            QCOMPARE(icon.size(), QSize(size, size));
            QVERIFY2(icon.hasAlphaChannel(), qPrintable(path));
            const int last = size - 1;
            for (const QPoint corner :
                 {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
                QVERIFY2(qAlpha(icon.pixel(corner)) == 0, qPrintable(path + " corner"));
            }
            // The middle of each edge is the tile's, and so is the ground between the
            // lettering (ending at 20 of 32 units) and the balls (from 22): opaque black.
            const int middle = size / 2;
            for (const QPoint ground : {QPoint(middle, 0), QPoint(0, middle), QPoint(last, middle),
                                        QPoint(middle, size * 21 / 32)}) {
                QCOMPARE(icon.pixel(ground), qRgba(0, 0, 0, 255));
            }
            // The M's left stem, units 2..6 across and 4..20 down.
            QCOMPARE(icon.pixel(size * 4 / 32, size * 12 / 32), qRgba(255, 255, 255, 255));
        }
    }

    void assetPixmapFollowsPixelRatio_data() {
        QTest::addColumn<qreal>("screenRatio");
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<qreal>("pixmapRatio");
        QTest::newRow("ratio 1") << 1.0 << QSize(43, 41) << 1.0;
        QTest::newRow("ratio 1.25 keeps the plain picture") << 1.25 << QSize(43, 41) << 1.0;
        QTest::newRow("ratio 1.5 takes the twin") << 1.5 << QSize(86, 82) << 2.0;
        QTest::newRow("ratio 2") << 2.0 << QSize(86, 82) << 2.0;
        QTest::newRow("ratio 3 still the twin") << 3.0 << QSize(86, 82) << 2.0;
    }

    void assetPixmapFollowsPixelRatio() {
        QFETCH(qreal, screenRatio);
        QFETCH(QSize, pixels);
        QFETCH(qreal, pixmapRatio);
        const QPixmap pixmap = marble::assetPixmap(u"sprite_3", screenRatio);
        QCOMPARE(pixmap.size(), pixels);
        QCOMPARE(pixmap.devicePixelRatio(), pixmapRatio);
        QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(43, 41));
    }

    void assetPixmapOfUnknownNameIsNull() {
        QVERIFY(marble::assetPixmap(u"sprite_8", 1.0).isNull());
        QVERIFY(marble::assetPixmap(u"sprite_8", 2.0).isNull());
    }

    // The files are generated; this catches a drawing change checked in without a redraw.
    void checkedInPicturesMatchThePainter_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("scale");
        const auto pictures = marble::art::allPictures();
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            for (const int scale : {1, 2}) {
                if (scale == 1 || pictures[i].hiDpiTwin) {
                    QTest::newRow(qPrintable(marble::art::fileName(pictures[i], scale)))
                        << int(i) << scale;
                }
            }
        }
    }

    void checkedInPicturesMatchThePainter() {
        QFETCH(int, index);
        QFETCH(int, scale);
        const marble::art::Picture picture = marble::art::allPictures().at(std::size_t(index));
        const QString path =
            QDir(QStringLiteral(MARBLE_ASSETS_DIR)).filePath(marble::art::fileName(picture, scale));
        // Premultiplied, so every fully transparent pixel compares as the same.
        const QImage onDisk = QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY2(!onDisk.isNull(), qPrintable(path + QStringLiteral(" is missing")));
        QCOMPARE(onDisk.size(), picture.size * scale);
        const QImage drawn = marble::art::render(picture, scale)
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // A little slack for rasteriser differences between machines; a changed drawing moves
        // far more pixels than this.
        const int allowed = onDisk.width() * onDisk.height() / 200;
        QVERIFY2(differingPixels(onDisk, drawn, onDisk.rect(), 16) <= allowed,
                 "out of date: redraw with build/tools/draw_assets/draw-assets assets");
    }

    void twinShowsTheSamePicture_data() {
        QTest::addColumn<QString>("name");
        for (const auto& expected : kResources) {
            QTest::newRow(expected.name) << QString::fromLatin1(expected.name);
        }
    }

    // Seen from afar, the large picture is the small one: nothing moved, nothing left out.
    void twinShowsTheSamePicture() {
        QFETCH(QString, name);
        const QImage small = blockAverage(resource(name, 1), 4);
        const QImage large = blockAverage(resource(name, 2), 8);
        QCOMPARE(large.size(), small.size());
        QCOMPARE(differingPixels(small, large, small.rect(), 24), 0);
    }

    // The score digits are pure blue; they read only on the plain panel blue, so no bevel,
    // gloss or grain may reach into the areas where the labels and the cells lie.
    void labelAreasArePlainPanelBlue_data() {
        QTest::addColumn<QRect>("area");
        QTest::newRow("best score") << twipRect(120, 1560, 1080, 1455).adjusted(2, 2, -2, -2);
        QTest::newRow("current score") << twipRect(4440, 5880, 1110, 1485).adjusted(2, 2, -2, -2);
        QTest::newRow("preview box") << twipRect(1740, 4275, 720, 1470).adjusted(3, 3, -3, -3);
        QTest::newRow("board, left of the cells")
            << twipRect(120, 250, 1755, 7470).adjusted(2, 3, -1, -3);
    }

    void labelAreasArePlainPanelBlue() {
        QFETCH(QRect, area);
        for (const int scale : {1, 2}) {
            const QImage background = resource(QStringLiteral("background"), scale);
            QImage flat(background.size(), QImage::Format_RGB32);
            flat.fill(marble::kPanelBlue);
            const QRect scaled(area.topLeft() * scale, area.size() * scale);
            QCOMPARE(differingPixels(background, flat, scaled, 0), 0);
        }
    }

    // A ball cell next to an empty one must show no seam: the edges are the empty cell's.
    void ballsMeetTheGroundSeamlessly() {
        for (const int scale : {1, 2}) {
            const QImage ground = resource(ballName(0), scale);
            const QRect inner(QPoint(2, 2) * scale, QPoint(39, 39) * scale - QPoint(1, 1));
            for (int colour = 1; colour <= marble::kColourCount; ++colour) {
                const QImage ball = resource(ballName(colour), scale);
                int seams = 0;
                for (int y = 0; y < ball.height(); ++y) {
                    for (int x = 0; x < ball.width(); ++x) {
                        if (!inner.contains(x, y)) {
                            seams += channelGap(ball.pixel(x, y), ground.pixel(x, y)) > 2;
                        }
                    }
                }
                QVERIFY2(seams == 0,
                         qPrintable(ballName(colour) +
                                    QStringLiteral(" at %1x, %2 pixels").arg(scale).arg(seams)));
            }
        }
    }

    void ballColoursStandApart() {
        const QColor ground = marble::kPanelBlue;
        std::vector<QColor> bodies;
        for (int colour = 1; colour <= marble::kColourCount; ++colour) {
            bodies.push_back(ballBody(resource(ballName(colour), 1), 9.0));
            QVERIFY2(colourDistance(bodies.back(), ground) > 80, qPrintable(ballName(colour)));
        }
        for (std::size_t a = 0; a < bodies.size(); ++a) {
            for (std::size_t b = a + 1; b < bodies.size(); ++b) {
                QVERIFY2(colourDistance(bodies[a], bodies[b]) > 80,
                         qPrintable(ballName(int(a) + 1) + QStringLiteral(" and ") +
                                    ballName(int(b) + 1)));
            }
        }
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    AssetsLoadableTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "assets_loadable_test.moc"
