// The cheapest Qt Widgets program with the game's window structure: a frameless 403 x 504 window
// painting a background picture, one board widget painting 81 pictures, 3 picture labels, four
// hidden panels, one text label and a 150 ms timer that moves a hidden label. bench/startup.sh
// compares the game's start against it.
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {

class Window final : public QWidget {
  public:
    Window() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::Tool), background_(403, 504) {
        background_.fill(QColor(97, 101, 247));
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(0, 0, background_);
    }

  private:
    QPixmap background_;
};

class Board final : public QWidget {
  public:
    Board(QWidget* parent, const QPixmap& picture) : QWidget(parent), picture_(picture) {
        setGeometry(8, 117, 388, 381);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (int i = 0; i < 81; ++i) {
            painter.drawPixmap(9 + 41 * (i % 9), 6 + 41 * (i / 9), picture_);
        }
    }

  private:
    QPixmap picture_;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Window window;
    window.setAttribute(Qt::WA_QuitOnClose, true);
    window.setFixedSize(403, 504);
    QPixmap picture(43, 41);
    picture.fill(QColor(97, 101, 247));
    new Board(&window, picture);
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(&window);
        label->setPixmap(picture);
        label->move(125 + 56 * i, 52);
    }
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QFrame(&window);
        panel->setGeometry(8, 120, 387, 377);
        panel->hide();
    }
    auto* text = new QLabel(QStringLiteral("0"), &window);
    text->setGeometry(296, 74, 96, 25);
    auto* hidden = new QLabel(&window);
    hidden->hide();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, hidden,
                     [hidden] { hidden->move(hidden->x() ^ 1, 0); });
    timer.start(150);
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return app.exec();
}
