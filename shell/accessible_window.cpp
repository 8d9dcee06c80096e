// The window's and the panels' accessible faces.
#include "accessible_window.h"

#include <QAccessible>
#include <QGroupBox>
#include <QWidget>

#include "shell/game_window.h"
#include "shell/name_prompt.h"
#include "shell/panel.h"
#include "view/accessibility.h"
#include "view/board_widget.h"
#include "view/click_echo.h"
#include "view/reader_focus.h"

#include "accessible_controls.h"
#include "panel_way_out.h"
#include "screen_reader_link.h"

namespace marble {

AccessibleWindow::AccessibleWindow(QWidget* window)
    : QAccessibleWidget(window, QAccessible::Window) {}

QAccessible::State AccessibleWindow::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // Adds to Qt's answer and never clears it: the window counts as focused if either Qt or the
    // reader's focus says so.
    state.focused = state.focused || hasReaderFocus(widget());
    return state;
}

AccessiblePanel::AccessiblePanel(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Dialog) {}

AccessiblePanel::~AccessiblePanel() {
    // Zero means the way out was never asked for. Otherwise it must be deleted through its id,
    // because Qt's cache owns it and it would outlive the panel it points to.
    if (wayOut_ != 0) {
        QAccessible::deleteAccessibleInterface(wayOut_);
    }
}

QAccessibleInterface* AccessiblePanel::wayOut() const {
    // This class also serves the name prompt, which isn't a Panel; the failed cast is what leaves
    // the prompt without a way out.
    auto* panel = qobject_cast<Panel*>(widget());
    if (panel == nullptr) {
        return nullptr;
    }
    if (wayOut_ == 0) {
        // Registered once and then looked up by id, so each call gives the same object;
        // indexOfChild relies on that when it compares pointers.
        wayOut_ = QAccessible::registerAccessibleInterface(new PanelWayOut(panel));
    }
    return QAccessible::accessibleInterface(wayOut_);
}

int AccessiblePanel::childCount() const {
    // Tests the same cast as wayOut, so the count agrees with child without creating the way out
    // just to count it.
    return QAccessibleWidget::childCount() + (qobject_cast<Panel*>(widget()) != nullptr ? 1 : 0);
}

QAccessibleInterface* AccessiblePanel::child(int index) const {
    const int own = QAccessibleWidget::childCount();
    // The way out comes after Qt's own children: with four of those, indexes 0 to 3 are Qt's and 4
    // is the way out. For the prompt that last index gives null.
    return index == own ? wayOut() : QAccessibleWidget::child(index);
}

int AccessiblePanel::indexOfChild(const QAccessibleInterface* child) const {
    // The null check matters for the prompt: its way out is null as well, and a null child would
    // otherwise match it and be given an index.
    if (child != nullptr && child == wayOut()) {
        return QAccessibleWidget::childCount();
    }
    return QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface* AccessiblePanel::childAt(int x, int y) const {
    QAccessibleInterface* out = wayOut();
    // Asked before the child widgets, so the way out wins wherever its rectangle overlaps one of
    // them.
    if (out != nullptr && out->rect().contains(x, y)) {
        return out;
    }
    return QAccessibleWidget::childAt(x, y);
}

QStringList AccessiblePanel::actionNames() const {
    QAccessibleInterface* out = wayOut();
    // The panel's actions are the way out's own, which keeps the two from drifting apart.
    // PanelWayOut has to supply an action interface, since it is used here unchecked.
    return out != nullptr ? out->actionInterface()->actionNames() : QStringList{};
}

void AccessiblePanel::doAction(const QString& action) {
    if (QAccessibleInterface* out = wayOut()) {
        out->actionInterface()->doAction(action);
    }
}

QAccessible::State AccessiblePanel::state() const {
    QAccessible::State state = stateOnWindow(QAccessibleWidget::state(), *widget(), false);
    // Replaces Qt's focus flag instead of adding to it, unlike the window's state.
    state.focused = hasReaderFocus(widget());
    return state;
}

QString AccessiblePanel::text(QAccessible::Text t) const {
    // Comes before the prompt's request below, so while there is such a description it is the one
    // read.
    if (t == QAccessible::Description && !readerFocusDescription(widget()).isEmpty()) {
        return readerFocusDescription(widget());  // what the game told as it came back
    }
    // A name set on the widget takes precedence and is left to Qt; the title is only the fallback.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        // The name prompt is named by its caption, "Регистрация".
        if (const auto* box = qobject_cast<const QGroupBox*>(widget())) {
            return box->title();
        }
    }
    if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty()) {
        // Where Qt has announcements the prompt's request is announced instead: Orca 48 on
        // Debian 13 speaks a dialog's description twice.
        const QString request = promptRequest(*widget());
        if (!request.isEmpty() && !readerTakesAnnouncements()) {
            return request;
        }
    }
    return QAccessibleWidget::text(t);
}

void installWindowAccessibility() {
    QAccessible::installFactory(faceFor<AccessibleWindow, GameWindow>);
    QAccessible::installFactory(faceFor<AccessiblePanel, Panel>);
    // The prompt shares the panels' face, and the casts inside it tell the two apart.
    QAccessible::installFactory(faceFor<AccessiblePanel, NamePrompt>);
}

}  // namespace marble
