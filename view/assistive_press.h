// Presses that come from an assistive technology: answered at once, clicked right after.
#pragma once

#include <QObject>
#include <QWidget>
#include <functional>

namespace marble {

// Runs `click` from the event loop right after the current call returns, unless `target` is gone
// by then. A screen reader's press is a D-Bus call that waits for its reply; a click that opens
// the name prompt waits for a name inside it, so it must not run within the call.
void clickAfterReturn(QObject* target, std::function<void()> click);

// Whether `widget`, itself visible, shows no pixel: an open panel covers it, or the rolled-up
// window cuts it off. A mouse can't reach it, so neither may a screen reader.
bool hiddenOnWindow(const QWidget& widget);

}  // namespace marble
