// The picture control's sizing, painting and click detection.
#include "picture_control.h"

#include <QMouseEvent>
#include <QPainter>

namespace marble {

PictureControl::PictureControl(QWidget* parent, QSize emptySize)
    : QWidget(parent), emptySize_(emptySize) {
    resize(emptySize_);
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
