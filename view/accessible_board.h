// What a screen reader learns of the board: one child per cell image, as an item view has one per
// item, each a button with the cell's spoken name, its selected state and a press action.
#pragma once

#include <QAccessibleWidget>
#include <array>

#include "rules/board.h"
#include "view/accessible_leaf.h"

namespace marble {

class BoardWidget;

// The board itself is a plain pane; its children are the 81 cells, Image1(1..81), in order.
class AccessibleBoard final : public QAccessibleWidget {
  public:
    explicit AccessibleBoard(BoardWidget* board);
    ~AccessibleBoard() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    // Cell image 1..81's interface, made the first time it is asked for.
    QAccessibleInterface* cell(int image) const;
    // Drops cell image 1..81's interface; the next cell(image) makes a new one.
    void renew(int image);

  private:
    BoardWidget* board() const;

    // The cells' ids in Qt's accessibility cache, which owns them; 0 until made.
    mutable std::array<QAccessible::Id, kCellCount + 1> cells_{};
};

// One cell image: named "Строка 3, столбец 4: красный шар[, выбран]" from the board's scene; it
// isn't showing and takes no press while a panel, the prompt or the roll-up hides it.
class AccessibleCell final : public AccessiblePressableLeaf {
  public:
    AccessibleCell(BoardWidget* board, int image);

    int image() const { return image_; }
    BoardWidget* board() const;

    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

  private:
    QRect place() const override;
    void press() override;

    int image_;
};

// Tells a listening screen reader that cell image 1..81 changed its name, and with `selection`
// its selected state too.
void announceCellChange(BoardWidget& board, int image, bool selection);

// Makes Qt's accessibility ask AccessibleBoard for the board; once is enough.
void installAccessibleBoard();

}  // namespace marble
