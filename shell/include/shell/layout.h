// The window's places in pixels: design/layout.h's rectangles in twips, turned into a QRect.
#pragma once

#include <QRect>
#include <iterator>

#include "design/layout.h"
#include "rules/board.h"
#include "view/twips.h"

namespace marble::layout {

using marble::kRolledUpHeight;
using marble::kWindowHeight;
using marble::kWindowWidth;

static_assert(std::size(kPreviewLeft) == kPreviewSlots, "one left edge for each preview slot");

inline QRect pixels(const TwipsRect& place) {
    return rectFromTwips(place.left, place.top, place.width, place.height);
}

}  // namespace marble::layout
