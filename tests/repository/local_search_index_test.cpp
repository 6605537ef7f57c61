#include "core/utils/clock.h"
#include "core/utils/planner_rules.h"
#include "data/local/app_database.h"
#include "data/repositories/local_planner_repository.h"
#include "tests/support/wait.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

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
