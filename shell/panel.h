// A board panel: a borderless panel-blue frame that reports clicks on its bare background.
#pragma once

#include <QFrame>

#include "layout.h"
#include "left_click.h"

namespace marble {

class Panel final : public QFrame {
    Q_OBJECT

  public:
    Panel(QWidget* parent, const QString& name, layout::TwipsRect place);

  signals:
    // A left press and release on the panel itself, not on a control inside it.
    void backgroundClicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    LeftClick click_;
};

// Panel blue behind the widget, grey text on it.
void paintPanelBlue(QWidget* widget);

}  // namespace marble
