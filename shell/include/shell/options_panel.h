// The options panel (Frame3): the rules in words and the two mode option buttons.
#pragma once

#include <QButtonGroup>
#include <QObject>
#include <QRadioButton>

#include "shell/panel.h"

namespace marble {

class OptionsPanel final : public QObject {
    Q_OBJECT

  public:
    explicit OptionsPanel(QWidget* window);

    Panel* frame() const { return panel_; }

  signals:
    // Option1_Click, Option2_Click: only when the selection moves to that button; the selected one
    // clicked again is no selection.
    void linesSelected();
    void blockSelected();

  private:
    // The panel's controls, made at its first show.
    void fill(double devicePixelRatio);

    Panel* panel_;
    QButtonGroup* group_ = nullptr;
};

}  // namespace marble
