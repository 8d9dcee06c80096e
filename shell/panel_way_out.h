// A board panel's way out for a screen reader: a button inside the panel that closes it, as a
// click on the panel's bare background or on its hot spot does.
#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QPointer>

namespace marble {

class Panel;

// The panel's last accessible child. It is named as the panel's hot spot is while the panel is
// open ("Спрятать О программе") and stands on the panel's bare top-left corner, so a reader that
// clicks where an object stands and one that presses it both close the panel, once.
class PanelWayOut final : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    explicit PanelWayOut(Panel* panel);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;
    QStringList keyBindingsForAction(const QString& action) const override;

  private:
    QPointer<Panel> panel_;
};

}  // namespace marble
