#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace vt::windowing {

// A native window of this layer. Handles are never reused within a process; a call on a handle
// whose window is gone does nothing (and answers "none", 0 or false).
enum class WindowHandle : std::uintptr_t { none = 0 };
// A monitor (screen) of this layer.
enum class MonitorHandle : std::uintptr_t { none = 0 };

using MessageId = unsigned;
using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using LResult = std::intptr_t;

// The messages this layer delivers to window procedures. The numbers are those of the system
// messages the layer stands for.
inline constexpr MessageId kWmDestroy = 0x0002;
inline constexpr MessageId kWmSize = 0x0005;        // wparam: kSize*, lparam: makeSizeLParam
inline constexpr MessageId kWmActivate = 0x0006;    // wparam: kWaInactive / kWaActive
inline constexpr MessageId kWmClose = 0x0010;       // the user asks to close; default: destroy
inline constexpr MessageId kWmQuit = 0x0012;        // posted only; ends getMessage
inline constexpr MessageId kWmFontChange = 0x001D;  // the system's fonts changed
inline constexpr MessageId kWmNcCreate = 0x0081;    // lparam: const CreateStruct*
inline constexpr MessageId kWmDpiChanged = 0x02E0;  // wparam: DPI twice, lparam: const Rect*
inline constexpr MessageId kWmDwmColorizationColorChanged = 0x0320;  // colour setting changed

inline constexpr WParam kSizeRestored = 0;
inline constexpr WParam kSizeMinimized = 1;
inline constexpr WParam kSizeMaximized = 2;
inline constexpr WParam kWaInactive = 0;
inline constexpr WParam kWaActive = 1;

// Window styles (bit flags).
inline constexpr unsigned kWsOverlappedWindow = 0x00CF0000;  // caption, frame, system buttons
inline constexpr unsigned kWsVisible = 0x10000000;
// Class styles.
inline constexpr unsigned kCsVRedraw = 0x0001;
inline constexpr unsigned kCsHRedraw = 0x0002;
// setWindowPos flags.
inline constexpr unsigned kSwpNoZOrder = 0x0004;
inline constexpr unsigned kSwpNoActivate = 0x0010;
// showWindow commands.
inline constexpr int kSwShowNormal = 1;

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// Device pixels; right and bottom are exclusive.
struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  [[nodiscard]] int width() const { return right - left; }
  [[nodiscard]] int height() const { return bottom - top; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

[[nodiscard]] constexpr LParam makeSizeLParam(int width, int height) {
  return static_cast<LParam>((static_cast<std::uint32_t>(height & 0xFFFF) << 16) |
                             static_cast<std::uint32_t>(width & 0xFFFF));
}
[[nodiscard]] constexpr int lowWord(std::uintptr_t value) {
  return static_cast<int>(value & 0xFFFF);
}
[[nodiscard]] constexpr int highWord(std::uintptr_t value) {
  return static_cast<int>((value >> 16) & 0xFFFF);
}
[[nodiscard]] constexpr WParam makeDpiWParam(unsigned dpi) {
  return (static_cast<WParam>(dpi & 0xFFFF) << 16) | (dpi & 0xFFFF);
}

class WindowSystem;

// A window procedure: receives every message sent or dispatched to windows of its class, with the
// window system they come from.
using WindowProc = LResult (*)(WindowSystem& system, WindowHandle window, MessageId message,
                               WParam wparam, LParam lparam);

enum class Cursor { arrow };

struct WindowClass {
  std::u16string name;
  unsigned style = 0;  // kCs* flags
  Cursor cursor = Cursor::arrow;
  int iconResource = 0;  // resource id of the executable's icon; 0 for none
  WindowProc procedure = nullptr;
};

// What kWmNcCreate's lparam points to.
struct CreateStruct {
  void* createParams = nullptr;
};

struct CreateWindowParams {
  std::u16string className;
  std::u16string title;
  unsigned style = kWsOverlappedWindow;  // without kWsVisible the window starts hidden
  int x = 0;                             // outer position, device pixels
  int y = 0;
  int width = 0;  // device pixels
  int height = 0;
  WindowHandle parent = WindowHandle::none;
  void* createParams = nullptr;  // handed to the procedure with kWmNcCreate
};

struct Message {
  WindowHandle window = WindowHandle::none;
  MessageId message = 0;
  WParam wparam = 0;
  LParam lparam = 0;
};

enum class StandardStream { output, error };

// The window system the host and the engine run on: the process's console and command line, window
// classes, top-level and child windows, monitors and their DPI, the desktop's light/dark setting,
// the title bar's dark mode and the thread's message queue.
//
// Contract: every call is made on the UI thread. Messages are delivered synchronously to the
// window's class procedure (from inside the call that causes them, or from inside getMessage for
// events of the system), except kWmQuit, which is only ever returned by getMessage.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // --- process ---
  // Prepares the calling thread's apartment for the system's component services / releases it.
  virtual void initializeComApartment() = 0;
  virtual void uninitializeComApartment() = 0;
  // Attaches to the console of the parent process; false when there is none.
  virtual bool attachParentConsole() = 0;
  [[nodiscard]] virtual bool isDebuggerPresent() = 0;
  // Gives the process a console of its own; false when that fails.
  virtual bool allocConsole() = 0;
  // Reopens `stream` in write mode on the console's output device; false when that fails.
  virtual bool reopenOnConsole(StandardStream stream) = 0;
  // Makes `stream`'s descriptor a duplicate of standard output's current descriptor.
  virtual void duplicateStandardOutput(StandardStream stream) = 0;
  // The process's command line split into arguments (program name first), as UTF-16 text that may
  // hold unpaired surrogates; nullopt when the splitter fails.
  [[nodiscard]] virtual std::optional<std::vector<std::u16string>> commandLineToArgv() = 0;

  // --- classes and windows ---
  virtual bool registerClass(const WindowClass& windowClass) = 0;
  // False when no class of that name is registered.
  virtual bool unregisterClass(std::u16string_view name) = 0;
  // Creates a window of a registered class. Sends kWmNcCreate (lparam: CreateStruct*) before it
  // returns; a procedure answering 0 to it makes creation fail. WindowHandle::none on failure.
  [[nodiscard]] virtual WindowHandle createWindow(const CreateWindowParams& params) = 0;
  // Sends kWmDestroy, then destroys the window and its child windows. False for an unknown handle.
  virtual bool destroyWindow(WindowHandle window) = 0;
  // The default handling: kWmNcCreate answers 1, kWmClose destroys the window, others answer 0.
  virtual LResult defWindowProc(WindowHandle window, MessageId message, WParam wparam,
                                LParam lparam) = 0;
  virtual void setUserData(WindowHandle window, void* data) = 0;
  [[nodiscard]] virtual void* userData(WindowHandle window) = 0;
  // Makes the caption and frame follow the monitor's DPI; false when the system lacks this.
  virtual bool enableNonClientDpiScaling(WindowHandle window) = 0;
  // Makes `widget` a window of this layer (a visible child window once parented) and takes
  // ownership of it: destroyWindow, or the destruction of its parent, deletes it.
  [[nodiscard]] virtual WindowHandle adoptWidget(QWidget* widget) = 0;
  [[nodiscard]] virtual Rect clientRect(WindowHandle window) = 0;
  virtual void setParent(WindowHandle child, WindowHandle parent) = 0;
  // Moves a window: a child within its parent's client area, a top-level on the desktop.
  virtual void moveWindow(WindowHandle window, const Rect& rect, bool repaint) = 0;
  virtual void setWindowPos(WindowHandle window, const Rect& rect, unsigned flags) = 0;
  virtual void setFocus(WindowHandle window) = 0;
  // Returns whether the window was visible before.
  virtual bool showWindow(WindowHandle window, int command) = 0;
  // The monitor that contains `point`, else the nearest one.
  [[nodiscard]] virtual MonitorHandle monitorFromPoint(Point point) = 0;
  [[nodiscard]] virtual unsigned dpiForMonitor(MonitorHandle monitor) = 0;
  // The desktop's light/dark setting as the number "AppsUseLightTheme": 0 dark, 1 light; nullopt
  // when the desktop has no such setting or it cannot be read. Never blocks: where reading the
  // desktop takes time, the answer is nullopt until the value has been read, and its arrival is
  // announced to every window as kWmDwmColorizationColorChanged.
  [[nodiscard]] virtual std::optional<std::uint32_t> appsUseLightTheme() = 0;
  // Asks for a dark (true) or light (false) title bar.
  virtual void setDarkTitleBar(WindowHandle window, bool dark) = 0;

  // --- message queue ---
  // Waits for the next posted message. False once it is kWmQuit (message.wparam holds its code).
  virtual bool getMessage(Message& message) = 0;
  virtual void translateMessage(const Message& message) = 0;
  virtual LResult dispatchMessage(const Message& message) = 0;
  virtual void postQuitMessage(int exitCode) = 0;
};

}  // namespace vt::windowing
