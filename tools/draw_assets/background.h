// The window's background picture: grainy ground, title strip, buttons, boxes and board frame.
#pragma once

#include <QSize>

#include "design/geometry.h"

class QPainter;

namespace marble::art {

inline constexpr QSize kBackgroundSize{kBackgroundWidthPixels, kBackgroundHeightPixels};

void paintBackground(QPainter& painter);

}  // namespace marble::art
