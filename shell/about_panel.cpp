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

using namespace layout::about;  // the title picture and the four lines

void fillAboutPanel(Panel* aboutPanel, double devicePixelRatio) {
    auto* title = new PictureControl(aboutPanel, layout::pixels(kTitle).size());
    title->setObjectName(QStringLiteral("Image9"));
    title->move(layout::pixels(kTitle).topLeft());
    title->setPicture(assetPixmap(QStringLiteral("title_about"), devicePixelRatio));
    title->setAccessibleName(QStringLiteral("Marble Path"));  // the lettering it shows

    const LabelLook look{kTextGrey, defaultControlFont()};
    makeLabel(aboutPanel, QStringLiteral("Label6"),
              QStringLiteral("Последнее изменение: 18 декабря 2026 г."), kLastChange, look);
    makeLabel(aboutPanel, QStringLiteral("Label5"),
              QStringLiteral("Последнюю версию игры ищите в репозитории проекта: "
                             "там же, в файле README, всё о ней."),
              kWhereToFind, look);
    makeLabel(aboutPanel, QStringLiteral("Label4"),
              QStringLiteral("Спасибо всем, кто помогал отладить алгоритм поиска пути "
                             "и подсчёт очков."),
              kThanks, look);
    LabelLook centred = look;
    centred.alignment = Qt::AlignHCenter | Qt::AlignTop;
    makeLabel(aboutPanel, QStringLiteral("Label7"), QStringLiteral("Marble Path developers"),
              kCredits, centred);
}

}  // namespace

Panel* makeAboutPanel(QWidget* window) {
    // Filled at its first show, at the pixel ratio of the screen the window stands on then.
    return new Panel(window, QStringLiteral("Frame1"), layout::kBoardPanel, [](Panel& aboutPanel) {
        fillAboutPanel(&aboutPanel, aboutPanel.devicePixelRatioF());
    });
}

}  // namespace marble
