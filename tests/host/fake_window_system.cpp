#include "tests/host/fake_window_system.h"

#include <QEventLoop>
#include <QTimer>

namespace vt::test {

using windowing::LParam;
using windowing::LResult;
using windowing::MessageId;
using windowing::WindowHandle;
using windowing::WParam;

namespace {

QString id(WindowHandle handle) { return QString::number(static_cast<std::uintptr_t>(handle)); }

QString streamName(windowing::StandardStream stream) {
  return stream == windowing::StandardStream::output ? QStringLiteral("output")
                                                     : QStringLiteral("error");
}

}  // namespace

QString describe(const windowing::Rect& rect) {
  return QStringLiteral("%1,%2 %3x%4")
      .arg(rect.left)
      .arg(rect.top)
      .arg(rect.width())
      .arg(rect.height());
}

FakeWindowSystem::FakeWindowSystem() = default;

FakeWindowSystem::~FakeWindowSystem() {
  // A QPointer turns null when its widget is deleted elsewhere, for example by a Qt parent, so
  // data() then yields null and the delete does nothing.
  for (auto& [handle, window] : windows_) delete window.widget.data();
}

// Treats a destroyed window like an unknown one, so operations on a dead handle fall through
// without effect. The public window() also returns dead entries, which lets a test look at a
// window after its destruction.
FakeWindowSystem::Window* FakeWindowSystem::find(WindowHandle handle) {
  const auto it = windows_.find(handle);
  return it == windows_.end() || !it->second.alive ? nullptr : &it->second;
}

const FakeWindowSystem::Window* FakeWindowSystem::window(WindowHandle handle) const {
  const auto it = windows_.find(handle);
  return it == windows_.end() ? nullptr : &it->second;
}

QStringList FakeWindowSystem::callsStartingWith(const QString& prefix) const {
  QStringList matching;
  for (const QString& call : calls_) {
    if (call.startsWith(prefix)) matching.append(call);
  }
  return matching;
}

bool FakeWindowSystem::classRegistered(std::u16string_view name) const {
  return classes_.find(name) != classes_.end();
}

// Answers 0 for an unknown or destroyed window and for an adopted widget, which has no procedure.
// The procedure may destroy its own window, so `target` must not be relied on after the call.
LResult FakeWindowSystem::deliver(WindowHandle handle, MessageId message, WParam wparam,
                                  LParam lparam) {
  Window* target = find(handle);
  if (!target || !target->procedure) return 0;
  return target->procedure(*this, handle, message, wparam, lparam);
}

void FakeWindowSystem::userCloses(WindowHandle window) { deliver(window, windowing::kWmClose); }

void FakeWindowSystem::initializeComApartment() {
  record(QStringLiteral("initializeComApartment"));
}

void FakeWindowSystem::uninitializeComApartment() {
  record(QStringLiteral("uninitializeComApartment"));
}

bool FakeWindowSystem::attachParentConsole() {
  record(QStringLiteral("attachParentConsole"));
  return parentConsole;
}

bool FakeWindowSystem::isDebuggerPresent() {
  record(QStringLiteral("isDebuggerPresent"));
  return debuggerPresent;
}

bool FakeWindowSystem::allocConsole() {
  record(QStringLiteral("allocConsole"));
  return consoleAvailable;
}

bool FakeWindowSystem::reopenOnConsole(windowing::StandardStream stream) {
  record(QStringLiteral("reopenOnConsole ") + streamName(stream));
  return reopenSucceeds;
}

void FakeWindowSystem::duplicateStandardOutput(windowing::StandardStream stream) {
  record(QStringLiteral("duplicateStandardOutput ") + streamName(stream));
}

std::optional<std::vector<std::u16string>> FakeWindowSystem::commandLineToArgv() {
  record(QStringLiteral("commandLineToArgv"));
  return commandLine;
}

bool FakeWindowSystem::registerClass(const windowing::WindowClass& windowClass) {
  record(QStringLiteral("registerClass ") + QString::fromStdU16String(windowClass.name));
  // emplace keeps an existing entry: registering a name twice answers false and leaves the first
  // class in place.
  return classes_.emplace(windowClass.name, windowClass).second;
}

bool FakeWindowSystem::unregisterClass(std::u16string_view name) {
  record(QStringLiteral("unregisterClass ") + QString::fromStdU16String(std::u16string(name)));
  const auto it = classes_.find(name);
  if (it == classes_.end()) return false;
  classes_.erase(it);
  return true;
}

WindowHandle FakeWindowSystem::createWindow(const windowing::CreateWindowParams& params) {
  // The parameters give position and size, the rectangle stores edges: 10,10 with 1280x720 becomes
  // right 1290 and bottom 730, which describe() writes as "10,10 1280x720".
  const windowing::Rect rect{params.x, params.y, params.x + params.width, params.y + params.height};
  QString call = QStringLiteral("createWindow %1 \"%2\" %3 %4")
                     .arg(QString::fromStdU16String(params.className),
                          QString::fromStdU16String(params.title), describe(rect),
                          params.style & windowing::kWsVisible ? QStringLiteral("visible")
                                                               : QStringLiteral("hidden"));
  const auto cls = classes_.find(params.className);
  // The requested failure lasts for one call, since the flag is cleared here. A failed call uses
  // up no handle and is logged with " failed" at the end, so it still matches the prefix
  // "createWindow".
  if (failNextCreate_ || cls == classes_.end()) {
    failNextCreate_ = false;
    record(call + QStringLiteral(" failed"));
    return WindowHandle::none;
  }
  record(call);
  const auto handle = static_cast<WindowHandle>(nextHandle_++);
  Window created;
  created.className = params.className;
  created.title = params.title;
  created.rect = rect;
  created.parent = params.parent;
  created.visible = (params.style & windowing::kWsVisible) != 0;
  created.procedure = cls->second.procedure;
  // The entry must be in the table before kWmNcCreate goes out: deliver finds the procedure
  // through it, and the procedure can already store its user data there.
  windows_.emplace(handle, created);
  // Lives on this stack frame, so a procedure may read it only while it handles kWmNcCreate.
  windowing::CreateStruct create{params.createParams};
  // An answer of 0 refuses the creation. The entry is then removed without a kWmDestroy, and its
  // handle number is not given out again.
  if (deliver(handle, windowing::kWmNcCreate, 0, reinterpret_cast<LParam>(&create)) == 0) {
    windows_.erase(handle);
    return WindowHandle::none;
  }
  if (params.parent == WindowHandle::none) lastTopLevel_ = handle;
  return handle;
}

// The window hears kWmDestroy while it is still alive, so its handler can use its handle and user
// data. Its children are destroyed next, and only then is the window itself marked dead. The entry
// stays in the table for inspection.
bool FakeWindowSystem::destroyWindow(WindowHandle handle) {
  record(QStringLiteral("destroyWindow ") + id(handle));
  if (!find(handle)) return false;
  deliver(handle, windowing::kWmDestroy);
  // Handles are gathered before any child is destroyed, because the recursion runs procedures that
  // may change the table during the walk.
  std::vector<WindowHandle> children;
  for (const auto& [child, window] : windows_) {
    if (window.parent == handle && window.alive) children.push_back(child);
  }
  for (WindowHandle child : children) destroyWindow(child);
  // A handler may have destroyed this window in a nested call; the work is then done and the
  // answer is still true.
  Window* destroyed = find(handle);
  if (!destroyed) return true;
  destroyed->alive = false;
  destroyed->visible = false;
  delete destroyed->widget.data();
  return true;
}

LResult FakeWindowSystem::defWindowProc(WindowHandle window, MessageId message, WParam /*wparam*/,
                                        LParam /*lparam*/) {
  // A procedure that passes kWmNcCreate on to here accepts the creation; with 0, createWindow
  // would drop the window.
  if (message == windowing::kWmNcCreate) return 1;
  if (message == windowing::kWmClose) destroyWindow(window);
  return 0;
}

void FakeWindowSystem::setUserData(WindowHandle handle, void* data) {
  if (Window* w = find(handle)) w->userData = data;
}

void* FakeWindowSystem::userData(WindowHandle handle) {
  Window* w = find(handle);
  return w ? w->userData : nullptr;
}

bool FakeWindowSystem::enableNonClientDpiScaling(WindowHandle window) {
  record(QStringLiteral("enableNonClientDpiScaling ") + id(window));
  return true;
}

// Adopted widgets share the handle counter with created windows, so the numbers never collide. The
// logged handle lets a test get back to the widget through window().
WindowHandle FakeWindowSystem::adoptWidget(QWidget* widget) {
  const auto handle = static_cast<WindowHandle>(nextHandle_++);
  record(QStringLiteral("adoptWidget ") + id(handle));
  Window adopted;
  adopted.widget = widget;
  adopted.visible = true;
  windows_.emplace(handle, adopted);
  return handle;
}

windowing::Rect FakeWindowSystem::clientRect(WindowHandle handle) {
  Window* w = find(handle);
  if (!w) return {};
  // The fake has no frame or title bar, so the client area is as large as the stored rectangle,
  // moved to 0,0.
  return {0, 0, w->rect.width(), w->rect.height()};
}

void FakeWindowSystem::setParent(WindowHandle child, WindowHandle parent) {
  record(QStringLiteral("setParent %1 %2").arg(id(child), id(parent)));
  if (Window* w = find(child)) w->parent = parent;
}

void FakeWindowSystem::moveWindow(WindowHandle handle, const windowing::Rect& rect, bool repaint) {
  record(QStringLiteral("moveWindow %1 %2%3")
             .arg(id(handle), describe(rect), repaint ? QStringLiteral(" repaint") : QString()));
  Window* w = find(handle);
  if (!w) return;
  w->rect = rect;
  // Only the size reaches the widget; the position is kept in the table alone.
  if (w->widget) w->widget->resize(rect.width(), rect.height());
}

void FakeWindowSystem::setWindowPos(WindowHandle handle, const windowing::Rect& rect,
                                    unsigned flags) {
  record(QStringLiteral("setWindowPos %1 %2 flags=%3").arg(id(handle), describe(rect)).arg(flags));
  if (Window* w = find(handle)) w->rect = rect;
}

void FakeWindowSystem::setFocus(WindowHandle handle) {
  record(QStringLiteral("setFocus ") + id(handle));
  // At most one window holds the focus: the others are cleared in the same pass, and an unknown
  // handle leaves none focused.
  for (auto& [other, window] : windows_) window.focused = other == handle;
}

bool FakeWindowSystem::showWindow(WindowHandle handle, int /*command*/) {
  record(QStringLiteral("showWindow ") + id(handle));
  Window* w = find(handle);
  if (!w) return false;
  // The answer is the visibility before the call, so showing a hidden window returns false.
  const bool was = w->visible;
  w->visible = true;
  return was;
}

windowing::MonitorHandle FakeWindowSystem::monitorFromPoint(windowing::Point point) {
  record(QStringLiteral("monitorFromPoint %1,%2").arg(point.x).arg(point.y));
  return static_cast<windowing::MonitorHandle>(1);
}

unsigned FakeWindowSystem::dpiForMonitor(windowing::MonitorHandle /*monitor*/) {
  record(QStringLiteral("dpiForMonitor"));
  return monitorDpi;
}

std::optional<std::uint32_t> FakeWindowSystem::appsUseLightTheme() {
  record(QStringLiteral("appsUseLightTheme"));
  return lightTheme;
}

void FakeWindowSystem::setDarkTitleBar(WindowHandle handle, bool dark) {
  record(QStringLiteral("setDarkTitleBar %1 %2").arg(id(handle), dark ? "dark" : "light"));
  if (Window* w = find(handle)) w->darkTitleBar = dark;
}

bool FakeWindowSystem::getMessage(windowing::Message& message) {
  // A message that is already queued is returned without running the event loop.
  if (posted_.empty()) {
    QEventLoop loop;
    waiting_ = &loop;
    // The loop is the timer's context object, so a timer still pending when the loop goes out of
    // scope cannot fire on it.
    QTimer::singleShot(loopTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    waiting_ = nullptr;
  }
  // Still empty means that the loop ended without a post. The made-up quit message carries exit
  // code 0, so loopTimedOut() is what tells it from a real one.
  if (posted_.empty()) {
    loopTimedOut_ = true;
    message = {WindowHandle::none, windowing::kWmQuit, 0, 0};
    return false;
  }
  message = posted_.front();
  posted_.erase(posted_.begin());
  // The message is filled in even when the answer is false, so the caller can read the exit code
  // from wparam.
  return message.message != windowing::kWmQuit;
}

void FakeWindowSystem::translateMessage(const windowing::Message& /*message*/) {}

LResult FakeWindowSystem::dispatchMessage(const windowing::Message& message) {
  return deliver(message.window, message.message, message.wparam, message.lparam);
}

void FakeWindowSystem::postQuitMessage(int exitCode) {
  record(QStringLiteral("postQuitMessage %1").arg(exitCode));
  // Queued before the loop is told to quit, so getMessage finds it on waking. When no loop is
  // running, the next getMessage takes it straight from the queue.
  posted_.push_back({WindowHandle::none, windowing::kWmQuit, static_cast<WParam>(exitCode), 0});
  if (waiting_) waiting_->quit();
}

}  // namespace vt::test
