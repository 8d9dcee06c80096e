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
    setGeometry(layout::pixels(layout::kNamePrompt));
    paintPanelBlue(this);
    QPalette caption = palette();
    caption.setColor(QPalette::WindowText, kBlack);
    setPalette(caption);
    // The group box lets presses through to the window, which would start a drag.
    setAttribute(Qt::WA_NoMousePropagation);

    nameLabel_ = makeLabel(this, QStringLiteral("Label14"), QStringLiteral("Введите ваше имя:"),
                           layout::prompt::kNameLabel, {kBlack, defaultControlFont()});
    nameLabel_->setAutoFillBackground(true);

    nameBox_ = new QLineEdit(this);
    nameBox_->setObjectName(QStringLiteral("Text1"));
    nameBox_->setGeometry(layout::pixels(layout::prompt::kNameBox));
    nameBox_->setFont(defaultControlFont());
    QPalette text = nameBox_->palette();
    text.setColor(QPalette::Text, kBlack);
    nameBox_->setPalette(text);
    // The box's accessible name is its caption, not the panel's title.
    nameLabel_->setBuddy(nameBox_);

    okButton_ = new QPushButton(QStringLiteral("Ok"), this);
    okButton_->setObjectName(QStringLiteral("Command1"));
    okButton_->setGeometry(layout::pixels(layout::prompt::kOkButton));
    okButton_->setFont(defaultControlFont());
    // Only a click accepts a name: not Return (no default button), not Space on a focused button.
    okButton_->setAutoDefault(false);
    okButton_->setDefault(false);
    okButton_->setFocusPolicy(Qt::NoFocus);
    connect(okButton_, &QPushButton::clicked, this, &NamePrompt::okClicked);

    hide();
}

void NamePrompt::hideEvent(QHideEvent* event) {
    // A hidden box that kept the focus would take every key typed while no prompt shows (a
    // screen reader's own keys among them), and its name would change unseen. Nothing else in
    // the window takes keys, so the focus goes nowhere.
    if (window()->focusWidget() == nameBox_) {
        nameBox_->clearFocus();
        QGuiApplication::inputMethod()->hide();
    }
    QGroupBox::hideEvent(event);
}

void NamePrompt::okClicked() {
    nameBox_->setFocus();
    if (nameBox_->text().isEmpty()) {
        return;
    }
    emit nameAccepted(nameBox_->text().toStdString());
}

}  // namespace marble
