// The pieces the accessible faces of the board, the pictures and the window's controls share.
#include "view/accessibility.h"

#include <QWidget>

#include "view/accessible_picture.h"
#include "view/board_widget.h"
#include "view/reader_focus.h"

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

bool renewFaceBackInSight(QAccessibleInterface* face) {
    if (face == nullptr) {
        return false;
    }
    if (const auto* cell = dynamic_cast<const AccessibleCell*>(face)) {
        if (hasReaderFocus(cell->board(), cell->image())) {
            return false;
        }
        renewCellFace(*cell->board(), cell->image());
        return true;
    }
    // A control's own face, which Qt makes again for its widget when next asked.
    QObject* widget = face->object();
    if (widget == nullptr || !widget->isWidgetType() ||
        QAccessible::queryAccessibleInterface(widget) != face || hasReaderFocus(widget)) {
        return false;
    }
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
    return true;
}

QStringList offeredActions(bool pressable, const QStringList& actions) {
    return pressable ? actions : QStringList{};
}

}  // namespace marble
