// The name prompt's controls and its "Ok".
#include "shell/name_prompt.h"

#include <QGuiApplication>
#include <QInputMethod>

#include "design/qt_palette.h"
#include "shell/layout.h"
#include "shell/panel.h"

#include "fonts.h"
#include "labels.h"

namespace marble {

NamePrompt::NamePrompt(QWidget* window) : QGroupBox(QStringLiteral("Регистрация"), window) {
    setObjectName(QStringLiteral("Frame4"));
    setGeometry(layout::pixels(layout::kFrame4));
    paintPanelBlue(this);
    QPalette caption = palette();
    caption.setColor(QPalette::WindowText, kBlack);
    setPalette(caption);
    // The group box lets presses through to the window, which would start a drag.
    setAttribute(Qt::WA_NoMousePropagation);

    label14_ = makeLabel(this, QStringLiteral("Label14"), QStringLiteral("Введите ваше имя:"),
                         layout::prompt::kLabel14, {kBlack, defaultControlFont()});
    label14_->setAutoFillBackground(true);

    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(layout::pixels(layout::prompt::kText1));
    text1_->setFont(defaultControlFont());
    QPalette text = text1_->palette();
    text.setColor(QPalette::Text, kBlack);
    text1_->setPalette(text);
    // The box's accessible name is its caption, not the panel's title.
    label14_->setBuddy(text1_);

    command1_ = new QPushButton(QStringLiteral("Ok"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    command1_->setGeometry(layout::pixels(layout::prompt::kCommand1));
    command1_->setFont(defaultControlFont());
    // Only a click accepts a name: not Return (no default button), not Space on a focused button.
    command1_->setAutoDefault(false);
    command1_->setDefault(false);
    command1_->setFocusPolicy(Qt::NoFocus);
    connect(command1_, &QPushButton::clicked, this, &NamePrompt::Command1_Click);

    hide();
}

void NamePrompt::hideEvent(QHideEvent* event) {
    // A hidden box that kept the focus would take every key typed while no prompt shows (a
    // screen reader's own keys among them), and its name would change unseen. Nothing else in
    // the window takes keys, so the focus goes nowhere.
    if (window()->focusWidget() == text1_) {
        text1_->clearFocus();
        QGuiApplication::inputMethod()->hide();
    }
    QGroupBox::hideEvent(event);
}

void NamePrompt::Command1_Click() {
    text1_->setFocus();
    if (text1_->text().isEmpty()) {
        return;
    }
    emit nameAccepted(text1_->text().toStdString());
}

}  // namespace marble
