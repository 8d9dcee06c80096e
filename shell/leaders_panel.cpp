// The leaderboard panel's contents and its captions.
#include "shell/leaders_panel.h"

#include "assets/asset_pixmap.h"
#include "design/qt_palette.h"
#include "view/picture_control.h"
#include "view/scene/scene.h"

#include "fonts.h"
#include "labels.h"

namespace marble {

namespace {

using layout::leaders::kTitle;
using layout::leaders::nameLine;
using layout::leaders::scoreLine;

// Every rank's line fits on the panel, the last one included.
static_assert(scoreLine(kLeaderRanks).bottom() <= layout::kBoardPanel.height &&
              nameLine(kLeaderRanks).bottom() <= layout::kBoardPanel.height);

}  // namespace

LeadersPanel::LeadersPanel(QWidget* window)
    : panel_(new Panel(window, QStringLiteral("Frame2"), layout::kBoardPanel,
                       [this](Panel& leadersPanel) { fill(leadersPanel.devicePixelRatioF()); })) {
    names_.fill(captionFromUtf8(kRankLayoutCaption));
}

void LeadersPanel::fill(double devicePixelRatio) {
    auto* title = new PictureControl(panel_, layout::pixels(kTitle).size());
    title->setObjectName(QStringLiteral("i"));
    title->move(layout::pixels(kTitle).topLeft());
    title->setPicture(assetPixmap(QStringLiteral("title_leaders"), devicePixelRatio));
    title->setAccessibleName(QStringLiteral("Liders"));  // the lettering it shows

    LabelLook names{kTextGrey, msSansSerif(12, true), Qt::AlignLeft | Qt::AlignTop, false};
    LabelLook scores = names;
    scores.alignment = Qt::AlignRight | Qt::AlignTop;
    for (int rank = 1; rank <= kLeaderRanks; ++rank) {
        nameLines_[rank] = makeLabel(panel_, QStringLiteral("Label9(%1)").arg(rank), names_[rank],
                                     nameLine(rank), names);
        scoreLines_[rank] = makeLabel(panel_, QStringLiteral("Label10(%1)").arg(rank),
                                      scores_[rank], scoreLine(rank), scores);
    }
}

void LeadersPanel::describe() {
    // What a screen reader reads when the panel opens: each rank that holds a name, "1. Аня: 120",
    // since the lines are too short for a reader to take as the panel's text.
    QStringList lines;
    for (int rank = 1; rank <= kLeaderRanks; ++rank) {
        const QString name = names_[rank].trimmed();
        if (name != QString::number(rank) + QLatin1Char('.') &&
            name != captionFromUtf8(kRankLayoutCaption)) {
            lines << name + QStringLiteral(": ") + scores_[rank].trimmed();
        }
    }
    panel_->setAccessibleDescription(lines.join(QStringLiteral(". ")));
}

void LeadersPanel::setCaptions(int rank, std::string_view name, std::string_view score) {
    if (rank < 1 || rank > kLeaderRanks) {
        return;
    }
    names_[rank] = captionFromUtf8(name);
    scores_[rank] = captionFromUtf8(score);
    describe();
    if (nameLines_[rank] != nullptr) {
        nameLines_[rank]->setText(names_[rank]);
        scoreLines_[rank]->setText(scores_[rank]);
    }
}

}  // namespace marble
