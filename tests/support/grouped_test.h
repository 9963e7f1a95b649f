#pragma once

// Read before every test source of a grouped test program (the build adds it
// with -include). The test sources of one area are linked into one program,
// so QTEST_MAIN and its siblings register the test class under its file's
// name ("tst_projects") instead of defining main(); the program's main runs
// the one named by its first argument, in a process of its own as before.

#include <QTest>

namespace norvia::testing {

using TestRunner = int (*)(int argc, char* argv[]);

// Registers the test defined in source file `file` (its __FILE__); returns
// true so that it can initialise a file-local constant.
bool registerGroupedTest(const char* file, TestRunner run);

// Before the test's first function (and its first data function): the
// source tree's assets and the English text table, as start-up loads it, so
// that a data function that names texts reads them the same whether its test
// runs alone or after others (test_environment.cpp).
void prepareTestProcess();

}  // namespace norvia::testing

#undef QTEST_MAIN_WRAPPER
#define QTEST_MAIN_WRAPPER(TestObject, ...)                                      \
  static int norviaRunGroupedTest_##TestObject(int argc, char* argv[]) {         \
    TESTLIB_SELFCOVERAGE_START(#TestObject)                                      \
    QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();           \
    __VA_ARGS__                                                                  \
    ::norvia::testing::prepareTestProcess();                                     \
    TestObject tc;                                                               \
    QTEST_SET_MAIN_SOURCE_PATH                                                   \
    return QTest::qExec(&tc, argc, argv);                                        \
  }                                                                              \
  static const bool norviaGroupedTestRegistered_##TestObject =                   \
      ::norvia::testing::registerGroupedTest(__FILE__, &norviaRunGroupedTest_##TestObject);
