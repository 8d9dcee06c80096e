// The picture control's sizing, painting and click detection.
#include "view/picture_control.h"

#include "view/accessible_picture.h"

#include <QAccessible>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>

namespace marble {

PictureControl::PictureControl(QWidget* parent, QSize emptySize)
    : QWidget(parent), emptySize_(emptySize) {
    installAccessiblePictures();
    resize(emptySize_);
}

bool PictureControl::takesClicks() const {
    return isSignalConnected(QMetaMethod::fromSignal(&PictureControl::clicked));
}

QString PictureControl::spokenName() const {
    return accessibleName().isEmpty() ? toolTip().trimmed() : accessibleName();
}

bool PictureControl::event(QEvent* event) {
    if (event->type() == QEvent::ToolTipChange && accessibleName().isEmpty()) {
        // The tooltip is the name a screen reader reads: tell it the name changed.
        QAccessibleEvent nameChanged(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&nameChanged);
        QAccessibleEvent descriptionChanged(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&descriptionChanged);
    }
    return QWidget::event(event);
}

void PictureControl::setPicture(const QPixmap& picture) {
    picture_ = picture;
    // A @2x picture measures half its pixels: the control keeps the same place on any screen.
    resize(picture_.isNull() ? emptySize_ : picture_.deviceIndependentSize().toSize());
    update();
}

void PictureControl::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
}

void PictureControl::mousePressEvent(QMouseEvent* event) {
    click_.press(event);
}

void PictureControl::mouseReleaseEvent(QMouseEvent* event) {
    if (click_.release(event, *this)) {
        emit clicked();
    }
}

}  // namespace marble
