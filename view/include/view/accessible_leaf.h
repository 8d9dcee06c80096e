// A part of a widget that a screen reader sees as a button of its own, with no children.
#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QPointer>

class QWidget;

namespace marble {

// A button-like leaf drawn inside its host widget: it has no object of its own, no children and
// no key bindings, stands where place() says, and is pressed once per reader press that isn't the
// echo of a click the reader just made there. Each kind says its text, its state and its press.
class AccessiblePressableLeaf : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

  protected:
    explicit AccessiblePressableLeaf(QWidget* host);

    // The widget the leaf is drawn in; null once it is gone.
    QWidget* host() const { return host_.data(); }
    // Where the leaf stands, in its host's coordinates; called only while the host lives.
    virtual QRect place() const = 0;
    // What a press does; called only while the press is offered.
    virtual void press() = 0;

  private:
    // Valid, showing and not hidden on the window, so a press is offered.
    bool pressable() const;

    QPointer<QWidget> host_;
};

}  // namespace marble
