// The pieces the accessible faces of the board, the pictures and the window's controls share.
#include "view/accessibility.h"

#include <QWidget>

#include "view/accessible_picture.h"
#include "view/board_widget.h"

#include "accessible_board.h"

namespace marble {

void installBoardAccessibility() {
    installAccessibleBoard();
    installAccessiblePictures();
}

bool hiddenOnWindow(const QWidget& widget) {
    // The visible region is the widget's rectangle clipped by its parents (the rolled-up window's
    // height) less the opaque siblings stacked above it (the panels, the name prompt).
    return widget.isVisible() && widget.visibleRegion().isEmpty();
}

QAccessible::State stateOnWindow(QAccessible::State state, const QWidget& widget,
                                 bool takesPresses) {
    state.offscreen = hiddenOnWindow(widget);
    state.disabled = state.disabled || (takesPresses && state.offscreen);
    return state;
}

QStringList offeredActions(bool pressable, const QStringList& actions) {
    return pressable ? actions : QStringList{};
}

}  // namespace marble
