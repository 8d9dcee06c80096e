// Loads the game's pictures from the /assets resources, the @2x twin on a HiDPI screen.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace marble {

// From this device pixel ratio on, the twice-as-large twin is sharper than the plain picture.
inline constexpr double kHiDpiFrom = 1.5;

// `name` without extension, e.g. "sprite_3". A null pixmap when the picture isn't there.
QPixmap loadPicture(const QString& name, double devicePixelRatio);
// The same picture as an image, which a painter draws straight from the resource at ratio 1.
QImage loadImage(const QString& name, double devicePixelRatio);

}  // namespace marble
