// The panel's way out: named by the panel's hot spot, pressed as the panel's background is.
#include "panel_way_out.h"

#include <QAccessible>
#include <QWidget>

#include "shell/panel.h"
#include "view/accessibility.h"
#include "view/click_echo.h"
#include "view/twips.h"

namespace marble {

namespace {

// The panel's top-left corner, which no panel covers with a label or a picture (their contents
// start 480 twips in and 360 down).
QRect wayOutPlace() {
    return rectFromTwips(0, 0, 480, 360);
}

}  // namespace

PanelWayOut::PanelWayOut(Panel* panel) : panel_(panel) {}

bool PanelWayOut::isValid() const {
    return !panel_.isNull();
}

QObject* PanelWayOut::object() const {
    return nullptr;  // a part of the panel, not an object of its own
}

QWindow* PanelWayOut::window() const {
    return panel_ ? panel_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* PanelWayOut::parent() const {
    return panel_ ? QAccessible::queryAccessibleInterface(panel_.data()) : nullptr;
}

QAccessibleInterface* PanelWayOut::child(int) const {
    return nullptr;
}

int PanelWayOut::childCount() const {
    return 0;
}

int PanelWayOut::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QAccessibleInterface* PanelWayOut::childAt(int, int) const {
    return nullptr;
}

QString PanelWayOut::text(QAccessible::Text t) const {
    if (!panel_ || (t != QAccessible::Name && t != QAccessible::Description)) {
        return {};
    }
    QWidget* toggle = panel_->toggle();
    QAccessibleInterface* face =
        toggle != nullptr ? QAccessible::queryAccessibleInterface(toggle) : nullptr;
    return face != nullptr ? face->text(t) : QString();
}

void PanelWayOut::setText(QAccessible::Text, const QString&) {}

QRect PanelWayOut::rect() const {
    if (!panel_) {
        return {};
    }
    const QRect place = wayOutPlace();
    return {panel_->mapToGlobal(place.topLeft()), place.size()};
}

QAccessible::Role PanelWayOut::role() const {
    return QAccessible::Button;
}

QAccessible::State PanelWayOut::state() const {
    QAccessible::State state;
    if (!panel_) {
        state.invalid = true;
        return state;
    }
    state.invisible = !panel_->isVisible();
    state.offscreen = !state.invisible && hiddenOnWindow(*panel_);
    state.disabled = state.offscreen;
    return state;
}

void* PanelWayOut::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

QStringList PanelWayOut::actionNames() const {
    const QAccessible::State now = state();
    return offeredActions(!now.invalid && !now.invisible && !now.offscreen);
}

void PanelWayOut::doAction(const QString& action) {
    if (actionNames().contains(action) && !echoesLastClick(rect())) {
        emit panel_->backgroundClicked();
    }
}

QStringList PanelWayOut::keyBindingsForAction(const QString&) const {
    return {};
}

}  // namespace marble
