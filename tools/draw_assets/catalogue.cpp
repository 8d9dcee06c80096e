// The list of pictures and the one place where they are painted into images.
#include "tools/draw_assets/catalogue.h"

#include <QPainter>
#include <array>

#include "background.h"
#include "ball.h"
#include "icon.h"
#include "lettering.h"

namespace marble::art {

// The list pairs each picture's name and size with a paint function, and nothing is drawn until
// render calls it. render runs that function on a fresh image at the wanted scale, and fileName
// gives the matching path. Because painting happens later, the lambdas capture their values by
// copy rather than refer to locals of allPictures.
std::vector<Picture> allPictures() {
    std::vector<Picture> pictures;
    pictures.push_back({QStringLiteral("background"), kBackgroundSize, paintBackground});
    for (int colour = 0; colour <= kColourCount; ++colour) {
        pictures.push_back({QStringLiteral("sprite_%1").arg(colour), kCellSize,
                            [colour](QPainter& painter) { paintCellSprite(painter, colour); }});
    }

    const std::array<QString, 3> names{QStringLiteral("title_options"),
                                       QStringLiteral("title_leaders"),
                                       QStringLiteral("title_about")};
    const std::array<QString, 3> words{QStringLiteral("Options"), QStringLiteral("Liders"),
                                       QStringLiteral("Marble Path")};
    const std::array<QSize, 3> sizes{QSize(133, 37), QSize(128, 37), QSize(225, 37)};
    // words and sizes are matched by index. The margin of 6 on both sides leaves 121, 116 and 213
    // pixels of room, and the tightest word sets the size for all three.
    const double titleSize = fittingPixelSize(words, sizes, 6.0, 31.0);
    for (std::size_t i = 0; i < names.size(); ++i) {
        pictures.push_back(
            {names[i], sizes[i], [size = sizes[i], word = words[i], titleSize](QPainter& painter) {
                 paintPanelTitle(painter, size, word, titleSize);
             }});
    }

    pictures.push_back({QStringLiteral("icon"), QSize(kIconSize, kIconSize),
                        [](QPainter& painter) { paintIcon(painter, kIconSize); }});
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        // The last two values are hiDpiTwin and opaque: each size is drawn once, and the clear
        // corners keep their alpha.
        pictures.push_back(
            {QStringLiteral("icons/marble-path-%1").arg(size), QSize(size, size),
             [size](QPainter& painter) { paintIcon(painter, size, IconShape::RoundedTile); }, false,
             false});
    }
    return pictures;
}

QImage render(const Picture& picture, int scale) {
    QImage image(picture.size * scale, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter starts, this maps one painter unit to scale pixels: a 43 x 41 sprite
    // fills 86 x 82 at scale 2.
    image.setDevicePixelRatio(scale);
    image.fill(picture.opaque ? Qt::black : Qt::transparent);
    {
        // The inner block ends the painter before the image is converted.
        QPainter painter(&image);
        picture.paint(painter);
    }
    if (!picture.opaque) {
        QImage clear = image.convertToFormat(QImage::Format_ARGB32);
        clear.setDevicePixelRatio(scale);
        return clear;
    }
    // The other pictures are opaque; dropping the alpha channel keeps the files small.
    QImage opaque = image.convertToFormat(QImage::Format_RGB32);
    opaque.setDevicePixelRatio(scale);
    return opaque;
}

QString fileName(const Picture& picture, int scale) {
    return picture.name + (scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale)) +
           QStringLiteral(".png");
}

}  // namespace marble::art
