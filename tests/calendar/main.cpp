/*
 * Runs the adapter, worker and provider suites in that order and adds up their results, so a
 * failing suite does not keep the next from running.
 */
#include "tests/calendar/calendar_tests.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int failures = 0;
  failures += runCalendarAdapterTests(argc, argv);
  failures += runCalendarWorkerTests(argc, argv);
  failures += runCalendarProviderTests(argc, argv);
  return failures;
}
