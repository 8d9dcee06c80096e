// Loads the game's pictures from the resources at the pixel ratio of the screen they go to.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QStringView>

namespace marble {

// From this device pixel ratio on, the twice-as-large twin is sharper than the plain picture;
// below it, the plain picture scaled up looks no worse than the twin scaled down.
inline constexpr qreal kTwinFromRatio = 1.5;

// Below kTwinFromRatio the raw picture ":/assets/<name>.raw", read in place (nothing decoded or
// copied); from there on its "@2x" PNG twin, decoded as PNG with device pixel ratio 2, which keeps
// the picture's size in device-independent pixels, or the raw picture where there is no twin.
// Null when there is no such picture at all.
QImage assetImage(QStringView name, qreal devicePixelRatio);
QPixmap assetPixmap(QStringView name, qreal devicePixelRatio);

}  // namespace marble
