// A picture control: shows a picture at its own size, takes clicks over its whole rectangle.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QWidget>

#include "view/left_click.h"

namespace marble {

class PictureControl : public QWidget {
    Q_OBJECT

  public:
    // `emptySize` is the control's size while it holds no picture.
    explicit PictureControl(QWidget* parent, QSize emptySize);

    // A null pixmap takes the picture away: the control turns invisible but keeps taking clicks.
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }
    // Whether anything listens to clicked(): hot spots and cells do, the previews don't.
    bool takesClicks() const;
    // What a screen reader reads as the name: the name given, else the tooltip.
    virtual QString spokenName() const;
    // Whether the control can stand for a selected ball (only a cell can), and whether it does.
    virtual bool canBeSelected() const { return false; }
    virtual bool isSelected() const { return false; }

  signals:
    // A left press and release both on this control.
    void clicked();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QSize emptySize_;
    QPixmap picture_;
    LeftClick click_;
};

}  // namespace marble
