/*
 * Runs the whole HostMain against the fake window system and checks its exit code, the order of
 * its calls and what the app's root view received. HostMain blocks in the message loop, so a timer
 * set up beforehand acts as the user: it waits for the window to show, takes notes and closes it.
 * The other tests make window creation fail, which ends HostMain before any loop and leaves the
 * startup calls to compare.
 */
#include "host/host_main.h"
#include "host/win32_window.h"
#include "tests/host/fake_window_system.h"

#include <QTest>
#include <QTimer>

using vt::test::FakeWindowSystem;
using vt::windowing::WindowHandle;

namespace {

// What the app's root view had recorded when the test closed the window.
struct Seen {
  QStringList arguments;
  QString dataFolder;
  bool shown = false;
};

// Closes the main window once it is shown, recording what the app saw first.
void closeWhenShown(FakeWindowSystem& windows, Seen& seen) {
  // Allocated on the heap because it must outlive this function: it first fires inside the event
  // loop that HostMain runs later. It holds references to `windows` and `seen`, so both must live
  // until then.
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [&windows, &seen, timer] {
    const WindowHandle top = windows.lastTopLevel();
    const FakeWindowSystem::Window* window = windows.window(top);
    // Before creation the handle is none and has no entry; after it the window is still hidden. In
    // both cases the next tick, 5 ms later, tries again.
    if (!window || !window->visible) return;
    for (const QString& call : windows.callsStartingWith("adoptWidget ")) {
      // The handle is the second word of the logged line: "adoptWidget 2" gives handle 2.
      const auto view = static_cast<WindowHandle>(call.section(' ', 1).toULongLong());
      if (QWidget* root = windows.window(view)->widget) {
        seen.arguments = root->property("vt_arguments").toStringList();
        seen.dataFolder = root->property("vt_data_folder").toString();
      }
    }
    seen.shown = true;
    // The timer is inside its own callback, so its deletion is deferred to the event loop.
    timer->deleteLater();
    // Must come last: closing can destroy the window and its adopted view before the call returns,
    // and the properties could no longer be read.
    windows.userCloses(top);
  });
  timer->start(5);
}

}  // namespace

class HostMainTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs after each test function, so a host window left alive is reported against the test that
  // leaked it.
  void cleanup() { QCOMPARE(vt::host::Win32Window::LiveWindowCount(), 0); }

  void opensTheWindowRunsTheLoopAndReturnsZeroAfterTheUserClosesIt() {
    FakeWindowSystem windows;
    // The first entry is the program name, which the app must not see; "two words" must arrive as
    // one argument.
    windows.commandLine = std::vector<std::u16string>{u"vantrel", u"--flag", u"two words"};
    Seen seen;
    closeWhenShown(windows, seen);
    QCOMPARE(vt::host::HostMain(windows), 0);
    QVERIFY(!windows.loopTimedOut());
    QVERIFY(seen.shown);
    QCOMPARE(seen.arguments, QStringList({"--flag", "two words"}));
    QCOMPARE(seen.dataFolder, QCoreApplication::applicationDirPath() + "/data");
    // The window starts hidden and is shown by a later call, which is what closeWhenShown waits
    // for.
    QCOMPARE(windows.callsStartingWith("createWindow"),
             QStringList{"createWindow VantrelHostWindow \"Vantrel\" 10,10 1280x720 hidden"});

    const QStringList& calls = windows.calls();
    QVERIFY(calls.indexOf("initializeComApartment") < calls.indexOf("commandLineToArgv"));
    QVERIFY(calls.indexOf("commandLineToArgv") < calls.indexOf("registerClass VantrelHostWindow"));
    QVERIFY(calls.indexOf("postQuitMessage 0") < calls.indexOf("uninitializeComApartment"));
    QVERIFY(!windows.classRegistered(vt::host::Win32Window::kClassName));
  }

  void returnsOneWithoutALoopWhenTheWindowCannotBeCreated() {
    FakeWindowSystem windows;
    windows.failNextCreateWindow();
    // Should the loop run by mistake, the test fails after 10 ms instead of waiting out the
    // default 5 seconds.
    windows.loopTimeoutMs = 10;
    QCOMPARE(vt::host::HostMain(windows), 1);
    QVERIFY(!windows.loopTimedOut());  // getMessage never ran
    QVERIFY(windows.calls().contains("initializeComApartment"));
    QVERIFY(!windows.calls().contains("uninitializeComApartment"));
    QVERIFY(windows.callsStartingWith("showWindow").isEmpty());
  }

  void preparesTheConsole_data() {
    // The first four columns set the fake's answers, the last lists the exact calls expected. Each
    // step is tried only if the one before leaves a need for it: the parent's console, then the
    // debugger check, then a new console, then the two streams.
    QTest::addColumn<bool>("parentConsole");
    QTest::addColumn<bool>("debugger");
    QTest::addColumn<bool>("consoleAvailable");
    QTest::addColumn<bool>("reopenSucceeds");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("started from a terminal")
        << true << false << true << true << QStringList{"attachParentConsole"};
    QTest::newRow("no terminal, no debugger")
        << false << false << true << true
        << QStringList{"attachParentConsole", "isDebuggerPresent"};
    QTest::newRow("no terminal, under a debugger")
        << false << true << true << true
        << QStringList{"attachParentConsole", "isDebuggerPresent", "allocConsole",
                       "reopenOnConsole output", "reopenOnConsole error"};
    // Each stream falls back on its own: output is reopened and duplicated before error is tried.
    QTest::newRow("reopening fails: duplicate standard output")
        << false << true << true << false
        << QStringList{"attachParentConsole",
                       "isDebuggerPresent",
                       "allocConsole",
                       "reopenOnConsole output",
                       "duplicateStandardOutput output",
                       "reopenOnConsole error",
                       "duplicateStandardOutput error"};
    QTest::newRow("no console to be had")
        << false << true << false << true
        << QStringList{"attachParentConsole", "isDebuggerPresent", "allocConsole"};
  }
  void preparesTheConsole() {
    QFETCH(bool, parentConsole);
    QFETCH(bool, debugger);
    QFETCH(bool, consoleAvailable);
    QFETCH(bool, reopenSucceeds);
    QFETCH(QStringList, expected);
    FakeWindowSystem windows;
    windows.parentConsole = parentConsole;
    windows.debuggerPresent = debugger;
    windows.consoleAvailable = consoleAvailable;
    windows.reopenSucceeds = reopenSucceeds;
    windows.failNextCreateWindow();  // ends HostMain right after its preparation
    QCOMPARE(vt::host::HostMain(windows), 1);
    const QStringList& calls = windows.calls();
    // Console preparation is whatever was logged before COM starts. For the terminal row the index
    // is 1, so only "attachParentConsole" is compared.
    const qsizetype prepared = calls.indexOf("initializeComApartment");
    QCOMPARE(calls.mid(0, prepared), expected);
  }
};

QTEST_MAIN(HostMainTest)
#include "host_main_test.moc"
