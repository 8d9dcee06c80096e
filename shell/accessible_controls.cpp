// The labels' and option buttons' accessible faces.
#include "accessible_controls.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "view/accessibility.h"
#include "view/click_echo.h"
#include "view/reader_focus.h"

namespace marble {

namespace {

// The name a reader hears: the one set for it, else the caption without the blanks that pad a
// leaderboard record to 20 characters.
QString spokenName(const QWidget& widget, const QString& caption) {
    // A name set on the widget is returned exactly as it stands. Only a caption is trimmed, at its
    // two ends, so "  Ok " is heard as "Ok".
    return widget.accessibleName().isEmpty() ? caption.trimmed() : widget.accessibleName();
}

// A press is taken only where the mouse could click: enabled, and not under a panel or the roll-up.
bool pressable(const QWidget& widget) {
    return widget.isEnabled() && !hiddenOnWindow(widget);
}

}  // namespace

AccessibleLabel::AccessibleLabel(QLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

QLabel* AccessibleLabel::label() const {
    // The constructor accepts nothing but a QLabel, so the static cast holds without a check.
    return static_cast<QLabel*>(widget());
}

QAccessible::State AccessibleLabel::state() const {
    return stateOnWindow(QAccessibleWidget::state(), *label(), false);
}

QString AccessibleLabel::text(QAccessible::Text t) const {
    // Only the name is answered here; a description or help text still comes from Qt, tooltip
    // included.
    if (t == QAccessible::Name) {
        return spokenName(*label(), label()->text());
    }
    return QAccessibleWidget::text(t);
}

AccessibleOption::AccessibleOption(QRadioButton* option)
    : QAccessibleWidget(option, QAccessible::RadioButton) {}

QRadioButton* AccessibleOption::option() const {
    return static_cast<QRadioButton*>(widget());
}

QAccessible::State AccessibleOption::state() const {
    QAccessible::State state = stateOnWindow(QAccessibleWidget::state(), *option(), true);
    // Both flags are set afresh at each query, straight from the button, so there is no copy to
    // keep in step when the mode changes.
    state.checkable = true;
    state.checked = option()->isChecked();
    return state;
}

QString AccessibleOption::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        return spokenName(*option(), option()->text());
    }
    // An empty description falls through to Qt's answer at the end, so one set on the button
    // itself is still read.
    if (t == QAccessible::Description && !readerFocusDescription(option()).isEmpty()) {
        return readerFocusDescription(option());  // the new game it started
    }
    return QAccessibleWidget::text(t);
}

QStringList AccessibleOption::actionNames() const {
    return offeredActions(pressable(*option()), {pressAction(), toggleAction()});
}

void AccessibleOption::doAction(const QString& action) {
    // The offered actions are worked out again at the moment of the press. A reader may hold an
    // older list, and a button disabled or covered since then must not react; an unknown action
    // name is dropped the same way.
    if (actionNames().contains(action) && !echoesLastClick(rect())) {
        // Goes through the button's own click, so the signals a mouse click would send are sent
        // here too.
        option()->click();
    }
}

AccessiblePushButton::AccessiblePushButton(QPushButton* button)
    : QAccessibleWidget(button, QAccessible::Button) {}

QPushButton* AccessiblePushButton::button() const {
    return static_cast<QPushButton*>(widget());
}

QAccessible::State AccessiblePushButton::state() const {
    return stateOnWindow(QAccessibleWidget::state(), *button(), true);
}

QString AccessiblePushButton::text(QAccessible::Text t) const {
    if (t == QAccessible::Name) {
        return spokenName(*button(), button()->text());
    }
    return QAccessibleWidget::text(t);
}

QStringList AccessiblePushButton::actionNames() const {
    return offeredActions(pressable(*button()));
}

void AccessiblePushButton::doAction(const QString& action) {
    // The same two conditions as for an option: the action must be on offer now, and the press
    // must not echo the last click on this rectangle.
    if (actionNames().contains(action) && !echoesLastClick(rect())) {
        button()->click();
    }
}

// Call this before anything asks for these widgets' interfaces. Qt caches the interface it makes
// for an object, so one made earlier would keep Qt's own face.
void installAccessibleControls() {
    QAccessible::installFactory(faceFor<AccessibleOption, QRadioButton>);
    QAccessible::installFactory(faceFor<AccessibleLabel, QLabel>);
    QAccessible::installFactory(faceFor<AccessiblePushButton, QPushButton>);
}

}  // namespace marble
