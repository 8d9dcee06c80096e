// The options panel's contents and its option group.
#include "shell/options_panel.h"

#include "assets/asset_pixmap.h"
#include "design/qt_palette.h"
#include "view/picture_control.h"

#include "fonts.h"
#include "labels.h"

namespace marble {

namespace {

using namespace layout::options;  // the title, the rules and their two buttons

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
      panel_(new Panel(window, QStringLiteral("Frame3"), layout::kBoardPanel,
                       [this](Panel& optionsPanel) { fill(optionsPanel.devicePixelRatioF()); })) {}

void OptionsPanel::fill(double devicePixelRatio) {
    auto* title = new PictureControl(panel_, layout::pixels(kTitle).size());
    title->setObjectName(QStringLiteral("Image12"));
    title->move(layout::pixels(kTitle).topLeft());
    title->setPicture(assetPixmap(QStringLiteral("title_options"), devicePixelRatio));

    const LabelLook look{kTextGrey, defaultControlFont()};
    makeLabel(panel_, QStringLiteral("Label11"), QStringLiteral("Правила игры:"), kRulesHeading,
              look);
    makeLabel(panel_, QStringLiteral("Label13"),
              QStringLiteral("На экране появляются шары разных цветов. Ваша задача совмещать шары "
                             "одинаковых цветов, тогда они будут убираться (исчезать), тем самым "
                             "создавая свободное пространство на поле. За каждую убранную группу "
                             "шаров начисляются очки. Существует два режима игры:"),
              kRulesText, look);
    auto* linesOption = makeOption(panel_, QStringLiteral("Option1"), QStringLiteral("Lines "),
                                   kLinesOption, msSansSerif(9.75));
    makeLabel(panel_, QStringLiteral("Label12"),
              QStringLiteral("Убираются пять или более шаров одинакового цвета по вертикали, "
                             "горизонтали или диагонали."),
              kLinesRule, look);
    auto* blockOption = makeOption(panel_, QStringLiteral("Option2"), QStringLiteral("Block"),
                                   kBlockOption, defaultControlFont());
    makeLabel(panel_, QStringLiteral("Label8"),
              QStringLiteral("Убираются четыре или более шаров, образующих прямоугольник."),
              kBlockRule, look);

    linesOption->setChecked(true);
    group_ = new QButtonGroup(this);
    group_->setExclusive(true);
    group_->addButton(linesOption, 1);
    group_->addButton(blockOption, 2);
    // `toggled` on with the new selection only: a click on the selected button changes nothing.
    // The button holds back its own repaint until its click is over, which is after the name
    // prompt that a game over may open here; the new selection is shown at once instead.
    connect(linesOption, &QRadioButton::toggled, this, [this, linesOption](bool on) {
        if (on) {
            linesOption->update();
            emit linesSelected();
        }
    });
    connect(blockOption, &QRadioButton::toggled, this, [this, blockOption](bool on) {
        if (on) {
            blockOption->update();
            emit blockSelected();
        }
    });
}

}  // namespace marble
