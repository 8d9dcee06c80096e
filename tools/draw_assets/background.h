// The window's background picture: grainy ground, title strip, buttons, boxes and board frame.
#pragma once

#include <QSize>

class QPainter;

namespace marble::art {

inline constexpr QSize kBackgroundSize{403, 504};

void paintBackground(QPainter& painter);

}  // namespace marble::art
