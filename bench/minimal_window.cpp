// The smallest Qt program that shows what the game shows at start: a frameless 403 x 504 window
// with 81 picture labels. The start-up benchmark compares the game against it.
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include "startup_probe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint | Qt::Tool);
    window.setAttribute(Qt::WA_QuitOnClose, true);
    window.setFixedSize(403, 504);
    QPixmap picture(43, 41);
    picture.fill(QColor(97, 101, 247));
    for (int i = 0; i < 81; ++i) {
        auto* label = new QLabel(&window);
        label->setPixmap(picture);
        label->move(17 + 41 * (i % 9), 123 + 41 * (i / 9));
    }
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    marble::armStartupProbe(window);
    window.show();
    return app.exec();
}
