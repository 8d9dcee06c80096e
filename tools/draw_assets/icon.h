// The game's icon: white "MP" on black above three little balls; the window's is a square, the
// desktop's a tile with rounded corners.
#pragma once

class QPainter;

namespace marble::art {

inline constexpr int kIconSize = 32;

enum class IconShape {
    Square,       // black to every edge: the window's own icon
    RoundedTile,  // rounded corners on a transparent outside: the menus' icons
};

// Paints the icon filling a square of `size` pixels at the origin; a rounded tile paints
// nothing outside its corners, so it needs a transparent image.
void paintIcon(QPainter& painter, int size, IconShape shape = IconShape::Square);

}  // namespace marble::art
