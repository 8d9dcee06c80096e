// Starts a scripted window and waits until an assistive technology listens to it.
#pragma once

#include <QAccessible>
#include <QTest>

#include "scripted_window.h"

namespace marble::widgets {

// Starts the window as scripted, shows it and waits until Qt's accessibility is active, which an
// AT-SPI session's registry makes it a while after the window appears.
inline void showUntilAReaderListens(ScriptedWindow& w) {
    w.window.start();
    w.window.showCentred();
    QVERIFY(QTest::qWaitForWindowExposed(&w.window));
    // Qt 6.8's QTRY_* macros narrow their timeout's millisecond count to int inside their own
    // expansion, which -Wconversion reports here; the 10 s fit an int on every Qt.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wconversion"
    QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
#pragma GCC diagnostic pop
}

}  // namespace marble::widgets
