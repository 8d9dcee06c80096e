// Frame4, the name prompt: a panel on the window that waits, dispatching events, for a name.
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

    // Shows the panel and returns the name that "Ok" accepted, UTF-8. Every handler of the window
    // runs meanwhile; one that ends the game again waits here a second time, inside the first
    // wait, and one accepted name ends both, which both return.
    std::string registration();
    // Command1_Click: the "Ok" button; accepts a non-empty name and hides the panel.
    void Command1_Click();

    QLineEdit* text1() const { return text1_; }
    QPushButton* command1() const { return command1_; }

  private:
    std::string accepted_;  // the name of the last "Ok", which every wait that it ends returns
    QLabel* label14_;
    QLineEdit* text1_;
    QPushButton* command1_;
};

}  // namespace marble
