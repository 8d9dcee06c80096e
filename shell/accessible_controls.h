// What a screen reader learns of the window's labels and option buttons, beyond Qt's own.
#pragma once

#include <QAccessibleWidget>

class QLabel;
class QPushButton;
class QRadioButton;

namespace marble {

// A label reads as its text (or the name given to it), and isn't showing while a panel or the
// roll-up hides it.
class AccessibleLabel final : public QAccessibleWidget {
  public:
    explicit AccessibleLabel(QLabel* label);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;

  private:
    QLabel* label() const;
};

// A mode option button: checked or not, and its press or toggle clicks it.
class AccessibleOption final : public QAccessibleWidget {
  public:
    explicit AccessibleOption(QRadioButton* option);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

  private:
    QRadioButton* option() const;
};

// The name prompt's "Ok": pressable only where the mouse could click it, not while the roll-up
// hides it.
class AccessiblePushButton final : public QAccessibleWidget {
  public:
    explicit AccessiblePushButton(QPushButton* button);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

  private:
    QPushButton* button() const;
};

// Makes Qt's accessibility ask the classes above for every label, option and push button.
void installAccessibleControls();

}  // namespace marble
