// Builds letters from font outlines so they scale cleanly and take gradients and outlines.
#include "lettering.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

#include "tools/draw_assets/palette.h"

namespace marble::art {

// Words are turned into outlines at one large font size and scaled down, so measuring and painting
// use the same shapes. For panel titles, fittingPixelSize first finds a shared size, then
// paintPanelTitle places the word and passes it to paintGlossyText, which stacks shadow, outline
// and gradient fill. paintRaisedCaption takes the other route and draws ordinary text with the
// font itself.
QFont letterFont(int pixelSize) {
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Bold);
    font.setPixelSize(pixelSize);
    return font;
}

namespace {

// Outlines are taken at this size and scaled, which keeps them free of hinting.
constexpr int kOutlineSize = 200;

const GlossStyle kPanelTitleStyle{
    QColor(0xE8, 0xEC, 0xFF),
    QColor(0x80, 0x8E, 0xFF),
    QColor(0x24, 0x30, 0xD6),
    QColor(0x12, 0x18, 0x86),
    QColor(0xF0, 0xF2, 0xFF),
    QColor(0x14, 0x16, 0x66),
    2.2,
};

}  // namespace

QPainterPath letterOutlines(const QString& text, double pixelSize) {
    QPainterPath path;
    path.addText(QPointF(0, 0), letterFont(kOutlineSize), text);
    QTransform scale;
    // A size of 31 scales the 200-pixel outlines by 0.155.
    scale.scale(pixelSize / kOutlineSize, pixelSize / kOutlineSize);
    return scale.map(path);
}

double capHeight(double pixelSize) {
    return QFontMetricsF(letterFont(kOutlineSize)).capHeight() * pixelSize / kOutlineSize;
}

void paintGlossyText(QPainter& painter, const QString& text, double pixelSize, QPointF baseline,
                     const GlossStyle& style) {
    const QPainterPath letters = letterOutlines(text, pixelSize).translated(baseline);
    const double cap = capHeight(pixelSize);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    // A soft shadow: the outlined letters a few times over, each a little further down.
    const QPen shadowPen(withAlpha(style.shadow, 70), style.outlineWidth, Qt::SolidLine,
                         Qt::RoundCap, Qt::RoundJoin);
    // Each pass is translucent, so the shadow is densest where the three copies overlap and thins
    // towards the lower right.
    for (const double step : {0.8, 1.5, 2.2}) {
        const QPainterPath shifted = letters.translated(step * 0.7, step);
        painter.strokePath(shifted, shadowPen);
        painter.fillPath(shifted, withAlpha(style.shadow, 70));
    }

    // The stroke straddles the letter edge and the fill painted afterwards hides its inner half,
    // so a width of 2.2 shows as about 1.1.
    painter.strokePath(letters, QPen(style.outline, style.outlineWidth, Qt::SolidLine, Qt::RoundCap,
                                     Qt::RoundJoin));

    // The gradient runs from the top of the capitals to the baseline. Beyond its ends the end
    // colours continue, so descenders take the bottom colour.
    QLinearGradient fill(QPointF(0, baseline.y() - cap), QPointF(0, baseline.y()));
    fill.setColorAt(0.0, style.top);
    fill.setColorAt(0.47, style.upper);
    fill.setColorAt(0.53, style.lower);
    fill.setColorAt(1.0, style.bottom);
    painter.fillPath(letters, fill);
    painter.restore();
}

// Width grows in proportion to size, so one measurement per word is enough. Entries without a
// partner in the other span are ignored.
double fittingPixelSize(std::span<const QString> words, std::span<const QSize> pictures,
                        double margin, double largest) {
    double size = largest;
    for (std::size_t i = 0; i < words.size() && i < pictures.size(); ++i) {
        const double width = letterOutlines(words[i], kOutlineSize).boundingRect().width();
        const double room = pictures[i].width() - 2 * margin;
        // A word 800 wide at size 200 with 116 of room gives 200 * 116 / 800 = 29, which replaces
        // a larger size found so far.
        size = std::min(size, kOutlineSize * room / width);
    }
    return size;
}

void paintPanelTitle(QPainter& painter, QSize picture, const QString& word, double pixelSize) {
    painter.fillRect(QRectF(QPointF(0, 0), picture), kPanelBlue);
    // The outline may not begin exactly at x = 0, so its left bound is subtracted below to centre
    // the visible letters.
    const QRectF bounds = letterOutlines(word, pixelSize).boundingRect();
    const double cap = capHeight(pixelSize);
    // Centre the capitals, not the descenders, so the three titles share one baseline.
    const QPointF baseline((picture.width() - bounds.width()) / 2 - bounds.left() - 0.8,
                           (picture.height() + cap) / 2 - 1.5);
    paintGlossyText(painter, word, pixelSize, baseline, kPanelTitleStyle);
}

// The shadow copy is drawn first, one unit right and down, so the coloured text covers it where
// they overlap.
void paintRaisedCaption(QPainter& painter, const QRectF& box, const QString& text, int pixelSize,
                        const QColor& colour, const QColor& shadow) {
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(letterFont(pixelSize));
    painter.setPen(shadow);
    painter.drawText(box.translated(1, 1), Qt::AlignCenter, text);
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

}  // namespace marble::art
