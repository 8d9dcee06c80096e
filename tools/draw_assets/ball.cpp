// Paints the ball sprites: panel-blue ground, soft shadow, shaded body, bounced light, gloss.
#include "ball.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <array>

#include "tools/draw_assets/palette.h"

namespace marble::art {

namespace {

// The code builds cell sprites and balls from layered gradients. paintCellSprite lays the ground,
// then puts either a spark or a ball in the middle; for a ball it fetches the colours by number
// through ballColours and hands them to paintBall, which the icon calls too. Layers go on back to
// front, so the order of the drawing calls decides what covers what. paintBall and paintSpark save
// and restore the painter, so pens, brushes, clips and transforms do not leak into later drawing.
const auto kBalls = std::to_array<BallColours>({
    {QColor(0xFF, 0xB4, 0xA0), QColor(0xE2, 0x22, 0x26), QColor(0x5A, 0x00, 0x08),
     QColor(0xFF, 0x70, 0x5C)},
    {QColor(0x86, 0x9C, 0xFF), QColor(0x12, 0x20, 0xB0), QColor(0x03, 0x05, 0x3C),
     QColor(0x9C, 0xC8, 0xFF), true},
    {QColor(0xCC, 0xFF, 0xA8), QColor(0x26, 0xB0, 0x36), QColor(0x04, 0x3C, 0x0E),
     QColor(0x90, 0xF0, 0x80)},
    {QColor(0xFF, 0xFF, 0xDC), QColor(0xF6, 0xD0, 0x14), QColor(0x7A, 0x52, 0x00),
     QColor(0xFF, 0xF0, 0x80)},
    {QColor(0xE0, 0xFF, 0xFF), QColor(0x16, 0xC4, 0xD8), QColor(0x00, 0x4C, 0x60),
     QColor(0x90, 0xF4, 0xFF)},
    {QColor(0xF4, 0xB4, 0xFF), QColor(0xA0, 0x24, 0xCC), QColor(0x32, 0x04, 0x4A),
     QColor(0xE4, 0x84, 0xFF)},
    {QColor(0xFF, 0xFF, 0xFF), QColor(0xD8, 0xCA, 0xF6), QColor(0x62, 0x4E, 0xA0),
     QColor(0xF6, 0xF0, 0xFF)},
});
// ballColours subtracts 1 to index this table, so it needs exactly one entry per colour number, in
// that order.
static_assert(std::tuple_size_v<decltype(kBalls)> == kColourCount,
              "one set of colours for each ball");

const QColor kShadow{8, 8, 64};

// Panel blue with a faint edge on the left, at column 41 (where the right neighbour starts, so
// the line shows whichever of two overlapping cells lies on top) and along the top.
void paintCellGround(QPainter& painter) {
    const QColor edge = mix(kPanelBlue, QColor(30, 32, 150), 0.22);
    painter.fillRect(QRectF(0, 0, kCellSize.width(), kCellSize.height()), kPanelBlue);
    painter.fillRect(QRectF(0, 0, 1, kCellSize.height()), edge);
    painter.fillRect(QRectF(41, 0, 1, kCellSize.height()), edge);
    painter.fillRect(QRectF(0, 0, kCellSize.width(), 1), edge);
}

}  // namespace

// Colour 1 is entry 0. Colour 0 becomes -1 and wraps to a huge index, so at() throws
// std::out_of_range for it, as for numbers above the table; paintCellSprite therefore handles 0
// itself. The reference points into a static table and stays valid.
const BallColours& ballColours(int colour) {
    return kBalls.at(static_cast<std::size_t>(colour - 1));
}

// The shading is measured in radii, so the same code serves the 15.5 sprite ball and the 3.8 icon
// ball. The outline and light ring keep fixed widths in painter units and weigh more on a small
// ball.
void paintBall(QPainter& painter, QPointF centre, double radius, const BallColours& colours) {
    const double r = radius;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    // The light comes from the upper left; the shadow falls to the lower right.
    // It ends inside the ball's cell, so no neighbouring cell cuts it off.
    const double shadowRadius = 1.04 * r;
    // With r = 15.5 the shadow reaches 1.11 r = 17.2 to the right and 1.14 r = 17.7 down, within
    // the 21.5 and 20.5 from the cell's centre to its edges.
    const QPointF shadowCentre = centre + QPointF(0.07 * r, 0.10 * r);
    QRadialGradient shadow(shadowCentre, shadowRadius);
    shadow.setColorAt(0.0, withAlpha(kShadow, 130));
    shadow.setColorAt(0.86, withAlpha(kShadow, 100));
    shadow.setColorAt(1.0, withAlpha(kShadow, 0));
    painter.setBrush(shadow);
    painter.drawEllipse(shadowCentre, shadowRadius, shadowRadius);

    // The third argument is the focal point, where the light colour sits. It lies about 0.57 r
    // from the centre and must stay inside the circle for the gradient to wrap round the ball.
    QRadialGradient body(centre, r, centre + QPointF(-0.38 * r, -0.42 * r));
    body.setColorAt(0.0, colours.light);
    body.setColorAt(0.48, colours.base);
    body.setColorAt(0.86, mix(colours.base, colours.dark, 0.55));
    body.setColorAt(1.0, colours.dark);
    painter.setBrush(body);
    painter.drawEllipse(centre, r, r);

    QPainterPath ball;
    ball.addEllipse(centre, r, r);
    // The bounced light is centred 1.02 r below the middle, just past the ball's edge, so without
    // this clip it would spill onto the shadow and ground.
    painter.setClipPath(ball);
    const QPointF bounceCentre = centre + QPointF(0.18 * r, 1.02 * r);
    QRadialGradient bounce(bounceCentre, 0.80 * r);
    bounce.setColorAt(0.0, withAlpha(colours.rim, 170));
    bounce.setColorAt(1.0, withAlpha(colours.rim, 0));
    painter.setBrush(bounce);
    painter.drawEllipse(bounceCentre, 0.80 * r, 0.80 * r);
    painter.setClipping(false);

    painter.setBrush(Qt::NoBrush);
    // A pen covers half its width on each side of the curve, so drawing at r - 0.45 puts the outer
    // edge exactly on r.
    const double outline = 0.9;
    painter.setPen(QPen(withAlpha(colours.dark, 210), outline));
    painter.drawEllipse(centre, r - outline / 2, r - outline / 2);
    if (colours.brightRim) {
        painter.setPen(QPen(withAlpha(colours.rim, 200), 1.1));
        // This ring spans r - 2.05 to r - 0.95, just inside the outline, which ends at r - 0.9.
        painter.drawEllipse(centre, r - 1.5, r - 1.5);
    }

    painter.setPen(Qt::NoPen);
    // The inner save confines this transform to the gloss. The unit circle is squashed to an
    // ellipse first, then tilted, then moved; its gradient is stretched along with it.
    painter.save();
    painter.translate(centre + QPointF(-0.30 * r, -0.44 * r));
    painter.rotate(-32);
    painter.scale(0.50 * r, 0.30 * r);
    QRadialGradient gloss(QPointF(0, 0), 1.0);
    gloss.setColorAt(0.0, QColor(255, 255, 255, 235));
    gloss.setColorAt(0.45, QColor(255, 255, 255, 150));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setBrush(gloss);
    painter.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    painter.restore();

    painter.setBrush(QColor(255, 255, 255, 240));
    painter.drawEllipse(centre + QPointF(-0.40 * r, -0.50 * r), 0.09 * r, 0.09 * r);
    painter.restore();
}

void paintSpark(QPainter& painter, QPointF centre, double reach) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.translate(centre);

    QRadialGradient glow(QPointF(0, 0), 0.8 * reach);
    glow.setColorAt(0.0, QColor(255, 255, 255, 90));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setBrush(glow);
    painter.drawEllipse(QPointF(0, 0), 0.8 * reach, 0.8 * reach);

    // Four long points along the axes, four short ones between them; the sides curve inwards.
    auto star = [](double longReach, double waist) {
        QPainterPath path;
        path.moveTo(0, -longReach);
        const std::array<QPointF, 4> tips{QPointF(longReach, 0), QPointF(0, longReach),
                                          QPointF(-longReach, 0), QPointF(0, -longReach)};
        for (const QPointF tip : tips) {
            // The control point is the sum of both tips times waist; 0.5 would give a straight
            // side, less pulls it inwards. From (0, -5) to (5, 0) with waist 0.10 it is (0.5,
            // -0.5).
            path.quadTo(QPointF(0, 0) + (path.currentPosition() + tip) * waist, tip);
        }
        return path;
    };
    painter.setBrush(QColor(246, 247, 255, 220));
    painter.drawPath(star(reach, 0.10));
    // The origin already sits on the spark's centre, so the short star turns in place.
    painter.rotate(45);
    painter.setBrush(QColor(246, 247, 255, 130));
    painter.drawPath(star(0.45 * reach, 0.12));
    painter.restore();
}

void paintCellSprite(QPainter& painter, int colour) {
    paintCellGround(painter);
    const QPointF centre(kCellSize.width() / 2.0, kCellSize.height() / 2.0);
    if (colour == 0) {
        paintSpark(painter, centre, 5.0);
    } else {
        paintBall(painter, centre, 15.5, ballColours(colour));
    }
}

}  // namespace marble::art
