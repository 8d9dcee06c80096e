// The game window's construction, in stacking order, and showing the game's scene after every
// intent.
#include "shell/game_window.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <cstdio>

#include "assets/asset_pixmap.h"
#include "design/qt_palette.h"
#include "shell/layout.h"
#include "shell/startup_position.h"
#include "view/band_painter.h"
#include "view/scene/spoken_names.h"
#include "view/twips.h"

#include "screen_reader_link.h"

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

GameWindow::GameWindow(RandomSource& random, LeaderboardStore& store, QuitAction quit)
    // Frameless, and not a tool window: weston's Xwayland won't move a tool window. Of the dialog
    // type, which a window manager's Alt+Tab still cycles through while the window stays out of
    // task bars (openbox leaves a normal window that skips the task bar out of it).
    : QWidget(nullptr, Qt::Dialog | Qt::FramelessWindowHint),
      quit_(quit ? std::move(quit) : QuitAction(quitAtOnce)),
      session_(random, store, printProblem),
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
    board_ = new BoardWidget(this, sprites_, layout::pixels(layout::kBoardBox), session_.scene());
    connect(board_, &BoardWidget::cellClicked, this,
            [this](int image) { play([&] { session_.clickCell(cellAtIndex(image)); }); });
    buildWindowControls();
    buildPanels();

    travelTimer_.setObjectName(QStringLiteral("Timer1"));
    travelTimer_.setInterval(kTravelStepMs);
    bounceTimer_.setObjectName(QStringLiteral("Timer2"));
    bounceTimer_.setInterval(kBounceStepMs);
    connect(&travelTimer_, &QTimer::timeout, this,
            [this] { play([&] { session_.travelStep(); }); });
    connect(&bounceTimer_, &QTimer::timeout, this,
            [this] { play([&] { session_.bounceStep(); }); });
    reader_ = new ScreenReaderLink(*this);
    reader_->setWindowSpots(rollUpHotSpot_, exitHotSpot_);
}

void GameWindow::start() {
    play([&] { session_.start(); });
}

void GameWindow::refresh() {
    const Scene& scene = session_.scene();
    showPreviews(scene, board_->scene());
    showCaptions(scene, board_->scene());
    board_->showScene(scene);
    runWhile(travelTimer_, session_.travelDue());
    runWhile(bounceTimer_, session_.hopDue());
    showPrompt(session_.nameAwaited());
    reader_->heard(session_.narration(), *board_);
}

void GameWindow::showPreviews(const Scene& scene, const Scene& shown) {
    for (int slot = 0; slot < kPreviewSlots; ++slot) {
        const int sprite = scene.preview[slot];
        if (sprite != shown.preview[slot]) {
            previews_[slot]->setPicture(sprites_.sprite(sprite));
            previews_[slot]->setAccessibleName(QString::fromStdString(previewName(scene, slot)));
        }
    }
}

void GameWindow::showCaptions(const Scene& scene, const Scene& shown) {
    if (scene.currentScoreCaption != shown.currentScoreCaption) {
        currentScoreCaption_->setText(captionFromUtf8(scene.currentScoreCaption));
        currentScoreCaption_->setAccessibleName(QString::fromStdString(currentScoreName(scene)));
    }
    if (scene.bestScoreCaption != shown.bestScoreCaption) {
        bestScoreCaption_->setText(captionFromUtf8(scene.bestScoreCaption));
        bestScoreCaption_->setAccessibleName(QString::fromStdString(bestScoreName(scene)));
    }
    for (int rank = 1; rank <= kLeaderRanks; ++rank) {
        if (scene.rankCaptions[rank] != shown.rankCaptions[rank] ||
            scene.scoreCaptions[rank] != shown.scoreCaptions[rank]) {
            leaders_->setCaptions(rank, scene.rankCaptions[rank], scene.scoreCaptions[rank]);
        }
    }
}

void GameWindow::showPrompt(bool namesWait) {
    if (namesWait) {
        // Shown above every panel, the options panel included (a mode switch can end a game).
        NamePrompt& namePrompt = prompt();
        if (namePrompt.isHidden()) {
            namePrompt.show();
            namePrompt.raise();
        }
    } else if (namePrompt_ != nullptr && !namePrompt_->isHidden()) {
        namePrompt_->hide();
    }
}

PictureControl* GameWindow::makeHotSpot(const QString& name, const QRect& place, const QString& tip,
                                        void (GameWindow::*handler)()) {
    auto* spot = new PictureControl(this, place.size());
    spot->setObjectName(name);
    spot->move(place.topLeft());
    spot->setToolTip(tip);
    connect(spot, &PictureControl::clicked, this, handler);
    return spot;
}

void GameWindow::buildWindowControls() {
    aboutHotSpot_ = makeHotSpot(QStringLiteral("Image7"), layout::pixels(layout::kAboutHotSpot),
                                QStringLiteral(" О программе "), &GameWindow::toggleAboutPanel);
    optionsHotSpot_ =
        makeHotSpot(QStringLiteral("Image10"), layout::pixels(layout::kOptionsHotSpot),
                    QStringLiteral(" Опции "), &GameWindow::toggleOptionsPanel);
    rollUpHotSpot_ = makeHotSpot(QStringLiteral("Image4"), layout::pixels(layout::kRollUpHotSpot),
                                 QStringLiteral(" Свернуть "), &GameWindow::toggleRollUp);
    exitHotSpot_ = makeHotSpot(QStringLiteral("Image5"), layout::pixels(layout::kExitHotSpot),
                               QStringLiteral(" Выход "), &GameWindow::exitGame);
    leadersHotSpot_ =
        makeHotSpot(QStringLiteral("Image6"), layout::pixels(layout::kLeadersHotSpot),
                    QStringLiteral(" Показать таблицу лидеров "), &GameWindow::toggleLeadersPanel);
    startHotSpot_ = makeHotSpot(QStringLiteral("Image8"), layout::pixels(layout::kStartHotSpot),
                                QStringLiteral(" Начать игру "), &GameWindow::startNewGame);

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    bestScoreCaption_ = makeLabel(
        this, QStringLiteral("Label2"), captionFromUtf8(session_.scene().bestScoreCaption),
        layout::kBestScoreCaption, {kScoreBlue, scoreFont(14.25), right, false});
    bestScoreCaption_->setToolTip(captionFromUtf8(kBestScoreTip));
    currentScoreCaption_ = makeLabel(
        this, QStringLiteral("Label1"), captionFromUtf8(session_.scene().currentScoreCaption),
        layout::kCurrentScoreCaption, {kScoreBlue, scoreFont(15.75), right, false});
    currentScoreCaption_->setToolTip(captionFromUtf8(kCurrentScoreTip));

    for (int slot = 0; slot < kPreviewSlots; ++slot) {
        auto* preview = new PictureControl(
            this, sizeFromTwips(layout::kEmptyImageTwips, layout::kEmptyImageTwips));
        preview->setObjectName(QStringLiteral("Image3(%1)").arg(slot));
        preview->move(pointFromTwips(layout::kPreviewLeft[slot], layout::kPreviewTop));
        previews_[slot] = preview;
    }
}

void GameWindow::buildPanels() {
    aboutPanel_ = makeAboutPanel(this);
    leaders_ = std::make_unique<LeadersPanel>(this);
    options_ = new OptionsPanel(this);
    // The name prompt, Frame4, comes with the first game over: made last, it lies on top.

    // A screen reader names each panel by what it shows.
    aboutPanel_->setAccessibleName(QStringLiteral("О программе"));
    leaders_->frame()->setAccessibleName(QStringLiteral("Таблица лидеров"));
    options_->frame()->setAccessibleName(QStringLiteral("Установки"));

    connect(aboutPanel_, &Panel::backgroundClicked, this, &GameWindow::aboutPanelClicked);
    connect(leaders_->frame(), &Panel::backgroundClicked, this, &GameWindow::leadersPanelClicked);
    connect(options_->frame(), &Panel::backgroundClicked, this, &GameWindow::optionsPanelClicked);
    connect(options_, &OptionsPanel::linesSelected, this,
            [this] { play([&] { session_.chooseMode(Mode::Lines); }); });
    connect(options_, &OptionsPanel::blockSelected, this,
            [this] { play([&] { session_.chooseMode(Mode::Block); }); });

    toggles_ = {{
        {aboutPanel_, &WindowState::aboutShown, aboutHotSpot_,
         QStringLiteral(" Спрятать О программе "), QStringLiteral(" О программе ")},
        {leaders_->frame(), &WindowState::leadersShown, leadersHotSpot_,
         QStringLiteral(" Спрятать таблицу лидеров "),
         QStringLiteral(" Показать таблицу лидеров ")},
        {options_->frame(), &WindowState::optionsShown, optionsHotSpot_,
         QStringLiteral(" Спрятать установки "), QStringLiteral(" Показать установки ")},
    }};
    aboutPanel_->setToggle(aboutHotSpot_);
    leaders_->frame()->setToggle(leadersHotSpot_);
    options_->frame()->setToggle(optionsHotSpot_);
}

NamePrompt& GameWindow::prompt() {
    if (namePrompt_ == nullptr) {
        namePrompt_ = new NamePrompt(this);
        connect(namePrompt_, &NamePrompt::nameAccepted, this,
                [this](const std::string& name) { play([&] { session_.acceptName(name); }); });
    }
    return *namePrompt_;
}

void GameWindow::showCentred() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(startupPosition(size(), screen->availableGeometry()));
    }
    // Out of task bars by its X11 state, since the window isn't of the utility type.
    keepOutOfTaskBar(*this);
    show();
}

void GameWindow::paintEvent(QPaintEvent* event) {
    // A window on two screens of different scale may be drawn at the larger one's with no event
    // but this paint (Qt's Wayland platform).
    followScreenRatio();
    QPainter painter(this);
    drawInBands(painter, background_, event->rect());
}

}  // namespace marble
