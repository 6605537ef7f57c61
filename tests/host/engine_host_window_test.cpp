/*
 * Drives an engine host window against a fake window system and checks the order and the results
 * of what it asks for. Apart from the plugin order test, the cases declare the fake first and the
 * window second, so the window is destroyed while the fake still exists. The fake logs calls as
 * text, such as "setFocus" plus a decimal handle, and tests compare positions in that log or clear
 * it to isolate one phase. Fixture folders supply the app that the engine loads, and first-frame
 * effects arrive later through the event loop.
 */
#include "host/engine_host_window.h"
#include "host/app_plugins.h"
#include "tests/host/fake_window_system.h"
#include "tests/support/wait.h"

#include <QTest>

#include <sqlite3.h>

#include <memory>

using vt::engine::EngineProject;
using vt::engine::PluginRegistrar;
using vt::host::EngineHostWindow;
using vt::test::FakeWindowSystem;
using vt::windowing::WindowHandle;

namespace {

EngineProject fixtureProject(const char* name) {
  return EngineProject::fromFolder(QStringLiteral(VT_FIXTURES_DIR "/") + QLatin1String(name));
}

bool open(EngineHostWindow& window) { return window.OpenWindow(u"Vantrel", {10, 10}, {1280, 720}); }

// The decimal form has to match the handles in the fake's call log, because tests compare whole
// log entries.
QString id(WindowHandle handle) { return QString::number(static_cast<std::uintptr_t>(handle)); }

// A registry that records the order in which registrars are asked for.
class RecordingRegistry final : public vt::engine::PluginRegistry {
 public:
  // Names in request order; a name asked for twice is listed twice.
  QStringList asked;
  // Owned through pointers so that a registrar already handed out stays at its address when the
  // vector grows.
  std::vector<std::unique_ptr<PluginRegistrar>> registrars;

  // The view need not end in a null character, so its size is passed along and the text is copied
  // into both the log and the registrar.
  PluginRegistrar* registrarForPlugin(std::string_view name) override {
    asked.append(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    registrars.push_back(std::make_unique<PluginRegistrar>(std::string(name)));
    return registrars.back().get();
  }
};

class FontChangeCounter final : public QObject {
 public:
  int count = 0;

 protected:
  // Returns false so that the watched widget still receives the event; the filter only counts.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::FontChange) ++count;
    return false;
  }
};

}  // namespace

class EngineHostWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void isShownOnlyAfterTheEnginesFirstFrame() {
    FakeWindowSystem windows;
    EngineHostWindow window(windows, fixtureProject("good"));
    QVERIFY(open(window));
    QVERIFY(!windows.window(window.window())->visible);
    QVERIFY(windows.callsStartingWith("showWindow").isEmpty());
    // Opening leaves the window hidden, so this runs the event loop until the window becomes
    // visible or the wait times out.
    QTRY_VERIFY(windows.window(window.window())->visible);
    QCOMPARE(windows.callsStartingWith("showWindow"),
             QStringList{"showWindow " + id(window.window())});
    // The app had drawn into its view by then.
    QVERIFY(window.controller()->view()->rootWidget()->property("vt_entry_calls").isValid());
  }

  void createsTheViewAtTheClientSizeAndMakesItTheChildContent() {
    FakeWindowSystem windows;
    // 144 DPI is 1.5 times the base of 96, so the requested 1280x720 becomes the 1920x1080
    // expected below.
    windows.monitorDpi = 144;
    EngineHostWindow window(windows, fixtureProject("good"));
    QVERIFY(open(window));
    const WindowHandle view = window.controller()->view()->nativeWindow();
    const QString v = id(view);
    const QString top = id(window.window());
    const QStringList& calls = windows.calls();
    const auto at = [&](const QString& call) {
      const qsizetype index = calls.indexOf(call);
      if (index < 0) qWarning() << "missing call" << call << calls;
      return index;
    };
    const qsizetype adopted = at("adoptWidget " + v);
    const qsizetype sized = at("moveWindow " + v + " 0,0 1920x1080");
    const qsizetype parented = at("setParent " + v + " " + top);
    const qsizetype filled = at("moveWindow " + v + " 0,0 1920x1080 repaint");
    const qsizetype focused = at("setFocus " + v);
    // A missing call has index -1. Requiring the first index to be at least 0 and each later one
    // to be larger therefore also proves that all five calls happened.
    QVERIFY(adopted >= 0 && adopted < sized && sized < parented && parented < filled &&
            filled < focused);
    QCOMPARE(windows.window(view)->parent, window.window());
  }

  void registersTheAppPluginsBeforeTheAppsEntryRuns() {
    FakeWindowSystem windows;
    EngineHostWindow window(windows, fixtureProject("good"));
    QVERIFY(open(window));
    QWidget* root = window.controller()->view()->rootWidget();
    QTRY_VERIFY(root->property("vt_url_launcher").isValid());
    QCOMPARE(root->property("vt_url_launcher").toString(), "present");
    QCOMPARE(root->property("vt_sqlite_version").toString(),
             QString::fromLatin1(sqlite3_libversion()));
  }

  void registersThePluginsInTheTablesOrder() {
    const QStringList table = [] {
      QStringList names;
      for (const auto& slot : vt::host::kAppPlugins) {
        names.append(QString::fromUtf8(slot.name.data(), static_cast<qsizetype>(slot.name.size())));
      }
      return names;
    }();
    QCOMPARE(table, QStringList({"CloudFirestorePluginCApi", "FirebaseAuthPluginCApi",
                                 "FirebaseCorePluginCApi", "FirebaseStoragePluginCApi",
                                 "PrintingPlugin", "Sqlite3LibraryPlugin", "UrlLauncherWindows"}));

    RecordingRegistry registry;
    vt::host::RegisterAppPlugins(registry);
    QStringList present;
    for (const auto& slot : vt::host::kAppPlugins) {
      // Table entries without a register function are left out, since no registrar is requested
      // for them.
      if (slot.registerWithRegistrar) {
        present.append(
            QString::fromUtf8(slot.name.data(), static_cast<qsizetype>(slot.name.size())));
      }
    }
    QCOMPARE(registry.asked, present);
    QVERIFY(registry.asked.contains("Sqlite3LibraryPlugin"));
    QVERIFY(registry.asked.contains("UrlLauncherWindows"));
    // The two contains checks above matter here: an absent first name would give -1 and satisfy
    // this comparison.
    QVERIFY(registry.asked.indexOf("Sqlite3LibraryPlugin") <
            registry.asked.indexOf("UrlLauncherWindows"));
  }

  void failsToOpenWithoutTheAppLibraryAndShowsNothing() {
    FakeWindowSystem windows;
    WindowHandle handle{};
    {
      EngineHostWindow window(windows, fixtureProject("missing_app"));
      QVERIFY(!open(window));
      // The native window exists even though opening failed. Its handle is kept outside the scope
      // to check afterwards that it was destroyed.
      handle = window.window();
      QVERIFY(handle != WindowHandle::none);
      QVERIFY(!window.controller()->engine());
      // Leaves time for a delayed show, so the check covers more than the moment right after the
      // failure.
      vt::test::spin(50);
      QVERIFY(!windows.window(handle)->visible);
    }
    QVERIFY(!windows.window(handle)->alive);
    QVERIFY(windows.callsStartingWith("showWindow").isEmpty());
  }

  void reloadsTheSystemFontsOnAFontChange() {
    FakeWindowSystem windows;
    EngineHostWindow window(windows, fixtureProject("good"));
    QVERIFY(open(window));
    FontChangeCounter counter;
    window.controller()->view()->rootWidget()->installEventFilter(&counter);
    QCOMPARE(windows.deliver(window.window(), vt::windowing::kWmFontChange), 0);
    QCOMPARE(counter.count, 1);
  }

  void offersMessagesToTheEnginesHookFirst() {
    FakeWindowSystem windows;
    EngineHostWindow window(windows, fixtureProject("good"));
    QVERIFY(open(window));
    window.controller()->engine()->registrarForPlugin("Hook")->registerTopLevelWindowProcDelegate(
        [](WindowHandle, vt::windowing::MessageId message, vt::windowing::WParam,
           vt::windowing::LParam) -> std::optional<vt::windowing::LResult> {
          if (message == vt::windowing::kWmSize) return 5;
          return std::nullopt;
        });
    // Opening already logged moves and a focus call, which would spoil the checks below.
    windows.clearCalls();
    // The delegate's 5 becomes the result and the window's own resize handling is skipped. The
    // activate message gets no answer from the delegate, so it reaches the window, which sets the
    // focus once.
    QCOMPARE(windows.deliver(window.window(), vt::windowing::kWmSize, 0,
                             vt::windowing::makeSizeLParam(640, 480)),
             5);
    QVERIFY(windows.callsStartingWith("moveWindow").isEmpty());
    QCOMPARE(windows.deliver(window.window(), vt::windowing::kWmActivate, vt::windowing::kWaActive),
             0);
    QCOMPARE(windows.callsStartingWith("setFocus").size(), 1);
  }

  void closingReleasesTheViewBeforeTheWindowAndPostsQuit() {
    FakeWindowSystem windows;
    EngineHostWindow window(windows, fixtureProject("good"));
    QVERIFY(open(window));
    window.SetExitOnClose(true);
    const WindowHandle top = window.window();
    const WindowHandle view = window.controller()->view()->nativeWindow();
    // A QPointer turns null when its widget is deleted, which shows the release after the
    // controller is gone.
    QPointer<QWidget> root = window.controller()->view()->rootWidget();
    windows.clearCalls();
    windows.userCloses(top);
    QVERIFY(!window.controller());
    QVERIFY(root.isNull());
    QVERIFY(!windows.window(top)->alive);
    QCOMPARE(window.window(), WindowHandle::none);
    const QStringList& calls = windows.calls();
    QVERIFY(calls.indexOf("destroyWindow " + id(view)) < calls.indexOf("postQuitMessage 0"));
    QVERIFY(calls.contains("postQuitMessage 0"));
  }

  void destroyingTheObjectReleasesTheViewAndTheWindow() {
    FakeWindowSystem windows;
    WindowHandle top{};
    WindowHandle view{};
    {
      EngineHostWindow window(windows, fixtureProject("good"));
      QVERIFY(open(window));
      top = window.window();
      view = window.controller()->view()->nativeWindow();
      windows.clearCalls();
    }
    const QStringList& calls = windows.calls();
    // Rules out -1, which would otherwise pass the order check that follows.
    QVERIFY(calls.indexOf("destroyWindow " + id(view)) >= 0);
    QVERIFY(calls.indexOf("destroyWindow " + id(view)) < calls.indexOf("destroyWindow " + id(top)));
    QVERIFY(!windows.window(top)->alive);
    // Exit on close was not enabled here, so destroying the object must not end the message loop.
    QVERIFY(windows.callsStartingWith("postQuitMessage").isEmpty());
    QVERIFY(!windows.classRegistered(vt::host::Win32Window::kClassName));
  }
};

QTEST_MAIN(EngineHostWindowTest)
#include "engine_host_window_test.moc"
