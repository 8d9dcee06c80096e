// Paints the background under the window's controls, at the places design/layout.h gives them.
#include "background.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "design/layout.h"
#include "tools/draw_assets/palette.h"

#include "grain.h"
#include "lettering.h"

namespace marble::art {

namespace {

// Draws the window's still scenery: a noise texture first, then the title strip and its round
// buttons, the two captioned buttons, the sunken boxes, the board grid and the window's edge. The
// layout's hot spots and boxes come in twips and pass through inPixels or buttonCentre, which turn
// them into fractional pixels for the painting functions. paintBackground fixes the order: later
// steps paint over earlier ones, so the opaque texture has to come first. The constant is a double
// so that dividing by it keeps the fractions.
constexpr double kPixelTwips = kTwipsPerPixel;

// A rectangle of the layout in the picture's pixels, unrounded.
QRectF inPixels(const layout::TwipsRect& place) {
    return QRectF(place.left / kPixelTwips, place.top / kPixelTwips, place.width / kPixelTwips,
                  place.height / kPixelTwips);
}

// A round button's centre: the middle of its hot spot, the half width taken in whole twips.
QPointF buttonCentre(const layout::TwipsRect& hotSpot) {
    return {(hotSpot.left + hotSpot.width / 2) / kPixelTwips, inPixels(hotSpot).center().y()};
}

// Fixed seeds: the texture is part of the picture, so every redraw gives the same bytes.
constexpr std::uint32_t kMottleSeed = 0x4d617262U;
constexpr std::uint32_t kFineMottleSeed = 0x6c655061U;
constexpr std::uint32_t kGrainSeed = 0x74683031U;

constexpr double kStripHeight = layout::kTitleStripHeight / kPixelTwips;

const QColor kSocket{6, 8, 42};
const QColor kBevelDark{40, 43, 150};
const QColor kBevelLight{164, 167, 255};

int clampChannel(double value) {
    return std::clamp(static_cast<int>(std::lround(value)), 0, 255);
}

// Dark blue, lighter towards the top, mottled, with a fine grain in every device pixel.
void paintGrain(QPainter& painter) {
    // The ratio is cut to a whole number and is at least 1, so that each logical pixel gets a
    // whole block of scale x scale specks.
    const int scale = std::max(1, static_cast<int>(painter.device()->devicePixelRatio()));
    QImage grain(kBackgroundSize * scale, QImage::Format_RGB32);
    for (int y = 0; y < grain.height(); ++y) {
        // Format_RGB32 keeps one 32-bit value per pixel in QRgb's own layout, which is what lets a
        // row be written as an array of QRgb.
        auto* line = reinterpret_cast<QRgb*>(grain.scanLine(y));
        // The middle of the device pixel, in logical pixels: at scale 2, rows 0 and 1 give 0.25
        // and 0.75. Everything computed from u and v therefore keeps its place and size at any
        // scale.
        const double v = (y + 0.5) / scale;
        for (int x = 0; x < grain.width(); ++x) {
            const double u = (x + 0.5) / scale;
            const double depth = v / kBackgroundSize.height();
            // A glow that is 1 at (60, 40) and falls evenly to 0 at 420 pixels from there; max
            // stops it from darkening what lies beyond.
            const double sheen = std::max(0.0, 1.0 - std::hypot(u - 60, v - 40) / 420.0);
            // Three layers, from patches about 23 pixels wide down to 1.6. Their weights add up to
            // 1, so taking off 0.5 centres noise that runs from 0 to 1 on zero, and the mottle
            // darkens as much as it lightens. The third layer's seed is one off kGrainSeed, which
            // keeps it apart from the specks below.
            const double mottle = 0.5 * smoothNoise(u / 23.0, v / 23.0, kMottleSeed) +
                                  0.3 * smoothNoise(u / 6.5, v / 6.5, kFineMottleSeed) +
                                  0.2 * smoothNoise(u / 1.6, v / 1.6, kGrainSeed + 1) - 0.5;
            // The finest grain is one speck per device pixel, so the large picture is as sharp.
            const double speck = latticeNoise(x, y, kGrainSeed) - 0.5;
            const double light = 1.0 + 0.42 * mottle + 0.30 * sheen;
            // The base colour goes from (32, 38, 116) at the top to about (20, 25, 82) at the
            // bottom. Light multiplies it, which keeps the hue, while the speck is added
            // afterwards and so is equally strong in dark and light places.
            const double red = (32 - 12 * depth) * light + 18 * speck;
            const double green = (38 - 13 * depth) * light + 20 * speck;
            const double blue = (116 - 34 * depth) * light + 34 * speck;
            line[x] = qRgb(clampChannel(red), clampChannel(green), clampChannel(blue));
        }
    }
    // Makes the image count as kBackgroundSize logical pixels when drawn; without it, a picture at
    // scale 2 would come out twice too large.
    grain.setDevicePixelRatio(scale);
    painter.drawImage(QPointF(0, 0), grain);
}

void paintTitleStrip(QPainter& painter) {
    const QRectF strip(0, 0, kBackgroundSize.width(), kStripHeight);
    QLinearGradient fill(strip.topLeft(), strip.bottomLeft());
    fill.setColorAt(0.0, QColor(104, 110, 246, 236));
    // The colour drops sharply between 0.48 and 0.52, which reads as a crease in glass. The alpha
    // stays a little under 255, so a trace of the grain shows through.
    fill.setColorAt(0.48, QColor(62, 68, 204, 232));
    fill.setColorAt(0.52, QColor(44, 50, 178, 232));
    fill.setColorAt(1.0, QColor(34, 39, 146, 236));
    painter.fillRect(strip, fill);
    painter.fillRect(QRectF(0, 0, strip.width(), 1), QColor(200, 204, 255, 150));
    painter.fillRect(QRectF(0, kStripHeight - 1, strip.width(), 1), QColor(8, 10, 50));
    painter.fillRect(QRectF(0, kStripHeight, strip.width(), 1), QColor(120, 126, 255, 60));

    const GlossStyle light{QColor(255, 255, 255),
                           QColor(232, 235, 255),
                           QColor(176, 184, 255),
                           QColor(214, 218, 255),
                           QColor(18, 20, 96),
                           QColor(4, 5, 36),
                           1.6};
    const double size = 15.0;
    // The sum halved is the strip's middle plus half a capital's height, where a baseline has to
    // lie for the capitals to stand centred; the 0.5 then lifts them by half a pixel.
    paintGlossyText(painter, QStringLiteral("Marble Path"), size,
                    QPointF(35, (kStripHeight + capHeight(size)) / 2 - 0.5), light);
}

enum class Glyph { Info, Options, RollUp, Exit };

// Shapes are laid out around the origin, in pixels, so the caller must have moved the painter to
// the button's centre. They don't scale with the button's radius.
void paintGlyph(QPainter& painter, Glyph glyph) {
    QPainterPath path;
    switch (glyph) {
        case Glyph::Info:
            path.addEllipse(QPointF(0.2, -3.9), 1.3, 1.3);
            path.addRoundedRect(QRectF(-1.0, -1.7, 2.3, 5.6), 0.4, 0.4);
            path.addRect(QRectF(-2.2, -1.7, 1.4, 1.0));
            path.addRoundedRect(QRectF(-2.3, 3.1, 4.9, 1.2), 0.4, 0.4);
            // The stem overlaps both the serif and the foot. Under the default odd-even rule those
            // overlaps would be left as holes.
            path.setFillRule(Qt::WindingFill);
            break;
        case Glyph::Options: {
            // A gear: eight teeth round a ring with a hole.
            QPainterPath teeth;
            for (int i = 0; i < 8; ++i) {
                QTransform turn;
                // Each tooth is drawn pointing up and turned about the origin in steps of 45
                // degrees. Its inner end, 2.5 from the centre, lies inside the ring of radius 3.7
                // but clear of the hole of radius 1.6.
                turn.rotate(i * 45.0);
                QPainterPath tooth;
                tooth.addRoundedRect(QRectF(-1.05, -5.1, 2.1, 2.6), 0.3, 0.3);
                teeth.addPath(turn.map(tooth));
            }
            QPainterPath ring;
            ring.addEllipse(QPointF(0, 0), 3.7, 3.7);
            QPainterPath hole;
            hole.addEllipse(QPointF(0, 0), 1.6, 1.6);
            // The hole is cut last, out of the joined ring and teeth; united afterwards, the ring
            // would fill it again.
            path = ring.united(teeth).subtracted(hole);
            break;
        }
        case Glyph::RollUp:
            path.addRoundedRect(QRectF(-3.9, 2.0, 7.8, 2.0), 0.5, 0.5);
            break;
        case Glyph::Exit: {
            QPainterPath cross;
            cross.moveTo(-3.1, -3.1);
            cross.lineTo(3.1, 3.1);
            cross.moveTo(3.1, -3.1);
            cross.lineTo(-3.1, 3.1);
            QPainterPathStroker stroker;
            stroker.setWidth(2.1);
            stroker.setCapStyle(Qt::RoundCap);
            // Two open lines enclose no area for fillPath to fill, so they are first turned into
            // the outline of a stroke 2.1 wide, and simplified merges the crossing arms into one
            // shape.
            path = stroker.createStroke(cross).simplified();
            break;
        }
    }
    // The shadow is the same path, shifted down and to the right; it goes first so that the white
    // glyph covers all but its rim.
    painter.fillPath(path.translated(0.5, 0.7), QColor(4, 6, 40, 150));
    painter.fillPath(path, QColor(255, 255, 255, 245));
}

struct ButtonColours {
    QColor light, base, dark;
};
const ButtonColours kBlueButton{QColor(206, 210, 255), QColor(88, 96, 238), QColor(26, 32, 138)};
const ButtonColours kRedButton{QColor(255, 196, 186), QColor(216, 56, 60), QColor(88, 10, 18)};

// Builds the button from the back: a dark socket slightly larger than the body, the shaded body,
// the gloss and the glyph. The save and restore keep the pen, the brush and the shift of origin
// from reaching the next button.
void paintRoundButton(QPainter& painter, QPointF centre, double radius, Glyph glyph,
                      const ButtonColours& colours) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(kSocket, 210));
    painter.drawEllipse(centre + QPointF(0.2, 0.4), radius + 0.9, radius + 0.9);

    // The third argument is the focal point, where the light colour sits: for a radius of 10 it is
    // 3.5 left of and 4.5 above the centre. That is about 0.57 of the radius away, well inside the
    // circle.
    QRadialGradient body(centre, radius, centre + QPointF(-0.35 * radius, -0.45 * radius));
    body.setColorAt(0.0, colours.light);
    body.setColorAt(0.55, colours.base);
    body.setColorAt(1.0, colours.dark);
    painter.setBrush(body);
    painter.drawEllipse(centre, radius, radius);

    QLinearGradient gloss(centre + QPointF(0, -radius), centre + QPointF(0, 0));
    gloss.setColorAt(0.0, QColor(255, 255, 255, 170));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 10));
    painter.setBrush(gloss);
    // The ellipse runs from 0.91 of the radius above the centre to 0.01 below it, so it stays
    // within the body and ends where its gradient does.
    painter.drawEllipse(centre + QPointF(0, -0.45 * radius), 0.72 * radius, 0.46 * radius);

    // Comes after the drawing above, which places things by centre in the old coordinates, and
    // before the glyph, which expects the origin there.
    painter.translate(centre);
    paintGlyph(painter, glyph);
    painter.restore();
}

void paintButtonFace(QPainter& painter, const QRectF& region, const QString& caption) {
    // A pen one pixel wide reaches half a pixel to either side of its path, so this inset keeps
    // the outline within region.
    const QRectF face = region.adjusted(0.5, 0.5, -0.5, -0.5);
    const double round = 9.0;
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(kSocket, 190));
    // Reaches further below the face than above it, 1.5 against 0.5, so the rim looks like a
    // shadow cast downwards.
    painter.drawRoundedRect(face.adjusted(-1, -0.5, 1, 1.5), round + 1, round + 1);

    QLinearGradient body(face.topLeft(), face.bottomLeft());
    body.setColorAt(0.0, QColor(170, 174, 255));
    body.setColorAt(0.48, QColor(108, 114, 250));
    body.setColorAt(0.52, QColor(80, 86, 226));
    body.setColorAt(1.0, QColor(54, 60, 188));
    painter.setBrush(body);
    painter.setPen(QPen(QColor(22, 25, 110), 1.0));
    painter.drawRoundedRect(face, round, round);

    const QRectF upper(face.left() + 3, face.top() + 1.5, face.width() - 6, face.height() * 0.44);
    QLinearGradient gloss(upper.topLeft(), upper.bottomLeft());
    gloss.setColorAt(0.0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1.0, QColor(255, 255, 255, 30));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gloss);
    painter.drawRoundedRect(upper, round - 2, round - 3);
    painter.restore();

    // Drawn after the restore, so the caption starts from the caller's pen and brush, not from
    // those of the gloss.
    paintRaisedCaption(painter, face.adjusted(0, 0, 0, -0.5), caption, 15, QColor(250, 250, 255),
                       QColor(20, 22, 100));
}

// Flat panel blue pressed into the surface: dark along the top and left, light along the rest.
void paintSunkenBox(QPainter& painter, const QRectF& box) {
    painter.fillRect(box.adjusted(-1, -1, 1, 1), withAlpha(kSocket, 120));
    painter.fillRect(box, kPanelBlue);
    painter.fillRect(QRectF(box.left(), box.top(), box.width(), 1), kBevelDark);
    painter.fillRect(QRectF(box.left(), box.top(), 1, box.height()), kBevelDark);
    const QColor soft = mix(kPanelBlue, kBevelDark, 0.4);
    painter.fillRect(QRectF(box.left() + 1, box.top() + 1, box.width() - 2, 1), soft);
    painter.fillRect(QRectF(box.left() + 1, box.top() + 1, 1, box.height() - 2), soft);
    // The light edges start one pixel in from the left and from the top, which leaves the
    // bottom-left and top-right corners to the dark lines. The soft inner lines stop one pixel
    // short and don't meet them.
    painter.fillRect(QRectF(box.left() + 1, box.bottom() - 1, box.width() - 1, 1), kBevelLight);
    painter.fillRect(QRectF(box.right() - 1, box.top() + 1, 1, box.height() - 1), kBevelLight);
}

// Faint lines where the cells sit, rounded to whole pixels as the cells are.
void paintBoardGrid(QPainter& painter) {
    const QColor line = mix(kPanelBlue, QColor(30, 32, 150), 0.22);
    const double left = std::round(kFirstCellLeft / kPixelTwips);
    const double top = std::round(kFirstCellTop / kPixelTwips);
    const double pitch = kCellPitch / kPixelTwips;
    const double span = 9 * pitch;
    // Nine cells need ten lines each way, hence k up to and including 9. The horizontal lines are
    // one pixel longer than the span, so that they also cross the last vertical line and close the
    // corner.
    for (int k = 0; k <= 9; ++k) {
        painter.fillRect(QRectF(left + k * pitch, top, 1, span), line);
        painter.fillRect(QRectF(left, top + k * pitch, span + 1, 1), line);
    }
}

void paintWindowEdge(QPainter& painter) {
    const QRectF all(QPointF(0, 0), kBackgroundSize);
    painter.save();
    painter.setPen(QPen(QColor(4, 5, 30), 1.0));
    painter.setBrush(Qt::NoBrush);
    // Moved in by half a pixel, the line covers exactly the outermost row and column of pixels; on
    // the bare edge, half its width would fall outside the picture and the rest would be blurred
    // by antialiasing.
    painter.drawRect(all.adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

}  // namespace

// Leaves the painter's state as it was. The antialiasing set here holds in all the steps, since
// their own saves inherit it.
void paintBackground(QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintGrain(painter);
    paintTitleStrip(painter);

    paintRoundButton(painter, buttonCentre(layout::kAboutHotSpot), 9.5, Glyph::Info, kBlueButton);
    paintRoundButton(painter, buttonCentre(layout::kOptionsHotSpot), 9.3, Glyph::Options,
                     kBlueButton);
    paintRoundButton(painter, buttonCentre(layout::kRollUpHotSpot), 9.3, Glyph::RollUp,
                     kBlueButton);
    paintRoundButton(painter, buttonCentre(layout::kExitHotSpot), 9.3, Glyph::Exit, kRedButton);

    paintButtonFace(painter, inPixels(layout::kLeadersHotSpot), QStringLiteral("Лидеры"));
    paintButtonFace(painter, inPixels(layout::kStartHotSpot), QStringLiteral("Начать"));

    paintSunkenBox(painter, inPixels(layout::kBestScoreBox));
    paintSunkenBox(painter, inPixels(layout::kPreviewBox));
    paintSunkenBox(painter, inPixels(layout::kCurrentScoreBox));
    paintSunkenBox(painter, inPixels(layout::kBoardBox));
    paintBoardGrid(painter);
    // Comes last so that the outline runs unbroken over the ends of the title strip.
    paintWindowEdge(painter);
    painter.restore();
}

}  // namespace marble::art
