// The labels' and option buttons' accessible faces.
#include "shell/accessible_controls.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "view/assistive_press.h"

namespace marble {

AccessibleLabel::AccessibleLabel(QLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

QLabel* AccessibleLabel::label() const {
    return static_cast<QLabel*>(widget());
}

QAccessible::State AccessibleLabel::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.offscreen = hiddenOnWindow(*label());
    return state;
}

QString AccessibleLabel::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        // Leaderboard captions keep the record's blanks up to 20 characters; a reader needn't.
        return label()->accessibleName().isEmpty() ? label()->text().trimmed()
                                                   : label()->accessibleName();
    }
    return QAccessibleWidget::text(t);
}

AccessibleOption::AccessibleOption(QRadioButton* option)
    : QAccessibleWidget(option, QAccessible::RadioButton) {}

QRadioButton* AccessibleOption::option() const {
    return static_cast<QRadioButton*>(widget());
}

QAccessible::State AccessibleOption::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = option()->isChecked();
    state.offscreen = hiddenOnWindow(*option());
    return state;
}

QString AccessibleOption::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        return option()->accessibleName().isEmpty() ? option()->text().trimmed()
                                                    : option()->accessibleName();
    }
    return QAccessibleWidget::text(t);
}

QStringList AccessibleOption::actionNames() const {
    if (!option()->isEnabled() || hiddenOnWindow(*option())) {
        return {};
    }
    return {pressAction(), toggleAction()};
}

void AccessibleOption::doAction(const QString& action) {
    if ((action == pressAction() || action == toggleAction()) && actionNames().contains(action)) {
        QRadioButton* button = option();
        clickAfterReturn(button, [button] { button->click(); });
    }
}

AccessiblePushButton::AccessiblePushButton(QPushButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

QPushButton* AccessiblePushButton::button() const {
    return static_cast<QPushButton*>(widget());
}

QAccessible::State AccessiblePushButton::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.offscreen = hiddenOnWindow(*button());
    return state;
}

QString AccessiblePushButton::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        return button()->accessibleName().isEmpty() ? button()->text() : button()->accessibleName();
    }
    return QAccessibleWidget::text(t);
}

QStringList AccessiblePushButton::actionNames() const {
    if (!button()->isEnabled() || hiddenOnWindow(*button())) {
        return {};
    }
    return {pressAction()};
}

void AccessiblePushButton::doAction(const QString& action) {
    if (action == pressAction() && actionNames().contains(action)) {
        QPushButton* pushed = button();
        clickAfterReturn(pushed, [pushed] { pushed->click(); });
    }
}

namespace {

QAccessibleInterface* controlFactory(const QString&, QObject* object) {
    if (auto* option = qobject_cast<QRadioButton*>(object)) {
        return new AccessibleOption(option);
    }
    if (auto* label = qobject_cast<QLabel*>(object)) {
        return new AccessibleLabel(label);
    }
    if (auto* button = qobject_cast<QPushButton*>(object)) {
        return new AccessiblePushButton(button);
    }
    return nullptr;
}

}  // namespace

void installAccessibleControls() {
    static const bool installed = [] {
        QAccessible::installFactory(controlFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace marble
