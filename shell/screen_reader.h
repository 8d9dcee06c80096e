// What a screen reader needs of the window beyond each control's own face: the window as a
// window, the panels as dialogs, every change of what can be seen or pressed sent as it happens,
// and the window active when it first appears.
#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QObject>
#include <QPointer>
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
// roll-up hides it, and says it is focused while it is the screen reader's current object.
class AccessiblePanel final : public QAccessibleWidget {
  public:
    explicit AccessiblePanel(QWidget* panel);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
};

// Makes Qt's accessibility ask the classes above for the window, the panels and the prompt.
void installWindowAccessibility();

// Follows one window for a screen reader. Whenever a panel or the prompt shows or hides, or the
// window rolls up or back, it compares what each accessible below the window says of itself
// (showing, pressable) with what it said before and sends a state change for each difference
// that Qt doesn't send itself, so a reader that keeps states (Orca does) stays right. A panel or
// prompt that comes into sight becomes the reader's current object, which makes a reader read
// it. The first show of the window asks for it to be the active one. Costs nothing while no
// assistive technology listens.
class ScreenReaderLink final : public QObject, public QAccessible::ActivationObserver {
    Q_OBJECT

  public:
    explicit ScreenReaderLink(QWidget& window);
    ~ScreenReaderLink() override;

    // Compares at once rather than after the current event (tests; a caller that just changed
    // what covers what).
    void compareNow();
    // After every intent, with what the session's narrator made of it (GameSession::narration)
    // and the board it speaks of: tells the reader, as the announced cell becoming its current
    // object. Nothing is told while the window is rolled up (nor later).
    void heard(const std::optional<Announcement>& said, QWidget& board);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A reader that comes later: what the window looks like then is where its changes start.
    void accessibilityActiveChanged(bool active) override;

  private:
    struct Seen {
        bool visible = false;  // Qt's own show and hide events cover a change of this
        bool showing = false;
        bool pressable = false;
    };
    // Runs compareNow() once the current event is done, once however many changes came.
    void compareSoon();
    void watch(QObject* child);

    QWidget& window_;
    QHash<QString, Seen> seen_;  // by the accessible's place in the tree
    bool comparing_ = false;
    bool shownOnce_ = false;
};

}  // namespace marble
