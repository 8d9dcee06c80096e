// Frame3, the options panel: the rules in words and the two mode option buttons.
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

    Panel* frame() const { return frame3_; }

  signals:
    // Emitted only when the selection moves to that button; the selected one clicked again is
    // no selection.
    void option1Selected();
    void option2Selected();

  private:
    // The panel's controls, made at its first show.
    void fill(double devicePixelRatio);

    Panel* frame3_;
    QButtonGroup* group_ = nullptr;
};

}  // namespace marble
