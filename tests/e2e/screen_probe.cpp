// Reads the real screen for the end-to-end tests:
//   screen_probe X Y                  the board of the window at (X, Y): a line per row, '.' for an
//                                     empty cell, 'o' for a ball
//   screen_probe find L T W H         where the one window on a black desktop stands within the
//                                     screen area (L, T, W, H): "X Y WIDTH HEIGHT" relative to the
//                                     area, or nothing
//   screen_probe digest L T W H       a digest of the pixels of that area, to tell changes apart
//   screen_probe empty X Y RATIO      how many cells of the window at (X, Y) show the empty-cell
//                                     picture taken at device pixel ratio RATIO, pixel for pixel
//                                     but for the outer columns (places in the server's pixels,
//                                     the window's times RATIO)
//   screen_probe layout               where the window's parts lie, taken from the game's own
//                                     layout headers: a line "NAME LEFT TOP WIDTH HEIGHT" in
//                                     pixels from the window's top left corner, for the window
//                                     (Form1), each cell image Image1(1..81), preview Image3(0..2),
//                                     hot spot and board panel, and the name prompt (Frame4); it
//                                     needs no display, so the test scripts read it first
#include <QApplication>
#include <QCryptographicHash>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "design/geometry.h"
#include "rules/board.h"
#include "shell/layout.h"
#include "view/sprite_set.h"
#include "view/twips.h"

namespace {

// Cell (column, row)'s image, both counted from 1, where the window places it.
QRect cellRect(int column, int row) {
    return {marble::pointFromTwips(marble::cellLeft(column), marble::cellTop(row)),
            QSize(marble::kSpriteWidth, marble::kSpriteHeight)};
}

bool differs(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) > 24 || std::abs(qGreen(a) - qGreen(b)) > 24 ||
           std::abs(qBlue(a) - qBlue(b)) > 24;
}

QImage grab(int left, int top, int width, int height) {
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, left, top, width, height)
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

int printBoard(int windowX, int windowY) {
    const QImage screen = grab(0, 0, -1, -1);
    // The empty-cell sprite as the game draws it at ratio 1; a ball covers most of it.
    const QImage empty =
        marble::SpriteSet(1.0).sprite(0).toImage().convertToFormat(QImage::Format_RGB32);
    for (int row = 1; row <= marble::kFieldSize; ++row) {
        for (int column = 1; column <= marble::kFieldSize; ++column) {
            const int left = windowX + cellRect(column, row).left();
            const int top = windowY + cellRect(column, row).top();
            int changed = 0;
            // Columns 2..40 only: the two outer columns on each side overlap the neighbours.
            for (int y = 0; y < empty.height(); ++y) {
                for (int x = 2; x < empty.width() - 2; ++x) {
                    // A cell below the screen's edge reads as empty.
                    if (screen.valid(left + x, top + y) &&
                        differs(screen.pixel(left + x, top + y), empty.pixel(x, y))) {
                        ++changed;
                    }
                }
            }
            std::putchar(changed > 200 ? 'o' : '.');
        }
        std::putchar('\n');
    }
    return 0;
}

// The rows and columns that hold more than 24 pixels other than desktop black: a window does, the
// pointer's small image doesn't.
int findWindow(int left, int top, int width, int height) {
    const QImage area = grab(left, top, width, height);
    std::vector<int> rows(area.height()), columns(area.width());
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            if ((area.pixel(x, y) & 0xffffff) != 0) {
                ++rows[y];
                ++columns[x];
            }
        }
    }
    const auto wide = [](int count) { return count > 24; };
    const auto y0 = std::find_if(rows.begin(), rows.end(), wide);
    const auto x0 = std::find_if(columns.begin(), columns.end(), wide);
    if (y0 == rows.end() || x0 == columns.end()) {
        return 0;
    }
    const auto y1 = std::find_if(rows.rbegin(), rows.rend(), wide).base();
    const auto x1 = std::find_if(columns.rbegin(), columns.rend(), wide).base();
    std::printf("%d %d %d %d\n", static_cast<int>(x0 - columns.begin()),
                static_cast<int>(y0 - rows.begin()), static_cast<int>(x1 - x0),
                static_cast<int>(y1 - y0));
    return 0;
}

int printDigest(int left, int top, int width, int height) {
    const QImage area = grab(left, top, width, height);
    const QByteArray pixels(reinterpret_cast<const char*>(area.constBits()), area.sizeInBytes());
    std::printf("%s\n", QCryptographicHash::hash(pixels, QCryptographicHash::Sha1).toHex().data());
    return 0;
}

int printEmptyCells(int windowX, int windowY, double ratio) {
    const QImage screen = grab(0, 0, -1, -1);
    const QImage empty =
        marble::SpriteSet(ratio).sprite(0).toImage().convertToFormat(QImage::Format_RGB32);
    int same = 0;
    for (int row = 1; row <= marble::kFieldSize; ++row) {
        for (int column = 1; column <= marble::kFieldSize; ++column) {
            const QPoint corner =
                QPoint(windowX, windowY) + cellRect(column, row).topLeft() * ratio;
            // The two outer columns on each side overlap the neighbours: left out, as above.
            const int margin = static_cast<int>(std::lround(2 * ratio));
            const QRect inner(margin, 0, empty.width() - 2 * margin, empty.height());
            same += screen.copy(inner.translated(corner)) == empty.copy(inner) ? 1 : 0;
        }
    }
    std::printf("%d\n", same);
    return 0;
}

// One line of the layout: the name, then the rectangle.
void printPlace(const QString& name, const QRect& rect) {
    std::printf("%s %d %d %d %d\n", qPrintable(name), rect.left(), rect.top(), rect.width(),
                rect.height());
}

// Every place the scripts click or read: the window, its cells, previews, hot spots and panels.
int printLayout() {
    using namespace marble;
    printPlace(QStringLiteral("Form1"),
               QRect(QPoint(), sizeFromTwips(kWindowWidth, kWindowHeight)));
    for (int row = 1; row <= kFieldSize; ++row) {
        for (int column = 1; column <= kFieldSize; ++column) {
            printPlace(QStringLiteral("Image1(%1)").arg(cellIndex(column, row)),
                       cellRect(column, row));
        }
    }
    for (int slot = 0; slot < kPreviewSlots; ++slot) {
        printPlace(QStringLiteral("Image3(%1)").arg(slot),
                   {pointFromTwips(layout::kPreviewLeft[slot], layout::kPreviewTop),
                    QSize(kSpriteWidth, kSpriteHeight)});
    }
    const std::pair<const char*, layout::TwipsRect> places[] = {
        {"Image7", layout::kAboutHotSpot},   {"Image10", layout::kOptionsHotSpot},
        {"Image4", layout::kRollUpHotSpot},  {"Image5", layout::kExitHotSpot},
        {"Image6", layout::kLeadersHotSpot}, {"Image8", layout::kStartHotSpot},
        {"Frame1", layout::kBoardPanel},     {"Frame2", layout::kBoardPanel},
        {"Frame3", layout::kBoardPanel},     {"Frame4", layout::kNamePrompt},
    };
    for (const auto& [name, place] : places) {
        printPlace(QString::fromLatin1(name), layout::pixels(place));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "layout") == 0) {
        return printLayout();
    }
    QApplication app(argc, argv);
    std::vector<int> n;
    const bool find = argc > 1 && std::strcmp(argv[1], "find") == 0;
    const bool digest = argc > 1 && std::strcmp(argv[1], "digest") == 0;
    if (argc == 5 && std::strcmp(argv[1], "empty") == 0) {
        return printEmptyCells(std::atoi(argv[2]), std::atoi(argv[3]), std::atof(argv[4]));
    }
    for (int i = find || digest ? 2 : 1; i < argc; ++i) {
        n.push_back(std::atoi(argv[i]));
    }
    if (find && n.size() == 4) {
        return findWindow(n[0], n[1], n[2], n[3]);
    }
    if (digest && n.size() == 4) {
        return printDigest(n[0], n[1], n[2], n[3]);
    }
    if (!find && !digest && n.size() == 2) {
        return printBoard(n[0], n[1]);
    }
    std::fprintf(stderr,
                 "usage: %s X Y | find L T W H | digest L T W H | empty X Y RATIO | layout\n",
                 argv[0]);
    return 2;
}
