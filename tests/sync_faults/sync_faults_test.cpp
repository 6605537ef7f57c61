// The cloud mirror under faults, on two installations of the app (two SQLite files, two state
// containers built as the app builds them) signed in to one account on the Authentication
// emulator. The database service is the Firestore emulator, reached through a TCP relay per
// device where connections must be cut, or the in-process fake service where the fault is one
// the emulator cannot make (an expired ID token). Each scenario ends by comparing both local
// databases with the cloud: nothing either device wrote is lost or doubled, and no other
// account's data appears. scripts/test.sh starts the emulators; without them the program is
// skipped (exit code 77), or fails under CI=true.

#include "core/sync/sync_providers.h"
#include "core/utils/date_time.h"
#include "core/utils/planner_date_utils.h"
#include "data/local/app_database.h"
#include "data/repositories/local_planner_repository.h"
#include "data/services/migration_service.h"
#include "data/services/sync_service.h"
#include "features/account/application/account_deletion_pending_provider.h"
#include "platform/firebase/firestore/grpc_firestore.h"
#include "platform/firebase/firestore/value.h"
#include "platform/logging/log.h"
#include "platform/state/provider_container.h"
#include "tests/app_sync/app_device.h"
#include "tests/firestore/fake/fake_firestore.h"
#include "tests/firestore/tcp_relay.h"
#include "tests/support/service_gate.h"
#include "tests/support/wait.h"

#include <QCoreApplication>
#include <QTest>

#include <map>
#include <memory>
#include <set>

using vt::DateTime;
using vt::Json;
using vt::SyncStatus;
using vt::firestore::FirestoreSettings;
using vt::test::AppDevice;
using vt::test::cloudPath;
using vt::test::wait;

namespace {

const QString kPassword = QStringLiteral("secret1");
constexpr int kCloudMs = 20000;
constexpr const char* kCollections[] = {"cycles", "weeklyTemplates", "timeBlocks", "sleep"};

// ---- What the cloud and a local database hold, in one comparable form ----

// Per collection: document id -> the fields both sides keep, as text.
using View = std::map<QString, std::map<QString, QString>>;

QString describe(const View& view) {
  QStringList parts;
  for (const auto& [collection, docs] : view) {
    QStringList entries;
    for (const auto& [id, text] : docs) entries << id + QLatin1Char('=') + text;
    parts << collection + QStringLiteral(": ") + entries.join(QStringLiteral(", "));
  }
  return parts.join(QStringLiteral("\n"));
}

// What differs between two views: entries only on one side or with other fields.
QString difference(const View& local, const View& cloud) {
  QStringList lines;
  std::set<QString> collections;
  for (const auto& [name, docs] : local) collections.insert(name);
  for (const auto& [name, docs] : cloud) collections.insert(name);
  const std::map<QString, QString> none;
  for (const QString& name : collections) {
    const auto& mine = local.count(name) ? local.at(name) : none;
    const auto& theirs = cloud.count(name) ? cloud.at(name) : none;
    for (const auto& [id, text] : mine) {
      const auto it = theirs.find(id);
      if (it == theirs.end()) {
        lines << name + QStringLiteral(" only local: ") + id + QLatin1Char('=') + text;
      } else if (it->second != text) {
        lines << name + QStringLiteral(" differs: ") + id + QStringLiteral(" local=") + text +
                     QStringLiteral(" cloud=") + it->second;
      }
    }
    for (const auto& [id, text] : theirs) {
      if (!mine.count(id)) {
        lines << name + QStringLiteral(" only in the cloud: ") + id + QLatin1Char('=') + text;
      }
    }
  }
  return lines.join(QStringLiteral("\n"));
}

// A template or review map without its bookkeeping keys, keys sorted.
QString mapText(const Json& map) {
  nlohmann::json sorted = nlohmann::json::parse(map.dump());
  if (!sorted.is_object()) return QStringLiteral("?");
  for (const char* key : {"weekKey", "createdAt", "updatedAt", "cycleKey"}) sorted.erase(key);
  return QString::fromStdString(sorted.dump());
}

QString blockText(const QString& title, const QString& status, qint64 startMs) {
  return title + QLatin1Char('|') + status + QLatin1Char('|') + QString::number(startMs);
}

QCoro::Task<QString> ownerToken(bool) { co_return QStringLiteral("owner"); }

// The emulator as its administrator sees it (the token "owner" passes any rules).
std::shared_ptr<vt::firestore::Firestore> adminClient() {
  static std::shared_ptr<vt::firestore::Firestore> client = vt::firestore::createGrpcFirestore(
      FirestoreSettings::forProject(QStringLiteral("demo-vantrel"), &ownerToken));
  return client;
}

QString textField(const vt::firestore::ValueMap& fields, const char* key) {
  const auto it = fields.find(key);
  return it != fields.end() && it->second.isString() ? it->second.asQString() : QString();
}

// One cloud document in the form the views compare.
QString cloudText(const QString& collection, const vt::firestore::ValueMap& f) {
  const Json json = vt::firestore::Value::mapToJson(f);
  if (collection == QLatin1String("timeBlocks")) {
    return blockText(textField(f, "title"), textField(f, "status"),
                     json.value("startAtMs", Json(0)).get<qint64>());
  }
  if (collection == QLatin1String("sleep")) {
    return QString::number(json.value("hours", Json(0.0)).get<double>());
  }
  if (collection == QLatin1String("cycles")) {
    return textField(f, "title") + QLatin1Char('|') + textField(f, "goal");
  }
  return mapText(json);
}

View cloudView(vt::firestore::Firestore& cloud, const QString& uid,
               const std::set<QString>& leaveOut = {}) {
  View view;
  for (const char* collection : kCollections) {
    const QString name = QLatin1String(collection);
    auto& docs = view[name];
    const auto snapshot =
        wait(cloud.collection(QStringLiteral("users/") + uid + QLatin1Char('/') + name).get());
    for (const auto& doc : snapshot.docs) {
      if (!leaveOut.count(doc.id())) docs[doc.id()] = cloudText(name, doc.data());
    }
  }
  return view;
}

View localView(AppDevice& device) {
  View view;
  vt::AppDatabase& db = *device.db;
  auto& cycles = view[QStringLiteral("cycles")];
  for (const auto& row : wait(db.select(db.localCycles()))) {
    cycles[row.id] = row.title + QLatin1Char('|') + row.goal;
  }
  auto& templates = view[QStringLiteral("weeklyTemplates")];
  for (const auto& row : wait(db.select(db.localWeeklyTemplates()))) {
    templates[row.id] = mapText(vt::LocalPlannerRepository::decodeJsonMap(row.data));
  }
  auto& blocks = view[QStringLiteral("timeBlocks")];
  for (const auto& row : wait(db.select(db.localTimeBlocks()))) {
    blocks[row.id] = blockText(row.title, row.status, row.startAtMs);
  }
  auto& sleep = view[QStringLiteral("sleep")];
  for (const auto& row : wait(db.select(db.localSleep()))) {
    sleep[row.id] = QString::number(row.hours);
  }
  return view;
}

// Every block title appears once (the scenarios give each block a title of its own).
QString doubledTitles(const View& view) {
  std::map<QString, int> seen;
  QStringList doubled;
  for (const auto& [id, text] : view.at(QStringLiteral("timeBlocks"))) {
    const QString title = text.section(QLatin1Char('|'), 0, 0);
    if (++seen[title] == 2) doubled << title;
  }
  return doubled.join(QStringLiteral(", "));
}

// ---- Scenario parts ----

struct Account {
  QString email;
  QString uid;
};

Account newAccount(AppDevice& device, const QString& prefix) {
  Account account;
  account.email = vt::test::freshEmail(prefix);
  account.uid = device.signUp(account.email, kPassword);
  return account;
}

bool syncing(AppDevice& device) { return device.syncState().status == SyncStatus::syncing; }

// The mirror running with every listener past its first snapshot: only from then on does a
// change another device makes arrive live (the emulator drops a change committed while a
// listener's first snapshot is still being prepared).
bool live(AppDevice& device) { return syncing(device) && device.engine()->listenersLive(); }

// The gate passed and the mirror live.
void startMirror(AppDevice& device) {
  device.passGate();
  QVERIFY(QTest::qWaitFor([&] { return live(device); }, kCloudMs));
}

QString createBlock(AppDevice& device, const QString& title, int day, int hour) {
  const DateTime start = DateTime::utc(2026, 3, day, hour);
  wait(device.repository()->createTimeBlock(title, QStringLiteral("growth"), 1, start,
                                            start.addSeconds(3600)));
  vt::sql::Query q;
  q.where(vt::LocalTimeBlocksTable::title == title);
  const auto row = wait(device.db->selectOne(device.db->localTimeBlocks(), q));
  return row ? row->id : QString();
}

void renameBlock(AppDevice& device, const QString& id, const QString& title, int day, int hour) {
  const DateTime start = DateTime::utc(2026, 3, day, hour);
  wait(device.repository()->updateTimeBlock(id, title, QStringLiteral("growth"), 1, start,
                                            start.addSeconds(3600)));
}

void saveField(AppDevice& device, const QString& field, const QString& value) {
  wait(device.repository()->saveWeeklyTemplateField(field, value, DateTime::local(2026, 3, 9)));
}

// No hand-over of the device waiting and none on its way (a write that failed is waiting again,
// up to the engine's longest wait between tries).
void settle(AppDevice& device) {
  constexpr int kRetriesMs = 45000;
  do {
    QVERIFY(QTest::qWaitFor([&] { return device.engine()->pendingPushCount() == 0; }, kRetriesMs));
    wait(device.engine()->waitForWrites(), kCloudMs);
  } while (device.engine()->pendingPushCount() != 0);
}

bool hasBlockTitled(AppDevice& device, const QString& title) {
  const auto view = localView(device);
  for (const auto& [id, text] : view.at(QStringLiteral("timeBlocks"))) {
    if (text.startsWith(title + QLatin1Char('|'))) return true;
  }
  return false;
}

// `count` blocks of `uid` written straight into the cloud (another device's old data), in
// batches; `extra` documents are added as they are.
void seedCloudBlocks(const QString& uid, const QString& prefix, int count,
                     const std::map<QString, Json>& extra = {}) {
  std::vector<vt::firestore::Write> writes;
  auto flush = [&]() {
    if (writes.empty()) return;
    wait(adminClient()->commit(std::move(writes)), 60000);
    writes.clear();
  };
  const DateTime base = DateTime::utc(2026, 1, 5, 6);
  for (int i = 0; i < count; ++i) {
    const QString id = prefix + QString::number(i);
    const DateTime start = base.addSeconds(qint64(i) * 3600);
    Json doc{{"blockId", id.toStdString()},
             {"title", (prefix + QStringLiteral(" block ") + QString::number(i)).toStdString()},
             {"category", "life"},
             {"priority", 2},
             {"startAt", start.toIso8601String().toStdString()},
             {"endAt", start.addSeconds(1800).toIso8601String().toStdString()},
             {"startAtMs", start.millisecondsSinceEpoch()},
             {"endAtMs", start.addSeconds(1800).millisecondsSinceEpoch()},
             {"status", "planned"},
             {"createdAt", "2026-01-01T00:00:00.000Z"},
             {"updatedAt", "2026-01-01T00:00:00.000Z"}};
    writes.push_back({cloudPath(uid, "timeBlocks", id), vt::firestore::Value::mapFromJson(doc),
                      vt::firestore::SetMode::overwrite});
    if (writes.size() == 500) flush();
  }
  for (const auto& [path, doc] : extra) {
    writes.push_back(
        {path, vt::firestore::Value::mapFromJson(doc), vt::firestore::SetMode::overwrite});
    if (writes.size() == 500) flush();
  }
  flush();
}

}  // namespace

class SyncFaultsTest : public QObject {
  Q_OBJECT

  // Waits until every device's local database holds what the cloud holds for `uid` (leaving out
  // `cloudOnly`), then compares, so that a difference is shown. Also: no block title twice, and
  // none of `others`' documents in the cloud of `uid` or on a device.
  void expectInStep(vt::firestore::Firestore& cloud, const QString& uid,
                    const std::vector<AppDevice*>& devices, const QStringList& others = {},
                    const std::set<QString>& cloudOnly = {}) {
    // Settled first: no hand-over waiting (a retry among them) or on its way on any device.
    for (AppDevice* device : devices) settle(*device);
    View expected;
    (void)QTest::qWaitFor(
        [&] {
          expected = cloudView(cloud, uid, cloudOnly);
          for (AppDevice* device : devices) {
            if (localView(*device) != expected) return false;
          }
          return true;
        },
        kCloudMs);
    expected = cloudView(cloud, uid, cloudOnly);
    for (std::size_t i = 0; i < devices.size(); ++i) {
      const View local = localView(*devices[i]);
      QVERIFY2(local == expected, qPrintable(QStringLiteral("device ") + QString::number(i) +
                                             QStringLiteral(":\n") + difference(local, expected)));
    }
    QVERIFY2(doubledTitles(expected).isEmpty(), qPrintable(doubledTitles(expected)));
    for (const QString& other : others) {
      const View theirs = cloudView(cloud, other);
      for (const auto& [collection, docs] : theirs) {
        for (const auto& [id, text] : docs) {
          QVERIFY2(!expected[collection].count(id),
                   qPrintable(collection + QLatin1Char('/') + id + QStringLiteral(" of ") + other));
        }
      }
    }
  }

  FirestoreSettings quickRetries(FirestoreSettings settings, const QString& host) {
    settings.host = host;
    settings.listenRetryInitialDelay = std::chrono::milliseconds(50);
    settings.listenRetryMaxDelay = std::chrono::milliseconds(400);
    settings.callTimeout = std::chrono::milliseconds(5000);
    return settings;
  }

 private slots:
  // One device offline (its connections cut: listeners drop, commits are refused and retried
  // past the push delay), then both at once (the service gone for both), with edits on both
  // sides each time; after reconnecting both databases match the cloud. The devices come back
  // one at a time, each one's writes landing while the other is away: the emulator drops a
  // commit that lands while a listener is being added again, which the service never does.
  void connectionsCutWhileBothDevicesEdit() {
    const QString emulator = qEnvironmentVariable("FIRESTORE_EMULATOR_HOST");
    vt::test::TcpRelay relayA(emulator);
    vt::test::TcpRelay relayB(emulator);
    const QString hostA = relayA.host();
    const QString hostB = relayB.host();
    AppDevice a({[this, hostA](FirestoreSettings s) { return quickRetries(std::move(s), hostA); }});
    AppDevice b({[this, hostB](FirestoreSettings s) { return quickRetries(std::move(s), hostB); }});
    a.start();
    const Account account = newAccount(a, "cut");
    startMirror(a);
    b.start();
    b.signIn(account.email, kPassword);
    startMirror(b);

    const QString first = createBlock(a, "A before", 9, 8);
    QVERIFY(QTest::qWaitFor([&] { return hasBlockTitled(b, "A before"); }, kCloudMs));
    settle(a);

    // A offline.
    relayA.setOpen(false);
    const QString offline = createBlock(a, "A offline", 9, 10);
    renameBlock(a, first, "A before, renamed offline", 9, 8);
    saveField(a, "dontForget", "from A offline");
    createBlock(b, "B while A is away", 10, 9);
    wait(b.repository()->setSleepHoursForDay(DateTime::local(2026, 3, 9), 7.5));
    vt::test::spin(1500);
    QVERIFY(!offline.isEmpty());
    // B's edits are in the cloud before A's listeners come back (and resume from where they
    // were), not while they are being added again.
    settle(b);
    relayA.setOpen(true);
    expectInStep(*adminClient(), account.uid, {&a, &b});

    // Both offline: the service is gone for both devices and comes back.
    relayA.setOpen(false);
    relayB.setOpen(false);
    createBlock(a, "A during the outage", 11, 8);
    saveField(b, "weeklyMeeting", "from B during the outage");
    createBlock(b, "B during the outage", 11, 12);
    vt::test::spin(1500);
    relayB.setOpen(true);
    settle(b);
    relayB.setOpen(false);
    relayA.setOpen(true);
    settle(a);
    relayB.setOpen(true);
    expectInStep(*adminClient(), account.uid, {&a, &b});
    QVERIFY(syncing(a));
    QVERIFY(syncing(b));
  }

  // The app quits 100 ms after an edit (its push still waiting): the edit reaches the cloud and
  // the other device; the next run mirrors again and keeps it.
  void quitRightAfterAnEditAndStartAgain() {
    AppDevice a;
    AppDevice b;
    a.start();
    const Account account = newAccount(a, "quit");
    startMirror(a);
    b.start();
    b.signIn(account.email, kPassword);
    startMirror(b);

    createBlock(a, "A just before quitting", 9, 8);
    saveField(a, "dontForget", "last words");
    vt::test::spin(100);
    QVERIFY(a.quit());
    QVERIFY(QTest::qWaitFor([&] { return hasBlockTitled(b, "A just before quitting"); }, kCloudMs));

    a.start();
    startMirror(a);
    createBlock(b, "B after A's restart", 10, 8);
    expectInStep(*adminClient(), account.uid, {&a, &b});
  }

  // Edits made offline and the app quit before it reconnects (its writes fail): the next run,
  // online again, sends them. The other device changed another key of the same week and deleted
  // a block while this one was away (before or after its offline edit); all of it stays. When
  // the other device is itself away while the late edit arrives, its next start (download, then
  // the push of rows the cloud holds older) keeps the late edit too.
  void editsOfflineThenQuitAndStartOnline_data() {
    QTest::addColumn<bool>("otherDeviceFirst");
    QTest::addColumn<bool>("otherDeviceAway");
    QTest::newRow("offline edit first") << false << false;
    QTest::newRow("other device first") << true << false;
    QTest::newRow("offline edit first, other device away") << false << true;
  }
  void editsOfflineThenQuitAndStartOnline() {
    QFETCH(bool, otherDeviceFirst);
    QFETCH(bool, otherDeviceAway);
    vt::test::TcpRelay relayA(qEnvironmentVariable("FIRESTORE_EMULATOR_HOST"));
    const QString hostA = relayA.host();
    AppDevice a({[this, hostA](FirestoreSettings s) { return quickRetries(std::move(s), hostA); }});
    AppDevice b;
    a.start();
    const Account account = newAccount(a, "offline-quit");
    startMirror(a);
    b.start();
    b.signIn(account.email, kPassword);
    startMirror(b);
    saveField(a, "dontForget", "first");
    saveField(a, "weeklyMeeting", "first");
    const QString shared = createBlock(a, "Shared block", 9, 8);
    const QString week = vt::PlannerDateUtils::dateKey(DateTime::local(2026, 3, 9));
    QVERIFY(QTest::qWaitFor(
        [&] {
          return hasBlockTitled(b, "Shared block") &&
                 localView(b)["weeklyTemplates"][week].contains(QStringLiteral("weeklyMeeting"));
        },
        kCloudMs));
    // A's own engine knows its edits landed (a commit the service applied but answered late is
    // sent again, with its keys as they were then).
    settle(a);

    relayA.setOpen(false);
    auto otherDeviceEdits = [&]() {
      saveField(b, "weeklyMeeting", "B while A is gone");
      wait(b.repository()->deleteTimeBlock(shared));
      settle(b);
    };
    if (otherDeviceFirst) otherDeviceEdits();
    saveField(a, "dontForget", "A offline");
    createBlock(a, "A offline before quitting", 10, 8);
    vt::test::spin(800);
    (void)a.quit();
    if (!otherDeviceFirst) otherDeviceEdits();
    if (otherDeviceAway) QVERIFY(b.quit());

    relayA.setOpen(true);
    a.start();
    startMirror(a);
    if (otherDeviceAway) {
      settle(a);
      b.start();
      startMirror(b);
    }
    expectInStep(*adminClient(), account.uid, {&a, &b});
    const auto cloudWeek =
        wait(adminClient()->doc(cloudPath(account.uid, "weeklyTemplates", week)).get());
    QCOMPARE(cloudWeek.get("dontForget")->asQString(), QStringLiteral("A offline"));
    QCOMPARE(cloudWeek.get("weeklyMeeting")->asQString(), QStringLiteral("B while A is gone"));
    QVERIFY(hasBlockTitled(b, "A offline before quitting"));
    QVERIFY(localView(a)["timeBlocks"][shared].contains(QStringLiteral("|deleted|")));
  }

  // A sign-out and another account's sign-in while the first account's start download runs: the
  // old download writes nothing for the new owner, the new account mirrors, and neither
  // account's data appears in the other's place.
  void anotherAccountDuringTheStartDownload() {
    AppDevice a;
    a.start();
    const Account other = newAccount(a, "other");
    a.signOut();
    const Account first = newAccount(a, "first");
    seedCloudBlocks(first.uid, QStringLiteral("first-"), 600);
    a.runGateImport();
    vt::log::Capture log;
    a.openGate();
    QVERIFY(QTest::qWaitFor(
        [&] { return a.syncState().status == SyncStatus::downloading || syncing(a); }, kCloudMs));
    a.signOut();
    a.signIn(other.email, kPassword);
    startMirror(a);
    createBlock(a, "Other's block", 9, 8);
    // In the cloud before B's listeners are added (not while their first snapshot is read).
    settle(a);

    AppDevice b;
    b.start();
    b.signIn(other.email, kPassword);
    startMirror(b);
    expectInStep(*adminClient(), other.uid, {&a, &b}, {first.uid});
    QCOMPARE(cloudView(*adminClient(), first.uid).at("timeBlocks").size(), std::size_t(600));
    QCOMPARE(a.engine()->activeUid(), std::optional<QString>(other.uid));
  }

  // The same during the one-time import: the import of the first account is abandoned without a
  // write, and the first account imports in full when it signs in again.
  void anotherAccountDuringTheMigration() {
    AppDevice a;
    a.start();
    const Account other = newAccount(a, "other");
    seedCloudBlocks(other.uid, QStringLiteral("other-"), 3);
    a.signOut();
    const Account first = newAccount(a, "first");
    seedCloudBlocks(
        first.uid, QStringLiteral("first-"), 600,
        {{QStringLiteral("users/") + first.uid, Json{{"uid", first.uid.toStdString()}}}});
    // The gate's owner reset for the first account, then its import, overtaken.
    wait(a.prefs->setString(QStringLiteral("current_db_owner_uid"), first.uid));
    auto migration = a.container().read(vt::migrationServiceProvider);
    auto running = migration->migrateIfNeededWithResult(first.uid);
    a.signOut();
    a.signIn(other.email, kPassword);
    // Abandoned when the switch came before the reads ended (the usual case); an import that
    // finished first is cleared again by the new owner's reset. Either way nothing of the first
    // account stays.
    try {
      (void)wait(std::move(running), 60000);
    } catch (const vt::MigrationAbandoned&) {
      QVERIFY(!migration->isMigrationCompleteForUser(first.uid));
    }
    startMirror(a);
    expectInStep(*adminClient(), other.uid, {&a}, {first.uid});

    // The first account comes back: its import runs in full.
    a.signOut();
    a.signIn(first.email, kPassword);
    const auto result = a.passGate();
    QCOMPARE(result.operation, QStringLiteral("migration"));
    QVERIFY(QTest::qWaitFor([&] { return live(a); }, kCloudMs));
    expectInStep(*adminClient(), first.uid, {&a}, {other.uid});
  }

  // Deletion becomes pending while the start download runs: the listeners never start, so
  // neither direction is mirrored afterwards.
  void deletionPendingDuringTheStartDownload() {
    AppDevice a;
    AppDevice b;
    a.start();
    const Account account = newAccount(a, "pending");
    seedCloudBlocks(account.uid, QStringLiteral("old-"), 600);
    b.start();
    b.signIn(account.email, kPassword);
    startMirror(b);

    a.runGateImport();
    a.openGate();
    QVERIFY(
        QTest::qWaitFor([&] { return a.syncState().status == SyncStatus::downloading; }, kCloudMs));
    a.container().notifier(vt::accountDeletionPendingProvider)->set(true);
    wait(a.engine()->waitForRuns(), kCloudMs);
    vt::test::spin(200);
    QVERIFY(!a.engine()->activeUid());
    QCOMPARE(a.syncState().status, SyncStatus::idle);
    expectInStep(*adminClient(), account.uid, {&a, &b});

    // Nothing flows either way now.
    createBlock(b, "B after the deletion request", 9, 8);
    createBlock(a, "A after the deletion request", 9, 10);
    vt::test::spin(2000);
    QVERIFY(!hasBlockTitled(a, "B after the deletion request"));
    const View cloud = cloudView(*adminClient(), account.uid);
    QVERIFY(!describe(cloud).contains(QStringLiteral("A after the deletion request")));
    QVERIFY(!a.engine()->activeUid());
  }

  // One malformed document among 1,000 good ones: the import and the download skip it and count
  // it; both devices get the 1,000 and keep mirroring.
  void malformedDocumentAmongAThousand() {
    AppDevice a;
    AppDevice b;
    a.start();
    const Account account = newAccount(a, "malformed");
    Json bad{{"title", "Malformed"},
             {"startAt", "2026-03-09T09:00:00.000Z"},
             {"endAt", "2026-03-09T10:00:00.000Z"},
             {"updatedAt", 12345}};
    const QString badPath = cloudPath(account.uid, "timeBlocks", "malformed");
    seedCloudBlocks(
        account.uid, QStringLiteral("good-"), 1000,
        {{QStringLiteral("users/") + account.uid, Json{{"uid", account.uid.toStdString()}}},
         {badPath, bad}});
    const auto imported = a.passGate();
    QCOMPARE(imported.operation, QStringLiteral("migration"));
    QCOMPARE(imported.totalSkippedCount(), 1);
    QVERIFY(QTest::qWaitFor([&] { return live(a); }, kCloudMs));
    QCOMPARE(wait(a.db->count(a.db->localTimeBlocks())), std::int64_t(1000));

    b.start();
    b.signIn(account.email, kPassword);
    startMirror(b);
    createBlock(b, "B among the thousand", 9, 8);
    expectInStep(*adminClient(), account.uid, {&a, &b}, {}, {QStringLiteral("malformed")});
  }

  // On the fake service: a commit answered only after the next edit of the same block was pushed
  // (delayed past the push delay) must not land over it; a refused commit is sent again later.
  void commitDelayedOrRefused() {
    vt::test::FakeFirestore fake;
    auto onFake = [&fake](FirestoreSettings s) { return fake.settings(s.idToken); };
    AppDevice a({onFake});
    AppDevice b({onFake});
    a.start();
    const Account account = newAccount(a, "delayed");
    startMirror(a);
    b.start();
    b.signIn(account.email, kPassword);
    startMirror(b);
    const QString id = createBlock(a, "Delayed v0", 9, 8);
    QVERIFY(QTest::qWaitFor([&] { return hasBlockTitled(b, "Delayed v0"); }, kCloudMs));

    fake.delayNext(2500);
    renameBlock(a, id, "Delayed v1", 9, 8);
    vt::test::spin(800);  // v1's write is on its way, held by the service
    renameBlock(a, id, "Delayed v2", 9, 8);
    vt::test::spin(3000);
    auto reader = fake.client();
    expectInStep(*reader, account.uid, {&a, &b});
    QVERIFY(hasBlockTitled(b, "Delayed v2"));

    fake.failNextWrite();
    renameBlock(a, id, "Refused once", 9, 8);
    QVERIFY(QTest::qWaitFor([&] { return hasBlockTitled(b, "Refused once"); }, kCloudMs));
    expectInStep(*reader, account.uid, {&a, &b});
  }

  // The ID token expires while the listeners run (on the fake service, which refuses the old
  // token): the streams reconnect with a refreshed token and both directions keep working.
  void idTokenExpiresWhileTheListenersRun() {
    vt::test::FakeFirestore fake;
    auto onFake = [&fake](FirestoreSettings s) {
      FirestoreSettings settings = fake.settings(s.idToken);
      settings.listenRetryInitialDelay = std::chrono::milliseconds(50);
      settings.listenRetryMaxDelay = std::chrono::milliseconds(400);
      return settings;
    };
    AppDevice a({onFake});
    AppDevice b({onFake});
    a.start();
    const Account account = newAccount(a, "token");
    startMirror(a);
    b.start();
    b.signIn(account.email, kPassword);
    startMirror(b);
    createBlock(a, "A before expiry", 9, 8);
    QVERIFY(QTest::qWaitFor([&] { return hasBlockTitled(b, "A before expiry"); }, kCloudMs));

    // A refreshed token differs from the old one only from the next second on.
    vt::test::spin(1100);
    const int streamsBefore = fake.listenStreamsOpened();
    fake.expireTokensSeenSoFar();
    createBlock(a, "A after expiry", 9, 10);
    saveField(b, "dontForget", "B after expiry");
    QVERIFY(QTest::qWaitFor([&] { return fake.listenStreamsOpened() >= streamsBefore + 10; },
                            kCloudMs));
    auto reader = fake.client();
    expectInStep(*reader, account.uid, {&a, &b});
    QVERIFY(syncing(a));
    QVERIFY(syncing(b));
  }
};

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (const QString missing = vt::test::emulatorsMissing(); !missing.isEmpty()) {
    return vt::test::withoutService(missing);
  }
  SyncFaultsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "sync_faults_test.moc"
