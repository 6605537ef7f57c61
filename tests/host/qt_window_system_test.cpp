// The Qt window system against a real X server (Xvfb), looked at from the outside.
#include "platform/windowing/qt_window_system.h"
#include "platform/windowing/desktop_color_scheme.h"
#include "tests/host/x11_probe.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <optional>

using vt::test::X11Probe;
using namespace vt::windowing;

// Lets the optional be a column type in the data table of the colour scheme test.
Q_DECLARE_METATYPE(std::optional<std::uint32_t>)

namespace {

struct Received {
  WindowHandle window;
  MessageId message;
  WParam wparam;
  LParam lparam;
};
// Shared by the windows of this test, since the window procedure is a plain function without a
// test object. It is cleared before each test function.
std::vector<Received> g_received;
// Overwritten by each window whose procedure sees kWmNcCreate, also with null, so it tells only
// about the latest one.
void* g_createParams = nullptr;

LResult recordingProcedure(WindowSystem& system, WindowHandle window, MessageId message,
                           WParam wparam, LParam lparam) {
  // Recorded before the default handling, which can lead to further messages. A close therefore
  // stands in the list ahead of the destroy that it causes.
  g_received.push_back({window, message, wparam, lparam});
  // The structure behind lparam is read while the message is being handled, because g_received
  // keeps only the number and not what it points to.
  if (message == kWmNcCreate) {
    g_createParams = reinterpret_cast<const CreateStruct*>(lparam)->createParams;
  }
  return system.defWindowProc(window, message, wparam, lparam);
}

bool received(WindowHandle window, MessageId message) {
  for (const Received& r : g_received) {
    if (r.window == window && r.message == message) return true;
  }
  return false;
}

constexpr char16_t kClass[] = u"VantrelTestWindow";

}  // namespace

class QtWindowSystemTest : public QObject {
  Q_OBJECT

 public:
  // Reads DISPLAY on construction, so the test object may be created only after runOnTestDisplay
  // has set that variable.
  QtWindowSystemTest() : probe_(qgetenv("DISPLAY")) {}

 private slots:
  void initTestCase() {
    QVERIFY(probe_.connected());
    WindowClass windowClass;
    windowClass.name = kClass;
    windowClass.procedure = &recordingProcedure;
    windowClass.iconResource = 0;
    QVERIFY(windows_->registerClass(windowClass));
    // A second registration under the same name has to be refused. The first one stays in force
    // for the tests that follow.
    QVERIFY(!windows_->registerClass(windowClass));
  }

  void init() { g_received.clear(); }

  void createsAHiddenNativeWindowAtItsPositionAndSize() {
    int marker = 0;
    const WindowHandle window = create(u"Probe hidden", 30, 40, 640, 480, &marker);
    QVERIFY(window != WindowHandle::none);
    // The address itself must arrive unchanged in the create message; what marker holds does not
    // matter.
    QCOMPARE(g_createParams, static_cast<void*>(&marker));
    QVERIFY(received(window, kWmNcCreate));
    const auto seen = find("Probe hidden");
    QVERIFY(seen);
    QVERIFY(!seen->viewable);
    QCOMPARE(seen->geometry, QRect(30, 40, 640, 480));
    QCOMPARE(windows_->clientRect(window), (Rect{0, 0, 640, 480}));

    // The return value tells whether the window was visible before the call: false on this first
    // show, true on the repeated one below.
    QCOMPARE(windows_->showWindow(window, kSwShowNormal), false);
    QTRY_VERIFY(find("Probe hidden") && find("Probe hidden")->viewable);
    QCOMPARE(find("Probe hidden")->geometry, QRect(30, 40, 640, 480));
    QCOMPARE(windows_->showWindow(window, kSwShowNormal), true);
    QVERIFY(windows_->destroyWindow(window));
  }

  void failsToCreateAWindowOfAnUnknownClass() {
    CreateWindowParams params;
    params.className = u"NoSuchClass";
    params.width = params.height = 10;
    QCOMPARE(windows_->createWindow(params), WindowHandle::none);
  }

  void requestsTheTitleBarVariantFromTheWindowManager() {
    const WindowHandle window = create(u"Probe variant", 0, 0, 200, 100);
    const std::uint32_t id = static_cast<std::uint32_t>(windows_->widget(window)->winId());
    // The window carries no variant until one is asked for, so the values read below can only come
    // from setDarkTitleBar.
    QCOMPARE(probe_.property(id, "_GTK_THEME_VARIANT"), std::nullopt);
    windows_->setDarkTitleBar(window, true);
    QCOMPARE(probe_.property(id, "_GTK_THEME_VARIANT"), std::optional<QByteArray>("dark"));
    windows_->setDarkTitleBar(window, false);
    QCOMPARE(probe_.property(id, "_GTK_THEME_VARIANT"), std::optional<QByteArray>("light"));
    windows_->destroyWindow(window);
  }

  // The request travels through the X server, so its effects are waited for. recordingProcedure
  // passes the close on to defWindowProc, and this default handling is what destroys the window.
  // Once the destroy has been seen, the close must be in the list already, which is why it is
  // checked without waiting.
  void aCloseRequestOfTheWindowManagerDestroysTheWindow() {
    const WindowHandle window = create(u"Probe close", 50, 50, 300, 200);
    windows_->showWindow(window, kSwShowNormal);
    QTRY_VERIFY(find("Probe close") && find("Probe close")->viewable);
    probe_.requestClose(find("Probe close")->id);
    QTRY_VERIFY(received(window, kWmDestroy));
    QVERIFY(received(window, kWmClose));
    QVERIFY(!windows_->widget(window));
    QTRY_VERIFY(!find("Probe close") || !find("Probe close")->viewable);
    // The handle is no longer valid after the close, and destroying it again reports false.
    QCOMPARE(windows_->destroyWindow(window), false);
  }

  void aChildWindowFillsTheClientAreaAndFollowsItsParent() {
    const WindowHandle window = create(u"Probe child", 0, 0, 400, 300);
    auto* widget = new QWidget;
    const WindowHandle child = windows_->adoptWidget(widget);
    windows_->setParent(child, window);
    windows_->moveWindow(child, windows_->clientRect(window), true);
    QCOMPARE(widget->parentWidget(), windows_->widget(window));
    QCOMPARE(widget->geometry(), QRect(0, 0, 400, 300));
    // The QPointer turns null when the widget is deleted, which shows that the window system took
    // over ownership of the adopted widget. The deletion may come later from the event loop, but
    // the child's handle must stop resolving at once.
    QPointer<QWidget> watched = widget;
    windows_->destroyWindow(window);
    QVERIFY(!windows_->widget(child));
    QTRY_VERIFY(watched.isNull());
  }

  void reportsSizeChanges() {
    const WindowHandle window = create(u"Probe size", 0, 0, 400, 300);
    windows_->showWindow(window, kSwShowNormal);
    QTRY_VERIFY(find("Probe size") && find("Probe size")->viewable);
    // Drops the size messages from creating and showing the window, so that only the resize below
    // can satisfy the check.
    g_received.clear();
    windows_->setWindowPos(window, {0, 0, 500, 350}, kSwpNoZOrder | kSwpNoActivate);
    // The rectangle holds edges and not a size: 500 - 0 by 350 - 0 gives the client size 500x350
    // packed into lparam. Other size messages may come before the matching one.
    QTRY_VERIFY(std::any_of(g_received.begin(), g_received.end(), [&](const Received& r) {
      return r.window == window && r.message == kWmSize && r.lparam == makeSizeLParam(500, 350);
    }));
    windows_->destroyWindow(window);
  }

  void reportsAChangeOfTheApplicationFont() {
    const WindowHandle window = create(u"Probe font", 0, 0, 100, 100);
    QFont font = QApplication::font();
    font.setPointSize(font.pointSize() + 3);
    QApplication::setFont(font);
    QTRY_VERIFY(received(window, kWmFontChange));
    windows_->destroyWindow(window);
  }

  // getMessage must run the event loop while it waits, or the timer would not fire. It returns
  // false for the quit message, whose wparam carries the exit code 3.
  void theMessageLoopEndsWithThePostedQuit() {
    QTimer::singleShot(10, [this] { windows_->postQuitMessage(3); });
    Message message;
    QVERIFY(!windows_->getMessage(message));
    QCOMPARE(message.message, kWmQuit);
    QCOMPARE(message.wparam, WParam{3});
  }

  void measuresTheMonitorsDpi() {
    // Xvfb's screen, as the test services start it, has no Xft.dpi: 96.
    QCOMPARE(windows_->dpiForMonitor(windows_->monitorFromPoint({10, 10})), 96u);
    // A point far outside the screen still has to give a monitor with a usable DPI.
    QCOMPARE(windows_->dpiForMonitor(windows_->monitorFromPoint({-5000, 99999})), 96u);
  }

  void hasNoLightThemeSettingWithoutADesktop() {
    // The test runs without a session bus (see main).
    QCOMPARE(windows_->appsUseLightTheme(), std::nullopt);
  }

  // The expected number answers "do apps use the light theme": 0 is dark, 1 is light, and empty
  // means that the desktop states no preference. The portal counts differently, so its "1" becomes
  // 0 and its "2" becomes 1. Unknown portal values such as "9" count as no preference.
  void mapsTheDesktopsColourScheme_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("value");
    QTest::addColumn<std::optional<std::uint32_t>>("expected");
    QTest::newRow("portal: no preference") << "portal"
                                           << "0" << std::optional<std::uint32_t>();
    QTest::newRow("portal: prefer dark") << "portal"
                                         << "1" << std::optional<std::uint32_t>(0);
    QTest::newRow("portal: prefer light") << "portal"
                                          << "2" << std::optional<std::uint32_t>(1);
    QTest::newRow("portal: unknown") << "portal"
                                     << "9" << std::optional<std::uint32_t>();
    // The single quotes are part of the value that is handed to fromGnomeValue.
    QTest::newRow("gnome: default") << "gnome"
                                    << "'default'" << std::optional<std::uint32_t>();
    QTest::newRow("gnome: prefer-dark") << "gnome"
                                        << "'prefer-dark'" << std::optional<std::uint32_t>(0);
    QTest::newRow("gnome: prefer-light") << "gnome"
                                         << "'prefer-light'" << std::optional<std::uint32_t>(1);
  }
  void mapsTheDesktopsColourScheme() {
    QFETCH(QString, source);
    QFETCH(QString, value);
    QFETCH(std::optional<std::uint32_t>, expected);
    const auto mapped = source == "portal" ? DesktopColorScheme::fromPortalValue(value.toUInt())
                                           : DesktopColorScheme::fromGnomeValue(value);
    QCOMPARE(mapped, expected);
  }

  void aWindowClassIconIsTheResourcesPicture() {
    // Resource 101: the app's icon, built into this test as into the executable.
    WindowClass withIcon;
    withIcon.name = u"VantrelIconWindow";
    withIcon.procedure = &recordingProcedure;
    withIcon.iconResource = 101;
    QVERIFY(windows_->registerClass(withIcon));
    CreateWindowParams params;
    params.className = withIcon.name;
    params.title = u"Probe icon";
    params.width = 200;
    params.height = 100;
    const WindowHandle window = windows_->createWindow(params);
    QVERIFY(window != WindowHandle::none);
    const QIcon icon = windows_->widget(window)->windowIcon();
    QVERIFY(!icon.isNull());
    // Comparing the whole list shows that the icon offers the picture in its own size and in no
    // other.
    QCOMPARE(icon.availableSizes(), (QList<QSize>{QImage(":/resources/101").size()}));
    windows_->destroyWindow(window);
    // This class belongs to this test alone; cleanupTestCase unregisters only kClass.
    QVERIFY(windows_->unregisterClass(withIcon.name));
  }

  void cleanupTestCase() { QVERIFY(windows_->unregisterClass(kClass)); }

 public:
  // Set by main before the test object exists, and not owned here. It is static so that main can
  // hand over the window system without a constructor argument.
  static QtWindowSystem* windows_;

 private:
  // The title doubles as the key by which find looks the window up on the X server, so each test
  // uses a title of its own.
  WindowHandle create(std::u16string_view title, int x, int y, int width, int height,
                      void* createParams = nullptr) {
    CreateWindowParams params;
    params.className = kClass;
    params.title = std::u16string(title);
    params.x = x;
    params.y = y;
    params.width = width;
    params.height = height;
    params.createParams = createParams;
    return windows_->createWindow(params);
  }

  // Looks only at windows of this process, so other clients of the display cannot match. The
  // result is a snapshot: a test that waits for a change has to call find again.
  std::optional<X11Probe::TopLevel> find(const QString& title) {
    for (const auto& window : probe_.topLevelsOf(QCoreApplication::applicationPid())) {
      if (window.title == title) return window;
    }
    return std::nullopt;
  }

  X11Probe probe_;
};

QtWindowSystem* QtWindowSystemTest::windows_ = nullptr;

int main(int argc, char** argv) {
  return vt::test::runOnTestDisplay(argc, argv, [](int count, char** arguments) {
    // No desktop: no session bus, GSettings in memory.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    // The environment must be complete before QApplication is built, because Qt and the libraries
    // below it may read it while starting.
    qputenv("GSETTINGS_BACKEND", "memory");
    QApplication application(count, arguments);
    // Declared after the application and before the test, so on return the test goes first, then
    // the window system, then the application.
    QtWindowSystem windows(count, arguments);
    QtWindowSystemTest::windows_ = &windows;
    QtWindowSystemTest test;
    return QTest::qExec(&test, count, arguments);
  });
}

#include "qt_window_system_test.moc"
