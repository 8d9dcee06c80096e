// The start-up position on the free area of the screen.
#include "shell/startup_position.h"

namespace marble {

namespace {

// One axis: centred when it fits, else from the start of the area.
int place(int start, int areaLength, int windowLength) {
    if (windowLength > areaLength) {
        return start;
    }
    return start + (areaLength - windowLength) / 2;
}

}  // namespace

QPoint startupPosition(QSize window, const QRect& available) {
    return {place(available.left(), available.width(), window.width()),
            place(available.top(), available.height(), window.height())};
}

}  // namespace marble
