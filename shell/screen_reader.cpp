// The window's and the panels' accessible faces, and the state changes that keep a reader's
// picture of the window right.
#include "screen_reader.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include "shell/form1.h"
#include "shell/name_prompt.h"
#include "shell/panel.h"
#include "view/accessibility.h"
#include "view/reader_focus.h"

namespace marble {

AccessibleWindow::AccessibleWindow(QWidget* window)
    : QAccessibleWidget(window, QAccessible::Window) {}

QAccessible::State AccessibleWindow::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.focused = state.focused || hasReaderFocus(widget());
    return state;
}

AccessiblePanel::AccessiblePanel(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Dialog) {}

QAccessible::State AccessiblePanel::state() const {
    QAccessible::State state = stateOnWindow(QAccessibleWidget::state(), *widget(), false);
    state.focused = hasReaderFocus(widget());
    return state;
}

QString AccessiblePanel::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        // The name prompt is named by its caption, "Регистрация".
        if (const auto* box = qobject_cast<const QGroupBox*>(widget())) {
            return box->title();
        }
    }
    if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty()) {
        // The prompt says what it asks for: the caption of its name box, "Введите ваше имя:".
        for (const QLabel* label : widget()->findChildren<QLabel*>()) {
            if (label->buddy() != nullptr) {
                return label->text();
            }
        }
    }
    return QAccessibleWidget::text(t);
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

void installWindowAccessibility() {
    installFactoryOnce(faceFor<AccessibleWindow, Form1>);
    installFactoryOnce(faceFor<AccessiblePanel, Panel>);
    installFactoryOnce(faceFor<AccessiblePanel, NamePrompt>);
}

ScreenReaderLink::ScreenReaderLink(QWidget& window) : QObject(&window), window_(window) {
    installWindowAccessibility();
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

void ScreenReaderLink::heard(const std::optional<Announcement>& said, QWidget& board) {
    if (!QAccessible::isActive()) {
        return;  // a reader that comes later hears from the next intent on
    }
    // Rolled up, the window ends above the board.
    if (!said || board.geometry().top() >= window_.height()) {
        return;
    }
    moveReaderFocus(&board, said->image, QString::fromStdString(said->more));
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
    if (cameIntoSight != nullptr) {
        moveReaderFocus(cameIntoSight);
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
