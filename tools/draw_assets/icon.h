// The game's icon: white "MP" on black above three little balls.
#pragma once

class QPainter;

namespace marble::art {

inline constexpr int kIconSize = 32;

// Paints the icon filling a square of `size` pixels at the origin.
void paintIcon(QPainter& painter, int size);

}  // namespace marble::art
