// The labels' and option buttons' accessible faces.
#include "accessible_controls.h"

#include <QAccessible>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>

#include "assistive_press.h"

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

namespace {

QAccessibleInterface* controlFactory(const QString&, QObject* object) {
    if (auto* option = qobject_cast<QRadioButton*>(object)) {
        return new AccessibleOption(option);
    }
    if (auto* label = qobject_cast<QLabel*>(object)) {
        return new AccessibleLabel(label);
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
