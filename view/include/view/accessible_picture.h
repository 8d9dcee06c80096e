// What a screen reader learns of a picture control: a name, a description, a press action.
#pragma once

#include <QAccessibleWidget>
#include <QString>

namespace marble {

class PictureControl;

// A picture control that takes clicks (a hot spot, a cell) is a button whose press action clicks
// it; one that only shows (a preview) is a graphic. Without a name of its own it is named and
// described by its tooltip, so a hot spot's name follows its tooltip as the panels toggle. A
// control that a panel or the roll-up hides is not showing and takes no press; the selected
// ball's cell says it is selected.
class AccessiblePicture final : public QAccessibleWidget {
  public:
    explicit AccessiblePicture(PictureControl* control);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& action) override;

  private:
    PictureControl* control() const;
    // Takes clicks and can be reached by the mouse now.
    bool pressable() const;
};

// Makes Qt's accessibility ask AccessiblePicture for every picture control; once is enough.
void installAccessiblePictures();

}  // namespace marble
