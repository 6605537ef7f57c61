// Two devices of one account mirroring through the Authentication and Firestore emulators named
// by FIREBASE_AUTH_EMULATOR_HOST and FIRESTORE_EMULATOR_HOST (scripts/test.sh starts both): each
// device its own SQLite file, sign-in session, cloud client and mirror engine. Every case signs up
// a fresh account. Without the emulators the test is skipped (exit code 77), or fails under
// CI=true.

#include "core/utils/planner_date_utils.h"
#include "data/services/sync_service.h"
#include "platform/firebase/auth/file_token_store.h"
#include "platform/firebase/auth/rest_firebase_auth.h"
#include "platform/firebase/firestore/grpc_firestore.h"
#include "platform/logging/log.h"
#include "tests/repository/planner_repository_contract.h"
#include "tests/support/service_gate.h"
#include "tests/support/wait.h"
#include "tests/sync/sync_device.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <algorithm>
#include <memory>

using vt::DateTime;
using vt::Json;
using vt::SyncService;
using vt::firebase::RestFirebaseAuth;
using vt::test::at;
using vt::test::docPath;
using vt::test::SyncDevice;
using vt::test::wait;

namespace {

const QString kPassword = QStringLiteral("secret1");
constexpr int kPropagationMs = 15000;

QCoro::Task<QString> idTokenOf(std::shared_ptr<RestFirebaseAuth> auth, bool forceRefresh) {
  if (!auth->currentUser()) co_return QString();
  co_return co_await auth->getIdToken(forceRefresh);
}

// One device: its own session, cloud client and SyncDevice.
struct Device {
  QTemporaryDir dir;
  std::shared_ptr<RestFirebaseAuth> auth;
  std::shared_ptr<vt::firestore::Firestore> db;
  std::unique_ptr<SyncDevice> sync;

  Device() {
    RestFirebaseAuth::Config config;
    config.apiKey = QStringLiteral("demo-api-key");
    config.emulatorHost = RestFirebaseAuth::emulatorHostFromEnvironment();
    config.tokenStore = std::make_shared<vt::firebase::FileTokenStore>(
        dir.filePath(QStringLiteral("session.json")));
    config.requestTimeoutMs = 10000;
    auth = std::make_shared<RestFirebaseAuth>(std::move(config));
    wait(auth->start());
    auto tokens = auth;
    db = vt::firestore::createGrpcFirestore(vt::firestore::FirestoreSettings::forProject(
        QStringLiteral("demo-vantrel"),
        [tokens](bool forceRefresh) { return idTokenOf(tokens, forceRefresh); }));
    sync = std::make_unique<SyncDevice>(db, auth, SyncService::Options());
  }

  // Downloads, then starts the listeners, as the sync controller does, and waits until they
  // are live (the emulator drops a change committed while a listener's first snapshot is read).
  void startMirror(const QString& uid) {
    (void)wait(sync->engine->downloadFirestoreToLocal(uid));
    sync->engine->startRealtimeSync(uid);
    QVERIFY(QTest::qWaitFor([this] { return sync->engine->listenersLive(); }, kPropagationMs));
  }
};

// The account both devices use.
struct Account {
  QString uid;
  QString email;
};

Account signUp(Device& first, Device& second) {
  const QString email = QStringLiteral("mirror-") + QUuid::createUuid().toString(QUuid::Id128) +
                        QStringLiteral("@example.com");
  const auto created = wait(first.auth->createUserWithEmailAndPassword(email, kPassword));
  (void)wait(second.auth->signInWithEmailAndPassword(email, kPassword));
  first.sync->own(created.user.uid);
  second.sync->own(created.user.uid);
  return {created.user.uid, email};
}

// Deletes a document on the emulator's REST interface (the app's client writes no deletions).
bool deleteOnEmulator(const QString& path) {
  QNetworkAccessManager manager;
  QNetworkRequest request(
      QUrl(QStringLiteral("http://") + qEnvironmentVariable("FIRESTORE_EMULATOR_HOST") +
           QStringLiteral("/v1/projects/demo-vantrel/databases/(default)/documents/") + path));
  request.setRawHeader("Authorization", "Bearer owner");
  QNetworkReply* reply = manager.deleteResource(request);
  if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 10000)) return false;
  const bool ok = reply->error() == QNetworkReply::NoError;
  reply->deleteLater();
  return ok;
}

QString emulatorsSilent() {
  try {
    Device probe;
    const QString email = QStringLiteral("probe-") + QUuid::createUuid().toString(QUuid::Id128) +
                          QStringLiteral("@example.com");
    const auto user = wait(probe.auth->createUserWithEmailAndPassword(email, kPassword)).user;
    (void)wait(probe.db->doc(QStringLiteral("users/") + user.uid).get(), 5000);
  } catch (const std::exception& error) {
    return QStringLiteral("the emulators do not answer: ") + QString::fromUtf8(error.what());
  }
  return {};
}

}  // namespace

class SyncEmulatorTest : public QObject {
  Q_OBJECT

 private slots:
  // Blocks, templates, reviews, sleep and settings travel both ways; echoes write nothing; a
  // document removed in the cloud removes the local row.
  void propagationBothWays() {
    Device a;
    Device b;
    const Account account = signUp(a, b);
    const QString uid = account.uid;
    a.startMirror(uid);
    b.startMirror(uid);
    vt::test::spin(500);

    // Create on A.
    const QString id = a.sync->createBlock(uid, "Focus", at(2026, 3, 9, 9), at(2026, 3, 9, 10));
    const QString createdAt = a.sync->block(id)->updatedAt;
    QVERIFY(QTest::qWaitFor([&] { return b.sync->block(id).has_value(); }, kPropagationMs));
    QCOMPARE(b.sync->block(id)->title, QStringLiteral("Focus"));
    vt::test::spin(500);
    QCOMPARE(a.sync->block(id)->updatedAt, createdAt);  // A's echo wrote nothing on A

    // Edit and move on B.
    b.sync->updateBlock(uid, id, "Focus moved", at(2026, 3, 10, 14), at(2026, 3, 10, 16));
    QVERIFY(QTest::qWaitFor(
        [&] {
          const auto row = a.sync->block(id);
          return row && row->title == QLatin1String("Focus moved") &&
                 row->startAtMs == at(2026, 3, 10, 14).millisecondsSinceEpoch();
        },
        kPropagationMs));

    // Delete on A: B's row is marked deleted.
    a.sync->deleteBlock(uid, id);
    QVERIFY(QTest::qWaitFor([&] { return b.sync->block(id)->status == QLatin1String("deleted"); },
                            kPropagationMs));

    // Template, review, sleep and settings from B.
    const DateTime week = at(2026, 3, 9);
    b.sync->saveTemplateField(uid, week, "dontForget", "from B");
    b.sync->saveReview(uid, week, Json{{"overallAchievement", "solid"}});
    b.sync->setSleep(uid, at(2026, 3, 9), 7.25);
    b.sync->saveSettings(uid, Json{{"visibleStartHour", 6}});
    QVERIFY(QTest::qWaitFor(
        [&] {
          return a.sync->templateData(week).value("dontForget", "") == "from B" &&
                 a.sync->reviewData(week).value("overallAchievement", "") == "solid" &&
                 a.sync->sleepHours(at(2026, 3, 9)) == std::optional<double>(7.25);
        },
        kPropagationMs));
    // Settings have no listener: they arrive with A's next download.
    vt::test::spin(800);
    (void)wait(a.sync->engine->downloadFirestoreToLocal(uid));
    QCOMPARE(a.sync->settings().dump(), Json({{"visibleStartHour", 6}}).dump());

    // A document removed in the cloud removes the row on both devices.
    QVERIFY(deleteOnEmulator(docPath(uid, "sleep", vt::PlannerDateUtils::dateKey(at(2026, 3, 9)))));
    QVERIFY(QTest::qWaitFor(
        [&] { return !a.sync->sleepHours(at(2026, 3, 9)) && !b.sync->sleepHours(at(2026, 3, 9)); },
        kPropagationMs));
  }

  // Mended: an edit made on A while its start download runs (the mirror not active yet) reaches B.
  void editDuringStartDownloadReachesTheOtherDevice() {
    Device a;
    Device b;
    const Account account = signUp(a, b);
    const QString uid = account.uid;
    b.startMirror(uid);
    for (int i = 0; i < 20; ++i) {
      b.sync->setSleep(uid, at(2026, 2, 1 + i), 6);
    }
    vt::test::spin(1000);
    wait(b.sync->engine->waitForWrites());

    auto download = a.sync->engine->downloadFirestoreToLocal(uid);
    const QString id =
        a.sync->createBlock(uid, "during download", at(2026, 3, 9, 9), at(2026, 3, 9, 10));
    (void)wait(std::move(download));
    a.sync->engine->startRealtimeSync(uid);
    QVERIFY(QTest::qWaitFor([&] { return b.sync->block(id).has_value(); }, kPropagationMs));
    QCOMPARE(b.sync->block(id)->title, QStringLiteral("during download"));
  }

  // What B changed while A's app was closed (an edit, a new block) arrives at A's next start: a
  // new engine and client over A's tables, going on from the points its listeners stored.
  void changesWhileClosedArriveAtTheNextStart() {
    Device a;
    Device b;
    const Account account = signUp(a, b);
    const QString uid = account.uid;
    a.startMirror(uid);
    b.startMirror(uid);
    vt::test::spin(500);
    const QString id = a.sync->createBlock(uid, "Focus", at(2026, 3, 9, 9), at(2026, 3, 9, 10));
    QVERIFY(QTest::qWaitFor([&] { return b.sync->block(id).has_value(); }, kPropagationMs));
    vt::test::spin(500);

    // A's app closes.
    a.sync->engine->stopRealtimeSync();
    wait(a.sync->engine->waitForWrites());
    wait(a.sync->engine->waitForRuns());
    a.sync->engine.reset();

    b.sync->updateBlock(uid, id, "edited while A was closed", at(2026, 3, 9, 11),
                        at(2026, 3, 9, 12));
    const QString added = b.sync->createBlock(uid, "added while A was closed", at(2026, 3, 10, 9),
                                              at(2026, 3, 10, 10));
    // B's writes are in the cloud before A starts.
    QVERIFY(QTest::qWaitFor(
        [&] {
          const auto edited = wait(b.db->doc(docPath(uid, "timeBlocks", id)).get());
          const auto* title = edited.exists() ? edited.get("title") : nullptr;
          return title && title->asString() == "edited while A was closed" &&
                 wait(b.db->doc(docPath(uid, "timeBlocks", added)).get()).exists();
        },
        kPropagationMs));

    // A starts again.
    auto tokens = a.auth;
    auto client = vt::firestore::createGrpcFirestore(vt::firestore::FirestoreSettings::forProject(
        QStringLiteral("demo-vantrel"),
        [tokens](bool forceRefresh) { return idTokenOf(tokens, forceRefresh); }));
    a.sync->engine = std::make_shared<SyncService>(a.sync->db, client, a.auth, a.sync->prefs,
                                                   SyncService::Options());
    a.startMirror(uid);
    QCOMPARE(a.sync->block(id)->title, QStringLiteral("edited while A was closed"));
    QCOMPARE(a.sync->block(id)->startAtMs, at(2026, 3, 9, 11).millisecondsSinceEpoch());
    QVERIFY(a.sync->block(added).has_value());
    // And the mirror is live again.
    b.sync->updateBlock(uid, id, "edited after A started", at(2026, 3, 9, 11), at(2026, 3, 9, 12));
    QVERIFY(QTest::qWaitFor(
        [&] { return a.sync->block(id)->title == QLatin1String("edited after A started"); },
        kPropagationMs));
  }

  // A first delivery larger than a part comes in parts, each written as it comes: the start's
  // reconcile counts the documents of every part as the cloud's, so no document the cloud has is
  // written to it again, and every one reaches the local table.
  void firstDeliveryInPartsWritesNothingTheCloudHas() {
    Device a;
    Device b;
    const Account account = signUp(a, b);
    const QString uid = account.uid;
    const QString collection = QStringLiteral("users/") + uid + QStringLiteral("/timeBlocks");
    constexpr int kBlocks = 1'250;
    const qint64 first = at(2026, 3, 9, 9).millisecondsSinceEpoch();
    for (int start = 0; start < kBlocks; start += vt::firestore::kMaxWritesPerBatch) {
      vt::firestore::WriteBatch batch = b.db->batch();
      for (int i = start; i < std::min(kBlocks, start + vt::firestore::kMaxWritesPerBatch); ++i) {
        const QString id = QStringLiteral("p%1").arg(i, 4, 10, QLatin1Char('0'));
        const qint64 s = first + qint64(i) * 3'600'000;
        batch.set(b.db->doc(collection + QLatin1Char('/') + id),
                  vt::firestore::ValueMap{
                      {"blockId", id},
                      {"title", QStringLiteral("cloud %1").arg(i)},
                      {"category", "impact_direct"},
                      {"priority", 1},
                      {"startAt", DateTime::fromMillisecondsSinceEpoch(s, true).toIso8601String()},
                      {"endAt",
                       DateTime::fromMillisecondsSinceEpoch(s + 1'800'000, true).toIso8601String()},
                      {"startAtMs", s},
                      {"endAtMs", s + 1'800'000},
                      {"status", "planned"},
                      {"createdAt", "2026-01-01T00:00:00.000Z"},
                      {"updatedAt", "2026-01-01T00:00:00.000Z"}},
                  vt::firestore::SetMode::overwrite);
      }
      wait(batch.commit());
    }
    vt::log::Capture log;
    a.sync->engine->startRealtimeSync(uid);
    QVERIFY(QTest::qWaitFor([&] { return a.sync->engine->listenersLive(); }, 60000));
    wait(a.sync->engine->waitForWrites());
    QCOMPARE(int(wait(a.sync->db->count(a.sync->db->localTimeBlocks()))), kBlocks);
    QCOMPARE(a.sync->block(QStringLiteral("p0000"))->title, QStringLiteral("cloud 0"));
    QCOMPARE(a.sync->block(QStringLiteral("p1249"))->title, QStringLiteral("cloud 1249"));
    QVERIFY(log.contains(QStringLiteral("realtime sync started")));
    QVERIFY2(!log.contains(QStringLiteral("local documents that ") + collection),
             qPrintable(log.lines().filter(QStringLiteral("lacks")).join(QLatin1Char('\n'))));
  }

  // Mended: an edit made 100 ms before signing out reaches the cloud and the other device.
  void editBeforeSignOutReachesTheCloud() {
    Device a;
    Device b;
    const Account account = signUp(a, b);
    const QString uid = account.uid;
    a.startMirror(uid);
    b.startMirror(uid);
    vt::test::spin(500);
    const DateTime week = at(2026, 3, 16);
    a.sync->saveTemplateField(uid, week, "weeklyMeeting", "last words");
    vt::test::spin(100);
    // Sign-out: the mirror stops and its waiting writes are sent while the session still holds.
    a.sync->engine->stopRealtimeSync();
    wait(a.sync->engine->waitForWrites());
    wait(a.auth->signOut());
    QVERIFY(QTest::qWaitFor(
        [&] { return b.sync->templateData(week).value("weeklyMeeting", "") == "last words"; },
        kPropagationMs));
  }
};

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QString missing =
      vt::test::unsetVariable({"FIREBASE_AUTH_EMULATOR_HOST", "FIRESTORE_EMULATOR_HOST"});
  if (!missing.isEmpty()) return vt::test::withoutService(missing);
  if (const QString silent = emulatorsSilent(); !silent.isEmpty()) {
    return vt::test::withoutService(silent);
  }
  SyncEmulatorTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "sync_emulator_test.moc"
