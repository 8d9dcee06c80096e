// The accessible face of the picture controls, and whether a control is hidden on the window.
#include "view/accessible_picture.h"

#include <QAccessible>

#include "view/picture_control.h"

namespace marble {

bool hiddenOnWindow(const QWidget& widget) {
    // The visible region is the widget's rectangle clipped by its parents (the rolled-up window's
    // height) less the opaque siblings stacked above it (the panels, the name prompt).
    return widget.isVisible() && widget.visibleRegion().isEmpty();
}

AccessiblePicture::AccessiblePicture(PictureControl* control) : QAccessibleWidget(control) {}

QAccessible::Role AccessiblePicture::role() const {
    // Asked each time: the interface may be made before the control's click is connected.
    return control()->takesClicks() ? QAccessible::Button : QAccessible::Graphic;
}

QAccessible::State AccessiblePicture::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    const PictureControl* c = control();
    state.offscreen = hiddenOnWindow(*c);
    // What the mouse can't reach can't be pressed; a reader hears it unavailable.
    state.disabled = state.disabled || (c->takesClicks() && state.offscreen);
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
        return c->accessibleDescription().isEmpty() ? c->toolTip().trimmed()
                                                    : c->accessibleDescription();
    }
    return QAccessibleWidget::text(t);
}

bool AccessiblePicture::pressable() const {
    return control()->takesClicks() && !hiddenOnWindow(*control());
}

QStringList AccessiblePicture::actionNames() const {
    if (!pressable()) {
        return {};
    }
    return {pressAction()};
}

void AccessiblePicture::doAction(const QString& action) {
    if (action == pressAction() && pressable()) {
        emit control()->clicked();
    }
}

namespace {

QAccessibleInterface* pictureFactory(const QString&, QObject* object) {
    if (auto* control = qobject_cast<PictureControl*>(object)) {
        return new AccessiblePicture(control);
    }
    return nullptr;
}

}  // namespace

void installAccessiblePictures() {
    static const bool installed = [] {
        QAccessible::installFactory(pictureFactory);
        return true;
    }();
    (void)installed;
}

}  // namespace marble
