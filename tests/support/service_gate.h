#pragma once

// The one rule for tests that need a local service the test command starts (the emulators, the
// test display): when the service is missing or does not answer, the test fails under CI=true,
// where every service must run, and is skipped elsewhere.

#include <QByteArray>
#include <QString>
#include <QTest>

#include <initializer_list>

namespace vt::test {

// The exit code CTest reads as "skipped" (SKIP_RETURN_CODE of vt_add_test).
inline constexpr int kSkipped = 77;

// CI=true: every service must be there.
[[nodiscard]] bool underCi();

// For a test's main(): prints "FAIL: <reason>" under CI=true, else "SKIP: <reason>", to stderr,
// and returns the exit code to end with (1 or kSkipped).
[[nodiscard]] int withoutService(const QString& reason);

// "<NAME> is not set (scripts/test.sh starts the emulators)" for the first of `variables` that is
// unset or empty; an empty text when all are set.
[[nodiscard]] QString unsetVariable(std::initializer_list<const char*> variables);

}  // namespace vt::test

// For a Qt Test function (usually initTestCase): fails under CI=true, else skips, with `reason`
// (anything QString accepts), and returns from the function.
#define VT_WITHOUT_SERVICE(reason)                                  \
  do {                                                              \
    const QByteArray vtServiceReason_ = QString(reason).toUtf8();   \
    if (::vt::test::underCi()) QFAIL(vtServiceReason_.constData()); \
    QSKIP(vtServiceReason_.constData());                            \
  } while (false)
