// The panel's colours and its background click.
#include "shell/panel.h"

#include <QMouseEvent>
#include <utility>

#include "design/qt_palette.h"

namespace marble {

void paintPanelBlue(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, kPanelBlue);
    palette.setColor(QPalette::WindowText, kTextGrey);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

Panel::Panel(QWidget* parent, const QString& name, layout::TwipsRect place, Contents contents)
    : QFrame(parent), contents_(std::move(contents)) {
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
    setGeometry(layout::pixels(place));
    paintPanelBlue(this);
    hide();
}

void Panel::setVisible(bool visible) {
    if (visible && contents_) {
        // Made while the panel is still hidden, the controls show with it.
        const Contents contents = std::exchange(contents_, nullptr);
        contents(*this);
    }
    QFrame::setVisible(visible);
}

void Panel::mousePressEvent(QMouseEvent* event) {
    // An open panel takes every press over it: none reaches the board or the window's drag.
    click_.press(event);
}

void Panel::mouseReleaseEvent(QMouseEvent* event) {
    if (click_.release(event, *this)) {
        emit backgroundClicked();
    }
}

}  // namespace marble
