// The accessible face of the picture controls and the Russian names of the balls.
#include "view/accessible_picture.h"

#include <QAccessible>
#include <iterator>

#include "design/ball_colours.h"
#include "view/assistive_press.h"
#include "view/picture_control.h"
#include "view/sprite_set.h"

namespace marble {

QString ballName(int sprite) {
    if (sprite < 0 || sprite >= static_cast<int>(std::size(kSpriteNames))) {
        return QString();
    }
    const std::string_view name = kSpriteNames[sprite];
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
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
        PictureControl* c = control();
        clickAfterReturn(c, [c] { emit c->clicked(); });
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
