/*
 * Runs the controller tests and then the page tests under one QApplication, and returns the sum of
 * their failures as the exit code.
 */
#include "core/theme/app_fonts.h"
#include "tests/integrations/integrations_tests.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // A fixed style and bundled fonts keep the widgets from depending on the desktop's settings.
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  vt::AppFonts::loadBundledFonts();
  int failures = 0;
  failures += runIntegrationsControllerTests(argc, argv);
  failures += runIntegrationsPageTests(argc, argv);
  return failures;
}
