/*
 * Tests the planner's local SQLite store from two sides: through AppDatabase and its asynchronous
 * queries, and through raw SQL run on the same file. Upgrade tests build an older file with raw
 * SQL, let the first query open and upgrade it, then compare tables, indexes and rows with the
 * expected lists. Later tests cover the sync outbox's sequence numbers, the difference between
 * absent and null values in writes, live queries, and the row, value-set and table classes. Tests
 * that need a file take a new path or a temporary home folder, so they don't depend on each
 * other's data.
 */
#include "data/local/app_database.h"
#include "data/local/sync_outbox.h"
#include "platform/sql/data_type_error.h"
#include "platform/sql/invalid_data_error.h"
#include "platform/sql/sql_error.h"
#include "tests/support/raw_sqlite.h"
#include "tests/support/wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <functional>
#include <memory>
#include <tuple>

using vt::AppDatabase;
using vt::sql::Query;

using vt::test::rawExec;
using vt::test::rawRows;

namespace {

// JSON compared without the order of its keys.
nlohmann::json plain(const vt::Json& value) { return nlohmann::json::parse(value.dump()); }
// Expected values go through the same parser as actual ones, so both sides end up in the library's
// key-sorted type and compare by content alone.
nlohmann::json plain(const char* text) { return nlohmann::json::parse(text); }

QStringList tableInfo(const QString& path, const char* table) {
  return rawRows(path, QStringLiteral("PRAGMA table_info(%1)").arg(QLatin1String(table)));
}

// Includes indexes and the SQL text of each object, so two equal dumps mean that nothing was
// added, dropped or redefined between them. The fixed order keeps the lists comparable.
QStringList schemaDump(const QString& path) {
  return rawRows(path, QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY rowid"));
}

// Leaves indexes out on purpose: an opening may create or replace an index while the tables have
// to stay as they were, and the tests check those two things separately.
QStringList tablesDump(const QString& path) {
  return rawRows(path, QStringLiteral("SELECT type, name, sql FROM sqlite_master WHERE type = "
                                      "'table' ORDER BY rowid"));
}

// Every schema object besides the tables and the primary keys' own indexes.
QStringList derivedObjects(const QString& path) {
  // SQLite creates the sqlite_autoindex_ entries itself for the text primary keys, and they carry
  // no SQL, so they are filtered out. Sorting by name makes the result independent of whether an
  // index was created with the file or added later.
  return rawRows(path, QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master WHERE "
                                      "type <> 'table' AND name NOT LIKE 'sqlite_autoindex_%' "
                                      "ORDER BY name"));
}

// The indexes every open leaves: the outbox's sequence and the block start.
const QStringList kStartIndex = {
    "index|local_sync_outbox_documents_seq|local_sync_outbox_documents|CREATE INDEX "
    "local_sync_outbox_documents_seq ON local_sync_outbox_documents(seq)",
    "index|local_time_blocks_start_at_ms|local_time_blocks|CREATE INDEX "
    "\"local_time_blocks_start_at_ms\" ON \"local_time_blocks\" (\"start_at_ms\")"};

// The tables as every version of the app must leave them: PRAGMA table_info rows
// (cid|name|type|notnull|dflt_value|pk).
const QStringList kCycleColumns = {
    "0|id|TEXT|1|NULL|1",         "1|cycle_index|INTEGER|1|NULL|0", "2|title|TEXT|1|''|0",
    "3|start_date|TEXT|1|NULL|0", "4|end_date|TEXT|1|NULL|0",       "5|status|TEXT|1|'planned'|0",
    "6|goal|TEXT|1|''|0",         "7|goal_todos|TEXT|1|'[]'|0",     "8|habit_items|TEXT|1|'[]'|0",
    "9|created_at|TEXT|1|NULL|0", "10|updated_at|TEXT|1|NULL|0"};
// A default is reported as the SQL text of its expression, so a text default keeps its quotes
// here: '{}' with quotes for data, against a bare NULL for columns without a default.
const QStringList kTemplateColumns = {"0|id|TEXT|1|NULL|1", "1|week_key|TEXT|1|NULL|0",
                                      "2|data|TEXT|1|'{}'|0", "3|created_at|TEXT|1|NULL|0",
                                      "4|updated_at|TEXT|1|NULL|0"};
// The three nullable columns must stay last. An older file gets them through ADD COLUMN, which
// appends, so a new file has to declare them at positions 11 to 13 as well, or the two would
// differ.
const QStringList kBlockColumns = {"0|id|TEXT|1|NULL|1",
                                   "1|title|TEXT|1|'Untitled'|0",
                                   "2|category|TEXT|1|'impact_direct'|0",
                                   "3|priority|INTEGER|1|2|0",
                                   "4|start_at|TEXT|1|NULL|0",
                                   "5|end_at|TEXT|1|NULL|0",
                                   "6|start_at_ms|INTEGER|1|NULL|0",
                                   "7|end_at_ms|INTEGER|1|NULL|0",
                                   "8|status|TEXT|1|'planned'|0",
                                   "9|created_at|TEXT|1|NULL|0",
                                   "10|updated_at|TEXT|1|NULL|0",
                                   "11|notes|TEXT|0|NULL|0",
                                   "12|external_event_id|TEXT|0|NULL|0",
                                   "13|sync_hash|TEXT|0|NULL|0"};
// The default of hours is written 0.0 and is compared as text, so a table declaring it as 0 would
// not match even though the number is equal.
const QStringList kSleepColumns = {"0|id|TEXT|1|NULL|1", "1|date|TEXT|1|NULL|0",
                                   "2|hours|REAL|1|0.0|0", "3|updated_at|TEXT|1|NULL|0"};
const QStringList kReviewColumns = {"0|id|TEXT|1|NULL|1", "1|cycle_key|TEXT|1|NULL|0",
                                    "2|data|TEXT|1|'{}'|0", "3|updated_at|TEXT|1|NULL|0"};
// Only files from version 3 on bring this table with them; for versions 0 to 2 the opening itself
// has to create it with exactly these columns.
const QStringList kQueueColumns = {"0|block_id|TEXT|1|NULL|1", "1|operation|TEXT|1|NULL|0",
                                   "2|enqueued_at|TEXT|1|NULL|0", "3|attempts|INTEGER|1|0|0",
                                   "4|last_error|TEXT|0|NULL|0"};

// The five planner tables as a version-1 file holds them (no calendar columns, no queue), with
// one row each.
constexpr const char* kVersion1 = R"sql(
CREATE TABLE local_cycles (id TEXT NOT NULL, cycle_index INTEGER NOT NULL,
  title TEXT NOT NULL DEFAULT '', start_date TEXT NOT NULL, end_date TEXT NOT NULL,
  status TEXT NOT NULL DEFAULT 'planned', goal TEXT NOT NULL DEFAULT '',
  goal_todos TEXT NOT NULL DEFAULT '[]', habit_items TEXT NOT NULL DEFAULT '[]',
  created_at TEXT NOT NULL, updated_at TEXT NOT NULL, PRIMARY KEY (id));
CREATE TABLE local_weekly_templates (id TEXT NOT NULL, week_key TEXT NOT NULL,
  data TEXT NOT NULL DEFAULT '{}', created_at TEXT NOT NULL, updated_at TEXT NOT NULL,
  PRIMARY KEY (id));
CREATE TABLE local_time_blocks (id TEXT NOT NULL, title TEXT NOT NULL DEFAULT 'Untitled',
  category TEXT NOT NULL DEFAULT 'impact_direct', priority INTEGER NOT NULL DEFAULT 2,
  start_at TEXT NOT NULL, end_at TEXT NOT NULL, start_at_ms INTEGER NOT NULL,
  end_at_ms INTEGER NOT NULL, status TEXT NOT NULL DEFAULT 'planned', created_at TEXT NOT NULL,
  updated_at TEXT NOT NULL, PRIMARY KEY (id));
CREATE TABLE local_sleep (id TEXT NOT NULL, date TEXT NOT NULL, hours REAL NOT NULL DEFAULT 0.0,
  updated_at TEXT NOT NULL, PRIMARY KEY (id));
CREATE TABLE local_reviews (id TEXT NOT NULL, cycle_key TEXT NOT NULL,
  data TEXT NOT NULL DEFAULT '{}', updated_at TEXT NOT NULL, PRIMARY KEY (id));
INSERT INTO local_cycles (id, cycle_index, title, start_date, end_date, created_at, updated_at)
  VALUES ('cycle_1', 1, 'Cycle 1', '2026-01-05T00:00:00.000', '2026-04-05T00:00:00.000',
          '2026-01-05T09:00:00.000Z', '2026-01-05T09:00:00.000Z');
INSERT INTO local_weekly_templates (id, week_key, data, created_at, updated_at)
  VALUES ('2026-01-05', '2026-01-05', '{"goal":"ship"}', 'c', 'u');
INSERT INTO local_time_blocks (id, title, start_at, end_at, start_at_ms, end_at_ms, created_at,
  updated_at) VALUES ('b1', 'Write', '2026-01-05T09:00:00.000Z', '2026-01-05T10:00:00.000Z',
  1767603600000, 1767607200000, 'c', 'u');
INSERT INTO local_sleep (id, date, hours, updated_at) VALUES ('2026-01-05', '2026-01-05', 7.5, 'u');
INSERT INTO local_reviews (id, cycle_key, data, updated_at)
  VALUES ('2026-01-05', '2026-01-05', '{"reflections":"ok"}', 'u');
PRAGMA user_version = 1;
)sql";

// A version-1 file after the calendar columns were added (with values in the block row).
constexpr const char* kVersion2Additions = R"sql(
ALTER TABLE local_time_blocks ADD COLUMN notes TEXT NULL;
ALTER TABLE local_time_blocks ADD COLUMN external_event_id TEXT NULL;
ALTER TABLE local_time_blocks ADD COLUMN sync_hash TEXT NULL;
UPDATE local_time_blocks SET notes = 'n', external_event_id = 'ev1', sync_hash = 'h1';
PRAGMA user_version = 2;
)sql";

// Adds the queue with one waiting row for b1. Its attempts and last_error differ from the
// defaults, and the row is what makes the queue count 1 rather than 0 after opening a file of
// version 3 or later.
constexpr const char* kVersion3Additions = R"sql(
CREATE TABLE local_external_sync_queue (block_id TEXT NOT NULL, operation TEXT NOT NULL,
  enqueued_at TEXT NOT NULL, attempts INTEGER NOT NULL DEFAULT 0, last_error TEXT NULL,
  PRIMARY KEY (block_id));
INSERT INTO local_external_sync_queue (block_id, operation, enqueued_at, attempts, last_error)
  VALUES ('b1', 'upsert', '2026-01-05T10:00:00.000Z', 2, 'timeout');
PRAGMA user_version = 3;
)sql";

// Builds a file step by step: version 3 is the version-1 script followed by both additions.
// Version 4 has the same tables as version 3 and only a higher user_version, standing for a file
// written by a newer app. After a failing step the later ones are skipped and the result is false.
// Version 0 runs no SQL, leaving creation to the opening.
bool makeFixture(const QString& path, int version) {
  if (version == 0) return true;  // a new file
  bool ok = rawExec(path, kVersion1);
  if (version >= 2) ok = ok && rawExec(path, kVersion2Additions);
  if (version >= 3) ok = ok && rawExec(path, kVersion3Additions);
  if (version >= 4) ok = ok && rawExec(path, "PRAGMA user_version = 4;");
  return ok;
}

// Points the user's home (and so the documents folder) at `home` while it lives.
class ScopedHome {
 public:
  // The old values are saved in the initializer list, which runs before the body overwrites them.
  // The environment belongs to the whole process, so only one of these should be active at a time,
  // or they must be nested.
  explicit ScopedHome(const QString& home)
      : oldHome_(qgetenv("HOME")), oldConfig_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("HOME", home.toUtf8());
    // Qt on Linux reads user-dirs.dirs from the configuration folder to find the documents folder.
    // Without this line a developer's own setting could send the test to their real documents.
    qputenv("XDG_CONFIG_HOME", QDir(home).filePath(QStringLiteral("config")).toUtf8());
  }
  ~ScopedHome() {
    qputenv("HOME", oldHome_);
    // qgetenv returns an empty array for an unset variable, so empty is taken as unset and the
    // variable is removed instead of being left behind as an empty string.
    if (oldConfig_.isEmpty()) {
      qunsetenv("XDG_CONFIG_HOME");
    } else {
      qputenv("XDG_CONFIG_HOME", oldConfig_);
    }
  }
  // A copy would restore the environment a second time, possibly after someone else had changed
  // it, so copying is ruled out.
  ScopedHome(const ScopedHome&) = delete;
  ScopedHome& operator=(const ScopedHome&) = delete;

 private:
  QByteArray oldHome_;
  QByteArray oldConfig_;
};

// The tests expect opening errors from the first awaited query, not from here, which is why this
// call stands outside their try blocks. Checks on the raw file likewise come after a first query.
// Ownership passes to the caller, so the end of a scope ends the instance.
std::unique_ptr<AppDatabase> openAt(const QString& path) {
  return std::make_unique<AppDatabase>(AppDatabase::openConnectionAt(path));
}

// Fills just the columns that have neither a default nor allow null; title, category, priority,
// status and the three calendar columns stay absent. The texts and numbers agree: 1770019200000 is
// 2026-02-02T08:00Z, and the end is 3600000 ms, one hour, later. Live-query tests depend on that
// start lying inside their range.
vt::LocalTimeBlocksCompanion requiredBlock(const QString& id) {
  return vt::LocalTimeBlocksCompanion::insert(
      id, "2026-02-02T08:00:00.000Z", "2026-02-02T09:00:00.000Z", 1770019200000, 1770022800000,
      "2026-02-01T00:00:00.000Z", "2026-02-01T00:00:00.000Z");
}

}  // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// supplies rows for the slot of the same name, which is then called once per row.
class LocalDbTest : public QObject {
  Q_OBJECT

 private:
  // Shared by all tests that use freshPath. The folder and the database files in it are removed
  // when the test object is destroyed.
  QTemporaryDir dir_;
  int counter_ = 0;

  // The counter rises before use, so the files are local1.sqlite, local2.sqlite and so on. A
  // data-driven test calls this once per row and so never meets the file of the row before.
  QString freshPath() { return dir_.filePath(QStringLiteral("local%1.sqlite").arg(++counter_)); }

 private slots:
  // Qt Test calls this before the other slots and runs none of them if it fails, so later tests
  // can rely on the folder being there.
  void initTestCase() { QVERIFY(dir_.isValid()); }

  void openingBringsEveryVersionToTheCurrentSchema_data() {
    QTest::addColumn<int>("version");
    QTest::newRow("new file (version 0)") << 0;
    QTest::newRow("version 1") << 1;
    QTest::newRow("version 2") << 2;
    QTest::newRow("version 3") << 3;
    // The tables equal those of version 3, so this row shows that a higher number is set back to 3
    // without the tables or rows being touched.
    QTest::newRow("version 4 (newer)") << 4;
  }

  // Whatever the starting version, the file must end with the same columns, indexes and
  // user_version. After that the checks split: a new file is tested for its list of tables, and an
  // older one for the rows it brought along.
  void openingBringsEveryVersionToTheCurrentSchema() {
    QFETCH(int, version);
    const QString path = freshPath();
    QVERIFY(makeFixture(path, version));
    // Taken before the opening, as the later comparison needs the table definitions exactly as the
    // fixture wrote them.
    const QStringList tablesBefore = tablesDump(path);

    auto db = openAt(path);
    // This first query makes the instance open and upgrade the file, so it has to precede the raw
    // reads below. Its result is kept because it is checked per version further down.
    const auto queued = vt::test::wait(db->count(db->localExternalSyncQueue()));

    QCOMPARE(rawRows(path, QStringLiteral("PRAGMA user_version")), QStringList{"3"});
    QCOMPARE(tableInfo(path, "local_cycles"), kCycleColumns);
    QCOMPARE(tableInfo(path, "local_weekly_templates"), kTemplateColumns);
    QCOMPARE(tableInfo(path, "local_time_blocks"), kBlockColumns);
    QCOMPARE(tableInfo(path, "local_sleep"), kSleepColumns);
    QCOMPARE(tableInfo(path, "local_reviews"), kReviewColumns);
    QCOMPARE(tableInfo(path, "local_external_sync_queue"), kQueueColumns);
    // Tables, the primary keys' own indexes and the index on the block start, nothing else.
    QCOMPARE(derivedObjects(path), kStartIndex);

    if (version == 0) {
      // Ordering by rowid shows the order of creation: the planner tables first, then the tables
      // of the cloud mirror.
      QCOMPARE(
          rawRows(path, QStringLiteral(
                            "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY rowid")),
          (QStringList{"local_cycles", "local_weekly_templates", "local_time_blocks", "local_sleep",
                       "local_reviews", "local_external_sync_queue", "local_sync_outbox_documents",
                       "local_sync_versions", "local_sync_resume"}));
      // A new file holds no fixture rows, so the checks of kept data below don't apply and the
      // test ends here.
      QCOMPARE(queued, std::int64_t{0});
      return;
    }
    // The step changed nothing; only the cloud mirror's local-only tables were added.
    if (version >= 3) {
      // Takes out the mirror's tables by their prefix and compares the SQL text of the rest. The
      // queue stays in the comparison, since its name begins with local_external_ and not
      // local_sync_. Versions 1 and 2 are left out because their upgrade does change the tables.
      QStringList versioned = tablesDump(path);
      versioned.removeIf([](const QString& line) { return line.startsWith("table|local_sync_"); });
      QCOMPARE(versioned, tablesBefore);
      QCOMPARE(tableInfo(path, "local_sync_outbox_documents").size(), qsizetype(7));
      QCOMPARE(tableInfo(path, "local_sync_versions").size(), qsizetype(4));
      QCOMPARE(tableInfo(path, "local_sync_resume").size(), qsizetype(3));
    }

    // Existing rows are kept.
    const auto blocks = vt::test::wait(db->select(db->localTimeBlocks()));
    // A failing QCOMPARE leaves the test function, so the size check also guards the access to the
    // first element below. The same holds for the other tables.
    QCOMPARE(blocks.size(), std::size_t{1});
    QCOMPARE(blocks[0].id, QStringLiteral("b1"));
    QCOMPARE(blocks[0].title, QStringLiteral("Write"));
    QCOMPARE(blocks[0].startAtMs, std::int64_t{1767603600000});
    // ADD COLUMN gives existing rows NULL, so the version-1 block reads as having no value in all
    // three. From version 2 on the fixture stored n, ev1 and h1, which must come through
    // unchanged.
    if (version == 1) {
      QCOMPARE(blocks[0].notes, std::nullopt);
      QCOMPARE(blocks[0].externalEventId, std::nullopt);
      QCOMPARE(blocks[0].syncHash, std::nullopt);
    } else {
      QCOMPARE(blocks[0].notes, std::optional<QString>("n"));
      QCOMPARE(blocks[0].externalEventId, std::optional<QString>("ev1"));
      QCOMPARE(blocks[0].syncHash, std::optional<QString>("h1"));
    }
    // The fixture's queue row exists from version 3 on. For versions 1 and 2 the upgrade creates
    // the table empty, giving 0.
    QCOMPARE(queued, std::int64_t{version >= 3 ? 1 : 0});
    const auto cycles = vt::test::wait(db->select(db->localCycles()));
    QCOMPARE(cycles.size(), std::size_t{1});
    QCOMPARE(cycles[0].cycleIndex, std::int64_t{1});
    QCOMPARE(cycles[0].goalTodos, QStringLiteral("[]"));
    const auto sleep = vt::test::wait(db->select(db->localSleep()));
    QCOMPARE(sleep.size(), std::size_t{1});
    QCOMPARE(sleep[0].hours, 7.5);
    const auto templates = vt::test::wait(db->select(db->localWeeklyTemplates()));
    QCOMPARE(templates.size(), std::size_t{1});
    QCOMPARE(templates[0].data, QStringLiteral("{\"goal\":\"ship\"}"));
    const auto reviews = vt::test::wait(db->select(db->localReviews()));
    QCOMPARE(reviews.size(), std::size_t{1});
    QCOMPARE(reviews[0].cycleKey, QStringLiteral("2026-01-05"));
  }

  // An upgrade has to take effect as a whole or not at all. Here it fails midway, and version
  // number, schema and rows must all be as before, so that a later start can begin again from
  // version 1.
  void failedUpgradeLeavesTheFileAsItWas() {
    const QString path = freshPath();
    QVERIFY(makeFixture(path, 1));
    // A stray column makes the third added column collide, after two were added.
    QVERIFY(rawExec(path, "ALTER TABLE local_time_blocks ADD COLUMN sync_hash TEXT NULL;"));
    // Dumped after the stray column was added, because that state, not the plain fixture, is what
    // the failed upgrade has to leave behind.
    const QStringList schemaBefore = schemaDump(path);
    const QStringList blocksBefore =
        rawRows(path, QStringLiteral("SELECT * FROM local_time_blocks"));
    {
      // The inner scope destroys the instance before the file is read again, so the raw checks see
      // what is on disk without a connection still open on it.
      auto db = openAt(path);
      try {
        (void)vt::test::wait(db->count(db->localTimeBlocks()));
        QFAIL("opening succeeded despite the failing upgrade");
      } catch (const vt::sql::SqlError& e) {
        // SQLite reports a repeated column with its general error code, which many other mistakes
        // share. The message check below makes sure that this collision was the cause.
        QCOMPARE(e.primaryResultCode(), SQLITE_ERROR);
        QVERIFY(QString::fromUtf8(e.what()).contains(QStringLiteral("duplicate column")));
      }
    }
    QCOMPARE(rawRows(path, QStringLiteral("PRAGMA user_version")), QStringList{"1"});
    // If the two columns added before the collision had survived, this comparison would show them,
    // and the next attempt would collide on notes instead.
    QCOMPARE(schemaDump(path), schemaBefore);
    QCOMPARE(rawRows(path, QStringLiteral("SELECT * FROM local_time_blocks")), blocksBefore);

    // With the collision gone, the next start runs the whole upgrade.
    QVERIFY(rawExec(path, "ALTER TABLE local_time_blocks DROP COLUMN sync_hash;"));
    // A new instance is used, as a restart of the app would do. With the stray column gone, notes,
    // external_event_id and sync_hash are appended in that order and land at positions 11 to 13,
    // as kBlockColumns requires.
    auto db = openAt(path);
    QCOMPARE(vt::test::wait(db->count(db->localTimeBlocks())), std::int64_t{1});
    QCOMPARE(rawRows(path, QStringLiteral("PRAGMA user_version")), QStringList{"3"});
    QCOMPARE(tableInfo(path, "local_time_blocks"), kBlockColumns);
    QCOMPARE(tableInfo(path, "local_external_sync_queue"), kQueueColumns);
  }

  // Covers the default constructor, which takes no path and has to find the documents folder
  // through the environment. The folder is made beforehand here; the next test covers its absence.
  void defaultConnectionUsesTheDocumentsFolder() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Documents")));
    {
      AppDatabase db;
      QCOMPARE(vt::test::wait(db.count(db.localCycles())), std::int64_t{0});
      // Closing is awaited inside the scope, so the file is finished before the environment is put
      // back and before it is read with raw SQL.
      vt::test::wait(db.close());
    }
    qputenv("HOME", oldHome);
    // As in ScopedHome, an empty saved value means that the variable was not set, so it is removed
    // again.
    if (oldConfig.isEmpty()) {
      qunsetenv("XDG_CONFIG_HOME");
    } else {
      qputenv("XDG_CONFIG_HOME", oldConfig);
    }
    const QString file = home.filePath(QStringLiteral("Documents/vantrel.sqlite"));
    QVERIFY(QFile::exists(file));
    QCOMPARE(rawRows(file, QStringLiteral("PRAGMA user_version")), QStringList{"3"});
  }

  // On a fresh account the documents folder may not exist yet. Opening must create it, with access
  // for the owner alone, and put the database inside.
  void defaultConnectionCreatesAMissingDocumentsFolder() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString documents = home.filePath(QStringLiteral("Documents"));
    {
      // Declared before the database, so it is destroyed after it: the changed home stays in force
      // for the whole life of the instance.
      ScopedHome scoped(home.path());
      AppDatabase db;
      QCOMPARE(vt::test::wait(db.count(db.localTimeBlocks())), std::int64_t{0});
      vt::test::wait(db.close());
    }
    QVERIFY(QFileInfo(documents).isDir());
    // Qt reports the current user's rights as separate User flags next to the Owner flags, so
    // those are masked out first. What remains must be exactly read, write and execute for the
    // owner, that is mode 0700; a single group or other bit makes the comparison fail.
    QCOMPARE(
        QFileInfo(documents).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(rawRows(QDir(documents).filePath(QStringLiteral("vantrel.sqlite")),
                     QStringLiteral("PRAGMA user_version")),
             QStringList{"3"});
  }

  // The failure must reach the caller as an error about the folder, carrying its path, because
  // SQLite's own message would not tell the user which folder is at fault.
  void documentsFolderThatCannotBeCreatedIsOneErrorNamingIt() {
    QTemporaryDir home;
    QVERIFY(home.isValid());
    // A file where the folder should be: no folder can be made there, not even by root.
    const QString documents = home.filePath(QStringLiteral("Documents"));
    QFile blocker(documents);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ScopedHome scoped(home.path());
    AppDatabase db;
    // Asks twice on the same instance: a failed opening must give the same clear error on the next
    // query too, not leave a half-open state with a different one.
    for (int attempt = 0; attempt < 2; ++attempt) {
      try {
        (void)vt::test::wait(db.count(db.localTimeBlocks()));
        QFAIL("opened a database without its folder");
      } catch (const vt::sql::SqlError& e) {
        // This handler comes before the general one, so an error from SQLite is reported as the
        // wrong kind and is not examined as if it were the folder's.
        QFAIL(qPrintable(QStringLiteral("SQLite's error instead of the folder's: ") + e.message()));
      } catch (const vt::Error& e) {
        QCOMPARE(e.code(), std::string("documents_folder"));
        QVERIFY2(e.message().contains(documents), qPrintable(e.message()));
      }
    }
    // The obstacle must still be a plain file, which shows that opening did not replace or delete
    // something of the user's to get its folder.
    QVERIFY(QFileInfo(documents).isFile());
  }

  // The version number says 3, so no upgrade step would notice the damage. The columns themselves
  // have to be compared when opening, and the error must tell which table and column are affected.
  void tableLackingColumnsFailsTheReadNamingThem() {
    const QString path = freshPath();
    QVERIFY(makeFixture(path, 3));
    // A version-3 file whose block table lost its millisecond columns (changed outside the app).
    QVERIFY(rawExec(path, R"sql(
      ALTER TABLE local_time_blocks DROP COLUMN end_at_ms;
      ALTER TABLE local_time_blocks DROP COLUMN start_at_ms;
    )sql"));
    auto db = openAt(path);
    // The condition and the order both use the missing column. Run as it is, this query would end
    // in a general SQLite error, so the test also shows that the column check comes first.
    const auto week = Query()
                          .where(vt::LocalTimeBlocksTable::startAtMs >= 1767000000000 &&
                                 vt::LocalTimeBlocksTable::startAtMs < 1768000000000)
                          .orderBy(vt::LocalTimeBlocksTable::startAtMs.asc());
    try {
      const auto rows = vt::test::wait(db->select(db->localTimeBlocks(), week));
      QFAIL(qPrintable(QStringLiteral("read %1 blocks from a damaged table").arg(rows.size())));
    } catch (const vt::sql::SchemaMismatchError& e) {
      QCOMPARE(e.table(), QStringLiteral("local_time_blocks"));
      // Both millisecond columns are missing and end_at_ms was dropped first, but start_at_ms is
      // the one reported because it comes first in the table's column order (6 before 7).
      QCOMPARE(e.column(), QStringLiteral("start_at_ms"));
      QVERIFY(e.message().contains(QStringLiteral("local_time_blocks")));
      QVERIFY(e.message().contains(QStringLiteral("start_at_ms")));
    }
    // The other tables are refused too: the instance does not open a damaged file.
    QVERIFY_THROWS_EXCEPTION(vt::sql::SchemaMismatchError,
                             (void)vt::test::wait(db->count(db->localCycles())));
  }

  // Each row is a state of the index in a version-3 file. Apart from the missing one, they all use
  // the right name with a wrong definition, so a mere check for the name, such as CREATE INDEX IF
  // NOT EXISTS, would leave them in place.
  void openingMendsTheIndexOnTheBlockStart_data() {
    QTest::addColumn<QString>("damage");
    QTest::newRow("missing (a file of an older app)") << "";
    QTest::newRow("on another column")
        << "CREATE INDEX local_time_blocks_start_at_ms ON local_time_blocks (end_at_ms);";
    // A partial index holds just the rows matching its condition. This one covers deleted blocks,
    // so it could not serve the read of the week, which asks for the others.
    QTest::newRow("partial") << "CREATE INDEX local_time_blocks_start_at_ms ON local_time_blocks "
                                "(start_at_ms) WHERE status = 'deleted';";
    QTest::newRow("descending") << "CREATE INDEX local_time_blocks_start_at_ms ON "
                                   "local_time_blocks (start_at_ms DESC, id);";
  }

  // Opening has to put the index right without touching tables, rows or version number. Dumps
  // taken before and after show that the index is the only thing that changed, apart from the
  // mirror's added tables.
  void openingMendsTheIndexOnTheBlockStart() {
    QFETCH(QString, damage);
    const QString path = freshPath();
    QVERIFY(makeFixture(path, 3));
    if (!damage.isEmpty()) QVERIFY(rawExec(path, damage.toUtf8().constData()));
    const QStringList tablesBefore = tablesDump(path);
    const QStringList blocksBefore =
        rawRows(path, QStringLiteral("SELECT * FROM local_time_blocks"));

    auto db = openAt(path);
    const auto week = Query()
                          .where(vt::LocalTimeBlocksTable::startAtMs >= 1767000000000 &&
                                 vt::LocalTimeBlocksTable::startAtMs < 1768000000000)
                          .orderBy(vt::LocalTimeBlocksTable::startAtMs.asc());
    const auto rows = vt::test::wait(db->select(db->localTimeBlocks(), week));
    // The fixture block starts at 1767603600000, inside the range from 1767000000000 up to but not
    // including 1768000000000, so exactly one row must come back through the rebuilt index.
    QCOMPARE(rows.size(), std::size_t{1});

    // The expected list includes the SQL text, so an index with the right name but another column,
    // direction or condition doesn't pass.
    QCOMPARE(derivedObjects(path), kStartIndex);
    QStringList versioned = tablesDump(path);
    versioned.removeIf([](const QString& line) { return line.startsWith("table|local_sync_"); });
    QCOMPARE(versioned, tablesBefore);
    QCOMPARE(rawRows(path, QStringLiteral("SELECT * FROM local_time_blocks")), blocksBefore);
    QCOMPARE(rawRows(path, QStringLiteral("PRAGMA user_version")), QStringList{"3"});
    // SQLite checks here, among other things, that index entries and table rows match. A single
    // line "ok" is its answer when it finds nothing wrong.
    QCOMPARE(rawRows(path, QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
    // The week read searches the index rather than scanning the table.
    const QStringList plan =
        rawRows(path, QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM local_time_blocks WHERE "
                                     "start_at_ms >= 1 AND start_at_ms < 2 AND status <> 'deleted' "
                                     "ORDER BY start_at_ms ASC"));
    // The planner only describes the query and never runs it, so the bounds 1 and 2 are arbitrary.
    // Finding the index by name in the plan shows that it is usable for both the range and the
    // extra condition on status.
    QVERIFY2(plan.join(' ').contains(QStringLiteral("USING INDEX local_time_blocks_start_at_ms")),
             qPrintable(plan.join('\n')));
  }

  // The outbox an older version of the app kept, a row per field, becomes one entry per
  // document at the first opening: every waiting value with its owner and sequence number (a
  // value that is not JSON as null, as it was read), the order of the changes and the next
  // sequence number kept; the old table is gone and a later opening changes nothing.
  void openingMovesTheOutboxOfRowsPerFieldIntoEntriesPerDocument() {
    const QString path = freshPath();
    QVERIFY(makeFixture(path, 3));
    QVERIFY(rawExec(path, R"sql(
CREATE TABLE local_sync_outbox (owner_uid TEXT NOT NULL, collection TEXT NOT NULL,
  doc_id TEXT NOT NULL, field TEXT NOT NULL, value TEXT NOT NULL, seq INTEGER NOT NULL,
  recorded_at TEXT NOT NULL, PRIMARY KEY (owner_uid, collection, doc_id, field));
CREATE INDEX local_sync_outbox_seq ON local_sync_outbox(seq);
INSERT INTO local_sync_outbox VALUES
  ('u1', 'timeBlocks', 'b1', 'title', '"Write"', 3, '2026-01-05T10:00:00.000Z'),
  ('u1', 'timeBlocks', 'b1', 'priority', '2', 1, '2026-01-05T10:00:00.000Z'),
  ('u1', 'timeBlocks', 'b1', 'goalTodos', '[{"text":"a"}]', 5, '2026-01-05T10:00:01.000Z'),
  ('u1', 'timeBlocks', 'b2', 'notes', 'not json', 4, '2026-01-05T10:00:00.000Z'),
  ('u2', 'timeBlocks', 'b1', 'title', '"Other"', 2, '2026-01-05T10:00:00.000Z'),
  ('u1', 'users', 'u1', 'settings', '{"theme":"dark"}', 6, '2026-01-05T10:00:00.000Z');
)sql"));
    using Waiting = std::vector<std::pair<QString, std::int64_t>>;
    // The first round performs the move and the second opens a file already moved. The same checks
    // in both rounds show that opening again neither repeats nor loses anything.
    for (int opening = 0; opening < 2; ++opening) {
      auto db = openAt(path);
      struct Read {
        vt::SyncOutbox::Waiting b1, b2, other, user;
        std::vector<vt::SyncOutbox::Document> docs;
      };
      // All reads share one transaction, so the fields, sequence numbers and document list
      // describe the same state of the outbox.
      const Read read = vt::test::wait(db->transaction([](vt::sql::Transaction& tx) {
        return Read{vt::SyncOutbox::waiting(tx, "u1", "timeBlocks", "b1"),
                    vt::SyncOutbox::waiting(tx, "u1", "timeBlocks", "b2"),
                    vt::SyncOutbox::waiting(tx, "u2", "timeBlocks", "b1"),
                    vt::SyncOutbox::waiting(tx, "u1", "users", "u1"),
                    vt::SyncOutbox::documents(tx, "u1")};
      }));
      QVERIFY2(plain(read.b1.fields) ==
                   plain(R"({"title":"Write","priority":2,"goalTodos":[{"text":"a"}]})"),
               read.b1.fields.dump().c_str());
      // Fields come back in the order of their numbers, not in that of the old rows: title was
      // inserted first, but priority with 1 precedes title with 3 and goalTodos with 5.
      QCOMPARE(read.b1.sequence, (Waiting{{"priority", 1}, {"title", 3}, {"goalTodos", 5}}));
      QVERIFY2(plain(read.b2.fields) == plain(R"({"notes":null})"), read.b2.fields.dump().c_str());
      // The unreadable value became null, but its number stays 4. Without it the waiting field
      // could no longer be confirmed and the order of the documents would shift.
      QCOMPARE(read.b2.sequence, (Waiting{{"notes", 4}}));
      // The same collection and document id under another owner. Seeing only "Other" here, and
      // "Write" above, shows that entries of two accounts are not merged.
      QVERIFY2(plain(read.other.fields) == plain(R"({"title":"Other"})"),
               read.other.fields.dump().c_str());
      QVERIFY2(plain(read.user.fields) == plain(R"({"settings":{"theme":"dark"}})"),
               read.user.fields.dump().c_str());
      // Documents are ordered by the highest number among their fields. b2 has 4, b1 has 1, 3 and
      // 5 and so counts as 5, and the user document has 6. Going by the lowest number would put b1
      // first. The document of u2 is not listed for u1.
      QCOMPARE(read.docs, (std::vector<vt::SyncOutbox::Document>{
                              {"timeBlocks", "b2"}, {"timeBlocks", "b1"}, {"users", "u1"}}));
      // The pattern would also match the old table and its index local_sync_outbox_seq, so this
      // list shows that both are gone.
      QCOMPARE(rawRows(path, QStringLiteral("SELECT name FROM sqlite_master WHERE name LIKE "
                                            "'local_sync_outbox%' ORDER BY name")),
               (QStringList{"local_sync_outbox_documents", "local_sync_outbox_documents_seq"}));
      // Six old rows make four entries: the three fields of b1 for u1 are joined, while b2, the b1
      // of u2 and the user document have one entry each.
      QCOMPARE(rawRows(path, QStringLiteral("SELECT count(*) FROM local_sync_outbox_documents")),
               QStringList{"4"});
    }
    // Sent fields are confirmed by their sequence numbers; a new change takes the next number.
    auto db = openAt(path);
    // Confirming needs the matching number as well as the field name. Title was sent as 3 and
    // still waits as 3, so it is removed; priority is given as 9 but waits as 1, so it stays. The
    // result is one field removed, with priority and goalTodos left.
    const auto after = vt::test::wait(db->transaction([](vt::sql::Transaction& tx) {
      const int removed =
          vt::SyncOutbox::confirm(tx, "u1", "timeBlocks", "b1", {{"title", 3}, {"priority", 9}});
      vt::SyncOutbox::record(tx, "u1", "timeBlocks", "b3", vt::Json::parse(R"({"title":"New"})"),
                             "2026-01-06T10:00:00.000Z");
      return std::make_tuple(removed, vt::SyncOutbox::waiting(tx, "u1", "timeBlocks", "b1"),
                             vt::SyncOutbox::waiting(tx, "u1", "timeBlocks", "b3"));
    }));
    QCOMPARE(std::get<0>(after), 1);
    QCOMPARE(std::get<1>(after).sequence, (Waiting{{"priority", 1}, {"goalTodos", 5}}));
    // The highest number moved from the old table was 6, so the new change gets 7 although b3
    // never had an entry. Numbers run across documents and are not started afresh for each.
    QCOMPARE(std::get<2>(after).sequence, (Waiting{{"title", 7}}));
  }

  // The fields recordMissing reports are what waiting() reads, and the outbox holds them so
  // until the document changes, is confirmed or is dropped (a change of another document does
  // not count); a confirmation of what was recorded removes exactly the fields whose sequence
  // numbers are still those sent, whether they are all that waits, a part or more than is left.
  void recordedFieldsHoldUntilTheDocumentChanges_data() {
    // The starting point of each row is the same: priority, title and status wait with the numbers
    // 1, 2 and 3. The first column names what happens next, and the others say what holds() and a
    // later confirmation have to return.
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("sent");  // the last fields of the recorded sequence confirmed
    QTest::addColumn<bool>("holds");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("nothing") << "" << 3 << true << 3 << QStringList{};
    QTest::newRow("the newest part sent") << "" << 2 << true << 2 << QStringList{"priority"};
    // The changed title takes a new number, so the 2 that was sent no longer fits. Priority and
    // status are removed, making 2, and the newer title stays waiting to be sent.
    QTest::newRow("a field changed") << "change" << 3 << false << 2 << QStringList{"title"};
    QTest::newRow("a field added") << "add" << 3 << false << 3 << QStringList{"notes"};
    QTest::newRow("confirmed by another write") << "confirm" << 3 << false << 0 << QStringList{};
    QTest::newRow("dropped") << "drop" << 3 << false << 0 << QStringList{};
    // The other document takes a number of its own but leaves the entry of b1 alone, so the record
    // still holds and all three fields can be confirmed.
    QTest::newRow("another document changed") << "other" << 3 << true << 3 << QStringList{};
  }

  // Runs the sequence a sender goes through: record, remember what was reported, let something
  // happen in between, ask whether the record still holds, then confirm. The result is carried out
  // of the transaction and checked afterwards, so a failing check doesn't return from inside the
  // lambda.
  void recordedFieldsHoldUntilTheDocumentChanges() {
    QFETCH(QString, after);
    QFETCH(int, sent);
    QFETCH(bool, holds);
    QFETCH(int, removed);
    QFETCH(QStringList, left);
    auto db = openAt(freshPath());
    struct Result {
      bool recorded = false;
      vt::SyncOutbox::Waiting reported, read;
      bool holds = false;
      int removed = 0;
      vt::SyncOutbox::Waiting left;
    };
    const Result r = vt::test::wait(db->transaction([after, sent](vt::sql::Transaction& tx) {
      const QString now = QStringLiteral("2026-01-06T10:00:00.000Z");
      Result result;
      // A field waiting from before, then the document's missing ones.
      vt::SyncOutbox::record(tx, "u1", "timeBlocks", "b1", vt::Json::parse(R"({"priority":2})"),
                             now);
      // Priority is passed as 1 but already waits as 2. The waiting value is the user's later
      // change and must win, so only title and status are added, while the report covers all three
      // fields.
      result.recorded = vt::SyncOutbox::recordMissing(
          tx, "u1", "timeBlocks", "b1",
          vt::Json::parse(R"({"title":"Write","priority":1,"status":"planned"})"), now,
          &result.reported);
      result.read = vt::SyncOutbox::waiting(tx, "u1", "timeBlocks", "b1");
      if (after == "change") {
        vt::SyncOutbox::record(tx, "u1", "timeBlocks", "b1",
                               vt::Json::parse(R"({"title":"Rewrite"})"), now);
      } else if (after == "add") {
        vt::SyncOutbox::record(tx, "u1", "timeBlocks", "b1", vt::Json::parse(R"({"notes":"n"})"),
                               now);
      } else if (after == "confirm") {
        vt::SyncOutbox::confirm(tx, "u1", "timeBlocks", "b1", result.reported.sequence);
      } else if (after == "drop") {
        vt::SyncOutbox::drop(tx, "u1", "timeBlocks", "b1");
      } else if (after == "other") {
        vt::SyncOutbox::record(tx, "u1", "timeBlocks", "b2", vt::Json::parse(R"({"title":"x"})"),
                               now);
      }
      // Asked before the confirmation below, which changes the entry itself and would make the
      // answer meaningless.
      result.holds = vt::SyncOutbox::holds(tx, "u1", "timeBlocks", "b1", result.reported);
      auto sequence = result.reported.sequence;
      // Drops entries from the front so that the last ones remain: with 2 sent, the first of three
      // is erased and title and status are confirmed. The number sent must not exceed the three
      // recorded fields, or the iterator would point before the start.
      sequence.erase(sequence.begin(), sequence.end() - sent);
      result.removed = vt::SyncOutbox::confirm(tx, "u1", "timeBlocks", "b1", sequence);
      result.left = vt::SyncOutbox::waiting(tx, "u1", "timeBlocks", "b1");
      return result;
    }));
    using Sequence = std::vector<std::pair<QString, std::int64_t>>;
    QVERIFY(r.recorded);
    QVERIFY2(
        plain(r.reported.fields) == plain(R"({"priority":2,"title":"Write","status":"planned"})"),
        r.reported.fields.dump().c_str());
    QCOMPARE(r.reported.sequence, (Sequence{{"priority", 1}, {"title", 2}, {"status", 3}}));
    // The report of recordMissing must equal a fresh read, so that a caller can send it without
    // reading the outbox again.
    QVERIFY(plain(r.read.fields) == plain(r.reported.fields));
    QCOMPARE(r.read.sequence, r.reported.sequence);
    QCOMPARE(r.holds, holds);
    QCOMPARE(r.removed, removed);
    QStringList waiting;
    // Only names are compared, since the numbers given after a change are not part of the expected
    // rows.
    for (const auto& [field, seq] : r.left.sequence) waiting << field;
    QCOMPARE(waiting, left);
  }

  // An absent entry has to be left out of the INSERT so that the table's default applies; writing
  // NULL in its place would break the NOT NULL columns. Raw reads show what is stored, free of any
  // conversion by the row classes.
  void insertOfRequiredColumnsOnlyTakesTheDefaults() {
    const QString path = freshPath();
    auto db = openAt(path);
    vt::test::wait(db->insert(db->localTimeBlocks(), requiredBlock("b1")));
    vt::test::wait(db->insert(db->localSleep(),
                              vt::LocalSleepCompanion::insert("2026-02-02", "2026-02-02", "u")));
    vt::test::wait(db->insert(db->localExternalSyncQueue(),
                              vt::LocalExternalSyncQueueCompanion::insert("b1", "upsert", "t")));
    QCOMPARE(rawRows(path, QStringLiteral("SELECT title, category, priority, status, notes, "
                                          "external_event_id, sync_hash FROM local_time_blocks")),
             QStringList{"Untitled|impact_direct|2|planned|NULL|NULL|NULL"});
    // Asking for the type as well shows that the default was stored as a real number: an integer 0
    // would give "integer|0".
    QCOMPARE(rawRows(path, QStringLiteral("SELECT typeof(hours), hours FROM local_sleep")),
             QStringList{"real|0.0"});
    QCOMPARE(
        rawRows(path, QStringLiteral("SELECT attempts, last_error FROM local_external_sync_queue")),
        QStringList{"0|NULL"});
  }

  // The expected names are those of the C++ fields, such as startAtMs, not of the columns, such as
  // start_at_ms. They are listed in column order, and the comparison is exact, so the error has to
  // name all missing fields at once and no others.
  void insertMissingRequiredColumnsIsRefused_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QStringList>("missing");
    QTest::newRow("cycle without index and start")
        << "cycles" << QStringList{"cycleIndex", "startDate"};
    QTest::newRow("template without week key") << "templates" << QStringList{"weekKey"};
    QTest::newRow("block without milliseconds") << "blocks" << QStringList{"startAtMs", "endAtMs"};
    QTest::newRow("sleep without date") << "sleep" << QStringList{"date"};
    QTest::newRow("review without cycle key") << "reviews" << QStringList{"cycleKey"};
    QTest::newRow("queue without operation and time")
        << "queue" << QStringList{"operation", "enqueuedAt"};
  }

  // The check has to come from the database layer before anything is written, with an error
  // listing the fields, rather than as SQLite's complaint about the first NOT NULL column.
  void insertMissingRequiredColumnsIsRefused() {
    QFETCH(QString, table);
    QFETCH(QStringList, missing);
    const QString path = freshPath();
    auto db = openAt(path);
    QCOMPARE(vt::test::wait(db->count(db->localCycles())), std::int64_t{0});  // file exists

    // The value sets have a different type for each table, so the branches hide them behind
    // functions of one type. Each branch copies its set into the lambda, as the local variable
    // ends with the branch, while db is taken by reference and outlives the calls.
    std::function<QCoro::Task<std::int64_t>()> insert;
    std::function<QCoro::Task<std::int64_t>()> count;
    if (table == "cycles") {
      // Fields not named in the braces stay absent. Here cycleIndex and startDate are left out,
      // which are the two names the error has to list.
      vt::LocalCyclesCompanion v{.id = QString("cycle_1"),
                                 .title = QString("Cycle 1"),
                                 .endDate = QString("e"),
                                 .createdAt = QString("c"),
                                 .updatedAt = QString("u")};
      insert = [&db, v]() { return db->insert(db->localCycles(), v); };
      count = [&db]() { return db->count(db->localCycles()); };
    } else if (table == "templates") {
      vt::LocalWeeklyTemplatesCompanion v{
          .id = QString("2026-01-05"), .createdAt = QString("c"), .updatedAt = QString("u")};
      insert = [&db, v]() { return db->insert(db->localWeeklyTemplates(), v); };
      count = [&db]() { return db->count(db->localWeeklyTemplates()); };
    } else if (table == "blocks") {
      auto v = requiredBlock("b1");
      // Starts from a complete set and takes two entries out, so these are certain to be the only
      // ones missing.
      v.startAtMs = vt::sql::Value<std::int64_t>::absent();
      v.endAtMs = vt::sql::Value<std::int64_t>::absent();
      insert = [&db, v]() { return db->insert(db->localTimeBlocks(), v); };
      count = [&db]() { return db->count(db->localTimeBlocks()); };
    } else if (table == "sleep") {
      vt::LocalSleepCompanion v{.id = QString("d"), .hours = 7.0, .updatedAt = QString("u")};
      insert = [&db, v]() { return db->insert(db->localSleep(), v); };
      count = [&db]() { return db->count(db->localSleep()); };
    } else if (table == "reviews") {
      vt::LocalReviewsCompanion v{
          .id = QString("r"), .data = QString("{}"), .updatedAt = QString("u")};
      insert = [&db, v]() { return db->insert(db->localReviews(), v); };
      count = [&db]() { return db->count(db->localReviews()); };
    } else {
      vt::LocalExternalSyncQueueCompanion v{.blockId = QString("b1"), .attempts = 1};
      insert = [&db, v]() { return db->insert(db->localExternalSyncQueue(), v); };
      count = [&db]() { return db->count(db->localExternalSyncQueue()); };
    }
    try {
      (void)vt::test::wait(insert());
      QFAIL("insert without required columns succeeded");
    } catch (const vt::sql::InvalidDataError& e) {
      QCOMPARE(e.missingFields(), missing);
      for (const QString& name : missing) QVERIFY(QString::fromUtf8(e.what()).contains(name));
    }
    // The refused row must not be stored in part. This also shows that the instance still answers
    // queries after the error.
    QCOMPARE(vt::test::wait(count()), std::int64_t{0});
  }

  // Queuing a block again must replace the operation and time without resetting the history of
  // failures. That works because attempts and lastError are absent in the second set, and absent
  // entries are left out of the update.
  void queueInsertOrUpdateKeepsAttemptsAndLastError() {
    const QString path = freshPath();
    auto db = openAt(path);
    const auto& queue = db->localExternalSyncQueue();
    vt::test::wait(db->insert(queue, vt::LocalExternalSyncQueueCompanion::insert(
                                         "b1", "upsert", "2026-01-01T00:00:00.000Z", 3,
                                         std::optional<QString>("HTTP 500"))));
    vt::test::wait(db->insertOrUpdate(queue, vt::LocalExternalSyncQueueCompanion::insert(
                                                 "b1", "delete", "2026-01-02T00:00:00.000Z")));
    // No row exists for b2, so the same call inserts one, and here absent entries take the
    // defaults 0 and null instead of keeping old values.
    vt::test::wait(db->insertOrUpdate(queue, vt::LocalExternalSyncQueueCompanion::insert(
                                                 "b2", "upsert", "2026-01-03T00:00:00.000Z")));
    // Sorted by block id so that the positions are known: b1 is the updated row and b2 the
    // inserted one.
    const auto rows = vt::test::wait(
        db->select(queue, Query().orderBy(vt::LocalExternalSyncQueueTable::blockId.asc())));
    QCOMPARE(rows.size(), std::size_t{2});
    QCOMPARE(rows[0], (vt::LocalExternalSyncQueueData{"b1", "delete", "2026-01-02T00:00:00.000Z", 3,
                                                      QStringLiteral("HTTP 500")}));
    QCOMPARE(rows[1], (vt::LocalExternalSyncQueueData{"b2", "upsert", "2026-01-03T00:00:00.000Z", 0,
                                                      std::nullopt}));
  }

  // An update distinguishes three cases: an absent entry leaves the column alone, a present value
  // replaces it, and a present null clears it.
  void updateClearsPresentNullsAndKeepsAbsentEntries() {
    auto db = openAt(freshPath());
    const auto& blocks = db->localTimeBlocks();
    auto v = requiredBlock("b1");
    v.externalEventId = std::optional<QString>("ev");
    v.syncHash = std::optional<QString>("hash");
    vt::test::wait(db->insert(blocks, v));

    vt::LocalTimeBlocksCompanion rename{.title = QString("Renamed")};
    (void)vt::test::wait(db->update(blocks, rename, vt::LocalTimeBlocksTable::id == QString("b1")));
    auto row = vt::test::wait(db->selectOne(blocks));
    QCOMPARE(row->title, QStringLiteral("Renamed"));
    QCOMPARE(row->externalEventId, std::optional<QString>("ev"));
    QCOMPARE(row->syncHash, std::optional<QString>("hash"));
    QCOMPARE(row->status, QStringLiteral("planned"));

    // An empty optional assigned to a field makes the entry present with the value null, whereas
    // leaving the field out makes it absent. Mixing them up would either wipe the calendar link on
    // a rename or make it impossible to remove.
    vt::LocalTimeBlocksCompanion clear{.externalEventId = std::optional<QString>(),
                                       .syncHash = std::optional<QString>()};
    // The number returned is that of the rows changed; one means that the condition on the id met
    // the inserted block.
    QCOMPARE(
        vt::test::wait(db->update(blocks, clear, vt::LocalTimeBlocksTable::id == QString("b1"))),
        std::int64_t{1});
    row = vt::test::wait(db->selectOne(blocks));
    QCOMPARE(row->externalEventId, std::nullopt);
    QCOMPARE(row->syncHash, std::nullopt);
    QCOMPARE(row->title, QStringLiteral("Renamed"));
  }

  void nullInANonNullColumnFailsTheRead() {
    const QString path = freshPath();
    // A file changed outside the system: local_sleep without NOT NULL on hours.
    QVERIFY(makeFixture(path, 3));
    // The table is rebuilt with the same column names, so the check for missing columns finds
    // nothing and the wrong value shows up only when the row is read.
    QVERIFY(rawExec(path, R"sql(
      DROP TABLE local_sleep;
      CREATE TABLE local_sleep (id TEXT NOT NULL, date TEXT NOT NULL, hours REAL NULL,
        updated_at TEXT NOT NULL, PRIMARY KEY (id));
      INSERT INTO local_sleep (id, date, hours, updated_at) VALUES ('d', 'd', NULL, 'u');
    )sql"));
    auto db = openAt(path);
    try {
      (void)vt::test::wait(db->select(db->localSleep()));
      QFAIL("a NULL in a non-null column was read");
    } catch (const vt::sql::DataTypeError& e) {
      // The message has to name the column, so that a damaged file can be told from a mistake in
      // the query. Turning the null into 0 silently would hide the damage.
      QVERIFY(QString::fromUtf8(e.what()).contains(QStringLiteral("hours")));
    }
  }

  // A live query reruns after writes made through its own instance. Writes by another connection
  // to the same file don't wake it, but their rows appear in the next run.
  void liveSelectOfBlocksFollowsWritesOfTheInstance() {
    const QString path = freshPath();
    auto db = openAt(path);
    auto other = openAt(path);
    const auto& blocks = db->localTimeBlocks();
    // Declared before the subscription, whose listener holds a reference to it. Locals are
    // destroyed in reverse order, so the subscription goes first.
    std::vector<std::size_t> sizes;
    auto sub = db->watch(blocks, Query()
                                     .where(vt::LocalTimeBlocksTable::startAtMs >= 1770000000000 &&
                                            vt::LocalTimeBlocksTable::startAtMs < 1780000000000)
                                     .orderBy(vt::LocalTimeBlocksTable::startAtMs.asc()))
                   .listen([&](const std::vector<vt::LocalTimeBlock>& rows) {
                     sizes.push_back(rows.size());
                   });
    // The first result arrives through the event loop, so it has to be waited for. It must also
    // come before the other instance writes, or it could already show one row instead of none.
    QTRY_COMPARE(sizes.size(), std::size_t{1});
    vt::test::wait(other->insert(other->localTimeBlocks(), requiredBlock("from-other")));
    (void)vt::test::wait(db->count(blocks));
    // Gives a wrongly sent notification time to arrive. Without turning the event loop, the check
    // below would pass even if one were on its way.
    vt::test::spin(20);
    QCOMPARE(sizes, std::vector<std::size_t>{0});
    vt::test::wait(db->insert(blocks, requiredBlock("b1")));
    // The single write adds one result with 2 rows, its own and the one from the other instance.
    // Both start at 1770019200000, which lies inside the watched range.
    QTRY_COMPARE(sizes, (std::vector<std::size_t>{0, 2}));
  }

  // Row types, value sets and table classes.

  void rowEqualityAndHashCoverEveryField() {
    const vt::LocalSleepData a{"2026-01-05", "2026-01-05", 7.5, "2026-01-05T08:00:00.000Z"};
    vt::LocalSleepData b = a;
    QVERIFY(a == b);
    QCOMPARE(a.hash(), b.hash());
    // Unordered containers use std::hash, so it has to give the same number as the member
    // function.
    QCOMPARE(std::hash<vt::LocalSleepData>{}(a), a.hash());
    // Changes the last field only, which shows that comparison and hash don't stop at the id or at
    // the earlier fields.
    b.updatedAt = QStringLiteral("2026-01-05T09:00:00.000Z");
    QVERIFY(!(a == b));
    QVERIFY(a.hash() != b.hash());
  }

  void rowJsonAndTextFollowColumnOrder() {
    const vt::LocalExternalSyncQueueData queued{"b1", "upsert", "2026-01-05T10:00:00.000Z", 0,
                                                std::nullopt};
    // Compared as text, unlike the outbox values, because the order of the keys is part of what is
    // tested. The empty lastError must appear as null and not be left out.
    QCOMPARE(queued.toJson().dump(),
             std::string(R"({"blockId":"b1","operation":"upsert","enqueuedAt":)"
                         R"("2026-01-05T10:00:00.000Z","attempts":0,"lastError":null})"));
    // The function passed in is applied to the values on their way into the JSON. It adds "!" to
    // strings and returns others as they are, so "upsert" becomes "upsert!".
    const auto converted = queued.toJson(
        [](const vt::Json& v) { return v.is_string() ? vt::Json(v.get<std::string>() + "!") : v; });
    QCOMPARE(converted["operation"].get<std::string>(), std::string("upsert!"));

    const vt::LocalReview review{"2026-01-05", "2026-01-05", "{}", "u"};
    QCOMPARE(review.toString(),
             QStringLiteral(
                 "LocalReview(id: 2026-01-05, cycleKey: 2026-01-05, data: {}, updatedAt: u)"));
    const vt::LocalSleepData sleep{"d", "d", 8.0, "u"};
    // A whole number in a real column keeps its decimal, 8.0 and not 8, so the text still shows
    // the type.
    QCOMPARE(sleep.toString(),
             QStringLiteral("LocalSleepData(id: d, date: d, hours: 8.0, updatedAt: u)"));
  }

  // The column list used for writing contains present entries only, while the text form names
  // every entry and marks the missing ones as absent.
  void valueSetColumnsAndTextShowPresentEntriesOnly() {
    const auto sleep = vt::LocalSleepCompanion::insert("d", "d", "u");
    QCOMPARE(sleep.toString(),
             QStringLiteral("LocalSleepCompanion(id: Value(d), date: Value(d), hours: "
                            "Value.absent(), updatedAt: Value(u), rowid: Value.absent())"));
    const vt::LocalExternalSyncQueueCompanion queue{
        .blockId = QString("b1"), .lastError = std::optional<QString>(), .rowid = 4};
    const vt::sql::ColumnValues columns = queue.toColumns();
    // Three of the six entries are present: block_id, last_error and rowid. The null in last_error
    // counts as present, so it is listed and would be written.
    QCOMPARE(columns.size(), std::size_t{3});
    QCOMPARE(QString::fromLatin1(columns[0].first), QStringLiteral("block_id"));
    QCOMPARE(QString::fromLatin1(columns[1].first), QStringLiteral("last_error"));
    QVERIFY(vt::sql::isNull(columns[1].second));
    QCOMPARE(QString::fromLatin1(columns[2].first), QStringLiteral("rowid"));
    QCOMPARE(queue.toString(),
             QStringLiteral("LocalExternalSyncQueueCompanion(blockId: Value(b1), operation: "
                            "Value.absent(), enqueuedAt: Value.absent(), attempts: Value.absent(), "
                            "lastError: Value(null), rowid: Value(4))"));
  }

  // Each argument is itself a value that may be present or absent, so "not given" and "given as
  // absent" are different things. The first keeps the old entry, the second removes it.
  void copyWithReplacesOnlyTheGivenEntries() {
    const vt::LocalTimeBlocksCompanion original{.title = QString("Plan"),
                                                .updatedAt = QString("u")};
    const auto copy =
        original.copyWith({.startAt = vt::sql::Value<QString>(QString("2026-01-05T09:00:00.000Z")),
                           .startAtMs = vt::sql::Value<std::int64_t>(1767603600000)});
    QVERIFY(copy.title.present());
    QCOMPARE(copy.title.value(), QStringLiteral("Plan"));
    QVERIFY(copy.startAt.present());
    QCOMPARE(copy.startAtMs.value(), std::int64_t{1767603600000});
    QVERIFY(!copy.endAt.present());
    QCOMPARE(copy.updatedAt.value(), QStringLiteral("u"));
    // Title is given as absent and so is cleared, while startAt isn't mentioned and keeps the
    // value from the first copy.
    const auto cleared = copy.copyWith({.title = vt::sql::Value<QString>::absent()});
    QVERIFY(!cleared.title.present());
    QVERIFY(cleared.startAt.present());
  }

  void tableClassesDescribeTheirTables() {
    const vt::LocalExternalSyncQueueTable queue;
    QCOMPARE(QString::fromLatin1(queue.definition().name),
             QStringLiteral("local_external_sync_queue"));
    QCOMPARE(QString::fromLatin1(queue.definition().primaryKey.front()),
             QStringLiteral("block_id"));
    QCOMPARE(queue.aliasedName(), QStringLiteral("local_external_sync_queue"));
    const auto excluded = queue.createAlias(QStringLiteral("excluded"));
    QCOMPARE(excluded.aliasedName(), QStringLiteral("excluded"));
    // The alias takes part in the comparison: the same table under the name "excluded" is another
    // object in a query, so the two must not be equal, while two tables without an alias are.
    QVERIFY(!(excluded == queue));
    QVERIFY(queue == vt::LocalExternalSyncQueueTable());
    QCOMPARE(queue.hash(), vt::LocalExternalSyncQueueTable().hash());

    // Reading under a table prefix.
    auto names = std::make_shared<const std::vector<std::string>>(
        std::vector<std::string>{"s.id", "s.date", "s.hours", "s.updated_at"});
    // Imitates a row of a joined query, where each column name carries the table's prefix. Hours
    // is given as the integer 6 to show that an integer is accepted for a real column and read as
    // 6.0.
    const vt::sql::ResultRow row(names,
                                 {QString("d"), QString("d"), std::int64_t{6}, QString("u")});
    const auto sleep = vt::LocalSleepTable().map(row, QStringLiteral("s"));
    QCOMPARE(sleep, (vt::LocalSleepData{"d", "d", 6.0, "u"}));
    // Without the prefix the mapper looks for "id" and finds only "s.id". It must throw rather
    // than return a row filled with empty values.
    QVERIFY_THROWS_EXCEPTION(vt::sql::DataTypeError, (void)vt::LocalSleepTable().map(row));
  }
};

// Creates a QCoreApplication, which supplies the event loop that the awaited queries need, without
// requiring a display. The included moc output is needed because the Q_OBJECT class is defined in
// a source file and not in a header.
QTEST_GUILESS_MAIN(LocalDbTest)
#include "local_db_test.moc"
