// Accessible names of the previews and the score labels, kept up with what they show.
#include "shell/accessibility.h"

#include <QLabel>

#include "view/accessible_picture.h"
#include "view/picture_control.h"

namespace marble {

void namePreview(PictureControl& preview, int slot, int sprite) {
    preview.setAccessibleName(
        QStringLiteral("Следующий шар %1: %2").arg(slot + 1).arg(ballName(sprite)));
}

void nameScore(QLabel& label) {
    // The caption keeps the blanks of the record's 20-character score text; a reader needn't.
    label.setAccessibleName(label.toolTip().trimmed() + QStringLiteral(": ") +
                            label.text().trimmed());
}

}  // namespace marble
