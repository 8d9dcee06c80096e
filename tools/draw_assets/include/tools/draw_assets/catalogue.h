// Every picture the game ships: its file name, its size and the code that paints it.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

class QPainter;

namespace marble::art {

struct Picture {
    QString name;  // path below the assets folder without ".png", e.g. "sprite_3"
    QSize size;    // in pixels at scale 1
    std::function<void(QPainter&)> paint;  // paints in scale-1 pixels from the origin
    bool hiDpiTwin = true;                 // also drawn at twice the size as name@2x.png
    bool opaque = true;  // false: painted on a transparent image, and saved with its alpha
};

std::vector<Picture> allPictures();

// Paints the picture at `scale` (1 or 2) with the painter's pixel ratio set to match, so one
// drawing gives both sizes.
QImage render(const Picture& picture, int scale);

// The file name of the picture at that scale, relative to the assets folder.
QString fileName(const Picture& picture, int scale);

}  // namespace marble::art
