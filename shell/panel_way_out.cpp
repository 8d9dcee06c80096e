// The panel's way out: named by the panel's hot spot, pressed as the panel's background is.
#include "panel_way_out.h"

#include <QAccessible>
#include <QWidget>

#include "shell/panel.h"
#include "view/accessibility.h"
#include "view/twips.h"

namespace marble {

PanelWayOut::PanelWayOut(Panel* panel) : AccessiblePressableLeaf(panel) {}

Panel* PanelWayOut::panel() const {
    return static_cast<Panel*>(host());
}

QString PanelWayOut::text(QAccessible::Text t) const {
    Panel* const owner = panel();
    if (!owner || (t != QAccessible::Name && t != QAccessible::Description)) {
        return {};
    }
    QWidget* toggle = owner->toggle();
    QAccessibleInterface* face =
        toggle != nullptr ? QAccessible::queryAccessibleInterface(toggle) : nullptr;
    return face != nullptr ? face->text(t) : QString();
}

// The panel's top-left corner, which no panel covers with a label or a picture (their contents
// start 480 twips in and 360 down).
QRect PanelWayOut::place() const {
    return rectFromTwips(0, 0, 480, 360);
}

QAccessible::State PanelWayOut::state() const {
    QAccessible::State state;
    Panel* const owner = panel();
    if (!owner) {
        state.invalid = true;
        return state;
    }
    state.invisible = !owner->isVisible();
    state.offscreen = !state.invisible && hiddenOnWindow(*owner);
    state.disabled = state.offscreen;
    return state;
}

void PanelWayOut::press() {
    emit panel()->backgroundClicked();
}

}  // namespace marble
