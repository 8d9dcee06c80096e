// The name prompt (Frame4): a panel on the window that takes the name a game over waits for.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>

namespace marble {

class NamePrompt final : public QGroupBox {
    Q_OBJECT

  public:
    explicit NamePrompt(QWidget* window);

    // Command1_Click: a click on "Ok"; hands on a non-empty name. The window shows and hides the
    // panel while the game says names wait.
    void okClicked();

    QLineEdit* nameBox() const { return nameBox_; }
    QPushButton* okButton() const { return okButton_; }

  signals:
    // The text box's name, whole and UTF-8, at a click on "Ok".
    void nameAccepted(const std::string& name);

  protected:
    // Hidden, the box gives up the keyboard focus and the input method's panel goes.
    void hideEvent(QHideEvent* event) override;

  private:
    QLabel* nameLabel_;
    QLineEdit* nameBox_;
    QPushButton* okButton_;
};

}  // namespace marble
