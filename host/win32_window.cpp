/*
 * Wraps one native top-level window in an object and routes the window system's messages to it.
 * OpenWindow registers the shared class if needed and passes the object along in the creation
 * parameters; StaticWindowProc binds it to the handle on kWmNcCreate, and later messages go
 * through RouteMessage. Closing starts either with a TearDown call or with a kWmDestroy message,
 * and both paths run TearDown. The registration flag and the count of live objects are
 * process-wide, and that count decides when the class is unregistered.
 */
#include "host/win32_window.h"

#include "engine/engine_desktop.h"

namespace vt::host {
namespace {

using windowing::LParam;
using windowing::LResult;
using windowing::MessageId;
using windowing::WindowHandle;
using windowing::WParam;

// Whether the window class is registered. Process-wide, created on first use.
struct WindowClassGuard {
  bool registered = false;

  static WindowClassGuard& instance() {
    static WindowClassGuard guard;
    return guard;
  }
};

int g_liveWindows = 0;

// The cast drops the fraction towards zero: at 144 DPI the scale is 1.5, so 101 becomes 151 and
// -101 becomes -151.
int Scale(int source, double scale) { return static_cast<int>(source * scale); }

}  // namespace

Win32Window::Win32Window(windowing::WindowSystem& windows) : windows_(windows) { ++g_liveWindows; }

Win32Window::~Win32Window() {
  // The count drops before TearDown so that the last object sees zero there and unregisters the
  // class; in the other order the class would stay registered.
  --g_liveWindows;
  TearDown();
}

int Win32Window::LiveWindowCount() { return g_liveWindows; }

bool Win32Window::OpenWindow(const std::u16string& title, windowing::Point origin,
                             windowing::Size size) {
  // This object is still counted, so tearing down its earlier window leaves the class registered.
  TearDown();

  WindowClassGuard& guard = WindowClassGuard::instance();
  if (!guard.registered) {
    windowing::WindowClass windowClass;
    windowClass.name = std::u16string(kClassName);
    windowClass.style = windowing::kCsHRedraw | windowing::kCsVRedraw;
    windowClass.cursor = windowing::Cursor::arrow;
    windowClass.iconResource = kIconResource;
    windowClass.procedure = &Win32Window::StaticWindowProc;
    windows_.registerClass(windowClass);
    guard.registered = true;
  }

  const windowing::MonitorHandle monitor = windows_.monitorFromPoint(origin);
  const double scale = engine::dpiForMonitor(windows_, monitor) / 96.0;

  windowing::CreateWindowParams params;
  params.className = std::u16string(kClassName);
  params.title = title;
  params.style = windowing::kWsOverlappedWindow;
  params.x = Scale(origin.x, scale);
  params.y = Scale(origin.y, scale);
  params.width = Scale(size.width, scale);
  params.height = Scale(size.height, scale);
  // StaticWindowProc reads this pointer back on kWmNcCreate, the only place where window_ receives
  // the new handle.
  params.createParams = this;
  const WindowHandle window = windows_.createWindow(params);
  if (window == WindowHandle::none) return false;

  ApplySystemTheme(windows_, window);
  return AfterOpen();
}

LResult Win32Window::StaticWindowProc(windowing::WindowSystem& windows, WindowHandle window,
                                      MessageId message, WParam wparam, LParam lparam) {
  if (message == windowing::kWmNcCreate) {
    const auto* create = reinterpret_cast<const windowing::CreateStruct*>(lparam);
    auto* self = static_cast<Win32Window*>(create->createParams);
    if (!self) return windows.defWindowProc(window, message, wparam, lparam);
    windows.setUserData(window, self);
    windows.enableNonClientDpiScaling(window);
    self->window_ = window;
    return windows.defWindowProc(window, message, wparam, lparam);
  }
  if (auto* self = static_cast<Win32Window*>(windows.userData(window))) {
    return self->RouteMessage(window, message, wparam, lparam);
  }
  return windows.defWindowProc(window, message, wparam, lparam);
}

LResult Win32Window::RouteMessage(WindowHandle window, MessageId message, WParam wparam,
                                  LParam lparam) {
  switch (message) {
    case windowing::kWmDestroy:
      // The handle is cleared first so that TearDown skips destroyWindow for a window already
      // being destroyed, while BeforeTearDown and the class check still run.
      window_ = WindowHandle::none;
      TearDown();
      if (exitOnClose_) windows_.postQuitMessage(0);
      return 0;
    case windowing::kWmDpiChanged: {
      const auto* suggested = reinterpret_cast<const windowing::Rect*>(lparam);
      windows_.setWindowPos(window, *suggested,
                            windowing::kSwpNoZOrder | windowing::kSwpNoActivate);
      return 0;
    }
    case windowing::kWmSize:
      if (child_ != WindowHandle::none) windows_.moveWindow(child_, ClientBounds(), true);
      return 0;
    case windowing::kWmActivate:
      if (child_ != WindowHandle::none) windows_.setFocus(child_);
      return 0;
    case windowing::kWmDwmColorizationColorChanged:
      ApplySystemTheme(windows_, window);
      return 0;
    default:
      return windows_.defWindowProc(window, message, wparam, lparam);
  }
}

bool Win32Window::AfterOpen() { return true; }

void Win32Window::BeforeTearDown() {}

void Win32Window::TearDown() {
  // Runs even when no window is open, so an override must cope with repeated calls. From
  // ~Win32Window the call reaches the base version, because the derived part is already gone.
  BeforeTearDown();
  if (window_ != WindowHandle::none) {
    windows_.destroyWindow(window_);
    window_ = WindowHandle::none;
  }
  // Each living object counts as one, so zero is reached only from the last destructor. Resetting
  // the flag lets a later OpenWindow register the class again.
  if (g_liveWindows == 0) {
    windows_.unregisterClass(kClassName);
    WindowClassGuard::instance().registered = false;
  }
}

windowing::Rect Win32Window::ClientBounds() { return windows_.clientRect(window_); }

void Win32Window::AttachChild(WindowHandle child) {
  child_ = child;
  windows_.setParent(child, window_);
  windows_.moveWindow(child, ClientBounds(), true);
  windows_.setFocus(child);
}

void Win32Window::SetExitOnClose(bool flag) { exitOnClose_ = flag; }

bool Win32Window::Reveal() { return windows_.showWindow(window_, windowing::kSwShowNormal); }

void ApplySystemTheme(windowing::WindowSystem& windows, WindowHandle window) {
  const std::optional<std::uint32_t> lightTheme = windows.appsUseLightTheme();
  if (!lightTheme) return;
  windows.setDarkTitleBar(window, *lightTheme == 0);
}

}  // namespace vt::host
