// The label builder.
#include "labels.h"

namespace marble {

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text,
                  layout::TwipsRect place, const LabelLook& look) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    // Names typed by players end up in captions: they are never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setGeometry(layout::pixels(place));
    label->setAlignment(look.alignment);
    label->setWordWrap(look.wordWrap);
    label->setFont(look.font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, look.text);
    label->setPalette(palette);
    label->setAutoFillBackground(false);
    label->setAttribute(Qt::WA_NoMousePropagation);
    return label;
}

}  // namespace marble
