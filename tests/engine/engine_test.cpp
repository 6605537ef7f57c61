/*
 * Checks how an engine is created from a data folder, runs the entry of an app library and serves
 * its host, with a fake window system in place of the real one. A test that needs an engine builds
 * a FakeWindowSystem, passes it with a project to a ViewController, and reaches the engine and the
 * root widget through that controller. The fixture app reports back by setting vt_ properties on
 * the root widget, which is how a test sees what happened inside the library. The entry runs from
 * the event loop, so a test has to let the loop turn before it reads those properties.
 */
#include "engine/engine.h"
#include "engine/api/channels/appearance_api.h"
#include "engine/api/channels/url_launcher_api.h"
#include "engine/engine_desktop.h"
#include "engine/view_controller.h"
#include "platform/async/task.h"
#include "platform/errors/error.h"
#include "platform/logging/log.h"
#include "tests/host/fake_window_system.h"
#include "tests/support/wait.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <iostream>

using vt::engine::EngineProject;
using vt::engine::MissingPluginException;
using vt::engine::PluginRegistrar;
using vt::engine::UrlLauncherApi;
using vt::engine::ViewController;
using vt::test::FakeWindowSystem;
using vt::windowing::WindowHandle;

// Qt Test keeps data columns as meta-type values, so both optional types must be declared here
// before addColumn and QFETCH can use them in the colour setting test.
Q_DECLARE_METATYPE(std::optional<std::uint32_t>)
Q_DECLARE_METATYPE(std::optional<bool>)

namespace {

// VT_FIXTURES_DIR has to be a string literal macro, because it is joined to the slash at compile
// time. For example, "good" gives VT_FIXTURES_DIR followed by "/good".
QString fixture(const QString& name) { return QStringLiteral(VT_FIXTURES_DIR "/") + name; }

EngineProject projectIn(const QString& folder) { return EngineProject::fromFolder(folder); }

// Holds no state and agrees to everything. The channel test needs an object whose address it can
// compare after registration, so neither method is there to open anything.
class FakeLauncher final : public UrlLauncherApi {
 public:
  bool canLaunchUrl(const QString&) override { return true; }
  bool launchUrl(const QString&) override { return true; }
};

// Counts the events of one type a widget receives.
class EventCounter final : public QObject {
 public:
  // The counter has no parent and does not own what it watches. Each one lives on a test's stack,
  // and Qt drops an event filter by itself when the filter object is destroyed.
  explicit EventCounter(QEvent::Type type) : type_(type) {}
  int count = 0;

 protected:
  // Runs before the watched object handles the event. Returning false lets the event continue to
  // it; true would swallow the event and change the behaviour under test.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == type_) ++count;
    return false;
  }

 private:
  QEvent::Type type_;
};

}  // namespace

// Qt Test runs the private slots one after another, and calls a slot once per row when a function
// with the same name plus _data exists. Tests declare the window system before the controller:
// locals are destroyed in reverse order, so the controller goes while the window system it was
// given still exists.
class EngineTest : public QObject {
  Q_OBJECT

 private slots:
  void runsTheAppsEntryFromTheEventLoopWithArgumentsAndContext() {
    FakeWindowSystem windows;
    EngineProject project = projectIn(fixture("good"));
    // The three values cover an ordinary argument, one with a space that must not be split, and an
    // empty one that must not be dropped from the end.
    project.entrypointArguments = {"first", "two words", ""};
    ViewController controller(windows, 800, 600, project);
    QVERIFY(controller.engine());
    QVERIFY(controller.view());
    QWidget* root = controller.view()->rootWidget();
    QCOMPARE(root->size(), QSize(800, 600));
    QVERIFY(!root->property("vt_arguments").isValid());  // not during creation

    // Turns the event loop until the property appears, or fails after the timeout. The remaining
    // properties are read only once this sign that the entry ran is there.
    QTRY_VERIFY(root->property("vt_entry_calls").isValid());
    QCOMPARE(root->property("vt_arguments").toStringList(),
             QStringList({"first", "two words", ""}));
    QVERIFY(root->property("vt_argv_terminated").toBool());
    QCOMPARE(root->property("vt_data_folder").toString(), fixture("good"));
    QCOMPARE(root->property("vt_asset_folder").toString(), fixture("good/app_assets"));
    // Gives a wrongly repeated entry call time to happen; without this wait the count of 1 would
    // be read too early to prove anything.
    vt::test::spin(20);
    QCOMPARE(root->property("vt_entry_calls").toInt(), 1);
  }

  void theAppAndTheHostShareOneCopyOfTheProcessWideHandlers() {
    FakeWindowSystem windows;
    ViewController controller(windows, 320, 200, projectIn(fixture("handler")));
    QVERIFY(controller.engine());
    // The handler under test belongs to the app, so the error below may be reported only after the
    // entry has had its turn.
    QTRY_VERIFY(controller.view()->rootWidget()->property("vt_entry_calls").isValid());

    vt::log::Capture log;
    // Reported from the test's own binary, yet expected in the log with the app's prefix. With a
    // second copy of the handler variable in the app library, the host would not reach the app's
    // handler.
    vt::reportUncaughtAsyncError(std::make_exception_ptr(vt::Error(std::string("from the host"))));
    QVERIFY(log.contains(QStringLiteral("app handler: from the host")));
    // The handler is state of the whole process and outlives this controller, so it is emptied
    // while the app is still loaded and before another test starts.
    vt::setUncaughtAsyncErrorHandler({});
  }

  // Each row pairs a fixture folder with a fragment of the log line it must cause, so that a
  // folder failing for a different reason than intended is noticed.
  void createsNoEngineWithoutAUsableDataFolder_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("reason");
    QTest::newRow("app library missing") << "missing_app"
                                         << "app library";
    QTest::newRow("not a shared library") << "garbage"
                                          << "cannot load";
    QTest::newRow("unresolved symbol") << "unresolved"
                                       << "vt_symbol_nobody_defines";
    QTest::newRow("no entry") << "no_entry"
                              << "has no entry vt_app_main";
    QTest::newRow("ICU data missing") << "missing_icu"
                                      << "ICU data file";
    QTest::newRow("asset folder missing") << "missing_assets"
                                          << "asset folder";
  }
  void createsNoEngineWithoutAUsableDataFolder() {
    QFETCH(QString, folder);
    QFETCH(QString, reason);
    FakeWindowSystem windows;
    // Capturing starts before the controller exists because the failure is logged during its
    // construction.
    vt::log::Capture log;
    ViewController controller(windows, 800, 600, projectIn(fixture(folder)));
    QVERIFY(!controller.engine());
    QVERIFY(!controller.view());
    QVERIFY2(log.contains(reason), qPrintable(log.lines().join('\n')));
    // The failure must come before a widget is handed to the window system, so no half-built
    // window is left over.
    QVERIFY(windows.callsStartingWith("adoptWidget").isEmpty());
  }

  // Starts the controller while the working directory holds a decoy under the same relative path.
  // Resolved against that directory, "fixtures/good" would lead to a text file named app.so, which
  // cannot be loaded, and the engine would be missing.
  void resolvesRelativePathsAgainstTheExecutablesFolderNotTheWorkingDirectory() {
    // A working directory whose fixtures/good holds no usable app.
    QTemporaryDir elsewhere;
    QVERIFY(QDir(elsewhere.path()).mkpath("fixtures/good/app_assets"));
    QFile bogus(elsewhere.filePath("fixtures/good/app.so"));
    QVERIFY(bogus.open(QIODevice::WriteOnly));
    bogus.write("not a library");
    bogus.close();
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(elsewhere.path()));

    FakeWindowSystem windows;
    ViewController controller(windows, 100, 100, projectIn("fixtures/good"));
    // Restored before the checks, since a failing QVERIFY returns from the function at once and
    // would leave later tests in the temporary folder.
    QDir::setCurrent(previous);
    QVERIFY(controller.engine());
    QCOMPARE(controller.engine()->context().dataFolder, fixture("good"));
  }

  void findsChannelsByNameAndReportsMissingOnesAsMissingHandlers() {
    FakeWindowSystem windows;
    ViewController controller(windows, 100, 100, projectIn(fixture("good")));
    vt::engine::Engine& engine = *controller.engine();
    PluginRegistrar* registrar = engine.registrarForPlugin("UrlLauncherWindows");
    // Asking twice with one plugin name must give the same registrar, and another name a different
    // one.
    QCOMPARE(engine.registrarForPlugin("UrlLauncherWindows"), registrar);
    QVERIFY(engine.registrarForPlugin("Other") != registrar);

    // A reference taken before anything is registered. The later lookups use the same object, so
    // they show that a channel added through the registrar becomes visible in the context at once.
    const vt::engine::PluginChannels& channels = *engine.context().plugins;
    QVERIFY(!channels.find<UrlLauncherApi>());
    try {
      (void)channels.require<UrlLauncherApi>("launchUrl");
      // Reached only when require returns normally. QFAIL records the failure and returns from the
      // test; it does not throw, so the catch below does not see it.
      QFAIL("no MissingPluginException");
    } catch (const MissingPluginException& missing) {
      QCOMPARE(QString::fromUtf8(missing.what()),
               "No implementation found for method launchUrl on channel vantrel.url_launcher");
      QCOMPARE(missing.method(), "launchUrl");
      QCOMPARE(missing.channel(), "vantrel.url_launcher");
    }

    auto launcher = std::make_shared<FakeLauncher>();
    registrar->addChannel<UrlLauncherApi>(launcher);
    QCOMPARE(channels.find<UrlLauncherApi>().get(), launcher.get());
    // The lookup by channel name knows no interface type and gives an untyped pointer, hence the
    // cast before the addresses are compared.
    QCOMPARE(channels.findChannel("vantrel.url_launcher").get(),
             static_cast<void*>(launcher.get()));
    QVERIFY(!channels.findChannel("vantrel.nobody"));
  }

  void tellsTheAppWhichChannelsAreMissing() {
    FakeWindowSystem windows;
    ViewController controller(windows, 100, 100, projectIn(fixture("good")));
    QWidget* root = controller.view()->rootWidget();
    // The fixture app stores the text of the exception it met in this property, so the comparison
    // below covers the app's side of the library boundary.
    QTRY_VERIFY(root->property("vt_url_launcher").isValid());
    QCOMPARE(root->property("vt_url_launcher").toString(),
             "No implementation found for method launchUrl on channel vantrel.url_launcher");
  }

  void offersTopLevelMessagesToThePluginsDelegates() {
    FakeWindowSystem windows;
    ViewController controller(windows, 100, 100, projectIn(fixture("good")));
    vt::engine::Engine& engine = *controller.engine();
    const auto window = static_cast<WindowHandle>(42);
    // An empty optional means that nobody handled the message. This first call is made before a
    // delegate exists and so does not count in the list checked further down.
    QVERIFY(!engine.processExternalWindowMessage(window, vt::windowing::kWmSize, 0, 0));

    PluginRegistrar* registrar = engine.registrarForPlugin("Listener");
    std::vector<vt::windowing::MessageId> seen;
    // A delegate returns a value to claim a message and nullopt to let it pass: here a size
    // message passes and an activate message is answered with 7. The lambda writes to seen by
    // reference, so it must not be called once that vector is gone.
    const int id = registrar->registerTopLevelWindowProcDelegate(
        [&](WindowHandle, vt::windowing::MessageId message, vt::windowing::WParam,
            vt::windowing::LParam) -> std::optional<vt::windowing::LResult> {
          seen.push_back(message);
          if (message == vt::windowing::kWmActivate) return 7;
          return std::nullopt;
        });
    QVERIFY(!engine.processExternalWindowMessage(window, vt::windowing::kWmSize, 0, 0));
    QCOMPARE(engine.processExternalWindowMessage(window, vt::windowing::kWmActivate, 0, 0),
             std::optional<vt::windowing::LResult>(7));
    // One entry for the size message and one for the activate message, so the delegate also sees
    // messages it declines.
    QCOMPARE(seen.size(), std::size_t{2});
    registrar->unregisterTopLevelWindowProcDelegate(id);
    // The same message gave 7 a moment ago; with the delegate gone it is unhandled again and the
    // list stays at two entries.
    QVERIFY(!engine.processExternalWindowMessage(window, vt::windowing::kWmActivate, 0, 0));
    QCOMPARE(seen.size(), std::size_t{2});
  }

  void callsTheNextFrameCallbackOnceAfterAForcedRedrawWhileHidden() {
    FakeWindowSystem windows;
    ViewController controller(windows, 320, 200, projectIn(fixture("good")));
    QVERIFY(!controller.view()->rootWidget()->isVisible());
    int frames = 0;
    // The callback is good for one frame. It is set here once, and the second redraw below must
    // leave the counter at 1.
    controller.engine()->setNextFrameCallback([&] { ++frames; });
    vt::test::spin(20);
    QCOMPARE(frames, 0);  // no frame without a redraw
    controller.forceRedraw();
    QCOMPARE(frames, 0);  // not from inside the call
    QTRY_COMPARE(frames, 1);
    controller.forceRedraw();
    vt::test::spin(50);
    QCOMPARE(frames, 1);
  }

  // The callback notes whether the entry had run at the moment of the frame. If the frame came
  // first, it would store false, and since it is called once the flag would stay false until the
  // wait times out.
  void runsTheAppsEntryBeforeTheFirstFrame() {
    FakeWindowSystem windows;
    ViewController controller(windows, 320, 200, projectIn(fixture("good")));
    QWidget* root = controller.view()->rootWidget();
    bool entryHadRun = false;
    controller.engine()->setNextFrameCallback(
        [&] { entryHadRun = root->property("vt_entry_calls").isValid(); });
    controller.forceRedraw();
    QTRY_VERIFY(entryHadRun);
  }

  // Covers three states, not two: a stored 0 means dark is preferred, 1 means it is not, and a
  // missing setting must stay empty instead of turning into false.
  void appearanceChannelReportsTheColourSetting_data() {
    QTest::addColumn<std::optional<std::uint32_t>>("lightTheme");
    QTest::addColumn<std::optional<bool>>("prefersDark");
    QTest::newRow("dark") << std::optional<std::uint32_t>(0) << std::optional<bool>(true);
    QTest::newRow("light") << std::optional<std::uint32_t>(1) << std::optional<bool>(false);
    QTest::newRow("no setting") << std::optional<std::uint32_t>() << std::optional<bool>();
  }
  void appearanceChannelReportsTheColourSetting() {
    QFETCH(std::optional<std::uint32_t>, lightTheme);
    QFETCH(std::optional<bool>, prefersDark);
    FakeWindowSystem windows;
    windows.lightTheme = lightTheme;
    ViewController controller(windows, 100, 100, projectIn(fixture("good")));
    auto appearance = controller.engine()->find<vt::engine::AppearanceApi>();
    QVERIFY(appearance);
    QCOMPARE(appearance->prefersDark(), prefersDark);
  }

  void appearanceChannelTellsOfAColourChangeWithoutHandlingIt() {
    FakeWindowSystem windows;
    windows.lightTheme = 1;
    ViewController controller(windows, 100, 100, projectIn(fixture("good")));
    auto appearance = controller.engine()->find<vt::engine::AppearanceApi>();
    std::vector<std::optional<bool>> seen;
    // The listener receives no value and asks the channel for the current one. It uses two locals
    // by reference, so it is removed again before the test ends.
    appearance->setListener([&] { seen.push_back(appearance->prefersDark()); });
    const WindowHandle window{};
    QVERIFY(!controller.engine()->processExternalWindowMessage(window, vt::windowing::kWmActivate,
                                                               0, 0));
    QVERIFY(seen.empty());
    // Changing the fake setting tells nobody by itself; the colour message that follows is what
    // makes the channel call its listener.
    windows.lightTheme = 0;
    // Not handled: the host's window still applies the setting to its title bar.
    QVERIFY(!controller.engine()->processExternalWindowMessage(
        window, vt::windowing::kWmDwmColorizationColorChanged, 0, 0));
    // Exactly one call, and with lightTheme now 0 it read true. The activate message sent earlier
    // added nothing.
    QCOMPARE(seen, (std::vector<std::optional<bool>>{true}));
    appearance->setListener({});
    QVERIFY(!controller.engine()->processExternalWindowMessage(
        window, vt::windowing::kWmDwmColorizationColorChanged, 0, 0));
    QCOMPARE(seen.size(), std::size_t{1});
  }

  void reloadingSystemFontsSendsTheViewsWidgetsAFontChange() {
    FakeWindowSystem windows;
    ViewController controller(windows, 320, 200, projectIn(fixture("good")));
    QWidget* root = controller.view()->rootWidget();
    // Owned by the root widget and deleted with it. It shows that the change also reaches widgets
    // below the root.
    auto* child = new QWidget(root);
    EventCounter rootChanges(QEvent::FontChange);
    EventCounter childChanges(QEvent::FontChange);
    root->installEventFilter(&rootChanges);
    child->installEventFilter(&childChanges);
    controller.engine()->reloadSystemFonts();
    // Read right after the call with no turn of the event loop, so the events must be delivered
    // synchronously, one to each widget.
    QCOMPARE(rootChanges.count, 1);
    QCOMPARE(childChanges.count, 1);
  }

  void logsAnExceptionThatEscapesTheEntryAndKeepsRunning() {
    FakeWindowSystem windows;
    EngineProject project = projectIn(fixture("good"));
    // Selects another function of the same fixture library as the entry, one that throws.
    project.entrypoint = "vt_app_main_throws";
    vt::log::Capture log;
    ViewController controller(windows, 100, 100, project);
    QVERIFY(controller.engine());
    QTRY_VERIFY(log.contains("Engine: the app's entry failed: boom"));
    // After the failed entry a forced redraw must still lead to a frame, which shows that the
    // engine goes on working.
    int frames = 0;
    controller.engine()->setNextFrameCallback([&] { ++frames; });
    controller.forceRedraw();
    QTRY_COMPARE(frames, 1);
  }

  void destroyingTheControllerDestroysTheViewsWindowAndWidget() {
    FakeWindowSystem windows;
    // QPointer turns null when its widget is deleted, so it can be asked after the controller is
    // gone, where a plain pointer would dangle.
    QPointer<QWidget> root;
    WindowHandle viewWindow{};
    {
      ViewController controller(windows, 100, 100, projectIn(fixture("good")));
      root = controller.view()->rootWidget();
      viewWindow = controller.view()->nativeWindow();
      QVERIFY(windows.window(viewWindow)->alive);
    }
    // The fake keeps its record of a destroyed window and marks it as no longer alive, so the old
    // handle can still be looked up here.
    QVERIFY(!windows.window(viewWindow)->alive);
    QVERIFY(root.isNull());
  }

  void asksTheWindowSystemForAMonitorsDpi() {
    FakeWindowSystem windows;
    // On Windows 96 is the unscaled value, so 144 stands for 150 percent and cannot be mistaken
    // for a default.
    windows.monitorDpi = 144;
    QCOMPARE(vt::engine::dpiForMonitor(windows, windows.monitorFromPoint({0, 0})), 144u);
  }

  void resynchronisingOutputStreamsClearsTheirFailureState() {
    // With badbit set, std::cout drops all further output. good() is true again only when no error
    // or end-of-file bit is left.
    std::cout.setstate(std::ios::badbit);
    vt::engine::resyncOutputStreams();
    QVERIFY(std::cout.good());
  }
};

// Creates a QApplication, which the widgets in these tests need. The moc include below is required
// because the class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(EngineTest)
#include "engine_test.moc"
