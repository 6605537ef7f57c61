// SyncedPlannerRepository: the local write first, then the exact hand-over of each write to the
// mirror engine.

#include "core/utils/clock.h"
#include "data/local/app_database.h"
#include "data/repositories/local_planner_repository.h"
#include "data/repositories/synced_planner_repository.h"
#include "platform/async/task.h"
#include "platform/sql/sql_error.h"
#include "tests/composition/composition_fakes.h"
#include "tests/composition/composition_tests.h"
#include "tests/support/raw_sqlite.h"
#include "tests/support/wait.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>

using vt::Clock;
using vt::DateTime;
using vt::Json;
using vt::PlannerRepositoryInterface;
using vt::test::FakeSyncService;
using vt::test::HandOver;
using vt::test::wait;

namespace {

const DateTime kNow = DateTime::utc(2026, 3, 9, 10);
const std::string kNowText = "2026-03-09T10:00:00.000Z";

// A block instant in UTC, so the expected texts hold in every zone.
const DateTime kStart = DateTime::utc(2026, 3, 10, 9);
const DateTime kEnd = DateTime::utc(2026, 3, 10, 9, 30);

// One fresh database per test, with the repository under test on top. Member order matters: the
// clock is frozen before the stores are built, the folder exists before the database opens in it,
// and repo comes last since it is built from local, db and sync.
struct SyncedFixture {
  Clock::Override clock{kNow};
  QTemporaryDir dir;
  std::shared_ptr<vt::AppDatabase> db = std::make_shared<vt::AppDatabase>(
      vt::AppDatabase::openConnectionAt(dir.filePath("vantrel.sqlite")));
  std::shared_ptr<vt::LocalPlannerRepository> local =
      std::make_shared<vt::LocalPlannerRepository>(db);
  std::shared_ptr<FakeSyncService> sync = std::make_shared<FakeSyncService>();
  vt::SyncedPlannerRepository repo{local, db, sync, QStringLiteral("u1")};

  std::vector<vt::LocalTimeBlock> rows() { return wait(db->select(db->localTimeBlocks())); }
  // Gives a null string unless exactly one row exists, so it has to be called before a second
  // block is created.
  QString onlyBlockId() {
    const auto all = rows();
    return all.size() == 1 ? all[0].id : QString();
  }
};

// Turns a hand-over into one line: kind, collection/document, user, then the fields. The dump
// keeps the keys in the order they were added, so the comparisons check field order as well as
// values.
std::string text(const HandOver& h) {
  return (h.kind + QLatin1Char(' ') + h.collection + QLatin1Char('/') + h.docId + QLatin1Char(' ') +
          h.uid + QLatin1Char(' '))
             .toStdString() +
         h.fields.dump();
}

std::string ms(const DateTime& t) { return std::to_string(t.millisecondsSinceEpoch()); }

// A coroutine holding the fields in its own frame, so they live until the awaited create has
// finished. The repository is taken by reference and must outlive the task.
QCoro::Task<> createBlock(PlannerRepositoryInterface& repo, QString title, DateTime start,
                          DateTime end) {
  const vt::TimeBlockFields fields{std::move(title), QStringLiteral("growth"), 1, start, end};
  co_await repo.createTimeBlock(fields);
}

}  // namespace

// Compares the rows in the local database with what reached the fake sync service. Updates, saves
// and deletes are checked right after the awaited call; creates are checked with QTRY, as their
// hand-over may arrive after the task has finished.
class SyncedRepositoryTest : public QObject {
  Q_OBJECT

 private slots:
  void eachWriteHandsOverItsFields() {
    struct Case {
      const char* name;
      std::function<QCoro::Task<>(PlannerRepositoryInterface&)> write;
      std::string expected;
    };
    // Local midnight, because the document keys are calendar days: 2026-03-09 must come out in
    // every zone. The block times are UTC instants and go out both as text and as milliseconds.
    const DateTime week = DateTime::local(2026, 3, 9);
    const std::string startMs = ms(kStart);
    const std::string endMs = ms(kEnd);
    const std::vector<Case> cases = {
        {"update (priority clamped)",
         [](PlannerRepositoryInterface& r) {
           return r.updateTimeBlock("b1", vt::TimeBlockFields{"T2", "life", 15, kStart, kEnd});
         },
         "push timeBlocks/b1 u1 {\"title\":\"T2\",\"category\":\"life\",\"priority\":10,"
         "\"updatedAt\":\"" +
             kNowText + "\",\"startAt\":\"2026-03-10T09:00:00.000Z\",\"startAtMs\":" + startMs +
             ",\"endAt\":\"2026-03-10T09:30:00.000Z\",\"endAtMs\":" + endMs + "}"},
        {"external sync set",
         [](PlannerRepositoryInterface& r) {
           return r.updateTimeBlockExternalSync("b1", QStringLiteral("evt"),
                                                QStringLiteral("hash"));
         },
         "push timeBlocks/b1 u1 {\"externalEventId\":\"evt\",\"syncHash\":\"hash\","
         "\"updatedAt\":\"" +
             kNowText + "\"}"},
        {"external sync cleared",
         [](PlannerRepositoryInterface& r) {
           // Clearing sends both keys with null. Leaving them out would make the hand-over say
           // nothing about the old id and hash.
           return r.updateTimeBlockExternalSync("b1", std::nullopt, std::nullopt);
         },
         "push timeBlocks/b1 u1 {\"externalEventId\":null,\"syncHash\":null,\"updatedAt\":\"" +
             kNowText + "\"}"},
        {"cycle goal",
         [](PlannerRepositoryInterface& r) { return r.saveCycleGoal("cycle_1", "G"); },
         "push cycles/cycle_1 u1 {\"goal\":\"G\",\"updatedAt\":\"" + kNowText + "\"}"},
        {"cycle goal to-dos",
         [](PlannerRepositoryInterface& r) {
           return r.saveCycleGoalTodos("cycle_1", Json::parse(R"([{"text":"a","done":false}])"));
         },
         "push cycles/cycle_1 u1 {\"goalTodos\":[{\"text\":\"a\",\"done\":false}],"
         "\"updatedAt\":\"" +
             kNowText + "\"}"},
        {"cycle habits",
         [](PlannerRepositoryInterface& r) {
           return r.saveCycleHabitItems("cycle_1", Json::parse(R"(["run"])"));
         },
         "push cycles/cycle_1 u1 {\"habitItems\":[\"run\"],\"updatedAt\":\"" + kNowText + "\"}"},
        {"template field",
         [week](PlannerRepositoryInterface& r) {
           return r.saveWeeklyTemplateField("day_1_reflection_thanks", "줄\n\"따옴표\"", week);
         },
         "push weeklyTemplates/2026-03-09 u1 {\"day_1_reflection_thanks\":\"줄\\n\\\"따옴표\\\"\","
         "\"weekKey\":\"2026-03-09\",\"updatedAt\":\"" +
             kNowText + "\",\"createdAt\":\"" + kNowText + "\"}"},
        {"template fields (bookkeeping last)",
         [week](PlannerRepositoryInterface& r) {
           // The caller's weekKey of x must not win: it is dropped from its place in front and the
           // week's own key is added behind the fields, so the hand-over names the same week as
           // the document id.
           return r.saveWeeklyTemplateFields(
               Json::parse(R"({"weekKey":"x","day_1_bedtime":"23:00","day_1_waketime":"07:00"})"),
               week);
         },
         "push weeklyTemplates/2026-03-09 u1 {\"day_1_bedtime\":\"23:00\","
         "\"day_1_waketime\":\"07:00\",\"weekKey\":\"2026-03-09\",\"updatedAt\":\"" +
             kNowText + "\",\"createdAt\":\"" + kNowText + "\"}"},
        {"template section",
         [week](PlannerRepositoryInterface& r) {
           vt::SectionRows rows{Json::parse(R"({"text":"a","status":"done"})")};
           return r.saveWeeklyTemplateSection(rows, "dontForget", week);
         },
         "push weeklyTemplates/2026-03-09 u1 "
         "{\"dontForget\":[{\"text\":\"a\",\"status\":\"done\"}],"
         "\"weekKey\":\"2026-03-09\",\"updatedAt\":\"" +
             kNowText + "\",\"createdAt\":\"" + kNowText + "\"}"},
        {"review (cycle key and time last)",
         [week](PlannerRepositoryInterface& r) {
           // The passed cycleKey of old gives way to the day's own key, which moves behind the
           // review's fields.
           return r.saveReviewData(week,
                                   Json::parse(R"({"cycleKey":"old","overallAchievement":"ok"})"));
         },
         "push reviews/2026-03-09 u1 {\"overallAchievement\":\"ok\",\"cycleKey\":\"2026-03-09\","
         "\"updatedAt\":\"" +
             kNowText + "\"}"},
        {"sleep",
         [week](PlannerRepositoryInterface& r) { return r.setSleepHoursForDay(week, 7.5); },
         "push sleep/2026-03-09 u1 {\"date\":\"2026-03-09\",\"hours\":7.5,\"updatedAt\":\"" +
             kNowText + "\"}"},
        {"settings (the whole map)",
         [](PlannerRepositoryInterface& r) {
           return r.saveUserSettings(Json::parse(R"({"visibleStartHour":6})"));
         },
         "userDoc users/u1 u1 {\"settings\":{\"visibleStartHour\":6}}"},
    };
    for (const auto& c : cases) {
      // A fresh fixture for each case, so exactly one hand-over is expected and no earlier write
      // can add to it.
      SyncedFixture f;
      wait(c.write(f.repo));
      QVERIFY2(f.sync->handOvers().size() == 1, c.name);
      QCOMPARE(text(f.sync->handOvers()[0]), c.expected);
    }
  }

  void createHandsOverTheBlockCreatedLast_data() {
    QTest::addColumn<int>("secondsBetween");
    QTest::newRow("one second apart") << 1;
    // With no time between them both rows have the same creation time, so the time alone can't
    // tell which one is newer.
    QTest::newRow("at the same instant") << 0;
  }

  // Both blocks have the same title, category and times, so their ids have to tell them apart. The
  // second hand-over must carry the id of the second row, not the first one again.
  void createHandsOverTheBlockCreatedLast() {
    QFETCH(int, secondsBetween);
    SyncedFixture f;
    wait(createBlock(f.repo, "T", kStart, kEnd));
    QTRY_COMPARE(f.sync->handOvers().size(), std::size_t(1));
    const QString first = f.onlyBlockId();
    f.clock.advanceSeconds(secondsBetween);
    wait(createBlock(f.repo, "T", kStart, kEnd));
    QTRY_COMPARE(f.sync->handOvers().size(), std::size_t(2));
    const auto& handOvers = f.sync->handOvers();
    QCOMPARE(handOvers[0].docId, first);
    QVERIFY(handOvers[1].docId != first);
    QCOMPARE(f.rows().size(), std::size_t(2));
    const std::string now = (kNow.addSeconds(secondsBetween).toIso8601String()).toStdString();
    QCOMPARE(text(handOvers[1]),
             "push timeBlocks/" + handOvers[1].docId.toStdString() + " u1 {\"blockId\":\"" +
                 handOvers[1].docId.toStdString() +
                 "\",\"title\":\"T\",\"category\":\"growth\",\"priority\":1,\"status\":"
                 "\"planned\",\"startAt\":\"2026-03-10T09:00:00.000Z\",\"endAt\":\"2026-03-10T09:"
                 "30:00.000Z\",\"startAtMs\":" +
                 ms(kStart) + ",\"endAtMs\":" + ms(kEnd) + ",\"createdAt\":\"" + now +
                 "\",\"updatedAt\":\"" + now + "\"}");
  }

  // A block whose end equals its start is stored locally but not mirrored, so one row and no
  // hand-over are expected.
  void createOfAnEmptyRangeHandsOverNothing() {
    SyncedFixture f;
    wait(createBlock(f.repo, "T", kStart, kStart));
    // Gives a late hand-over time to arrive; checking at once could pass too early.
    vt::test::spin(50);
    QCOMPARE(f.rows().size(), std::size_t(1));
    QVERIFY(f.sync->handOvers().empty());
  }

  // Holds the immediate write open to look at the middle of a delete: the local row is already
  // marked deleted while the caller still waits.
  void deleteIsHandedOverAndAwaited() {
    SyncedFixture f;
    wait(createBlock(f.repo, "T", kStart, kEnd));
    QTRY_COMPARE(f.sync->handOvers().size(), std::size_t(1));
    const auto row = f.rows()[0];
    f.sync->clear();
    f.clock.advanceSeconds(60);
    f.sync->holdPushNow();
    bool done = false;
    // The lambda captures nothing, since captures live in the lambda object and not in the
    // coroutine frame. The id is copied; the repository and the flag are references to locals of
    // the test.
    auto run = [](vt::SyncedPlannerRepository& repo, QString id, bool& flag) -> QCoro::Task<> {
      co_await repo.deleteTimeBlock(id);
      flag = true;
    };
    auto deleting = run(f.repo, row.id, done);
    QTRY_VERIFY(f.sync->pushNowRunning());
    vt::test::spin(30);
    QVERIFY(!done);
    QCOMPARE(f.rows()[0].status, QStringLiteral("deleted"));
    // The release has to come before the wait, because the delete can't finish while its write is
    // held.
    f.sync->releasePushNow();
    wait(std::move(deleting));
    QVERIFY(done);
    const std::string now = "2026-03-09T10:01:00.000Z";
    // The deletion carries the whole block, not just the status. createdAt stays at 10:00:00,
    // while deletedAt and updatedAt take the clock after its 60-second step, 10:01:00.
    QCOMPARE(text(f.sync->handOvers()[0]),
             "pushNow timeBlocks/" + row.id.toStdString() + " u1 {\"blockId\":\"" +
                 row.id.toStdString() +
                 "\",\"title\":\"T\",\"category\":\"growth\",\"priority\":1,\"startAt\":\"" +
                 row.startAt.toStdString() + "\",\"endAt\":\"" + row.endAt.toStdString() +
                 "\",\"startAtMs\":" + ms(kStart) + ",\"endAtMs\":" + ms(kEnd) +
                 ",\"status\":\"deleted\",\"createdAt\":\"" + kNowText + "\",\"deletedAt\":\"" +
                 now + "\",\"updatedAt\":\"" + now + "\"}");
  }

  // A replace hands over each new block as a create does and then each deletion as a delete
  // does (written at once and awaited); a replace the local store refuses hands over nothing.
  void replaceHandsOverAsItsCreatesAndDeletes_data() {
    QTest::addColumn<bool>("refused");
    QTest::newRow("written") << false;
    QTest::newRow("refused by the local store") << true;
  }
  void replaceHandsOverAsItsCreatesAndDeletes() {
    QFETCH(bool, refused);
    SyncedFixture f;
    wait(createBlock(f.repo, "Old", kStart, kEnd));
    wait(createBlock(f.repo, "Old 2", kEnd, kEnd.addMinutes(30)));
    QTRY_COMPARE(f.sync->handOvers().size(), std::size_t(2));
    const auto before = f.rows();
    f.sync->clear();
    f.clock.advanceSeconds(60);
    if (refused) {
      // The trigger lets inserts through and aborts an update that marks a row deleted, so just
      // the deleting half of the replace is refused.
      QVERIFY(vt::test::rawExec(f.dir.filePath("vantrel.sqlite"),
                                "CREATE TRIGGER refuse BEFORE UPDATE ON local_time_blocks WHEN "
                                "NEW.status = 'deleted' BEGIN SELECT RAISE(ABORT, 'x'); END;"));
    }
    // New runs from 08:00 to 09:00 and is handed over. Empty starts and ends at 09:00 and gets a
    // row and an id but no hand-over.
    const std::vector<vt::TimeBlockFields> created = {
        {"New", "_managed_sleep_", 1, kStart.addSeconds(-3600), kStart},
        {"Empty", "_managed_sleep_", 1, kStart, kStart}};
    // The unknown id in the middle matches no row. It adds no hand-over and doesn't keep the one
    // after it from being deleted.
    const QStringList deleted{before[0].id, QStringLiteral("missing"), before[1].id};
    if (refused) {
      QVERIFY_THROWS_EXCEPTION(vt::Error, (void)wait(f.repo.replaceTimeBlocks(created, deleted)));
      vt::test::spin(30);
      QVERIFY(f.sync->handOvers().empty());
      // Two rows, both still planned, mean that the replace is all or nothing: neither a new block
      // nor a deletion remains.
      QCOMPARE(f.rows().size(), std::size_t(2));
      for (const auto& row : f.rows()) QCOMPARE(row.status, QStringLiteral("planned"));
      return;
    }
    const QStringList ids = wait(f.repo.replaceTimeBlocks(created, deleted));
    // Both created blocks get an id, the empty one included. Deleted rows stay in the table, so 2
    // old and 2 new make 4.
    QCOMPARE(ids.size(), 2);
    QCOMPARE(f.rows().size(), std::size_t(4));
    const std::string now = "2026-03-09T10:01:00.000Z";
    const auto deletion = [&](const vt::LocalTimeBlock& row) {
      return "pushNow timeBlocks/" + row.id.toStdString() + " u1 {\"blockId\":\"" +
             row.id.toStdString() + "\",\"title\":\"" + row.title.toStdString() +
             "\",\"category\":\"growth\",\"priority\":1,\"startAt\":\"" +
             row.startAt.toStdString() + "\",\"endAt\":\"" + row.endAt.toStdString() +
             "\",\"startAtMs\":" + std::to_string(row.startAtMs) +
             ",\"endAtMs\":" + std::to_string(row.endAtMs) +
             ",\"status\":\"deleted\",\"createdAt\":\"" + kNowText + "\",\"deletedAt\":\"" + now +
             "\",\"updatedAt\":\"" + now + "\"}";
    };
    std::vector<std::string> got;
    for (const auto& h : f.sync->handOvers()) got.push_back(text(h));
    const std::vector<std::string> expected = {
        "push timeBlocks/" + ids[0].toStdString() + " u1 {\"blockId\":\"" + ids[0].toStdString() +
            "\",\"title\":\"New\",\"category\":\"_managed_sleep_\",\"priority\":1,"
            "\"status\":\"planned\",\"startAt\":\"2026-03-10T08:00:00.000Z\",\"endAt\":"
            "\"2026-03-10T09:00:00.000Z\",\"startAtMs\":" +
            ms(kStart.addSeconds(-3600)) + ",\"endAtMs\":" + ms(kStart) + ",\"createdAt\":\"" +
            now + "\",\"updatedAt\":\"" + now + "\"}",
        deletion(before[0]), deletion(before[1])};
    // Comparing the whole list fixes the count and the order: the push for the new block, then a
    // pushNow for each deletion in the order of the given ids.
    QCOMPARE(got, expected);
  }

  // A second delete isn't skipped: it hands over again with the later clock, so the deletion times
  // are 10:00:00 and 10:00:05.
  void deleteOfADeletedBlockHandsOverAFreshDeletionTime() {
    SyncedFixture f;
    wait(createBlock(f.repo, "T", kStart, kEnd));
    const QString id = f.onlyBlockId();
    wait(f.repo.deleteTimeBlock(id));
    f.clock.advanceSeconds(5);
    wait(f.repo.deleteTimeBlock(id));
    std::vector<std::string> deletedAt;
    for (const auto& h : f.sync->handOvers()) {
      if (h.kind == QLatin1String("pushNow")) deletedAt.push_back(h.fields["deletedAt"]);
    }
    QCOMPARE(deletedAt,
             (std::vector<std::string>{kNowText, std::string("2026-03-09T10:00:05.000Z")}));
  }

  // The hand-over of a deletion carries the stored block's fields, so without a row there is
  // nothing to send.
  void deleteOfAnUnknownIdHandsOverNothing() {
    SyncedFixture f;
    wait(f.repo.deleteTimeBlock("missing"));
    QVERIFY(f.sync->handOvers().empty());
  }

  void failedImmediateWritePassesOnAfterTheLocalDelete() {
    SyncedFixture f;
    wait(createBlock(f.repo, "T", kStart, kEnd));
    const QString id = f.onlyBlockId();
    f.sync->failNextPushNow(QStringLiteral("offline"));
    // The failure of the immediate write reaches the caller, but the local deletion is not undone.
    QVERIFY_THROWS_EXCEPTION(vt::Error, wait(f.repo.deleteTimeBlock(id)));
    QCOMPARE(f.rows()[0].status, QStringLiteral("deleted"));
  }

  void failedLocalWriteHandsOverNothing() {
    SyncedFixture f;
    // With the database closed the local write throws, so the mirror gets nothing, neither from a
    // save nor from a create.
    wait(f.db->close());
    QVERIFY_THROWS_EXCEPTION(vt::Error, wait(f.repo.saveCycleGoal("cycle_1", "G")));
    QVERIFY_THROWS_EXCEPTION(vt::Error, wait(createBlock(f.repo, "T", kStart, kEnd)));
    vt::test::spin(30);
    QVERIFY(f.sync->handOvers().empty());
  }

  void newCycleHandsOverTheLocalStoresDates() {
    SyncedFixture f;
    // The cycle spans the end of daylight saving time in zones with New York's rules.
    wait(f.repo.ensureCycleExists(1, DateTime::local(2026, 8, 10, 15)));
    const auto cycles = wait(f.db->select(f.db->localCycles()));
    QCOMPARE(cycles.size(), std::size_t(1));
    QCOMPARE(f.sync->handOvers().size(), std::size_t(1));
    const HandOver& h = f.sync->handOvers()[0];
    QCOMPARE(h.collection + QLatin1Char('/') + h.docId, QStringLiteral("cycles/cycle_1"));
    // Keys are added in the expected order, since the two dumps are compared as text. The goal and
    // the lists are sent as empty values, not as null or left out.
    Json expected = Json::object();
    expected["cycleId"] = "cycle_1";
    expected["title"] = "Cycle 1";
    expected["cycleIndex"] = 1;
    expected["startDate"] = cycles[0].startDate.toStdString();
    expected["endDate"] = cycles[0].endDate.toStdString();
    expected["status"] = "planned";
    expected["goal"] = "";
    expected["goalTodos"] = Json::array();
    expected["habitItems"] = Json::array();
    expected["createdAt"] = kNowText;
    expected["updatedAt"] = kNowText;
    QCOMPARE(h.fields.dump(), expected.dump());
    // The 15:00 passed in is cut to midnight, and the text has no Z since it is local. With New
    // York's rules 1 November has 25 hours, so adding 90 times 24 hours would end at 23:00 on 7
    // November.
    QCOMPARE(cycles[0].startDate, QStringLiteral("2026-08-10T00:00:00.000"));
    // 90 calendar days later at local midnight, in every zone.
    QCOMPARE(cycles[0].endDate, QStringLiteral("2026-11-08T00:00:00.000"));
  }

  // The second call finds cycle_1 and sends nothing; handing over the starting values again would
  // carry an empty goal after the saved one.
  void existingCycleIsNotHandedOverAgain() {
    SyncedFixture f;
    wait(f.repo.ensureCycleExists(1, DateTime::local(2026, 3, 9)));
    wait(f.repo.saveCycleGoal("cycle_1", "kept"));
    f.sync->clear();
    wait(f.repo.ensureCycleExists(1, DateTime::local(2026, 3, 9)));
    QVERIFY(f.sync->handOvers().empty());
  }

  // An update isn't checked against the local table: no row appears, yet the fields go out. A
  // delete of an unknown id sends nothing.
  void updateOfAnUnknownIdStillHandsOver() {
    SyncedFixture f;
    wait(f.repo.updateTimeBlock("missing", vt::TimeBlockFields{"T", "life", 1, kStart, kEnd}));
    QVERIFY(f.rows().empty());
    QCOMPARE(f.sync->handOvers().size(), std::size_t(1));
  }
};

// Returns the suite's result, zero on success, which main adds to the others.
int runSyncedRepositoryTests(int argc, char** argv) {
  SyncedRepositoryTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "synced_repository_test.moc"
