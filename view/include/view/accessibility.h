// What every accessible face of the game's controls shares: its factory, the state of a control
// that a panel or the roll-up hides, and the actions offered while it can be pressed.
#pragma once

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace marble {

// A factory for QAccessible::installFactory (which takes each factory once, however often it is
// installed): a `Face` for every `Widget`, nothing for any other object.
template <typename Face, typename Widget>
QAccessibleInterface* faceFor(const QString&, QObject* object) {
    auto* widget = qobject_cast<Widget*>(object);
    return widget != nullptr ? new Face(widget) : nullptr;
}

// Makes Qt's accessibility ask the board's and the picture controls' faces for them.
void installBoardAccessibility();

// Gives cell image `image` (1..81) of `board` a new accessible in place of its old one. A reader
// that ignores a focus on its current object (Orca does) and can't read a name change from Qt 6.4
// (whose name-change events carry no text) hears that cell again when the new one takes the focus.
void renewCellFace(QWidget& board, int image);

// Gives `face`, a cell's or a control's that has just come back into sight from under a panel,
// the prompt or the roll-up, a new accessible in place of its old one; returns whether it did
// (`face` is gone then). A reader keeps the states it has fetched of an accessible and follows
// them by the changes it is told, and Qt tells a cover's coming and going only as "showing":
// "visible", which Qt takes away and gives back with it, would stay away in the reader's copy,
// and Orca's flat review leaves out what isn't visible. A new accessible's states are fetched
// afresh. The reader's current object keeps its accessible, so the reader isn't left on none.
bool renewFaceBackInSight(QAccessibleInterface* face);

// Whether `widget`, itself visible, shows no pixel: an open panel covers it, or the rolled-up
// window cuts it off. A mouse can't reach it, so neither may a screen reader.
bool hiddenOnWindow(const QWidget& widget);

// `state` as `widget` hidden on the window changes it: not showing then, and a control that
// takes presses unavailable then too, since the mouse can't reach it.
QAccessible::State stateOnWindow(QAccessible::State state, const QWidget& widget,
                                 bool takesPresses);

// What a control offers a reader: `actions` while it can be pressed, nothing while it can't.
QStringList offeredActions(bool pressable, const QStringList& actions = {
                                               QAccessibleActionInterface::pressAction()});

}  // namespace marble
