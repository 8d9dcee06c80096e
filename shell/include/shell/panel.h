// A board panel: a borderless panel-blue frame that reports clicks on its bare background.
#pragma once

#include <QFrame>
#include <QPointer>
#include <functional>

#include "shell/layout.h"
#include "view/left_click.h"

namespace marble {

class Panel final : public QFrame {
    Q_OBJECT

  public:
    // Fills the panel with its controls; runs once, just before the panel is first shown.
    using Contents = std::function<void(Panel&)>;

    Panel(QWidget* parent, const QString& name, layout::TwipsRect place, Contents contents = {});

    // A hidden panel costs the window's first frame nothing: its labels, pictures and the fonts
    // they lay out come with its first show.
    void setVisible(bool visible) override;
    // The hot spot that opens and closes the panel; a screen reader names the panel's way out
    // after it.
    void setToggle(QWidget* hotSpot) { toggle_ = hotSpot; }
    QWidget* toggle() const { return toggle_; }

  signals:
    // A left press and release on the panel itself, not on a control inside it.
    void backgroundClicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    Contents contents_;
    LeftClick click_;
    QPointer<QWidget> toggle_;
};

// Panel blue behind the widget, grey text on it.
void paintPanelBlue(QWidget* widget);

}  // namespace marble
