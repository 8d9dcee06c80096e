// Frame4, the name prompt: a panel on the window that takes the name a game over waits for.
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

    // Command1_Click: the "Ok" button; hands on a non-empty name. The window shows and hides the
    // panel while the game says names wait.
    void Command1_Click();

    QLineEdit* text1() const { return text1_; }
    QPushButton* command1() const { return command1_; }

  signals:
    // The text box's name, whole and UTF-8, at a click on "Ok".
    void nameAccepted(const std::string& name);

  protected:
    // Hidden, the box gives up the keyboard focus and the input method's panel goes.
    void hideEvent(QHideEvent* event) override;

  private:
    QLabel* label14_;
    QLineEdit* text1_;
    QPushButton* command1_;
};

}  // namespace marble
