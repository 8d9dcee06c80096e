// The About panel's contents. The web and e-mail pictures are left out: the README says where to
// find the game.
#include "about_panel.h"

#include "assets/asset_pixmap.h"
#include "design/qt_palette.h"
#include "view/picture_control.h"

#include "fonts.h"
#include "labels.h"

namespace marble {

namespace {

using namespace layout::about;  // kImage9, kLabel4..7

void fillAboutPanel(Panel* frame1, double devicePixelRatio) {
    auto* image9 = new PictureControl(frame1, layout::pixels(kImage9).size());
    image9->setObjectName(QStringLiteral("Image9"));
    image9->move(layout::pixels(kImage9).topLeft());
    image9->setPicture(assetPixmap(QStringLiteral("title_about"), devicePixelRatio));
    image9->setAccessibleName(QStringLiteral("Marble Path"));  // the lettering it shows

    const LabelLook look{kTextGrey, defaultControlFont()};
    makeLabel(frame1, QStringLiteral("Label6"),
              QStringLiteral("Последнее изменение: 18 декабря 2026 г."), kLabel6, look);
    makeLabel(frame1, QStringLiteral("Label5"),
              QStringLiteral("Последнюю версию игры ищите в репозитории проекта: "
                             "там же, в файле README, всё о ней."),
              kLabel5, look);
    makeLabel(frame1, QStringLiteral("Label4"),
              QStringLiteral("Спасибо всем, кто помогал отладить алгоритм поиска пути "
                             "и подсчёт очков."),
              kLabel4, look);
    LabelLook centred = look;
    centred.alignment = Qt::AlignHCenter | Qt::AlignTop;
    makeLabel(frame1, QStringLiteral("Label7"), QStringLiteral("Marble Path developers"), kLabel7,
              centred);
}

}  // namespace

Panel* makeAboutPanel(QWidget* window) {
    // Filled at its first show, at the pixel ratio of the screen the window stands on then.
    return new Panel(window, QStringLiteral("Frame1"), layout::kBoardPanel,
                     [](Panel& frame1) { fillAboutPanel(&frame1, frame1.devicePixelRatioF()); });
}

}  // namespace marble
