#include "tests/host/x11_probe.h"

#include <QByteArray>

#include <cstdio>

namespace vt::test {

int runOnTestDisplay(int argc, char** argv, int (*run)(int argc, char** argv)) {
  const QByteArray display = qgetenv("VT_XVFB_DISPLAY");
  if (display.isEmpty()) {
    const QByteArray why = qgetenv("VT_XVFB_ERROR");
    const bool ci = qgetenv("CI") == "true";
    std::fprintf(stderr, "%s: no X display for this test: VT_XVFB_DISPLAY is not set%s%s\n",
                 ci ? "FAIL" : "SKIP", why.isEmpty() ? "" : ": ", why.constData());
    return ci ? 1 : kSkipped;
  }
  qputenv("DISPLAY", display);
  qputenv("QT_QPA_PLATFORM", "xcb");
  return run(argc, argv);
}

}  // namespace vt::test
