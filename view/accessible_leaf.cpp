// The answers every pressable leaf gives alike: no children, a button's role, one press action.
#include "view/accessible_leaf.h"

#include <QAccessible>
#include <QWidget>

#include "view/accessibility.h"
#include "view/click_echo.h"

namespace marble {

AccessiblePressableLeaf::AccessiblePressableLeaf(QWidget* host) : host_(host) {}

bool AccessiblePressableLeaf::isValid() const {
    return !host_.isNull();
}

QObject* AccessiblePressableLeaf::object() const {
    return nullptr;  // a part of its host, not an object of its own
}

QWindow* AccessiblePressableLeaf::window() const {
    return host_ ? host_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccessiblePressableLeaf::parent() const {
    return host_ ? QAccessible::queryAccessibleInterface(host_.data()) : nullptr;
}

QAccessibleInterface* AccessiblePressableLeaf::child(int) const {
    return nullptr;
}

int AccessiblePressableLeaf::childCount() const {
    return 0;
}

int AccessiblePressableLeaf::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QAccessibleInterface* AccessiblePressableLeaf::childAt(int, int) const {
    return nullptr;
}

void AccessiblePressableLeaf::setText(QAccessible::Text, const QString&) {}

QRect AccessiblePressableLeaf::rect() const {
    if (!host_) {
        return {};
    }
    const QRect here = place();
    return {host_->mapToGlobal(here.topLeft()), here.size()};
}

QAccessible::Role AccessiblePressableLeaf::role() const {
    return QAccessible::Button;
}

void* AccessiblePressableLeaf::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

bool AccessiblePressableLeaf::pressable() const {
    const QAccessible::State now = state();
    return !now.invalid && !now.invisible && !now.offscreen;
}

QStringList AccessiblePressableLeaf::actionNames() const {
    return offeredActions(pressable());
}

void AccessiblePressableLeaf::doAction(const QString& action) {
    // Runs at once: nothing a press starts waits inside it, so the reader's call returns.
    if (actionNames().contains(action) && !echoesLastClick(rect())) {
        press();
    }
}

QStringList AccessiblePressableLeaf::keyBindingsForAction(const QString&) const {
    return {};
}

}  // namespace marble
