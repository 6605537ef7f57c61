/*
 * Implements a message-driven window layer on Qt Widgets: each handle maps to a record that pairs
 * a widget with a window procedure, and Qt events or direct calls become synchronous calls of that
 * procedure. Creation reserves a handle, records the widget, then sends kWmNcCreate; destruction
 * sends kWmDestroy, drops the record and hides the widget, whose deletion is put off. Window
 * events are handled inside the event loop that getMessage runs until a message is posted or the
 * loop is told to exit. A procedure may create or destroy windows while it runs, so record
 * pointers must not be kept across a send.
 */
#include "platform/windowing/qt_window_system.h"

#include "platform/windowing/desktop_color_scheme.h"
#include "platform/windowing/text_conversion.h"
#include "platform/windowing/x11_window_properties.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>

namespace vt::windowing {
namespace {

// The logical DPI times the pixel ratio: 96 at a ratio of 1.5 gives 144. Without a screen the
// answer is 96, the same default a new Record starts with.
unsigned dpiOf(const QScreen* screen) {
  if (!screen) return 96;
  return static_cast<unsigned>(
      std::lround(screen->logicalDotsPerInch() * screen->devicePixelRatio()));
}

// Scales the position and the size separately, so the rounded size does not depend on where the
// window is. At a ratio of 1.5, {150, 75, 1350, 975} becomes position (100, 50) and size 800 x
// 600. The ratio must not be zero.
QRect toLogical(const Rect& rect, qreal ratio) {
  const auto scale = [ratio](int v) { return static_cast<int>(std::lround(v / ratio)); };
  return {QPoint(scale(rect.left), scale(rect.top)),
          QSize(scale(rect.width()), scale(rect.height()))};
}

FILE* streamOf(StandardStream stream) { return stream == StandardStream::output ? stdout : stderr; }

// The console output device of a Linux process: its controlling terminal.
constexpr const char* kConsoleDevice = "/dev/tty";
// Window class icons are the executable's Qt resources ":/resources/<id>".
QString iconResourcePath(int id) { return QStringLiteral(":/resources/%1").arg(id); }

// The icon resource `id`. Its path has no suffix, and a reader that guesses the format loads
// every image plug-in to ask it first: a PNG goes straight to the built-in reader.
QIcon iconResource(int id) {
  const QString path = iconResourcePath(id);
  QFile file(path);
  // peek leaves the read position at the start, so the reader below still gets the whole file.
  if (file.open(QIODevice::ReadOnly) && file.peek(8) == QByteArray("\x89PNG\r\n\x1a\n", 8)) {
    QImageReader reader(&file, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    // A PNG that fails to decode falls through to the icon built from the path.
    if (!image.isNull()) return QIcon(QPixmap::fromImage(image));
  }
  return QIcon(path);
}

}  // namespace

struct QtWindowSystem::Private {
  struct Record {
    // Turns null by itself when the widget is deleted, whoever deletes it.
    QPointer<QWidget> widget;
    // Copied from the class at creation, so unregistering the class does not affect existing
    // windows. It is null for adopted widgets, which therefore receive no messages.
    WindowProc procedure = nullptr;
    void* userData = nullptr;
    WindowHandle parent = WindowHandle::none;
    bool topLevel = false;
    // The DPI the window was last known to have; checkDpi reports a change only against this
    // value.
    unsigned dpi = 96;
    QMetaObject::Connection dpiWatch;
  };

  QtWindowSystem* self = nullptr;
  int argc = 0;
  char** argv = nullptr;
  // The transparent comparison lets unregisterClass search with a string view without building a
  // string.
  std::map<std::u16string, WindowClass, std::less<>> classes;
  std::map<WindowHandle, Record> windows;
  // Starts at 1 because 0 is WindowHandle::none, and only grows, so a stale handle cannot name a
  // newer window.
  std::uintptr_t nextHandle = 1;
  std::deque<Message> posted;
  // The loops of the getMessage calls in progress, innermost last. They live on those calls'
  // stacks, so each entry must be popped before its call returns.
  std::vector<QEventLoop*> waiting;
  std::vector<QPointer<QWidget>> graveyard;
  // Receiver of the signal connections and queued calls made here. When it is destroyed Qt drops
  // them, so none of them runs on a destroyed Private.
  QObject context;
  DesktopColorScheme colorScheme;
  // The value last compared by the read handler. It starts as "no setting", so a first read with
  // that result is not broadcast.
  std::optional<std::uint32_t> announcedLightTheme;

  Record* find(WindowHandle window) {
    const auto it = windows.find(window);
    return it == windows.end() ? nullptr : &it->second;
  }

  // Calls the procedure directly and returns its answer. An unknown handle or a null procedure
  // answers 0, which createWindow takes as a refusal when the message is kWmNcCreate.
  LResult send(WindowHandle window, MessageId message, WParam wparam, LParam lparam) {
    Record* record = find(window);
    if (!record || !record->procedure) return 0;
    return record->procedure(*self, window, message, wparam, lparam);
  }

  void broadcast(MessageId message) {
    // The handles are collected first because a procedure may create or destroy windows, which
    // would disturb a loop over the map. A handle that disappears in the meantime is skipped by
    // send.
    std::vector<WindowHandle> topLevels;
    for (const auto& [handle, record] : windows) {
      if (record.topLevel) topLevels.push_back(handle);
    }
    for (WindowHandle handle : topLevels) send(handle, message, 0, 0);
  }

  // Follows the screen (and its DPI) of a top-level window; sends kWmDpiChanged with the window's
  // rectangle scaled to the new DPI when it changes.
  void watchDpi(WindowHandle handle) {
    Record* record = find(handle);
    if (!record || !record->widget || !record->widget->windowHandle()) return;
    QWindow* window = record->widget->windowHandle();
    // Without this, each move to another screen would leave the old screen's connection in place
    // and add a new one.
    QObject::disconnect(record->dpiWatch);
    if (QScreen* screen = window->screen()) {
      record->dpiWatch = QObject::connect(screen, &QScreen::logicalDotsPerInchChanged, &context,
                                          [this, handle] { checkDpi(handle); });
    }
  }

  void checkDpi(WindowHandle handle) {
    Record* record = find(handle);
    if (!record || !record->widget) return;
    const unsigned dpi = dpiOf(record->widget->screen());
    if (dpi == record->dpi) return;
    // Stored before the message is sent, so a nested check from inside the procedure finds no
    // difference and does not send it again.
    record->dpi = dpi;
    // Qt keeps a window's logical size when the DPI under it changes, so the rectangle to suggest
    // is that size at the new screen's pixel ratio.
    // (The layer's rectangles are the outer position and the client size.)
    const QPoint position = record->widget->pos();
    const QSize size = record->widget->size();
    const QScreen* screen = record->widget->screen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    const auto device = [ratio](int v) { return static_cast<int>(std::lround(v * ratio)); };
    // With a new ratio of 2, a window at (100, 50) of logical size 800 x 600 yields {200, 100,
    // 1800, 1300}.
    const Rect suggested{device(position.x()), device(position.y()),
                         device(position.x() + size.width()), device(position.y() + size.height())};
    // The rectangle lives on this stack frame, so the procedure must copy what it wants to keep.
    // The record is not used after this call, since the procedure may destroy the window.
    send(handle, kWmDpiChanged, makeDpiWParam(dpi), reinterpret_cast<LParam>(&suggested));
  }

  // Hides the widget at once but leaves its deletion to the event loop, because the caller may be
  // running inside one of the widget's own event handlers. Deleting it there would destroy an
  // object that is still executing.
  void bury(QWidget* widget) {
    if (!widget) return;
    widget->hide();
    graveyard.emplace_back(widget);
    QMetaObject::invokeMethod(
        &context, [this] { emptyGraveyard(); }, Qt::QueuedConnection);
  }

  void emptyGraveyard() {
    // The list is taken over before anything is deleted, so a widget buried during a deletion goes
    // into the fresh list instead of changing the one being walked. Entries already deleted by
    // their Qt parent are null, and deleting null does nothing.
    auto dead = std::move(graveyard);
    graveyard.clear();
    for (const QPointer<QWidget>& widget : dead) delete widget.data();
  }

  WindowHandle reserveHandle() { return static_cast<WindowHandle>(nextHandle++); }

  void add(WindowHandle handle, QWidget* widget, WindowProc procedure, bool topLevel) {
    Record record;
    record.widget = widget;
    record.procedure = procedure;
    record.topLevel = topLevel;
    windows.emplace(handle, std::move(record));
    // A widget deleted by someone else (its Qt parent) takes its handle with it.
    QObject::connect(widget, &QObject::destroyed, &context, [this, handle] {
      if (Record* r = find(handle)) {
        QObject::disconnect(r->dpiWatch);
        windows.erase(handle);
      }
    });
  }

  // Compares addresses with the current screens and never dereferences the handle. A handle for a
  // screen that is gone gives null, for which dpiOf answers 96.
  QScreen* screenOf(MonitorHandle monitor) const {
    for (QScreen* screen : QGuiApplication::screens()) {
      if (reinterpret_cast<std::uintptr_t>(screen) == static_cast<std::uintptr_t>(monitor)) {
        return screen;
      }
    }
    return nullptr;
  }

  QScreen* screenNearest(Point point) const {
    QScreen* best = QGuiApplication::primaryScreen();
    long bestDistance = -1;
    for (QScreen* screen : QGuiApplication::screens()) {
      const qreal ratio = screen->devicePixelRatio();
      const QRect logical = screen->geometry();
      const QRect device(
          QPoint(static_cast<int>(logical.x() * ratio), static_cast<int>(logical.y() * ratio)),
          QSize(static_cast<int>(logical.width() * ratio),
                static_cast<int>(logical.height() * ratio)));
      // Distance to the nearest edge on each axis, 0 while the point lies within that axis's
      // range. A point 5 pixels left of and 3 above a screen scores 25 + 9 = 34, and a point
      // inside scores 0.
      const long dx = point.x < device.left()    ? device.left() - point.x
                      : point.x > device.right() ? point.x - device.right()
                                                 : 0;
      const long dy = point.y < device.top()      ? device.top() - point.y
                      : point.y > device.bottom() ? point.y - device.bottom()
                                                  : 0;
      const long distance = dx * dx + dy * dy;
      // The negative start value makes the first screen win unconditionally; after that only a
      // strictly smaller distance replaces it, so the earlier screen wins a tie.
      if (bestDistance < 0 || distance < bestDistance) {
        best = screen;
        bestDistance = distance;
      }
    }
    return best;
  }
};

namespace {

// A top-level window of the layer: turns Qt's window events into the layer's messages.
class TopLevelWidget final : public QWidget {
 public:
  using Send = std::function<LResult(MessageId, WParam, LParam)>;
  explicit TopLevelWidget(Send send) : send_(std::move(send)) {}

 protected:
  bool event(QEvent* event) override {
    switch (event->type()) {
      case QEvent::Close:
        // The layer decides: the class procedure sees kWmClose, whose default destroys the window.
        event->ignore();
        // The procedure may destroy this very window; bury puts the deletion off so that this
        // handler can still return through the object.
        send_(kWmClose, 0, 0);
        return true;
      case QEvent::Resize: {
        // Qt handles the resize first, so the procedure meets a widget that has already processed
        // it. The same order is kept for font and activation events.
        const bool handled = QWidget::event(event);
        const qreal ratio = devicePixelRatioF();
        const QSize size = static_cast<QResizeEvent*>(event)->size();
        const WParam kind = isMinimized()   ? kSizeMinimized
                            : isMaximized() ? kSizeMaximized
                                            : kSizeRestored;
        send_(kWmSize, kind,
              makeSizeLParam(static_cast<int>(std::lround(size.width() * ratio)),
                             static_cast<int>(std::lround(size.height() * ratio))));
        return handled;
      }
      case QEvent::ApplicationFontChange: {
        // Qt's answer to a change of the desktop's fonts.
        const bool handled = QWidget::event(event);
        send_(kWmFontChange, 0, 0);
        return handled;
      }
      case QEvent::WindowActivate:
      case QEvent::WindowDeactivate: {
        const bool handled = QWidget::event(event);
        send_(kWmActivate, event->type() == QEvent::WindowActivate ? kWaActive : kWaInactive, 0);
        return handled;
      }
      default:
        return QWidget::event(event);
    }
  }

 private:
  Send send_;
};

}  // namespace

QtWindowSystem::QtWindowSystem(int argc, char** argv) : d_(std::make_unique<Private>()) {
  d_->self = this;
  d_->argc = argc;
  d_->argv = argv;
  // Ending the process is the host's decision (its quit message), not Qt's.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  // A change signal only asks for a new read; the windows are told later, when the read signal
  // brings a value.
  QObject::connect(&d_->colorScheme, &DesktopColorScheme::changed, &d_->context,
                   [this] { d_->colorScheme.refresh(); });
  QObject::connect(&d_->colorScheme, &DesktopColorScheme::read, &d_->context,
                   [this](std::optional<std::uint32_t> value) {
                     // exchange stores the new value and returns the old one, so a repeated
                     // reading of the same setting sends nothing.
                     if (value != std::exchange(d_->announcedLightTheme, value)) {
                       d_->broadcast(kWmDwmColorizationColorChanged);
                     }
                   });
}

// Deletes the remaining widgets without sending kWmDestroy. The records are cleared first, so
// events and destroyed signals raised by the deletions find no handle and reach no procedure. A
// widget already deleted along with its parent shows up as null in the list.
QtWindowSystem::~QtWindowSystem() {
  std::vector<QPointer<QWidget>> topLevels;
  for (auto& [handle, record] : d_->windows) {
    QObject::disconnect(record.dpiWatch);
    if (record.topLevel || record.parent == WindowHandle::none) topLevels.push_back(record.widget);
  }
  d_->windows.clear();
  for (const QPointer<QWidget>& widget : topLevels) delete widget.data();
  d_->emptyGraveyard();
}

void QtWindowSystem::initializeComApartment() {}  // Qt's UI thread needs no apartment.
void QtWindowSystem::uninitializeComApartment() {}

// Attaches nothing: F_GETFD fails for a closed descriptor, so this only tests whether standard
// error is open.
bool QtWindowSystem::attachParentConsole() { return ::fcntl(STDERR_FILENO, F_GETFD) != -1; }

bool QtWindowSystem::isDebuggerPresent() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return false;
  for (const QByteArray& line : status.readAll().split('\n')) {
    // The kernel writes the tracing process's id here, 0 for none. The prefix is 10 characters
    // long, so "TracerPid:\t1234" leaves 1234 and the answer is true.
    if (line.startsWith("TracerPid:")) return line.mid(10).trimmed().toLongLong() != 0;
  }
  return false;
}

// Creates no terminal; it only finds out whether the process has a controlling terminal it can
// write to. The descriptor is closed again because reopenOnConsole opens the device itself.
bool QtWindowSystem::allocConsole() {
  const int fd = ::open(kConsoleDevice, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

// freopen closes the stream's old file before it opens the new one, so after a false result the
// stream's former target is gone.
bool QtWindowSystem::reopenOnConsole(StandardStream stream) {
  return std::freopen(kConsoleDevice, "w", streamOf(stream)) != nullptr;
}

// Redirects the descriptor only: stdout and stderr keep separate buffers, so their output can
// interleave differently from the order of the writes.
void QtWindowSystem::duplicateStandardOutput(StandardStream stream) {
  ::dup2(::fileno(stdout), stream == StandardStream::output ? STDOUT_FILENO : STDERR_FILENO);
}

std::optional<std::vector<std::u16string>> QtWindowSystem::commandLineToArgv() {
  if (!d_->argv || d_->argc <= 0) return std::nullopt;
  std::vector<std::u16string> arguments;
  for (int i = 0; i < d_->argc && d_->argv[i]; ++i) {
    arguments.push_back(utf8ToUtf16Escaped(d_->argv[i]));
  }
  return arguments;
}

// Rejects a class without a name or procedure. emplace does not overwrite, so a second
// registration under the same name returns false and the first stays in force.
bool QtWindowSystem::registerClass(const WindowClass& windowClass) {
  if (windowClass.name.empty() || !windowClass.procedure) return false;
  return d_->classes.emplace(windowClass.name, windowClass).second;
}

bool QtWindowSystem::unregisterClass(std::u16string_view name) {
  const auto it = d_->classes.find(name);
  if (it == d_->classes.end()) return false;
  d_->classes.erase(it);
  return true;
}

WindowHandle QtWindowSystem::createWindow(const CreateWindowParams& params) {
  const auto cls = d_->classes.find(params.className);
  if (cls == d_->classes.end()) return WindowHandle::none;
  QWidget* parent = widget(params.parent);
  // A parent that was asked for but no longer exists is a failure; otherwise the window would
  // silently become a top-level one.
  if (params.parent != WindowHandle::none && !parent) return WindowHandle::none;

  // Reserved before the widget exists because the widget's callback captures it. If creation fails
  // later, the number is simply skipped.
  const WindowHandle handle = d_->reserveHandle();
  QWidget* created =
      parent ? new QWidget(parent)
             : new TopLevelWidget([this, handle](MessageId message, WParam wparam, LParam lparam) {
                 return d_->send(handle, message, wparam, lparam);
               });
  // The record must exist before kWmNcCreate is sent, so that the procedure can already use the
  // handle, for example with setUserData.
  d_->add(handle, created, cls->second.procedure, parent == nullptr);
  created->setWindowTitle(QString::fromStdU16String(params.title));
  created->setCursor(Qt::ArrowCursor);
  if (cls->second.iconResource != 0) {
    created->setWindowIcon(iconResource(cls->second.iconResource));
  }
  QScreen* screen = parent ? parent->screen() : d_->screenNearest({params.x, params.y});
  // A child stays on its parent's screen, so only a top-level window is assigned one.
  if (!parent && screen) created->setScreen(screen);
  const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
  const QRect logical =
      toLogical({params.x, params.y, params.x + params.width, params.y + params.height}, ratio);
  created->move(logical.topLeft());  // a top-level's outer position
  created->resize(logical.size());
  created->winId();  // the native window exists from here on, still unmapped
  // Records the starting DPI, so that the first checkDpi does not report the initial screen as a
  // change.
  d_->find(handle)->dpi = dpiOf(screen);

  // Lives only until this function returns; the procedure must take createParams out while it
  // handles kWmNcCreate.
  CreateStruct create{params.createParams};
  if (d_->send(handle, kWmNcCreate, 0, reinterpret_cast<LParam>(&create)) == 0) {
    // Erased before the widget is buried, so the refused window receives no further messages, not
    // even kWmDestroy.
    d_->windows.erase(handle);
    d_->bury(created);
    return WindowHandle::none;
  }
  if (!parent) {
    // The QWindow is there because winId() above created the native window.
    if (QWindow* window = created->windowHandle()) {
      QObject::connect(window, &QWindow::screenChanged, &d_->context, [this, handle] {
        // The watch moves to the new screen first, then the DPI is compared, which sends
        // kWmDpiChanged if the two screens differ.
        d_->watchDpi(handle);
        d_->checkDpi(handle);
      });
    }
    d_->watchDpi(handle);
  }
  if (params.style & kWsVisible) created->show();
  return handle;
}

bool QtWindowSystem::destroyWindow(WindowHandle window) {
  Private::Record* record = d_->find(window);
  if (!record) return false;
  // Sent while the record is still in place, so the procedure can still reach its user data and
  // the widget.
  d_->send(window, kWmDestroy, 0, 0);
  // Collected first because each recursive call erases entries from the map being searched.
  std::vector<WindowHandle> children;
  for (const auto& [handle, child] : d_->windows) {
    if (child.parent == window) children.push_back(handle);
  }
  for (WindowHandle child : children) destroyWindow(child);
  // The procedure or a child's destruction may have removed this window already, which would leave
  // the earlier pointer dangling. In that case the work is done and the answer is still true.
  record = d_->find(window);
  if (!record) return true;
  QPointer<QWidget> widget = record->widget;
  QObject::disconnect(record->dpiWatch);
  d_->windows.erase(window);  // nothing reaches its procedure any more
  d_->bury(widget);
  return true;
}

LResult QtWindowSystem::defWindowProc(WindowHandle window, MessageId message, WParam /*wparam*/,
                                      LParam /*lparam*/) {
  switch (message) {
    case kWmNcCreate:
      // Any non-zero answer lets createWindow go on; 0 would make every window that relies on the
      // default handling fail to open.
      return 1;
    case kWmClose:
      destroyWindow(window);
      return 0;
    default:
      return 0;
  }
}

void QtWindowSystem::setUserData(WindowHandle window, void* data) {
  if (Private::Record* record = d_->find(window)) record->userData = data;
}

void* QtWindowSystem::userData(WindowHandle window) {
  Private::Record* record = d_->find(window);
  return record ? record->userData : nullptr;
}

// The window manager draws the frame of an X11 window and scales it itself.
bool QtWindowSystem::enableNonClientDpiScaling(WindowHandle /*window*/) { return false; }

WindowHandle QtWindowSystem::adoptWidget(QWidget* widget) {
  if (!widget) return WindowHandle::none;
  const WindowHandle handle = d_->reserveHandle();
  // Without a procedure the widget gets no layer messages, but its handle works with the geometry,
  // focus and parent calls.
  d_->add(handle, widget, nullptr, false);
  return handle;
}

// The origin is always (0, 0). A widget of logical size 800 x 600 at a ratio of 1.25 gives {0, 0,
// 1000, 750}.
Rect QtWindowSystem::clientRect(WindowHandle window) {
  QWidget* w = widget(window);
  if (!w) return {};
  const qreal ratio = w->devicePixelRatioF();
  return {0, 0, static_cast<int>(std::lround(w->width() * ratio)),
          static_cast<int>(std::lround(w->height() * ratio))};
}

void QtWindowSystem::setParent(WindowHandle child, WindowHandle parent) {
  Private::Record* record = d_->find(child);
  QWidget* parentWidget = widget(parent);
  // Both windows must exist, so passing WindowHandle::none as parent changes nothing and cannot
  // detach a child.
  if (!record || !record->widget || !parentWidget) return;
  record->widget->setParent(parentWidget);
  // destroyWindow finds the children of a window through this field, not through Qt's parent link.
  record->parent = parent;
  // Qt hides a widget when its parent is set, so it has to be shown again.
  record->widget->show();  // a child window is visible whenever its parent is
}

void QtWindowSystem::moveWindow(WindowHandle window, const Rect& rect, bool repaint) {
  QWidget* w = widget(window);
  if (!w) return;
  const QRect logical = toLogical(rect, w->devicePixelRatioF());
  if (w->isWindow()) {
    // move() places the outer frame of a top-level window, while setGeometry() would place its
    // client area and shift the window by the frame's size.
    w->move(logical.topLeft());
    w->resize(logical.size());
  } else {
    w->setGeometry(logical);
  }
  if (repaint) w->update();
}

void QtWindowSystem::setWindowPos(WindowHandle window, const Rect& rect, unsigned /*flags*/) {
  // Qt never changes the stacking order or activates a window when it moves it.
  moveWindow(window, rect, true);
}

void QtWindowSystem::setFocus(WindowHandle window) {
  if (QWidget* w = widget(window)) w->setFocus(Qt::ActiveWindowFocusReason);
}

bool QtWindowSystem::showWindow(WindowHandle window, int /*command*/) {
  QWidget* w = widget(window);
  if (!w) return false;
  // Read before showNormal, which makes the window visible and also ends a minimized or maximized
  // state.
  const bool wasVisible = w->isVisible();
  w->showNormal();
  return wasVisible;
}

MonitorHandle QtWindowSystem::monitorFromPoint(Point point) {
  // The handle is the screen's address, which screenOf later looks for among the current screens.
  return static_cast<MonitorHandle>(reinterpret_cast<std::uintptr_t>(d_->screenNearest(point)));
}

unsigned QtWindowSystem::dpiForMonitor(MonitorHandle monitor) {
  return dpiOf(d_->screenOf(monitor));
}

std::optional<std::uint32_t> QtWindowSystem::appsUseLightTheme() {
  // Never blocks: the first call starts the background read, whose result is announced to the
  // windows as a colour-setting change when it differs from "no setting".
  if (!d_->colorScheme.hasRead()) d_->colorScheme.refresh();
  return d_->colorScheme.cached();
}

void QtWindowSystem::setDarkTitleBar(WindowHandle window, bool dark) {
  x11::setTextProperty(widget(window), "_GTK_THEME_VARIANT", dark ? "dark" : "light");
}

bool QtWindowSystem::getMessage(Message& message) {
  d_->emptyGraveyard();
  // A quit posted before this call had no loop to stop, so the queue is checked before waiting;
  // otherwise the wait might never end.
  if (d_->posted.empty()) {
    QEventLoop loop;
    d_->waiting.push_back(&loop);
    loop.exec();
    d_->waiting.pop_back();
  }
  if (d_->posted.empty()) {
    // Only QCoreApplication::exit() ends the wait without a message: it counts as the quit message.
    message = {WindowHandle::none, kWmQuit, 0, 0};
    return false;
  }
  message = d_->posted.front();
  d_->posted.pop_front();
  // The message is filled in even when the answer is false: after postQuitMessage(3), wparam is 3.
  return message.message != kWmQuit;
}

void QtWindowSystem::translateMessage(const Message& /*message*/) {}  // Qt translates keys itself.

LResult QtWindowSystem::dispatchMessage(const Message& message) {
  // A quit message belongs to no window, so there is no procedure to call.
  if (message.message == kWmQuit) return 0;
  return d_->send(message.window, message.message, message.wparam, message.lparam);
}

void QtWindowSystem::postQuitMessage(int exitCode) {
  d_->posted.push_back({WindowHandle::none, kWmQuit, static_cast<WParam>(exitCode), 0});
  // Only the innermost wait is ended, after the message is queued so that it finds one. Without a
  // running wait, the next getMessage picks the message up at once.
  if (!d_->waiting.empty()) d_->waiting.back()->quit();
}

QWidget* QtWindowSystem::widget(WindowHandle window) const {
  const auto it = d_->windows.find(window);
  return it == d_->windows.end() ? nullptr : it->second.widget.data();
}

}  // namespace vt::windowing
