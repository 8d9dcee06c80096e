// Form1's construction, in stacking order, and the GameView calls that the game draws through.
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
#include "rules/pictures.h"
#include "shell/about_panel.h"
#include "shell/accessibility.h"
#include "shell/accessible_controls.h"
#include "shell/fonts.h"
#include "shell/labels.h"
#include "shell/layout.h"
#include "shell/quit.h"
#include "shell/screen_reader.h"
#include "shell/startup_position.h"
#include "shell/x11_window.h"
#include "view/band_painter.h"
#include "view/twips.h"

namespace marble {

namespace {

double screenRatio() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->devicePixelRatio() : 1.0;
}

}  // namespace

Form1::Form1(RandomSource& random, LeaderboardStore& store, QuitAction quit)
    // Frameless, and a normal window, not a tool one: weston's Xwayland won't move a tool window.
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      quit_(quit ? std::move(quit) : QuitAction(quitAtOnce)),
      game_(random, *this, store),
      ratio_(screenRatio()),
      sprites_(ratio_) {
    setObjectName(QStringLiteral("Form1"));
    // Window lists and screen readers show the title though the window has no title bar.
    setWindowTitle(QStringLiteral("Marble Path"));
    // Closing the window ends the program, whatever window flags it carries.
    setAttribute(Qt::WA_QuitOnClose, true);
    setFixedSize(sizeFromTwips(layout::kWindowWidth, layout::kWindowHeight));
    installFontStandIns();
    installAccessibleControls();
    installWindowAccessibility();
    setFont(defaultControlFont());
    const QPixmap icon = assetPixmap(QStringLiteral("icon"), 1.0);
    if (!icon.isNull()) {
        setWindowIcon(QIcon(icon));
    }
    background_ = assetImage(QStringLiteral("background"), ratio_);

    // Created from the bottom of the stack up: window-level controls, then the panels, the name
    // prompt topmost; the cell images are slipped in beneath the panels as the game makes them.
    buildWindowControls();
    buildPanels();
    grid_ = new CellGrid(this, sprites_, frame1_, game_);
    new ScreenReaderLink(*this);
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
    image7_ = makeHotSpot(QStringLiteral("Image7"), layout::kImage7.pixels(),
                          QStringLiteral(" О программе "), &Form1::Image7_Click);
    image10_ = makeHotSpot(QStringLiteral("Image10"), layout::kImage10.pixels(),
                           QStringLiteral(" Опции "), &Form1::Image10_Click);
    image4_ = makeHotSpot(QStringLiteral("Image4"), layout::kImage4.pixels(),
                          QStringLiteral(" Свернуть "), &Form1::Image4_Click);
    image5_ = makeHotSpot(QStringLiteral("Image5"), layout::kImage5.pixels(),
                          QStringLiteral(" Выход "), &Form1::Image5_Click);
    image6_ = makeHotSpot(QStringLiteral("Image6"), layout::kImage6.pixels(),
                          QStringLiteral(" Показать таблицу лидеров "), &Form1::Image6_Click);
    image8_ = makeHotSpot(QStringLiteral("Image8"), layout::kImage8.pixels(),
                          QStringLiteral(" Начать игру "), &Form1::Image8_Click);

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    label2_ = makeLabel(this, QStringLiteral("Label2"), captionFromUtf8(kLabel2LayoutCaption),
                        layout::kLabel2, {kScoreBlue, scoreFont(14.25), right, false});
    label2_->setToolTip(QStringLiteral(" Максимально набранные очки "));
    label1_ = makeLabel(this, QStringLiteral("Label1"), captionFromUtf8(kLabel1LayoutCaption),
                        layout::kLabel1, {kScoreBlue, scoreFont(15.75), right, false});
    label1_->setToolTip(QStringLiteral(" Текущие очки "));

    for (int slot = 0; slot < kPreviewSlots; ++slot) {
        auto* preview = new PictureControl(this, sizeFromTwips(kEmptyImageTwips, kEmptyImageTwips));
        preview->setObjectName(QStringLiteral("Image3(%1)").arg(slot));
        preview->move(pointFromTwips(layout::kPreviewLeft[slot], layout::kPreviewTop));
        image3_[slot] = preview;
    }
}

void Form1::buildPanels() {
    frame1_ = makeAboutPanel(this, ratio_);
    leaders_ = std::make_unique<LeadersPanel>(this, ratio_);
    options_ = new OptionsPanel(this, ratio_);
    // The name prompt, Frame4, comes with the first game over: made last, it lies on top.

    // A screen reader names each panel by what it shows.
    frame1_->setAccessibleName(QStringLiteral("О программе"));
    leaders_->frame()->setAccessibleName(QStringLiteral("Таблица лидеров"));
    options_->frame()->setAccessibleName(QStringLiteral("Установки"));

    connect(frame1_, &Panel::backgroundClicked, this, &Form1::Frame1_click);
    connect(leaders_->frame(), &Panel::backgroundClicked, this, &Form1::Frame2_click);
    connect(options_->frame(), &Panel::backgroundClicked, this, &Form1::Frame3_click);
    connect(options_, &OptionsPanel::option1Selected, this, [this] { game_.Option1_Click(); });
    connect(options_, &OptionsPanel::option2Selected, this, [this] { game_.Option2_Click(); });

    toggles_ = {{
        {frame1_, &WindowState::aboutShown, image7_, QStringLiteral(" Спрятать О программе "),
         QStringLiteral(" О программе ")},
        {leaders_->frame(), &WindowState::leadersShown, image6_,
         QStringLiteral(" Спрятать таблицу лидеров "),
         QStringLiteral(" Показать таблицу лидеров ")},
        {options_->frame(), &WindowState::optionsShown, image10_,
         QStringLiteral(" Спрятать установки "), QStringLiteral(" Показать установки ")},
    }};
}

NamePrompt& Form1::prompt() {
    if (frame4_ == nullptr) {
        frame4_ = new NamePrompt(this);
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
    QPainter painter(this);
    drawInBands(painter, background_, event->rect());
}

void Form1::showCellSprite(int index, int sprite) {
    grid_->showCellSprite(index, sprite);
}

void Form1::placeCellImage(int index, int leftTwips, int topTwips) {
    grid_->placeCellImage(index, leftTwips, topTwips);
}

void Form1::showPreview(int slot, int sprite) {
    if (slot >= 0 && slot < kPreviewSlots) {
        image3_[slot]->setPicture(sprites_.sprite(sprite));
        namePreview(*image3_[slot], slot, sprite);
    }
}

void Form1::setScoreCaption(ScoreLabel label, std::string_view text) {
    QLabel* shown = label == ScoreLabel::Label1 ? label1_ : label2_;
    shown->setText(captionFromUtf8(text));
    nameScore(*shown);
}

void Form1::setLeaderCaptions(int rank, std::string_view name, std::string_view score) {
    leaders_->setCaptions(rank, name, score);
}

void Form1::setTravelTimer(bool enabled, int intervalMs) {
    grid_->setTravelTimer(enabled, intervalMs);
}

void Form1::setBounceTimer(bool enabled) {
    grid_->setBounceTimer(enabled);
}

std::string Form1::registration() {
    return prompt().registration();
}

void Form1::reportProblem(std::string_view message) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
}

}  // namespace marble
