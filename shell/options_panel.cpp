// The options panel's contents and its option group.
#include "shell/options_panel.h"

#include "assets/asset_pixmap.h"
#include "design/qt_palette.h"
#include "view/picture_control.h"

#include "fonts.h"
#include "labels.h"

namespace marble {

namespace {

using namespace layout::options;  // kImage12, kOption1..2, kLabel8, kLabel11..13

QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& text,
                         layout::TwipsRect place, const QFont& font) {
    auto* option = new QRadioButton(text, parent);
    option->setObjectName(name);
    option->setGeometry(layout::pixels(place));
    option->setFont(font);
    paintPanelBlue(option);
    // A button fills its background from the Button role, not from Window.
    option->setBackgroundRole(QPalette::Window);
    QPalette palette = option->palette();
    palette.setColor(QPalette::ButtonText, kTextGrey);
    option->setPalette(palette);
    // Arrow keys would move the selection and so switch the mode: this window takes no keys.
    option->setFocusPolicy(Qt::NoFocus);
    // A press beside the button's text is none of the panel's background clicks.
    option->setAttribute(Qt::WA_NoMousePropagation);
    return option;
}

}  // namespace

OptionsPanel::OptionsPanel(QWidget* window)
    : QObject(window),
      frame3_(new Panel(window, QStringLiteral("Frame3"), layout::kBoardPanel,
                        [this](Panel& frame3) { fill(frame3.devicePixelRatioF()); })) {}

void OptionsPanel::fill(double devicePixelRatio) {
    auto* image12 = new PictureControl(frame3_, layout::pixels(kImage12).size());
    image12->setObjectName(QStringLiteral("Image12"));
    image12->move(layout::pixels(kImage12).topLeft());
    image12->setPicture(assetPixmap(QStringLiteral("title_options"), devicePixelRatio));

    const LabelLook look{kTextGrey, defaultControlFont()};
    makeLabel(frame3_, QStringLiteral("Label11"), QStringLiteral("Правила игры:"), kLabel11, look);
    makeLabel(frame3_, QStringLiteral("Label13"),
              QStringLiteral("На экране появляются шары разных цветов. Ваша задача совмещать шары "
                             "одинаковых цветов, тогда они будут убираться (исчезать), тем самым "
                             "создавая свободное пространство на поле. За каждую убранную группу "
                             "шаров начисляются очки. Существует два режима игры:"),
              kLabel13, look);
    auto* option1 = makeOption(frame3_, QStringLiteral("Option1"), QStringLiteral("Lines "),
                               kOption1, msSansSerif(9.75));
    makeLabel(frame3_, QStringLiteral("Label12"),
              QStringLiteral("Убираются пять или более шаров одинакового цвета по вертикали, "
                             "горизонтали или диагонали."),
              kLabel12, look);
    auto* option2 = makeOption(frame3_, QStringLiteral("Option2"), QStringLiteral("Block"),
                               kOption2, defaultControlFont());
    makeLabel(frame3_, QStringLiteral("Label8"),
              QStringLiteral("Убираются четыре или более шаров, образующих прямоугольник."),
              kLabel8, look);

    option1->setChecked(true);
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    group_->addButton(option1, 1);
    group_->addButton(option2, 2);
    // `toggled` on with the new selection only: a click on the selected button changes nothing.
    // The button holds back its own repaint until its click is over, which is after the name
    // prompt that a game over may open here; the new selection is shown at once instead.
    connect(option1, &QRadioButton::toggled, this, [this, option1](bool on) {
        if (on) {
            option1->update();
            emit option1Selected();
        }
    });
    connect(option2, &QRadioButton::toggled, this, [this, option2](bool on) {
        if (on) {
            option2->update();
            emit option2Selected();
        }
    });
}

}  // namespace marble
