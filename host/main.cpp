#include "host/host_main.h"
#include "platform/async/error_routing_application.h"
#include "platform/instance/single_instance.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/windowing/qt_window_system.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QWindow>

#include <cstdlib>
#include <future>

int main(int argc, char** argv) {
  // An exception escaping an event handler reaches the UI error handler instead of ending the
  // process.
  vt::ErrorRoutingApplication<QApplication> application(argc, argv);
  QCoreApplication::setApplicationVersion(QStringLiteral(VT_PRODUCT_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral("vantrel"));
  // One instance per user: a second start brings the running window to the front and ends.
  vt::SingleInstance instance(QFileInfo(vt::SharedPreferences::defaultPath()).absolutePath());
  if (!instance.acquire()) return EXIT_SUCCESS;
  // The system's font set is read on a thread of its own while the window opens and the app
  // library loads; the app's first page waits for it otherwise (the app registers its own fonts
  // over it). The application outlives the wait at the end of this scope.
  std::future<void> systemFonts =
      std::async(std::launch::async, [] { (void)QFontDatabase::families(); });
  QObject::connect(&instance, &vt::SingleInstance::activationRequested, []() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
      if (!window->isVisible()) continue;
      if (window->windowStates() & Qt::WindowMinimized) window->showNormal();
      window->raise();
      window->requestActivate();
    }
  });
  int exitCode = 0;
  {
    // Qt has taken its own options (-platform, ...) out of argv by now.
    vt::windowing::QtWindowSystem windows(argc, argv);
    exitCode = vt::host::HostMain(windows);
  }
  return exitCode;
}
