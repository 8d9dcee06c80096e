// Lettering: glossy words built from outlines, and small raised captions.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QSize>
#include <QString>
#include <span>

class QPainter;

namespace marble::art {

// The fill runs top..upper over the upper half of the capitals, then breaks to lower..bottom: a
// glass-like horizon that reads as gloss.
struct GlossStyle {
    QColor top;
    QColor upper;
    QColor lower;
    QColor bottom;
    QColor outline;
    QColor shadow;
    double outlineWidth = 2.0;
};

// The lettering font: Liberation Sans bold, DejaVu Sans bold where it is missing.
QFont letterFont(int pixelSize);

// Bold sans-serif letters as outlines, baseline at y = 0, starting at x = 0.
QPainterPath letterOutlines(const QString& text, double pixelSize);

// Height of a capital letter above the baseline, for the same font.
double capHeight(double pixelSize);

// Paints letters whose baseline passes through `baseline`, at its left end.
void paintGlossyText(QPainter& painter, const QString& text, double pixelSize, QPointF baseline,
                     const GlossStyle& style);

// The largest size, up to `largest`, at which every word fits its picture with `margin` to spare
// on the left and right; the panel titles share it so they look like one set.
double fittingPixelSize(std::span<const QString> words, std::span<const QSize> pictures,
                        double margin, double largest);

// A panel title picture: panel blue ground, the word in glossy blue letters, centred.
void paintPanelTitle(QPainter& painter, QSize picture, const QString& word, double pixelSize);

// A line of text centred in `box`, with a dark shadow below it to the right.
void paintRaisedCaption(QPainter& painter, const QRectF& box, const QString& text, int pixelSize,
                        const QColor& colour, const QColor& shadow);

}  // namespace marble::art
