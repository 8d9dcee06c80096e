// Reads the real screen for the end-to-end tests:
//   screen_probe X Y                  the board of the window at (X, Y): a line per row, '.' for an
//                                     empty cell, 'o' for a ball
//   screen_probe find L T W H         where the one window on a black desktop stands within the
//                                     screen area (L, T, W, H): "X Y WIDTH HEIGHT" relative to the
//                                     area, or nothing
//   screen_probe digest L T W H       a digest of the pixels of that area, to tell changes apart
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
#include <vector>

#include "sprite_set.h"

namespace {

int px(int twips) {
    return static_cast<int>(std::lround(twips / 15.0));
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
    for (int row = 1; row <= 9; ++row) {
        for (int column = 1; column <= 9; ++column) {
            const int left = windowX + px(250 + 615 * (column - 1));
            const int top = windowY + px(1850 + 615 * (row - 1));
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

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::vector<int> n;
    const bool find = argc > 1 && std::strcmp(argv[1], "find") == 0;
    const bool digest = argc > 1 && std::strcmp(argv[1], "digest") == 0;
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
    std::fprintf(stderr, "usage: %s X Y | find L T W H | digest L T W H\n", argv[0]);
    return 2;
}
