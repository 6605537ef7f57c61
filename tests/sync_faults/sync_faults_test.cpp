// The cloud mirror under faults, on two installations of the app (two SQLite files, two state
// containers built as the app builds them) signed in to one account on the Authentication
// emulator. The database service is the Firestore emulator, reached through a TCP relay per
// device where connections must be cut, an emulator of the test's own where the service restarts
// with its data, or the in-process fake service where the fault is one the emulator cannot make
// (an expired ID token). Each scenario ends by comparing both local
// databases with the cloud field by field for every collection (blocks with every field they
// mirror, cycles, weekly templates, reviews, sleep and the settings): nothing either device wrote
// is lost, doubled, resurrected or reverted, and no other account's data appears. Clock skew is
// injected through the app's clock seam (Clock::Override), ahead and behind. scripts/test.sh starts
// the emulators; without them the program is skipped (exit code 77), or fails under CI=true.

#include "core/sync/sync_notifier.h"
#include "core/sync/sync_providers.h"
#include "core/utils/clock.h"
#include "core/utils/date_time.h"
#include "core/utils/planner_date_utils.h"
#include "data/local/app_database.h"
#include "data/repositories/local_planner_repository.h"
#include "data/services/migration_service.h"
#include "data/services/sync_service.h"
#include "features/account/application/account_deletion_pending_provider.h"
#include "features/auth/application/local_planner_owner_change.h"
#include "platform/firebase/firestore/firestore_error.h"
#include "platform/firebase/firestore/grpc_firestore.h"
#include "platform/firebase/firestore/value.h"
#include "platform/logging/log.h"
#include "platform/state/provider_container.h"
#include "tests/app_sync/app_device.h"
#include "tests/firestore/fake/fake_firestore.h"
#include "tests/firestore/cut_stream_refusal.h"
#include "tests/firestore/firestore_emulator_process.h"
#include "tests/firestore/tcp_relay.h"
#include "tests/support/raw_sqlite.h"
#include "tests/support/service_gate.h"
#include "tests/support/wait.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include <functional>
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
constexpr const char* kCollections[] = {"cycles", "weeklyTemplates", "timeBlocks", "sleep",
                                        "reviews"};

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

// Every mirrored field of a block, after the title, status and start (which hasBlockTitled and
// the scenarios read).
QString blockFields(const QString& title, const QString& category, qint64 priority,
                    const QString& status, qint64 startMs, qint64 endMs, const QString& startAt,
                    const QString& endAt, const QString& createdAt, const QString& updatedAt) {
  return blockText(title, status, startMs) + QLatin1Char('|') + category + QLatin1Char('|') +
         QString::number(priority) + QLatin1Char('|') + QString::number(endMs) + QLatin1Char('|') +
         startAt + QLatin1Char('|') + endAt + QLatin1Char('|') + createdAt + QLatin1Char('|') +
         updatedAt;
}

QString cycleFields(qint64 index, const QString& title, const QString& start, const QString& end,
                    const QString& status, const QString& goal, const QString& todos,
                    const QString& habits) {
  return QString::number(index) + QLatin1Char('|') + title + QLatin1Char('|') + start +
         QLatin1Char('|') + end + QLatin1Char('|') + status + QLatin1Char('|') + goal +
         QLatin1Char('|') + todos + QLatin1Char('|') + habits;
}

QString listText(const QString& stored) {
  nlohmann::json parsed = nlohmann::json::parse(stored.toStdString(), nullptr, false);
  return QString::fromStdString(parsed.is_discarded() ? std::string("?") : parsed.dump());
}

QCoro::Task<QString> ownerToken(bool) { co_return QStringLiteral("owner"); }

// The emulator as its administrator sees it (the token "owner" passes any rules).
std::shared_ptr<vt::firestore::Firestore> adminClient() {
  static std::shared_ptr<vt::firestore::Firestore> client = vt::firestore::createGrpcFirestore(
      FirestoreSettings::forProject(QStringLiteral("demo-vantrel"), &ownerToken));
  return client;
}

// A commit of the administrator, sent again while the emulator refuses it for a cut stream.
void adminCommit(const std::vector<vt::firestore::Write>& writes) {
  vt::test::sendAgainWhileRefusedForACutStream(
      [&writes] { wait(adminClient()->commit(writes), 60000); });
}

QString textField(const vt::firestore::ValueMap& fields, const char* key) {
  const auto it = fields.find(key);
  return it != fields.end() && it->second.isString() ? it->second.asQString() : QString();
}

qint64 integerOf(const Json& json, const char* key) {
  const auto it = json.find(key);
  if (it == json.end() || !it->is_number()) return 0;
  return it->is_number_integer() ? it->get<qint64>() : static_cast<qint64>(it->get<double>());
}

// One cloud document in the form the views compare.
QString cloudText(const QString& collection, const vt::firestore::ValueMap& f) {
  const Json json = vt::firestore::Value::mapToJson(f);
  if (collection == QLatin1String("timeBlocks")) {
    return blockFields(textField(f, "title"), textField(f, "category"), integerOf(json, "priority"),
                       textField(f, "status"), integerOf(json, "startAtMs"),
                       integerOf(json, "endAtMs"), textField(f, "startAt"), textField(f, "endAt"),
                       textField(f, "createdAt"), textField(f, "updatedAt"));
  }
  if (collection == QLatin1String("sleep")) {
    return textField(f, "date") + QLatin1Char('|') +
           QString::number(json.value("hours", Json(0.0)).get<double>());
  }
  if (collection == QLatin1String("cycles")) {
    return cycleFields(integerOf(json, "cycleIndex"), textField(f, "title"),
                       textField(f, "startDate"), textField(f, "endDate"), textField(f, "status"),
                       textField(f, "goal"),
                       QString::fromStdString(json.value("goalTodos", Json::array()).dump()),
                       QString::fromStdString(json.value("habitItems", Json::array()).dump()));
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
  const auto user = wait(cloud.doc(QStringLiteral("users/") + uid).get());
  const vt::firestore::Value* settings = user.exists() ? user.get("settings") : nullptr;
  if (settings && settings->isMap()) {
    view[QStringLiteral("settings")][QStringLiteral("settings")] = mapText(settings->toJson());
  }
  return view;
}

View localView(AppDevice& device) {
  View view;
  vt::AppDatabase& db = *device.db;
  auto& cycles = view[QStringLiteral("cycles")];
  for (const auto& row : wait(db.select(db.localCycles()))) {
    cycles[row.id] = cycleFields(row.cycleIndex, row.title, row.startDate, row.endDate, row.status,
                                 row.goal, listText(row.goalTodos), listText(row.habitItems));
  }
  auto& templates = view[QStringLiteral("weeklyTemplates")];
  for (const auto& row : wait(db.select(db.localWeeklyTemplates()))) {
    templates[row.id] = mapText(vt::LocalPlannerRepository::decodeJsonMap(row.data));
  }
  auto& blocks = view[QStringLiteral("timeBlocks")];
  for (const auto& row : wait(db.select(db.localTimeBlocks()))) {
    blocks[row.id] = blockFields(row.title, row.category, row.priority, row.status, row.startAtMs,
                                 row.endAtMs, row.startAt, row.endAt, row.createdAt, row.updatedAt);
  }
  auto& sleep = view[QStringLiteral("sleep")];
  for (const auto& row : wait(db.select(db.localSleep()))) {
    sleep[row.id] = row.date + QLatin1Char('|') + QString::number(row.hours);
  }
  auto& reviews = view[QStringLiteral("reviews")];
  for (const auto& row : wait(db.select(db.localReviews()))) {
    const Json data = vt::LocalPlannerRepository::decodeJsonMap(row.data);
    if (row.id == QLatin1String(vt::LocalPlannerRepository::kSettingsRowId)) {
      if (data.contains("settings") && data["settings"].is_object()) {
        view[QStringLiteral("settings")][QStringLiteral("settings")] = mapText(data["settings"]);
      }
      continue;
    }
    reviews[row.id] = mapText(data);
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
  wait(device.repository()->createTimeBlock(
      vt::TimeBlockFields{title, QStringLiteral("growth"), 1, start, start.addSeconds(3600)}));
  vt::sql::Query q;
  q.where(vt::LocalTimeBlocksTable::title == title);
  const auto row = wait(device.db->selectOne(device.db->localTimeBlocks(), q));
  return row ? row->id : QString();
}

void renameBlock(AppDevice& device, const QString& id, const QString& title, int day, int hour) {
  const DateTime start = DateTime::utc(2026, 3, day, hour);
  wait(device.repository()->updateTimeBlock(
      id, vt::TimeBlockFields{title, QStringLiteral("growth"), 1, start, start.addSeconds(3600)}));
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
    adminCommit(writes);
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
    // A document left out is left out of the local views too.
    auto local = [&](AppDevice& device) {
      View view = localView(device);
      for (auto& [collection, docs] : view) {
        for (const QString& id : cloudOnly) docs.erase(id);
      }
      return view;
    };
    View expected;
    (void)QTest::qWaitFor(
        [&] {
          expected = cloudView(cloud, uid, cloudOnly);
          for (AppDevice* device : devices) {
            if (local(*device) != expected) return false;
          }
          return true;
        },
        kCloudMs);
    expected = cloudView(cloud, uid, cloudOnly);
    for (std::size_t i = 0; i < devices.size(); ++i) {
      const View mine = local(*devices[i]);
      QVERIFY2(mine == expected, qPrintable(QStringLiteral("device ") + QString::number(i) +
                                            QStringLiteral(":\n") + difference(mine, expected)));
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

  // A planner of 3,000 blocks the cloud lacks goes up in one start while the listener of its
  // collection is away. Another device's changes made during the upload (its connection cut
  // meanwhile, so the upload cannot end first) and an edit made here meanwhile end up in both
  // databases and the cloud, and the device mirrors live again afterwards.
  void largeUploadWhileAnotherDeviceEdits() {
    const QString emulator = qEnvironmentVariable("FIRESTORE_EMULATOR_HOST");
    vt::test::TcpRelay relayA(emulator);
    const QString hostA = relayA.host();
    AppDevice a({[this, hostA](FirestoreSettings s) { return quickRetries(std::move(s), hostA); }});
    a.start();
    const Account account = newAccount(a, "upload");
    seedCloudBlocks(account.uid, QStringLiteral("seed-"), 2);
    startMirror(a);
    QVERIFY(QTest::qWaitFor([&] { return hasBlockTitled(a, "seed- block 1"); }, kCloudMs));
    QVERIFY(a.quit());
    // Rows the cloud lacks and no point to listen from, as a planner from before the mirror.
    QVERIFY(vt::test::rawExec(
        a.dbPath,
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 2999) "
        "INSERT INTO local_time_blocks (id, title, category, priority, start_at, end_at, "
        "start_at_ms, end_at_ms, status, created_at, updated_at) SELECT printf('old-%04d', i), "
        "printf('Old block %d', i), 'growth', 1, '2026-02-01T06:00:00.000Z', "
        "'2026-02-01T07:00:00.000Z', 1769925600000 + i * 3600000, 1769929200000 + i * 3600000, "
        "'planned', '2026-01-01T00:00:00.000Z', '2026-01-01T00:00:00.000Z' FROM n; "
        "DELETE FROM local_sync_resume;"));
    AppDevice b;
    b.start();
    b.signIn(account.email, kPassword);
    startMirror(b);

    vt::log::Capture log;
    a.start();
    a.passGate();
    const QString held = QStringLiteral("holding the listener of users/") + account.uid +
                         QStringLiteral("/timeBlocks");
    QVERIFY(QTest::qWaitFor([&] { return log.contains(held); }, kCloudMs));
    relayA.setOpen(false);
    QVERIFY(!a.engine()->listenersLive());
    renameBlock(b, QStringLiteral("seed-0"), "B renamed during A's upload", 13, 9);
    createBlock(b, "B new during A's upload", 13, 11);
    settle(b);
    renameBlock(a, QStringLiteral("old-0010"), "A renamed during its upload", 12, 9);
    vt::test::spin(1000);
    relayA.setOpen(true);
    QVERIFY(QTest::qWaitFor([&] { return live(a); }, 120000));
    expectInStep(*adminClient(), account.uid, {&a, &b});
    const View cloud = cloudView(*adminClient(), account.uid);
    QCOMPARE(cloud.at(QStringLiteral("timeBlocks")).size(), std::size_t(3003));
    for (const char* title : {"B renamed during A's upload|", "B new during A's upload|",
                              "A renamed during its upload|"}) {
      QVERIFY2(describe(cloud).contains(QLatin1String(title)), title);
    }
    // Live again: a change of the other device arrives.
    createBlock(b, "B after A's upload", 14, 9);
    QVERIFY(QTest::qWaitFor([&] { return hasBlockTitled(a, "B after A's upload"); }, kCloudMs));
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
  // A start whose download fails (the service unreachable) leaves the mirror off; edits of every
  // collection made then are kept, and a successful Retry starts the mirror, sends them and
  // attaches the listeners, so the other device's later edits arrive too.
  void retryAfterAFailedStartSendsWhatWasEditedMeanwhile() {
    vt::test::TcpRelay relayA(qEnvironmentVariable("FIRESTORE_EMULATOR_HOST"));
    const QString hostA = relayA.host();
    AppDevice a({[this, hostA](FirestoreSettings s) { return quickRetries(std::move(s), hostA); }});
    AppDevice b;
    a.start();
    const Account account = newAccount(a, "retry");
    a.passGate();
    QVERIFY(QTest::qWaitFor([&] { return live(a); }, kCloudMs));
    b.start();
    b.signIn(account.email, kPassword);
    startMirror(b);
    const QString shared = createBlock(a, "Shared before the failure", 9, 8);
    QVERIFY(
        QTest::qWaitFor([&] { return hasBlockTitled(b, "Shared before the failure"); }, kCloudMs));
    settle(a);

    // The next run starts offline: its download fails.
    QVERIFY(a.quit());
    relayA.setOpen(false);
    a.start();
    a.openGate();
    QVERIFY(QTest::qWaitFor([&] { return a.syncState().status == SyncStatus::error; }, 30000));
    createBlock(a, "A while the mirror is off", 10, 8);
    renameBlock(a, shared, "Shared renamed while off", 9, 8);
    saveField(a, "dontForget", "A while off");
    wait(a.repository()->setSleepHoursForDay(DateTime::local(2026, 3, 10), 6.5));
    wait(a.repository()->ensureCycleExists(1, DateTime::local(2026, 3, 9)));
    wait(
        a.repository()->saveCycleGoal(QStringLiteral("cycle_1"), QStringLiteral("goal while off")));
    wait(a.repository()->saveReviewData(DateTime::local(2026, 3, 9),
                                        Json{{"overallAchievement", "while off"}}));
    wait(a.repository()->saveUserSettings(Json{{"visibleStartHour", 6}}));
    vt::test::spin(1000);

    relayA.setOpen(true);
    // The user presses Retry until the service answers again (the client may still wait out its
    // reconnection delay at the first press).
    QVERIFY(QTest::qWaitFor(
        [&] {
          if (a.syncState().status == SyncStatus::error) {
            wait(a.container().notifier(vt::syncProvider)->downloadFromCloud(), 60000);
          }
          return live(a);
        },
        60000));
    settle(a);
    // The settings reach the other device at its next start (the user document has no
    // listener).
    QVERIFY(b.quit());
    b.start();
    startMirror(b);
    saveField(b, "weeklyMeeting", "B after A's retry");
    expectInStep(*adminClient(), account.uid, {&a, &b});
    QVERIFY(hasBlockTitled(b, "A while the mirror is off"));
    QVERIFY(hasBlockTitled(b, "Shared renamed while off"));
    const QString week = vt::PlannerDateUtils::dateKey(DateTime::local(2026, 3, 9));
    QVERIFY(localView(a)["weeklyTemplates"][week].contains(QStringLiteral("B after A's retry")));
    QVERIFY(localView(b)["settings"]["settings"].contains(QStringLiteral("visibleStartHour")));
  }

  // Edits made offline, then a sign-out and another account's sign-in on the same installation:
  // the first account's edits are kept (its outbox survives the owner reset) and reach the cloud
  // and its other device when it signs in there again; nothing of it lands in the other account.
  void offlineEditsSurviveAnAccountSwitch() {
    vt::test::TcpRelay relayA(qEnvironmentVariable("FIRESTORE_EMULATOR_HOST"));
    const QString hostA = relayA.host();
    AppDevice a({[this, hostA](FirestoreSettings s) { return quickRetries(std::move(s), hostA); }});
    AppDevice b;
    a.start();
    const Account other = newAccount(a, "switch-other");
    a.signOut();
    const Account first = newAccount(a, "switch-first");
    startMirror(a);
    b.start();
    b.signIn(first.email, kPassword);
    startMirror(b);
    const QString kept = createBlock(a, "First's block", 9, 8);
    QVERIFY(QTest::qWaitFor([&] { return hasBlockTitled(b, "First's block"); }, kCloudMs));
    settle(a);

    relayA.setOpen(false);
    createBlock(a, "First's offline block", 10, 8);
    renameBlock(a, kept, "First's block, renamed offline", 9, 8);
    saveField(a, "dontForget", "first offline");
    vt::test::spin(800);
    a.signOut();
    relayA.setOpen(true);
    a.signIn(other.email, kPassword);
    // The gate retried until the client reconnected through the reopened relay.
    QVERIFY(QTest::qWaitFor(
        [&] {
          try {
            a.passGate();
            return true;
          } catch (const std::exception&) {
            vt::test::spin(1000);
            return false;
          }
        },
        60000));
    QVERIFY(QTest::qWaitFor([&] { return live(a); }, kCloudMs));
    createBlock(a, "Other's block", 11, 8);
    settle(a);
    expectInStep(*adminClient(), other.uid, {&a}, {first.uid});

    a.signOut();
    a.signIn(first.email, kPassword);
    startMirror(a);
    expectInStep(*adminClient(), first.uid, {&a, &b}, {other.uid});
    QVERIFY(hasBlockTitled(b, "First's offline block"));
    QVERIFY(hasBlockTitled(b, "First's block, renamed offline"));
    const QString week = vt::PlannerDateUtils::dateKey(DateTime::local(2026, 3, 9));
    QVERIFY(localView(b)["weeklyTemplates"][week].contains(QStringLiteral("first offline")));
  }

  // Device clocks decide nothing: each device edits the same block title, template key, sleep
  // day and cycle goal one after the other with its clock ahead or behind; every device and the
  // cloud end with the value of the edit that reached the service last.
  void lastWriteToReachTheServiceWinsWhateverTheClocks_data() {
    QTest::addColumn<qint64>("firstSkew");
    QTest::addColumn<qint64>("secondSkew");
    QTest::newRow("first editor a day ahead") << qint64(86400) << qint64(0);
    QTest::newRow("second editor a day behind") << qint64(0) << qint64(-86400);
    QTest::newRow("first ahead 10 minutes, second behind 10 minutes")
        << qint64(600) << qint64(-600);
  }
  void lastWriteToReachTheServiceWinsWhateverTheClocks() {
    QFETCH(qint64, firstSkew);
    QFETCH(qint64, secondSkew);
    AppDevice a;
    AppDevice b;
    a.start();
    const Account account = newAccount(a, "skew");
    startMirror(a);
    b.start();
    b.signIn(account.email, kPassword);
    startMirror(b);
    wait(a.repository()->ensureCycleExists(1, DateTime::local(2026, 3, 9)));
    const QString id = createBlock(a, "Skew v0", 9, 8);
    QVERIFY(QTest::qWaitFor([&] { return hasBlockTitled(b, "Skew v0"); }, kCloudMs));
    settle(a);

    auto edit = [&](AppDevice& device, qint64 skew, const QString& value) {
      vt::Clock::Override clock(vt::Clock::nowUtc().addSeconds(skew));
      renameBlock(device, id, QStringLiteral("Skew ") + value, 9, 8);
      saveField(device, "dontForget", value);
      wait(device.repository()->setSleepHoursForDay(DateTime::local(2026, 3, 9),
                                                    value == QLatin1String("first") ? 5 : 8));
      wait(device.repository()->saveCycleGoal(QStringLiteral("cycle_1"), value));
      settle(device);
    };
    edit(a, firstSkew, QStringLiteral("first"));
    vt::test::spin(300);
    edit(b, secondSkew, QStringLiteral("second"));
    expectInStep(*adminClient(), account.uid, {&a, &b});
    QVERIFY(hasBlockTitled(a, "Skew second"));
    QVERIFY(localView(a)["cycles"]["cycle_1"].contains(QStringLiteral("|second|")));
    QCOMPARE(wait(a.repository()->getSleepHoursForRange(DateTime::local(2026, 3, 9),
                                                        DateTime::local(2026, 3, 10)))
                 .begin()
                 ->second,
             8.0);
    // Both again after a restart of one of them (its download applies the same order).
    QVERIFY(a.quit());
    a.start();
    startMirror(a);
    expectInStep(*adminClient(), account.uid, {&a, &b});
  }

  // A listener that fails for good (the service removes its targets) shows as the error state;
  // Retry attaches the listeners again and the other device's edits arrive.
  void listenerFailureShowsAnErrorAndRetryAttachesAgain() {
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
    const Account account = newAccount(a, "listener");
    startMirror(a);
    b.start();
    b.signIn(account.email, kPassword);
    startMirror(b);
    fake.removeListenTargets(7, "denied");
    QVERIFY(QTest::qWaitFor([&] { return a.syncState().status == SyncStatus::error; }, kCloudMs));
    QVERIFY(a.syncState().errorMessage.value_or(QString()).contains(QStringLiteral("Realtime")));
    createBlock(b, "B while A's listeners are gone", 9, 8);
    wait(a.container().notifier(vt::syncProvider)->downloadFromCloud(), kCloudMs);
    wait(b.container().notifier(vt::syncProvider)->downloadFromCloud(), kCloudMs);
    QVERIFY(QTest::qWaitFor([&] { return live(a) && live(b); }, kCloudMs));
    createBlock(b, "B after A's retry", 10, 8);
    auto reader = fake.client();
    expectInStep(*reader, account.uid, {&a, &b});
    QVERIFY(hasBlockTitled(a, "B after A's retry"));
  }

  // Another client writes numbers out of the 64-bit range into a block's "priority" and a
  // cycle's "cycleIndex": neither device stores a wrapped value, live or at its next download.
  void outOfRangeNumbersNeverCorruptRows() {
    AppDevice a;
    AppDevice b;
    a.start();
    const Account account = newAccount(a, "range");
    startMirror(a);
    b.start();
    b.signIn(account.email, kPassword);
    startMirror(b);
    wait(a.repository()->ensureCycleExists(1, DateTime::local(2026, 3, 9)));
    const QString id = createBlock(a, "Ranged", 9, 8);
    QVERIFY(QTest::qWaitFor([&] { return hasBlockTitled(b, "Ranged"); }, kCloudMs));
    settle(a);
    adminCommit({{cloudPath(account.uid, "timeBlocks", id),
                  vt::firestore::ValueMap{{"priority", 1e300}, {"title", "Ranged, huge"}},
                  vt::firestore::SetMode::merge}});
    adminCommit({{cloudPath(account.uid, "cycles", QStringLiteral("cycle_1")),
                  vt::firestore::ValueMap{{"cycleIndex", -1e300}}, vt::firestore::SetMode::merge}});
    vt::test::spin(1500);
    QVERIFY(b.quit());
    b.start();
    startMirror(b);
    for (AppDevice* device : {&a, &b}) {
      for (const auto& row : wait(device->db->select(device->db->localTimeBlocks()))) {
        QVERIFY2(row.priority >= 1 && row.priority <= 10, qPrintable(row.title));
      }
      for (const auto& row : wait(device->db->select(device->db->localCycles()))) {
        QCOMPARE(row.cycleIndex, std::int64_t(1));
      }
    }
    createBlock(b, "B after the huge numbers", 10, 8);
    expectInStep(*adminClient(), account.uid, {&a, &b}, {}, {id, QStringLiteral("cycle_1")});
  }

  // Listeners of a collection stopped and started again over and over (a start's held listeners
  // dropped, a stop, a listener listening again) while another client commits into the
  // collection: the client cuts a stream only after the service removed its target, so the
  // service refuses a commit only where it ended a stream itself for an internal error of its
  // own (the emulator does when it sets up a target while a commit goes out to the same stream),
  // and a commit so refused lands when sent again, as the app sends it. On an emulator of its
  // own, which the churn slows down.
  void listenersStoppedWhileAnotherClientCommits() {
    if (const QString missing = vt::test::FirestoreEmulatorProcess::missing(); !missing.isEmpty()) {
      VT_WITHOUT_SERVICE(missing);
    }
    vt::test::FirestoreEmulatorProcess service;
    if (!service.start()) VT_WITHOUT_SERVICE(service.error());
    auto client = [&service]() {
      FirestoreSettings settings =
          FirestoreSettings::forProject(QStringLiteral("demo-vantrel"), &ownerToken);
      settings.host = service.host();
      settings.useTls = false;
      return vt::firestore::createGrpcFirestore(std::move(settings));
    };
    const std::shared_ptr<vt::firestore::Firestore> listening = client();
    const std::shared_ptr<vt::firestore::Firestore> committing = client();
    const QString path = QStringLiteral("users/churn/timeBlocks");
    constexpr int kListeners = 4;
    std::vector<vt::Subscription> subscriptions(kListeners);
    std::vector<bool> stopping(kListeners, false);
    int stops = 0;
    QObject timers;
    std::function<void(int)> listen = [&](int i) {
      const auto at = static_cast<std::size_t>(i);
      stopping[at] = false;
      subscriptions[at] = listening->collection(path).changes().listen(
          [&, i, at](const vt::firestore::QuerySnapshot&) {
            if (stopping[at]) return;
            stopping[at] = true;
            // Stopped a little after its first snapshot, while the commits go on.
            QTimer::singleShot(10 + 10 * i, &timers, [&, i, at]() {
              ++stops;
              subscriptions[at].cancel();
              listen(i);
            });
          },
          [](std::exception_ptr) {});
    };
    for (int i = 0; i < kListeners; ++i) listen(i);
    constexpr int kCommits = 40;
    constexpr int kStops = 60;
    constexpr int kDocuments = 20;
    int commits = 0;
    int refusedForACutStream = 0;
    std::map<QString, int> failed;
    QElapsedTimer elapsed;
    elapsed.start();
    while ((commits < kCommits || stops < kStops) && elapsed.elapsed() < 60000) {
      try {
        wait(committing->commit(
            {{path + QStringLiteral("/d") + QString::number(commits % kDocuments),
              vt::firestore::ValueMap{{"n", commits}}, vt::firestore::SetMode::overwrite}}));
      } catch (const vt::firestore::FirestoreError& error) {
        if (vt::test::refusedForACutStream(error) && refusedForACutStream < 10) {
          // Sent again, as the app's push queue and upload do.
          ++refusedForACutStream;
          qWarning("a commit refused for a cut stream, sent again: %s", error.what());
          continue;
        }
        ++failed[QString::fromStdString(error.code()) + QStringLiteral(": ") +
                 QString::fromUtf8(error.what())];
      }
      ++commits;
    }
    for (auto& subscription : subscriptions) subscription.cancel();
    QString text;
    for (const auto& [what, count] : failed) {
      text += QString::number(count) + QLatin1String(" x ") + what + QLatin1String("; ");
    }
    const int ownErrors = service.callsCancelledForItsOwnErrors();
    qInfo(
        "%d commits, %d listeners stopped, %d refused for a cut stream, %d calls the service "
        "cancelled for its own errors",
        commits, stops, refusedForACutStream, ownErrors);
    QVERIFY(commits >= kCommits && stops >= kStops);
    QVERIFY2(failed.empty(), qPrintable(text));
    QVERIFY2(refusedForACutStream <= ownErrors,
             "a commit was refused for a stream the client cut while it held a target");
    // Every commit landed: each document holds the last value written to it.
    std::map<QString, std::int64_t> held;
    for (const auto& doc : wait(committing->collection(path).get()).docs) {
      held[doc.id()] = doc.data().at("n").asInteger();
    }
    QCOMPARE(static_cast<int>(held.size()), kDocuments);
    for (int d = 0; d < kDocuments; ++d) {
      const int last = (commits - 1 - d) / kDocuments * kDocuments + d;
      QCOMPARE(held[QStringLiteral("d") + QString::number(d)], std::int64_t(last));
    }
  }

  // Live queries of one collection added over and over while another client commits a new
  // document into it every few milliseconds: added again after their connection was cut (each
  // stream resuming from its last snapshot), or cancelled and listened to afresh. The emulator
  // holds back from a target it sets up a commit that lands meanwhile until another commit comes
  // (the last one of a burst for good), which the service never does: every listener still ends
  // up with every document.
  void commitsLandingWhileListenersAreAddedReachEveryListener_data() {
    QTest::addColumn<bool>("cutConnections");
    QTest::newRow("added again after their connection was cut") << true;
    QTest::newRow("cancelled and listened to afresh") << false;
  }
  void commitsLandingWhileListenersAreAddedReachEveryListener() {
    QFETCH(bool, cutConnections);
    vt::test::TcpRelay relay(qEnvironmentVariable("FIRESTORE_EMULATOR_HOST"));
    FirestoreSettings settings =
        quickRetries(FirestoreSettings::forProject(QStringLiteral("demo-vantrel"), &ownerToken),
                     relay.host());
    const std::shared_ptr<vt::firestore::Firestore> listening =
        vt::firestore::createGrpcFirestore(std::move(settings));
    const QString path = QStringLiteral("users/") + vt::test::freshEmail("adds").section('@', 0, 0) +
                         QStringLiteral("/timeBlocks");
    constexpr int kListeners = 30;
    constexpr int kRounds = 12;
    std::vector<vt::Subscription> subscriptions(kListeners);
    std::vector<std::set<QString>> seen(kListeners);
    int errors = 0;
    auto listen = [&](int i) {
      const auto at = static_cast<std::size_t>(i);
      subscriptions[at] = listening->collection(path).changes().listen(
          [&seen, at](const vt::firestore::QuerySnapshot& snapshot) {
            for (const auto& change : snapshot.changes) {
              if (change.type != vt::firestore::DocumentChange::Type::removed) {
                seen[at].insert(change.document.id());
              }
            }
          },
          [&errors](std::exception_ptr) { ++errors; });
    };
    for (int i = 0; i < kListeners; ++i) listen(i);
    std::set<QString> committed;
    auto commitFor = [&](int ms) {
      QElapsedTimer elapsed;
      elapsed.start();
      while (elapsed.elapsed() < ms) {
        const QString id = QStringLiteral("d") + QString::number(committed.size());
        adminCommit({{path + QLatin1Char('/') + id, vt::firestore::ValueMap{{"n", 1}},
                      vt::firestore::SetMode::overwrite}});
        committed.insert(id);
      }
    };
    commitFor(1500);
    for (int round = 0; round < kRounds; ++round) {
      if (cutConnections) {
        relay.setOpen(false);
        commitFor(100);
        relay.setOpen(true);
      } else {
        for (int i = 0; i < kListeners; ++i) {
          subscriptions[static_cast<std::size_t>(i)].cancel();
          listen(i);
        }
      }
      commitFor(1200);
    }
    QStringList missing;
    const bool complete = QTest::qWaitFor(
        [&] {
          for (const auto& ids : seen) {
            if (ids != committed) return false;
          }
          return true;
        },
        kCloudMs);
    for (std::size_t i = 0; i < seen.size(); ++i) {
      for (const QString& id : committed) {
        if (!seen[i].count(id)) missing << QString::number(i) + QLatin1Char(':') + id;
      }
    }
    for (auto& subscription : subscriptions) subscription.cancel();
    qInfo("%d commits, %d listeners, %d rounds", int(committed.size()), kListeners, kRounds);
    QVERIFY2(complete, qPrintable(QStringLiteral("never delivered (listener:document): ") +
                                  missing.join(QStringLiteral(", "))));
    QCOMPARE(errors, 0);
  }

  // The preference file loses the owner key (removed, or holding a number) or names another
  // account while the database holds a block the cloud lacks: the next start never empties it
  // without a copy; the block reaches the cloud and the other device. Where another account's
  // data goes, the file is first copied aside next to itself.
  void damagedOwnerKeyNeverDropsLocalBlocks_data() {
    QTest::addColumn<QString>("damage");
    QTest::newRow("owner key removed") << "removed";
    QTest::newRow("owner key a number") << "number";
    QTest::newRow("owner key names another account") << "other";
  }
  void damagedOwnerKeyNeverDropsLocalBlocks() {
    QFETCH(QString, damage);
    vt::test::TcpRelay relayA(qEnvironmentVariable("FIRESTORE_EMULATOR_HOST"));
    const QString hostA = relayA.host();
    AppDevice a({[this, hostA](FirestoreSettings s) { return quickRetries(std::move(s), hostA); }});
    AppDevice b;
    a.start();
    const Account account = newAccount(a, "owner");
    startMirror(a);
    b.start();
    b.signIn(account.email, kPassword);
    startMirror(b);
    createBlock(a, "In the cloud", 9, 8);
    settle(a);
    relayA.setOpen(false);
    createBlock(a, "Only on this device", 10, 8);
    vt::test::spin(800);
    (void)a.quit();
    relayA.setOpen(true);
    a.start();
    const QString ownerKey = QStringLiteral("current_db_owner_uid");
    if (damage == QLatin1String("removed")) wait(a.prefs->remove(ownerKey));
    if (damage == QLatin1String("number")) wait(a.prefs->setInt(ownerKey, 12345));
    if (damage == QLatin1String("other")) wait(a.prefs->setString(ownerKey, "someone-else"));
    vt::log::Capture log;
    startMirror(a);
    expectInStep(*adminClient(), account.uid, {&a, &b});
    QVERIFY(hasBlockTitled(b, "Only on this device"));
    const QFileInfo file(a.dbPath);
    const QStringList copies = file.dir().entryList(
        {file.fileName() + QStringLiteral(".someone_else-*.bak")}, QDir::Files);
    QCOMPARE(int(copies.size()), damage == QLatin1String("other") ? 1 : 0);
    const std::optional<QString> notice =
        a.container().read(vt::localPlannerCopyNoticeProvider);
    if (damage == QLatin1String("other")) {
      // The user is told where the copy is.
      QCOMPARE(notice, std::optional<QString>(file.dir().filePath(copies.value(0))));
      QVERIFY(log.contains(QStringLiteral("[LocalPlannerReset] the local planner of uid=")));
    } else {
      QVERIFY(!notice);
      QVERIFY(log.contains(QStringLiteral("[LocalPlannerReset] owner unknown: keeping")));
    }
  }

  // The service restarts and keeps its data (the emulator's export, then a start seeded with
  // it) while both devices edit every collection: some edits wait for their send when it stops,
  // some writes are on their way (applied or not, their answers lost), more edits are made on
  // both devices while it is down. Each device reaches it through a relay that stops passing
  // its requests at the stop, so that nothing lands after the export, while the service's own
  // shutdown still reaches the device; while it is down, connections fail at once. Once it is
  // back (at the same address), both devices reconnect, send what waits and attach their
  // listeners again by themselves, and everything matches field by field. In the second row
  // the service goes down again as soon as its first answers after the restart (the listeners'
  // first snapshots among them) reach a device, and comes back once more.
  void serviceRestartKeepsItsDataAndBothDevicesCatchUp_data() {
    QTest::addColumn<int>("sendsOnTheirWayMs");
    QTest::addColumn<bool>("downAgainWhileCatchingUp");
    QTest::newRow("writes on their way") << 560 << false;
    QTest::newRow("edits waiting for their send, down again while catching up") << 100 << true;
  }
  void serviceRestartKeepsItsDataAndBothDevicesCatchUp() {
    QFETCH(int, sendsOnTheirWayMs);
    QFETCH(bool, downAgainWhileCatchingUp);
    if (const QString missing = vt::test::FirestoreEmulatorProcess::missing(); !missing.isEmpty()) {
      VT_WITHOUT_SERVICE(missing);
    }
    vt::test::FirestoreEmulatorProcess service;
    if (!service.start()) VT_WITHOUT_SERVICE(service.error());
    auto admin = [&service]() {
      FirestoreSettings settings =
          FirestoreSettings::forProject(QStringLiteral("demo-vantrel"), &ownerToken);
      settings.host = service.host();
      settings.useTls = false;
      return vt::firestore::createGrpcFirestore(std::move(settings));
    };
    vt::test::TcpRelay relayA(service.host());
    vt::test::TcpRelay relayB(service.host());
    const QString hostA = relayA.host();
    const QString hostB = relayB.host();
    AppDevice a({[this, hostA](FirestoreSettings s) { return quickRetries(std::move(s), hostA); }});
    AppDevice b({[this, hostB](FirestoreSettings s) { return quickRetries(std::move(s), hostB); }});
    a.start();
    const Account account = newAccount(a, "restart");
    startMirror(a);
    // The settings have no listener: a device reads them at its start.
    wait(a.repository()->saveUserSettings(Json{{"visibleStartHour", 7}}));
    settle(a);
    b.start();
    b.signIn(account.email, kPassword);
    startMirror(b);

    const DateTime week = DateTime::local(2026, 3, 9);
    const QString blockA = createBlock(a, "A base", 9, 8);
    const QString blockB = createBlock(b, "B base", 10, 8);
    const QString doomed = createBlock(b, "B doomed", 11, 8);
    wait(a.repository()->ensureCycleExists(1, week));
    saveField(a, "dontForget", "A base");
    wait(b.repository()->saveReviewData(week, Json{{"overallAchievement", "B base"}}));
    wait(a.repository()->setSleepHoursForDay(week, 7));
    expectInStep(*admin(), account.uid, {&a, &b});

    // Every field of a block changes.
    auto editBlock = [](AppDevice& device, const QString& id, const QString& title, int day,
                        int hour, const char* category, int priority) {
      const DateTime start = DateTime::utc(2026, 3, day, hour);
      wait(device.repository()->updateTimeBlock(
          id, vt::TimeBlockFields{title, QLatin1String(category), priority, start,
                                  start.addSeconds(5400)}));
    };
    // The service stops: first it hears no more requests, then it saves its data and ends.
    auto stopService = [&]() {
      relayA.setDeaf(true);
      relayB.setDeaf(true);
      QVERIFY2(service.stopWithData(), qPrintable(service.error()));
      relayA.setOpen(false);
      relayB.setOpen(false);
      relayA.setDeaf(false);
      relayB.setDeaf(false);
    };
    auto startService = [&]() {
      QVERIFY2(service.start(), qPrintable(service.error()));
      relayA.setTarget(service.host());
      relayB.setTarget(service.host());
    };

    // Edits of every collection just before the stop.
    editBlock(a, blockA, "A renamed as the service stops", 9, 9, "health", 3);
    saveField(b, "weeklyMeeting", "B as the service stops");
    wait(a.repository()->saveCycleGoal(QStringLiteral("cycle_1"),
                                       QStringLiteral("A as the service stops")));
    wait(b.repository()->setSleepHoursForDay(week.addCalendarDays(1), 6.5));
    wait(a.repository()->saveReviewData(week, Json{{"bestMoment", "A as the service stops"}}));
    vt::test::spin(sendsOnTheirWayMs);
    stopService();
    if (QTest::currentTestFailed()) return;

    // Both devices edit while it is down.
    createBlock(a, "A while the service is down", 12, 8);
    editBlock(b, blockB, "B renamed while the service is down", 10, 14, "work", 5);
    wait(b.repository()->deleteTimeBlock(doomed));
    saveField(a, "dontForget", "A while the service is down");
    wait(b.repository()->saveCycleGoalTodos(QStringLiteral("cycle_1"),
                                            Json::array({Json{{"text", "B while down"}}})));
    wait(a.repository()->saveUserSettings(Json{{"visibleStartHour", 6}}));
    wait(b.repository()->saveReviewData(week, Json{{"overallAchievement", "B while down"}}));
    vt::test::spin(1500);

    // The devices come back one at a time, each one's writes landing while the other is away:
    // the emulator drops a commit that lands while a listener is being added again (which the
    // service never does), and a restarted emulator adds every listener again.
    bool downAgain = false;
    if (downAgainWhileCatchingUp) {
      // B's connections are lost as soon as the first kilobyte of answers has reached it.
      auto total = std::make_shared<qint64>(0);
      connect(&relayB, &vt::test::TcpRelay::answered, this,
              [&relayB, &downAgain, total](qint64 bytes) {
                *total += bytes;
                if (downAgain || *total < 1024) return;
                downAgain = true;
                relayB.setOpen(false);
              });
    }
    startService();
    if (QTest::currentTestFailed()) return;
    relayB.setOpen(true);
    if (downAgainWhileCatchingUp) {
      QVERIFY(QTest::qWaitFor([&] { return downAgain; }, kCloudMs));
      relayB.disconnect(this);
      stopService();
      if (QTest::currentTestFailed()) return;
      if (QTest::currentTestFailed()) return;
      createBlock(b, "B while the service is down again", 13, 8);
      vt::test::spin(500);
      startService();
      if (QTest::currentTestFailed()) return;
      if (QTest::currentTestFailed()) return;
      relayB.setOpen(true);
    }
    settle(b);
    vt::test::spin(1500);
    relayA.setOpen(true);
    settle(a);
    vt::test::spin(1500);

    // Both devices go on editing once it is back, and the other's edits arrive live.
    createBlock(b, "B after the restart", 14, 8);
    editBlock(a, blockA, "A renamed after the restart", 9, 10, "growth", 2);
    QVERIFY(QTest::qWaitFor([&] { return hasBlockTitled(a, "B after the restart"); }, 60000));
    QVERIFY(QTest::qWaitFor([&] { return hasBlockTitled(b, "A renamed after the restart"); },
                            kCloudMs));
    // The other device reads the settings changed meanwhile at its next start.
    settle(a);
    QVERIFY(b.quit());
    b.start();
    startMirror(b);
    expectInStep(*admin(), account.uid, {&a, &b});
    const View cloud = cloudView(*admin(), account.uid);
    for (const char* title :
         {"A renamed after the restart|", "B renamed while the service is down|",
          "A while the service is down|"}) {
      QVERIFY2(describe(cloud).contains(QLatin1String(title)), title);
    }
    QVERIFY(
        cloud.at(QStringLiteral("timeBlocks")).at(doomed).contains(QStringLiteral("|deleted|")));
    const QString weekKey = vt::PlannerDateUtils::dateKey(week);
    QVERIFY(cloud.at(QStringLiteral("weeklyTemplates"))
                .at(weekKey)
                .contains(QStringLiteral("A while the service is down")));
    QVERIFY(cloud.at(QStringLiteral("weeklyTemplates"))
                .at(weekKey)
                .contains(QStringLiteral("B as the service stops")));
    QVERIFY(cloud.at(QStringLiteral("cycles"))
                .at(QStringLiteral("cycle_1"))
                .contains(QStringLiteral("A as the service stops")));
    QVERIFY(cloud.at(QStringLiteral("cycles"))
                .at(QStringLiteral("cycle_1"))
                .contains(QStringLiteral("B while down")));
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
