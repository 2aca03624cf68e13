// Lets the Qt Test files of a folder share one program. Put ahead of each file (the
// build does it), it turns QTEST_MAIN and its GUI-less and application-less forms into
// a registration of the test object under its file's name; QTestMain.cpp runs the one
// named on the command line, with the application object the macro asked for, exactly
// as the file's own main() would have.
#pragma once

#include <QtTest/qtest.h>

namespace testsupport {

// Runs one test object the way QTEST_MAIN's main() does; argv[0] is the program.
using QTestEntry = int (*)(int argc, char* argv[]);

// Records `entry` under the stem of `sourceFile` ("MAIN_qtest"); returns true so that
// it can initialise a file-level constant.
bool registerQTest(const char* sourceFile, QTestEntry entry);

}  // namespace testsupport

// Qt's own macros end in this one; its body is Qt's, less the name main(). Several
// files of a folder may share one unit (a unity batch), so the function and flag it
// defines take a number of their own.
#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...) \
  VARONEL_QTEST_REGISTER(TestObject, __COUNTER__, __VA_ARGS__)
#define VARONEL_QTEST_REGISTER(TestObject, n, ...) VARONEL_QTEST_REGISTER_N(TestObject, n, __VA_ARGS__)
#define VARONEL_QTEST_REGISTER_N(TestObject, n, ...)                            \
  static int runRegisteredQTest##n(int argc, char* argv[]) {                   \
    TESTLIB_SELFCOVERAGE_START(#TestObject)                                      \
    QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();           \
    __VA_ARGS__                                                                  \
    TestObject tc;                                                               \
    QTEST_SET_MAIN_SOURCE_PATH                                                   \
    return QTest::qExec(&tc, argc, argv);                                        \
  }                                                                              \
  [[maybe_unused]] static const bool qtestRegistered##n =                       \
      testsupport::registerQTest(__FILE__, &runRegisteredQTest##n);
