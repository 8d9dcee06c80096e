// The board's accessible children, made on demand and kept in Qt's accessibility cache.
#include "accessible_board.h"

#include <QAccessible>
#include <QWidget>
#include <utility>

#include "view/accessibility.h"
#include "view/board_widget.h"
#include "view/click_echo.h"
#include "view/reader_focus.h"
#include "view/scene/spoken_names.h"

namespace marble {

AccessibleBoard::AccessibleBoard(BoardWidget* board) : QAccessibleWidget(board) {}

AccessibleBoard::~AccessibleBoard() {
    for (const QAccessible::Id id : cells_) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

BoardWidget* AccessibleBoard::board() const {
    return static_cast<BoardWidget*>(widget());
}

int AccessibleBoard::childCount() const {
    return kCellCount;
}

QAccessibleInterface* AccessibleBoard::cell(int image) const {
    if (image < 1 || image > kCellCount) {
        return nullptr;
    }
    QAccessible::Id& id = cells_[image];
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(new AccessibleCell(board(), image));
    }
    return QAccessible::accessibleInterface(id);
}

void AccessibleBoard::renew(int image) {
    if (image >= 1 && image <= kCellCount && cells_[image] != 0) {
        QAccessible::deleteAccessibleInterface(std::exchange(cells_[image], 0));
    }
}

QAccessibleInterface* AccessibleBoard::child(int index) const {
    return cell(index + 1);
}

int AccessibleBoard::indexOfChild(const QAccessibleInterface* child) const {
    const auto* cell = dynamic_cast<const AccessibleCell*>(child);
    return cell != nullptr && cell->board() == board() ? cell->image() - 1 : -1;
}

QAccessibleInterface* AccessibleBoard::childAt(int x, int y) const {
    const int image = board()->imageAt(board()->mapFromGlobal(QPoint(x, y)));
    return image != 0 ? cell(image) : nullptr;
}

AccessibleCell::AccessibleCell(BoardWidget* board, int image) : board_(board), image_(image) {}

bool AccessibleCell::isValid() const {
    return !board_.isNull();
}

QObject* AccessibleCell::object() const {
    return nullptr;  // a cell is a part of the board, not an object of its own
}

QWindow* AccessibleCell::window() const {
    return board_ ? board_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* AccessibleCell::parent() const {
    return board_ ? QAccessible::queryAccessibleInterface(board_.data()) : nullptr;
}

QAccessibleInterface* AccessibleCell::child(int) const {
    return nullptr;
}

int AccessibleCell::childCount() const {
    return 0;
}

int AccessibleCell::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QAccessibleInterface* AccessibleCell::childAt(int, int) const {
    return nullptr;
}

QString AccessibleCell::text(QAccessible::Text t) const {
    if (t == QAccessible::Description) {
        return readerFocusDescription(board_.data(), image_);  // what the last move brought
    }
    if (t != QAccessible::Name || !board_) {
        return {};
    }
    return QString::fromStdString(cellName(board_->scene(), image_));
}

void AccessibleCell::setText(QAccessible::Text, const QString&) {}

QRect AccessibleCell::rect() const {
    if (!board_) {
        return {};
    }
    const QRect place = board_->imageRect(image_);
    return {board_->mapToGlobal(place.topLeft()), place.size()};
}

QAccessible::Role AccessibleCell::role() const {
    return QAccessible::Button;
}

QAccessible::State AccessibleCell::state() const {
    QAccessible::State state;
    if (!board_) {
        state.invalid = true;
        return state;
    }
    state.invisible = !board_->isVisible() || board_->imageRect(image_).isEmpty();
    state.offscreen = !state.invisible && board_->imageHidden(image_);
    // Under a panel, the prompt or the roll-up a cell can't be pressed; a reader hears it so.
    state.disabled = state.offscreen;
    state.focused = hasReaderFocus(board_.data(), image_);
    state.selectable = true;
    state.selected = board_->scene().selectedCell == image_;
    return state;
}

void* AccessibleCell::interface_cast(QAccessible::InterfaceType type) {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

bool AccessibleCell::pressable() const {
    const QAccessible::State now = state();
    return !now.invalid && !now.invisible && !now.offscreen;
}

QStringList AccessibleCell::actionNames() const {
    return offeredActions(pressable());
}

void AccessibleCell::doAction(const QString& action) {
    // Runs at once: nothing the click starts waits inside it, so the reader's call returns.
    if (actionNames().contains(action) && !echoesLastClick(rect())) {
        emit board_->cellClicked(image_);
    }
}

QStringList AccessibleCell::keyBindingsForAction(const QString&) const {
    return {};
}

void announceCellChange(BoardWidget& board, int image, bool selection) {
    auto* face = static_cast<AccessibleBoard*>(QAccessible::queryAccessibleInterface(&board));
    QAccessibleInterface* cell = face != nullptr ? face->cell(image) : nullptr;
    if (cell == nullptr) {
        return;
    }
    if (selection) {
        QAccessible::State changed;
        changed.selected = true;
        QAccessibleStateChangeEvent stateChanged(cell, changed);
        QAccessible::updateAccessibility(&stateChanged);
    }
    QAccessibleEvent nameChanged(cell, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
}

void renewCellFace(QWidget& board, int image) {
    if (auto* face =
            dynamic_cast<AccessibleBoard*>(QAccessible::queryAccessibleInterface(&board))) {
        face->renew(image);
    }
}

void installAccessibleBoard() {
    QAccessible::installFactory(faceFor<AccessibleBoard, BoardWidget>);
}

}  // namespace marble
