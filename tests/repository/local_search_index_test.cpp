#include "data/repositories/local_search_index.h"
#include "core/utils/clock.h"
#include "core/utils/planner_rules.h"
#include "core/utils/search_nearness.h"
#include "data/local/app_database.h"
#include "data/repositories/local_planner_repository.h"
#include "data/services/local_planner_reset.h"
#include "data/services/sync_documents.h"
#include "tests/support/wait.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <ctime>
#include <memory>
#include <stdexcept>

using vt::AppDatabase;
using vt::Clock;
using vt::DateTime;
using vt::LocalPlannerRepository;
using vt::LocalTimeBlocksCompanion;
using vt::PlannerRules;
using vt::PlannerTimeBlock;
using vt::TimeBlockList;
using vt::test::wait;
using Blocks = vt::LocalTimeBlocksTable;

namespace {

const DateTime kFirst = DateTime::utc(2026, 3, 2, 8);

// A cloud document of a half-hour block on the third day after kFirst.
vt::firestore::ValueMap cloudBlockFields(const QString& title) {
  const DateTime start = kFirst.addCalendarDays(2);
  return vt::firestore::ValueMap{{"title", title},
                                 {"category", "growth"},
                                 {"priority", 2},
                                 {"startAt", start.toIso8601String()},
                                 {"endAt", start.addMinutes(30).toIso8601String()},
                                 {"startAtMs", start.millisecondsSinceEpoch()},
                                 {"endAtMs", start.addMinutes(30).millisecondsSinceEpoch()},
                                 {"status", "planned"},
                                 {"createdAt", "2026-03-01T00:00:00.000Z"},
                                 {"updatedAt", "2026-03-01T00:00:00.000Z"}};
}

QString describe(const std::optional<QString>& text) {
  return text ? QLatin1Char('"') + *text + QLatin1Char('"') : QStringLiteral("none");
}

// Every field of every block, one line each.
QStringList describe(const TimeBlockList& blocks) {
  QStringList lines;
  for (const PlannerTimeBlock& b : blocks) {
    lines << QStringList{b.blockId,
                         b.title,
                         b.category,
                         QString::number(b.priority),
                         b.startAt.toIso8601String(),
                         b.endAt.toIso8601String(),
                         b.status,
                         describe(b.notes),
                         describe(b.externalEventId),
                         describe(b.syncHash)}
                 .join(QLatin1Char('|'));
  }
  return lines;
}

// A fresh database file with a store on it.
struct Fixture {
  QTemporaryDir dir;
  QString path = dir.filePath("vantrel.sqlite");
  std::shared_ptr<AppDatabase> database =
      std::make_shared<AppDatabase>(AppDatabase::openConnectionAt(path));
  AppDatabase& db = *database;
  LocalPlannerRepository repo{database};
  int next = 0;

  // Inserts a row directly (not through the store), starting a quarter hour after the last.
  void insertRow(const QString& title, const std::optional<QString>& notes,
                 const QString& status = QStringLiteral("planned"),
                 std::optional<QString> startText = std::nullopt) {
    insertRow(db, title, notes, status, std::move(startText));
  }
  void insertRow(AppDatabase& into, const QString& title, const std::optional<QString>& notes,
                 const QString& status = QStringLiteral("planned"),
                 std::optional<QString> startText = std::nullopt) {
    const DateTime start = kFirst.addMinutes(15 * next);
    const QString id = QStringLiteral("row-%1").arg(next++, 3, 10, QLatin1Char('0'));
    wait(into.insert(
        into.localTimeBlocks(),
        LocalTimeBlocksCompanion::insert(
            id, startText.value_or(start.toIso8601String()), start.toIso8601String(),
            start.millisecondsSinceEpoch(), start.millisecondsSinceEpoch() + 900'000, "t", "t",
            title, QStringLiteral("growth"), std::int64_t(3), status, notes)));
  }

  // Inserts `count` rows in one transaction of this connection, as an import does.
  void insertMany(int count, const QString& prefix) {
    auto body = [table = db.localTimeBlocks(), first = next, count,
                 prefix](vt::sql::Transaction& tx) {
      for (int i = 0; i < count; ++i) {
        const DateTime start = kFirst.addMinutes(15 * (first + i));
        const QString n = QString::number(first + i);
        tx.insert(
            table,
            LocalTimeBlocksCompanion::insert(
                QStringLiteral("bulk-") + n, start.toIso8601String(), start.toIso8601String(),
                start.millisecondsSinceEpoch(), start.millisecondsSinceEpoch() + 900'000, "t", "t",
                prefix + QLatin1Char(' ') + n, QStringLiteral("growth"), std::int64_t(3),
                QStringLiteral("planned"),
                i % 3 == 0 ? std::optional<QString>(QStringLiteral("Notes 회의")) : std::nullopt));
      }
    };
    wait(db.transaction(std::move(body)));
    next += count;
  }

  // What a scan of the whole table gives: every live row whose title or notes match, by start
  // then id.
  TimeBlockList plainScan(const QString& query) {
    const std::optional<QString> needle = PlannerRules::searchNeedle(query);
    if (!needle) return {};
    vt::sql::Query all;
    all.where(Blocks::status != QStringLiteral("deleted"));
    all.orderBy(Blocks::startAtMs.asc());
    all.orderBy(Blocks::id.asc());
    TimeBlockList found;
    for (const auto& row : wait(db.select(db.localTimeBlocks(), all))) {
      if (PlannerRules::matchesSearch(*needle, row.title, row.notes)) {
        found.push_back(LocalPlannerRepository::timeBlockFromRow(row));
      }
    }
    return found;
  }

  // What a scan gives for searchTimeBlocksNearDay: the blocks of the days ranked no farther from
  // `today` than the day of the count-th nearest, in the scan's order.
  TimeBlockList nearScan(const QString& query, const QDate& today, int count) {
    const TimeBlockList scanned = plainScan(query);
    std::vector<qint64> ranks;
    for (const PlannerTimeBlock& b : scanned) {
      ranks.push_back(vt::SearchNearness::rank(vt::SearchNearness::blockDay(b.startAt), today));
    }
    std::vector<qint64> sorted = ranks;
    std::sort(sorted.begin(), sorted.end());
    TimeBlockList expected;
    for (std::size_t i = 0; i < scanned.size() && count > 0; ++i) {
      if (sorted.size() <= std::size_t(count) || ranks[i] <= sorted[std::size_t(count) - 1]) {
        expected.push_back(scanned[i]);
      }
    }
    return expected;
  }

  QStringList search(const QString& query) {
    return describe(wait(repo.searchTimeBlocksByText(query)));
  }
  QStringList scan(const QString& query) { return describe(plainScan(query)); }
};

}  // namespace

// The local store's search index: its results against a plain scan of the table, and its
// freshness after writes from every source.
class LocalSearchIndexTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Fixture> texts_;
  std::unique_ptr<Fixture> near_;

  // Texts that lower-casing, SQL wildcards and quoting could get wrong.
  static void fillTexts(Fixture& f) {
    f.insertRow("팀 회의 준비", QStringLiteral("회의록 정리"));
    f.insertRow("회의", std::nullopt, QStringLiteral("deleted"));
    f.insertRow("ÉCOLE du soir", std::nullopt);
    f.insertRow("école primaire", QStringLiteral("Notes ÉCOLE"));
    f.insertRow("50% done", std::nullopt);
    f.insertRow("100", QStringLiteral("%"));
    f.insertRow("a_c", std::nullopt);
    f.insertRow("abc", QStringLiteral("A_C in notes"));
    f.insertRow("say 'hi'", QStringLiteral("\"quoted\" text"));
    f.insertRow("O'Brien", std::nullopt);
    f.insertRow("ΣΟΦΙΑ", std::nullopt);
    f.insertRow("Straße", QStringLiteral("STRASSE"));
    f.insertRow("x", std::nullopt);
    f.insertRow("ab", std::nullopt);
    f.insertRow("A", QStringLiteral("B"));
    f.insertRow("😀 emoji", std::nullopt);
    f.insertRow("İstanbul", std::nullopt);
    f.insertRow("", QStringLiteral("only notes AB"));
    f.insertRow("Deleted ab", QStringLiteral("ab"), QStringLiteral("deleted"));
    f.insertRow("Other status ab", std::nullopt, QStringLiteral("done"));
  }

 private slots:
  void resultsEqualThePlainScan_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("count");  // of the scan, so that a row cannot pass by matching nothing
    QTest::newRow("Korean") << "회의" << 1;
    QTest::newRow("one Korean syllable") << "회" << 0;
    QTest::newRow("accented capitals") << "ÉCOLE" << 2;
    QTest::newRow("accented lower case") << "école" << 2;
    QTest::newRow("accents not folded") << "ecole" << 0;
    QTest::newRow("percent") << "%" << 0;
    QTest::newRow("percent, two characters") << "0%" << 1;
    QTest::newRow("two percents") << "%%" << 0;
    QTest::newRow("underscore") << "_" << 0;
    QTest::newRow("underscore, two characters") << "a_" << 2;
    QTest::newRow("quote") << "'" << 0;
    QTest::newRow("two quotes") << "''" << 0;
    QTest::newRow("quoted word") << "'hi'" << 1;
    QTest::newRow("double quotes") << "\"q" << 1;
    QTest::newRow("apostrophe name") << "o'b" << 1;
    QTest::newRow("one character") << "x" << 0;
    QTest::newRow("two characters") << "ab" << 4;
    QTest::newRow("two characters, padded and capital") << "  AB " << 4;
    QTest::newRow("Greek") << "σοφ" << 1;
    QTest::newRow("sharp s") << "straße" << 1;
    QTest::newRow("double s") << "strasse" << 1;
    QTest::newRow("emoji") << "😀" << 1;
    QTest::newRow("dotted capital I") << QString(QStringLiteral("İs")).toLower() << 1;
    QTest::newRow("no match") << "nothing here" << 0;
    QTest::newRow("blanks") << "   " << 0;
  }
  void resultsEqualThePlainScan() {
    QFETCH(QString, query);
    QFETCH(int, count);
    // One file for every row: the first row loads the index, the others are served from memory.
    if (!texts_) {
      texts_ = std::make_unique<Fixture>();
      fillTexts(*texts_);
    }
    const QStringList scanned = texts_->scan(query);
    QCOMPARE(scanned.size(), count);
    QCOMPARE(texts_->search(query), scanned);
  }

  void storeWritesKeepTheIndexCurrent() {
    Fixture f;
    fillTexts(f);
    QCOMPARE(f.search("ab"), f.scan("ab"));
    wait(f.repo.createTimeBlock(vt::TimeBlockFields{"New AB block", "growth", 4,
                                                    kFirst.addCalendarDays(-1),
                                                    kFirst.addCalendarDays(-1).addMinutes(30)}));
    QCOMPARE(f.search("ab"), f.scan("ab"));
    QCOMPARE(f.scan("ab").size(), 5);
    const QString created = f.plainScan("new ab").front().blockId;
    wait(f.repo.updateTimeBlock(
        created, vt::TimeBlockFields{"Renamed", "life", 12, kFirst.addCalendarDays(9),
                                     kFirst.addCalendarDays(9).addMinutes(60)}));
    QCOMPARE(f.search("ab"), f.scan("ab"));
    QCOMPARE(f.search("renamed"), f.scan("renamed"));
    QCOMPARE(f.scan("renamed").size(), 1);
    wait(f.repo.updateTimeBlockExternalSync(created, QStringLiteral("ev-1"), std::nullopt));
    QCOMPARE(f.search("renamed"), f.scan("renamed"));
    wait(f.repo.deleteTimeBlock(created));
    wait(f.repo.deleteTimeBlock(QStringLiteral("row-013")));  // "ab"
    QCOMPARE(f.search("renamed"), QStringList());
    QCOMPARE(f.search("ab"), f.scan("ab"));
    QCOMPARE(f.scan("ab").size(), 3);
    // Writes of unknown ids and of deleted blocks change nothing.
    wait(f.repo.updateTimeBlock(
        "missing", vt::TimeBlockFields{"ab", "life", 1, kFirst, kFirst.addMinutes(5)}));
    wait(f.repo.updateTimeBlock(
        created, vt::TimeBlockFields{"ab again", "life", 1, kFirst, kFirst.addMinutes(5)}));
    QCOMPARE(f.search("ab"), f.scan("ab"));
    QCOMPARE(f.scan("ab").size(), 3);
  }

  void writesAroundTheStoreAreSeen() {
    Fixture f;
    fillTexts(f);
    QCOMPARE(f.search("ab"), f.scan("ab"));
    // Through the same database but not through this store.
    f.insertRow("direct AB", std::nullopt);
    QCOMPARE(f.search("ab"), f.scan("ab"));
    QCOMPARE(f.scan("ab").size(), 5);
    wait(f.db.update(f.db.localTimeBlocks(),
                     LocalTimeBlocksCompanion{.title = QStringLiteral("zz")},
                     Blocks::id == QStringLiteral("row-013")));
    QCOMPARE(f.search("ab"), f.scan("ab"));
    QCOMPARE(f.scan("ab").size(), 4);
    // Through another store on the same database.
    LocalPlannerRepository other(f.database);
    wait(other.createTimeBlock(
        vt::TimeBlockFields{"other store ab", "growth", 2, kFirst, kFirst.addMinutes(5)}));
    QCOMPARE(f.search("ab"), f.scan("ab"));
    QCOMPARE(f.scan("ab").size(), 5);
    // Through another connection to the same file.
    {
      AppDatabase second(AppDatabase::openConnectionAt(f.path));
      f.insertRow(second, "second connection ab", std::nullopt);
      wait(second.update(second.localTimeBlocks(),
                         LocalTimeBlocksCompanion{.status = QStringLiteral("deleted")},
                         Blocks::id == QStringLiteral("row-019")));  // "Other status ab"
      wait(second.close());
    }
    QCOMPARE(f.search("ab"), f.scan("ab"));
    QCOMPARE(f.scan("ab").size(), 5);
    // A store write after someone else's keeps the index exact as well.
    wait(f.repo.createTimeBlock(
        vt::TimeBlockFields{"own ab", "growth", 2, kFirst, kFirst.addMinutes(5)}));
    QCOMPARE(f.search("ab"), f.scan("ab"));
    QCOMPARE(f.scan("ab").size(), 6);
  }

  // Every way blocks are written, while the copy is loaded or while it is being loaded ahead of
  // the first search (the write lands between two slices of the load): the searches that follow
  // give what a scan of the table gives.
  void everyWritePathKeepsSearchEqualToTheScan_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("duringPreload");
    for (const char* path :
         {"store create", "store update", "store delete", "sync download", "listener apply",
          "listener delete", "migration import", "reset", "other connection"}) {
      QTest::newRow((QByteArray(path) + ", loaded").constData()) << QString(path) << false;
      QTest::newRow((QByteArray(path) + ", during the preload").constData())
          << QString(path) << true;
    }
  }
  void everyWritePathKeepsSearchEqualToTheScan() {
    QFETCH(QString, path);
    QFETCH(bool, duringPreload);
    const QStringList queries = {"회의", "MEETING", "meeting", "Meeting 1", "",       "  ",
                                 "e",    "ab",      "me",      "ee",        "nothing"};
    Fixture f;
    fillTexts(f);
    // More rows than one slice of the preload holds; the rows written below ("bulk-1000" to
    // "bulk-1005") are among the first it loads (it loads by id).
    f.insertMany(1'300, QStringLiteral("Meeting"));
    if (!duringPreload) QCOMPARE(f.search("me"), f.scan("me"));

    const QString uid = QStringLiteral("u1");
    const DateTime start = kFirst.addCalendarDays(2);
    const auto doc = [](const QString& title) { return cloudBlockFields(title); };
    const auto write = [&]() -> QCoro::Task<> {
      if (path == "store create") {
        auto created = f.repo.createTimeBlock(
            vt::TimeBlockFields{"New meeting 회의", "growth", 4, start, start.addMinutes(30)});
        (void)co_await std::move(created);
      } else if (path == "store update") {
        auto updated = f.repo.updateTimeBlock(
            "bulk-1000", vt::TimeBlockFields{"Renamed", "life", 2, start, start.addMinutes(30)});
        co_await std::move(updated);
      } else if (path == "store delete") {
        auto deleted = f.repo.deleteTimeBlock("bulk-1001");
        co_await std::move(deleted);
      } else if (path == "sync download") {
        std::vector<vt::sync::RowUpsert> rows;
        for (int i = 0; i < 30; ++i) {
          rows.push_back(vt::sync::planUpsert(
              f.db, uid, vt::sync::Collection::timeBlocks, QStringLiteral("cloud-%1").arg(i),
              doc(QStringLiteral("Cloud MEETING %1").arg(i)), 5, "now"));
        }
        rows.push_back(vt::sync::planUpsert(f.db, uid, vt::sync::Collection::timeBlocks,
                                            "bulk-1002", doc("Downloaded"), 5, "now"));
        auto ran = vt::sync::runRowWrites(f.db, std::move(rows));
        (void)co_await std::move(ran);
      } else if (path == "listener apply") {
        auto applied = vt::sync::upsertFromFirestore(f.db, uid, vt::sync::Collection::timeBlocks,
                                                     "bulk-1003", doc("리스너 회의"), 7, "now");
        (void)co_await std::move(applied);
      } else if (path == "listener delete") {
        std::vector<vt::sync::RowUpsert> rows;
        rows.push_back(
            vt::sync::planDelete(f.db, uid, vt::sync::Collection::timeBlocks, "bulk-1004"));
        auto ran = vt::sync::runRowWrites(f.db, std::move(rows));
        (void)co_await std::move(ran);
      } else if (path == "migration import") {
        f.insertMany(40, QStringLiteral("Imported meeting"));
      } else if (path == "reset") {
        auto cleared = vt::clearLocalPlannerDb(f.db);
        co_await std::move(cleared);
      } else if (path == "other connection") {
        AppDatabase second(AppDatabase::openConnectionAt(f.path));
        f.insertRow(second, "second connection meeting", std::nullopt);
        auto hidden = second.update(second.localTimeBlocks(),
                                    LocalTimeBlocksCompanion{.status = QStringLiteral("deleted")},
                                    Blocks::id == QStringLiteral("bulk-1005"));
        (void)co_await std::move(hidden);
        auto closed = second.close();
        co_await std::move(closed);
      }
    };
    if (duringPreload) {
      auto preload = f.repo.preloadSearchIndex();
      auto written = write();
      wait(std::move(written));
      wait(std::move(preload));
    } else {
      wait(write());
    }
    for (const QString& query : queries) {
      const QStringList scanned = f.scan(query);
      QCOMPARE(f.search(query), scanned);
    }
    if (path == "reset") QCOMPARE(f.scan("me").size(), 0);
    if (path == "sync download") QCOMPARE(f.scan("cloud meeting").size(), 30);
  }

  // Writes through the same connection but not through the store (the mirror's downloads and
  // listeners, plain statements): the copy reads again only the rows they changed, and its
  // searches give what a copy loaded afresh gives. A delete of every row and a commit of another
  // connection make it read the whole table again.
  void outsideWritesAreFollowedRowByRow_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("wholeTable");
    QTest::newRow("insert") << "insert" << false;
    QTest::newRow("update text") << "update text" << false;
    QTest::newRow("status deleted") << "status deleted" << false;
    QTest::newRow("delete") << "delete" << false;
    QTest::newRow("delete, then insert the id again") << "delete and insert" << false;
    QTest::newRow("listener apply") << "listener apply" << false;
    QTest::newRow("listener delete") << "listener delete" << false;
    QTest::newRow("sync download") << "sync download" << false;
    QTest::newRow("rolled back") << "rolled back" << false;
    QTest::newRow("every row deleted") << "reset" << true;
    QTest::newRow("other connection") << "other connection" << true;
  }
  void outsideWritesAreFollowedRowByRow() {
    QFETCH(QString, path);
    QFETCH(bool, wholeTable);
    Fixture f;
    fillTexts(f);
    f.insertMany(1'300, QStringLiteral("Meeting"));
    const Blocks table = f.db.localTimeBlocks();
    const auto searchOf = [&](const std::shared_ptr<vt::LocalSearchIndex>& index,
                              const QString& query) {
      const QString needle = PlannerRules::searchNeedle(query).value_or(QString());
      return describe(wait(f.db.run([index, table, needle](vt::sql::Transaction& tx) {
        return index->search(tx, table, needle);
      })));
    };
    const auto rowsRead = [&](const std::shared_ptr<vt::LocalSearchIndex>& index) {
      return wait(f.db.run([index](vt::sql::Transaction&) { return index->rowsRead(); }));
    };
    auto index = std::make_shared<vt::LocalSearchIndex>();
    QCOMPARE(searchOf(index, "me"), f.scan("me"));
    const std::uint64_t loaded = rowsRead(index);

    const QString uid = QStringLiteral("u1");
    const auto doc = [](const QString& title) { return cloudBlockFields(title); };
    if (path == "insert") {
      f.insertRow("outside meeting", std::nullopt);
    } else if (path == "update text") {
      wait(f.db.update(table, LocalTimeBlocksCompanion{.title = QStringLiteral("Renamed")},
                       Blocks::id == QStringLiteral("bulk-100")));
      wait(f.db.update(table, LocalTimeBlocksCompanion{.notes = QStringLiteral("outside notes")},
                       Blocks::id == QStringLiteral("bulk-101")));
    } else if (path == "status deleted") {
      wait(f.db.update(table, LocalTimeBlocksCompanion{.status = QStringLiteral("deleted")},
                       Blocks::id == QStringLiteral("bulk-102")));
    } else if (path == "delete") {
      (void)wait(f.db.remove(table, Blocks::id == QStringLiteral("bulk-103")));
    } else if (path == "delete and insert") {
      (void)wait(f.db.remove(table, Blocks::id == QStringLiteral("row-013")));  // "ab"
      wait(f.db.insert(table, LocalTimeBlocksCompanion::insert(
                                  "row-013", kFirst.toIso8601String(), kFirst.toIso8601String(),
                                  kFirst.millisecondsSinceEpoch(), kFirst.millisecondsSinceEpoch(),
                                  "t", "t", "outside again", QStringLiteral("growth"),
                                  std::int64_t(3), QStringLiteral("planned"))));
    } else if (path == "listener apply") {
      (void)wait(vt::sync::upsertFromFirestore(f.db, uid, vt::sync::Collection::timeBlocks,
                                               "bulk-104", doc("리스너 회의"), 7, "now"));
    } else if (path == "listener delete") {
      std::vector<vt::sync::RowUpsert> rows;
      rows.push_back(vt::sync::planDelete(f.db, uid, vt::sync::Collection::timeBlocks, "bulk-105"));
      (void)wait(vt::sync::runRowWrites(f.db, std::move(rows)));
    } else if (path == "sync download") {
      std::vector<vt::sync::RowUpsert> rows;
      for (int i = 0; i < 30; ++i) {
        rows.push_back(vt::sync::planUpsert(
            f.db, uid, vt::sync::Collection::timeBlocks, QStringLiteral("cloud-%1").arg(i),
            doc(QStringLiteral("Cloud outside %1").arg(i)), 5, "now"));
      }
      rows.push_back(vt::sync::planUpsert(f.db, uid, vt::sync::Collection::timeBlocks, "bulk-106",
                                          doc("Downloaded"), 5, "now"));
      (void)wait(vt::sync::runRowWrites(f.db, std::move(rows)));
    } else if (path == "rolled back") {
      const auto failing = [table](vt::sql::Transaction& tx) {
        tx.update(table, LocalTimeBlocksCompanion{.title = QStringLiteral("never")},
                  Blocks::id == QStringLiteral("bulk-107"));
        tx.remove(table, Blocks::id == QStringLiteral("bulk-108"));
        throw std::runtime_error("rolled back");
      };
      QVERIFY_THROWS_EXCEPTION(std::runtime_error, wait(f.db.transaction(failing)));
    } else if (path == "reset") {
      wait(vt::clearLocalPlannerDb(f.db));
      f.insertRow("after the reset meeting", std::nullopt);
    } else if (path == "other connection") {
      AppDatabase second(AppDatabase::openConnectionAt(f.path));
      f.insertRow(second, "second connection meeting", std::nullopt);
      wait(second.close());
    }

    auto fresh = std::make_shared<vt::LocalSearchIndex>();
    for (const char* query : {"me", "회의", "renamed", "outside", "ab", "never", "downloaded"}) {
      const QStringList expected = searchOf(fresh, query);
      QCOMPARE(expected, f.scan(query));
      QCOMPARE(searchOf(index, query), expected);
    }
    const std::uint64_t read = rowsRead(index) - loaded;
    if (wholeTable) {
      const auto live = wait(f.db.count(table, Blocks::status != QStringLiteral("deleted")));
      QVERIFY2(read >= std::uint64_t(live), qPrintable(QString::number(read)));
    } else {
      QVERIFY2(read <= 40, qPrintable(QString::number(read)));
    }
  }

  void aLargeTableIsReadWholeAndOnce_data() {
    QTest::addColumn<int>("preloadSteps");  // slices of 250 rows loaded before the search
    QTest::newRow("loaded by the search") << 0;
    QTest::newRow("a preload finished by the search") << 3;
    QTest::newRow("a preload a slice short of its end") << 18;
  }
  // A table of more rows than one statement of a load reads, deleted rows among them: the copy
  // holds every live row, each read once, whether a search loads it or finishes a preload.
  void aLargeTableIsReadWholeAndOnce() {
    QFETCH(int, preloadSteps);
    Fixture f;
    fillTexts(f);
    f.insertMany(5'400, QStringLiteral("Meeting"));
    const Blocks table = f.db.localTimeBlocks();
    std::vector<QString> deleted;
    for (int i = 0; i < 5'400; i += 7) deleted.push_back(QStringLiteral("bulk-%1").arg(i + 20));
    (void)wait(f.db.update(table, LocalTimeBlocksCompanion{.status = QStringLiteral("deleted")},
                           Blocks::id.isIn(deleted)));
    const auto live = wait(f.db.count(table, Blocks::status != QStringLiteral("deleted")));
    auto index = std::make_shared<vt::LocalSearchIndex>();
    for (int i = 0; i < preloadSteps; ++i) {
      const auto step = wait(f.db.run(
          [index, table](vt::sql::Transaction& tx) { return index->loadStep(tx, table, 250); }));
      QCOMPARE(step, vt::LocalSearchIndex::LoadStep::going);
    }
    for (const char* query : {"me", "회의", "ab"}) {
      const QString needle = PlannerRules::searchNeedle(query).value_or(QString());
      const auto found = wait(f.db.run([index, table, needle](vt::sql::Transaction& tx) {
        return index->search(tx, table, needle);
      }));
      QCOMPARE(describe(found), f.scan(query));
    }
    QCOMPARE(wait(f.db.run([index](vt::sql::Transaction&) { return index->rowsRead(); })),
             std::uint64_t(live));
  }

  // A preload that ends before the first search leaves the copy loaded and exact, and a later
  // preload keeps it; writes after it are seen as before.
  void preloadedCopyServesTheSearches() {
    Fixture f;
    fillTexts(f);
    f.insertMany(1'100, QStringLiteral("Meeting"));
    wait(f.repo.preloadSearchIndex());
    QCOMPARE(f.search("me"), f.scan("me"));
    QCOMPARE(f.search("회의"), f.scan("회의"));
    wait(f.repo.preloadSearchIndex());
    f.insertRow("direct meeting", std::nullopt);
    QCOMPARE(f.search("me"), f.scan("me"));
    wait(f.repo.preloadSearchIndex());
    wait(f.repo.deleteTimeBlock("bulk-20"));
    QCOMPARE(f.search("me"), f.scan("me"));
    QCOMPARE(f.scan("meeting").size(), 1'100);
  }

  // The app can close while the background load is on its way: the load goes on over what it
  // holds and must not reach back into the store that is gone (the sanitizer build reports it).
  void preloadOutlivesTheStore() {
    Fixture f;
    f.insertMany(600, QStringLiteral("Meeting"));
    auto store = std::make_unique<LocalPlannerRepository>(f.database);
    auto preload = store->preloadSearchIndex();
    store.reset();
    wait(std::move(preload));
  }

  void preloadEndsWhateverGoesFirst_data() {
    QTest::addColumn<bool>("storeGoes");
    QTest::addColumn<bool>("databaseCloses");
    QTest::newRow("store destroyed") << true << false;
    QTest::newRow("database closed") << false << true;
    QTest::newRow("database closed, then the store destroyed") << true << true;
  }

  // The app can end at any point of the background load (before its first slice, between two,
  // while the templates are decoded, after it): the load ends over what it holds, without
  // reaching back into a store that is gone (the sanitizer build reports it) and without failing.
  void preloadEndsWhateverGoesFirst() {
    QFETCH(bool, storeGoes);
    QFETCH(bool, databaseCloses);
    for (int turns = 0; turns < 10; ++turns) {
      Fixture f;
      f.insertMany(1'100, QStringLiteral("Meeting"));
      wait(f.repo.saveWeeklyTemplateField(QStringLiteral("day_1_event"), QStringLiteral("Meeting"),
                                          kFirst));
      auto store = std::make_unique<LocalPlannerRepository>(f.database);
      auto preload = store->preloadSearchIndex();
      for (int i = 0; i < turns; ++i) QCoreApplication::processEvents();
      if (databaseCloses) wait(f.database->close());
      if (storeGoes) store.reset();
      wait(std::move(preload));
    }
  }

  // The store's choice of the blocks nearest a day equals filtering a scan of the table by the
  // same rule: the blocks of the days ranked no farther than the day of the count-th nearest.
  void nearDaySelectionEqualsFilteringTheScan_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("daysFromFirst");
    QTest::addColumn<int>("count");
    QTest::newRow("broad, the cut inside a day") << "me" << 3 << 200;
    QTest::newRow("broad, capitals") << "MEETING" << 6 << 150;
    QTest::newRow("Korean") << "회의" << 2 << 200;
    QTest::newRow("one nearest") << "me" << 5 << 1;
    QTest::newRow("today after every block") << "me" << 400 << 200;
    QTest::newRow("today before every block") << "me" << -30 << 50;
    QTest::newRow("fewer hits than the count") << "ab" << 0 << 200;
    QTest::newRow("no hit") << "nothing" << 0 << 200;
    QTest::newRow("empty") << "" << 0 << 200;
    QTest::newRow("count zero") << "me" << 3 << 0;
  }
  void nearDaySelectionEqualsFilteringTheScan() {
    QFETCH(QString, query);
    QFETCH(int, daysFromFirst);
    QFETCH(int, count);
    if (!near_) {
      near_ = std::make_unique<Fixture>();
      fillTexts(*near_);
      near_->insertMany(1'300, QStringLiteral("Meeting"));
    }
    Fixture& f = *near_;
    const QDate today = kFirst.toLocal().date().addDays(daysFromFirst);
    const TimeBlockList scanned = f.plainScan(query);
    const TimeBlockList expected = f.nearScan(query, today, count);
    const QStringList got = describe(wait(f.repo.searchTimeBlocksNearDay(query, today, count)));
    QCOMPARE(got, describe(expected));
    if (query == "me" && count == 200 && daysFromFirst == 3) {
      QVERIFY(got.size() > 200);
      QVERIFY(got.size() < int(scanned.size()));
    }
  }

  // The days blocks are ranked by are those of the zone at the time of the search, also when the
  // zone changes after the copy was loaded.
  void nearDaySelectionFollowsTheTimeZone_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::newRow("ahead of UTC by 14 hours") << QByteArray("Pacific/Kiritimati");
    QTest::newRow("behind UTC") << QByteArray("America/Los_Angeles");
    QTest::newRow("UTC again") << QByteArray("UTC");
  }
  void nearDaySelectionFollowsTheTimeZone() {
    QFETCH(QByteArray, zone);
    const QByteArray before = qgetenv("TZ");
    const auto setZone = [](const QByteArray& name) {
      qputenv("TZ", name);
      tzset();
    };
    setZone("UTC");
    Fixture f;
    // Blocks every quarter hour over two days: the day of many depends on the zone.
    f.insertMany(200, QStringLiteral("Meeting"));
    const QDate today = kFirst.toUtc().date();
    QCOMPARE(describe(wait(f.repo.searchTimeBlocksNearDay("me", today, 10))),
             describe(f.nearScan("me", today, 10)));
    setZone(zone);
    const QStringList got = describe(wait(f.repo.searchTimeBlocksNearDay("me", today, 10)));
    const QStringList expected = describe(f.nearScan("me", today, 10));
    setZone(before);
    QCOMPARE(got, expected);
  }

  void unparsableStartsReadAsTheTimeOfTheSearch() {
    Fixture f;
    Clock::Override clock(DateTime::utc(2026, 5, 1, 12));
    f.insertRow("Broken ab", std::nullopt, QStringLiteral("planned"), QStringLiteral("garbage"));
    QCOMPARE(f.search("ab"), f.scan("ab"));
    clock.advanceSeconds(3600);
    const TimeBlockList later = wait(f.repo.searchTimeBlocksByText("ab"));
    QCOMPARE(later.size(), std::size_t(1));
    QVERIFY(later.front().startAt.isAtSameMomentAs(DateTime::utc(2026, 5, 1, 13)));
  }
};

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  LocalSearchIndexTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "local_search_index_test.moc"
