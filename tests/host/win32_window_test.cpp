/*
 * Checks the life of a host window against a fake window system, from opening and scaling through
 * messages to teardown. A test first sets the fake's answers, such as the DPI, the theme or a
 * failing create, then opens a ProbeWindow on it. It judges the outcome by the fake's log of
 * calls, kept as text, and by the state the fake holds for each handle. The fake is declared
 * before the window because the window still calls it while being destroyed.
 */
#include "host/win32_window.h"
#include "tests/host/fake_window_system.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <optional>

// Needed for the "setting" column, where an empty optional stands for a setting that is absent.
Q_DECLARE_METATYPE(std::optional<std::uint32_t>)

using vt::host::Win32Window;
using vt::test::FakeWindowSystem;
using vt::windowing::Rect;
using vt::windowing::WindowHandle;

namespace {

// A window whose AfterOpen answers what the test says and counts the teardown hooks.
class ProbeWindow final : public Win32Window {
 public:
  using Win32Window::Win32Window;
  bool afterOpenResult = true;
  int afterOpenCalls = 0;
  int beforeTearDownCalls = 0;

 protected:
  bool AfterOpen() override {
    ++afterOpenCalls;
    // The base class runs first and its failure wins; afterOpenResult can only turn a success into
    // a failure, not the reverse.
    return Win32Window::AfterOpen() && afterOpenResult;
  }
  void BeforeTearDown() override { ++beforeTearDownCalls; }
};

// Position and size are given for 96 DPI. The window scales both by the DPI of the monitor at the
// unscaled point 10,10.
bool open(Win32Window& window) { return window.OpenWindow(u"Vantrel", {10, 10}, {1280, 720}); }

// Handles appear in the fake's log as decimal numbers, so expected calls are put together with
// this.
QString id(WindowHandle handle) { return QString::number(static_cast<std::uintptr_t>(handle)); }

}  // namespace

class Win32WindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs after each test function and each data row, when the local windows are already destroyed.
  // A count other than 0 would upset the next test, because the class is unregistered only with
  // the last live window.
  void cleanup() { QCOMPARE(Win32Window::LiveWindowCount(), 0); }

  void createsTheWindowScaledByTheMonitorsDpi_data() {
    QTest::addColumn<unsigned>("dpi");
    QTest::addColumn<QString>("rect");
    QTest::newRow("96 DPI") << 96u << "10,10 1280x720";
    // The scale is 120 / 96 = 1.25, so the position 10 becomes 12.5 and is cut to 12, while
    // 1280x720 gives exactly 1600x900.
    QTest::newRow("120 DPI: 12.5 truncates to 12") << 120u << "12,12 1600x900";
    QTest::newRow("144 DPI") << 144u << "15,15 1920x1080";
  }
  void createsTheWindowScaledByTheMonitorsDpi() {
    QFETCH(unsigned, dpi);
    QFETCH(QString, rect);
    FakeWindowSystem windows;
    windows.monitorDpi = dpi;
    ProbeWindow window(windows);
    QVERIFY(open(window));
    QVERIFY(windows.calls().contains("monitorFromPoint 10,10"));
    // The call must already carry the scaled rectangle and ask for a hidden window; moving or
    // hiding it afterwards would not pass.
    QCOMPARE(windows.callsStartingWith("createWindow"),
             QStringList{"createWindow VantrelHostWindow \"Vantrel\" " + rect + " hidden"});
    QCOMPARE(vt::test::describe(windows.window(window.window())->rect), rect);
  }

  void staysHiddenUntilRevealed() {
    FakeWindowSystem windows;
    ProbeWindow window(windows);
    QVERIFY(open(window));
    QVERIFY(!windows.window(window.window())->visible);
    QVERIFY(windows.callsStartingWith("showWindow").isEmpty());
    // Reveal returns the earlier visibility, so the first call gives false and the second true.
    QCOMPARE(window.Reveal(), false);
    QVERIFY(windows.window(window.window())->visible);
    QCOMPARE(window.Reveal(), true);
  }

  void takesItsHandleWhenTheWindowIsCreated() {
    FakeWindowSystem windows;
    ProbeWindow window(windows);
    QCOMPARE(window.window(), WindowHandle::none);
    QVERIFY(open(window));
    QCOMPARE(window.window(), windows.lastTopLevel());
    // The user data leads from a native handle back to its object, so it must hold the address of
    // this very window.
    QCOMPARE(windows.userData(window.window()), static_cast<void*>(&window));
    QVERIFY(windows.calls().contains("enableNonClientDpiScaling " + id(window.window())));
    QCOMPARE(window.afterOpenCalls, 1);
  }

  void registersTheClassOnceForTwoWindowsAndUnregistersItAfterTheLast() {
    FakeWindowSystem windows;
    // Held by pointers so that the test decides which window goes first. Destroying one of two
    // must leave the class registered, as the other still uses it.
    auto first = std::make_unique<ProbeWindow>(windows);
    auto second = std::make_unique<ProbeWindow>(windows);
    QVERIFY(open(*first));
    QVERIFY(open(*second));
    QCOMPARE(windows.callsStartingWith("registerClass"),
             QStringList{"registerClass VantrelHostWindow"});

    first.reset();
    QVERIFY(windows.callsStartingWith("unregisterClass").isEmpty());
    QVERIFY(windows.classRegistered(Win32Window::kClassName));

    second.reset();
    QVERIFY(!windows.callsStartingWith("unregisterClass").isEmpty());
    QVERIFY(!windows.classRegistered(Win32Window::kClassName));

    // The next window registers the class again.
    ProbeWindow third(windows);
    // The count of live windows has been down to 0 in between, so a second registration is
    // expected in the log.
    QVERIFY(open(third));
    QCOMPARE(windows.callsStartingWith("registerClass").size(), 2);
  }

  void failsWhenTheNativeWindowCannotBeCreated() {
    FakeWindowSystem windows;
    // Affects just the next createWindow call, so it has to be set before the window is opened.
    windows.failNextCreateWindow();
    ProbeWindow window(windows);
    QVERIFY(!open(window));
    QCOMPARE(window.window(), WindowHandle::none);
    QCOMPARE(window.afterOpenCalls, 0);
    QVERIFY(windows.callsStartingWith("setDarkTitleBar").isEmpty());
  }

  void failsWhenAfterOpenFailsAndKeepsTheHiddenWindowUntilDestroyed() {
    FakeWindowSystem windows;
    // Kept outside the inner scope, because the fake is asked about this handle again after the
    // window object is gone.
    WindowHandle handle{};
    {
      ProbeWindow window(windows);
      window.afterOpenResult = false;
      // A failed AfterOpen makes opening fail but does not destroy the native window. That is left
      // to the destructor, which runs at the end of the scope.
      QVERIFY(!open(window));
      handle = window.window();
      QVERIFY(windows.window(handle)->alive);
      QVERIFY(!windows.window(handle)->visible);
    }
    QVERIFY(!windows.window(handle)->alive);
  }

  void openingAgainTearsTheFirstWindowDown() {
    FakeWindowSystem windows;
    ProbeWindow window(windows);
    QVERIFY(open(window));
    const WindowHandle first = window.window();
    QVERIFY(open(window));
    QVERIFY(!windows.window(first)->alive);
    QVERIFY(window.window() != first);
    // The object stays alive across both openings, so the class is neither unregistered nor
    // registered again.
    QCOMPARE(windows.callsStartingWith("registerClass").size(), 1);
  }

  void setsTheTitleBarAfterTheLightThemeSetting_data() {
    QTest::addColumn<std::optional<std::uint32_t>>("setting");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("0: dark") << std::optional<std::uint32_t>(0)
                             << QStringList{"setDarkTitleBar 1 dark"};
    QTest::newRow("1: light") << std::optional<std::uint32_t>(1)
                              << QStringList{"setDarkTitleBar 1 light"};
    QTest::newRow("absent: nothing") << std::optional<std::uint32_t>() << QStringList{};
  }
  void setsTheTitleBarAfterTheLightThemeSetting() {
    QFETCH(std::optional<std::uint32_t>, setting);
    QFETCH(QStringList, expected);
    FakeWindowSystem windows;
    windows.lightTheme = setting;
    ProbeWindow window(windows);
    QVERIFY(open(window));
    // The expected calls name the handle 1 in their text, so this makes sure that the fake gave
    // out that number.
    QCOMPARE(window.window(), static_cast<WindowHandle>(1));
    QCOMPARE(windows.callsStartingWith("setDarkTitleBar"), expected);
    // Before the window is shown.
    const QStringList& calls = windows.calls();
    if (!expected.isEmpty()) {
      QVERIFY(calls.indexOf(expected.first()) > calls.indexOf(QRegularExpression("^createWindow")));
    }
  }

  void setsTheTitleBarAgainOnAColourSettingChange() {
    FakeWindowSystem windows;
    windows.lightTheme = 1;
    ProbeWindow window(windows);
    QVERIFY(open(window));
    QCOMPARE(windows.window(window.window())->darkTitleBar, std::optional<bool>(false));
    // Changing the fake's answer has no effect by itself; the window reads the setting again when
    // the message arrives. That makes two title bar calls in all, one from opening and one from
    // the message.
    windows.lightTheme = 0;
    QCOMPARE(windows.deliver(window.window(), vt::windowing::kWmDwmColorizationColorChanged), 0);
    QCOMPARE(windows.window(window.window())->darkTitleBar, std::optional<bool>(true));
    QCOMPARE(windows.callsStartingWith("setDarkTitleBar").size(), 2);
  }

  void destroyingTheWindowClearsTheHandleAndPostsQuitOnlyWhenAsked_data() {
    QTest::addColumn<bool>("exitOnClose");
    QTest::newRow("exit on close") << true;
    QTest::newRow("default") << false;
  }
  void destroyingTheWindowClearsTheHandleAndPostsQuitOnlyWhenAsked() {
    QFETCH(bool, exitOnClose);
    FakeWindowSystem windows;
    ProbeWindow window(windows);
    QVERIFY(open(window));
    if (exitOnClose) window.SetExitOnClose(true);
    // Taken as the starting point, so the test does not depend on whether opening has already run
    // the hook.
    const int tearDowns = window.beforeTearDownCalls;
    windows.userCloses(window.window());
    // The native window can go before its object does. The object then holds no handle but still
    // counts as live, which keeps the class registered.
    QCOMPARE(window.window(), WindowHandle::none);
    QCOMPARE(window.beforeTearDownCalls, tearDowns + 1);
    QCOMPARE(windows.callsStartingWith("postQuitMessage"),
             exitOnClose ? QStringList{"postQuitMessage 0"} : QStringList{});
    // The class stays registered while the object lives.
    QVERIFY(windows.classRegistered(Win32Window::kClassName));
  }

  void movesToTheRectangleSuggestedOnADpiChange() {
    FakeWindowSystem windows;
    ProbeWindow window(windows);
    QVERIFY(open(window));
    // The four numbers are edges: left 100, top 50, right 1700, bottom 950. The log shows the same
    // rectangle as position and size, 100,50 1600x900.
    const Rect suggested{100, 50, 100 + 1600, 50 + 900};
    QCOMPARE(windows.deliver(window.window(), vt::windowing::kWmDpiChanged,
                             vt::windowing::makeDpiWParam(120),
                             reinterpret_cast<vt::windowing::LParam>(&suggested)),
             0);
    // The suggested rectangle must be used as it comes. Scaling it once more by 120 / 96 would
    // give a width of 2000 instead of 1600.
    QCOMPARE(windows.callsStartingWith("setWindowPos"),
             QStringList{QStringLiteral("setWindowPos %1 100,50 1600x900 flags=%2")
                             .arg(id(window.window()))
                             .arg(vt::windowing::kSwpNoZOrder | vt::windowing::kSwpNoActivate)});
  }

  void attachesTheChildFillingTheClientAreaAndFollowsSizeAndActivation() {
    FakeWindowSystem windows;
    ProbeWindow window(windows);
    QVERIFY(open(window));
    const WindowHandle child = windows.adoptWidget(new QWidget);
    // Removes the calls made while opening, so the whole log can be compared, including the order
    // of parent, position and focus.
    windows.clearCalls();
    window.AttachChild(child);
    const QString c = id(child);
    QCOMPARE(windows.calls(),
             QStringList({"setParent " + c + " " + id(window.window()),
                          "moveWindow " + c + " 0,0 1280x720 repaint", "setFocus " + c}));

    // The fake's window has to have its new size before the message is delivered. The edges 10 to
    // 810 and 10 to 610 make it 800x600, which is the size the child is expected to take.
    windows.setWindowPos(window.window(), {10, 10, 810, 610}, 0);
    // Discards what the resize itself logged, so the next check sees only the answer to the
    // delivered kWmSize.
    windows.clearCalls();
    QCOMPARE(windows.deliver(window.window(), vt::windowing::kWmSize, vt::windowing::kSizeRestored,
                             vt::windowing::makeSizeLParam(800, 600)),
             0);
    QCOMPARE(windows.calls(), QStringList{"moveWindow " + c + " 0,0 800x600 repaint"});

    windows.clearCalls();
    QCOMPARE(windows.deliver(window.window(), vt::windowing::kWmActivate, vt::windowing::kWaActive),
             0);
    QCOMPARE(windows.calls(), QStringList{"setFocus " + c});
  }

  // Between opening and AttachChild there is no child to move or focus, so both messages must pass
  // without a single call to the window system.
  void ignoresSizeAndActivationWithoutAChild() {
    FakeWindowSystem windows;
    ProbeWindow window(windows);
    QVERIFY(open(window));
    windows.clearCalls();
    windows.deliver(window.window(), vt::windowing::kWmSize, 0,
                    vt::windowing::makeSizeLParam(8, 6));
    windows.deliver(window.window(), vt::windowing::kWmActivate, vt::windowing::kWaActive);
    QVERIFY(windows.calls().isEmpty());
  }
};

QTEST_MAIN(Win32WindowTest)
#include "win32_window_test.moc"
