// The name prompt's controls and its "Ok".
#include "shell/name_prompt.h"

#include "design/qt_palette.h"
#include "shell/fonts.h"
#include "shell/labels.h"
#include "shell/layout.h"
#include "shell/panel.h"

namespace marble {

namespace {

constexpr layout::TwipsRect kLabel14{240, 480, 3615, 255};
constexpr layout::TwipsRect kText1{240, 840, 3615, 285};
constexpr layout::TwipsRect kCommand1{240, 1320, 3615, 495};

}  // namespace

NamePrompt::NamePrompt(QWidget* window) : QGroupBox(QStringLiteral("Регистрация"), window) {
    setObjectName(QStringLiteral("Frame4"));
    setGeometry(layout::kFrame4.pixels());
    paintPanelBlue(this);
    QPalette caption = palette();
    caption.setColor(QPalette::WindowText, kBlack);
    setPalette(caption);
    // The group box lets presses through to the window, which would start a drag.
    setAttribute(Qt::WA_NoMousePropagation);

    label14_ = makeLabel(this, QStringLiteral("Label14"), QStringLiteral("Введите ваше имя:"),
                         kLabel14, {kBlack, defaultControlFont()});
    label14_->setAutoFillBackground(true);

    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(kText1.pixels());
    text1_->setFont(defaultControlFont());
    QPalette text = text1_->palette();
    text.setColor(QPalette::Text, kBlack);
    text1_->setPalette(text);
    // The box's accessible name is its caption, not the panel's title.
    label14_->setBuddy(text1_);

    command1_ = new QPushButton(QStringLiteral("Ok"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(kCommand1.pixels());
    command1_->setFont(defaultControlFont());
    // Only a click accepts a name: not Return (no default button), not Space on a focused button.
    command1_->setAutoDefault(false);
    command1_->setDefault(false);
    command1_->setFocusPolicy(Qt::NoFocus);
    connect(command1_, &QPushButton::clicked, this, &NamePrompt::Command1_Click);

    hide();
}

void NamePrompt::Command1_Click() {
    text1_->setFocus();
    if (text1_->text().isEmpty()) {
        return;
    }
    emit nameAccepted(text1_->text().toStdString());
}

}  // namespace marble
