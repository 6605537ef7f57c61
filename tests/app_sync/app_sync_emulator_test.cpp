// The cloud mirror in the app's own wiring: the state container as the app builds it over the
// Firebase plug-ins, against the Authentication and Firestore emulators (scripts/test.sh starts
// both). The test plays the migration gate's part (it calls the migration service and sets the
// ready flag, as the gate does); everything after that is the app's: the controller's start,
// the download, the listeners, the synced store's hand-overs, sign-out and quit.
// Without the emulators the test is skipped (exit code 77), or fails under CI=true.

#include "core/sync/sync_providers.h"
#include "features/auth/application/auth_service_provider.h"
#include "features/auth/application/auth_service.h"
#include "core/utils/date_time.h"
#include "core/utils/planner_date_utils.h"
#include "data/services/sync_service.h"
#include "platform/firebase/firestore/value.h"
#include "platform/logging/log.h"
#include "platform/state/provider_container.h"
#include "tests/app_sync/app_device.h"
#include "tests/support/service_gate.h"
#include "tests/support/wait.h"

#include <QCoreApplication>
#include <QTest>

using vt::DateTime;
using vt::Json;
using vt::SyncStatus;
using vt::test::AppDevice;
using vt::test::cloudPath;
using vt::test::wait;

namespace {

const QString kPassword = QStringLiteral("secret1");
constexpr int kCloudMs = 15000;

// Writes a document as another device of the account would.
void writeCloud(AppDevice& device, const QString& path, const Json& fields) {
  wait(device.firestore()->doc(path).set(vt::firestore::Value::mapFromJson(fields)));
}

bool cloudHas(AppDevice& device, const QString& path) {
  return wait(device.firestore()->doc(path).get()).exists();
}

std::optional<vt::LocalTimeBlock> localBlock(AppDevice& device, const QString& id) {
  vt::sql::Query q;
  q.where(vt::LocalTimeBlocksTable::id == id);
  return wait(device.db->selectOne(device.db->localTimeBlocks(), q));
}

// The title of a local block, empty while there is none.
QString localTitle(AppDevice& device, const QString& id) {
  const auto block = localBlock(device, id);
  return block ? block->title : QString();
}

std::optional<vt::LocalTimeBlock> localBlockTitled(AppDevice& device, const QString& title) {
  vt::sql::Query q;
  q.where(vt::LocalTimeBlocksTable::title == title);
  return wait(device.db->selectOne(device.db->localTimeBlocks(), q));
}

Json blockDoc(const QString& id, const QString& title) {
  const DateTime start = DateTime::utc(2026, 3, 9, 9);
  const DateTime end = DateTime::utc(2026, 3, 9, 10);
  return Json{{"blockId", id.toStdString()},
              {"title", title.toStdString()},
              {"category", "growth"},
              {"priority", 1},
              {"startAt", start.toIso8601String().toStdString()},
              {"endAt", end.toIso8601String().toStdString()},
              {"startAtMs", start.millisecondsSinceEpoch()},
              {"endAtMs", end.millisecondsSinceEpoch()},
              {"status", "planned"},
              {"createdAt", "2026-03-01T00:00:00.000Z"},
              {"updatedAt", "2026-03-01T00:00:00.000Z"}};
}

}  // namespace

class AppSyncEmulatorTest : public QObject {
  Q_OBJECT

 private slots:
  void signInOpensTheMirrorAndSignOutStopsIt() {
    AppDevice device;
    device.start();
    vt::log::Capture log;
    // The controller exists from the start and waits for a signed-in user behind the gate.
    QVERIFY(device.container().exists(vt::syncProvider));
    const QString uid = device.signUp(vt::test::freshEmail("wiring"), kPassword);
    vt::test::spin(200);
    QCOMPARE(device.syncState().status, SyncStatus::idle);
    QVERIFY(!device.engine()->activeUid());

    // Cloud data from before this device: the gate imports it.
    writeCloud(device, QStringLiteral("users/") + uid, Json{{"uid", uid.toStdString()}});
    writeCloud(device, cloudPath(uid, "timeBlocks", "imported"), blockDoc("imported", "Imported"));
    const auto imported = device.runGateImport();
    QCOMPARE(imported.operation, QStringLiteral("migration"));
    QVERIFY(localBlock(device, "imported"));
    // Written in the cloud after the import: only the mirror's download brings it.
    writeCloud(device, cloudPath(uid, "timeBlocks", "later"), blockDoc("later", "Later"));
    QCOMPARE(device.syncState().status, SyncStatus::idle);

    device.openGate();
    QTRY_COMPARE_WITH_TIMEOUT(device.syncState().status, SyncStatus::syncing, kCloudMs);
    QCOMPARE(device.engine()->activeUid(), std::optional<QString>(uid));
    // The download's read is the listeners' first snapshot: a change committed just before it
    // may come as their first live change, a moment after the mirror is active.
    QTRY_COMPARE_WITH_TIMEOUT(localTitle(device, "later"), QStringLiteral("Later"), kCloudMs);
    QVERIFY(log.contains(QStringLiteral("SyncProvider: download completed for uid=") + uid));

    // A local write through the app's repository reaches the cloud.
    wait(device.repository()->createTimeBlock(vt::TimeBlockFields{"Written here", "growth", 1,
                                                                  DateTime::utc(2026, 3, 10, 8),
                                                                  DateTime::utc(2026, 3, 10, 9)}));
    const auto written = localBlockTitled(device, "Written here");
    QVERIFY(written);
    const QString writtenPath = cloudPath(uid, "timeBlocks", written->id);
    QTRY_VERIFY_WITH_TIMEOUT(cloudHas(device, writtenPath), kCloudMs);

    // A change in the cloud reaches the local database through the listeners (once they are
    // live: the emulator drops a change committed while a listener's first snapshot is read).
    QTRY_VERIFY_WITH_TIMEOUT(device.engine()->listenersLive(), kCloudMs);
    Json changed = blockDoc("later", "Later, changed");
    changed["updatedAt"] = "2026-03-02T00:00:00.000Z";
    writeCloud(device, cloudPath(uid, "timeBlocks", "later"), changed);
    QTRY_COMPARE_WITH_TIMEOUT(localTitle(device, "later"), QStringLiteral("Later, changed"),
                              kCloudMs);

    // Sign-out: the listeners stop, the controller is idle, the gate is closed again.
    device.signOut();
    QTRY_COMPARE_WITH_TIMEOUT(device.syncState(), vt::SyncState(), kCloudMs);
    QVERIFY(!device.engine()->activeUid());
    QVERIFY(!device.gateReady());
    QVERIFY(log.contains(QStringLiteral("SyncService: realtime sync stopped")));
  }

  // An edit whose hand-over is still waiting when the app quits reaches the cloud; the next run
  // signs in from the saved session and mirrors again once the gate opens.
  void quitRightAfterAnEditKeepsItAndTheNextRunMirrorsAgain() {
    AppDevice device;
    device.start();
    const QString uid = device.signUp(vt::test::freshEmail("quit"), kPassword);
    device.passGate();
    QTRY_COMPARE_WITH_TIMEOUT(device.syncState().status, SyncStatus::syncing, kCloudMs);

    const DateTime week = DateTime::local(2026, 3, 9);
    wait(device.repository()->saveWeeklyTemplateField("dontForget", "before quit", week));
    vt::test::spin(100);
    QVERIFY(device.engine()->pendingPushCount() > 0);
    QVERIFY(device.quit());

    device.start();
    QCOMPARE(device.uid(), std::optional<QString>(uid));
    const QString path = cloudPath(uid, "weeklyTemplates", vt::PlannerDateUtils::dateKey(week));
    const auto doc = wait(device.firestore()->doc(path).get());
    QVERIFY(doc.exists());
    QCOMPARE(doc.get("dontForget")->asQString(), QStringLiteral("before quit"));

    // Behind the gate until it opens again; then the mirror runs for the restored session.
    vt::test::spin(200);
    QCOMPARE(device.syncState().status, SyncStatus::idle);
    const auto again = device.passGate();
    QCOMPARE(again.operation, QStringLiteral("migration_skipped_complete"));
    QTRY_COMPARE_WITH_TIMEOUT(device.syncState().status, SyncStatus::syncing, kCloudMs);
    QCOMPARE(device.engine()->activeUid(), std::optional<QString>(uid));
  }

  // The sign-up seeds the cloud and the local database, and the gate then imports the cloud's
  // starter block: both seeds name the same block, so the account has one starter block on the
  // device and in the cloud.
  void aNewAccountHasOneStarterBlock() {
    AppDevice device;
    device.start();
    const auto service = device.container().read(vt::authServiceProvider);
    const QString uid =
        wait(service->signUpWithEmail(vt::test::freshEmail("starter"), kPassword)).user.uid;
    device.passGate();
    QTRY_VERIFY_WITH_TIMEOUT(device.engine()->listenersLive(), kCloudMs);

    const QString title = QStringLiteral("Plan your first focus block");
    vt::sql::Query q;
    q.where(vt::LocalTimeBlocksTable::title == title);
    QCOMPARE(wait(device.db->select(device.db->localTimeBlocks(), q)).size(), std::size_t(1));
    const auto cloud = wait(device.firestore()
                                ->collection(QStringLiteral("users/") + uid +
                                             QStringLiteral("/timeBlocks"))
                                .get());
    int starters = 0;
    for (const auto& doc : cloud.docs) {
      if (doc.get("title") && doc.get("title")->asQString() == title) ++starters;
    }
    QCOMPARE(starters, 1);
  }
};

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (const QString missing = vt::test::emulatorsMissing(); !missing.isEmpty()) {
    return vt::test::withoutService(missing);
  }
  AppSyncEmulatorTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "app_sync_emulator_test.moc"
