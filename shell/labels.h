// Building the window's labels: plain text, transparent, and deaf to mouse presses.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>

#include "layout.h"

namespace marble {

struct LabelLook {
    QColor text;
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = true;
};

// A press on a label does nothing: it neither clicks the panel beneath nor drags the window.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text,
                  layout::TwipsRect place, const LabelLook& look);

}  // namespace marble
