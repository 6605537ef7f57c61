#include "host/host_main.h"
#include "platform/async/error_routing_application.h"
#include "platform/windowing/qt_window_system.h"

#include <QApplication>

int main(int argc, char** argv) {
  // An exception escaping an event handler reaches the UI error handler instead of ending the
  // process.
  vt::ErrorRoutingApplication<QApplication> application(argc, argv);
  QCoreApplication::setApplicationVersion(QStringLiteral(VT_PRODUCT_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral("vantrel"));
  int exitCode = 0;
  {
    // Qt has taken its own options (-platform, ...) out of argv by now.
    vt::windowing::QtWindowSystem windows(argc, argv);
    exitCode = vt::host::HostMain(windows);
  }
  return exitCode;
}
