// Loads the game's pictures from the resources at the pixel ratio of the screen they go to.
#pragma once

#include <QPixmap>
#include <QStringView>

namespace marble {

// ":/assets/<name>.png" at ratio 1; above 1, its "@2x" twin with device pixel ratio 2, which
// keeps the picture's size in device-independent pixels. Null when there is no such picture.
QPixmap assetPixmap(QStringView name, qreal devicePixelRatio);

}  // namespace marble
