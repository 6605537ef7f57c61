#pragma once

#include "platform/windowing/window_system.h"

#include <memory>

namespace vt::windowing {

// The window system on Linux, backed by Qt Widgets (X11 through Qt's xcb platform; Wayland and
// offscreen work too, without the X11-only title-bar request).
//
// - Top-level windows are Qt widgets placed at their outer position; their requested size is the
//   client area's (the window manager adds its frame outside it). Device pixels convert to Qt's
//   coordinates through the screen's device pixel ratio.
// - The light/dark setting is the desktop's colour scheme (DesktopColorScheme); its change arrives
//   as kWmDwmColorizationColorChanged, a change of the application font as kWmFontChange.
// - The dark title bar is the window property _GTK_THEME_VARIANT ("dark" / "light"), which X11
//   window managers (Mutter, Xfwm, Marco, ...) read when they draw the frame.
// - The "console" is the controlling terminal (/dev/tty): a process has its parent's console when
//   its standard error is open.
// - The command line is main's argv, decoded as UTF-8 (see utf8ToUtf16Escaped).
//
// Lifetime: construct after the QApplication, destroy before it. UI thread only. Not copyable.
class QtWindowSystem final : public WindowSystem {
 public:
  // `argv` must stay valid for the object's lifetime (main's arguments do).
  QtWindowSystem(int argc, char** argv);
  ~QtWindowSystem() override;
  QtWindowSystem(const QtWindowSystem&) = delete;
  QtWindowSystem& operator=(const QtWindowSystem&) = delete;

  void initializeComApartment() override;
  void uninitializeComApartment() override;
  bool attachParentConsole() override;
  bool isDebuggerPresent() override;
  bool allocConsole() override;
  bool reopenOnConsole(StandardStream stream) override;
  void duplicateStandardOutput(StandardStream stream) override;
  std::optional<std::vector<std::u16string>> commandLineToArgv() override;

  bool registerClass(const WindowClass& windowClass) override;
  bool unregisterClass(std::u16string_view name) override;
  WindowHandle createWindow(const CreateWindowParams& params) override;
  bool destroyWindow(WindowHandle window) override;
  LResult defWindowProc(WindowHandle window, MessageId message, WParam wparam,
                        LParam lparam) override;
  void setUserData(WindowHandle window, void* data) override;
  void* userData(WindowHandle window) override;
  bool enableNonClientDpiScaling(WindowHandle window) override;
  WindowHandle adoptWidget(QWidget* widget) override;
  Rect clientRect(WindowHandle window) override;
  void setParent(WindowHandle child, WindowHandle parent) override;
  void moveWindow(WindowHandle window, const Rect& rect, bool repaint) override;
  void setWindowPos(WindowHandle window, const Rect& rect, unsigned flags) override;
  void setFocus(WindowHandle window) override;
  bool showWindow(WindowHandle window, int command) override;
  MonitorHandle monitorFromPoint(Point point) override;
  unsigned dpiForMonitor(MonitorHandle monitor) override;
  std::optional<std::uint32_t> appsUseLightTheme() override;
  void setDarkTitleBar(WindowHandle window, bool dark) override;

  bool getMessage(Message& message) override;
  void translateMessage(const Message& message) override;
  LResult dispatchMessage(const Message& message) override;
  void postQuitMessage(int exitCode) override;

  // The Qt widget behind a window of this layer; null for an unknown handle.
  [[nodiscard]] QWidget* widget(WindowHandle window) const;

 private:
  struct Private;
  std::unique_ptr<Private> d_;
};

}  // namespace vt::windowing
