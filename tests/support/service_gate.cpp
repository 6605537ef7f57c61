/*
 * Decides from the environment whether a missing service fails or skips a test, reading the
 * variables afresh on each call.
 */
#include "tests/support/service_gate.h"

#include <cstdio>

namespace vt::test {

// The match is exact: "1" or "TRUE" does not count as CI.
bool underCi() { return qEnvironmentVariable("CI") == QLatin1String("true"); }

int withoutService(const QString& reason) {
  const bool ci = underCi();
  std::fprintf(stderr, "%s: %s\n", ci ? "FAIL" : "SKIP", qPrintable(reason));
  return ci ? 1 : kSkipped;
}

QString unsetVariable(std::initializer_list<const char*> variables) {
  for (const char* name : variables) {
    if (qEnvironmentVariableIsEmpty(name)) {
      return QString::fromLatin1(name) +
             QStringLiteral(" is not set (scripts/test.sh starts the emulators)");
    }
  }
  return {};
}

}  // namespace vt::test
