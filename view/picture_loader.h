// Loads the game's pictures from the /assets resources, the @2x twin on a dense screen.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace marble {

// `name` without extension, e.g. "sprite_3". A null pixmap when the picture isn't there.
QPixmap loadPicture(const QString& name, double devicePixelRatio);
// The same picture as an image, which a painter draws straight from the resource at ratio 1.
QImage loadImage(const QString& name, double devicePixelRatio);

}  // namespace marble
