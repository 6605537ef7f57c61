/*
 * Flushes the calendar sync queue against the in-process calendar server and checks what is left
 * behind. A test puts blocks into the rig's local store and rows into its queue, tells the server
 * which requests to fail, hold or leave unanswered, and drives a flush to its end. It then
 * compares the queue rows, the recorded requests, the stored events and the recorded delays. Some
 * tests also run the repository decorator, whose delayed export shares the queue and the per-block
 * locks with the flush.
 */
#include "core/external_sync/calendar_api_request_error.h"
#include "data/repositories/google_calendar_syncing_planner_repository.h"
#include "platform/logging/log.h"
#include "tests/calendar/calendar_rig.h"
#include "tests/calendar/calendar_tests.h"
#include "tests/support/wait.h"

#include <QTest>

using namespace vt;
using namespace vt::test;
using std::chrono::milliseconds;

namespace {

// Builds an expected delay list of the same type as the rig's recorded delays, so that QCOMPARE
// can take both.
std::vector<milliseconds> ms(std::initializer_list<int> values) {
  std::vector<milliseconds> out;
  for (int v : values) out.push_back(milliseconds(v));
  return out;
}

// Finds a block's queue row, or null when it has none. The pointer leads into the given vector, so
// callers keep the rows in a local variable while they use it.
const LocalExternalSyncQueueData* rowOf(const std::vector<LocalExternalSyncQueueData>& rows,
                                        const QString& id) {
  for (const auto& r : rows) {
    if (r.blockId == id) return &r;
  }
  return nullptr;
}

// QCoro tasks start running when they are called, so both are already under way when they arrive
// here. Awaiting them in turn just waits until the two have ended.
QCoro::Task<> both(QCoro::Task<> a, QCoro::Task<> b) {
  co_await std::move(a);
  co_await std::move(b);
}

// The calendar decorator over the rig's store, for a connected account that is not the demo.
std::shared_ptr<GoogleCalendarSyncingPlannerRepository> connectedDecorator(CalendarRig& rig) {
  GoogleCalendarSyncingPlannerRepository::Account account;
  account.isConnected = []() { return true; };
  account.isDemo = []() { return false; };
  // The uid is read from the rig at each call, not copied now. The rig therefore has to outlive
  // the decorator, which the tests ensure by declaring it first.
  account.currentUid = [&rig]() { return rig.uid; };
  return std::make_shared<GoogleCalendarSyncingPlannerRepository>(
      rig.local, rig.db, rig.queue, rig.adapter(), rig.reconnect, account, rig.timers);
}

}  // namespace

// Each test builds its own rig, so queue rows, flags and scripted failures do not carry over. A
// slot ending in _data supplies the rows for the test of the same name.
class CalendarSyncWorkerTest : public QObject {
  Q_OBJECT

 private slots:
  void exportsEveryRowWithAPauseAfterEach() {
    CalendarRig rig;
    QStringList ids;
    for (int h : {8, 9, 10}) {
      ids << rig.createBlock(QStringLiteral("Block ") + QString::number(h), h);
      rig.enqueue(ids.last());
    }
    rig.drive(rig.worker()->flushQueue());
    QCOMPARE(rig.server.count(QStringLiteral("POST")), 3);
    QCOMPARE(rig.server.events().size(), std::size_t(3));
    QVERIFY(rig.queueRows().empty());
    // The pause comes after a row, not between two rows, so three rows give three pauses, the last
    // one included.
    QCOMPARE(rig.delays, ms({250, 250, 250}));
    for (const QString& id : ids) QVERIFY(rig.block(id).externalEventId);
  }

  void aRefusedConnectionStopsTheBatch_data() {
    QTest::addColumn<int>("status");
    QTest::newRow("401") << 401;
    QTest::newRow("403") << 403;
  }
  void aRefusedConnectionStopsTheBatch() {
    QFETCH(int, status);
    CalendarRig rig;
    const QString first = rig.createBlock(QStringLiteral("one"), 8);
    const QString second = rig.createBlock(QStringLiteral("two"), 9);
    const QString third = rig.createBlock(QStringLiteral("three"), 10);
    for (const QString& id : {first, second, third}) rig.enqueue(id);
    // One matching insert is let through first: block one is exported, and the refusal meets the
    // insert of block two.
    rig.server.failNext(status, 1, QStringLiteral("POST"), 1);
    log::Capture logs;

    rig.drive(rig.worker()->flushQueue());
    QVERIFY(rig.reconnect->needsReconnect(QStringLiteral("userA")));
    const auto rows = rig.queueRows();
    QCOMPARE(rows.size(), std::size_t(2));
    QVERIFY(!rowOf(rows, first));
    QCOMPARE(rowOf(rows, second)->attempts, std::int64_t(1));
    QVERIFY(rowOf(rows, second)->lastError.value_or(QString()).contains(QString::number(status)));
    // Still at zero attempts because the batch ended at the second row. The two inserts counted
    // below confirm that none was sent for the third.
    QCOMPARE(rowOf(rows, third)->attempts, std::int64_t(0));
    QCOMPARE(rig.server.count(QStringLiteral("POST")), 2);
    // A refused connection is reported through the reconnect flag and the row's error, without the
    // worker's own log line.
    QVERIFY(!logs.contains(QStringLiteral("GoogleCalendarSyncWorker: ")));
  }

  void withoutAGoogleAccountTheFlagIsSet() {
    CalendarRig rig;
    const QString id = rig.createBlock(QStringLiteral("one"), 8);
    rig.enqueue(id);
    // With no current account the export fails before any request is made, yet it is treated like
    // a refusal: the flag is set and the row keeps the reason.
    rig.signIn->current.reset();
    rig.drive(rig.worker()->flushQueue());
    QVERIFY(rig.reconnect->needsReconnect(QStringLiteral("userA")));
    QCOMPARE(rig.queueRows().at(0).lastError.value_or(QString()),
             QStringLiteral("Google Calendar is not connected. Call connect() first."));
    QCOMPARE(rig.server.requests().size(), 0);
  }

  void rateLimitingWaitsAndTriesAgain_data() {
    QTest::addColumn<int>("limited");
    QTest::addColumn<bool>("exported");
    QTest::newRow("four times, then success") << 4 << true;
    QTest::newRow("five times") << 5 << false;
  }
  void rateLimitingWaitsAndTriesAgain() {
    QFETCH(int, limited);
    QFETCH(bool, exported);
    CalendarRig rig;
    const QString id = rig.createBlock(QStringLiteral("one"), 8);
    rig.enqueue(id);
    rig.server.failNext(429, limited, QStringLiteral("POST"));
    log::Capture logs;

    rig.drive(rig.worker()->flushQueue());
    // The wait doubles after each refusal, 1, 2, 4 and 8 s, and 250 ms is the usual pause after
    // the row. Both cases give the same list: with four refusals the fifth try succeeds, with five
    // it is the last one and no 16 s wait follows.
    QCOMPARE(rig.delays, ms({1000, 2000, 4000, 8000, 250}));
    QCOMPARE(rig.server.count(QStringLiteral("POST")), 5);
    QCOMPARE(rig.queueRows().empty(), exported);
    QVERIFY(!rig.reconnect->needsReconnect(QStringLiteral("userA")));
    if (!exported) {
      // Five refused tries within one flush count as a single attempt on the row.
      QCOMPARE(rig.queueRows().at(0).attempts, std::int64_t(1));
      QVERIFY(logs.contains(QStringLiteral("GoogleCalendarSyncWorker: ") + id +
                            QStringLiteral(" (upsert) failed: ")));
    }
  }

  void otherFailuresAreRecordedAndTheBatchGoesOn() {
    CalendarRig rig;
    const QString first = rig.createBlock(QStringLiteral("one"), 8);
    const QString second = rig.createBlock(QStringLiteral("two"), 9);
    rig.enqueue(first);
    rig.enqueue(second);
    rig.server.failNext(500, 1, QStringLiteral("POST"));
    log::Capture logs;

    rig.drive(rig.worker()->flushQueue());
    const auto rows = rig.queueRows();
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(rows[0].blockId, first);
    QCOMPARE(rows[0].attempts, std::int64_t(1));
    QVERIFY(rows[0].lastError.value_or(QString()).contains(QStringLiteral("500")));
    QVERIFY(rig.block(second).externalEventId);
    QVERIFY(logs.contains(QStringLiteral("GoogleCalendarSyncWorker: ") + first +
                          QStringLiteral(" (upsert) failed: ")));
    // No backoff entry appears: a 500 is not tried again within the flush, so just the two pauses
    // after the rows are left.
    QCOMPARE(rig.delays, ms({250, 250}));
  }

  void aDeletedBlockHasItsEventDeleted() {
    CalendarRig rig;
    const QString id = rig.createBlock(QStringLiteral("one"), 8);
    // Exports the block first, so that there is an event in the calendar for the deletion to
    // remove.
    wait(rig.adapter()->syncTimeBlock(rig.block(id), *rig.local));
    rig.deleteBlock(id);
    rig.enqueue(id, QStringLiteral("delete"));
    rig.drive(rig.worker()->flushQueue());
    QVERIFY(rig.server.events().empty());
    QVERIFY(rig.queueRows().empty());
  }

  void aMissingBlockIsDroppedWithoutRequest() {
    CalendarRig rig;
    // The queue row names a block the local store does not hold, so there is nothing to export and
    // the row is simply removed.
    rig.enqueue(QStringLiteral("no-such-block"));
    rig.drive(rig.worker()->flushQueue());
    QVERIFY(rig.queueRows().empty());
    QCOMPARE(rig.server.requests().size(), 0);
  }

  void nothingWhileTheReconnectFlagIsSet() {
    CalendarRig rig;
    const QString id = rig.createBlock(QStringLiteral("one"), 8);
    rig.enqueue(id);
    // The flag is set before the flush starts, which then ends without touching the row: no
    // request, no attempt counted and no pause.
    wait(rig.reconnect->setNeedsReconnect(QStringLiteral("userA"), true));
    rig.drive(rig.worker()->flushQueue());
    QCOMPARE(rig.server.requests().size(), 0);
    QCOMPARE(rig.queueRows().size(), std::size_t(1));
    QCOMPARE(rig.queueRows()[0].attempts, std::int64_t(0));
    QVERIFY(rig.delays.empty());
  }

  void takesTheOldest200Rows() {
    CalendarRig rig;
    // Rows for missing blocks need no request but still get their pause, so the number of delays
    // tells how many rows were handled. 200 pauses of 250 ms make 50 s, less than the minute or so
    // after which a flush starts no further row, so it is the row limit that ends this one.
    for (int i = 0; i < 203; ++i) rig.enqueue(QStringLiteral("gone-") + QString::number(i));
    rig.drive(rig.worker()->flushQueue());
    QCOMPARE(rig.delays.size(), std::size_t(200));
    QCOMPARE(rig.queueRows().size(), std::size_t(3));
  }

  // Two flushes started together (start-up and a quick return to the foreground, or the
  // background entry's own worker) work one after the other, so the second finds the rows gone.
  void oneFlushAtATime() {
    CalendarRig rig;
    const QString first = rig.createBlock(QStringLiteral("one"), 8);
    const QString second = rig.createBlock(QStringLiteral("two"), 9);
    rig.enqueue(first);
    rig.enqueue(second);
    auto a = rig.worker();
    auto b = rig.worker();
    rig.drive(both(a->flushQueue(), b->flushQueue()));
    QCOMPARE(rig.server.requests().size(), 4);  // a look-up and an insert per block
    // Had the second flush worked on the same rows again, the blocks would already have had events
    // and been sent as replacements.
    QCOMPARE(rig.server.count(QStringLiteral("PUT")), 0);
    QCOMPARE(rig.server.events().size(), std::size_t(2));
    QCOMPARE(rig.delays.size(), std::size_t(2));
  }

  // The decorator's delayed export and a flush that reach the same block at once give it one
  // event.
  void theDelayedExportAndAFlushShareTheBlock() {
    CalendarRig rig;
    auto decorator = connectedDecorator(rig);
    const DateTime start = DateTime::local(2026, 3, 9, 14);
    wait(decorator->createTimeBlock(vt::TimeBlockFields{
        QStringLiteral("Shared"), QStringLiteral("growth"), 2, start, start.addSeconds(3600)}));
    // Gives the decorator time to put its row in the queue. The block's id is then taken from that
    // row.
    spin(20);
    QCOMPARE(rig.queueRows().size(), std::size_t(1));
    const QString id = rig.queueRows()[0].blockId;

    // Held answers keep the flush inside its export, with the block's lock taken, for as long as
    // the test needs.
    rig.server.hold();
    auto worker = rig.worker();
    auto flush = worker->flushQueue();
    QTRY_VERIFY(rig.server.pendingAnswers() == 1);
    // The block's 3 s timer fires while the flush's export is still waiting for the calendar.
    rig.timers->advance(milliseconds(3000));
    // Long enough for the delayed export to start and come up against the export in progress
    // before the answers are let go.
    spin(100);
    rig.server.release();
    rig.drive(std::move(flush));
    for (int i = 0; i < 50 && rig.locks->isHeld(CalendarExportLocks::blockKey(id)); ++i) spin(10);
    // The flush has ended by now, but the delayed export may still be taking its turn with the
    // lock. The checks below need both to be finished.
    QTRY_VERIFY(!rig.locks->isHeld(CalendarExportLocks::blockKey(id)));
    spin(50);
    QCOMPARE(rig.server.events().size(), std::size_t(1));
    QCOMPARE(rig.server.count(QStringLiteral("POST")), 1);
    // The block has to point at the one event that exists, not at the id of an insert that lost
    // out.
    QCOMPARE(rig.block(id).externalEventId.value_or(QString()),
             QString::fromStdString(rig.server.events().begin()->first));
  }

  // The user renames a block while its export waits for the calendar: the row queued again
  // meanwhile stays, and the next flush brings the new title to the calendar.
  void anEditDuringItsExportStaysQueued() {
    CalendarRig rig;
    const QString id = rig.createBlock(QStringLiteral("Old title"), 8);
    const QString other = rig.createBlock(QStringLiteral("Other"), 12);
    rig.enqueue(id);
    rig.enqueue(other);
    rig.server.hold();
    auto worker = rig.worker();
    auto flush = worker->flushQueue();
    // The worker has read the block and waits for the calendar's answer to its look-up.
    QTRY_COMPARE(rig.server.pendingAnswers(), 1);
    const DateTime start = DateTime::local(2026, 3, 9, 8);
    // This goes to the local store directly, past the decorator, so nothing queues the change. The
    // test enqueues the block itself right after.
    wait(rig.local->updateTimeBlock(
        id, vt::TimeBlockFields{QStringLiteral("New title"), QStringLiteral("growth"), 2, start,
                                start.addSeconds(3600)}));
    rig.enqueue(id);
    rig.server.release();
    rig.drive(std::move(flush));

    const auto rows = rig.queueRows();
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(rows[0].blockId, id);
    // The row is the one queued by the edit, with no attempt against it. The finished export must
    // not remove it, since it had sent the old title.
    QCOMPARE(rows[0].attempts, std::int64_t(0));

    rig.drive(rig.worker()->flushQueue());
    QVERIFY(rig.queueRows().empty());
    // The mismatch text is empty when the calendar agrees with the stored blocks, and otherwise
    // serves as the failure message.
    const QString mismatch = rig.calendarMismatch({id, other});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
  }

  // The user renames a block while its delayed export waits for the calendar: the row queued
  // again meanwhile stays, and the next delayed export brings the new title.
  void anEditDuringTheDelayedExportStaysQueued() {
    CalendarRig rig;
    auto decorator = connectedDecorator(rig);
    const DateTime start = DateTime::local(2026, 3, 9, 14);
    const QString id = wait(decorator->createTimeBlock(vt::TimeBlockFields{
        QStringLiteral("Old title"), QStringLiteral("growth"), 2, start, start.addSeconds(3600)}));
    spin(20);
    QCOMPARE(rig.queueRows().size(), std::size_t(1));

    rig.server.hold();
    rig.timers->advance(milliseconds(3000));
    QTRY_COMPARE(rig.server.pendingAnswers(), 1);
    spin(5);
    // This edit goes through the decorator, which queues the row and sets a new delay by itself.
    // Hence there is no enqueue call here, unlike in the flush test above.
    wait(decorator->updateTimeBlock(
        id, vt::TimeBlockFields{QStringLiteral("New title"), QStringLiteral("growth"), 2, start,
                                start.addSeconds(3600)}));
    spin(20);
    rig.server.release();
    QTRY_COMPARE(rig.server.events().size(), std::size_t(1));
    QTRY_VERIFY(!rig.locks->isHeld(CalendarExportLocks::blockKey(id)));
    spin(50);
    const auto rows = rig.queueRows();
    QCOMPARE(rows.size(), std::size_t(1));
    QCOMPARE(rows[0].attempts, std::int64_t(0));

    // Fires the delay started by the edit. No flush runs in this test, so the delayed export alone
    // has to empty the queue.
    rig.timers->advance(milliseconds(3000));
    QTRY_VERIFY(rig.queueRows().empty());
    QTRY_VERIFY(!rig.locks->isHeld(CalendarExportLocks::blockKey(id)));
    const QString mismatch = rig.calendarMismatch({id});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
  }

  // A deleted block whose event id was never stored keeps its row (with the attempt counted)
  // when the look-up of its event fails, and the next flush removes the event.
  void aDeletionWhoseLookUpFailsStaysQueued_data() {
    QTest::addColumn<int>("status");  // 0: no answer within the deadline
    QTest::addColumn<int>("times");
    QTest::newRow("500") << 500 << 1;
    QTest::newRow("429 five times") << 429 << 5;
    QTest::newRow("no answer") << 0 << 1;
  }
  void aDeletionWhoseLookUpFailsStaysQueued() {
    QFETCH(int, status);
    QFETCH(int, times);
    CalendarRig rig;
    // A short request deadline keeps the case without an answer quick. It has to be set before the
    // rig makes its worker.
    rig.timeoutMs = 200;
    const QString id = rig.createBlock(QStringLiteral("Gym"), 18);
    Json event;
    event["summary"] = "Gym";
    // The event carries the block's id while the block knows no event id, so the look-up by this
    // property is the one way to find it.
    event["extendedProperties"]["private"]["vantrelBlockId"] = id.toStdString();
    rig.server.seed(event);
    rig.deleteBlock(id);
    rig.enqueue(id, QStringLiteral("delete"));
    if (status == 0) {
      rig.server.neverAnswerNext(times, QStringLiteral("GET"));
    } else {
      rig.server.failNext(status, times, QStringLiteral("GET"));
    }

    rig.drive(rig.worker()->flushQueue());
    const auto rows = rig.queueRows();
    QCOMPARE(rows.size(), std::size_t(1));
    // One attempt is counted in all three cases, also after five rate-limited tries. Dropping the
    // row here would leave the event in the calendar for good.
    QCOMPARE(rows[0].attempts, std::int64_t(1));
    QVERIFY(rows[0].lastError);
    QCOMPARE(rig.server.events().size(), std::size_t(1));

    // The scripted failures are used up, so this look-up is answered and leads to the event.
    rig.drive(rig.worker()->flushQueue());
    QVERIFY(rig.queueRows().empty());
    const QString mismatch = rig.calendarMismatch({id});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
  }

  // A service that stops answering costs the flush one deadline: the row whose request timed
  // out records the failure, the rows after it are left as they were, and the next flush, with
  // the service back, exports everything once.
  void aHungServiceEndsTheFlushAtTheFirstDeadline_data() {
    QTest::addColumn<QString>("hangs");
    QTest::newRow("every request") << QString();
    QTest::newRow("the insert") << QStringLiteral("POST");
    QTest::newRow("the delete") << QStringLiteral("DELETE");
  }
  void aHungServiceEndsTheFlushAtTheFirstDeadline() {
    QFETCH(QString, hangs);
    CalendarRig rig;
    rig.timeoutMs = 200;
    QStringList ids;
    for (int h : {8, 9, 10})
      ids << rig.createBlock(QStringLiteral("Block ") + QString::number(h), h);
    // A DELETE is sent only for a block that has an event and is gone locally. The row is later
    // queued with the default action, and the block's deleted state still turns it into a DELETE.
    if (hangs == QLatin1String("DELETE")) {
      wait(rig.adapter()->syncTimeBlock(rig.block(ids[0]), *rig.local));
      rig.deleteBlock(ids[0]);
    }
    for (const QString& id : ids) rig.enqueue(id);
    // Forgets the requests of the export above, so that the last request checked below belongs to
    // the flush.
    rig.server.clearRequests();
    if (hangs.isEmpty()) {
      rig.server.stopAnswering();
    } else {
      rig.server.neverAnswerNext(1, hangs);
    }
    log::Capture logs;

    rig.drive(rig.worker()->flushQueue());
    // The request that hung is also the last one sent: neither a further step for this row nor a
    // look-up for the next one followed.
    QCOMPARE(rig.server.requests().last().method, hangs.isEmpty() ? QStringLiteral("GET") : hangs);
    const auto rows = rig.queueRows();
    QCOMPARE(rows.size(), std::size_t(3));
    QCOMPARE(rowOf(rows, ids[0])->attempts, std::int64_t(1));
    QVERIFY(rowOf(rows, ids[0])->lastError.value_or(QString()).contains(QStringLiteral("200 ms")));
    QCOMPARE(rowOf(rows, ids[1])->attempts, std::int64_t(0));
    QCOMPARE(rowOf(rows, ids[2])->attempts, std::int64_t(0));
    QVERIFY(!rig.reconnect->needsReconnect(QStringLiteral("userA")));
    QVERIFY(logs.contains(QStringLiteral("GoogleCalendarSyncWorker: ") + ids[0]));

    // Matters where all requests were left hanging. In the other cases the single unanswered
    // request is already used up.
    rig.server.answerAgain();
    rig.drive(rig.worker()->flushQueue());
    QVERIFY(rig.queueRows().empty());
    const QString mismatch = rig.calendarMismatch(ids);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
  }

  // A flush starts no row after about a minute (here: rows rate-limited to the end, 15 s of
  // backoff each); the rows it did not reach keep their attempts for the next flush.
  void aFlushStartsNoRowAfterItsBudget() {
    CalendarRig rig;
    QStringList ids;
    for (int h : {8, 9, 10, 11, 12, 13}) {
      ids << rig.createBlock(QStringLiteral("Block ") + QString::number(h), h);
      rig.enqueue(ids.last());
    }
    // More refusals than the flush can use, so each row it starts goes through all its tries. Four
    // rows of five tries take 20 of them.
    rig.server.failNext(429, 1000, QStringLiteral("POST"));

    rig.drive(rig.worker()->flushQueue());
    const auto rows = rig.queueRows();
    QCOMPARE(rows.size(), std::size_t(6));
    // A row costs 15 s of backoff and 0.25 s of pause. After three rows 45.75 s have passed and
    // the fourth still starts; after four it is 61 s, so the fifth and sixth are not begun.
    for (int i = 0; i < 4; ++i) QCOMPARE(rowOf(rows, ids[i])->attempts, std::int64_t(1));
    for (int i = 4; i < 6; ++i) QCOMPARE(rowOf(rows, ids[i])->attempts, std::int64_t(0));
    QCOMPARE(rig.server.count(QStringLiteral("POST")), 4 * GoogleCalendarSyncWorker::kMaxTries);
  }

  void tokensNeverReachLogsOrTheQueue() {
    CalendarRig rig;
    // Error answers now contain the request's authorisation header, so text taken over from them
    // would carry the token along.
    rig.server.setEchoAuthorization(true);
    const QString first = rig.createBlock(QStringLiteral("one"), 8);
    const QString second = rig.createBlock(QStringLiteral("two"), 9);
    rig.enqueue(first);
    rig.enqueue(second);
    // For an upsert a look-up answered with 500 does not end the row: the insert follows and meets
    // the next failure. The 401 is left for the second row.
    rig.server.failNext(500, 1, QStringLiteral("GET"));   // the look-up: logged
    rig.server.failNext(500, 1, QStringLiteral("POST"));  // the insert: logged and stored
    rig.server.failNext(401, 1, QStringLiteral("POST"));  // stored
    log::Capture logs;
    rig.drive(rig.worker()->flushQueue());
    QVERIFY(logs.contains(QStringLiteral("_findExistingEventId failed")));
    QVERIFY(logs.contains(QStringLiteral("GoogleCalendarSyncWorker: ")));
    for (const QString& line : logs.lines())
      QVERIFY2(!line.contains(rig.signIn->token), qPrintable(line));
    const auto rows = rig.queueRows();
    QCOMPARE(rows.size(), std::size_t(2));
    for (const auto& row : rows) {
      QVERIFY(row.lastError);
      QVERIFY(!row.lastError->contains(QString::fromLatin1(rig.signIn->token)));
      // The marker shows that the service's message was kept and just the token replaced, instead
      // of the whole message being dropped.
      QVERIFY(row.lastError->contains(QStringLiteral("[redacted]")));
    }
  }
};

int runCalendarWorkerTests(int argc, char** argv) {
  CalendarSyncWorkerTest t;
  return QTest::qExec(&t, argc, argv);
}

#include "worker_test.moc"
