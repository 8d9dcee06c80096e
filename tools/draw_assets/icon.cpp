// Paints the icon on a 32-unit square scaled to the size asked for, so every size matches.
#include "icon.h"

#include <QPainter>
#include <QPainterPath>
#include <array>

#include "ball.h"

namespace marble::art {

namespace {

// "MP" built from straight strokes whose edges lie on even units, so the stems stay sharp
// even at 16 pixels, where one pixel is two units.
QPainterPath iconLetters() {
    QPainterPath m;
    m.addRect(QRectF(2, 4, 4, 16));
    m.addRect(QRectF(12, 4, 4, 16));
    QPainterPath vee;
    vee.addPolygon(QPolygonF({QPointF(2, 4), QPointF(6, 4), QPointF(9, 12), QPointF(12, 4),
                              QPointF(16, 4), QPointF(11, 17), QPointF(7, 17)}));
    vee.closeSubpath();

    QPainterPath bowl;
    bowl.addRoundedRect(QRectF(18, 4, 12, 10), 5, 5);
    QPainterPath squareSide;
    squareSide.addRect(QRectF(18, 4, 6, 10));
    QPainterPath hole;
    hole.addRoundedRect(QRectF(22, 8, 4, 2), 1, 1);
    QPainterPath stem;
    stem.addRect(QRectF(18, 4, 4, 16));

    return m.united(vee).united(bowl.united(squareSide).subtracted(hole)).united(stem);
}

}  // namespace

void paintIcon(QPainter& painter, int size, IconShape shape) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / double(kIconSize), size / double(kIconSize));
    if (shape == IconShape::Square) {
        painter.fillRect(QRectF(0, 0, kIconSize, kIconSize), Qt::black);
    } else {
        // Corners of 7 units: the corner pixel is clear even at 16 pixels, and the lettering's
        // outer corners (2, 4) and the outer balls still lie inside the arcs.
        QPainterPath tile;
        tile.addRoundedRect(QRectF(0, 0, kIconSize, kIconSize), 7, 7);
        painter.fillPath(tile, Qt::black);
    }
    painter.fillPath(iconLetters(), Qt::white);

    constexpr std::array<int, 3> kColours{1, 3, 2};
    for (std::size_t i = 0; i < kColours.size(); ++i) {
        paintBall(painter, QPointF(7.0 + 9.0 * double(i), 26.0), 3.8, ballColours(kColours[i]));
    }
    painter.restore();
}

}  // namespace marble::art
