// The faces the layout asks for by name; fontconfig picks the nearest installed stand-in.
#pragma once

#include <QFont>
#include <QString>

namespace marble {

inline QFont namedFont(const QString& family, double points, bool bold = false) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// Score boxes: "Courier New" resolves to Liberation Mono, which keeps its metrics.
inline QFont scoreFont(double points) {
    return namedFont(QStringLiteral("Courier New"), points, true);
}

// fontconfig would put the much wider DejaVu Sans in for "MS Sans Serif", and the panel texts
// would no longer fit their labels; Liberation Sans comes close to its widths. Where the real face
// is installed it is still the one taken.
inline void installFontStandIns() {
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
}

inline QFont msSansSerif(double points, bool bold = false) {
    return namedFont(QStringLiteral("MS Sans Serif"), points, bold);
}

// Controls that name no face get the one this window's controls were laid out for.
inline QFont defaultControlFont() {
    return msSansSerif(8.25);
}

}  // namespace marble
