// Glossy balls and the empty board cell they stand on.
#pragma once

#include <QColor>
#include <QPointF>
#include <QSize>

#include "design/ball_colours.h"
#include "design/geometry.h"

class QPainter;

namespace marble::art {

// One board cell; neighbours are placed 41 pixels apart, so columns 41..42 lie under the next
// cell to the right.
inline constexpr QSize kCellSize{kSpriteWidth, kSpriteHeight};

struct BallColours {
    QColor light;            // where the light falls
    QColor base;             // the ball's own colour
    QColor dark;             // the side turned away, and the outline
    QColor rim;              // light bounced back onto the lower edge
    bool brightRim = false;  // a light ring, for a ball that would sink into the blue ground
};

// colour 1..7: red, blue, green, yellow, cyan, purple, pale lavender.
const BallColours& ballColours(int colour);

void paintBall(QPainter& painter, QPointF centre, double radius, const BallColours& colours);

// The small four-point spark that marks an empty cell.
void paintSpark(QPainter& painter, QPointF centre, double reach);

// A whole 43 x 41 cell sprite at the origin: 0 is the empty cell, 1..7 a ball.
void paintCellSprite(QPainter& painter, int colour);

}  // namespace marble::art
