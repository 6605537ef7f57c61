// The cloud-to-local migration against the in-process fake Firestore service: the flag rules, the
// rows and their defaults, progress steps, results and log lines, malformed documents skipped, and
// the all-or-nothing rules (a failed row, a time-out, a change of user while reading) that leave
// the local database file byte-for-byte as it was.

#include "data/services/migration_service.h"
#include "core/utils/date_time.h"
#include "data/local/app_database.h"
#include "data/services/local_planner_reset.h"
#include "platform/firebase/firestore/timestamp.h"
#include "platform/logging/log.h"
#include "platform/prefs/shared_preferences.h"
#include "tests/cloud_repository/fake_firebase_auth.h"
#include "tests/firestore/fake/fake_firestore.h"
#include "tests/support/raw_sqlite.h"
#include "tests/support/wait.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <optional>

using vt::FirestoreToLocalSyncResult;
using vt::MigrationProgress;
using vt::MigrationService;
using vt::firestore::Value;
using vt::firestore::ValueArray;
using vt::firestore::ValueMap;
using vt::test::FakeFirebaseAuth;
using vt::test::FakeFirestore;
using vt::test::rawExec;
using vt::test::rawRows;
using vt::test::wait;

namespace {

const QString kUid = QStringLiteral("u1");
const char* kFlag = "firestore_to_local_migration_complete_u1";
const char* kLegacy = "firestore_to_local_migration_complete";

QString doc(const char* collection, const QString& id) {
  return QStringLiteral("users/") + kUid + QLatin1Char('/') + QLatin1String(collection) +
         QLatin1Char('/') + id;
}

ValueMap fullBlock(const QString& title) {
  return ValueMap{{"title", title},
                  {"category", "growth"},
                  {"priority", 1},
                  {"startAt", "2026-03-09T09:00:00.000Z"},
                  {"endAt", "2026-03-09T10:00:00.000Z"},
                  {"startAtMs", 1},
                  {"status", "planned"},
                  {"createdAt", "2026-03-01T00:00:00.000Z"},
                  {"updatedAt", "2026-03-02T00:00:00.000Z"}};
}

QByteArray fileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

struct Fixture {
  FakeFirestore service;
  std::shared_ptr<FakeFirebaseAuth> auth = std::make_shared<FakeFirebaseAuth>();
  QTemporaryDir dir;
  QString dbPath = dir.filePath(QStringLiteral("vantrel.sqlite"));
  std::shared_ptr<vt::AppDatabase> db =
      std::make_shared<vt::AppDatabase>(vt::AppDatabase::openConnectionAt(dbPath));
  std::shared_ptr<vt::SharedPreferences> prefs =
      wait(vt::SharedPreferences::open(dir.filePath(QStringLiteral("prefs.json"))));
  std::unique_ptr<MigrationService> migration;
  std::vector<MigrationProgress> steps;

  explicit Fixture(std::chrono::milliseconds readLimit = std::chrono::seconds(15)) {
    auth->signIn(kUid, QStringLiteral("u1@example.com"));
    wait(prefs->setString(QStringLiteral("current_db_owner_uid"), kUid));
    migration = std::make_unique<MigrationService>(db, prefs, service.client(), auth,
                                                   MigrationService::Options{readLimit});
    // The schema exists before any test looks at the file.
    (void)wait(db->count(db->localCycles()));
  }

  void userDoc() { service.deliverChange(QStringLiteral("users/") + kUid, {{"uid", kUid}}); }

  FirestoreToLocalSyncResult migrate() {
    return wait(migration->migrateIfNeededWithResult(
        kUid, [this](const MigrationProgress& p) { steps.push_back(p); }));
  }

  // The error text of a migration expected to fail, or "" when it succeeded.
  QString migrateFailure() {
    try {
      (void)migrate();
    } catch (const std::exception& error) {
      return QString::fromUtf8(error.what());
    }
    return {};
  }

  QStringList rows(const char* sql) { return rawRows(dbPath, QLatin1String(sql)); }
};

const std::vector<MigrationProgress> kAllSteps{{1, 5, QStringLiteral("Cycles")},
                                               {2, 5, QStringLiteral("Weekly Templates")},
                                               {3, 5, QStringLiteral("Time Blocks")},
                                               {4, 5, QStringLiteral("Sleep")},
                                               {5, 5, QStringLiteral("Reviews")}};

}  // namespace

class MigrationServiceTest : public QObject {
  Q_OBJECT

 private slots:
  // ---- Flags ----

  void completeFlag_data() {
    QTest::addColumn<int>("perUser");  // -1 unset, 0 false, 1 true
    QTest::addColumn<int>("legacy");
    QTest::addColumn<bool>("complete");
    QTest::newRow("neither set") << -1 << -1 << false;
    QTest::newRow("only the older flag true") << -1 << 1 << true;
    QTest::newRow("only the older flag false") << -1 << 0 << false;
    QTest::newRow("per-user true") << 1 << -1 << true;
    QTest::newRow("per-user false wins over the older flag") << 0 << 1 << false;
    QTest::newRow("per-user true, older false") << 1 << 0 << true;
  }
  void completeFlag() {
    QFETCH(int, perUser);
    QFETCH(int, legacy);
    QFETCH(bool, complete);
    Fixture f;
    if (perUser >= 0) wait(f.prefs->setBool(QLatin1String(kFlag), perUser == 1));
    if (legacy >= 0) wait(f.prefs->setBool(QLatin1String(kLegacy), legacy == 1));
    QCOMPARE(f.migration->isMigrationCompleteForUser(kUid), complete);
    QCOMPARE(f.migration->isMigrationCompleteForUser(QStringLiteral("u2")), legacy == 1);
  }

  // A device that carries the older flag: the reset for a new owner and the gate's repair make
  // the next run import instead of skipping.
  void resetAndRepairImportDespiteOlderFlag() {
    Fixture f;
    wait(f.prefs->setBool(QLatin1String(kLegacy), true));
    f.userDoc();
    f.service.deliverChange(doc("cycles", "c1"), {{"title", "Q1"}});
    QCOMPARE(f.migrate().operation, QStringLiteral("migration_skipped_complete"));

    wait(vt::resetLocalPlannerStateForUser(*f.db, *f.prefs, kUid));
    QCOMPARE(f.prefs->getBool(QLatin1String(kFlag)), std::optional<bool>(false));
    QCOMPARE(f.migrate().operation, QStringLiteral("migration"));
    QCOMPARE(f.rows("SELECT id FROM local_cycles"), QStringList{"c1"});

    wait(vt::markMigrationIncompleteForUser(*f.prefs, kUid));
    QVERIFY(!f.migration->isMigrationCompleteForUser(kUid));
    QCOMPARE(f.migrate().operation, QStringLiteral("migration"));
  }

  // ---- Skipped runs ----

  void noUserDocumentMarksComplete() {
    Fixture f;
    vt::log::Capture log;
    const auto first = f.migrate();
    QCOMPARE(first.operation, QStringLiteral("migration_no_user_doc"));
    QVERIFY(first.skipped);
    QVERIFY(first.collections.empty());
    QCOMPARE(f.prefs->getBool(QLatin1String(kFlag)), std::optional<bool>(true));
    const auto second = f.migrate();
    QCOMPARE(second.operation, QStringLiteral("migration_skipped_complete"));
    QVERIFY(second.skipped);
    QVERIFY(second.toLogLine().endsWith(QStringLiteral(" collections=[]")));
    QVERIFY(f.steps.empty());
    QVERIFY(!log.contains(QStringLiteral("[MigrationResult]")));
    QVERIFY(!log.contains(QStringLiteral("Migration failed")));
  }

  // ---- The import ----

  void importsRowsWithDefaults() {
    Fixture f;
    f.userDoc();
    f.service.deliverChange(doc("cycles", "c1"), {{"cycleIndex", 2.9},
                                                  {"startDate", "2026-01-05"},
                                                  {"goalTodos", ValueArray{Value("a")}},
                                                  {"habitItems", Value("not a list")}});
    f.service.deliverChange(doc("weeklyTemplates", "2026-03-09"),
                            {{"weekKey", "2099-01-01"}, {"dontForget", ValueArray{}}});
    ValueMap bare{{"startAt", "2026-03-09T09:00:00"}, {"endAt", "2026-03-09T10:00:00.000Z"}};
    f.service.deliverChange(doc("timeBlocks", "b1"), bare);
    f.service.deliverChange(doc("sleep", "s1"),
                            {{"dayKey", "2026-03-08"}, {"date", "2026-03-01"}, {"hours", 7}});
    f.service.deliverChange(doc("sleep", "s2"), {{"date", "2026-03-02"}});
    f.service.deliverChange(doc("sleep", "2026-03-03"), {{"hours", 6.5}});
    f.service.deliverChange(doc("reviews", "r1"), {{"overallAchievement", "ok"}});
    vt::log::Capture log;

    const auto result = f.migrate();

    QCOMPARE(result.operation, QStringLiteral("migration"));
    QVERIFY(!result.skipped);
    QCOMPARE(result.collections.size(), std::size_t(5));
    QCOMPARE(result.totalServerCount(), 7);
    QCOMPARE(result.totalLocalWrittenCount(), 7);
    QCOMPARE(result.localAfter.total(), 7);
    QCOMPARE(f.steps, kAllSteps);
    QCOMPARE(f.prefs->getBool(QLatin1String(kFlag)), std::optional<bool>(true));

    QCOMPARE(f.rows("SELECT cycle_index, title, start_date, status, goal, goal_todos, habit_items "
                    "FROM local_cycles"),
             QStringList{R"(2||2026-01-05|active||["a"]|"not a list")"});
    QCOMPARE(f.rows("SELECT id, week_key FROM local_weekly_templates"),
             QStringList{"2026-03-09|2026-03-09"});
    const QString local = QString::number(
        vt::DateTime::tryParse(QStringLiteral("2026-03-09T09:00:00"))->millisecondsSinceEpoch());
    QCOMPARE(f.rows("SELECT title, category, priority, status, start_at_ms, end_at_ms, notes "
                    "FROM local_time_blocks"),
             QStringList{QStringLiteral("Untitled|impact_direct|2|planned|") + local +
                         QStringLiteral("|1773050400000|NULL")});
    QCOMPARE(f.rows("SELECT id, date, hours FROM local_sleep ORDER BY id"),
             (QStringList{"2026-03-03|2026-03-03|6.5", "s1|2026-03-08|7.0", "s2|2026-03-02|0.0"}));
    QCOMPARE(f.rows("SELECT id, cycle_key, data FROM local_reviews"),
             QStringList{R"(r1|r1|{"overallAchievement":"ok"})"});

    const QStringList lines = log.lines().filter(QStringLiteral("[MigrationResult] "));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines[0].startsWith(QStringLiteral(
                 "[MigrationResult] operation=migration uid=u1 skipped=false totalServer=7 "
                 "totalLocalWritten=7 localBefore={cycles: 0, weeklyTemplates: 0, timeBlocks: 0, "
                 "sleep: 0, reviews: 0, total: 0} localAfter={cycles: 1, weeklyTemplates: 1, "
                 "timeBlocks: 1, sleep: 3, reviews: 1, total: 7} durationMs=")),
             qPrintable(lines[0]));
    QVERIFY(lines[0].contains(QStringLiteral(" collections=[cycles:server=1,localWritten=1,ms=")));
    QVERIFY(lines[0].contains(QStringLiteral(" | reviews:server=1,localWritten=1,ms=")));
    QVERIFY(lines[0].endsWith(QStringLiteral(",failures=0]")));
  }

  // Rows are overwritten by id whatever their times; columns the import does not write stay.
  void overwritesExistingRowsKeepingOtherColumns() {
    Fixture f;
    QVERIFY(rawExec(f.dbPath,
                    "INSERT INTO local_time_blocks (id, title, category, priority, start_at, "
                    "end_at, start_at_ms, end_at_ms, status, created_at, updated_at, notes) "
                    "VALUES ('b1', 'local', 'life', 3, 'x', 'x', 0, 0, 'planned', "
                    "'2030-01-01', '2030-01-01', 'my note')"));
    f.userDoc();
    f.service.deliverChange(doc("timeBlocks", "b1"), fullBlock(QStringLiteral("cloud")));
    (void)f.migrate();
    QCOMPARE(f.rows("SELECT title, category, updated_at, notes FROM local_time_blocks"),
             QStringList{"cloud|growth|2026-03-02T00:00:00.000Z|my note"});
  }

  void malformedDocumentsAreSkipped() {
    Fixture f;
    f.userDoc();
    for (int i = 0; i < 3; ++i) {
      f.service.deliverChange(doc("timeBlocks", QStringLiteral("ok%1").arg(i)),
                              fullBlock(QStringLiteral("good")));
    }
    ValueMap badTime = fullBlock(QStringLiteral("bad"));
    badTime["startAt"] = Value("next tuesday");
    f.service.deliverChange(doc("timeBlocks", "badTime"), badTime);
    f.service.deliverChange(doc("cycles", "badTitle"), {{"title", 12}});
    f.service.deliverChange(doc("cycles", "c1"), {{"title", "fine"}});
    vt::log::Capture log;

    const auto result = f.migrate();

    QCOMPARE(result.operation, QStringLiteral("migration"));
    QCOMPARE(result.totalSkippedCount(), 2);
    QCOMPARE(result.collections[0].skippedCount, 1);
    QCOMPARE(result.collections[2].skippedCount, 1);
    QCOMPARE(result.totalServerCount(), 6);
    QCOMPARE(result.totalLocalWrittenCount(), 4);
    QVERIFY(!result.hasFailures());
    QCOMPARE(f.rows("SELECT id FROM local_time_blocks ORDER BY id"),
             (QStringList{"ok0", "ok1", "ok2"}));
    QCOMPARE(f.rows("SELECT id FROM local_cycles"), QStringList{"c1"});
    QVERIFY(
        log.contains(QStringLiteral("Migration skipped malformed timeBlock badTime: field "
                                    "\"startAt\" is not an ISO-8601 date-time: next tuesday")));
    QVERIFY(log.contains(QStringLiteral(
        "Migration skipped malformed cycle badTitle: field \"title\" is not a text")));
    QVERIFY(result.toLogLine().endsWith(QStringLiteral(" malformedSkipped=2")));
    QCOMPARE(f.prefs->getBool(QLatin1String(kFlag)), std::optional<bool>(true));
  }

  // ---- All or nothing ----

  void failedRowRollsBackByteForByte() {
    Fixture f;
    QVERIFY(rawExec(f.dbPath,
                    "INSERT INTO local_cycles (id, cycle_index, title, start_date, end_date, "
                    "status, goal, goal_todos, habit_items, created_at, updated_at) VALUES "
                    "('c1', 1, 'before', 'a', 'b', 'active', '', '[]', '[]', 'x', 'x');"
                    "CREATE TRIGGER refuse_bad BEFORE INSERT ON local_time_blocks "
                    "WHEN NEW.id = 'bad' BEGIN SELECT RAISE(ABORT, 'injected refusal'); END;"));
    f.userDoc();
    f.service.deliverChange(doc("cycles", "c1"), {{"title", "after"}});
    f.service.deliverChange(doc("cycles", "c2"), {{"title", "new"}});
    f.service.deliverChange(doc("timeBlocks", "bad"), fullBlock(QStringLiteral("x")));
    f.service.deliverChange(doc("timeBlocks", "good"), fullBlock(QStringLiteral("y")));
    f.service.deliverChange(doc("reviews", "r1"), {{"a", 1}});
    const QByteArray before = fileBytes(f.dbPath);
    QVERIFY(!before.isEmpty());
    vt::log::Capture log;

    const QString error = f.migrateFailure();

    QVERIFY2(error.startsWith(QStringLiteral("MigrationException(1 failures): timeBlocks/bad: ")),
             qPrintable(error));
    QVERIFY(error.contains(QStringLiteral("injected refusal")));
    QCOMPARE(fileBytes(f.dbPath), before);
    QCOMPARE(f.steps, kAllSteps);
    QVERIFY(!f.prefs->containsKey(QLatin1String(kFlag)));
    QVERIFY(log.contains(QStringLiteral("Failed to migrate timeBlock bad: ")));
    QVERIFY(log.contains(QStringLiteral("Migration failed: MigrationException(1 failures)")));
    QVERIFY(!log.contains(QStringLiteral("[MigrationResult]")));
    // Nothing was held open: the database takes writes at once.
    QVERIFY(rawExec(f.dbPath, "DROP TRIGGER refuse_bad"));
    QCOMPARE(f.migrate().operation, QStringLiteral("migration"));
    QCOMPARE(f.rows("SELECT title FROM local_cycles ORDER BY id"), (QStringList{"after", "new"}));
  }

  void exceptionListsEveryFailure() {
    vt::MigrationException e({{"timeBlocks", "b1", "bad start"}, {"sleep", "s1", "no"}});
    QCOMPARE(QString::fromUtf8(e.what()),
             QStringLiteral("MigrationException(2 failures): timeBlocks/b1: bad start, "
                            "sleep/s1: no"));
  }

  // A sign-out or another sign-in while the cloud is read: nothing is written, nothing marked.
  void changeOfUserWhileReadingWritesNothing_data() {
    QTest::addColumn<bool>("otherUser");
    QTest::newRow("sign-out") << false;
    QTest::newRow("another account signs in") << true;
  }
  void changeOfUserWhileReadingWritesNothing() {
    QFETCH(bool, otherUser);
    Fixture f;
    f.userDoc();
    f.service.deliverChange(doc("cycles", "c1"), {{"title", "x"}});
    f.service.deliverChange(doc("reviews", "r1"), {{"a", 1}});
    const QByteArray before = fileBytes(f.dbPath);
    bool changed = false;
    auto change = [&]() {
      if (changed) return;
      changed = true;
      if (otherUser) {
        f.auth->signIn(QStringLiteral("u2"));
      } else {
        f.auth->signOutNow();
      }
    };
    std::vector<MigrationProgress> seen;
    vt::log::Capture log;
    QString error;
    try {
      (void)wait(f.migration->migrateIfNeededWithResult(kUid, [&](const MigrationProgress& p) {
        seen.push_back(p);
        if (p.step == 3) change();
      }));
    } catch (const vt::Error& e) {
      error = e.message();
      QCOMPARE(e.code(), std::string("migration_abandoned"));
    }
    QVERIFY2(error.contains(QStringLiteral("abandoned")), qPrintable(error));
    QCOMPARE(fileBytes(f.dbPath), before);
    QVERIFY(!f.prefs->containsKey(QLatin1String(kFlag)));
    QVERIFY(log.contains(QStringLiteral("Migration failed: Migration for uid=u1 abandoned")));
  }

  void ownerChangedWritesNothing() {
    Fixture f;
    f.userDoc();
    f.service.deliverChange(doc("cycles", "c1"), {{"title", "x"}});
    wait(f.prefs->setString(QStringLiteral("current_db_owner_uid"), QStringLiteral("u2")));
    QVERIFY(f.migrateFailure().contains(QStringLiteral("abandoned")));
    QCOMPARE(f.rows("SELECT count(*) FROM local_cycles"), QStringList{"0"});
  }

  // A read that never answers ends at the time limit; the user document's failure comes before
  // any import and without the "Migration failed: " line.
  void readTimeOut_data() {
    QTest::addColumn<bool>("userDocExists");
    QTest::addColumn<bool>("failedLine");
    QTest::newRow("user document") << false << false;
    QTest::newRow("a collection") << true << true;
  }
  void readTimeOut() {
    QFETCH(bool, userDocExists);
    QFETCH(bool, failedLine);
    Fixture f(std::chrono::milliseconds(300));
    if (userDocExists) {
      f.userDoc();
      f.service.deliverChange(doc("cycles", "c1"), {{"title", "x"}});
    }
    const QByteArray before = fileBytes(f.dbPath);
    vt::log::Capture log;
    QString error;
    std::string code;
    if (!userDocExists) f.service.answerNever(true);
    try {
      // With a user document, the reads hang from the second collection on.
      (void)wait(f.migration->migrateIfNeededWithResult(
          kUid, [&](const MigrationProgress&) { f.service.answerNever(true); }));
    } catch (const vt::Error& e) {
      error = e.message();
      code = e.code();
    }
    f.service.answerNever(false);
    QCOMPARE(code, std::string("timeout"));
    QVERIFY2(error.contains(QStringLiteral("timed out after 300 ms")), qPrintable(error));
    QCOMPARE(log.contains(QStringLiteral("Migration failed: ")), failedLine);
    QCOMPARE(fileBytes(f.dbPath), before);
    QVERIFY(!f.prefs->containsKey(QLatin1String(kFlag)));
  }
};

QTEST_GUILESS_MAIN(MigrationServiceTest)
#include "migration_service_test.moc"
