// Form1's construction, in stacking order, and showing the game's scene after every intent.
#include "shell/form1.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <cstdio>

#include "assets/asset_pixmap.h"
#include "design/qt_palette.h"
#include "rules/game.h"
#include "shell/layout.h"
#include "shell/startup_position.h"
#include "view/band_painter.h"
#include "view/scene/spoken_names.h"
#include "view/twips.h"

#include "screen_reader.h"

#include "about_panel.h"
#include "accessible_controls.h"
#include "fonts.h"
#include "labels.h"
#include "quit.h"
#include "x11_window.h"

namespace marble {

namespace {

double screenRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

void printProblem(std::string_view message) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
}

// A running timer keeps its rhythm: started only when it isn't running, as an enable flag does.
void runWhile(QTimer& timer, bool running) {
    if (!running) {
        timer.stop();
    } else if (!timer.isActive()) {
        timer.start();
    }
}

}  // namespace

Form1::Form1(RandomSource& random, LeaderboardStore& store, QuitAction quit)
    // Frameless, and not a tool window: weston's Xwayland won't move a tool window. Of the dialog
    // type, which a window manager's Alt+Tab still cycles through while the window stays out of
    // task bars (openbox leaves a normal window that skips the task bar out of it).
    : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint),
      quit_(quit ? std::move(quit) : QuitAction(quitAtOnce)),
      game_(random, store, printProblem),
      ratio_(screenRatio()),
      sprites_(ratio_) {
    installAccessibleFaces();
    setObjectName(QStringLiteral("Form1"));
    // Window lists and screen readers show the title though the window has no title bar.
    setWindowTitle(QStringLiteral("Marble Path"));
    // Closing the window ends the program, whatever window flags it carries.
    setAttribute(Qt::WA_QuitOnClose, true);
    keepSize(sizeFromTwips(layout::kWindowWidth, layout::kWindowHeight));
    installFontStandIns();
    setFont(defaultControlFont());
    // Both sizes of the icon, so that the desktop takes the sharp one for any screen.
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0}) {
        if (const QPixmap picture = assetPixmap(QStringLiteral("icon"), ratio); !picture.isNull()) {
            icon.addPixmap(picture);
        }
    }
    if (!icon.isNull()) {
        setWindowIcon(icon);
    }
    background_ = assetImage(QStringLiteral("background"), ratio_);

    // Created from the bottom of the stack up: the board, the window-level controls, the panels,
    // the name prompt topmost.
    board_ = new BoardWidget(this, sprites_, layout::pixels(layout::kBoardBox), keeper_.scene());
    connect(board_, &BoardWidget::cellClicked, this,
            [this](int image) { play([&] { game_.clickCell(cellAtIndex(image)); }); });
    buildWindowControls();
    buildPanels();

    timer1_.setObjectName(QStringLiteral("Timer1"));
    timer1_.setInterval(kTravelStepMs);
    timer2_.setObjectName(QStringLiteral("Timer2"));
    timer2_.setInterval(kBounceStepMs);
    connect(&timer1_, &QTimer::timeout, this, [this] { play([&] { game_.travelStep(); }); });
    connect(&timer2_, &QTimer::timeout, this, [this] { play([&] { game_.bounceStep(); }); });
    reader_ = new ScreenReaderLink(*this);
    reader_->setWindowSpots(image4_, image5_);
}

void Form1::start() {
    play([&] { game_.start(); });
}

void Form1::refresh() {
    const Snapshot& snapshot = game_.snapshot();
    const Scene& scene = keeper_.update(snapshot);
    showPreviews(scene, board_->scene());
    showCaptions(scene, board_->scene());
    board_->showScene(scene);
    runWhile(timer1_, snapshot.travelRunning);
    runWhile(timer2_, snapshot.bouncing);
    showPrompt(snapshot.namesWaiting > 0);
    reader_->heard(snapshot, scene, *board_);
}

void Form1::showPreviews(const Scene& scene, const Scene& shown) {
    for (int slot = 0; slot < kPreviewSlots; ++slot) {
        const int sprite = scene.preview[slot];
        if (sprite != shown.preview[slot]) {
            image3_[slot]->setPicture(sprites_.sprite(sprite));
            image3_[slot]->setAccessibleName(QString::fromStdString(previewName(scene, slot)));
        }
    }
}

void Form1::showCaptions(const Scene& scene, const Scene& shown) {
    if (scene.label1 != shown.label1) {
        label1_->setText(captionFromUtf8(scene.label1));
        label1_->setAccessibleName(QString::fromStdString(currentScoreName(scene)));
    }
    if (scene.label2 != shown.label2) {
        label2_->setText(captionFromUtf8(scene.label2));
        label2_->setAccessibleName(QString::fromStdString(bestScoreName(scene)));
    }
    for (int rank = 1; rank <= kLeaderRanks; ++rank) {
        if (scene.rankCaptions[rank] != shown.rankCaptions[rank] ||
            scene.scoreCaptions[rank] != shown.scoreCaptions[rank]) {
            leaders_->setCaptions(rank, scene.rankCaptions[rank], scene.scoreCaptions[rank]);
        }
    }
}

void Form1::showPrompt(bool namesWait) {
    if (namesWait) {
        // Shown above every panel, the options panel included (a mode switch can end a game).
        NamePrompt& frame4 = prompt();
        if (frame4.isHidden()) {
            frame4.show();
            frame4.raise();
        }
    } else if (frame4_ != nullptr && !frame4_->isHidden()) {
        frame4_->hide();
    }
}

PictureControl* Form1::makeHotSpot(const QString& name, const QRect& place, const QString& tip,
                                   void (Form1::*handler)()) {
    auto* spot = new PictureControl(this, place.size());
    spot->setObjectName(name);
    spot->move(place.topLeft());
    spot->setToolTip(tip);
    connect(spot, &PictureControl::clicked, this, handler);
    return spot;
}

void Form1::buildWindowControls() {
    image7_ = makeHotSpot(QStringLiteral("Image7"), layout::pixels(layout::kImage7),
                          QStringLiteral(" О программе "), &Form1::Image7_Click);
    image10_ = makeHotSpot(QStringLiteral("Image10"), layout::pixels(layout::kImage10),
                           QStringLiteral(" Опции "), &Form1::Image10_Click);
    image4_ = makeHotSpot(QStringLiteral("Image4"), layout::pixels(layout::kImage4),
                          QStringLiteral(" Свернуть "), &Form1::Image4_Click);
    image5_ = makeHotSpot(QStringLiteral("Image5"), layout::pixels(layout::kImage5),
                          QStringLiteral(" Выход "), &Form1::Image5_Click);
    image6_ = makeHotSpot(QStringLiteral("Image6"), layout::pixels(layout::kImage6),
                          QStringLiteral(" Показать таблицу лидеров "), &Form1::Image6_Click);
    image8_ = makeHotSpot(QStringLiteral("Image8"), layout::pixels(layout::kImage8),
                          QStringLiteral(" Начать игру "), &Form1::Image8_Click);

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    label2_ = makeLabel(this, QStringLiteral("Label2"), captionFromUtf8(keeper_.scene().label2),
                        layout::kLabel2, {kScoreBlue, scoreFont(14.25), right, false});
    label2_->setToolTip(captionFromUtf8(kBestScoreTip));
    label1_ = makeLabel(this, QStringLiteral("Label1"), captionFromUtf8(keeper_.scene().label1),
                        layout::kLabel1, {kScoreBlue, scoreFont(15.75), right, false});
    label1_->setToolTip(captionFromUtf8(kCurrentScoreTip));

    for (int slot = 0; slot < kPreviewSlots; ++slot) {
        auto* preview = new PictureControl(
            this, sizeFromTwips(layout::kEmptyImageTwips, layout::kEmptyImageTwips));
        preview->setObjectName(QStringLiteral("Image3(%1)").arg(slot));
        preview->move(pointFromTwips(layout::kPreviewLeft[slot], layout::kPreviewTop));
        image3_[slot] = preview;
    }
}

void Form1::buildPanels() {
    frame1_ = makeAboutPanel(this);
    leaders_ = std::make_unique<LeadersPanel>(this);
    options_ = new OptionsPanel(this);
    // The name prompt, Frame4, comes with the first game over: made last, it lies on top.

    // A screen reader names each panel by what it shows.
    frame1_->setAccessibleName(QStringLiteral("О программе"));
    leaders_->frame()->setAccessibleName(QStringLiteral("Таблица лидеров"));
    options_->frame()->setAccessibleName(QStringLiteral("Установки"));

    connect(frame1_, &Panel::backgroundClicked, this, &Form1::Frame1_click);
    connect(leaders_->frame(), &Panel::backgroundClicked, this, &Form1::Frame2_click);
    connect(options_->frame(), &Panel::backgroundClicked, this, &Form1::Frame3_click);
    connect(options_, &OptionsPanel::option1Selected, this,
            [this] { play([&] { game_.chooseMode(Mode::Lines); }); });
    connect(options_, &OptionsPanel::option2Selected, this,
            [this] { play([&] { game_.chooseMode(Mode::Block); }); });

    toggles_ = {{
        {frame1_, &WindowState::aboutShown, image7_, QStringLiteral(" Спрятать О программе "),
         QStringLiteral(" О программе ")},
        {leaders_->frame(), &WindowState::leadersShown, image6_,
         QStringLiteral(" Спрятать таблицу лидеров "),
         QStringLiteral(" Показать таблицу лидеров ")},
        {options_->frame(), &WindowState::optionsShown, image10_,
         QStringLiteral(" Спрятать установки "), QStringLiteral(" Показать установки ")},
    }};
    frame1_->setToggle(image7_);
    leaders_->frame()->setToggle(image6_);
    options_->frame()->setToggle(image10_);
}

NamePrompt& Form1::prompt() {
    if (frame4_ == nullptr) {
        frame4_ = new NamePrompt(this);
        connect(frame4_, &NamePrompt::nameAccepted, this,
                [this](const std::string& name) { play([&] { acceptName(game_, name); }); });
    }
    return *frame4_;
}

void Form1::showCentred() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(startupPosition(size(), screen->availableGeometry()));
    }
    // Out of task bars by its X11 state, since the window isn't of the utility type.
    keepOutOfTaskBar(*this);
    show();
}

void Form1::paintEvent(QPaintEvent* event) {
    // A window on two screens of different scale may be drawn at the larger one's with no event
    // but this paint (Qt's Wayland platform).
    followScreenRatio();
    QPainter painter(this);
    drawInBands(painter, background_, event->rect());
}

}  // namespace marble
