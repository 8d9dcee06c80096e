// The window's and its panels' faces for a screen reader: a window named by its title, and
// dialogs named by what they show.
#pragma once

#include <QAccessibleWidget>
#include <optional>

#include "view/speech/narrator.h"

namespace marble {

// The game's window: a window (a frame, to AT-SPI) named by its title.
class AccessibleWindow final : public QAccessibleWidget {
  public:
    explicit AccessibleWindow(QWidget* window);

    QAccessible::State state() const override;
};

// A board panel or the name prompt: a dialog named by what it shows. It is not showing while the
// roll-up hides it, and says it is focused while it is the screen reader's current object. A
// board panel has a way out among its children (PanelWayOut) and a press action of its own, each
// closing it as a click on its background does; the prompt is described by what it asks and the
// name its box already holds.
class AccessiblePanel final : public QAccessibleWidget {
  public:
    explicit AccessiblePanel(QWidget* panel);
    ~AccessiblePanel() override;

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

  private:
    // The way out, made the first time it is asked for; null for the prompt.
    QAccessibleInterface* wayOut() const;

    mutable QAccessible::Id wayOut_ = 0;  // in Qt's accessibility cache, which owns it
};

// Makes Qt's accessibility ask the classes above for the window, the panels and the prompt.
void installWindowAccessibility();

}  // namespace marble
