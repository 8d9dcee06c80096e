// The main() of every widget test: the offscreen platform unless told otherwise, then Qt Test.
#pragma once

#include <QApplication>
#include <QTest>

namespace marble::widgets {

// One row of a data table with two text columns.
inline void row(const char* tag, const char* first, const char* second) {
    QTest::newRow(tag) << QString::fromUtf8(first) << QString::fromUtf8(second);
}

template <class TestCase>
int runWidgetTest(int argc, char** argv) {
    // Also when started by hand or by a tool that doesn't pass the test's environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    TestCase test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace marble::widgets
