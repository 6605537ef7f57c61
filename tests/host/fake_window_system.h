#pragma once

#include "platform/windowing/window_system.h"

#include <QEventLoop>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <map>
#include <memory>
#include <optional>

namespace vt::test {

// A recording window system. Every call is appended to calls() as one line of text (see each
// method); windows live in a table the test inspects; the test drives the system with deliver(),
// userCloses() and the settings below. Messages reach window procedures synchronously, as the real
// layer delivers them. getMessage runs the Qt event loop (so the engine's queued work runs) until a
// message is posted or loopTimeoutMs passes (then it answers false and sets loopTimedOut).
class FakeWindowSystem final : public windowing::WindowSystem {
 public:
  struct Window {
    std::u16string className;  // empty for an adopted widget
    std::u16string title;
    windowing::Rect rect;  // outer position and client size (top-level) / rect in the parent
    windowing::WindowHandle parent = windowing::WindowHandle::none;
    bool visible = false;
    bool alive = true;
    bool focused = false;
    std::optional<bool> darkTitleBar;
    void* userData = nullptr;
    windowing::WindowProc procedure = nullptr;
    QPointer<QWidget> widget;  // adopted widgets: owned here until destroyed
  };

  FakeWindowSystem();
  ~FakeWindowSystem() override;

  // --- settings ---
  unsigned monitorDpi = 96;
  std::optional<std::uint32_t> lightTheme;  // "AppsUseLightTheme"; nullopt: absent
  bool parentConsole = true;
  bool debuggerPresent = false;
  bool consoleAvailable = true;
  bool reopenSucceeds = true;
  std::optional<std::vector<std::u16string>> commandLine = std::vector<std::u16string>{u"vantrel"};
  int loopTimeoutMs = 5000;
  // The next createWindow fails.
  void failNextCreateWindow() { failNextCreate_ = true; }

  // --- driving ---
  // Sends `message` to the window's procedure as the system would.
  windowing::LResult deliver(windowing::WindowHandle window, windowing::MessageId message,
                             windowing::WParam wparam = 0, windowing::LParam lparam = 0);
  // The user closes the window (kWmClose; its default destroys the window).
  void userCloses(windowing::WindowHandle window);

  // --- inspection ---
  [[nodiscard]] const QStringList& calls() const { return calls_; }
  [[nodiscard]] QStringList callsStartingWith(const QString& prefix) const;
  void clearCalls() { calls_.clear(); }
  [[nodiscard]] const Window* window(windowing::WindowHandle handle) const;
  // The most recently created top-level window.
  [[nodiscard]] windowing::WindowHandle lastTopLevel() const { return lastTopLevel_; }
  [[nodiscard]] bool classRegistered(std::u16string_view name) const;
  [[nodiscard]] bool loopTimedOut() const { return loopTimedOut_; }

  // --- WindowSystem ---
  void initializeComApartment() override;
  void uninitializeComApartment() override;
  bool attachParentConsole() override;
  bool isDebuggerPresent() override;
  bool allocConsole() override;
  bool reopenOnConsole(windowing::StandardStream stream) override;
  void duplicateStandardOutput(windowing::StandardStream stream) override;
  std::optional<std::vector<std::u16string>> commandLineToArgv() override;
  bool registerClass(const windowing::WindowClass& windowClass) override;
  bool unregisterClass(std::u16string_view name) override;
  windowing::WindowHandle createWindow(const windowing::CreateWindowParams& params) override;
  bool destroyWindow(windowing::WindowHandle window) override;
  windowing::LResult defWindowProc(windowing::WindowHandle window, windowing::MessageId message,
                                   windowing::WParam wparam, windowing::LParam lparam) override;
  void setUserData(windowing::WindowHandle window, void* data) override;
  void* userData(windowing::WindowHandle window) override;
  bool enableNonClientDpiScaling(windowing::WindowHandle window) override;
  windowing::WindowHandle adoptWidget(QWidget* widget) override;
  windowing::Rect clientRect(windowing::WindowHandle window) override;
  void setParent(windowing::WindowHandle child, windowing::WindowHandle parent) override;
  void moveWindow(windowing::WindowHandle window, const windowing::Rect& rect,
                  bool repaint) override;
  void setWindowPos(windowing::WindowHandle window, const windowing::Rect& rect,
                    unsigned flags) override;
  void setFocus(windowing::WindowHandle window) override;
  bool showWindow(windowing::WindowHandle window, int command) override;
  windowing::MonitorHandle monitorFromPoint(windowing::Point point) override;
  unsigned dpiForMonitor(windowing::MonitorHandle monitor) override;
  std::optional<std::uint32_t> appsUseLightTheme() override;
  void setDarkTitleBar(windowing::WindowHandle window, bool dark) override;
  bool getMessage(windowing::Message& message) override;
  void translateMessage(const windowing::Message& message) override;
  windowing::LResult dispatchMessage(const windowing::Message& message) override;
  void postQuitMessage(int exitCode) override;

 private:
  Window* find(windowing::WindowHandle handle);
  void record(const QString& call) { calls_.append(call); }

  QStringList calls_;
  std::map<std::u16string, windowing::WindowClass, std::less<>> classes_;
  std::map<windowing::WindowHandle, Window> windows_;
  std::uintptr_t nextHandle_ = 1;
  windowing::WindowHandle lastTopLevel_ = windowing::WindowHandle::none;
  std::vector<windowing::Message> posted_;
  bool failNextCreate_ = false;
  bool loopTimedOut_ = false;
  QEventLoop* waiting_ = nullptr;
};

// "x,y wxh" of a rectangle, as the fake writes it.
[[nodiscard]] QString describe(const windowing::Rect& rect);

}  // namespace vt::test
