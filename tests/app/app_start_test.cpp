// The app's start-up: the built executable run offscreen, and the entry run in-process over a
// root view of the test's own.
#include "app/app_entry.h"
#include "app/vantrel_app.h"
#include "core/locale/locale_provider.h"
#include "core/services/shared_prefs_provider.h"
#include "core/widgets/message_bar.h"
#include "core/sync/sync_providers.h"
#include "data/services/firebase_bootstrap.h"
#include "engine/api/engine_context.h"
#include "engine/api/plugin_channels.h"
#include "features/auth/application/local_planner_owner_change.h"
#include "platform/async/error_routing_application.h"
#include "platform/errors/error.h"
#include "platform/logging/log.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/state/provider_container.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace {

class NoPlugins final : public vt::engine::PluginChannels {
 public:
  std::shared_ptr<void> findChannel(std::string_view) const override { return nullptr; }
};

// A copy of the built executable with its data folder but without the cloud project's options.
struct Installation {
  QTemporaryDir folder;
  QString executable;

  Installation() {
    executable = folder.filePath("vantrel");
    QFile::copy(VT_VANTREL_EXE, executable);
    QFile::setPermissions(executable, QFile::permissions(VT_VANTREL_EXE));
    const QString runtime = QFileInfo(VT_VANTREL_EXE).absolutePath();
    for (const QString& lib : QDir(runtime).entryList({"*.so"}, QDir::Files)) {
      QFile::copy(runtime + "/" + lib, folder.filePath(lib));
    }
    QDir(folder.path()).mkpath("data/app_assets/fonts");
    const QString data = runtime + "/data";
    QFile::copy(data + "/app.so", folder.filePath("data/app.so"));
    QFile::copy(data + "/icudtl.dat", folder.filePath("data/icudtl.dat"));
    for (const QString& font : QDir(data + "/app_assets/fonts").entryList(QDir::Files)) {
      QFile::link(data + "/app_assets/fonts/" + font,
                  folder.filePath("data/app_assets/fonts/" + font));
    }
  }
};

int indexOf(const QStringList& lines, const QString& fragment, int from = 0) {
  for (int i = from; i < lines.size(); ++i) {
    if (lines[i].contains(fragment)) return i;
  }
  return -1;
}

}  // namespace

class AppStartTest : public QObject {
  Q_OBJECT

 private slots:
  void theBuiltAppLogsItsStartUpInOrderAndKeepsRunning() {
    Installation installation;
    QTemporaryDir home;
    QProcess app;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.filePath("config"));
    env.insert("XDG_DOCUMENTS_DIR", home.filePath("Documents"));
    // The app is killed below, so what it keeps in the temporary folder (the socket a second
    // start finds it by) goes with this test's folder.
    QVERIFY(QDir(home.path()).mkdir("tmp"));
    env.insert("TMPDIR", home.filePath("tmp"));
    env.remove("DBUS_SESSION_BUS_ADDRESS");
    app.setProcessEnvironment(env);
    app.start(installation.executable, {});
    QVERIFY(app.waitForStarted());
    QByteArray err;
    QDeadlineTimer deadline(30000);
    while (!deadline.hasExpired() && !err.contains(">>> Stack: ")) {
      app.waitForReadyRead(100);
      err += app.readAllStandardError();
    }
    // The tile's lines follow the first frame.
    while (!deadline.hasExpired() && !(err.contains("home-screen tile launch link unavailable") &&
                                       err.contains("home-screen tile taps unavailable"))) {
      app.waitForReadyRead(100);
      err += app.readAllStandardError();
    }
    // Still running a moment later: the failed look-up is handled.
    QTest::qWait(500);
    err += app.readAllStandardError();
    QCOMPARE(app.state(), QProcess::Running);
    app.kill();
    app.waitForFinished();
    const QStringList lines = QString::fromUtf8(err).split('\n');
    const int begin = indexOf(lines, "App bootstrap: begin");
    const int prefs = indexOf(lines, "App bootstrap: SharedPreferences ready", begin);
    const int firebase = indexOf(lines, "App bootstrap: Firebase ready=false", prefs);
    const int database = indexOf(lines, "App bootstrap: AppDatabase ready", firebase);
    const int handler = indexOf(lines, ">>> Uncaught asynchronous error: ", database);
    QVERIFY2(begin >= 0 && prefs > begin && firebase > prefs && database > firebase,
             err.constData());
    QVERIFY2(handler > database, err.constData());
    QVERIFY(lines[handler].contains("No Firebase App"));
    QVERIFY(lines.value(handler + 1).startsWith(">>> Stack: "));
    // The desktop's missing home-screen tile is expected: one plain line for the launch link and
    // one for the taps, and no stack trace of theirs (the only one is the repair's look-up).
    QVERIFY2(lines.filter("VantrelApp: home-screen tile launch link unavailable: No "
                          "implementation found")
                     .size() == 1,
             err.constData());
    QVERIFY2(lines.filter("VantrelApp: home-screen tile taps unavailable: ").size() == 1,
             err.constData());
    QVERIFY2(lines.filter(">>> Stack: ").size() == 1, err.constData());
    QVERIFY2(lines.filter(">>> ").size() == 2, err.constData());
  }

  // A page that covers the root with opaque widgets keeps the root itself from painting; the
  // first frame is still noticed and its actions run once.
  void firstFrameActionsRunUnderAnOpaquePage() {
    vt::FirebaseBootstrap::resetForTesting();
    QTemporaryDir dir;
    auto prefs = vt::test::wait(vt::SharedPreferences::open(dir.filePath("prefs.json")));
    vt::ProviderContainer container({vt::sharedPrefsProvider.overrideWithValue(prefs)});
    int refreshes = 0;
    vt::app::RootHooks hooks;
    hooks.refreshTile = [&refreshes]() -> QCoro::Task<> {
      ++refreshes;
      co_return;
    };
    vt::app::VantrelApp root(container, hooks);
    root.resize(400, 300);
    auto* cover = new QWidget(&root);
    cover->setAutoFillBackground(true);
    cover->setAttribute(Qt::WA_OpaquePaintEvent);
    cover->setGeometry(0, 0, 400, 300);
    cover->raise();
    root.show();
    QTRY_VERIFY(root.firstFrameDone());
    QTRY_COMPARE(refreshes, 1);
    root.update();
    vt::test::spin(50);
    QCOMPARE(refreshes, 1);
  }

  // When another account's planner was copied aside at an owner change, the window says where
  // the copy is, in the user's language, until the user closes the message.
  void anAccountChangeSaysWhereThePreviousPlannerWasCopied_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("en") << "en" << "The previous account's planner was kept as a copy: ";
    QTest::newRow("ko") << "ko" << "이전 계정의 플래너를 사본으로 보관했습니다: ";
  }
  void anAccountChangeSaysWhereThePreviousPlannerWasCopied() {
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    vt::FirebaseBootstrap::resetForTesting();
    QTemporaryDir dir;
    auto prefs = vt::test::wait(vt::SharedPreferences::open(dir.filePath("prefs.json")));
    vt::ProviderContainer container({vt::sharedPrefsProvider.overrideWithValue(prefs)});
    vt::test::wait(container.notifier(vt::localeProvider)->setLocale(locale));
    vt::app::VantrelApp root(container, vt::app::RootHooks{});
    root.resize(800, 600);
    root.show();
    QVERIFY(!vt::MessageBar::current(&root));
    const QString copy = dir.filePath("vantrel.sqlite.someone_else-20261219-210000.bak");
    container.notifier(vt::localPlannerCopyNoticeProvider)->set(copy);
    vt::MessageBar* bar = vt::MessageBar::current(&root);
    QVERIFY(bar);
    QCOMPARE(bar->text(), expected + QDir::toNativeSeparators(copy));
    QVERIFY(bar->persistent());
  }

  void withoutTheBackendTheLocationStaysAtRoot() {
    vt::FirebaseBootstrap::resetForTesting();
    QTemporaryDir dir;
    QWidget rootView;
    rootView.resize(1280, 720);
    NoPlugins plugins;
    vt::engine::EngineContext context;
    context.rootView = &rootView;
    context.plugins = &plugins;
    vt::log::Capture log;
    vt::test::wait(
        vt::app::runApp(context, {dir.filePath("prefs.json"), dir.filePath("vantrel.sqlite")}));
    QVERIFY(log.contains("App bootstrap: Firebase ready=false"));
    vt::app::VantrelApp* root = vt::app::currentRoot();
    QVERIFY(root);
    QCOMPARE(root->window()->windowTitle(), QString("Vantrel"));
    rootView.show();
    QTRY_VERIFY(root->firstFrameDone());
    QCOMPARE(root->router().location(), QString("/"));
    // The sync controller starts after the first frame (idle: nobody is signed in).
    QVERIFY(vt::app::currentContainer());
    QTRY_VERIFY(vt::app::currentContainer()->exists(vt::syncProvider));
    QCOMPARE(vt::app::currentContainer()->read(vt::syncProvider), vt::SyncState());
    // Every other location leads to the setup page while the backend is not ready.
    root->router().go("/home");
    QCOMPARE(root->router().location(), QString("/firebase-setup"));
    root->router().go("/nowhere");
    QCOMPARE(root->router().location(), QString("/firebase-setup"));
    // Tile links: the daily page's redirect leads to the setup page too; other links change
    // nothing.
    root->router().go("/");
    root->handleWidgetUri(QString("https://example.com/x"));
    QCOMPARE(root->router().location(), QString("/"));
    root->handleWidgetUri(QString("vantrel://anything"));
    QCOMPARE(root->router().location(), QString("/firebase-setup"));
  }

  // The toolkit's own texts stay English (United States) under a Korean desktop: the calendar of
  // the English-only "Week 1 start" picker names months and weekdays in English.
  void theToolkitSpeaksEnglishUnderAKoreanDesktop() {
    vt::FirebaseBootstrap::resetForTesting();
    QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
    QTemporaryDir dir;
    QWidget rootView;
    NoPlugins plugins;
    vt::engine::EngineContext context;
    context.rootView = &rootView;
    context.plugins = &plugins;
    vt::test::wait(
        vt::app::runApp(context, {dir.filePath("prefs.json"), dir.filePath("vantrel.sqlite")}));
    QCOMPARE(QLocale().language(), QLocale::English);
    QCOMPARE(QLocale().territory(), QLocale::UnitedStates);

    QCalendarWidget calendar;
    calendar.setSelectedDate(QDate(2026, 3, 4));
    calendar.show();
    auto* month = calendar.findChild<QToolButton*>("qt_calendar_monthbutton");
    QVERIFY(month);
    QCOMPARE(month->text(), QString("March"));
    auto* days = calendar.findChild<QTableView*>("qt_calendar_calendarview");
    QVERIFY(days);
    QStringList header;
    for (int column = 0; column < days->model()->columnCount(); ++column) {
      const QString name = days->model()->data(days->model()->index(0, column)).toString();
      if (!name.isEmpty()) header << name;
    }
    QCOMPARE(header, (QStringList{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));
  }

  void tileLinks_data() {
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opens");
    QTest::newRow("scheme") << "vantrel://open" << true;
    QTest::newRow("host today") << "https://today/x" << true;
    QTest::newRow("both") << "vantrel://today" << true;
    QTest::newRow("other") << "https://example.com/today" << false;
    QTest::newRow("not a link") << "%%%" << false;
    QTest::newRow("empty") << "" << false;
  }
  void tileLinks() {
    QFETCH(QString, link);
    QFETCH(bool, opens);
    QCOMPARE(vt::app::opensDailyPage(link), opens);
  }

  void anExceptionInASlotIsLoggedAndTheAppGoesOn() {
    vt::log::Capture log;
    QObject sender;
    bool after = false;
    QTimer::singleShot(0, &sender, [] { throw vt::Error(std::string("slot exploded")); });
    QTimer::singleShot(20, &sender, [&after] { after = true; });
    QTRY_VERIFY(after);
    const QStringList lines = log.lines();
    const int first = indexOf(lines, ">>> UI error: slot exploded");
    QVERIFY2(first >= 0, qPrintable(lines.join('\n')));
    QVERIFY(lines.value(first + 1).startsWith(">>> Stack: "));
  }
};

int main(int argc, char** argv) {
  vt::ErrorRoutingApplication<QApplication> application(argc, argv);
  AppStartTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "app_start_test.moc"
