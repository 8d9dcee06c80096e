// Frame4, the name prompt: a panel on the window that waits, dispatching events, for a name.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace marble {

class Game;

class NamePrompt final : public QGroupBox {
    Q_OBJECT

  public:
    // An accepted name goes into `game`'s playerName.
    NamePrompt(QWidget* window, Game& game);

    // Shows the panel and returns once "Ok" has accepted a name. Every handler of the window runs
    // meanwhile; one that ends the game again waits here a second time, inside the first wait,
    // and one accepted name ends both.
    void registration();
    // Command1_Click: the "Ok" button; accepts a non-empty name into the game and hides the panel.
    void Command1_Click();

    QLineEdit* text1() const { return text1_; }
    QPushButton* command1() const { return command1_; }

  private:
    Game& game_;
    QLabel* label14_;
    QLineEdit* text1_;
    QPushButton* command1_;
};

}  // namespace marble
