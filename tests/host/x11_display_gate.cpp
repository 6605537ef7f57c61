/*
 * Gives a test the display named by VT_XVFB_DISPLAY, setting DISPLAY and the xcb platform before
 * run starts Qt. Without a display it returns the result of withoutService and does not call run.
 */
#include "tests/host/x11_probe.h"

#include "tests/support/service_gate.h"

#include <QByteArray>

namespace vt::test {

int runOnTestDisplay(int argc, char** argv, int (*run)(int argc, char** argv)) {
  const QByteArray display = qgetenv("VT_XVFB_DISPLAY");
  if (display.isEmpty()) {
    const QByteArray why = qgetenv("VT_XVFB_ERROR");
    QString reason = QStringLiteral("no X display for this test: VT_XVFB_DISPLAY is not set");
    if (!why.isEmpty()) reason += QStringLiteral(": ") + QString::fromLocal8Bit(why);
    return withoutService(reason);
  }
  qputenv("DISPLAY", display);
  qputenv("QT_QPA_PLATFORM", "xcb");
  return run(argc, argv);
}

}  // namespace vt::test
