#pragma once

#include "platform/windowing/window_system.h"

#include <string>

namespace vt::host {

// A DPI-scaled top-level window with one child window filling its client area, following the
// desktop's light/dark setting for its title bar.
//
// All objects share one window class, registered with the first OpenWindow and unregistered when
// the last object is gone (the live-window count and the class guard are process-wide). The
// window system's messages reach the object that owns the window through StaticWindowProc.
//
// UI thread only. Not copyable.
class Win32Window {
 public:
  explicit Win32Window(windowing::WindowSystem& windows);
  virtual ~Win32Window();
  Win32Window(const Win32Window&) = delete;
  Win32Window& operator=(const Win32Window&) = delete;

  // Creates the native window hidden, at `origin` with `size` (logical pixels, scaled by the DPI of
  // the monitor nearest `origin` divided by 96 and truncated), then runs AfterOpen. True when the
  // window exists and AfterOpen succeeded. A window opened before is torn down first.
  bool OpenWindow(const std::u16string& title, windowing::Point origin, windowing::Size size);
  // Destroys the native window (if any); unregisters the window class when no object is left.
  void TearDown();
  [[nodiscard]] windowing::Rect ClientBounds();
  // Makes `child` the child content: parented, filling the client area, focused.
  void AttachChild(windowing::WindowHandle child);
  // When set, destroying the native window posts the quit message (code 0).
  void SetExitOnClose(bool flag);
  // Shows the window in its normal state; returns whether it was visible before.
  bool Reveal();

  // The native window; none before OpenWindow and after the window is destroyed.
  [[nodiscard]] windowing::WindowHandle window() const { return window_; }

  // The procedure of the window class.
  static windowing::LResult StaticWindowProc(windowing::WindowSystem& windows,
                                             windowing::WindowHandle window,
                                             windowing::MessageId message, windowing::WParam wparam,
                                             windowing::LParam lparam);

  // The number of Win32Window objects alive in the process.
  [[nodiscard]] static int LiveWindowCount();

  // The window class's name.
  static constexpr std::u16string_view kClassName = u"VantrelHostWindow";
  // The executable's icon resource, the window class's icon.
  static constexpr int kIconResource = 101;

 protected:
  // Handles a message of the native window (destroy, DPI change, size, activation, colour-setting
  // change); the rest goes to the default procedure.
  virtual windowing::LResult RouteMessage(windowing::WindowHandle window,
                                          windowing::MessageId message, windowing::WParam wparam,
                                          windowing::LParam lparam);
  // Called once the native window exists; false makes OpenWindow fail. The base returns true.
  virtual bool AfterOpen();
  // Called before the native window is destroyed. The base does nothing.
  virtual void BeforeTearDown();

  [[nodiscard]] windowing::WindowSystem& windows() const { return windows_; }

 private:
  windowing::WindowSystem& windows_;
  windowing::WindowHandle window_ = windowing::WindowHandle::none;
  windowing::WindowHandle child_ = windowing::WindowHandle::none;
  bool exitOnClose_ = false;
};

// Sets the title bar of `window` dark or light after the desktop's "AppsUseLightTheme" (0 dark,
// otherwise light); leaves it alone when the setting cannot be read.
void ApplySystemTheme(windowing::WindowSystem& windows, windowing::WindowHandle window);

}  // namespace vt::host
