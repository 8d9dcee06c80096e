// What a screen reader needs of the window beyond each control's own face: the window as a
// window, the panels as dialogs, every change of what can be seen or pressed sent as it happens,
// and the window active when it first appears.
#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QObject>
#include <QPointer>

#include "view/speech/narrator.h"

namespace marble {

class BoardWidget;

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

// What the name prompt asks for, with the name its box already holds ("Введите ваше имя: Ann");
// empty for any other widget.
QString promptRequest(const QWidget& prompt);

// Makes Qt's accessibility ask the classes above for the window, the panels and the prompt.
void installWindowAccessibility();
// Every face of the game at once: the window's, the board's, the pictures' and the controls'.
// Called before anything can ask for one (Qt 6.8's setWindowTitle asks for the window's), since
// an interface Qt made without them stays in its cache.
void installAccessibleFaces();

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
    // After every intent, with what the window now shows on `board`: tells the reader what the
    // narrator makes of it, as the announced cell becoming its current object. Nothing is told
    // while the window is rolled up (the change is taken all the same, and not told later).
    void heard(const Snapshot& snapshot, const Scene& scene, BoardWidget& board);
    // The title strip's roll-up and exit hot spots, which the reader is told about.
    void setWindowSpots(QWidget* rollUp, QWidget* exit);
    // Before the program ends by the exit hot spot: tells a listening reader, and says whether
    // one listens; the window then waits kLastWordsMs, so the reader can ask what it was told.
    bool tellQuitting();

    static constexpr int kLastWordsMs = 400;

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
    // Tells the reader `description` about `object`'s accessible (its child `child`, from 1 up):
    // an announcement where Qt has them, else as its description while it becomes the current
    // object.
    void tell(QObject* object, int child, const QString& description);
    // Whether a left click on the window landed on cell image `image` just now.
    bool clickedOn(int image) const;
    // Makes a board cell the current object, described by `description`.
    void backToBoard(const QString& description);
    // What to tell on when cell image `image` is hidden: the panel or prompt over it, or on the
    // options panel its option in force; null while the cell is in sight.
    QWidget* coverOf(int image) const;

    QWidget& window_;
    Narrator narrator_;
    QHash<QString, Seen> seen_;  // by the accessible's place in the tree
    bool comparing_ = false;
    bool shownOnce_ = false;
    BoardWidget* board_ = nullptr;
    int lastCell_ = 0;  // the cell the narration last told, 1..81
    bool rolledUp_ = false;
    QPointer<QWidget> rollUpSpot_;
    QPointer<QWidget> exitSpot_;
};

}  // namespace marble
