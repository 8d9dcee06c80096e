// Loads the game's pictures from the resources at the pixel ratio of the screen they go to.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QStringView>

namespace marble {

// At ratio 1 the raw picture ":/assets/<name>.raw", read in place (nothing decoded or copied);
// above 1 its "@2x" PNG twin, decoded as PNG with device pixel ratio 2, which keeps the picture's
// size in device-independent pixels. Null when there is no such picture.
QImage assetImage(QStringView name, qreal devicePixelRatio);
QPixmap assetPixmap(QStringView name, qreal devicePixelRatio);

}  // namespace marble
