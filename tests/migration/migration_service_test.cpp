// The cloud-to-local migration against the in-process fake Firestore service: the flag rules, the
// rows and their defaults, progress steps, results and log lines, malformed documents skipped, and
// the all-or-nothing rules (a failed row, a time-out, a change of user while reading) that leave
// the local database file byte-for-byte as it was.

#include "data/services/migration_service.h"
#include "core/utils/clock.h"
#include "core/utils/date_time.h"
#include "data/local/app_database.h"
#include "data/local/sync_outbox.h"
#include "data/services/local_planner_reset.h"
#include "data/services/sync_documents.h"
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

// One user for the whole suite. The per-user flag key is the older key plus "_u1", so a test that
// stores both writes two separate entries.
const QString kUid = QStringLiteral("u1");
const char* kFlag = "firestore_to_local_migration_complete_u1";
const char* kLegacy = "firestore_to_local_migration_complete";

// Builds the four-part document path, so doc("cycles", "c1") gives "users/u1/cycles/c1". Its first
// two parts are the path userDoc() delivers, which ties the collections to that user.
QString doc(const char* collection, const QString& id) {
  return QStringLiteral("users/") + kUid + QLatin1Char('/') + QLatin1String(collection) +
         QLatin1Char('/') + id;
}

// A block with every value the import needs to avoid its defaults. The startAtMs of 1 disagrees
// with startAt on purpose: stored rows must show 1773046800000, which proves that start_at_ms is
// worked out from the startAt text and not copied from the cloud field.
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

// Gives an empty array when the file cannot be opened. Two failed reads would compare equal, which
// is why failedRowRollsBackByteForByte first checks that its earlier copy is not empty.
QByteArray fileBytes(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// Everything one test needs, on a fresh temporary directory. The order of the members matters: dir
// must exist before dbPath, db and prefs use it, and since members are destroyed in reverse, the
// migration and the database handles are let go before dir removes the files.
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

  // Puts the fixture in the state where an import is allowed: the signed-in user and the stored
  // database owner are both u1. Changing either one makes a run end as abandoned, as later tests
  // show. The limit can be shortened so that time-out tests end quickly.
  explicit Fixture(std::chrono::milliseconds readLimit = std::chrono::seconds(15)) {
    auth->signIn(kUid, QStringLiteral("u1@example.com"));
    wait(prefs->setString(QStringLiteral("current_db_owner_uid"), kUid));
    migration = std::make_unique<MigrationService>(db, prefs, service.client(), auth,
                                                   MigrationService::Options{readLimit});
    // The schema exists before any test looks at the file.
    (void)wait(db->count(db->localCycles()));
  }

  // Makes the user document exist. Without it a run stops early with "migration_no_user_doc" and
  // imports no collection.
  void userDoc() { service.deliverChange(QStringLiteral("users/") + kUid, {{"uid", kUid}}); }

  // Runs the migration to its end and records its progress. The steps are appended and never
  // cleared, so a test that migrates twice sees the steps of both runs in one list.
  FirestoreToLocalSyncResult migrate() {
    return wait(migration->migrateIfNeededWithResult(
        kUid, [this](const MigrationProgress& p) { steps.push_back(p); }));
  }

  // The error text of a migration expected to fail, or "" when it succeeded.
  QString migrateFailure() {
    // Any std::exception is turned into its text, so callers can look for a prefix or a phrase. An
    // empty text matches none of these, so a run that wrongly succeeds fails the test as well.
    try {
      (void)migrate();
    } catch (const std::exception& error) {
      return QString::fromUtf8(error.what());
    }
    return {};
  }

  // Reads the database file by its path instead of through db, so tests see what was really
  // stored. In the expected texts, columns are joined by "|", SQL null shows as NULL and an empty
  // text shows as nothing between two bars.
  QStringList rows(const char* sql) { return rawRows(dbPath, QLatin1String(sql)); }
};

// The steps a full run reports, in order. The collections of a result follow the same order, which
// is why tests use index 0 for cycles and index 2 for time blocks.
const std::vector<MigrationProgress> kAllSteps{{1, 5, QStringLiteral("Cycles")},
                                               {2, 5, QStringLiteral("Weekly Templates")},
                                               {3, 5, QStringLiteral("Time Blocks")},
                                               {4, 5, QStringLiteral("Sleep")},
                                               {5, 5, QStringLiteral("Reviews")}};

}  // namespace

// Qt Test runs a slot once for each row added by the slot of the same name ending in _data. Tests
// that need storage build their own Fixture inside the slot, so no rows, flags or sign-in state
// pass from one run to the next.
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
    // A value of -1 leaves the key absent, which differs from a stored false: an absent per-user
    // flag lets the older flag decide, while a stored false overrules it.
    if (perUser >= 0) wait(f.prefs->setBool(QLatin1String(kFlag), perUser == 1));
    if (legacy >= 0) wait(f.prefs->setBool(QLatin1String(kLegacy), legacy == 1));
    QCOMPARE(f.migration->isMigrationCompleteForUser(kUid), complete);
    // No row stores a flag for u2, so its answer rests on the older flag alone. With perUser 0 and
    // legacy 1, u1 is incomplete while u2 is complete.
    QCOMPARE(f.migration->isMigrationCompleteForUser(QStringLiteral("u2")), legacy == 1);
  }

  // A device that carries the older flag: the reset for a new owner and the gate's repair make
  // the next run import instead of skipping.
  void resetAndRepairImportDespiteOlderFlag() {
    Fixture f;
    wait(f.prefs->setBool(QLatin1String(kLegacy), true));
    f.userDoc();
    f.service.deliverChange(doc("cycles", "c1"), {{"title", "Q1"}});
    // Only the older flag is set here, and that is enough to skip the run even though the cloud
    // holds a cycle.
    QCOMPARE(f.migrate().operation, QStringLiteral("migration_skipped_complete"));

    // The reset has to store an explicit false. Merely removing the per-user key would let the
    // older true flag take over again, and the next run would skip with an empty database.
    wait(vt::resetLocalPlannerStateForUser(*f.db, *f.prefs, kUid));
    QCOMPARE(f.prefs->getBool(QLatin1String(kFlag)), std::optional<bool>(false));
    QCOMPARE(f.migrate().operation, QStringLiteral("migration"));
    QCOMPARE(f.rows("SELECT id FROM local_cycles"), QStringList{"c1"});

    // The import just above finished and so marked the user complete again. The repair must undo
    // that without a full reset, and the run after it must import once more.
    wait(vt::markMigrationIncompleteForUser(*f.prefs, kUid));
    QVERIFY(!f.migration->isMigrationCompleteForUser(kUid));
    QCOMPARE(f.migrate().operation, QStringLiteral("migration"));
  }

  // ---- Skipped runs ----

  void noUserDocumentMarksComplete() {
    Fixture f;
    vt::log::Capture log;
    // With no user document there is nothing to import, yet the run counts as done: it stores the
    // flag, so the second call is skipped by the flag and does not depend on the document.
    const auto first = f.migrate();
    QCOMPARE(first.operation, QStringLiteral("migration_no_user_doc"));
    QVERIFY(first.skipped);
    QVERIFY(first.collections.empty());
    QCOMPARE(f.prefs->getBool(QLatin1String(kFlag)), std::optional<bool>(true));
    const auto second = f.migrate();
    QCOMPARE(second.operation, QStringLiteral("migration_skipped_complete"));
    QVERIFY(second.skipped);
    QVERIFY(second.toLogLine().endsWith(QStringLiteral(" collections=[]")));
    // Neither run reached a collection, so the progress callback was never called, and no result
    // line was logged for either of them.
    QVERIFY(f.steps.empty());
    QVERIFY(!log.contains(QStringLiteral("[MigrationResult]")));
    QVERIFY(!log.contains(QStringLiteral("Migration failed")));
  }

  // ---- The import ----

  void importsRowsWithDefaults() {
    Fixture f;
    f.userDoc();
    // Each document here leaves out or bends some fields. For this cycle, 2.9 is cut to 2 and not
    // rounded, the missing title becomes empty, and habitItems is kept as the JSON text "not a
    // list" although it is no list.
    f.service.deliverChange(doc("cycles", "c1"), {{"cycleIndex", 2.9},
                                                  {"startDate", "2026-01-05"},
                                                  {"goalTodos", ValueArray{Value("a")}},
                                                  {"habitItems", Value("not a list")}});
    // The week in the field disagrees with the document id, and the id wins: week_key is stored as
    // 2026-03-09, not 2099-01-01.
    f.service.deliverChange(doc("weeklyTemplates", "2026-03-09"),
                            {{"weekKey", "2099-01-01"}, {"dontForget", ValueArray{}}});
    // startAt has no zone and is read as local time, while endAt ends in Z and is UTC. The pair
    // checks both readings in one row.
    ValueMap bare{{"startAt", "2026-03-09T09:00:00"}, {"endAt", "2026-03-09T10:00:00.000Z"}};
    f.service.deliverChange(doc("timeBlocks", "b1"), bare);
    // The three sleep documents cover the order in which the date is chosen: dayKey first, then
    // date, then the document id. So s1 gets 2026-03-08 though its date says 2026-03-01, and
    // missing hours become 0.0.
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
    // One cycle, one template, one block, three sleep entries and one review make 7. As nothing is
    // malformed and the tables began empty, the server count, the written count and the rows
    // afterwards all agree.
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
    // The expected start depends on the time zone of the machine running the test, so it is worked
    // out with the same parser. The end is in UTC and can stand as the fixed number 1773050400000.
    const QString local = QString::number(
        vt::DateTime::tryParse(QStringLiteral("2026-03-09T09:00:00"))->millisecondsSinceEpoch());
    QCOMPARE(f.rows("SELECT title, category, priority, status, start_at_ms, end_at_ms, notes "
                    "FROM local_time_blocks"),
             QStringList{QStringLiteral("Untitled|impact_direct|2|planned|") + local +
                         QStringLiteral("|1773050400000|NULL")});
    QCOMPARE(f.rows("SELECT id, date, hours FROM local_sleep ORDER BY id"),
             (QStringList{"2026-03-03|2026-03-03|6.5", "s1|2026-03-08|7.0", "s2|2026-03-02|0.0"}));
    // A review without a cycleKey takes its document id as cycle_key, and the whole document is
    // kept as JSON in data.
    QCOMPARE(f.rows("SELECT id, cycle_key, data FROM local_reviews"),
             QStringList{R"(r1|r1|{"overallAchievement":"ok"})"});

    // Exactly one result line is expected. Its durations change from run to run, so the checks
    // cover the text before, between and after the timings and never the whole line.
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
    // The local row carries the year 2030, later than the cloud's 2026, so an import that kept the
    // newer side would leave it alone. The insert can run here because the Fixture has already
    // made the schema.
    QVERIFY(rawExec(f.dbPath,
                    "INSERT INTO local_time_blocks (id, title, category, priority, start_at, "
                    "end_at, start_at_ms, end_at_ms, status, created_at, updated_at, notes) "
                    "VALUES ('b1', 'local', 'life', 3, 'x', 'x', 0, 0, 'planned', "
                    "'2030-01-01', '2030-01-01', 'my note')"));
    f.userDoc();
    f.service.deliverChange(doc("timeBlocks", "b1"), fullBlock(QStringLiteral("cloud")));
    (void)f.migrate();
    // The cloud values replace the title, category and time in spite of the older updated_at. The
    // note survives, which shows that an existing row is updated in place and not deleted and
    // inserted anew.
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
    // A good block with one field spoiled, so that startAt is the only possible reason for
    // skipping it.
    ValueMap badTime = fullBlock(QStringLiteral("bad"));
    badTime["startAt"] = Value("next tuesday");
    f.service.deliverChange(doc("timeBlocks", "badTime"), badTime);
    f.service.deliverChange(doc("cycles", "badTitle"), {{"title", 12}});
    f.service.deliverChange(doc("cycles", "c1"), {{"title", "fine"}});
    vt::log::Capture log;

    const auto result = f.migrate();

    QCOMPARE(result.operation, QStringLiteral("migration"));
    // The skips are one cycle and one block. The server count still includes them: 4 blocks and 2
    // cycles make 6, of which 3 blocks and 1 cycle are written.
    QCOMPARE(result.totalSkippedCount(), 2);
    QCOMPARE(result.collections[0].skippedCount, 1);
    QCOMPARE(result.collections[2].skippedCount, 1);
    QCOMPARE(result.totalServerCount(), 6);
    QCOMPARE(result.totalLocalWrittenCount(), 4);
    // A skipped document is not a failure. The run still commits and marks the user complete,
    // unlike a row the database refuses, which undoes the whole import.
    QVERIFY(!result.hasFailures());
    QCOMPARE(f.rows("SELECT id FROM local_time_blocks ORDER BY id"),
             (QStringList{"ok0", "ok1", "ok2"}));
    QCOMPARE(f.rows("SELECT id FROM local_cycles"), QStringList{"c1"});
    QVERIFY(
        log.contains(QStringLiteral("Migration skipped malformed timeBlock badTime: field "
                                    "\"startAt\" is not an ISO-8601 date-time: next tuesday")));
    QVERIFY(log.contains(QStringLiteral(
        "Migration skipped malformed cycle badTitle: field \"title\" is not a text")));
    // This ending appears when something was skipped. In importsRowsWithDefaults, where nothing
    // was, the line ends with the list of collections.
    QVERIFY(result.toLogLine().endsWith(QStringLiteral(" malformedSkipped=2")));
    QCOMPARE(f.prefs->getBool(QLatin1String(kFlag)), std::optional<bool>(true));
  }

  // Every collection with awkward values, blocks in several conversion slices with a malformed
  // one in two of them, and a change still waiting in the outbox: every column of every row and
  // the versions, whether the collections are read one by one or together.
  void storedRowsColumnForColumn_data() {
    QTest::addColumn<bool>("together");
    QTest::newRow("read one by one") << false;
    QTest::newRow("read together") << true;
  }
  void storedRowsColumnForColumn() {
    QFETCH(bool, together);
    // Fixes the current time before anything runs. Fields that fall back to "now" then hold
    // 2026-04-01T08:30:00.000Z, so whole rows can be compared as text.
    vt::Clock::Override clock(vt::DateTime::utc(2026, 4, 1, 8, 30));
    Fixture f;
    if (together) {
      std::shared_ptr<vt::firestore::Firestore> client = f.service.client();
      MigrationService::Options options;
      // The replacement reader is a coroutine. It takes uid by value so that its frame owns a copy
      // across each co_await, and it captures the client by value, which lives in the function
      // object the migration keeps in its options.
      options.readCollections =
          [client](QString uid) -> QCoro::Task<std::optional<vt::MigrationCollectionsRead>> {
        // The snapshots are pushed in this order, the same as in kAllSteps. They carry no name of
        // their own here, so keep the order if a collection is added.
        static constexpr const char* kNames[] = {"cycles", "weeklyTemplates", "timeBlocks", "sleep",
                                                 "reviews"};
        vt::MigrationCollectionsRead read;
        for (const char* name : kNames) {
          auto get = client
                         ->collection(QStringLiteral("users/") + uid + QLatin1Char('/') +
                                      QLatin1String(name))
                         .get();
          vt::firestore::QuerySnapshot snapshot = co_await std::move(get);
          // As a first snapshot lists them: every document as added, nothing else.
          snapshot.changes.clear();
          for (vt::firestore::DocumentSnapshot& d : snapshot.docs) {
            snapshot.changes.push_back({vt::firestore::DocumentChange::Type::added, d, -1, -1});
          }
          // The documents were copied into changes above, so docs can be emptied. After this the
          // importer can find them only through the changes, and an importer that read docs alone
          // would store nothing.
          snapshot.docs.clear();
          read.snapshots.push_back(std::move(snapshot));
        }
        co_return read;
      };
      // Replaces the service the Fixture made, on the same database, preferences and sign-in. Both
      // rows of the test must then reach identical results.
      f.migration = std::make_unique<MigrationService>(f.db, f.prefs, f.service.client(), f.auth,
                                                       std::move(options));
    }
    f.userDoc();
    // Tries text that is hard to store: quotes, a backslash, a line break, Korean and an emoji. An
    // explicit null goal becomes empty text, endDate keeps its +09:00 offset as written, and JSON
    // keys come out sorted, so "done" precedes "text".
    f.service.deliverChange(
        doc("cycles", "c1"),
        {{"cycleIndex", 3.0},
         {"title", "Q \"1\" \\ 한국어 🙂\nnext"},
         {"startDate", "2026-01-05"},
         {"endDate", "2026-04-05T00:00:00+09:00"},
         {"status", "done"},
         {"goal", Value()},
         {"goalTodos", ValueArray{Value(ValueMap{{"text", "ship"}, {"done", true}}), Value(1.5)}},
         {"habitItems", ValueMap{{"b", 2}, {"a", ValueArray{}}}},
         {"createdAt", "2026-01-01T00:00:00.000Z"}});
    // An empty document is valid, not malformed. It gives index 1, status active and empty lists,
    // and its start, end and both times fall back to the fixed clock.
    f.service.deliverChange(doc("cycles", "c2"), {});
    f.service.deliverChange(
        doc("weeklyTemplates", "2026-03-09"),
        {{"weekKey", "other"},
         {"z", ValueMap{{"y", ValueArray{Value(1), Value(0.1), Value(), Value(false)}}}},
         {"a", "🙂 \t tab"},
         {"updatedAt", "2026-03-01T00:00:00.000Z"}});
    f.service.deliverChange(doc("reviews", "r1"),
                            {{"cycleKey", "c1"}, {"keep", ValueMap{{"k", "한"}}}, {"n", -0.0}});
    // This number is 2^53 + 1, which a double cannot hold. Passing it through one would store
    // 9007199254740992, so the check proves that integers stay integers all the way into the JSON.
    f.service.deliverChange(doc("reviews", "r2"), {{"x", std::int64_t(9007199254740993)}});
    f.service.deliverChange(doc("sleep", "s1"),
                            {{"dayKey", "2026-03-08"}, {"date", "2026-03-01"}, {"hours", 7}});
    f.service.deliverChange(doc("sleep", "s2"), {{"date", "2026-03-02"}, {"hours", 6.25}});
    f.service.deliverChange(doc("sleep", "2026-03-03"), {});
    // Blocks b0000-b2599 in three slices, two awkward ones and a malformed one in two slices.
    for (int i = 0; i < 2600; ++i) {
      // The padding to four digits makes text order equal number order, which ORDER BY, min(id)
      // and max(id) below rely on.
      const QString id = QStringLiteral("b%1").arg(i, 4, 10, QLatin1Char('0'));
      ValueMap block = fullBlock(QStringLiteral("Block %1").arg(i));
      if (i == 10) block["title"] = Value(12);
      if (i == 2100) block["startAt"] = Value("soon");
      // Offsets and fractions of a second in one block. 09:00:00.5+01:00 is 08:00:00.5 UTC, stored
      // as 1773043200500, and the end's .123456 is cut to 123 ms. The end falls before the start,
      // and the block is imported all the same.
      if (i == 7) {
        block = ValueMap{{"startAt", "2026-03-09T09:00:00.5+01:00"},
                         {"endAt", "2026-03-09T10:30:00.123456+09:00"},
                         {"priority", 1.9},
                         {"title", "🙂 한국어"}};
      }
      f.service.deliverChange(doc("timeBlocks", id), block);
    }
    // A change of this device not yet sent stands over the cloud copy of b0005.
    auto record = [uid = kUid](vt::sql::Transaction& tx) {
      vt::SyncOutbox::record(tx, uid, QStringLiteral("timeBlocks"), QStringLiteral("b0005"),
                             vt::Json::parse(R"({"title":"Local title","status":"done"})"),
                             QStringLiteral("2026-04-01T08:00:00.000Z"));
    };
    // The outbox entry must be committed before the migration starts. It names only title and
    // status, so b0005 takes these two from the device and the rest from the cloud.
    wait(f.db->transaction(std::move(record)));
    vt::log::Capture log;

    const auto result = f.migrate();

    QCOMPARE(result.operation, QStringLiteral("migration"));
    QCOMPARE(f.steps, kAllSteps);
    // 2 cycles, 1 template, 2600 blocks, 3 sleep entries and 2 reviews make 2608. Less the two
    // malformed blocks, 2606 are written.
    QCOMPARE(result.totalServerCount(), 2608);
    QCOMPARE(result.totalLocalWrittenCount(), 2606);
    QCOMPARE(result.collections[2].skippedCount, 2);
    QVERIFY(log.contains(QStringLiteral(
        "Migration skipped malformed timeBlock b0010: field \"title\" is not a text")));
    QVERIFY(
        log.contains(QStringLiteral("Migration skipped malformed timeBlock b2100: field "
                                    "\"startAt\" is not an ISO-8601 date-time: soon")));
    QCOMPARE(f.rows("SELECT * FROM local_cycles ORDER BY id"),
             (QStringList{
                 "c1|3|Q \"1\" \\ 한국어 🙂\nnext|2026-01-05|2026-04-05T00:00:00+09:00|done||"
                 R"([{"done":true,"text":"ship"},1.5]|{"a":[],"b":2}|2026-01-01T00:00:00.000Z|)"
                 "2026-04-01T08:30:00.000Z",
                 "c2|1||2026-04-01T08:30:00.000Z|2026-04-01T08:30:00.000Z|active||[]|[]|"
                 "2026-04-01T08:30:00.000Z|2026-04-01T08:30:00.000Z"}));
    // The week_key column takes the document id while the JSON keeps the field's own "other", so
    // the stored document is not altered to match. The missing creation time comes from the clock
    // and the update time from the document.
    QCOMPARE(
        f.rows("SELECT * FROM local_weekly_templates"),
        QStringList{"2026-03-09|2026-03-09|" +
                    QStringLiteral(R"({"a":"🙂 \t tab","updatedAt":"2026-03-01T00:00:00.000Z",)"
                                   R"("weekKey":"other","z":{"y":[1,0.1,null,false]}})") +
                    "|2026-04-01T08:30:00.000Z|2026-03-01T00:00:00.000Z"});
    QCOMPARE(f.rows("SELECT * FROM local_reviews ORDER BY id"),
             (QStringList{R"(r1|c1|{"cycleKey":"c1","keep":{"k":"한"},"n":-0.0}|)"
                          "2026-04-01T08:30:00.000Z",
                          R"(r2|r2|{"x":9007199254740993}|2026-04-01T08:30:00.000Z)"}));
    QCOMPARE(f.rows("SELECT * FROM local_sleep ORDER BY id"),
             (QStringList{"2026-03-03|2026-03-03|0.0|2026-04-01T08:30:00.000Z",
                          "s1|2026-03-08|7.0|2026-04-01T08:30:00.000Z",
                          "s2|2026-03-02|6.25|2026-04-01T08:30:00.000Z"}));
    QCOMPARE(
        f.rows("SELECT * FROM local_time_blocks WHERE id IN ('b0005', 'b0007', 'b2599') "
               "ORDER BY id"),
        (QStringList{"b0005|Local title|growth|1|2026-03-09T09:00:00.000Z|2026-03-09T10:00:00.000Z|"
                     "1773046800000|1773050400000|done|2026-03-01T00:00:00.000Z|"
                     "2026-03-02T00:00:00.000Z|NULL|NULL|NULL",
                     "b0007|🙂 한국어|impact_direct|1|2026-03-09T09:00:00.5+01:00|"
                     "2026-03-09T10:30:00.123456+09:00|1773043200500|1773019800123|planned|"
                     "2026-04-01T08:30:00.000Z|2026-04-01T08:30:00.000Z|NULL|NULL|NULL",
                     "b2599|Block 2599|growth|1|2026-03-09T09:00:00.000Z|2026-03-09T10:00:00.000Z|"
                     "1773046800000|1773050400000|planned|2026-03-01T00:00:00.000Z|"
                     "2026-03-02T00:00:00.000Z|NULL|NULL|NULL"}));
    // Sums over all the blocks catch errors the sampled rows would miss. The starts are 2597 times
    // 1773046800000 plus 1773043200500 for b0007. The title lengths would be 24890 for plain
    // titles; b0007 takes off 2, the two skipped blocks 18, and the local title of b0005 adds 4,
    // giving 24874.
    QCOMPARE(f.rows("SELECT count(*), min(id), max(id), sum(start_at_ms), sum(length(title)), "
                    "group_concat(DISTINCT category), group_concat(DISTINCT updated_at) "
                    "FROM local_time_blocks"),
             QStringList{"2598|b0000|b2599|4606375582800500|24874|growth,impact_direct|"
                         "2026-03-02T00:00:00.000Z,2026-04-01T08:30:00.000Z"});
    QCOMPARE(f.rows("SELECT group_concat(id) FROM local_time_blocks WHERE id IN ('b0010', "
                    "'b2100', 'b1999', 'b2000', 'b2001')"),
             QStringList{"b1999,b2000,b2001"});
    // Every stored document has its cloud update time as its version, b0005 under its waiting
    // change too.
    QCOMPARE(f.rows("SELECT collection, count(*), count(DISTINCT update_time) > 1 FROM "
                    "local_sync_versions GROUP BY collection ORDER BY collection"),
             (QStringList{"cycles|2|1", "reviews|2|1", "sleep|3|1", "timeBlocks|2598|1",
                          "weeklyTemplates|1|0"}));
    // The stored version must be the update time of the cloud document itself. b0005 is checked
    // too because its row holds local values, yet its version still comes from the cloud.
    for (const char* id : {"b0005", "b0007"}) {
      auto read = f.service.client()->doc(doc("timeBlocks", QLatin1String(id))).get();
      const vt::firestore::DocumentSnapshot cloud = wait(std::move(read));
      QCOMPARE(f.rows(qPrintable(QStringLiteral("SELECT update_time FROM local_sync_versions "
                                                "WHERE doc_id = '") +
                                 QLatin1String(id) + QLatin1Char('\''))),
               QStringList{QString::number(vt::sync::updateTimeMicros(cloud.updateTime()))});
    }
  }

  // ---- All or nothing ----

  void failedRowRollsBackByteForByte() {
    Fixture f;
    // The trigger refuses only the block with id "bad". The existing cycle c1 gives the import
    // something to overwrite, so the rollback has to bring back an old value as well as drop new
    // rows.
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
    // Taken after the setup has written its row and trigger, so only the migration could cause a
    // difference.
    const QByteArray before = fileBytes(f.dbPath);
    QVERIFY(!before.isEmpty());
    vt::log::Capture log;

    const QString error = f.migrateFailure();

    QVERIFY2(error.startsWith(QStringLiteral("MigrationException(1 failures): timeBlocks/bad: ")),
             qPrintable(error));
    QVERIFY(error.contains(QStringLiteral("injected refusal")));
    QCOMPARE(fileBytes(f.dbPath), before);
    // All five steps are reported even though a block was refused, so progress tells how far the
    // run has come, not that its rows are stored for good.
    QCOMPARE(f.steps, kAllSteps);
    // The flag is absent, not false: a failed run leaves the preferences as they were, and the
    // next call tries again.
    QVERIFY(!f.prefs->containsKey(QLatin1String(kFlag)));
    QVERIFY(log.contains(QStringLiteral("Failed to migrate timeBlock bad: ")));
    QVERIFY(log.contains(QStringLiteral("Migration failed: MigrationException(1 failures)")));
    QVERIFY(!log.contains(QStringLiteral("[MigrationResult]")));
    // Nothing was held open: the database takes writes at once.
    QVERIFY(rawExec(f.dbPath, "DROP TRIGGER refuse_bad"));
    // The same service object is used for the second try, so a failed run must not leave it unable
    // to migrate.
    QCOMPARE(f.migrate().operation, QStringLiteral("migration"));
    QCOMPARE(f.rows("SELECT title FROM local_cycles ORDER BY id"), (QStringList{"after", "new"}));
  }

  void exceptionListsEveryFailure() {
    // Checks the message without any database: the count comes first, then each failure as
    // collection/id: reason, joined by commas.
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
    // The guard makes the change happen once, however often the callback runs.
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
        // The change comes at the third of five steps, when the run is under way but not finished.
        // A check of the user at the start alone would miss it and write u1's rows for somebody
        // else.
        if (p.step == 3) change();
      }));
    } catch (const vt::Error& e) {
      error = e.message();
      // The code tells an abandoned run from a time-out, which arrives as the same vt::Error type
      // with the code "timeout". If nothing is thrown, error stays empty and the check below
      // fails.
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
    // The sign-in is still u1 and only the stored owner differs, so this shows that the owner of
    // the database is checked apart from the signed-in user.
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
    // A short limit keeps the test quick, and the same 300 ms must appear in the error text.
    Fixture f(std::chrono::milliseconds(300));
    if (userDocExists) {
      f.userDoc();
      f.service.deliverChange(doc("cycles", "c1"), {{"title", "x"}});
    }
    const QByteArray before = fileBytes(f.dbPath);
    vt::log::Capture log;
    QString error;
    std::string code;
    // Without a user document the service goes silent before the run begins, so the very first
    // read is the one that times out.
    if (!userDocExists) f.service.answerNever(true);
    try {
      // With a user document, the reads hang from the second collection on.
      (void)wait(f.migration->migrateIfNeededWithResult(
          kUid, [&](const MigrationProgress&) { f.service.answerNever(true); }));
    } catch (const vt::Error& e) {
      error = e.message();
      code = e.code();
    }
    // Answers are switched back on before the checks, because a failing QCOMPARE returns from the
    // test at once and would skip anything placed after it.
    f.service.answerNever(false);
    QCOMPARE(code, std::string("timeout"));
    QVERIFY2(error.contains(QStringLiteral("timed out after 300 ms")), qPrintable(error));
    // Both cases give the same code and text and leave the file alone. They differ only in this
    // log line, which is written once the run has got past the user document.
    QCOMPARE(log.contains(QStringLiteral("Migration failed: ")), failedLine);
    QCOMPARE(fileBytes(f.dbPath), before);
    QVERIFY(!f.prefs->containsKey(QLatin1String(kFlag)));
  }
};

QTEST_GUILESS_MAIN(MigrationServiceTest)
#include "migration_service_test.moc"
