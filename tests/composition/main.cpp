/*
 * Runs the composition suites one after another under one QCoreApplication and returns their
 * summed failures, so zero means success.
 */
#include "tests/composition/composition_tests.h"

#include <QCoreApplication>

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int failures = 0;
  failures += runCompositionTests(argc, argv);
  failures += runSyncedRepositoryTests(argc, argv);
  failures += runDecoratorTests(argc, argv);
  failures += runExternalSyncTests(argc, argv);
  failures += runTileBridgeTests(argc, argv);
  return failures;
}
