// The window's pictures taken again at the pixel ratio of the screen it stands on, whenever it
// changes.
#include <QEvent>
#include <utility>

#include "assets/asset_pixmap.h"
#include "shell/game_window.h"

namespace marble {

bool GameWindow::event(QEvent* event) {
    // Qt tells a window that went to another screen; a scale changed under it shows at its next
    // paint, which an update request comes before.
    if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::UpdateRequest) {
        followScreenRatio();
    }
    return QWidget::event(event);
}

void GameWindow::followScreenRatio() {
    const double ratio = devicePixelRatioF();
    if (ratio == ratio_) {
        return;
    }
    ratio_ = ratio;
    sprites_ = SpriteSet(ratio_);  // the board paints from this same set
    background_ = assetImage(QStringLiteral("background"), ratio_);
    const Scene& shown = board_->scene();
    for (int slot = 0; slot < kPreviewSlots; ++slot) {
        previews_[slot]->setPicture(sprites_.sprite(shown.preview[slot]));
    }
    // The panels' title pictures, in the panels filled so far; the others take theirs when
    // first shown.
    const std::pair<const char*, const char*> titles[] = {
        {"Image9", "title_about"}, {"i", "title_leaders"}, {"Image12", "title_options"}};
    for (const auto& [control, picture] : titles) {
        if (auto* title = findChild<PictureControl*>(QLatin1String(control))) {
            title->setPicture(assetPixmap(QString::fromLatin1(picture), ratio_));
        }
    }
    board_->update();
    update();
}

}  // namespace marble
