// Reads the board off the real screen: one line per row, '.' for an empty cell, 'o' for a ball.
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "sprite_set.h"

namespace {

int px(int twips) {
    return static_cast<int>(std::lround(twips / 15.0));
}

bool differs(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) > 24 || std::abs(qGreen(a) - qGreen(b)) > 24 ||
           std::abs(qBlue(a) - qBlue(b)) > 24;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WINDOW_X WINDOW_Y\n", argv[0]);
        return 2;
    }
    const int windowX = std::atoi(argv[1]);
    const int windowY = std::atoi(argv[2]);
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage().convertToFormat(
        QImage::Format_RGB32);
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
                    if (differs(screen.pixel(left + x, top + y), empty.pixel(x, y))) {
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
