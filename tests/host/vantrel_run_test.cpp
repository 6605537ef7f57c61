// The vantrel executable on a real X server (Xvfb), as a user starts and closes it.
#include "tests/host/x11_probe.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <optional>

using vt::test::X11Probe;

namespace {

// The limit for each wait separately, be it for a window to appear or for a process to end, and
// not for a whole test.
constexpr int kStartTimeoutMs = 30000;

// The started programs keep their preferences (and their one-instance lock) in a folder of the
// test's own, apart from any other run of the app on this machine.
QProcessEnvironment environment() {
  // Static, so every start in this test process gets the same folder. The one-instance test
  // depends on this: with a folder for each start, the second program would not meet the first
  // one's lock.
  static QTemporaryDir config;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_CONFIG_HOME", config.path());
  env.insert("DISPLAY", QString::fromLocal8Bit(qgetenv("DISPLAY")));
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.remove("DBUS_SESSION_BUS_ADDRESS");
  return env;
}

// A copy of the executable with a data folder of its own, for the failure cases.
struct Installation {
  QTemporaryDir folder;
  QString executable;

  explicit Installation(const QByteArray& appLibrary) {
    executable = folder.filePath("vantrel");
    // QFile::copy carries the permissions over, so the copy can be executed.
    QFile::copy(VT_VANTREL_EXE, executable);
    QDir(folder.path()).mkpath("data/app_assets");
    QFile::copy(VT_ENGINE_ICU_DATA, folder.filePath("data/icudtl.dat"));
    // Null and empty differ here: a null array leaves app.so out altogether, while any other
    // content is written as the file.
    if (!appLibrary.isNull()) {
      QFile app(folder.filePath("data/app.so"));
      if (app.open(QIODevice::WriteOnly)) app.write(appLibrary);
    }
  }
};

}  // namespace

class VantrelRunTest : public QObject {
  Q_OBJECT

 public:
  VantrelRunTest() : probe_(qgetenv("DISPLAY")) {}

 private slots:
  void initTestCase() { QVERIFY(probe_.connected()); }

  void opensTheWindowAndEndsWithZeroWhenTheUserClosesIt() {
    QProcess vantrel;
    vantrel.setProcessEnvironment(environment());
    // Started from elsewhere: the data folder is found beside the executable.
    vantrel.setWorkingDirectory(QDir::rootPath());
    // Passes the program's error output on to the test's own, so its messages show up in the test
    // log.
    vantrel.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    vantrel.start(VT_VANTREL_EXE, {"--some-argument"});
    QVERIFY(vantrel.waitForStarted());

    std::optional<X11Probe::TopLevel> window;
    QDeadlineTimer deadline(kStartTimeoutMs);
    while (!deadline.hasExpired() && vantrel.state() == QProcess::Running) {
      for (const auto& candidate : probe_.topLevelsOf(vantrel.processId())) {
        // A window can exist before it is shown, so the title alone is not enough.
        if (candidate.title == "Vantrel" && candidate.viewable) window = candidate;
      }
      if (window) break;
      QThread::msleep(20);
    }
    QVERIFY2(window, "no viewable window titled Vantrel appeared");
    QCOMPARE(window->geometry, QRect(10, 10, 1280, 720));
    // The property is two strings, each ended by a zero byte: 7 + 1 + 7 + 1 = 16 bytes. The length
    // is given because the array would otherwise end at the first zero.
    QCOMPARE(probe_.property(window->id, "WM_CLASS"),
             std::optional<QByteArray>(QByteArray("vantrel\0vantrel\0", 16)));

    probe_.requestClose(window->id);
    QVERIFY(vantrel.waitForFinished(kStartTimeoutMs));
    QCOMPARE(vantrel.exitStatus(), QProcess::NormalExit);
    QCOMPARE(vantrel.exitCode(), 0);
  }

  // A second start on the same user folder brings the running window forward and ends at once
  // without a window of its own; once the first has ended, the next start opens again.
  void aSecondStartEndsAndLeavesTheRunningWindow() {
    // Returns the X id of the shown window, or nothing if the program did not start or showed no
    // window in time. The process belongs to the caller, since it has to go on running after this
    // returns.
    const auto startAndWaitForWindow = [this](QProcess& vantrel) -> std::optional<quint32> {
      vantrel.setProcessEnvironment(environment());
      vantrel.setWorkingDirectory(QDir::rootPath());
      vantrel.start(VT_VANTREL_EXE, {});
      if (!vantrel.waitForStarted()) return std::nullopt;
      QDeadlineTimer deadline(kStartTimeoutMs);
      while (!deadline.hasExpired() && vantrel.state() == QProcess::Running) {
        for (const auto& candidate : probe_.topLevelsOf(vantrel.processId())) {
          if (candidate.title == "Vantrel" && candidate.viewable) return candidate.id;
        }
        QThread::msleep(20);
      }
      return std::nullopt;
    };
    QProcess first;
    const std::optional<quint32> window = startAndWaitForWindow(first);
    QVERIFY2(window, "the first start shows its window");

    QProcess second;
    second.setProcessEnvironment(environment());
    second.start(VT_VANTREL_EXE, {});
    QVERIFY(second.waitForStarted());
    bool shown = false;
    QDeadlineTimer deadline(kStartTimeoutMs);
    // The 10 ms wait is also the pause between two looks at the display. A viewable window counts
    // whatever its title is, and shown stays true once it has been set.
    while (!deadline.hasExpired() && !second.waitForFinished(10)) {
      for (const auto& candidate : probe_.topLevelsOf(second.processId())) {
        shown = shown || candidate.viewable;
      }
    }
    // Tells a program that ended from a loop that ran into the deadline.
    QCOMPARE(second.state(), QProcess::NotRunning);
    QCOMPARE(second.exitCode(), 0);
    QVERIFY(!shown);
    QCOMPARE(first.state(), QProcess::Running);

    probe_.requestClose(*window);
    // The first program must be gone before the third starts, or the third would be treated as
    // another second start.
    QVERIFY(first.waitForFinished(kStartTimeoutMs));
    QProcess third;
    const std::optional<quint32> again = startAndWaitForWindow(third);
    QVERIFY2(again, "a start after the first has ended shows its window");
    probe_.requestClose(*again);
    QVERIFY(third.waitForFinished(kStartTimeoutMs));
    QCOMPARE(third.exitCode(), 0);
  }

  void endsWithOneAndNoWindowWithoutAUsableAppLibrary_data() {
    QTest::addColumn<QByteArray>("appLibrary");
    QTest::newRow("app.so missing") << QByteArray();
    // The file is there but no library, so this row gets as far as loading, unlike the one above.
    QTest::newRow("app.so not loadable") << QByteArray("not a shared library\n");
  }
  void endsWithOneAndNoWindowWithoutAUsableAppLibrary() {
    QFETCH(QByteArray, appLibrary);
    Installation installation(appLibrary);
    QProcess vantrel;
    vantrel.setProcessEnvironment(environment());
    vantrel.setWorkingDirectory(QDir::rootPath());
    vantrel.start(installation.executable, {});
    QVERIFY(vantrel.waitForStarted());
    bool shown = false;
    QDeadlineTimer deadline(kStartTimeoutMs);
    while (!deadline.hasExpired() && !vantrel.waitForFinished(10)) {
      for (const auto& candidate : probe_.topLevelsOf(vantrel.processId())) {
        shown = shown || candidate.viewable;
      }
    }
    QCOMPARE(vantrel.state(), QProcess::NotRunning);
    QVERIFY(!shown);
    // The exit code means something only after a normal exit, so a crash must be ruled out first.
    QCOMPARE(vantrel.exitStatus(), QProcess::NormalExit);
    QCOMPARE(vantrel.exitCode(), 1);
    // The error channel is not forwarded in this test, so the output is kept and can be read after
    // the end.
    QVERIFY2(vantrel.readAllStandardError().contains("Engine: "), "the engine says why");
  }

 private:
  X11Probe probe_;
};

int main(int argc, char** argv) {
  return vt::test::runOnTestDisplay(argc, argv, [](int count, char** arguments) {
    // An application without a GUI is enough here: the windows belong to the started programs, and
    // this process only looks at them through the probe.
    QCoreApplication application(count, arguments);
    VantrelRunTest test;
    return QTest::qExec(&test, count, arguments);
  });
}

#include "vantrel_run_test.moc"
