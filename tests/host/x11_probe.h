#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vt::test {

// A client of its own on an X display, for tests that look at windows from the outside the way a
// window manager or xwininfo/xprop do. Not thread-safe.
class X11Probe {
 public:
  struct TopLevel {
    std::uint32_t id = 0;
    QString title;                     // _NET_WM_NAME, else WM_NAME
    QRect geometry;                    // in root coordinates
    bool viewable = false;             // mapped (and its parent too)
    std::optional<std::uint32_t> pid;  // _NET_WM_PID
  };

  explicit X11Probe(const QByteArray& display);
  ~X11Probe();
  X11Probe(const X11Probe&) = delete;
  X11Probe& operator=(const X11Probe&) = delete;

  [[nodiscard]] bool connected() const;
  // The root window's children that carry a title.
  [[nodiscard]] std::vector<TopLevel> topLevels();
  // Those of process `pid`.
  [[nodiscard]] std::vector<TopLevel> topLevelsOf(std::int64_t pid);
  // A text property (any type) of `window`; nullopt when it is not set.
  [[nodiscard]] std::optional<QByteArray> property(std::uint32_t window, const char* name);
  // What a window manager sends when the user clicks the close button: WM_PROTOCOLS /
  // WM_DELETE_WINDOW.
  void requestClose(std::uint32_t window);

 private:
  struct Private;
  std::unique_ptr<Private> d_;
};

// Runs `run` (which creates the QApplication and runs the tests) against the test services' X
// display $VT_XVFB_DISPLAY, with DISPLAY and QT_QPA_PLATFORM=xcb set for it. Without that display,
// the test fails under CI=true and is skipped otherwise (tests/support/service_gate.h).
int runOnTestDisplay(int argc, char** argv, int (*run)(int argc, char** argv));

}  // namespace vt::test
