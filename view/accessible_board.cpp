// The board's accessible children, made on demand and kept in Qt's accessibility cache.
#include "accessible_board.h"

#include <QAccessible>
#include <QWidget>
#include <utility>

#include "view/accessibility.h"
#include "view/board_widget.h"
#include "view/reader_focus.h"
#include "view/scene/spoken_names.h"

namespace marble {

// Presents the board to a screen reader as a pane of cell faces and sends out news of them. A face
// is made when its cell is first looked up, by index, by point or for an announcement, and is
// registered with Qt; the board's face keeps only the id. Lookup fills that id, renewal clears it,
// and the destructor deletes the faces still registered. A cell's face stores just its image
// number and its host, and reads name, place and state from the board widget at each call.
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
    // A reference, so the new id lands in the array and the next lookup finds the same face.
    QAccessible::Id& id = cells_[image];
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(new AccessibleCell(board(), image));
    }
    return QAccessible::accessibleInterface(id);
}

void AccessibleBoard::renew(int image) {
    if (image >= 1 && image <= kCellCount && cells_[image] != 0) {
        // The slot is emptied as the id is taken, so it doesn't keep the id of a deleted face.
        // Pointers to this cell's face obtained earlier are dangling afterwards.
        QAccessible::deleteAccessibleInterface(std::exchange(cells_[image], 0));
    }
}

QAccessibleInterface* AccessibleBoard::child(int index) const {
    // Children count from 0 and images from 1: child 0 is image 1, child 80 is image 81. An index
    // out of range comes back null from cell().
    return cell(index + 1);
}

int AccessibleBoard::indexOfChild(const QAccessibleInterface* child) const {
    const auto* cell = dynamic_cast<const AccessibleCell*>(child);
    // A face that isn't a cell, or is a cell of another board, gives -1.
    return cell != nullptr && cell->board() == board() ? cell->image() - 1 : -1;
}

QAccessibleInterface* AccessibleBoard::childAt(int x, int y) const {
    // The point comes in screen coordinates. Where two images overlap, imageAt picks the higher
    // number, the one painted on top.
    const int image = board()->imageAt(board()->mapFromGlobal(QPoint(x, y)));
    return image != 0 ? cell(image) : nullptr;
}

AccessibleCell::AccessibleCell(BoardWidget* board, int image)
    : AccessiblePressableLeaf(board), image_(image) {}

BoardWidget* AccessibleCell::board() const {
    return static_cast<BoardWidget*>(host());
}

QString AccessibleCell::text(QAccessible::Text t) const {
    if (t == QAccessible::Description) {
        return readerFocusDescription(board(), image_);  // what the last move brought
    }
    if (t != QAccessible::Name || board() == nullptr) {
        return {};
    }
    return QString::fromStdString(cellName(board()->scene(), image_));
}

QRect AccessibleCell::place() const {
    // rect() calls this only after checking that the host still exists.
    return board()->imageRect(image_);
}

QAccessible::State AccessibleCell::state() const {
    QAccessible::State state;
    const BoardWidget* board = this->board();
    if (board == nullptr) {
        state.invalid = true;
        return state;
    }
    state.invisible = !board->isVisible() || board->imageRect(image_).isEmpty();
    // A cell without a picture has an empty rectangle, which imageHidden would also call hidden;
    // the first test keeps it invisible only. Either flag stops the base class from offering a
    // press.
    state.offscreen = !state.invisible && board->imageHidden(image_);
    // Under a panel, the prompt or the roll-up a cell can't be pressed; a reader hears it so.
    state.disabled = state.offscreen;
    state.focused = hasReaderFocus(board, image_);
    state.selectable = true;
    state.selected = board->scene().selectedCell == image_;
    return state;
}

void AccessibleCell::press() {
    // The same signal a mouse click sends, so both kinds of press take one path from here on.
    emit board()->cellClicked(image_);
}

void announceCellChange(BoardWidget& board, int image, bool selection) {
    auto* face = static_cast<AccessibleBoard*>(QAccessible::queryAccessibleInterface(&board));
    QAccessibleInterface* cell = face != nullptr ? face->cell(image) : nullptr;
    if (cell == nullptr) {
        return;
    }
    if (selection) {
        QAccessible::State changed;
        // In this event the flag names what changed, not its new value, so a cell that loses its
        // selection sends the same.
        changed.selected = true;
        QAccessibleStateChangeEvent stateChanged(cell, changed);
        QAccessible::updateAccessibility(&stateChanged);
    }
    QAccessibleEvent nameChanged(cell, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChanged);
}

// Leaves a cell that has no face yet alone. A caller holding the cell's old face must not use it
// after this.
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
