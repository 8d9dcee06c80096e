// Compares a picture of the real window with a reference taken from an earlier build, pixel for
// pixel. The balls are drawn at random, so the cells and the previews are judged on their own:
// each must show exactly one of the game's sprites, as the checked-in picture files hold them.
//
// usage: screen-compare [--record] [--cells] NAME REFERENCE.png (CAPTURE.ppm | --grab X Y)
//   --cells   the board is in view (the first frame): judge the 81 cells too, and expect 3 balls
//   --record  write REFERENCE.png from the capture instead, the judged areas blanked in magenta
// With --grab the window is read off the screen at X, Y, again and again for up to 3 s until it
// matches (a panel may still be painting); on a mismatch the capture is kept as NAME.actual.png.
// The references are Qt 6.4's; a newer Qt that draws text and edges otherwise has its own beside
// them in qt6.N/ (the widget screenshot test accepts each only while it differs from Qt 6.4's in
// text and on edges alone), and --record on a newer Qt writes there where Qt 6.4's doesn't match.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QThread>
#include <QVersionNumber>
#include <array>
#include <cstdio>
#include <optional>
#include <vector>

#include "design/geometry.h"
#include "rules/board.h"
#include "shell/layout.h"
#include "view/sprite_set.h"
#include "view/twips.h"

namespace {

using namespace marble;

// The window's size in pixels: every capture and reference has it.
const QSize kWindow = sizeFromTwips(kWindowWidth, kWindowHeight);
const QRgb kBlank = qRgb(255, 0, 255);

// A place on the window that shows one sprite, and how much of it is visible there.
struct SpriteSpot {
    QRect rect;
    bool onBoard;
};

std::vector<SpriteSpot> spriteSpots(bool cells) {
    std::vector<SpriteSpot> spots;
    for (const int left : layout::kPreviewLeft) {
        spots.push_back(
            {QRect(pointFromTwips(left, layout::kPreviewTop), QSize(kSpriteWidth, kSpriteHeight)),
             false});
    }
    if (cells) {
        for (int row = 1; row <= kFieldSize; ++row) {
            for (int column = 1; column <= kFieldSize; ++column) {
                const QPoint place = pointFromTwips(cellLeft(column), cellTop(row));
                // Row neighbours overlap, the right-hand one on top: a cell shows up to the next.
                const int width = column < kFieldSize
                                      ? pointFromTwips(cellLeft(column + 1), 0).x() - place.x()
                                      : kSpriteWidth;
                spots.push_back({QRect(place, QSize(width, kSpriteHeight)), true});
            }
        }
    }
    return spots;
}

std::array<QImage, kSpriteCount> loadSprites() {
    std::array<QImage, kSpriteCount> sprites;
    for (int i = 0; i < kSpriteCount; ++i) {
        const QString file = QDir(QStringLiteral(MARBLE_ASSETS_DIR))
                                 .filePath(QStringLiteral("sprite_%1.png").arg(i));
        sprites[i] = QImage(file).convertToFormat(QImage::Format_RGB32);
    }
    return sprites;
}

bool showsSprite(const QImage& capture, const QRect& rect, const QImage& sprite) {
    for (int y = 0; y < rect.height(); ++y) {
        for (int x = 0; x < rect.width(); ++x) {
            if ((capture.pixel(rect.left() + x, rect.top() + y) & 0xFFFFFF) !=
                (sprite.pixel(x, y) & 0xFFFFFF)) {
                return false;
            }
        }
    }
    return true;
}

struct Verdict {
    bool same = false;
    QString report;
};

Verdict judge(const QImage& capture, const QImage& reference, const std::vector<SpriteSpot>& spots,
              bool cells, const std::array<QImage, kSpriteCount>& sprites) {
    Verdict verdict;
    if (capture.size() != kWindow || reference.size() != capture.size()) {
        verdict.report = QStringLiteral("the capture is %1x%2, the reference %3x%4")
                             .arg(capture.width())
                             .arg(capture.height())
                             .arg(reference.width())
                             .arg(reference.height());
        return verdict;
    }
    QImage judged(capture.size(), QImage::Format_Mono);
    judged.fill(0);
    int boardBalls = 0;
    int previewBalls = 0;
    QStringList faults;
    for (const SpriteSpot& spot : spots) {
        std::optional<int> shown;
        for (int s = spot.onBoard ? 0 : 1; s < kSpriteCount && !shown; ++s) {
            if (showsSprite(capture, spot.rect, sprites[s])) {
                shown = s;
            }
        }
        if (!shown) {
            faults << QStringLiteral("no sprite at %1,%2").arg(spot.rect.x()).arg(spot.rect.y());
        } else if (*shown > 0) {
            ++(spot.onBoard ? boardBalls : previewBalls);
        }
        for (int y = spot.rect.top(); y <= spot.rect.bottom(); ++y) {
            for (int x = spot.rect.left(); x <= spot.rect.right(); ++x) {
                judged.setPixel(x, y, 1);
            }
        }
    }
    if (previewBalls != 3) {
        faults << QStringLiteral("%1 preview balls, not 3").arg(previewBalls);
    }
    if (cells && boardBalls != 3) {
        faults << QStringLiteral("%1 balls on the board, not 3").arg(boardBalls);
    }
    int differing = 0;
    QRect where;
    for (int y = 0; y < capture.height(); ++y) {
        for (int x = 0; x < capture.width(); ++x) {
            if (judged.pixelIndex(x, y) == 0 &&
                (capture.pixel(x, y) & 0xFFFFFF) != (reference.pixel(x, y) & 0xFFFFFF)) {
                ++differing;
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    if (differing > 0) {
        faults << QStringLiteral("%1 pixels differ from the reference, within %2,%3 %4x%5")
                      .arg(differing)
                      .arg(where.x())
                      .arg(where.y())
                      .arg(where.width())
                      .arg(where.height());
    }
    verdict.same = faults.isEmpty();
    verdict.report = faults.join(QStringLiteral("; "));
    return verdict;
}

QImage blanked(QImage capture, const std::vector<SpriteSpot>& spots) {
    for (const SpriteSpot& spot : spots) {
        for (int y = spot.rect.top(); y <= spot.rect.bottom(); ++y) {
            for (int x = spot.rect.left(); x <= spot.rect.right(); ++x) {
                capture.setPixel(x, y, kBlank);
            }
        }
    }
    return capture;
}

// The running Qt's own copy of `reference` (in qt6.N/ beside it); "" on Qt 6.4, the references'
// own.
QString ownReference(const QString& reference) {
    const QVersionNumber qt = QVersionNumber::fromString(QString::fromLatin1(qVersion()));
    if (qt.majorVersion() == 6 && qt.minorVersion() == 4) {
        return {};
    }
    const QFileInfo file(reference);
    return QStringLiteral("%1/qt%2.%3/%4")
        .arg(file.path())
        .arg(qt.majorVersion())
        .arg(qt.minorVersion())
        .arg(file.fileName());
}

QImage grab(int x, int y) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, x, y, kWindow.width(), kWindow.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool record = args.removeAll(QStringLiteral("--record")) > 0;
    const bool cells = args.removeAll(QStringLiteral("--cells")) > 0;
    const bool grabbing = args.size() == 5 && args[2] == QStringLiteral("--grab");
    if (!(args.size() == 3 || grabbing)) {
        std::fprintf(stderr,
                     "usage: screen-compare [--record] [--cells] NAME REFERENCE.png "
                     "(CAPTURE.ppm | --grab X Y)\n");
        return 2;
    }
    const QString name = args[0];
    const QString own = ownReference(args[1]);
    const QString referenceFile = !own.isEmpty() && QFileInfo::exists(own) ? own : args[1];
    const std::vector<SpriteSpot> spots = spriteSpots(cells);
    const std::array<QImage, kSpriteCount> sprites = loadSprites();

    QImage capture = grabbing ? grab(args[3].toInt(), args[4].toInt())
                              : QImage(args[2]).convertToFormat(QImage::Format_RGB32);
    if (record) {
        if (grabbing) {
            QThread::msleep(1000);  // let a panel finish painting
            capture = grab(args[3].toInt(), args[4].toInt());
        }
        const Verdict check = judge(capture, blanked(capture, spots), spots, cells, sprites);
        if (!check.same) {
            std::fprintf(stderr, "%s: not recorded: %s\n", qPrintable(name),
                         qPrintable(check.report));
            return 1;
        }
        if (own.isEmpty()) {
            return blanked(capture, spots).save(referenceFile) ? 0 : 1;
        }
        QFile::remove(own);
        const QImage base = QImage(args[1]).convertToFormat(QImage::Format_RGB32);
        if (judge(capture, base, spots, cells, sprites).same) {
            std::printf("%s: Qt 6.4's reference matches\n", qPrintable(name));
            return 0;
        }
        QDir().mkpath(QFileInfo(own).path());
        return blanked(capture, spots).save(own) ? 0 : 1;
    }

    const QImage reference = QImage(referenceFile).convertToFormat(QImage::Format_RGB32);
    if (reference.isNull()) {
        std::fprintf(stderr, "%s: no reference %s\n", qPrintable(name), qPrintable(referenceFile));
        return 1;
    }
    Verdict verdict = judge(capture, reference, spots, cells, sprites);
    QElapsedTimer clock;
    clock.start();
    while (grabbing && !verdict.same && clock.elapsed() < 3000) {
        QThread::msleep(100);
        capture = grab(args[3].toInt(), args[4].toInt());
        verdict = judge(capture, reference, spots, cells, sprites);
    }
    if (!verdict.same) {
        capture.save(name + QStringLiteral(".actual.png"));
        std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(verdict.report));
        return 1;
    }
    std::printf("%s: same as the reference\n", qPrintable(name));
    return 0;
}
