// ScreenReaderLink: what a screen reader needs of the window beyond the faces of its controls
// and panels: every change of what can be seen or pressed sent as it happens, what the narrator
// makes of each intent, and the window active when it first appears.
#pragma once

#include <QAccessibleWidget>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <optional>

#include "view/speech/narrator.h"

namespace marble {

class BoardWidget;

// What the name prompt asks for, with the name its box already holds ("Введите ваше имя: Ann");
// empty for any other widget.
QString promptRequest(const QWidget& prompt);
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
    // After every intent, with what the session's narrator made of it (GameSession::narration)
    // and the board it speaks of: tells the reader, as the announced cell becoming its current
    // object or, where Qt has them, as an announcement. Nothing is told while the window is
    // rolled up (nor later).
    void heard(const std::optional<Announcement>& said, BoardWidget& board);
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
    // Whether `widget` is in sight now and was not at the last comparison.
    bool comingIntoSight(const QWidget& widget) const;

    QWidget& window_;
    QHash<QString, Seen> seen_;  // by the accessible's place in the tree
    bool comparing_ = false;
    bool shownOnce_ = false;
    BoardWidget* board_ = nullptr;
    int lastCell_ = 0;  // the cell the narration last told, 1..81
    // What the narration told as the prompt came, to be told with it (focus path only).
    QString promptNews_;
    bool rolledUp_ = false;
    QPointer<QWidget> rollUpSpot_;
    QPointer<QWidget> exitSpot_;
};

}  // namespace marble
