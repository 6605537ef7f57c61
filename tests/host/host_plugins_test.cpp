/*
 * Checks the plugins that the host registers: opening addresses, the SQLite library and the
 * Firebase services. The launcher is tested through a fake desktop that logs what it is asked,
 * while the other plugins go through their real registration functions and are looked up again by
 * channel name. The last test needs a process in which the gRPC module is not yet mapped, so
 * nothing that runs earlier in this program may load it.
 */
#include "host/plugins/firebase_plugin_registration.h"
#include "host/plugins/sqlite3_library_plugin.h"
#include "host/plugins/url_launcher_plugin.h"
#include "platform/firebase/core/firebase_exception.h"
#include "platform/firebase/firestore/firestore_error.h"
#include "platform/firebase/plugins/firebase_plugins.h"
#include "platform/firebase/plugins/grpc_firestore_loader.h"
#include "tests/firebase_auth/auth_test_support.h"
#include "tests/support/wait.h"

#include <QFile>
#include <QTest>

#include <sqlite3.h>

using vt::host::UrlLauncherPlugin;

namespace {

// A desktop with handlers for the given schemes that records what it was asked to open.
struct RecordingDesktop {
  QStringList schemes{"https", "mailto"};
  // What the desktop answers to an open request; the address is logged either way.
  bool opens = true;
  QList<QUrl> opened;
  QStringList askedSchemes;

  // Both callbacks keep a pointer to this object, so it must outlive the launcher and must not be
  // moved. The tests declare it first, which makes it the last to be destroyed.
  UrlLauncherPlugin::Desktop desktop() {
    return {[this](const QUrl& url) {
              opened.append(url);
              return opens;
            },
            [this](const QString& scheme) {
              askedSchemes.append(scheme);
              return schemes.contains(scheme);
            }};
  }
};

// The code of the FirebaseException `f` throws ("" when it does not throw).
template <typename F>
QString failureCode(F f) {
  // Other exception types are not caught, so they surface as a test failure instead of passing for
  // an empty code.
  try {
    f();
  } catch (const vt::firebase::FirebaseException& e) {
    return QString::fromStdString(e.code());
  }
  return {};
}

// Whether the gRPC client module is mapped into this process.
bool grpcModuleLoaded() {
  // Linux lists each file mapped into the process here, so the library's name appears once it has
  // been loaded. If the list cannot be read the answer is false.
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  return maps.readAll().contains("libvt_firestore_grpc.so");
}

}  // namespace

class HostPluginsTest : public QObject {
  Q_OBJECT

 private slots:
  void tellsWhetherAnAddressCanBeOpened_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("expected");
    QTest::newRow("https") << "https://vantrel.example/terms" << true;
    // The fake compares schemes case-sensitively and knows only "https", so this row passes only
    // if the launcher asks in lower case.
    QTest::newRow("scheme in capitals") << "HTTPS://vantrel.example" << true;
    QTest::newRow("mailto") << "mailto:help@vantrel.example" << true;
    // Well formed, but the desktop has no handler for the scheme.
    QTest::newRow("scheme without handler") << "vantrel-unknown://x" << false;
    QTest::newRow("no scheme") << "vantrel.example/terms" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("not an address") << "http://exa mple.com" << false;
  }
  void tellsWhetherAnAddressCanBeOpened() {
    QFETCH(QString, url);
    QFETCH(bool, expected);
    RecordingDesktop desktop;
    UrlLauncherPlugin launcher(desktop.desktop());
    QCOMPARE(launcher.canLaunchUrl(url), expected);
    // Asking whether an address can be opened must not open it.
    QVERIFY(desktop.opened.isEmpty());
  }

  void opensAnAddressInTheSystemsHandler() {
    RecordingDesktop desktop;
    UrlLauncherPlugin launcher(desktop.desktop());
    QVERIFY(launcher.launchUrl("https://vantrel.example/privacy?lang=ko"));
    // The query has to reach the desktop unchanged, so the whole address is compared.
    QCOMPARE(desktop.opened, QList<QUrl>{QUrl("https://vantrel.example/privacy?lang=ko")});
  }

  void reportsAnAddressItCouldNotHandOver() {
    RecordingDesktop desktop;
    desktop.opens = false;
    UrlLauncherPlugin launcher(desktop.desktop());
    QVERIFY(!launcher.launchUrl("https://vantrel.example"));
    QVERIFY(!launcher.launchUrl("not an address"));
    // The two calls fail at different points: the first address reached the desktop, which
    // declined it, and the second was turned away before that. Hence one logged address, not two.
    QCOMPARE(desktop.opened.size(), 1);
  }

  void registersTheUrlOpenersChannel() {
    vt::engine::PluginRegistrar registrar("UrlLauncherWindows");
    UrlLauncherWindowsRegisterWithRegistrar(&registrar);
    QCOMPARE(registrar.channelNames(),
             std::vector<std::string>{std::string(vt::engine::UrlLauncherApi::kChannel)});
  }

  void makesTheSqliteLibraryKnown() {
    vt::engine::PluginRegistrar registrar("Sqlite3LibraryPlugin");
    Sqlite3LibraryPluginRegisterWithRegistrar(&registrar);
    // The cast is unchecked, so the type named here must be the one registered under this channel.
    auto library = std::static_pointer_cast<vt::engine::Sqlite3LibraryApi>(
        registrar.findChannel(vt::engine::Sqlite3LibraryApi::kChannel));
    QVERIFY(library);
    // Expected values come from the SQLite library linked into the test, so an upgrade needs no
    // change here.
    QCOMPARE(library->version(), QString::fromLatin1(sqlite3_libversion()));
    QCOMPARE(library->versionNumber(), sqlite3_libversion_number());
    QCOMPARE(library->sourceId(), QString::fromLatin1(sqlite3_sourceid()));
    // SQLite packs its version as major * 1000000 + minor * 1000 + patch, so 3000000 stands for
    // 3.0.0, the lowest number of major version 3.
    QVERIFY(library->versionNumber() >= 3000000);
  }

  void registrationFunctionsRegisterTheFourChannels() {
    // One row per plugin: the exported function, the name its registrar is given and the channel
    // that must appear.
    struct Case {
      void (*registerWith)(vt::engine::PluginRegistrar*);
      const char* plugin;
      std::string_view channel;
    };
    const Case cases[] = {
        {&CloudFirestorePluginCApiRegisterWithRegistrar, "CloudFirestorePluginCApi",
         vt::firebase::CloudFirestoreApi::kChannel},
        {&FirebaseAuthPluginCApiRegisterWithRegistrar, "FirebaseAuthPluginCApi",
         vt::firebase::FirebaseAuth::kChannel},
        {&FirebaseCorePluginCApiRegisterWithRegistrar, "FirebaseCorePluginCApi",
         vt::firebase::FirebaseCore::kChannel},
        {&FirebaseStoragePluginCApiRegisterWithRegistrar, "FirebaseStoragePluginCApi",
         vt::firebase::FirebaseStorageApi::kChannel},
    };
    for (const Case& c : cases) {
      vt::engine::PluginRegistrar registrar(c.plugin);
      c.registerWith(&registrar);
      // The plugin's name is the failure message, since the loop would otherwise not tell which
      // row failed.
      QVERIFY2(registrar.findChannel(c.channel), c.plugin);
      QCOMPARE(registrar.channelNames().size(), std::size_t(1));
    }
    // The objects are the process-wide ones, reachable through their interfaces.
    vt::engine::PluginRegistrar auth("FirebaseAuthPluginCApi");
    FirebaseAuthPluginCApiRegisterWithRegistrar(&auth);
    const auto api = std::static_pointer_cast<vt::firebase::FirebaseAuth>(
        auth.findChannel(vt::firebase::FirebaseAuth::kChannel));
    // Compares addresses, not contents: the channel must hand out the very object that the
    // process-wide plugins own. The cast brings both sides to the interface type, so that the
    // pointers are comparable.
    QCOMPARE(api.get(), static_cast<vt::firebase::FirebaseAuth*>(
                            vt::firebase::FirebasePlugins::process().auth().get()));
    QVERIFY(!api->currentUser());
    // The test folder has no data/config beside it: the process-wide core is not configured.
    vt::engine::PluginRegistrar core("FirebaseCorePluginCApi");
    FirebaseCorePluginCApiRegisterWithRegistrar(&core);
    const auto coreApi = std::static_pointer_cast<vt::firebase::FirebaseCore>(
        core.findChannel(vt::firebase::FirebaseCore::kChannel));
    // The failure reaches the test as an exception when the task is waited for, and failureCode
    // turns it into its code.
    QCOMPARE(failureCode([&]() { vt::test::wait(coreApi->initializeDefaultApp()); }),
             QStringLiteral("not-configured"));
    QVERIFY(!coreApi->hasDefaultApp());
  }

  void theDatabaseClientLoadsGrpcAtItsFirstRequest() {
    // Making the client loads nothing; its first request loads the gRPC module and goes there
    // (to a closed port: the service is unavailable).
    vt::firestore::FirestoreSettings settings = vt::firestore::FirestoreSettings::forProject(
        QStringLiteral("demo-vantrel"), [](bool) -> QCoro::Task<QString> { co_return QString(); });
    // Nothing listens on this port, so the request fails without a server or network access. TLS
    // is off, and the 5 second limit bounds the call.
    settings.host = vt::test::closedPortHost();
    settings.useTls = false;
    settings.callTimeout = std::chrono::milliseconds(5000);
    std::shared_ptr<vt::firestore::Firestore> client =
        vt::firebase::createGrpcFirestoreFromModule(settings);
    // Creating the client must not have loaded the module. The check covers the whole process, so
    // it also relies on the tests that ran before this one.
    QVERIFY(!grpcModuleLoaded());
    // Stays empty when no error is thrown, which makes the comparison below fail.
    QString code;
    try {
      vt::test::wait(client->getDocument(QStringLiteral("users/u1")));
    } catch (const vt::firestore::FirestoreError& e) {
      code = QString::fromStdString(e.code());
    }
    QVERIFY(grpcModuleLoaded());
    QCOMPARE(code, QStringLiteral("unavailable"));
  }
};

QTEST_MAIN(HostPluginsTest)
#include "host_plugins_test.moc"
