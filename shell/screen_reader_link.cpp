// The state changes that keep a screen reader's picture of the window right, and what the
// narrator tells it after every intent.
#include "screen_reader_link.h"

#include <QAccessible>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>

#include "shell/game_window.h"
#include "shell/name_prompt.h"
#include "shell/panel.h"
#include "view/accessibility.h"
#include "view/board_widget.h"
#include "view/click_echo.h"
#include "view/reader_focus.h"

#include "accessible_controls.h"
#include "accessible_window.h"
#include "panel_way_out.h"

namespace marble {

QString promptRequest(const QWidget& prompt) {
    // What the prompt asks for, the caption of its name box, and the name the box already
    // holds: "Введите ваше имя: Ann".
    for (const QLabel* label : prompt.findChildren<QLabel*>()) {
        if (const auto* box = qobject_cast<const QLineEdit*>(label->buddy())) {
            return box->text().isEmpty() ? label->text()
                                         : label->text() + QLatin1Char(' ') + box->text();
        }
    }
    return {};
}

namespace {

// The accessible's place below the window, the same however often it is asked for: a widget's
// own accessible by the widget, a virtual child (a cell) by its parent's place and its index.
QString placeOf(QAccessibleInterface* iface, const QString& parentPlace, int index) {
    QObject* object = iface->object();
    if (object != nullptr && QAccessible::queryAccessibleInterface(object) == iface) {
        return QString::number(reinterpret_cast<quintptr>(object), 16);
    }
    return parentPlace + QLatin1Char('/') + QString::number(index);
}

}  // namespace

void installAccessibleFaces() {
    installBoardAccessibility();
    installAccessibleControls();
    installWindowAccessibility();
}

ScreenReaderLink::ScreenReaderLink(QWidget& window) : QObject(&window), window_(window) {
    installWindowAccessibility();
    dropClickEchoes();
    QAccessible::installActivationObserver(this);
    window_.installEventFilter(this);
    for (QObject* child : window_.children()) {
        watch(child);
    }
}

ScreenReaderLink::~ScreenReaderLink() {
    QAccessible::removeActivationObserver(this);
}

void ScreenReaderLink::accessibilityActiveChanged(bool active) {
    if (active) {
        compareSoon();
    } else {
        seen_.clear();
    }
}

void ScreenReaderLink::watch(QObject* child) {
    if (child->isWidgetType()) {
        child->installEventFilter(this);
    }
}

bool ScreenReaderLink::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ChildAdded:
            if (watched == &window_) {
                watch(static_cast<QChildEvent*>(event)->child());
            }
            break;
        case QEvent::Show:
            if (watched == &window_ && !shownOnce_) {
                shownOnce_ = true;
                // As an application's window does when it opens: a reader starts from the window
                // that is active. Qt asks once the window is mapped.
                window_.activateWindow();
            }
            compareSoon();
            break;
        case QEvent::Hide:
        case QEvent::ZOrderChange:
            compareSoon();
            break;
        case QEvent::Resize:
            if (watched == &window_) {
                compareSoon();  // rolled up or back
            }
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

void ScreenReaderLink::heard(const std::optional<Announcement>& said, BoardWidget& board) {
    if (!QAccessible::isActive()) {
        return;  // a reader that comes later hears from the next intent on
    }
    board_ = &board;
    // The one place the game's narration reaches the reader.
    if (!said) {
        return;
    }
    lastCell_ = said->image;
    // Rolled up, the window ends above the board.
    if (board.geometry().top() >= window_.height()) {
        return;
    }
    const QString more = QString::fromStdString(said->more);
    if (!readerTakesAnnouncements()) {
        // What opened the prompt (a game over with its score) is told with the prompt, which comes
        // into sight as the next current object: a reader speaks only the last of two focus
        // moves made one right after the other.
        const NamePrompt* prompt = window_.findChild<NamePrompt*>();
        if (prompt != nullptr && comingIntoSight(*prompt) && !more.isEmpty()) {
            promptNews_ = more;  // the prompt, not a cell, is where the reader then is
            return;
        }
    }
    if (QWidget* cover = coverOf(said->image)) {
        // The cell lies under an open panel (a new game from the options' mode switch): told on
        // the panel's option in force, where the reader is, not on a cell it can't reach.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&board);
        QAccessibleInterface* cell = face != nullptr ? face->child(said->image - 1) : nullptr;
        const QString name = cell != nullptr ? cell->text(QAccessible::Name) : QString();
        tell(cover, 0, more.isEmpty() ? name : more);
        return;
    }
    tell(&board, said->image, more);
}

bool ScreenReaderLink::comingIntoSight(const QWidget& widget) const {
    // By the accessible's place, as compareNow keeps it; a first look tells no arrival.
    const auto seen = seen_.constFind(QString::number(reinterpret_cast<quintptr>(&widget), 16));
    return widget.isVisible() && !seen_.isEmpty() && (seen == seen_.constEnd() || !seen->showing);
}

QWidget* ScreenReaderLink::coverOf(int image) const {
    if (board_ == nullptr || !board_->imageHidden(image)) {
        return nullptr;
    }
    // The topmost panel or prompt in sight: the last one stacked.
    QWidget* cover = nullptr;
    for (QObject* child : window_.children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget != nullptr && widget->isVisible() &&
            (qobject_cast<Panel*>(widget) != nullptr || qobject_cast<NamePrompt*>(widget))) {
            cover = widget;
        }
    }
    // On the options panel, the option now in force: the reader hears the rules with the game.
    if (cover != nullptr) {
        for (QRadioButton* option : cover->findChildren<QRadioButton*>()) {
            if (option->isChecked()) {
                return option;
            }
        }
    }
    return cover;
}

void ScreenReaderLink::tell(QObject* object, int child, const QString& description) {
    if (!readerTakesAnnouncements()) {
        if (child > 0 && object == board_ && (hasReaderFocus(object, child) || clickedOn(child))) {
            // A reader ignores a focus on what it holds as its current object: the cell told
            // again (the ball that just arrived, selected) and the cell a reader's click just
            // landed on (Orca makes that its current object, silently) are told as new objects.
            renewCellFace(*board_, child);
            clearReaderFocus();
        }
        moveReaderFocus(object, child, description);
        return;
    }
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    if (face != nullptr && child > 0) {
        face = face->child(child - 1);
    }
    QString text = face != nullptr ? face->text(QAccessible::Name) : QString();
    if (description.contains(text)) {
        text = description;  // a new game names its first ball among the others
    } else if (!description.isEmpty()) {
        text += (text.isEmpty() ? QString() : QStringLiteral(". ")) + description;
    }
    announceToReader(object, text);
}

bool ScreenReaderLink::clickedOn(int image) const {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(board_);
    QAccessibleInterface* cell = face != nullptr ? face->child(image - 1) : nullptr;
    return cell != nullptr && echoesLastClick(cell->rect());
}

void ScreenReaderLink::backToBoard(const QString& description) {
    if (board_ == nullptr) {
        return;
    }
    // The selected ball, else the cell last told, else row 1, column 1.
    int image = board_->scene().selectedCell;
    if (image == 0) {
        image = lastCell_ != 0 ? lastCell_ : 1;
    }
    if (readerTakesAnnouncements()) {
        moveReaderFocus(board_, image);
        announceToReader(board_, description);
    } else {
        moveReaderFocus(board_, image, description);
    }
}

void ScreenReaderLink::setWindowSpots(QWidget* rollUp, QWidget* exit) {
    rollUpSpot_ = rollUp;
    exitSpot_ = exit;
}

bool ScreenReaderLink::tellQuitting() {
    if (!QAccessible::isActive() || exitSpot_ == nullptr) {
        return false;
    }
    tell(exitSpot_, 0, QStringLiteral("Выход из игры"));
    return true;
}

void ScreenReaderLink::compareSoon() {
    if (comparing_ || !QAccessible::isActive()) {
        return;
    }
    comparing_ = true;
    QTimer::singleShot(0, this, &ScreenReaderLink::compareNow);
}

void ScreenReaderLink::compareNow() {
    comparing_ = false;
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window_);
    if (root == nullptr) {
        return;
    }
    QHash<QString, Seen> now;
    // The changes are told after the panel or prompt that came into sight (the last one found,
    // which lies on top): a reader then reads it first, not after a hundred cells.
    QObject* cameIntoSight = nullptr;
    QObject* wentOutOfSight = nullptr;
    QList<std::pair<QAccessibleInterface*, QAccessible::Event>> showingChanged;
    QList<QAccessibleInterface*> pressableChanged;
    struct Step {
        QAccessibleInterface* iface;
        QString place;
    };
    const bool firstLook = seen_.isEmpty();
    QList<Step> pending{{root, QStringLiteral("window")}};
    while (!pending.isEmpty()) {
        const Step step = pending.takeFirst();
        QAccessibleInterface* iface = step.iface;
        const QAccessible::State state = iface->state();
        const Seen seen{!state.invisible, !state.invisible && !state.offscreen, !state.disabled};
        now.insert(step.place, seen);
        const auto before = seen_.constFind(step.place);
        const bool known = before != seen_.constEnd();
        // A widget shown or hidden itself has had Qt's own event; a cover coming or going has
        // had none.
        if (known && before->visible == seen.visible && before->showing != seen.showing) {
            showingChanged.append(
                {iface, seen.showing ? QAccessible::ObjectShow : QAccessible::ObjectHide});
        }
        if (known && before->pressable != seen.pressable) {
            pressableChanged.append(iface);
        }
        // The prompt is made when it first shows, so it comes into sight unseen before.
        if (!firstLook && iface->role() == QAccessible::Dialog && seen.showing &&
            (!known || !before->showing)) {
            cameIntoSight = iface->object();
        }
        if (iface->role() == QAccessible::Dialog && known && before->showing && !seen.showing) {
            wentOutOfSight = iface->object();
        }
        if (!seen.showing && iface->object() != nullptr && hasReaderFocus(iface->object())) {
            clearReaderFocus();
        }
        const int count = iface->childCount();
        for (int i = 0; i < count; ++i) {
            if (QAccessibleInterface* child = iface->child(i)) {
                pending.append({child, placeOf(child, step.place, i)});
            }
        }
    }
    seen_ = std::move(now);
    // What came back into sight comes as new accessibles, before anything is told on them; the
    // old ones are told nothing more.
    for (auto change = showingChanged.begin(); change != showingChanged.end();) {
        QAccessibleInterface* face = change->first;
        if (change->second == QAccessible::ObjectShow && renewFaceBackInSight(face)) {
            pressableChanged.removeAll(face);
            change = showingChanged.erase(change);
        } else {
            ++change;
        }
    }
    // Rolled up, the window ends above the board.
    const bool rolledUp = board_ != nullptr && board_->geometry().top() >= window_.height();
    const bool rolled = !firstLook && rolledUp != rolledUp_;
    rolledUp_ = rolledUp;
    const QString restored = QStringLiteral("Окно развёрнуто");
    if (rolled && rolledUp) {
        if (rollUpSpot_ != nullptr) {
            tell(rollUpSpot_, 0, QStringLiteral("Окно свёрнуто"));
        }
    } else if (cameIntoSight != nullptr) {
        QString news = rolled ? restored : QString();
        if (const auto* prompt = qobject_cast<NamePrompt*>(cameIntoSight);
            prompt != nullptr && !promptNews_.isEmpty()) {
            news = promptNews_ + QStringLiteral(". ") + promptRequest(*prompt);
        }
        promptNews_.clear();
        moveReaderFocus(cameIntoSight, 0, news);
        if (readerTakesAnnouncements()) {
            const auto* widget = qobject_cast<QWidget*>(cameIntoSight);
            announceToReader(cameIntoSight, rolled              ? restored
                                            : widget != nullptr ? promptRequest(*widget)
                                                                : QString());
        }
    } else if (rolled) {
        backToBoard(restored);
    } else if (wentOutOfSight != nullptr && !rolledUp && !readerFocusWithin(board_)) {
        // A panel or the prompt closed and nothing took its place: back to the board, where
        // the reader's current object was before it.
        const QString name = wentOutOfSight->property("accessibleName").toString();
        backToBoard(qobject_cast<Panel*>(wentOutOfSight) != nullptr
                        ? QStringLiteral("Панель закрыта: ") + name
                        : QString());
    }
    for (const auto& [iface, type] : showingChanged) {
        QAccessibleEvent showing(iface, type);
        QAccessible::updateAccessibility(&showing);
    }
    for (QAccessibleInterface* iface : pressableChanged) {
        QAccessible::State changed;
        changed.disabled = true;
        QAccessibleStateChangeEvent pressable(iface, changed);
        QAccessible::updateAccessibility(&pressable);
    }
}

}  // namespace marble
