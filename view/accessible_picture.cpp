// The accessible face of the picture controls.
#include "view/accessible_picture.h"

#include <QAccessible>

#include "view/accessibility.h"
#include "view/click_echo.h"
#include "view/picture_control.h"
#include "view/reader_focus.h"

namespace marble {

AccessiblePicture::AccessiblePicture(PictureControl* control) : QAccessibleWidget(control) {}

QAccessible::Role AccessiblePicture::role() const {
    // Asked each time: the interface may be made before the control's click is connected.
    return control()->takesClicks() ? QAccessible::Button : QAccessible::Graphic;
}

QAccessible::State AccessiblePicture::state() const {
    const PictureControl* c = control();
    // What the mouse can't reach can't be pressed; a reader hears it unavailable.
    QAccessible::State state = stateOnWindow(QAccessibleWidget::state(), *c, c->takesClicks());
    if (c->canBeSelected()) {
        state.selectable = true;
        state.selected = c->isSelected();
    }
    return state;
}

PictureControl* AccessiblePicture::control() const {
    return static_cast<PictureControl*>(widget());
}

QString AccessiblePicture::text(QAccessible::Text t) const {
    const PictureControl* c = control();
    if (t == QAccessible::Name) {
        return c->spokenName();
    }
    if (t == QAccessible::Description) {
        // While it is the reader's current object, what the game told about it (the roll-up).
        const QString told = readerFocusDescription(c);
        if (!told.isEmpty()) {
            return told;
        }
        return c->accessibleDescription().isEmpty() ? c->toolTip().trimmed()
                                                    : c->accessibleDescription();
    }
    return QAccessibleWidget::text(t);
}

bool AccessiblePicture::pressable() const {
    return control()->takesClicks() && !hiddenOnWindow(*control());
}

QStringList AccessiblePicture::actionNames() const {
    return offeredActions(pressable());
}

void AccessiblePicture::doAction(const QString& action) {
    if (actionNames().contains(action) && !echoesLastClick(rect())) {
        emit control()->clicked();
    }
}

void installAccessiblePictures() {
    QAccessible::installFactory(faceFor<AccessiblePicture, PictureControl>);
}

}  // namespace marble
