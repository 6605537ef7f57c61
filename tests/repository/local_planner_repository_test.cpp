/*
 * Runs the SQLite-backed planner repository and its starter data through three suites: a contract
 * shared between stores, the behaviour special to this store, and first-time seeding. A test
 * builds a fixture with its own database file, writes through the repository, or straight into the
 * tables when it needs damaged content, and then checks raw rows or the repository's reads. Where
 * times matter, the clock is overridden so that stored texts can be predicted. Stream deliveries
 * arrive later through the event loop, so those tests poll for an expected state, and spin for a
 * while when they must show that nothing more comes.
 */
#include "data/repositories/local_planner_repository.h"
#include "core/utils/clock.h"
#include "core/utils/planner_date_utils.h"
#include "core/utils/sleep_block_rules.h"
#include "core/utils/type_error.h"
#include "data/local/app_database.h"
#include "data/repositories/local_planner_seed_repository.h"
#include "platform/async/task.h"
#include "platform/logging/log.h"
#include "platform/prefs/shared_preferences.h"
#include "tests/repository/planner_repository_contract.h"
#include "tests/support/raw_sqlite.h"
#include "tests/support/wait.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using vt::AppDatabase;
using vt::Clock;
using vt::DateTime;
using vt::Json;
using vt::LocalPlannerRepository;
using vt::test::at;
using vt::test::titles;
using vt::test::wait;

namespace {

// A fresh database file in a folder of its own.
struct LocalFixture {
  // The order of the members matters. The folder must exist before the database opens a file in
  // it, and the repository needs the database. Destruction runs backwards, so the folder goes
  // last.
  QTemporaryDir dir;
  std::shared_ptr<AppDatabase> database =
      std::make_shared<AppDatabase>(AppDatabase::openConnectionAt(dir.filePath("vantrel.sqlite")));
  // Refers to the object that the pointer above owns, so it is valid as long as the fixture.
  AppDatabase& db = *database;
  LocalPlannerRepository repo{database};

  // Reads the table itself, so rows marked as deleted show up here too.
  std::vector<vt::LocalTimeBlock> blockRows() { return wait(db.select(db.localTimeBlocks())); }

  // Goes around the repository. The text and the milliseconds are stored as given and nothing
  // makes them agree, so a test can pair a damaged text with a good number. The second millisecond
  // value lies 30 minutes (1,800,000 ms) after the first.
  void insertBlock(const QString& id, const QString& title, const QString& startText,
                   qint64 startMs, const std::optional<QString>& notes = std::nullopt) {
    wait(db.insert(db.localTimeBlocks(), vt::LocalTimeBlocksCompanion::insert(
                                             id, startText, startText, startMs, startMs + 1'800'000,
                                             "t", "t", title, {}, {}, {}, notes)));
  }
};

// Lets the shared contract drive this store. Each instance owns a fixture, so each one starts with
// an empty database.
class LocalContractStore final : public vt::test::ContractStore {
 public:
  vt::PlannerRepositoryInterface& repository() override { return fixture_.repo; }
  // The id is built from the title, so two blocks with one title in the same store would share an
  // id. The end passed in is ignored: the row gets 30 minutes.
  void insertBlockWithNotes(const QString& title, const QString& notes, const DateTime& start,
                            const DateTime&) override {
    fixture_.insertBlock(QStringLiteral("notes-") + title, title, start.toUtc().toIso8601String(),
                         start.millisecondsSinceEpoch(), notes);
  }

 private:
  LocalFixture fixture_;
};

}  // namespace

// Behaviour of the local store beyond the shared contract: what its rows hold, damaged stored
// data, and failures of the database.
class LocalPlannerRepositoryTest : public QObject {
  Q_OBJECT

 private slots:
  void createWritesUtcTextsMillisecondsAndUuid() {
    // The last argument is 500 microseconds, which must reach "createdAt" as .000500. A time
    // without microseconds is written with three digits only, as the next test shows.
    Clock::Override clock(DateTime::utc(2026, 3, 9, 10, 0, 0, 0, 500));
    LocalFixture f;
    // A local time with 123 ms and 999 µs. The stored text keeps the microseconds, while the
    // number beside it holds whole milliseconds.
    const DateTime start = DateTime::local(2026, 3, 9, 9, 15, 0, 123, 999);
    wait(f.repo.createTimeBlock(
        vt::TimeBlockFields{"T", "growth", 15, start, start.addMinutes(30)}));
    const auto rows = f.blockRows();
    QCOMPARE(rows.size(), std::size_t(1));
    const auto& row = rows[0];
    // A random UUID has the digit 4 at the start of its third group and one of 8, 9, a or b at the
    // start of its fourth.
    static const QRegularExpression uuid4(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    QVERIFY2(uuid4.match(row.id).hasMatch(), qPrintable(row.id));
    QCOMPARE(row.startAt, start.toUtc().toIso8601String());
    QVERIFY(row.startAt.endsWith('Z'));
    QCOMPARE(row.startAtMs, start.millisecondsSinceEpoch());
    QCOMPARE(row.endAtMs, start.addMinutes(30).millisecondsSinceEpoch());
    // The fields asked for 15 and the row holds 10: a priority above the range is lowered to its
    // top.
    QCOMPARE(row.priority, std::int64_t(10));
    QCOMPARE(row.status, QStringLiteral("planned"));
    QCOMPARE(row.createdAt, QStringLiteral("2026-03-09T10:00:00.000500Z"));
    // A new row carries the same moment in both times; only later writes move them apart.
    QCOMPARE(row.updatedAt, row.createdAt);
    QVERIFY(!row.notes && !row.externalEventId && !row.syncHash);
  }

  void writesKeepCreationTimeAndSetChangeTime() {
    LocalFixture f;
    Clock::Override clock(DateTime::utc(2026, 3, 9, 10));
    const DateTime start = at(2026, 3, 9, 9);
    wait(
        f.repo.createTimeBlock(vt::TimeBlockFields{"T", "growth", 1, start, start.addMinutes(30)}));
    const QString id = f.blockRows()[0].id;
    // The clock moves by a minute before each further write: created at 10:00, updated at 10:01,
    // deleted at 10:02. A wrong time in a row thus shows which write set it.
    clock.advanceSeconds(60);
    wait(f.repo.updateTimeBlock(id,
                                vt::TimeBlockFields{"U", "life", 2, start, start.addMinutes(60)}));
    auto row = f.blockRows()[0];
    QCOMPARE(row.createdAt, QStringLiteral("2026-03-09T10:00:00.000Z"));
    QCOMPARE(row.updatedAt, QStringLiteral("2026-03-09T10:01:00.000Z"));
    clock.advanceSeconds(60);
    // Deleting only changes the status and the change time. The row stays, with the title the
    // update gave it.
    wait(f.repo.deleteTimeBlock(id));
    row = f.blockRows()[0];
    QCOMPARE(row.status, QStringLiteral("deleted"));
    QCOMPARE(row.updatedAt, QStringLiteral("2026-03-09T10:02:00.000Z"));
    QCOMPARE(row.title, QStringLiteral("U"));
  }

  void damagedStartTextReadsAsNowAndKeepsItsPlace() {
    Clock::Override clock(DateTime::utc(2030, 1, 1));
    LocalFixture f;
    const qint64 nine = at(2026, 3, 9, 9).millisecondsSinceEpoch();
    // The later block is inserted first, so the expected order cannot come from the order of
    // insertion. Its text is unreadable, but its milliseconds say 09:01, and these decide both the
    // day it belongs to and its place.
    f.insertBlock("b", "second", "not a date", nine + 60'000);
    f.insertBlock("a", "first", at(2026, 3, 9, 9).toUtc().toIso8601String(), nine);
    const auto blocks = wait(f.repo.getTimeBlocksForDay(at(2026, 3, 9)));
    QCOMPARE(blocks.size(), std::size_t(2));
    QCOMPARE(blocks[1].title, QStringLiteral("second"));
    // An unreadable text gives the current time, here the overridden clock's 2030, turned into
    // local time like any other start that is read.
    QVERIFY(blocks[1].startAt.isAtSameMomentAs(DateTime::utc(2030, 1, 1)));
    QVERIFY(!blocks[1].startAt.isUtc());
  }

  void ensureCycleExistsWritesLocalTexts() {
    LocalFixture f;
    // The time of day is dropped: 15:00 on 28 December becomes local midnight, written without a
    // "Z". The end lies 90 calendar days later: 31 to 28 January, 62 to 28 February, 90 to 28
    // March.
    wait(f.repo.ensureCycleExists(5, at(2026, 12, 28, 15)));
    const auto rows = wait(f.db.select(f.db.localCycles()));
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(rows[0].id, QStringLiteral("cycle_5"));
    QCOMPARE(rows[0].startDate, QStringLiteral("2026-12-28T00:00:00.000"));
    QCOMPARE(rows[0].endDate, QStringLiteral("2027-03-28T00:00:00.000"));
    QCOMPARE(rows[0].goalTodos, QStringLiteral("[]"));
  }

  void overlappingEnsureCycleExistsBothSucceed() {
    LocalFixture f;
    // Both calls are started before either is waited for. The second must neither fail nor add a
    // row, and the date of the first call, 6 April, is the one that stays.
    auto a = f.repo.ensureCycleExists(2, at(2026, 4, 6));
    auto b = f.repo.ensureCycleExists(2, at(2026, 5, 1));
    wait(std::move(a));
    wait(std::move(b));
    const auto cycles = wait(f.repo.getAllCycles());
    QCOMPARE(cycles.size(), std::size_t(1));
    QCOMPARE(cycles[0].startDate.day(), 6);
  }

  void damagedCycleDatesSkipTheDateStream() {
    Clock::Override clock(DateTime::utc(2030, 1, 1));
    LocalFixture f;
    // Only the start text is damaged. The cycle is left out when a date is looked up, but
    // getAllCycles() still lists it, with the current time as its start.
    wait(f.db.insert(f.db.localCycles(),
                     vt::LocalCyclesCompanion::insert("cycle_1", 1, "damaged",
                                                      "2026-04-05T00:00:00.000", "t", "t")));
    // Covers two kinds of damage: text that is no JSON, and valid JSON that is no list. Both must
    // read as an empty list and leave the cycle itself usable.
    wait(f.db.insert(f.db.localCycles(),
                     vt::LocalCyclesCompanion::insert("cycle_2", 2, "2026-01-05T00:00:00.000",
                                                      "2026-04-05T00:00:00.000", "t", "t", {}, {},
                                                      {}, "{not json", "\"text\"")));
    std::optional<vt::PlannerCycle> latest;
    // Tells "nothing delivered yet" from "delivered, but no cycle matches", since the value is
    // empty in both cases.
    bool got = false;
    auto sub = f.repo.watchCycleForDate(at(2026, 2, 1)).listen([&](const auto& c) {
      latest = c;
      got = true;
    });
    QTRY_VERIFY(got);
    QCOMPARE(latest ? latest->id : QString(), QStringLiteral("cycle_2"));
    QVERIFY(latest->goalTodos.is_array() && latest->goalTodos.empty());
    QVERIFY(latest->habitItems.is_array() && latest->habitItems.empty());
    const auto all = wait(f.repo.getAllCycles());
    QCOMPARE(all.size(), std::size_t(2));
    QVERIFY(all[0].startDate.isAtSameMomentAs(DateTime::utc(2030, 1, 1)));
  }

  void weekStreamEmitsOnlyWhenTheWeeksTextChanges() {
    // With the clock standing still, a repeated save writes the same "updatedAt" and so the same
    // text. The check for silence below depends on that.
    Clock::Override clock(DateTime::utc(2026, 3, 9, 10));
    LocalFixture f;
    const DateTime week = at(2026, 3, 9);
    std::vector<Json> values;
    auto sub = f.repo.watchWeeklyTemplate(week).listen([&](const Json& v) { values.push_back(v); });
    // The first value comes from listening alone, before anything is saved.
    QTRY_COMPARE(values.size(), std::size_t(1));
    Json fields = {{"day_7_bedtime", "23:00"}, {"day_7_waketime", "07:00"}};
    wait(f.repo.saveWeeklyTemplateFields(fields, week));
    QTRY_COMPARE(values.size(), std::size_t(2));
    QVERIFY(values[1].contains("day_7_bedtime") && values[1].contains("day_7_waketime"));

    // Another week, and a save that leaves this week's text as it is: nothing.
    wait(f.repo.saveWeeklyTemplateField("x", "y", at(2026, 3, 16)));
    wait(f.repo.saveWeeklyTemplateFields(fields, week));
    // That nothing arrives cannot be polled for, so the loop runs for a while to let an unwanted
    // delivery show itself.
    vt::test::spin(100);
    QCOMPARE(values.size(), std::size_t(2));

    // The same rows a minute later rewrite "updatedAt": a new value.
    clock.advanceSeconds(60);
    wait(f.repo.saveWeeklyTemplateFields(fields, week));
    QTRY_COMPARE(values.size(), std::size_t(3));
  }

  void damagedTemplateTextReadsEmptyAndIsReplacedOnSave() {
    LocalFixture f;
    // The list is never closed, so the record's text does not parse, while the row's other columns
    // are good.
    wait(f.db.insert(f.db.localWeeklyTemplates(),
                     vt::LocalWeeklyTemplatesCompanion::insert("2026-03-09", "2026-03-09", "c", "u",
                                                               QStringLiteral("[1, 2"))));
    const DateTime week = at(2026, 3, 9);
    QCOMPARE(wait(f.repo.getWeeklyTemplate(week)).dump(), std::string("{}"));
    // The save starts from an empty record in place of the damaged one. Since the row exists
    // already, it is updated, not created: the record gains no "createdAt", and the column keeps
    // its "c".
    wait(f.repo.saveWeeklyTemplateField("day_1_event", "x", week));
    const Json record = wait(f.repo.getWeeklyTemplate(week));
    QCOMPARE(record.size(), std::size_t(3));  // the field, "weekKey", "updatedAt"
    QVERIFY(record.contains("day_1_event") && !record.contains("createdAt"));
    const auto row = wait(f.db.selectOne(f.db.localWeeklyTemplates()));
    QCOMPARE(row->createdAt, QStringLiteral("c"));
  }

  // The records a search decodes: all that hold the needle in a text, lower-cased; others only
  // where the store cannot tell (the two non-ASCII capitals whose lower case is ASCII).
  void templatesMatchingANeedle_data() {
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QStringList>("weeks");
    QTest::addColumn<bool>("anyOther");  // the store cannot tell: every record may come
    QTest::newRow("ascii letters") << "plan" << QStringList({"2026-03-02"}) << false;
    // Stored as "ÉTÉ", so the match has to ignore case beyond ASCII.
    QTest::newRow("accented, other case") << "été" << QStringList({"2026-03-02"}) << false;
    QTest::newRow("hangul") << "회의" << QStringList({"2026-03-09"}) << false;
    // JSON stores a quote with a backslash before it, so the needle does not appear in the stored
    // text as typed.
    QTest::newRow("a quote") << "\"hi" << QStringList({"2026-03-16"}) << true;
    // The stored text starts with U+212A, whose lower case is the plain letter k. The ordinary
    // needle "kelvin" must find it.
    QTest::newRow("kelvin sign") << "kelvin" << QStringList({"2026-03-23"}) << false;
    // In an SQL LIKE pattern, "%" and "_" are wildcards. Here they have to stand for themselves:
    // "e_n" finds "done_now", but must not find "lineXnet", where a wildcard would match the X.
    QTest::newRow("percent") << "0% d" << QStringList({"2026-03-30"}) << false;
    QTest::newRow("underscore") << "e_n" << QStringList({"2026-03-30"}) << false;
    QTest::newRow("nowhere") << "zebra" << QStringList() << false;
  }
  void templatesMatchingANeedle() {
    QFETCH(QString, needle);
    QFETCH(QStringList, weeks);
    QFETCH(bool, anyOther);
    LocalFixture f;
    const auto row = [](const QString& text) {
      return vt::SectionRows{Json{{"text", text.toStdString()}, {"status", "none"}}};
    };
    const DateTime first = DateTime::local(2026, 3, 2);
    const QStringList texts = {QStringLiteral("Plan ÉTÉ"),      QStringLiteral("주간 회의"),
                               QStringLiteral("say \"hi\""),    QStringLiteral("\u212Aelvin scale"),
                               QStringLiteral("100% done_now"), QStringLiteral("lineXnet")};
    // Text number i goes into the week i times 7 days after 2 March: number 0 on 2026-03-02,
    // number 3, the kelvin one, on 2026-03-23, number 5 on 2026-04-06. The weeks named in the data
    // rows depend on the order of this list.
    for (int i = 0; i < texts.size(); ++i) {
      wait(f.repo.saveWeeklyTemplateSection(
          row(texts[i]), "dontForget", vt::PlannerDateUtils::localMidnightPlusDays(first, 7 * i)));
    }
    const vt::WeeklyTemplates got = wait(f.repo.getWeeklyTemplatesMatching(needle));
    QStringList keys;
    for (const auto& [key, record] : got) {
      keys << key;
      QCOMPARE(QString::fromStdString(record["weekKey"].get<std::string>()), key);
    }
    // Checks both directions. An expected week must be there, and another one is accepted only
    // where the row allows it or where it is the kelvin week, which may come along for a needle it
    // does not match.
    for (const QString& week : weeks) QVERIFY2(keys.contains(week), qPrintable(week));
    for (const QString& key : keys) {
      QVERIFY2(anyOther || weeks.contains(key) || key == QStringLiteral("2026-03-23"),
               qPrintable(key));
    }
  }

  void settingsRowHoldsOnlyTheSettings() {
    LocalFixture f;
    wait(f.repo.saveUserSettings(Json{{"visibleEndHour", 22}}));
    // A second save replaces the settings as a whole: "visibleEndHour" is gone afterwards. The
    // contract traits in main() state the same rule.
    wait(f.repo.saveUserSettings(Json{{"visibleStartHour", 6}}));
    const auto rows = wait(f.db.select(f.db.localReviews()));
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(rows[0].id, QStringLiteral("__settings__"));
    QCOMPARE(rows[0].cycleKey, QStringLiteral("__settings__"));
    QCOMPARE(rows[0].data, QStringLiteral(R"({"settings":{"visibleStartHour":6}})"));
  }

  void storedSettingsThatAreNoMapFailTheRead() {
    LocalFixture f;
    // The text is valid JSON, but its settings are a list. That must fail the read, not pass for
    // empty settings.
    wait(f.db.insert(f.db.localReviews(),
                     vt::LocalReviewsCompanion::insert("__settings__", "__settings__", "u",
                                                       QStringLiteral(R"({"settings": [1]})"))));
    QVERIFY_THROWS_EXCEPTION(vt::TypeError, (void)wait(f.repo.getUserSettings()));
    // Only the data column is set, so the rest of the row stays. The new text does not parse at
    // all, and such a text, unlike a wrong type, reads as empty settings.
    wait(f.db.update(f.db.localReviews(), vt::LocalReviewsCompanion{.data = QStringLiteral("{")},
                     vt::LocalReviewsTable::id == QStringLiteral("__settings__")));
    QCOMPARE(wait(f.repo.getUserSettings()).dump(), std::string("{}"));
  }

  // The sleep blocks of a week give every day the sleep total that all of its blocks give, and
  // are the sleep-category blocks of the week's full read, in its order.
  void sleepBlocksGiveTheTotalsOfAllBlocks_data() {
    // Each block: "category|title|day of the week 0..6 (-1, 7: outside)|HH:MM|minutes[|deleted]",
    // local wall-clock times (the week spans New York's change to summer time).
    QTest::addColumn<QStringList>("blocks");
    // Minus one leaves a day without a stored total, which is not the same as a stored 0.
    QTest::addColumn<QList<double>>("storedHours");  // per day; below zero: none stored
    // The first block starts on day 1 at 23:00 and lasts 480 minutes, so it belongs to the night
    // into day 2. The work block must be missing from the sleep read without changing a total.
    QTest::newRow("managed night over midnight")
        << QStringList{"_managed_sleep_|Sleep|1|23:00|480", "_managed_sleep_|Sleep|3|00:00|420",
                       "impact_direct|Work|2|09:00|120"}
        << QList<double>{-1, 7, -1, 6, -1, -1, -1};
    // The legacy block at 02:00 lies inside the managed one, which runs from 01:00 to 07:00 on the
    // same day. The title on day 4 has spaces around it on purpose.
    QTest::newRow("legacy block hidden by the managed one of its day")
        << QStringList{"_managed_sleep_|Sleep|2|01:00|360", "sleep|sleep|2|02:00|60",
                       "sleep| 수면 |4|03:00|240", "sleep|Nap|4|14:00|30"}
        << QList<double>{8, 8, 8, 8, 8, 8, 8};
    // The expected list goes by category, not by title: a block titled "sleep" under
    // "impact_direct" is no sleep block.
    QTest::newRow("auto sleep, a nap and blocks that only look like sleep")
        << QStringList{"_auto_sleep_|Sleep|0|00:30|400", "Sleep|sleep|1|01:00|300",
                       "impact_direct|sleep|1|02:00|60", "sleep_|Sleep|5|04:00|60",
                       "sleep|Siesta|5|13:00|45"}
        << QList<double>{-1, 7.5, -1, -1, -1, 6.25, -1};
    QTest::newRow("deleted rows count for neither read")
        << QStringList{"_managed_sleep_|Sleep|3|00:00|420|deleted", "sleep|Nap|3|15:00|20|deleted",
                       "sleep|Nap|3|16:00|25"}
        << QList<double>{-1, -1, -1, 5, -1, -1, -1};
    // The first block starts 15 minutes before the week and reaches into day 0; the second starts
    // exactly at the end passed to both reads. Day 4 is 8 March, when New York's clocks jump from
    // 02:00 to 03:00, so the 120 minutes from 01:30 cross the missing hour.
    QTest::newRow("blocks just outside the week, the change to summer time inside")
        << QStringList{"_managed_sleep_|Sleep|-1|23:45|600", "sleep|sleep|7|00:00|120",
                       "_managed_sleep_|Sleep|4|01:30|120", "sleep|Nap|4|03:30|30"}
        << QList<double>{6, -1, -1, -1, -1, -1, 4};
  }
  void sleepBlocksGiveTheTotalsOfAllBlocks() {
    QFETCH(QStringList, blocks);
    QFETCH(QList<double>, storedHours);
    LocalFixture f;
    const DateTime first = at(2026, 3, 4);
    // Counts calendar days. Adding 7 times 24 hours would miss local midnight by an hour in a week
    // where the clocks change.
    const DateTime end = vt::PlannerDateUtils::localMidnightPlusDays(first, 7);
    for (const QString& row : blocks) {
      const QStringList p = row.split('|');
      const QStringList hm = p[3].split(':');
      const DateTime day = vt::PlannerDateUtils::localMidnightPlusDays(first, p[2].toInt());
      const DateTime start =
          DateTime::local(day.year(), day.month(), day.day(), hm[0].toInt(), hm[1].toInt());
      // The fields take the title first and the category second, the reverse of the order in the
      // data rows. The returned id is needed for rows with a sixth part, which are deleted again
      // at once.
      const QString id = wait(f.repo.createTimeBlock(
          vt::TimeBlockFields{p[1], p[0], 1, start, start.addMinutes(p[4].toInt())}));
      if (p.size() > 5) wait(f.repo.deleteTimeBlock(id));
    }
    for (int d = 0; d < 7; ++d) {
      if (storedHours[d] >= 0)
        wait(f.repo.setSleepHoursForDay(vt::PlannerDateUtils::localMidnightPlusDays(first, d),
                                        storedHours[d]));
    }
    const vt::TimeBlockList all = wait(f.repo.getTimeBlocksForRange(first, end));
    const vt::TimeBlockList sleep = wait(f.repo.getSleepBlocksForRange(first, end));
    // The full read, filtered by category, serves as the expected result. Lists are compared, not
    // sets, so the order counts as well.
    QStringList expectedIds;
    for (const auto& b : all) {
      if (vt::isManagedSleepCategory(b.category) || b.category == QLatin1String("sleep"))
        expectedIds << b.blockId;
    }
    QStringList ids;
    for (const auto& b : sleep) ids << b.blockId;
    QCOMPARE(ids, expectedIds);
    const vt::SleepHours hours = wait(f.repo.getSleepHoursForRange(first, end));
    for (int d = 0; d < 7; ++d) {
      const DateTime day = vt::PlannerDateUtils::localMidnightPlusDays(first, d);
      const auto it = hours.find(vt::PlannerDateUtils::dateKey(day));
      // A day without an entry must go in as no value: a 0 would claim that no sleep was recorded
      // there.
      const std::optional<double> stored =
          it == hours.end() ? std::nullopt : std::optional<double>(it->second);
      // No total is written down in the data. Both sides go through the same functions and differ
      // only in the blocks they get, so what is proved is that the smaller read loses nothing the
      // total needs.
      QCOMPARE(vt::totalSleepMinutesForDay(vt::blocksForLocalDay(sleep, day), stored),
               vt::totalSleepMinutesForDay(vt::blocksForLocalDay(all, day), stored));
    }
  }

  // The range's live list follows the writes in their order: two writes sent one after the
  // other without waiting, a write made from inside a delivery, and a listener that cancels
  // inside its delivery (it gets nothing more; the other listener gets every change). Each list
  // delivered is the range as a prefix of the writes left it, later lists never show fewer of
  // them, and the last one is what a fresh read gives.
  void liveRangeFollowsEveryWriteInOrder_data() {
    QTest::addColumn<QString>("scenario");
    QTest::newRow("two quick changes") << QStringLiteral("quick");
    QTest::newRow("a change during a delivery") << QStringLiteral("inside");
    QTest::newRow("a listener removed during a delivery") << QStringLiteral("removed");
  }

  void liveRangeFollowsEveryWriteInOrder() {
    QFETCH(QString, scenario);
    LocalFixture f;
    const DateTime day = at(2026, 3, 9);
    // Block n starts at 8+n o'clock: T0 at 08:00, T1 at 09:00, T2 at 10:00. Start order thus
    // equals creation order, which lets a delivered list be compared with a prefix of the writes.
    auto create = [&f, &day](int n) {
      const DateTime start = day.addMinutes(60 * (8 + n));
      return f.repo.createTimeBlock(vt::TimeBlockFields{QStringLiteral("T%1").arg(n), "growth", 1,
                                                        start, start.addMinutes(30)});
    };
    const int writes = 3;
    // Holds the states the range may pass through: [], [T0], [T0, T1] and [T0, T1, T2].
    QList<QStringList> prefixes;
    for (int n = 0; n <= writes; ++n) {
      QStringList p;
      for (int i = 0; i < n; ++i) p << QStringLiteral("T%1").arg(i);
      prefixes << p;
    }
    QList<QStringList> kept;
    QList<QStringList> removed;
    // Declared ahead of its listener because the callback cancels the subscription through this
    // variable.
    vt::Subscription removedSub;
    auto keptSub = f.repo.watchTimeBlocksForRange(day, day.addCalendarDays(1))
                       .listen([&](const vt::TimeBlockList& blocks) {
                         kept << titles(blocks);
                         // Reacts only to the list with T0 alone. The write it starts leads to a
                         // list of two blocks, which does not start another one.
                         if (scenario == QLatin1String("inside") && blocks.size() == 1) {
                           vt::spawn(create(1));
                         }
                       });
    if (scenario == QLatin1String("removed")) {
      removedSub = f.repo.watchTimeBlocksForRange(day, day.addCalendarDays(1))
                       .listen([&](const vt::TimeBlockList& blocks) {
                         removed << titles(blocks);
                         if (!blocks.empty()) removedSub.cancel();
                       });
    }
    // The first list has to arrive before a write is sent, so that the record begins with the
    // empty range.
    QTRY_COMPARE(kept.size(), 1);
    if (scenario == QLatin1String("quick")) {
      auto first = create(0);
      auto second = create(1);
      auto third = create(2);
      wait(std::move(first));
      wait(std::move(second));
      wait(std::move(third));
    } else {
      wait(create(0));
      // T1 is written by the listener here. T2 must not be sent before T1 has arrived, or a list
      // [T0, T2] could appear, which is no prefix.
      if (scenario == QLatin1String("inside")) QTRY_COMPARE(kept.last(), prefixes[2]);
      wait(create(scenario == QLatin1String("inside") ? 2 : 1));
      if (scenario == QLatin1String("removed")) wait(create(2));
    }
    QTRY_COMPARE(kept.last(), prefixes[writes]);
    // Gives a late or stale delivery time to arrive before the last list is compared with a fresh
    // read.
    vt::test::spin(50);
    QCOMPARE(kept.last(), titles(wait(f.repo.getTimeBlocksForRange(day, day.addCalendarDays(1)))));
    // An index may repeat, since the same state can be delivered twice, but it must not fall. A
    // list that is no prefix at all gives -1 and fails the first check.
    qsizetype previous = -1;
    for (const QStringList& list : kept) {
      const qsizetype index = prefixes.indexOf(list);
      QVERIFY2(index >= 0, qPrintable(list.join(u',')));
      QVERIFY2(index >= previous, qPrintable(list.join(u',')));
      previous = index;
    }
    if (scenario == QLatin1String("removed")) {
      // The listener cancelled while it was being handed [T0], so this stays the last list it saw
      // although two more blocks were written.
      QCOMPARE(removed.last(), prefixes[1]);
      QVERIFY(!removedSub.active());
    }
  }

  // A replace whose deletion the table refuses writes none of its new blocks, and search, which
  // matches against a copy of the rows, does not find them either.
  void failedReplaceWritesNothing() {
    LocalFixture f;
    const DateTime start = at(2026, 3, 9, 9);
    wait(f.repo.createTimeBlock(
        vt::TimeBlockFields{"Old ab", "growth", 1, start, start.addMinutes(30)}));
    // Shows that search finds the old block before the failure, so the same result at the end
    // means that nothing has changed.
    QCOMPARE(titles(wait(f.repo.searchTimeBlocksByText("ab"))), QStringList{"Old ab"});
    const QString old = f.blockRows()[0].id;
    // Deleting means updating the status to "deleted", so refusing that update breaks the replace
    // halfway. Plain inserts still pass, which means a new block could stay behind if the two
    // steps were not undone together.
    QVERIFY(vt::test::rawExec(f.dir.filePath("vantrel.sqlite"),
                              "CREATE TRIGGER refuse BEFORE UPDATE ON local_time_blocks WHEN "
                              "NEW.status = 'deleted' BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    const std::vector<vt::TimeBlockFields> created = {
        {"New ab", "growth", 1, start.addMinutes(60), start.addMinutes(90)}};
    QVERIFY_THROWS_EXCEPTION(vt::Error, (void)wait(f.repo.replaceTimeBlocks(created, {old})));
    // One row, still "planned": the new block was not kept and the old one was not marked.
    const auto rows = f.blockRows();
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(rows[0].status, QStringLiteral("planned"));
    QCOMPARE(titles(wait(f.repo.searchTimeBlocksByText("ab"))), QStringList{"Old ab"});
  }

  void closedDatabaseFailsOperationsAndEndsStreams() {
    LocalFixture f;
    bool failed = false;
    bool ended = false;
    auto sub = f.repo.watchTimeBlocksForRange(at(2026, 3, 9), at(2026, 3, 10))
                   .listen([](const auto&) {}, [&](std::exception_ptr) { failed = true; },
                           [&]() { ended = true; });
    // Lets the stream get going first, so that the close meets a running query.
    vt::test::spin(50);
    wait(f.db.close());
    // A stream may report an error or simply end when its database closes; what it must not do is
    // stay open in silence.
    QTRY_VERIFY(failed || ended);
    QVERIFY_THROWS_EXCEPTION(vt::Error,
                             wait(f.repo.createTimeBlock(vt::TimeBlockFields{
                                 "T", "growth", 1, at(2026, 3, 9, 9), at(2026, 3, 9, 10)})));
    QVERIFY_THROWS_EXCEPTION(vt::Error, (void)wait(f.repo.getUserSettings()));
    QVERIFY_THROWS_EXCEPTION(vt::Error, (void)wait(f.repo.searchTimeBlocksByText("ab")));
  }
};

// The local starter data.
class LocalPlannerSeedRepositoryTest : public QObject {
  Q_OBJECT

 private slots:
  void seedsCycleAndBlockOnTheUtcDate_data() {
    QTest::addColumn<DateTime>("now");
    QTest::addColumn<int>("day");
    // In a zone such as Asia/Seoul, 20:00 UTC on 8 March is already 05:00 on the 9th. The expected
    // day is still 8, so the starter date follows UTC, not the local calendar.
    QTest::newRow("10:00 UTC") << DateTime::utc(2026, 3, 9, 10) << 9;
    QTest::newRow("20:00 UTC the day before") << DateTime::utc(2026, 3, 8, 20) << 8;
  }
  void seedsCycleAndBlockOnTheUtcDate() {
    QFETCH(DateTime, now);
    QFETCH(int, day);
    Clock::Override clock(now);
    LocalFixture f;
    // The preferences lie in the fixture's own folder, so each row starts like a new installation
    // with no seed version.
    auto prefs = wait(vt::SharedPreferences::open(f.dir.filePath("prefs.json")));
    vt::LocalPlannerSeedRepository seed(f.db, prefs);
    wait(seed.ensureInitialData());

    const auto cycles = wait(f.db.select(f.db.localCycles()));
    QCOMPARE(cycles.size(), std::size_t(1));
    QCOMPARE(cycles[0].id, QStringLiteral("cycle_1"));
    QCOMPARE(cycles[0].title, QStringLiteral("Cycle 1"));
    QCOMPARE(cycles[0].status, QStringLiteral("active"));
    QCOMPARE(cycles[0].startDate, at(2026, 3, day).toIso8601String());
    // From 9 March, 92 days lead to 9 June, so 90 lead to 7 June, two less than the starting day.
    // The 8th gives 6 June in the same way.
    QCOMPARE(cycles[0].endDate, at(2026, 6, day - 2).toIso8601String());  // 90 calendar days
    QCOMPARE(cycles[0].createdAt, now.toIso8601String());

    const auto blocks = f.blockRows();
    QCOMPARE(blocks.size(), std::size_t(1));
    // The block starts at 09:00 local time on the UTC date. Its id carries the local text, while
    // the stored start is the same moment as UTC text.
    const DateTime start = at(2026, 3, day, 9).toUtc();
    QCOMPARE(blocks[0].id, QStringLiteral("starter_") + at(2026, 3, day, 9).toIso8601String());
    QCOMPARE(blocks[0].title, QStringLiteral("Plan your first focus block"));
    QCOMPARE(blocks[0].category, QStringLiteral("impact_direct"));
    QCOMPARE(blocks[0].priority, std::int64_t(1));
    QCOMPARE(blocks[0].startAt, start.toIso8601String());
    QCOMPARE(blocks[0].endAtMs, start.millisecondsSinceEpoch() + 1'800'000);
    QCOMPARE(prefs->getInt("local_seed_version").value_or(0), std::int64_t(1));
    // The checks above build their expected texts with the same date functions as the code under
    // test. This one compares with a fixed text, so an error in those functions cannot hide.
    if (qgetenv("TZ") == "Asia/Seoul" && day == 9) {
      QCOMPARE(blocks[0].id, QStringLiteral("starter_2026-03-09T09:00:00.000"));
    }

    // Once per installation.
    wait(f.repo.saveCycleGoal("cycle_1", "kept"));
    // The goal was changed after the first run. Had the second run written the starter cycle
    // again, "kept" would be lost.
    wait(seed.ensureInitialData());
    QCOMPARE(f.blockRows().size(), std::size_t(1));
    QCOMPARE(wait(f.repo.getAllCycles())[0].goal, QStringLiteral("kept"));
  }

  void existingFirstCycleOnlySetsThePreference() {
    LocalFixture f;
    auto prefs = wait(vt::SharedPreferences::open(f.dir.filePath("prefs.json")));
    // Cycle 1 exists although the preference is not set, as for a user who already has data. No
    // starter block may be added, but the version is recorded, so later starts have nothing to do.
    wait(f.repo.ensureCycleExists(1, at(2026, 1, 5)));
    vt::LocalPlannerSeedRepository seed(f.db, prefs);
    wait(seed.ensureInitialData());
    QCOMPARE(wait(f.db.select(f.db.localCycles())).size(), std::size_t(1));
    QVERIFY(f.blockRows().empty());
    QCOMPARE(prefs->getInt("local_seed_version").value_or(0), std::int64_t(1));
  }

  void failedSeedIsLoggedAndLeavesThePreferenceUnset() {
    Clock::Override clock(DateTime::utc(2026, 3, 9, 10));
    LocalFixture f;
    auto prefs = wait(vt::SharedPreferences::open(f.dir.filePath("prefs.json")));
    const DateTime start = at(2026, 3, 9, 9).toUtc();
    // Takes the very id that the starter block is going to use, so inserting the starter block
    // fails.
    f.insertBlock(QStringLiteral("starter_") + at(2026, 3, 9, 9).toIso8601String(), "in the way",
                  start.toIso8601String(), start.millisecondsSinceEpoch());
    vt::LocalPlannerSeedRepository seed(f.db, prefs);
    {
      vt::log::Capture capture;
      // The wait returns normally: a database failure during seeding is logged and not passed on
      // to the caller.
      wait(seed.ensureInitialData());
      QVERIFY(capture.contains("LocalPlannerSeedRepository.ensureInitialData failed: "));
    }
    // The version is recorded only after success, which leaves the next call free to try again.
    QVERIFY(!prefs->containsKey("local_seed_version"));
    // The second call succeeds with the obstacle still in place. It records the version and leaves
    // the block that is in the way unchanged.
    wait(seed.ensureInitialData());
    QCOMPARE(prefs->getInt("local_seed_version").value_or(0), std::int64_t(1));
    QCOMPARE(f.blockRows()[0].title, QStringLiteral("in the way"));
  }

  void seedVersionOfAnotherKindFails() {
    LocalFixture f;
    auto prefs = wait(vt::SharedPreferences::open(f.dir.filePath("prefs.json")));
    // Stored as text, not as a number. A plain getInt() would report it as absent and seeding
    // would go ahead; instead the call must throw, unlike the logged database failure above, and
    // write nothing.
    wait(prefs->setString("local_seed_version", "1"));
    vt::LocalPlannerSeedRepository seed(f.db, prefs);
    QVERIFY_THROWS_EXCEPTION(vt::TypeError, wait(seed.ensureInitialData()));
    QVERIFY(wait(f.db.select(f.db.localCycles())).empty());
  }
};

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  int failures = 0;
  {
    // The first argument makes a new store with its own database on each call. The traits tell the
    // contract which of the permitted behaviours to expect here, so a change to how settings or
    // templates are saved has to be matched in them.
    vt::test::PlannerRepositoryContract contract(
        [] { return std::make_unique<LocalContractStore>(); },
        vt::test::ContractTraits{.settingsMergedOnSave = false,
                                 .templateCreatedAtKept = true,
                                 .unknownCycleSavesCreateNothing = true});
    // qExec returns the number of failed tests. Adding the counts up lets the later suites run
    // even after a failure in this one.
    failures += QTest::qExec(&contract, argc, argv);
  }
  {
    LocalPlannerRepositoryTest local;
    failures += QTest::qExec(&local, argc, argv);
  }
  {
    LocalPlannerSeedRepositoryTest seed;
    failures += QTest::qExec(&seed, argc, argv);
  }
  // Zero only if all three suites passed, which is what a test runner looks at.
  return failures;
}

#include "local_planner_repository_test.moc"
