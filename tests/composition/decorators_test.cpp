// The calendar-queue and home-tile decorators on the composed chains, driven by the manual
// scheduler and the fixed clock; the read-only store of a demo account.

#include "core/external_sync/calendar_api_request_error.h"
#include "core/external_sync/external_sync_queue_store.h"
#include "core/external_sync/google_calendar_reconnect_store.h"
#include "core/utils/state_error.h"
#include "data/repositories/google_calendar_syncing_planner_repository.h"
#include "data/repositories/planner_repository_providers.h"
#include "platform/logging/log.h"
#include "tests/composition/composition_fixture.h"
#include "tests/composition/composition_tests.h"
#include "tests/support/wait.h"

#include <QTest>

#include <chrono>

using namespace std::chrono_literals;
using vt::DateTime;
using vt::Json;
using vt::test::Composition;
using vt::test::kDemoEmail;
using vt::test::kDemoUid;
using vt::test::wait;

namespace {

// The account that LocalFirst signs in and under which it stores its flags.
const QString kUid = QStringLiteral("u1");

// Today (the fixture's clock) at a local time, plus `days`.
DateTime localAt(int days, int hour, int minute = 0) {
  // localAt(1, 9) is 2026-03-10 09:00. The offsets used here run from -1 to 10, so the day stays
  // between 8 and 19 and within March.
  return DateTime::local(2026, 3, 9 + days, hour, minute);
}

// A local-first account, signed in, with the calendar export switched on unless told otherwise.
struct LocalFirst : Composition {
  // The flags are stored before the sign-in, because the chain built by that sign-in depends on
  // the local-first flag.
  explicit LocalFirst(bool connected = true) {
    setLocalFirst(kUid);
    if (connected) setCalendarConnected(kUid);
    signIn(kUid, QStringLiteral("u1@example.com"));
  }

  // The block lasts 30 minutes. Waiting for the write does not mean that the queue row exists yet;
  // use waitQueued for that.
  void create(const QString& title, const DateTime& start) {
    wait(repository()->createTimeBlock(
        vt::TimeBlockFields{title, QStringLiteral("growth"), 1, start, start.addMinutes(30)}));
  }
  // Returns the first row with this title, so titles should be unique within a test. Without a
  // match the id is empty.
  QString idOf(const QString& title) {
    for (const auto& row : blockRows()) {
      if (row.title == title) return row.id;
    }
    return {};
  }
  std::vector<QString> exportedTitles() const {
    std::vector<QString> titles;
    for (const auto& b : calendar->exported()) titles.push_back(b.title);
    return titles;
  }
  // A flag that was never stored reads as false.
  bool reconnectFlag() {
    return prefs->getBool(vt::GoogleCalendarReconnectStore::keyForUid(kUid)).value_or(false);
  }
  // Lets the work started by a write run for a while (to show that something does not happen).
  void settle() { vt::test::spin(30); }
  // Waits until the queue holds `count` rows, the first of them with `operation` and, when
  // given, enqueued at `at`. Queueing ends by starting the export timer, so that has happened too.
  [[nodiscard]] bool waitQueued(std::size_t count,
                                const QString& operation = QStringLiteral("upsert"),
                                std::optional<DateTime> at = std::nullopt) {
    // Polls in real time with the event loop running and returns false on timeout. The manual
    // clock does not move meanwhile. Times are compared as UTC ISO text, the form in which the
    // queue stores them.
    return QTest::qWaitFor([&] {
      const auto rows = queueRows();
      return rows.size() == count &&
             (count == 0 || (rows[0].operation == operation &&
                             (!at || rows[0].enqueuedAt == at->toUtc().toIso8601String())));
    });
  }
};

}  // namespace

// The tests share one pattern: write, wait for the queue row, advance the manual clock, then poll
// for the result of the export. Where nothing should happen there is nothing to poll for, so
// settle() gives stray work time to show up before the check.
class CalendarDecoratorTest : public QObject {
  Q_OBJECT

 private slots:
  void notConnectedQueuesNothing() {
    LocalFirst c(false);
    c.create("T", localAt(1, 9));
    c.settle();
    // Well past the three seconds after which a connected account would export.
    c.timers->advance(10s);
    c.settle();
    QCOMPARE(c.blockRows().size(), std::size_t(1));
    QVERIFY(c.queueRows().empty());
    QVERIFY(c.calendar->exported().empty());
    // The write was still handed to the mirror.
    QTRY_VERIFY(!c.sync->handOvers().empty());
  }

  // The window counts whole local days. With today at 2026-03-09, a start on 2026-03-16 at 23:59
  // is still exported, while one minute later, 2026-03-17 at 00:00, is too far ahead. A start in
  // the past counts as near.
  void nearTermBlocksAreExportedThreeSecondsLater_data() {
    QTest::addColumn<DateTime>("start");
    QTest::addColumn<bool>("exported");
    QTest::newRow("tomorrow") << localAt(1, 9) << true;
    QTest::newRow("yesterday") << localAt(-1, 9) << true;
    QTest::newRow("in seven days, 23:59") << localAt(7, 23, 59) << true;
    QTest::newRow("in eight days, midnight") << localAt(8, 0) << false;
    QTest::newRow("in ten days") << localAt(10, 9) << false;
  }

  void nearTermBlocksAreExportedThreeSecondsLater() {
    QFETCH(DateTime, start);
    QFETCH(bool, exported);
    LocalFirst c;
    c.create("T", start);
    // The wait has to come before the clock moves. If the export timer did not exist yet, the
    // advance below would not count towards its three seconds.
    QVERIFY(c.waitQueued(1));
    const QString id = c.idOf("T");
    auto rows = c.queueRows();
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(rows[0].blockId, id);
    QCOMPARE(rows[0].operation, QStringLiteral("upsert"));
    QCOMPARE(rows[0].attempts, std::int64_t(0));
    // The clock has not moved since the fixture was built, so the row carries 10:00 local, written
    // in UTC.
    QCOMPARE(rows[0].enqueuedAt, localAt(0, 10).toUtc().toIso8601String());
    // 2999 ms and then 1 ms pin the delay to exactly three seconds.
    c.timers->advance(2999ms);
    c.settle();
    QVERIFY(c.calendar->exported().empty());
    c.timers->advance(1ms);
    if (!exported) {
      c.settle();
      QVERIFY(c.calendar->exported().empty());
      // A block outside the window is queued all the same, and its row stays in the queue when the
      // timer has fired.
      QCOMPARE(c.queueRows().size(), std::size_t(1));
      return;
    }
    QTRY_COMPARE(c.calendar->exported().size(), std::size_t(1));
    // The row is removed after the adapter call, so an empty queue needs its own wait.
    QTRY_VERIFY(c.queueRows().empty());
    const auto row = c.blockRows()[0];
    // The export writes the event id and a hash of 64 characters back to the block's row.
    QCOMPARE(row.externalEventId, std::optional<QString>(QStringLiteral("event-") + id));
    QVERIFY(row.syncHash && row.syncHash->size() == 64);
    // The event id reached the mirror through the synced store.
    QTRY_VERIFY(std::any_of(
        c.sync->handOvers().begin(), c.sync->handOvers().end(),
        [](const vt::test::HandOver& h) { return h.fields.contains("externalEventId"); }));
  }

  // The creation at 0 s would export at 3 s. The update at 1 s restarts the wait, so the export
  // comes at 4 s: nothing at 3.999 s, one export a millisecond later.
  void twoMovesWithinThreeSecondsGiveOneExportOfTheLatestState() {
    LocalFirst c;
    c.create("T", localAt(1, 9));
    QVERIFY(c.waitQueued(1));
    const QString id = c.idOf("T");
    c.timers->advance(1s);
    wait(c.repository()->updateTimeBlock(
        id, vt::TimeBlockFields{"moved", "life", 1, localAt(1, 11), localAt(1, 12)}));
    // The update leaves a single "upsert" row, just as the creation did. The new enqueue time,
    // 10:00:01, is what tells that the second write has been queued.
    QVERIFY(c.waitQueued(1, QStringLiteral("upsert"), localAt(0, 10).addSeconds(1)));
    c.timers->advance(2999ms);
    c.settle();
    QVERIFY(c.calendar->exported().empty());
    c.timers->advance(1ms);
    QTRY_COMPARE(c.calendar->exported().size(), std::size_t(1));
    const auto& block = c.calendar->exported()[0];
    QCOMPARE(block.title, QStringLiteral("moved"));
    // The export carries the block as it is when the timer fires, not as it was when first queued.
    QVERIFY(block.startAt.isAtSameMomentAs(localAt(1, 11)));
    // No second export follows, so the timer of the first write was replaced and not merely joined
    // by another.
    c.timers->advance(10s);
    c.settle();
    QCOMPARE(c.calendar->exported().size(), std::size_t(1));
  }

  void deletingANearTermBlockQueuesAndExportsTheDeletion() {
    LocalFirst c;
    c.create("T", localAt(1, 9));
    QVERIFY(c.waitQueued(1));
    const QString id = c.idOf("T");
    c.timers->advance(3s);
    QTRY_COMPARE(c.calendar->exported().size(), std::size_t(1));
    QTRY_VERIFY(c.queueRows().empty());
    // The deletion should find a block that already has a calendar event, so the id of the first
    // export must be stored before going on.
    QTRY_VERIFY(c.blockRows()[0].externalEventId.has_value());
    wait(c.repository()->deleteTimeBlock(id));
    QVERIFY(c.waitQueued(1, QStringLiteral("delete")));
    c.timers->advance(3s);
    QTRY_COMPARE(c.calendar->exported().size(), std::size_t(2));
    // A deletion goes through the same adapter call as an export, told apart by the block's
    // status.
    QCOMPARE(c.calendar->exported()[1].status, QStringLiteral("deleted"));
    QTRY_VERIFY(c.queueRows().empty());
    // The deleted block keeps its row in the table; what is cleared is the link to the calendar
    // event.
    QTRY_VERIFY(!c.blockRows()[0].externalEventId.has_value());
  }

  // A replace queues each new block as a creation does and each deleted block as a deletion
  // does, and exports them both.
  void replaceQueuesItsNewAndDeletedBlocks() {
    LocalFirst c;
    c.create("Old", localAt(1, 9));
    QVERIFY(c.waitQueued(1));
    c.timers->advance(3s);
    // An empty queue here means that the two rows counted below both come from the replace.
    QTRY_VERIFY(c.queueRows().empty());
    const QString old = c.idOf("Old");
    const std::vector<vt::TimeBlockFields> created = {
        {"New", "growth", 1, localAt(1, 10), localAt(1, 11)}};
    const QStringList ids = wait(c.repository()->replaceTimeBlocks(created, {old}));
    // The returned ids are those of the created blocks; the deleted one is not among them.
    QCOMPARE(ids.size(), 1);
    QTRY_COMPARE(c.queueRows().size(), std::size_t(2));
    QStringList queued;
    for (const auto& row : c.queueRows()) queued << row.operation + " " + row.blockId;
    // Sorted because the order of the two rows is not part of what is checked.
    queued.sort();
    QCOMPARE(queued, (QStringList{"delete " + old, "upsert " + ids[0]}));
    c.timers->advance(3s);
    // One export of "Old" from before, plus its deletion and the new block.
    QTRY_COMPARE(c.calendar->exported().size(), std::size_t(3));
    QTRY_VERIFY(c.queueRows().empty());
  }

  void reconnectFlagQueuesWithoutExporting() {
    LocalFirst c;
    // The flag is set before the write, which is when it decides whether an export timer is
    // started.
    wait(c.prefs->setBool(vt::GoogleCalendarReconnectStore::keyForUid(kUid), true));
    c.create("T", localAt(1, 9));
    QVERIFY(c.waitQueued(1));
    QCOMPARE(c.timers->pendingCount(), 1);  // only the tile refresh
    // Even after ten seconds nothing is exported. The row stays in the queue, so the change is not
    // lost while the account waits to be reconnected.
    c.timers->advance(10s);
    c.settle();
    QVERIFY(c.calendar->exported().empty());
  }

  // Refused access (401, 403) and a missing connection ask the user to reconnect. A server error
  // (500) does not, since reconnecting would not cure it.
  void failedExportRecordsItsFailure_data() {
    QTest::addColumn<int>("status");  // 0: a state error
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("reconnect");
    QTest::newRow("403") << 403 << QStringLiteral("Forbidden") << true;
    QTest::newRow("401") << 401 << QStringLiteral("Unauthorized") << true;
    QTest::newRow("500") << 500 << QStringLiteral("Backend Error") << false;
    QTest::newRow("not connected")
        << 0 << QStringLiteral("Google Calendar is not connected.") << true;
  }

  void failedExportRecordsItsFailure() {
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(bool, reconnect);
    LocalFirst c;
    // Capturing starts before the write so that the log line of the failed export is not missed.
    vt::log::Capture log;
    // Status 0 picks the other exception type: the missing connection is a state error and not a
    // reply of the calendar service.
    if (status == 0) {
      c.calendar->failNextWith(std::make_exception_ptr(vt::StateError(message)));
    } else {
      c.calendar->failNextWith(
          std::make_exception_ptr(vt::CalendarApiRequestError(status, message)));
    }
    c.create("T", localAt(1, 9));
    QVERIFY(c.waitQueued(1));
    const QString id = c.idOf("T");
    c.timers->advance(3s);
    // The row count is checked first so that rows[0] is not read from an empty list; -1 simply
    // keeps the poll going. One failed try raises attempts from 0 to 1 and leaves the row queued.
    QTRY_COMPARE(c.queueRows().size() == 1 ? c.queueRows()[0].attempts : -1, std::int64_t(1));
    const auto row = c.queueRows()[0];
    // The bare message is stored, without the HTTP status.
    QCOMPARE(row.lastError, std::optional<QString>(message));
    QCOMPARE(c.reconnectFlag(), reconnect);
    QTRY_VERIFY(log.contains(QStringLiteral("GoogleCalendarSyncingPlannerRepository immediate "
                                            "sync failed for ") +
                             id + QStringLiteral(": ") + message));
  }

  // The export timer must not depend on the decorator that started it, because both the invalidate
  // and the sign-in changes replace the chain. The manual clock stands still through all of this,
  // so the full three seconds are still to run.
  void pendingExportOutlivesARebuild() {
    LocalFirst c;
    c.create("T", localAt(1, 9));
    QVERIFY(c.waitQueued(1));
    c.container->invalidate(vt::plannerRepositoryProvider);
    (void)c.repository();
    c.signOut();
    c.setCalendarConnected(kUid);
    c.signIn(kUid);
    c.timers->advance(3s);
    QTRY_COMPARE(c.calendar->exported().size(), std::size_t(1));
  }

  void demoAccountIsNotQueued() {
    // A chain built before the switch to a demo account, asked at the write.
    LocalFirst c;
    // Captured by reference below, so changing it later also changes the answer that the finished
    // decorator gets.
    bool demo = true;
    vt::GoogleCalendarSyncingPlannerRepository::Account account{
        [] { return true; }, [&demo] { return demo; }, [] { return std::optional<QString>(kUid); }};
    // Built by hand straight over the local store, without the tile and mirror layers, so that the
    // test controls the answers about the account.
    auto decorator = std::make_shared<vt::GoogleCalendarSyncingPlannerRepository>(
        c.container->read(vt::localPlannerRepositoryProvider), c.db,
        std::make_shared<vt::ExternalSyncQueueStore>(c.db), c.calendar,
        std::make_shared<vt::GoogleCalendarReconnectStore>(c.prefs), account, c.timers);
    wait(decorator->createTimeBlock(
        vt::TimeBlockFields{"T", "growth", 1, localAt(1, 9), localAt(1, 10)}));
    c.settle();
    QVERIFY(c.queueRows().empty());
    // The same decorator now queues. One row is expected: the block written in demo mode is not
    // queued afterwards.
    demo = false;
    wait(decorator->createTimeBlock(
        vt::TimeBlockFields{"U", "growth", 1, localAt(1, 9), localAt(1, 10)}));
    QVERIFY(c.waitQueued(1));
  }

  // With the adapter for a platform without calendar access, a write is still queued and the
  // failure appears when the timer fires. It then sets the reconnect flag, after which further
  // writes are queued without starting an export.
  void desktopAdapterFailsAsNotConnected() {
    LocalFirst c;
    vt::GoogleCalendarSyncingPlannerRepository::Account account{
        [] { return true; }, [] { return false; }, [] { return std::optional<QString>(kUid); }};
    auto decorator = std::make_shared<vt::GoogleCalendarSyncingPlannerRepository>(
        c.container->read(vt::localPlannerRepositoryProvider), c.db,
        std::make_shared<vt::ExternalSyncQueueStore>(c.db),
        vt::makeUnavailableGoogleCalendarAdapter(),
        std::make_shared<vt::GoogleCalendarReconnectStore>(c.prefs), account, c.timers);
    wait(decorator->createTimeBlock(
        vt::TimeBlockFields{"T", "growth", 1, localAt(1, 9), localAt(1, 10)}));
    QVERIFY(c.waitQueued(1));
    c.timers->advance(3s);
    QTRY_COMPARE(c.queueRows().size() == 1 ? c.queueRows()[0].attempts : -1, std::int64_t(1));
    QCOMPARE(c.queueRows()[0].lastError,
             std::optional<QString>(
                 QStringLiteral("Google Calendar is not connected. Call connect() first.")));
    QVERIFY(c.reconnectFlag());
  }
};

// The calendar is left unconnected in these tests, so no export timer is started and the pending
// count reflects the tile refresh alone.
class TileDecoratorTest : public QObject {
  Q_OBJECT

 private slots:
  // The writes come at 0, 100 and 200 ms, and each one restarts the 500 ms wait. The refresh is
  // therefore due at 700 ms: nothing at 699 ms, one snapshot a millisecond later.
  void burstOfBlockWritesGivesOneRefresh500msAfterTheLast() {
    LocalFirst c(false);
    c.create("T", localAt(0, 9));
    const QString id = c.idOf("T");
    c.timers->advance(100ms);
    wait(c.repository()->updateTimeBlock(
        id, vt::TimeBlockFields{"U", "life", 1, localAt(0, 9), localAt(0, 10)}));
    c.timers->advance(100ms);
    c.create("V", localAt(0, 11));
    c.timers->advance(499ms);
    c.settle();
    QCOMPARE(c.tile->snapshotsWritten(), 0);
    c.timers->advance(1ms);
    QTRY_COMPARE(c.tile->snapshotsWritten(), 1);
    QCOMPARE(c.tile->redraws(), 1);
    const QString today = *c.tile->lastTodayBlocks();
    // The snapshot is built when the timer fires, so it shows the updated title "U" and the later
    // block "V".
    QVERIFY2(today.contains(QStringLiteral(R"("t":"U")")) &&
                 today.contains(QStringLiteral(R"("t":"V")")),
             qPrintable(today));
    // Shows that the earlier writes left no timers of their own behind.
    c.timers->advance(5s);
    c.settle();
    QCOMPARE(c.tile->snapshotsWritten(), 1);
  }

  void otherWritesCauseNoRefresh() {
    LocalFirst c(false);
    c.create("T", localAt(0, 9));
    // Lets the refresh of the creation run first; otherwise its timer would still be counted at
    // the end.
    c.timers->advance(1s);
    QTRY_COMPARE(c.tile->snapshotsWritten(), 1);
    auto repo = c.repository();
    wait(repo->updateTimeBlockExternalSync(c.idOf("T"), QStringLiteral("e"), QStringLiteral("h")));
    wait(repo->saveCycleGoal("cycle_1", "G"));
    wait(repo->setSleepHoursForDay(localAt(0, 0), 7));
    // These writes have completed, so a refresh would already be pending. Checking the count needs
    // no waiting for something that should not happen.
    QCOMPARE(c.timers->pendingCount(), 0);
  }

  // Uses a plain cloud account, since here a write can be made to fail through the fake Firestore
  // service. A refresh is scheduled after the inner store has succeeded, so a failed write leaves
  // no timer.
  void failedWriteCausesNoRefresh() {
    Composition c;
    c.signIn(kUid);
    auto repo = c.repository();
    QCOMPARE(Composition::describe(repo), QStringLiteral("WidgetBridging > Cloud"));
    c.cloud->failNextWrite();
    QVERIFY_THROWS_EXCEPTION(vt::Error, wait(repo->createTimeBlock(vt::TimeBlockFields{
                                            "T", "growth", 1, localAt(0, 9), localAt(0, 10)})));
    QCOMPARE(c.timers->pendingCount(), 0);
    // The failure applied to one write. The same call now succeeds and refreshes the tile, which
    // shows that the empty pending count above came from the failure.
    wait(repo->createTimeBlock(
        vt::TimeBlockFields{"T", "growth", 1, localAt(0, 9), localAt(0, 10)}));
    c.timers->advance(500ms);
    QTRY_COMPARE(c.tile->snapshotsWritten(), 1);
    QVERIFY(c.tile->lastTodayBlocks()->contains(QStringLiteral(R"("t":"T")")));
  }
};

// Checks a demo account from the outside: each store and service that a write could reach is
// looked at after the writes.
class DemoAccountTest : public QObject {
  Q_OBJECT

 private slots:
  // The demo account gets the local-first and calendar flags, and the mirror is made active for
  // it. If the demo check did not come first, these settings would let the writes leave traces.
  void everyWriteIsDroppedWithoutTouchingAnyStore() {
    Composition c;
    c.setLocalFirst(kUid);
    c.setLocalFirst(kDemoUid);
    c.setCalendarConnected(kDemoUid);
    // Starts with an ordinary local-first account so that the demo chain replaces a writable one,
    // as when a user switches accounts.
    c.signIn(kUid);
    QCOMPARE(Composition::describe(c.repository()),
             QStringLiteral("WidgetBridging > GoogleCalendarSyncing > Synced > Local"));
    c.sync->setActiveUid(kDemoUid);
    c.signIn(kDemoUid, kDemoEmail);
    auto repo = c.repository();
    QCOMPARE(Composition::describe(repo), QStringLiteral("ReadOnly > Cloud"));
    const DateTime day = localAt(0, 0);
    vt::SectionRows rows{Json::parse(R"({"text":"a","status":"none"})")};
    // Each dropped write still completes without an error, even for "b1", which does not exist, so
    // callers need no special case for demo accounts.
    wait(repo->createTimeBlock(
        vt::TimeBlockFields{"T", "growth", 1, localAt(0, 9), localAt(0, 10)}));
    wait(repo->updateTimeBlock(
        "b1", vt::TimeBlockFields{"T", "growth", 1, localAt(0, 9), localAt(0, 10)}));
    wait(repo->deleteTimeBlock("b1"));
    wait(repo->updateTimeBlockExternalSync("b1", QStringLiteral("e"), QStringLiteral("h")));
    wait(repo->ensureCycleExists(1, day));
    wait(repo->saveCycleGoal("cycle_1", "G"));
    wait(repo->saveCycleGoalTodos("cycle_1", Json::array()));
    wait(repo->saveCycleHabitItems("cycle_1", Json::array()));
    wait(repo->saveWeeklyTemplateField("dontForget", "x", day));
    wait(repo->saveWeeklyTemplateFields(Json::parse(R"({"a":"b"})"), day));
    wait(repo->saveWeeklyTemplateSection(rows, "dontForget", day));
    wait(repo->saveReviewData(day, Json::parse(R"({"overallAchievement":"x"})")));
    wait(repo->setSleepHoursForDay(day, 7));
    wait(repo->saveUserSettings(Json::parse(R"({"visibleStartHour":6})")));
    // Covers both the 500 ms of the tile refresh and the 3 s of the export. The spin after it
    // gives any work started by a timer real time to finish.
    c.timers->advance(10s);
    vt::test::spin(50);
    QVERIFY(c.cloud->commits().empty());
    for (const char* table : {"local_time_blocks", "local_cycles", "local_weekly_templates",
                              "local_sleep", "local_reviews", "local_external_sync_queue"}) {
      // The table name is the failure message, so a failing row tells which store was written to.
      QVERIFY2(c.rowCount(table) == 0, table);
    }
    QVERIFY(c.sync->handOvers().empty());
    QCOMPARE(c.tile->snapshotsWritten(), 0);
    // Reads still reach the persona's cloud data.
    QVERIFY(wait(repo->getAllCycles()).empty());
  }
};

// Runs the three classes in turn, each object gone before the next is made, and returns the sum of
// their failed tests.
int runDecoratorTests(int argc, char** argv) {
  int failures = 0;
  {
    CalendarDecoratorTest test;
    failures += QTest::qExec(&test, argc, argv);
  }
  {
    TileDecoratorTest test;
    failures += QTest::qExec(&test, argc, argv);
  }
  {
    DemoAccountTest test;
    failures += QTest::qExec(&test, argc, argv);
  }
  return failures;
}

#include "decorators_test.moc"
