/*
 * Tests the asynchronous database layer against real SQLite files: typed queries and writes, live
 * selects, transactions, closing, moving a file aside, schema upgrades and checks when a file is
 * opened. Each test takes a new path from one temporary folder, opens a Database there and blocks
 * on its tasks with wait, while statements run on a worker and results come back through the event
 * loop. The file is opened by the first statement, not by the constructor, so tests of opening
 * need a statement to trigger it. Where the stored bytes matter, the file is read back with plain
 * SQLite helpers, past the layer under test.
 */
#include "platform/async/task.h"
#include "platform/sql/data_type_error.h"
#include "platform/sql/database.h"
#include "platform/sql/invalid_data_error.h"
#include "platform/sql/migrator.h"
#include "platform/sql/sql_error.h"
#include "tests/sql/test_items_table.h"
#include "tests/support/raw_sqlite.h"
#include "tests/support/wait.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using vt::sql::Database;
using vt::sql::Query;
using vt::test::Item;
using vt::test::ItemsTable;
using vt::test::ItemValues;

using vt::test::rawRows;

namespace {

// Two tables with the same columns, items and others. They live at namespace scope because schemas
// keep pointers to their definitions and because transaction bodies on the worker use them without
// capturing them.
const ItemsTable kItems;
const ItemsTable kOthers(true);

// Version 1 with both tables. The tables list is what an opened file is compared with, so a table
// created in onCreate but left out of the list would not be checked.
vt::sql::Schema itemsSchema() {
  vt::sql::Schema schema;
  schema.version = 1;
  schema.onCreate = [](vt::sql::Migrator& m) {
    m.createTable(kItems.definition());
    m.createTable(kOthers.definition());
  };
  schema.tables = {&kItems.definition(), &kOthers.definition()};
  return schema;
}

// Does no file work yet: the path function is called and the file opened or created at the first
// statement. Two instances may be made for one path, as the live select test does.
std::unique_ptr<Database> openAt(const QString& path, vt::sql::Schema schema = itemsSchema()) {
  return std::make_unique<Database>(vt::sql::LazyConnection{[path]() { return path; }},
                                    std::move(schema));
}

QStringList ids(const std::vector<Item>& items) {
  QStringList out;
  for (const Item& i : items) out << i.id;
  return out;
}

// Holds a function that builds the query instead of the query itself, because one case needs it
// several times: for the select, the count and the one-column select.
struct QueryCase {
  const char* name;
  std::function<Query()> build;
  QStringList expected;
};

const std::vector<QueryCase>& queryCases() {
  using T = ItemsTable;
  // Expected ids follow from the rows in seeded: a 5, b 3, c 9, d 1, e 7, with notes on b and d
  // only. For the range 3 to below 9 that gives b, a, e. In limit(2, 1) the second number is the
  // offset: ascending order is d, b, a, so d is skipped and b, a remain. In the like cases "100%"
  // takes both "100%_sure" and "100 sure", while the escaped form demands a real percent sign and
  // takes only c. An empty in list matches no row.
  static const std::vector<QueryCase> cases = {
      {"equality", [] { return Query().where(T::label == QStringLiteral("beta")); }, {"b"}},
      {"range ordered ascending",
       [] { return Query().where(T::amount >= 3 && T::amount < 9).orderBy(T::amount.asc()); },
       {"b", "a", "e"}},
      {"descending with limit",
       [] { return Query().orderBy(T::amount.desc()).limit(2); },
       {"c", "e"}},
      {"limit with offset",
       [] { return Query().orderBy(T::amount.asc()).limit(2, 1); },
       {"b", "a"}},
      {"null test",
       [] { return Query().where(T::note.isNull()).orderBy(T::id.asc()); },
       {"a", "c", "e"}},
      {"or of conditions",
       [] { return Query().where(T::note.isNotNull() || T::amount == 9).orderBy(T::id.asc()); },
       {"b", "c", "d"}},
      {"negation", [] { return Query().where(!(T::amount > 4)).orderBy(T::id.asc()); }, {"b", "d"}},
      {"in list",
       [] {
         // "zz" is in no row; it shows that a wanted value without a match is simply passed over.
         const std::vector<QString> wanted = {"e", "a", "zz"};
         return Query().where(T::id.isIn(wanted)).orderBy(T::id.asc());
       },
       {"a", "e"}},
      {"empty in list", [] { return Query().where(T::id.isIn({})); }, {}},
      {"like with escaped wildcard",
       [] { return Query().where(T::label.like(QStringLiteral("100\\%%"), QLatin1Char('\\'))); },
       {"c"}},
      {"like with wildcard",
       [] { return Query().where(T::label.like(QStringLiteral("100%"))).orderBy(T::id.asc()); },
       {"c", "d"}},
      {"quote in a value stays a value",
       [] { return Query().where(T::label == QStringLiteral("x' OR '1'='1")); },
       {}},
      {"where twice joins with and",
       [] { return Query().where(T::amount > 2).where(T::amount < 6).orderBy(T::amount.asc()); },
       {"b", "a"}},
  };
  return cases;
}

}  // namespace

class SqlDatabaseTest : public QObject {
  Q_OBJECT

 private:
  // One folder for the whole run, deleted with the test object. Tests stay apart only because each
  // of them uses its own file in it.
  QTemporaryDir dir_;
  int counter_ = 0;

  // The counter makes each name new, db1.sqlite first. A repeated name would bring in the rows and
  // schema version of an earlier test.
  QString freshPath() { return dir_.filePath(QStringLiteral("db%1.sqlite").arg(++counter_)); }

  // A database with the five rows of the query cases.
  std::unique_ptr<Database> seeded(const QString& path) {
    auto db = openAt(path);
    // One transaction means one wait and one commit for the five rows, and as the first statement
    // it also opens the file and creates the tables.
    vt::test::wait(db->transaction([](vt::sql::Transaction& tx) {
      tx.insert(kItems, vt::test::item("a", "alpha", 5));
      tx.insert(kItems, vt::test::item("b", "beta", 3, QStringLiteral("x")));
      tx.insert(kItems, vt::test::item("c", "100%_sure", 9));
      tx.insert(kItems, vt::test::item("d", "100 sure", 1, QStringLiteral("y")));
      tx.insert(kItems, vt::test::item("e", "gamma", 7));
    }));
    return db;
  }

 private slots:
  // Runs before the other tests; when it fails, Qt Test runs none of them, so a missing folder
  // shows as one failure instead of many.
  void initTestCase() { QVERIFY(dir_.isValid()); }

  void selectAppliesConditionsOrderingAndLimit_data() {
    QTest::addColumn<int>("index");
    // Only the index goes through the test table, since a case holds a std::function and is not
    // registered as a metatype.
    for (std::size_t i = 0; i < queryCases().size(); ++i) {
      QTest::newRow(queryCases()[i].name) << static_cast<int>(i);
    }
  }

  void selectAppliesConditionsOrderingAndLimit() {
    QFETCH(int, index);
    const QueryCase& c = queryCases()[index];
    auto db = seeded(freshPath());
    const auto rows = vt::test::wait(db->select(kItems, c.build()));
    QCOMPARE(ids(rows), c.expected);
    const auto count = vt::test::wait(db->count(kItems, c.build().condition()));
    // count is given the condition alone and so knows no limit: the case "descending with limit"
    // expects two ids while its count is 5. Cases with a limit are left out of this comparison.
    if (!c.build().limitCount()) QCOMPARE(count, static_cast<std::int64_t>(c.expected.size()));
    // The one-column select goes over the same rows in the same order.
    const auto every = [](const QString&) { return true; };
    const std::vector<QString> keys =
        vt::test::wait(db->selectTexts(kItems, ItemsTable::id, c.build(), every));
    QCOMPARE(QStringList(keys.begin(), keys.end()), c.expected);
  }

  void selectTextsKeepsWhatTheFilterTakesAndReadsNoOtherColumn() {
    const QString path = freshPath();
    auto db = seeded(path);
    const QSet<QString> known{QStringLiteral("b"), QStringLiteral("d"), QStringLiteral("zz")};
    const auto unknown = [known](const QString& id) { return !known.contains(id); };
    // In descending order the ids are e, d, c, b, a, and the filter drops d and b. The unknown
    // "zz" has no effect.
    QCOMPARE(vt::test::wait(db->selectTexts(kItems, ItemsTable::id,
                                            Query().orderBy(ItemsTable::id.desc()), unknown)),
             (std::vector<QString>{"e", "c", "a"}));
    // A column other than the key, with the query's condition and order.
    const auto every = [](const QString&) { return true; };
    QCOMPARE(vt::test::wait(db->selectTexts(
                 kItems, ItemsTable::label,
                 Query().where(ItemsTable::amount > 4).orderBy(ItemsTable::amount.asc()), every)),
             (std::vector<QString>{"alpha", "gamma", "100%_sure"}));
    // A row whose integer column holds a text cannot be read whole; its id alone can.
    vt::test::wait(
        db->execute(QStringLiteral("INSERT INTO items (id, amount) VALUES ('k', 'not a number')")));
    // A select builds whole records, so one unreadable column makes the whole select fail, good
    // rows included.
    QVERIFY_THROWS_EXCEPTION(vt::sql::DataTypeError, vt::test::wait(db->select(kItems)));
    QCOMPARE(vt::test::wait(db->selectTexts(kItems, ItemsTable::id,
                                            Query().where(ItemsTable::id == QStringLiteral("k")), every)),
             (std::vector<QString>{"k"}));
  }

  void selectOneReturnsFirstRowOrNone() {
    auto db = seeded(freshPath());
    // The largest amount is 9, in row c. Without a match the result below is an empty optional,
    // not an exception.
    const auto first =
        vt::test::wait(db->selectOne(kItems, Query().orderBy(ItemsTable::amount.desc())));
    QVERIFY(first.has_value());
    QCOMPARE(first->id, QStringLiteral("c"));
    const auto none = vt::test::wait(
        db->selectOne(kItems, Query().where(ItemsTable::id == QStringLiteral("zz"))));
    QVERIFY(!none.has_value());
  }

  void convertedSelectBuildsRecordsOnTheWorker() {
    auto db = seeded(freshPath());
    // The converter is handed to the database and runs on another thread, for the live select as
    // long as that lasts. Shared ownership keeps the list and its mutex alive for each copy of the
    // converter.
    auto threads = std::make_shared<std::vector<std::thread::id>>();
    auto mutex = std::make_shared<vt::Mutex>();
    const auto convert = [threads, mutex](const Item& item) {
      const vt::MutexLock lock(*mutex);
      threads->push_back(std::this_thread::get_id());
      return item.id + QLatin1Char(':') + QString::number(item.amount);
    };
    const auto query = Query().where(ItemsTable::amount > 4).orderBy(ItemsTable::amount.asc());
    QCOMPARE(vt::test::wait(db->selectConverted(kItems, query, convert)),
             (std::vector<QString>{"a:5", "e:7", "c:9"}));

    std::vector<std::vector<QString>> deliveries;
    auto sub =
        db->watchConverted(kItems, query, convert).listen([&](const std::vector<QString>& rows) {
          deliveries.push_back(rows);
        });
    QTRY_COMPARE(deliveries.size(), std::size_t{1});
    vt::test::wait(db->insert(kItems, vt::test::item("f", "phi", 6)));
    QTRY_COMPARE(deliveries.size(), std::size_t{2});
    // The new row f has amount 6 and lands between 5 and 7: a rerun applies the condition and the
    // order again instead of appending the row.
    QCOMPARE(deliveries[1], (std::vector<QString>{"a:5", "f:6", "e:7", "c:9"}));

    // The worker appends under the same mutex, so the list is read under it too.
    const vt::MutexLock lock(*mutex);
    // Three conversions for the plain select, three for the first delivery and four for the second
    // give 10. A needless rerun of the live select would raise the number.
    QCOMPARE(threads->size(), std::size_t{10});
    for (const std::thread::id& id : *threads) QVERIFY(id != std::this_thread::get_id());
  }

  void insertLeavesAbsentColumnsToDefaultsAndNull() {
    auto db = openAt(freshPath());
    // label and note stay unset. An unset entry is left out of the statement, so label gets the
    // table's default "none" and note becomes null.
    ItemValues v;
    v.id = QStringLiteral("k");
    v.amount = 4;
    vt::test::wait(db->insert(kItems, v));
    const auto rows = vt::test::wait(db->select(kItems));
    QCOMPARE(rows.size(), std::size_t{1});
    QCOMPARE(rows[0], (Item{QStringLiteral("k"), QStringLiteral("none"), 4, std::nullopt}));
  }

  void insertMissingRequiredColumnIsRefusedBeforeAnySql() {
    const QString path = freshPath();
    auto db = openAt(path);
    ItemValues v;
    v.label = QStringLiteral("no key");
    try {
      vt::test::wait(db->insert(kItems, v));
      QFAIL("insert without required columns succeeded");
    } catch (const vt::sql::InvalidDataError& e) {
      // The error names both missing columns, not just the first. note is not among them because
      // it may be null, and label was given.
      QCOMPARE(e.missingFields(), (QStringList{"id", "amount"}));
      QVERIFY(QString::fromUtf8(e.what()).contains(QStringLiteral("amount")));
    }
    // No statement ran, so the lazy connection never even opened the file.
    QVERIFY(!QFile::exists(path));
  }

  void insertOrUpdateSetsOnlyPresentColumnsOnConflict() {
    auto db = openAt(freshPath());
    vt::test::wait(db->insert(kItems, vt::test::item("k", "first", 1, QStringLiteral("kept"))));
    ItemValues change;
    change.id = QStringLiteral("k");
    change.amount = 2;
    // On the existing key only amount is in the values, so "first" and "kept" stay. The same call
    // with the new key "n" inserts a row, and there the unset columns get their defaults as in a
    // plain insert.
    vt::test::wait(db->insertOrUpdate(kItems, change));
    ItemValues fresh;
    fresh.id = QStringLiteral("n");
    fresh.amount = 3;
    vt::test::wait(db->insertOrUpdate(kItems, fresh));
    const auto rows = vt::test::wait(db->select(kItems, Query().orderBy(ItemsTable::id.asc())));
    QCOMPARE(rows.size(), std::size_t{2});
    QCOMPARE(rows[0], (Item{"k", "first", 2, QStringLiteral("kept")}));
    QCOMPARE(rows[1], (Item{"n", "none", 3, std::nullopt}));
  }

  void updateSetsPresentEntriesOnly() {
    auto db = openAt(freshPath());
    vt::test::wait(db->insert(kItems, vt::test::item("k", "first", 1, QStringLiteral("note"))));
    vt::test::wait(db->insert(kItems, vt::test::item("m", "other", 1, QStringLiteral("note"))));

    ItemValues clear;
    // Present but null: the entry is set, so the column is written with null. An entry never
    // assigned would leave the old note, which is the difference this test is about.
    clear.note = std::optional<QString>();
    clear.label = QStringLiteral("changed");
    QCOMPARE(vt::test::wait(db->update(kItems, clear, ItemsTable::id == QStringLiteral("k"))),
             std::int64_t{1});
    // Row m exists, but with no entry set there is nothing to write and the answer is 0. The
    // number returned is that of rows updated, not of rows the condition would find.
    QCOMPARE(
        vt::test::wait(db->update(kItems, ItemValues{}, ItemsTable::id == QStringLiteral("m"))),
        std::int64_t{0});
    QCOMPARE(vt::test::wait(db->update(kItems, clear, ItemsTable::id == QStringLiteral("none"))),
             std::int64_t{0});

    const auto rows = vt::test::wait(db->select(kItems, Query().orderBy(ItemsTable::id.asc())));
    QCOMPARE(rows[0], (Item{"k", "changed", 1, std::nullopt}));
    QCOMPARE(rows[1], (Item{"m", "other", 1, QStringLiteral("note")}));
  }

  void removeDeletesMatchingOrAllRows() {
    auto db = seeded(freshPath());
    // Amounts below 4 are b with 3 and d with 1, so two rows go and three stay. removeAll then
    // reports those three.
    QCOMPARE(vt::test::wait(db->remove(kItems, ItemsTable::amount < 4)), std::int64_t{2});
    QCOMPARE(vt::test::wait(db->count(kItems)), std::int64_t{3});
    QCOMPARE(vt::test::wait(db->removeAll(kItems)), std::int64_t{3});
    QCOMPARE(vt::test::wait(db->count(kItems)), std::int64_t{0});
  }

  void sqliteFailureCarriesExtendedResultCode() {
    auto db = openAt(freshPath());
    vt::test::wait(db->insert(kItems, vt::test::item("k", "a", 1)));
    try {
      vt::test::wait(db->insert(kItems, vt::test::item("k", "b", 2)));
      // Reached only when the statement did not throw. Without it a test that expects an exception
      // would pass in silence.
      QFAIL("duplicate key accepted");
    } catch (const vt::sql::SqlError& e) {
      // SQLite keeps the primary code in the low byte of the extended one: 19 + 6 * 256 = 1555 is
      // the primary key violation, and 1555 & 255 gives 19, SQLITE_CONSTRAINT.
      QCOMPARE(e.resultCode(), SQLITE_CONSTRAINT_PRIMARYKEY);
      QCOMPARE(e.primaryResultCode(), SQLITE_CONSTRAINT);
      QCOMPARE(e.code(), std::string("SQLITE_CONSTRAINT_PRIMARYKEY"));
    }
    try {
      vt::test::wait(db->execute(QStringLiteral("SELECT * FROM missing_table")));
      QFAIL("statement on a missing table succeeded");
    } catch (const vt::sql::SqlError& e) {
      // A missing table has only the general error code, so the message is what tells it from
      // other errors.
      QCOMPARE(e.resultCode(), SQLITE_ERROR);
      QVERIFY(QString::fromUtf8(e.what()).contains(QStringLiteral("no such table")));
    }
  }

  void readingAValueOfAnotherKindFails() {
    const QString path = freshPath();
    auto db = openAt(path);
    // A text in the integer column, as a file changed outside the system can hold.
    vt::test::wait(
        db->execute(QStringLiteral("INSERT INTO items (id, amount) VALUES ('k', 'not a number')")));
    // SQLite column types are a preference in ordinary tables: a text that is no number is stored
    // in an integer column as it stands. The insert therefore succeeds and the mismatch comes out
    // when the row is read.
    QVERIFY_THROWS_EXCEPTION(vt::sql::DataTypeError, vt::test::wait(db->select(kItems)));
  }

  void liveSelectRerunsAfterWritesThroughTheSameInstanceOnly() {
    const QString path = freshPath();
    auto db = openAt(path);
    // A second instance on the same file shares its rows but not its notifications, so its writes
    // do not rerun the live selects of the first.
    auto other = openAt(path);
    std::vector<QStringList> results;
    auto sub = db->watch(kItems, Query().orderBy(ItemsTable::id.asc()))
                   .listen([&](const std::vector<Item>& rows) { results.push_back(ids(rows)); });
    QTRY_COMPARE(results.size(), std::size_t{1});
    QCOMPARE(results[0], QStringList{});

    vt::test::wait(other->insert(kItems, vt::test::item("b", "via other", 1)));
    // Deliveries of `db` queue before the answer of its next statement: after that answer and
    // one more turn of the event loop, every delivery caused so far has arrived.
    (void)vt::test::wait(db->count(kItems));
    vt::test::spin(20);
    QCOMPARE(results.size(), std::size_t{1});

    vt::test::wait(db->insert(kItems, vt::test::item("a", "via same", 1)));
    QTRY_COMPARE(results.size(), std::size_t{2});
    // The rerun reads the file again, so it also brings in row b, which the other instance wrote
    // without a delivery here.
    QCOMPARE(results[1], (QStringList{"a", "b"}));
  }

  void liveSelectIgnoresWritesThatChangeNothingItReads() {
    auto db = openAt(freshPath());
    int deliveries = 0;
    auto sub = db->watch(kItems).listen([&](const std::vector<Item>&) { ++deliveries; });
    QTRY_COMPARE(deliveries, 1);
    // Two writes that must stay silent: one to a table the select does not read, and one to its
    // own table that matches no row and so changes nothing.
    vt::test::wait(db->insert(kOthers, vt::test::item("x", "other table", 1)));
    (void)vt::test::wait(db->update(kItems, vt::test::item("x", "no such row", 1),
                                    ItemsTable::id == QStringLiteral("x")));
    (void)vt::test::wait(db->count(kItems));
    vt::test::spin(20);
    QCOMPARE(deliveries, 1);
  }

  void liveSelectDeliversOnceAfterATransaction() {
    auto db = openAt(freshPath());
    std::vector<std::size_t> sizes;
    auto sub = db->watch(kItems).listen(
        [&](const std::vector<Item>& rows) { sizes.push_back(rows.size()); });
    QTRY_COMPARE(sizes.size(), std::size_t{1});
    vt::test::wait(db->transaction([](vt::sql::Transaction& tx) {
      tx.insert(kItems, vt::test::item("a", "a", 1));
      tx.insert(kItems, vt::test::item("b", "b", 1));
    }));
    (void)vt::test::wait(db->count(kItems));
    vt::test::spin(20);
    // 0 is the first run on the empty table and 2 the run after the commit. A 1 in between would
    // mean that an insert inside the transaction had been announced on its own.
    QCOMPARE(sizes, (std::vector<std::size_t>{0, 2}));
  }

  void cancelledLiveSelectDeliversNoMore() {
    auto db = openAt(freshPath());
    int deliveries = 0;
    auto sub = db->watch(kItems).listen([&](const std::vector<Item>&) { ++deliveries; });
    QTRY_COMPARE(deliveries, 1);
    // Cancelling comes after the first delivery, so the count of 1 below shows that the select was
    // live before and silent afterwards.
    sub.cancel();
    vt::test::wait(db->insert(kItems, vt::test::item("a", "a", 1)));
    (void)vt::test::wait(db->count(kItems));
    vt::test::spin(20);
    QCOMPARE(deliveries, 1);
  }

  void transactionBodyThatThrowsWritesNothing() {
    auto db = openAt(freshPath());
    auto failing = db->transaction([](vt::sql::Transaction& tx) {
      tx.insert(kItems, vt::test::item("a", "a", 1));
      // Thrown after the insert, so there is a write to roll back; the count of 0 at the end
      // proves the rollback. The waiting side receives the same exception with its message.
      throw vt::Error(std::string("body failed"));
    });
    try {
      vt::test::wait(std::move(failing));
      QFAIL("failing transaction succeeded");
    } catch (const vt::Error& e) {
      QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("body failed"));
    }
    QCOMPARE(vt::test::wait(db->count(kItems)), std::int64_t{0});
  }

  void transactionReadModifyWriteDoesNotInterleave() {
    auto db = openAt(freshPath());
    vt::test::wait(db->insert(kItems, vt::test::item("counter", "c", 0)));
    // If two bodies could overlap, both would read the same amount and write the same sum, and the
    // counter would end below 25.
    constexpr int kIncrements = 25;
    std::atomic<int> done{0};
    for (int i = 0; i < kIncrements; ++i) {
      // Each body reads the counter, waits so that other work could slip in, then writes.
      auto increment = db->transaction([](vt::sql::Transaction& tx) {
        const auto row =
            tx.selectOne(kItems, Query().where(ItemsTable::id == QStringLiteral("counter")));
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ItemValues next;
        next.amount = row->amount + 1;
        tx.update(kItems, next, ItemsTable::id == QStringLiteral("counter"));
      });
      // The task and the counter are passed as parameters, not captured. A coroutine copies its
      // parameters into its own frame, while captures live in the lambda object, a temporary that
      // is gone once this statement ends.
      vt::spawn([](QCoro::Task<> t, std::atomic<int>* d) -> QCoro::Task<> {
        co_await std::move(t);
        ++*d;
      }(std::move(increment), &done));
      // Queued between the increments as other work that could slip in. It writes to the other
      // table, so counter stays the only row of items and the selectOne below needs no condition.
      vt::spawn(db->insert(kOthers, vt::test::item(QString::number(i), "noise", i)));
    }
    QTRY_COMPARE_WITH_TIMEOUT(done.load(), kIncrements, 20000);
    const auto counter = vt::test::wait(db->selectOne(kItems));
    QCOMPARE(counter->amount, std::int64_t{kIncrements});
  }

  void slowStatementDoesNotHoldUpUiTimer() {
    auto db = openAt(freshPath());
    (void)vt::test::wait(db->count(kItems));  // opened, so the timer races only the slow body
    QStringList events;
    // Keeps the worker busy for two seconds. If the test thread were blocked by it, the 10 ms
    // timer could only fire afterwards and the order of events would be reversed.
    auto slow = db->transaction([](vt::sql::Transaction& tx) {
      std::this_thread::sleep_for(std::chrono::seconds(2));
      return tx.count(kItems);
    });
    bool finished = false;
    vt::spawn([](QCoro::Task<std::int64_t> t, QStringList* ev, bool* fin) -> QCoro::Task<> {
      (void)co_await std::move(t);
      ev->append(QStringLiteral("statement"));
      *fin = true;
    }(std::move(slow), &events, &finished));
    QTimer::singleShot(10, [&events]() { events.append(QStringLiteral("timer")); });
    QTRY_VERIFY_WITH_TIMEOUT(finished, 10000);
    QCOMPARE(events, (QStringList{"timer", "statement"}));
  }

  void resultResumesOnTheAwaitingThread() {
    auto db = openAt(freshPath());
    QThread* resumedOn = nullptr;
    // Shows that the coroutine goes on in the thread that awaited, not on the worker that ran the
    // count. The second half repeats this from a thread other than the main one, so that resuming
    // on the main thread every time would not pass.
    vt::test::wait([](Database* d, QThread** out) -> QCoro::Task<> {
      (void)co_await d->count(kItems);
      *out = QThread::currentThread();
    }(db.get(), &resumedOn));
    QCOMPARE(resumedOn, QThread::currentThread());

    QThread other;
    other.start();
    // Written in one thread and polled in another, hence atomic.
    std::atomic<QThread*> resumedOnOther{nullptr};
    QObject anchor;
    // invokeMethod runs the function in the thread the object lives in, so moving the anchor makes
    // the coroutine start, and await, inside the event loop of the other thread.
    anchor.moveToThread(&other);
    QMetaObject::invokeMethod(&anchor, [&]() {
      vt::spawn([](Database* d, std::atomic<QThread*>* out) -> QCoro::Task<> {
        (void)co_await d->count(kItems);
        *out = QThread::currentThread();
      }(db.get(), &resumedOnOther));
    });
    QTRY_VERIFY(resumedOnOther.load() != nullptr);
    QCOMPARE(resumedOnOther.load(), &other);
    // The loop is ended and waited for before the locals are destroyed: a QThread must not be
    // destroyed while it runs, and the anchor still belongs to it.
    other.quit();
    other.wait();
  }

  void everyResultArrivesOnceWhateverTheStatementTakes_data() {
    // The awaiting thread waits a few microseconds for a result before it returns to its
    // event loop: statements shorter than that, about as long, and longer.
    QTest::addColumn<int>("micros");
    QTest::newRow("instant") << 0;
    QTest::newRow("about the wait") << 55;
    QTest::newRow("a little longer") << 70;
    QTest::newRow("far longer") << 2000;
  }
  void everyResultArrivesOnceWhateverTheStatementTakes() {
    QFETCH(int, micros);
    auto db = openAt(freshPath());
    (void)vt::test::wait(db->count(kItems));
    // Short statements get many rounds, because whether the result comes just before or just after
    // the wait ends varies from round to round. At 2000 microseconds 20 rounds already take 40 ms,
    // and 400 would take 0.8 s.
    const int rounds = micros >= 1000 ? 20 : 400;
    // Called with a round number, it returns the transaction body for that round, whose result is
    // the number itself, so a result can be traced to its statement.
    const auto body = [micros](int i) {
      return [micros, i](vt::sql::Transaction&) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(micros);
        // A busy loop instead of a sleep, since a sleep of some 50 microseconds may last much
        // longer and miss the moment under test.
        while (std::chrono::steady_clock::now() < until) {
        }
        return i;
      };
    };
    std::vector<int> seen;
    int resumedElsewhere = 0;
    vt::test::wait(
        [](Database* d, auto make, int n, std::vector<int>* out, int* elsewhere) -> QCoro::Task<> {
          QThread* const self = QThread::currentThread();
          for (int i = 0; i < n; ++i) {
            auto statement = make(i);
            // The next statement starts only after this result was stored, so the list must read
            // 0, 1, 2 and so on. A lost, repeated or swapped result shifts it.
            out->push_back(co_await d->run(std::move(statement)));
            if (QThread::currentThread() != self) ++*elsewhere;
          }
        }(db.get(), body, rounds, &seen, &resumedElsewhere));
    // Nothing is resumed twice or lost: the event loop holds no late resumption either.
    QTest::qWait(20);
    QCOMPARE(int(seen.size()), rounds);
    for (int i = 0; i < rounds; ++i) QCOMPARE(seen[std::size_t(i)], i);
    QCOMPARE(resumedElsewhere, 0);
  }

  void statementAfterCloseFails_data() {
    QTest::addColumn<QString>("statement");
    for (const char* s : {"select", "insert", "insertOrUpdate", "update", "remove", "count",
                          "transaction", "execute", "watch"}) {
      QTest::newRow(s) << QString::fromLatin1(s);
    }
  }

  void statementAfterCloseFails() {
    QFETCH(QString, statement);
    const QString path = freshPath();
    auto db = openAt(path);
    vt::test::wait(db->insert(kItems, vt::test::item("a", "before close", 1)));
    vt::test::wait(db->close());
    QVERIFY(db->isClosed());

    bool failedClosed = false;
    // Generic because the statements return tasks of different types. It catches only
    // DatabaseClosedError; another exception leaves the test and fails it, and success leaves the
    // flag false.
    auto expectClosed = [&](auto task) {
      try {
        vt::test::wait(std::move(task));
      } catch (const vt::sql::DatabaseClosedError&) {
        failedClosed = true;
      }
    };
    // The same values serve insert and update, so if a statement did run after the close, the text
    // "after close" or a missing row would show in the final comparison.
    const ItemValues v = vt::test::item("b", "after close", 2);
    if (statement == "select") expectClosed(db->select(kItems));
    if (statement == "insert") expectClosed(db->insert(kItems, v));
    if (statement == "insertOrUpdate") expectClosed(db->insertOrUpdate(kItems, v));
    if (statement == "update")
      expectClosed(db->update(kItems, v, ItemsTable::id == QStringLiteral("a")));
    if (statement == "remove") expectClosed(db->removeAll(kItems));
    if (statement == "count") expectClosed(db->count(kItems));
    if (statement == "transaction") {
      expectClosed(db->transaction([v](vt::sql::Transaction& tx) { tx.insert(kItems, v); }));
    }
    if (statement == "execute") expectClosed(db->execute(QStringLiteral("DELETE FROM items")));
    if (statement == "watch") {
      // watch returns no task to wait for. Its failure comes to the error callback of listen,
      // later and through the event loop, so it is kept here and rethrown to check its type.
      std::exception_ptr error;
      auto sub = db->watch(kItems).listen([](const std::vector<Item>&) {},
                                          [&](std::exception_ptr e) { error = e; });
      QTRY_VERIFY(error != nullptr);
      QVERIFY_THROWS_EXCEPTION(vt::sql::DatabaseClosedError, std::rethrow_exception(error));
      failedClosed = true;
    }
    QVERIFY(failedClosed);
    // Read with plain SQLite, as the closed instance can no longer answer. The row from before the
    // close must be there alone and unchanged.
    QCOMPARE(rawRows(path, "SELECT id, label FROM items"), QStringList{"a|before close"});
  }

  void closeEndsLiveSelects() {
    auto db = openAt(freshPath());
    int deliveries = 0;
    bool done = false;
    // The empty argument is the error callback and the last one is called when the stream ends.
    // Closing must end it in the normal way, without one more delivery.
    auto sub = db->watch(kItems).listen([&](const std::vector<Item>&) { ++deliveries; }, {},
                                        [&]() { done = true; });
    QTRY_COMPARE(deliveries, 1);
    vt::test::wait(db->close());
    QTRY_VERIFY(done);
    QCOMPARE(deliveries, 1);
  }

  // A file moved aside keeps every byte (with its journal); the instance goes on with a new file
  // at the old path, and its live selects deliver from the new file after the next write.
  void movedAsideFileIsKeptAndANewOneStarts() {
    const QString path = freshPath();
    auto db = openAt(path);
    vt::test::wait(db->insert(kItems, vt::test::item("a", "in the old file", 1)));
    std::vector<QStringList> results;
    auto sub = db->watch(kItems, Query().orderBy(ItemsTable::id.asc()))
                   .listen([&](const std::vector<Item>& rows) { results.push_back(ids(rows)); });
    QTRY_COMPARE(results.size(), std::size_t{1});
    QCOMPARE(vt::test::wait(db->filePath()), path);

    // In the same folder under another name, so old and new file can be compared side by side.
    const QString aside = path + QStringLiteral(".aside");
    vt::test::wait(db->moveFileAside(aside));
    QCOMPARE(rawRows(aside, "SELECT id, label FROM items"), QStringList{"a|in the old file"});
    // This statement opens a new file at the old path and creates the schema again, so the answer
    // is 0 and not an error about a missing file.
    QCOMPARE(vt::test::wait(db->count(kItems)), std::int64_t{0});
    vt::test::wait(db->insert(kItems, vt::test::item("b", "in the new file", 1)));
    // Only the last delivery is compared, so the test does not depend on how many there were.
    // back() needs a list that is not empty, which the wait for the first delivery ensures.
    QTRY_COMPARE(results.back(), QStringList{"b"});
    QCOMPARE(rawRows(path, "SELECT id FROM items"), QStringList{"b"});
    QCOMPARE(rawRows(aside, "SELECT id FROM items"), QStringList{"a"});
  }

  void failedSchemaStepLeavesFileUnchanged() {
    const QString path = freshPath();
    {
      auto db = seeded(path);
      vt::test::wait(db->close());
    }
    // The snapshot holds the definitions as well as the rows, so a column or table left behind by
    // the failed upgrade would show even if the data were the same.
    const QStringList schemaBefore =
        rawRows(path, "SELECT name, sql FROM sqlite_master ORDER BY name");
    const QStringList rowsBefore = rawRows(path, "SELECT * FROM items ORDER BY id");

    static constexpr vt::sql::ColumnDef kExtra{"extra", "extra", vt::sql::SqlType::text, true,
                                               nullptr};
    // The failure is thrown after both changes were made, so both have to be undone. The same
    // steps without it then run on the same file, which shows that it could still be upgraded.
    auto upgrade = [](bool failAtEnd) {
      vt::sql::Schema schema = itemsSchema();
      schema.version = 2;
      schema.onUpgrade = [failAtEnd](vt::sql::Migrator& m, int from, int to) {
        QCOMPARE(from, 1);
        QCOMPARE(to, 2);
        m.addColumn(kItems.definition(), kExtra);
        m.execute(QStringLiteral("CREATE TABLE added (k TEXT)"));
        if (failAtEnd) throw vt::Error(std::string("injected upgrade failure"));
      };
      return schema;
    };
    {
      auto db = openAt(path, upgrade(true));
      try {
        (void)vt::test::wait(db->count(kItems));
        QFAIL("statement after a failed upgrade succeeded");
      } catch (const vt::Error& e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("injected upgrade failure"));
      }
    }
    // The version stays at 1, so the next opening starts the upgrade again from 1, as the checks
    // inside onUpgrade demand.
    QCOMPARE(rawRows(path, "PRAGMA user_version"), QStringList{"1"});
    QCOMPARE(rawRows(path, "SELECT name, sql FROM sqlite_master ORDER BY name"), schemaBefore);
    QCOMPARE(rawRows(path, "SELECT * FROM items ORDER BY id"), rowsBefore);

    auto db = openAt(path, upgrade(false));
    // The five rows seeded before the upgrade are still there after it.
    QCOMPARE(vt::test::wait(db->count(kItems)), std::int64_t{5});
    QCOMPARE(rawRows(path, "PRAGMA user_version"), QStringList{"2"});
    QCOMPARE(rawRows(path, "SELECT name FROM pragma_table_info('items') WHERE name = 'extra'"),
             QStringList{"extra"});
  }

  void doubleQuotedNameIsNeverATextLiteral() {
    auto db = openAt(freshPath());
    vt::test::wait(db->insert(kItems, vt::test::item("a", "alpha", 1)));
    // SQLite can take an unknown name in double quotes for a text. The condition would then
    // compare 'no_such' with itself, hold for each row and empty the table, so a misspelt column
    // has to be an error instead.
    try {
      vt::test::wait(
          db->execute(QStringLiteral("DELETE FROM items WHERE \"no_such\" = 'no_such'")));
      QFAIL("a double-quoted unknown name was taken as a text");
    } catch (const vt::sql::SqlError& e) {
      QCOMPARE(e.primaryResultCode(), SQLITE_ERROR);
      QVERIFY(QString::fromUtf8(e.what()).contains(QStringLiteral("no such column")));
    }
    QCOMPARE(vt::test::wait(db->count(kItems)), std::int64_t{1});
  }

  // Each row damages a closed file from outside, names the table and column the error must report,
  // and gives the SQL that puts it right. The mended amount column needs a default because SQLite
  // adds a NOT NULL column only with one.
  void openingChecksTheDeclaredColumns_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("mend");
    QTest::newRow("column missing")
        << "ALTER TABLE items DROP COLUMN amount;"
        << "items"
        << "amount"
        << "ALTER TABLE items ADD COLUMN amount INTEGER NOT NULL DEFAULT 0;";
    QTest::newRow("nullable column missing") << "ALTER TABLE others DROP COLUMN note;"
                                             << "others"
                                             << "note"
                                             << "ALTER TABLE others ADD COLUMN note TEXT NULL;";
    QTest::newRow("table missing") << "DROP TABLE others;"
                                   << "others"
                                   << ""
                                   << "CREATE TABLE others (id TEXT, label TEXT, amount INTEGER, "
                                      "note TEXT, extra TEXT);";
  }

  void openingChecksTheDeclaredColumns() {
    QFETCH(QString, damage);
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, mend);
    const QString path = freshPath();
    {
      auto created = openAt(path);
      (void)vt::test::wait(created->count(kItems));
      vt::test::wait(created->close());
    }
    QVERIFY(vt::test::rawExec(path, damage.toUtf8().constData()));

    auto db = openAt(path);
    // The second attempt shows that a failed check is not taken as passed: the next statement
    // checks again and fails in the same way. The select reads only items, yet damage to others
    // stops it too, since the whole schema is compared.
    for (int attempt = 0; attempt < 2; ++attempt) {
      try {
        (void)vt::test::wait(db->select(kItems, Query().where(ItemsTable::amount > 0)));
        QFAIL("a table without its declared columns was read");
      } catch (const vt::sql::SchemaMismatchError& e) {
        QCOMPARE(e.table(), table);
        QCOMPARE(e.column(), column);
        QVERIFY(QString::fromUtf8(e.what()).contains(table));
        QVERIFY(QString::fromUtf8(e.what()).contains(column));
      }
    }
    // Mended, the next statement opens the file.
    QVERIFY(vt::test::rawExec(path, mend.toUtf8().constData()));
    QCOMPARE(vt::test::wait(db->count(kItems)), std::int64_t{0});
  }

  void loneSurrogateInBoundTextBecomesReplacementCharacter_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    // The two halves of a surrogate pair. They make one character only as high followed directly
    // by low; on its own each half is not valid Unicode and has no UTF-8 form.
    const QChar high(char16_t(0xD800));
    const QChar low(char16_t(0xDC00));
    const QChar fffd(char16_t(0xFFFD));
    const QString pair = QString(high) + low;
    QTest::newRow("high then letter") << "x" + QString(high) + "y"
                                      << "x" + QString(fffd) + "y";
    QTest::newRow("low then letter") << "x" + QString(low) + "y"
                                     << "x" + QString(fffd) + "y";
    QTest::newRow("high at the end") << "xy" + QString(high) << "xy" + QString(fffd);
    // The first high half is followed by another high half and so stands alone, while the second
    // has its low half. One replacement character and an intact pair must come out.
    QTest::newRow("high before a pair") << QString(high) + pair + "z" << QString(fffd) + pair + "z";
    QTest::newRow("pair kept") << "a" + pair + "b"
                               << "a" + pair + "b";
    QTest::newRow("Korean and emoji kept")
        << QString::fromUtf8("계획 \xF0\x9F\x98\x80") << QString::fromUtf8("계획 \xF0\x9F\x98\x80");
  }

  void loneSurrogateInBoundTextBecomesReplacementCharacter() {
    QFETCH(QString, text);
    QFETCH(QString, stored);
    const QString path = freshPath();
    auto db = openAt(path);
    // The same text goes into the required label and the nullable note, so both kinds of column
    // are covered.
    vt::test::wait(db->insert(kItems, vt::test::item("k", text, 1, text)));
    const auto rows = vt::test::wait(db->select(kItems));
    QCOMPARE(rows.size(), std::size_t{1});
    QCOMPARE(rows[0].label, stored);
    QCOMPARE(rows[0].note, std::optional<QString>(stored));
    // A condition's text is mended the same way, so it finds the stored row.
    QCOMPARE(vt::test::wait(db->count(kItems, ItemsTable::label == text)), std::int64_t{1});
  }

  void openingCreatesMissingDerivedObjectsOnce() {
    const QString path = freshPath();
    {
      auto db = seeded(path);
      vt::test::wait(db->close());
    }
    // Counts how often the table was filled, across several schemas and instances, hence shared
    // and not kept in the schema.
    auto fills = std::make_shared<int>(0);
    auto withDerived = [fills]() {
      vt::sql::Schema schema = itemsSchema();
      // An entry names the kind of object, its name and the SQL that creates it, with an optional
      // step that fills it. The index needs no such step, as SQLite builds it from the rows
      // present.
      schema.derived = {
          {"index",
           "items_amount",
           QStringLiteral("CREATE INDEX \"items_amount\" ON \"items\" (\"amount\")"),
           {}},
          {"table", "item_labels", QStringLiteral("CREATE TABLE item_labels (id TEXT, label TEXT)"),
           [fills](vt::sql::Migrator& m) {
             ++*fills;
             m.execute(QStringLiteral("INSERT INTO item_labels SELECT id, label FROM items"));
           }}};
      return schema;
    };
    for (int opening = 0; opening < 2; ++opening) {
      auto db = openAt(path, withDerived());
      QCOMPARE(vt::test::wait(db->count(kItems)), std::int64_t{5});
      vt::test::wait(db->close());
    }
    // The first opening created and filled the table; the second found both objects with the same
    // SQL and left them alone, so the step ran once.
    QCOMPARE(*fills, 1);
    QCOMPARE(rawRows(path, "SELECT count(*) FROM item_labels"), QStringList{"5"});
    QCOMPARE(rawRows(path, "SELECT sql FROM sqlite_master WHERE name = 'items_amount'"),
             QStringList{"CREATE INDEX \"items_amount\" ON \"items\" (\"amount\")"});
    // Derived objects come and go without a schema version step, so the version is still 1.
    QCOMPARE(rawRows(path, "PRAGMA user_version"), QStringList{"1"});

    // A stale definition is dropped and created again, and filled again.
    QVERIFY(vt::test::rawExec(path,
                              "DROP INDEX items_amount; CREATE INDEX items_amount ON items "
                              "(label); DROP TABLE item_labels; CREATE TABLE item_labels "
                              "(id TEXT);"));
    auto db = openAt(path, withDerived());
    QCOMPARE(vt::test::wait(db->count(kItems)), std::int64_t{5});
    QCOMPARE(*fills, 2);
    QCOMPARE(rawRows(path, "SELECT sql FROM sqlite_master WHERE name = 'items_amount'"),
             QStringList{"CREATE INDEX \"items_amount\" ON \"items\" (\"amount\")"});
    // count(label) can only be 5 if the table with the single column id was replaced by one that
    // has label again, and was filled.
    QCOMPARE(rawRows(path, "SELECT count(label) FROM item_labels"), QStringList{"5"});
  }

  void derivedObjectNeverReplacesAnObjectOfAnotherType() {
    const QString path = freshPath();
    {
      auto db = seeded(path);
      vt::test::wait(db->close());
    }
    // A table now has the name the index wants. Stale objects are dropped and built again, but
    // here that would destroy data, so the opening must fail and leave the row alone.
    QVERIFY(vt::test::rawExec(path,
                              "CREATE TABLE items_amount (kept TEXT); "
                              "INSERT INTO items_amount VALUES ('data');"));
    vt::sql::Schema schema = itemsSchema();
    schema.derived = {{"index",
                       "items_amount",
                       QStringLiteral("CREATE INDEX \"items_amount\" ON \"items\" (\"amount\")"),
                       {}}};
    auto db = openAt(path, schema);
    try {
      (void)vt::test::wait(db->count(kItems));
      QFAIL("a table was taken for the index of its name");
    } catch (const vt::sql::SqlError& e) {
      QVERIFY2(QString::fromUtf8(e.what()).contains(QStringLiteral("items_amount")), e.what());
    }
    QCOMPARE(rawRows(path, "SELECT kept FROM items_amount"), QStringList{"data"});
  }

  void failedPathLookupFailsEveryStatementOfTheInstance() {
    auto lookups = std::make_shared<int>(0);
    // The result type is written out because the body only throws, and void would be deduced from
    // it.
    Database db(vt::sql::LazyConnection{[lookups]() -> QString {
                  ++*lookups;
                  throw vt::Error(std::string("no folder"));
                }},
                itemsSchema());
    for (int i = 0; i < 2; ++i) {
      try {
        (void)vt::test::wait(db.count(kItems));
        QFAIL("statement without a path succeeded");
      } catch (const vt::Error& e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("no folder"));
      }
    }
    // Two failed statements but one lookup: the outcome of the path function is kept for the life
    // of the instance, failures included. This differs from a failed open, which the next
    // statement tries again.
    QCOMPARE(*lookups, 1);
  }

  void failedOpenReportsSqliteCodeAndOpensAtTheNextStatement() {
    // The path is known but its folder does not exist yet, and SQLite creates files, not folders,
    // so the first open fails.
    const QString folder = dir_.filePath(QStringLiteral("later"));
    auto db = openAt(folder + QStringLiteral("/db.sqlite"));
    try {
      (void)vt::test::wait(db->count(kItems));
      QFAIL("opening in a missing folder succeeded");
    } catch (const vt::sql::SqlError& e) {
      QCOMPARE(e.primaryResultCode(), SQLITE_CANTOPEN);
    }
    // Once the folder exists the same instance opens the file at its next statement and creates
    // the tables, which gives a count of 0.
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(vt::test::wait(db->count(kItems)), std::int64_t{0});
  }
};

// Runs with a QCoreApplication, which has the event loop that results and live selects need but no
// window system. The .moc file is included below because the Q_OBJECT class is defined in a source
// file and not in a header.
QTEST_GUILESS_MAIN(SqlDatabaseTest)
#include "platform/async/mutex.h"
#include "sql_database_test.moc"
