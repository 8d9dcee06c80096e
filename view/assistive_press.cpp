// The deferred press and the covered-widget test behind the accessible controls.
#include "view/assistive_press.h"

#include <QRegion>
#include <QTimer>
#include <utility>

namespace marble {

void clickAfterReturn(QObject* target, std::function<void()> click) {
    QTimer::singleShot(0, target, std::move(click));
}

bool hiddenOnWindow(const QWidget& widget) {
    // The visible region is the widget's rectangle clipped by its parents (the rolled-up window's
    // height) less the opaque siblings stacked above it (the panels, the name prompt).
    return widget.isVisible() && widget.visibleRegion().isEmpty();
}

}  // namespace marble
