// Building the window's labels: plain text, transparent, and deaf to mouse presses.
#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QString>
#include <string_view>

#include "shell/layout.h"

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

// A caption text from the game, UTF-8 as the game keeps it.
inline QString captionFromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace marble
