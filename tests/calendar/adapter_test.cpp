/*
 * Runs the calendar export against a fake calendar server and checks the requests it received, the
 * events it holds and what was written back to the block. The first group drives the adapter
 * through a rig with local storage and sign-in; the second drives the HTTP client alone. Most
 * adapter tests follow one path: create a block, sync it, change the block, the server or the
 * account, then sync again. The block is read afresh for each sync, because the stored event id
 * and hash decide between skipping, inserting, replacing and deleting.
 */
#include "core/external_sync/calendar_api_request_error.h"
#include "core/external_sync/calendar_request_timeout_error.h"
#include "core/external_sync/external_sync_payload_mapper.h"
#include "core/external_sync/google_calendar_api_client.h"
#include "core/utils/state_error.h"
#include "engine/api/plugin_channels.h"
#include "platform/logging/log.h"
#include "tests/calendar/calendar_rig.h"
#include "tests/calendar/calendar_tests.h"
#include "tests/support/wait.h"

#include <QNetworkAccessManager>
#include <QRegularExpression>
#include <QTest>

#include <memory>

using namespace vt;
using namespace vt::test;

namespace {

// Reads the id that ties an event to its block. The event must already hold all three nested keys,
// since access through a const object cannot create them.
QString privateBlockId(const Json& event) {
  return QString::fromStdString(
      event["extendedProperties"]["private"]["vantrelBlockId"].get<std::string>());
}

// Builds an event that carries the block's id but a foreign summary. Seeded into the server, it
// stands for an earlier export whose event id is not stored on the block, so it can be found only
// through the private property.
Json eventFor(const QString& blockId) {
  Json event;
  event["summary"] = "made elsewhere";
  event["extendedProperties"]["private"]["vantrelBlockId"] = blockId.toStdString();
  return event;
}

}  // namespace

// Qt Test runs each private slot as a test and calls it once per row when a slot of the same name
// with _data exists. Every test builds its own CalendarRig, so no blocks, events or accounts carry
// over between tests or rows.
class CalendarAdapterTest : public QObject {
  Q_OBJECT

 private slots:
  // Walks one block through three syncs: no stored hash leads to an insert, an equal hash to no
  // request, and a changed title to a replace of the same event.
  void insertsThenSkipsUnchangedThenReplaces() {
    CalendarRig rig;
    const QString id = rig.createBlock(QStringLiteral("Deep work"), 11);
    auto adapter = rig.adapter();

    QVERIFY(wait(adapter->syncTimeBlock(rig.block(id), *rig.local)));
    QCOMPARE(rig.server.events().size(), std::size_t(1));
    const Json& event = rig.server.events().begin()->second;
    QCOMPARE(privateBlockId(event), id);
    QCOMPARE(QString::fromStdString(event["summary"].get<std::string>()),
             QStringLiteral("Deep work"));
    const PlannerTimeBlock stored = rig.block(id);
    QCOMPARE(stored.externalEventId.value_or(QString()),
             QString::fromStdString(rig.server.events().begin()->first));
    // The hash is recomputed from the block as it is after the sync. It can match only if the
    // event id and hash just written do not themselves feed into the payload hash; otherwise each
    // export would make the next one look changed.
    const QString hash = ExternalSyncPayloadMapper::instance().computePayloadHash(
        ExternalSyncPayloadMapper::instance().mapTimeBlockToDraft(stored));
    QCOMPARE(stored.syncHash.value_or(QString()), hash);
    QCOMPARE(rig.server.requests().first().authorization,
             QByteArray("Bearer ") + rig.signIn->token);

    // Clearing the log makes the counts below cover the second sync only.
    rig.server.clearRequests();
    // False means there was nothing to export. With no requests sent, the decision must have come
    // from the stored hash and not from asking the calendar.
    QVERIFY(!wait(adapter->syncTimeBlock(rig.block(id), *rig.local)));
    QCOMPARE(rig.server.requests().size(), 0);

    // The new title is enough to change the hash. The block now runs from 11:00 to 11:30, as 1800
    // seconds are added to the start.
    const DateTime start = DateTime::local(2026, 3, 9, 11);
    wait(rig.local->updateTimeBlock(
        id, vt::TimeBlockFields{QStringLiteral("Deeper work"), QStringLiteral("growth"), 2, start,
                                start.addSeconds(1800)}));
    QVERIFY(wait(adapter->syncTimeBlock(rig.block(id), *rig.local)));
    // The log was last cleared before the skipped sync, so this single PUT belongs to the third
    // sync. No POST and still one event show that the stored id was used.
    QCOMPARE(rig.server.count(QStringLiteral("PUT")), 1);
    QCOMPARE(rig.server.count(QStringLiteral("POST")), 0);
    QCOMPARE(rig.server.events().size(), std::size_t(1));
    QCOMPARE(
        QString::fromStdString(rig.server.events().begin()->second["summary"].get<std::string>()),
        QStringLiteral("Deeper work"));
  }

  // A block without a stored id is looked up before anything is inserted, so an event that already
  // exists is replaced and not doubled.
  void findsTheEventOfABlockWithoutStoredId() {
    CalendarRig rig;
    const QString id = rig.createBlock(QStringLiteral("Run"), 7);
    const QString seeded = rig.server.seed(eventFor(id));
    auto adapter = rig.adapter();

    QVERIFY(wait(adapter->syncTimeBlock(rig.block(id), *rig.local)));
    QCOMPARE(rig.server.count(QStringLiteral("GET")), 1);
    const auto& get = rig.server.requests().first();
    // The filter has the form name=value inside one query parameter, so the server must see the
    // equals sign as part of the value.
    QCOMPARE(get.query.value(QStringLiteral("privateExtendedProperty")),
             QStringLiteral("vantrelBlockId=") + id);
    QCOMPARE(get.query.value(QStringLiteral("maxResults")), QStringLiteral("1"));
    QCOMPARE(get.query.value(QStringLiteral("showDeleted")), QStringLiteral("false"));
    QCOMPARE(rig.server.count(QStringLiteral("PUT")), 1);
    QCOMPARE(rig.server.events().size(), std::size_t(1));
    // The block takes over the id of the event that was found, even though that id was given by
    // the server and not derived from the block.
    QCOMPARE(rig.block(id).externalEventId.value_or(QString()), seeded);
  }

  // For a live block, a look-up answered with an error is not fatal: the adapter logs it and goes
  // on to insert. A deletion treats the same error as a failure, as aDeletionWhoseLookUpFailsFails
  // checks.
  void aFailedLookupInsertsAndLogs() {
    CalendarRig rig;
    const QString id = rig.createBlock(QStringLiteral("Read"), 20);
    // The failure is limited to one GET, so the POST that follows succeeds.
    rig.server.failNext(500, 1, QStringLiteral("GET"));
    // The capture has to exist before the sync, or the message would be logged before anything
    // collects it.
    log::Capture logs;
    QVERIFY(wait(rig.adapter()->syncTimeBlock(rig.block(id), *rig.local)));
    QCOMPARE(rig.server.count(QStringLiteral("POST")), 1);
    QVERIFY(logs.contains(QStringLiteral("GoogleCalendarAdapter._findExistingEventId failed: ")));
  }

  // The rows differ in what the server knows of the stored event id when the DELETE arrives: a
  // live event, no such id, or an event already removed.
  void deletesTheEventOfADeletedBlock_data() {
    QTest::addColumn<QString>("calendarState");
    QTest::newRow("event present") << QStringLiteral("present");
    QTest::newRow("event unknown (404)") << QStringLiteral("unknown");
    QTest::newRow("event deleted in the calendar (410)") << QStringLiteral("gone");
  }
  // All three rows must end alike, with success and a block without event id or hash. An answer of
  // 404 or 410 means the event is already absent, which is what the deletion wanted.
  void deletesTheEventOfADeletedBlock() {
    QFETCH(QString, calendarState);
    CalendarRig rig;
    const QString id = rig.createBlock(QStringLiteral("Call"), 15);
    auto adapter = rig.adapter();
    QVERIFY(wait(adapter->syncTimeBlock(rig.block(id), *rig.local)));
    QString eventId = rig.block(id).externalEventId.value_or(QString());
    if (calendarState == QLatin1String("gone")) rig.server.removeInCalendar(eventId);
    if (calendarState == QLatin1String("unknown")) {
      // The real event is removed here too, so the check for an empty calendar holds in this row.
      // The stored id is then swapped for one the server has not issued, while the hash stays as
      // it was.
      rig.server.removeInCalendar(eventId);
      wait(rig.local->updateTimeBlockExternalSync(id, QStringLiteral("neverKnown"),
                                                  rig.block(id).syncHash));
    }
    rig.deleteBlock(id);
    rig.server.clearRequests();

    // One DELETE is expected even when the event is gone, because the adapter learns that only
    // from the answer.
    QVERIFY(wait(adapter->syncTimeBlock(rig.block(id), *rig.local)));
    QCOMPARE(rig.server.count(QStringLiteral("DELETE")), 1);
    QVERIFY(rig.server.events().empty());
    QVERIFY(!rig.block(id).externalEventId);
    QVERIFY(!rig.block(id).syncHash);
  }

  // A 500 leaves open whether the event still exists, so the error reaches the caller. Keeping the
  // id lets a later sync send the DELETE again; clearing it would lose the direct link to the
  // event.
  void aFailedDeletePassesOnAndKeepsTheId() {
    CalendarRig rig;
    const QString id = rig.createBlock(QStringLiteral("Call"), 15);
    auto adapter = rig.adapter();
    QVERIFY(wait(adapter->syncTimeBlock(rig.block(id), *rig.local)));
    rig.deleteBlock(id);
    rig.server.failNext(500, 1, QStringLiteral("DELETE"));
    QVERIFY_THROWS_EXCEPTION(CalendarApiRequestError,
                             wait(adapter->syncTimeBlock(rig.block(id), *rig.local)));
    QVERIFY(rig.block(id).externalEventId);
    QCOMPARE(rig.server.events().size(), std::size_t(1));
  }

  // A block deleted before its event id was stored (the store write failed, or the delete came
  // first) still has its event removed.
  void aDeletedBlockWithoutStoredIdIsLookedUpAndDeleted() {
    // The event is seeded without telling the block, so the adapter must first find it with a GET
    // and then delete what it found.
    CalendarRig rig;
    const QString id = rig.createBlock(QStringLiteral("Gym"), 18);
    rig.server.seed(eventFor(id));
    rig.deleteBlock(id);

    QVERIFY(wait(rig.adapter()->syncTimeBlock(rig.block(id), *rig.local)));
    QCOMPARE(rig.server.count(QStringLiteral("GET")), 1);
    QCOMPARE(rig.server.count(QStringLiteral("DELETE")), 1);
    QVERIFY(rig.server.events().empty());
  }

  // With neither a stored id nor a matching event, the deletion counts as done. The test forbids a
  // DELETE and a POST but leaves a look-up open.
  void aDeletedBlockNeverExportedSendsNoDelete() {
    CalendarRig rig;
    const QString id = rig.createBlock(QStringLiteral("Gym"), 18);
    rig.deleteBlock(id);
    QVERIFY(wait(rig.adapter()->syncTimeBlock(rig.block(id), *rig.local)));
    QCOMPARE(rig.server.count(QStringLiteral("DELETE")), 0);
    QCOMPARE(rig.server.count(QStringLiteral("POST")), 0);
  }

  // An event removed in the calendar is made anew instead of failing every later export.
  void aReplaceOfARemovedEventInsertsAnew_data() {
    QTest::addColumn<bool>("deletedInCalendar");
    QTest::newRow("404") << false;
    QTest::newRow("410") << true;
  }
  // Both rows start from a normal export, then make the stored id useless in a different way
  // before the block is changed and exported again.
  void aReplaceOfARemovedEventInsertsAnew() {
    QFETCH(bool, deletedInCalendar);
    CalendarRig rig;
    const QString id = rig.createBlock(QStringLiteral("Write"), 9);
    auto adapter = rig.adapter();
    QVERIFY(wait(adapter->syncTimeBlock(rig.block(id), *rig.local)));
    const QString oldId = rig.block(id).externalEventId.value_or(QString());
    if (deletedInCalendar) {
      rig.server.removeInCalendar(oldId);
    } else {
      rig.server.removeInCalendar(oldId);
      // Storing an id the server has not seen gives the 404 row. The 410 row keeps the real id,
      // which the server remembers as removed.
      wait(
          rig.local->updateTimeBlockExternalSync(id, QStringLiteral("unknownEvent"), std::nullopt));
    }
    // The changed title is needed in the 410 row, where the stored hash would otherwise still
    // match and the sync would be skipped.
    const DateTime start = DateTime::local(2026, 3, 9, 9);
    wait(rig.local->updateTimeBlock(
        id, vt::TimeBlockFields{QStringLiteral("Write more"), QStringLiteral("growth"), 2, start,
                                start.addSeconds(3600)}));

    QVERIFY(wait(adapter->syncTimeBlock(rig.block(id), *rig.local)));
    QCOMPARE(rig.server.events().size(), std::size_t(1));
    const QString newId = QString::fromStdString(rig.server.events().begin()->first);
    // The old id belonged to an event that was removed, so the new event must come under another
    // one, and the block must store that new id.
    QVERIFY(newId != oldId);
    QCOMPARE(rig.block(id).externalEventId.value_or(QString()), newId);
  }

  // A request that gets no answer ends at its deadline with a timeout failure, whichever request
  // it is; nothing is written to the block, and once the service answers again the next export
  // makes the calendar agree with the block.
  void aRequestPastItsDeadlineFailsCleanly_data() {
    QTest::addColumn<QString>("request");
    QTest::addColumn<bool>("deleted");
    // The first column names the request left without an answer; the second says whether the block
    // is deleted before the sync. Together they choose the setup that makes the adapter send that
    // request.
    QTest::newRow("look-up of a deleted block") << QStringLiteral("GET") << true;
    QTest::newRow("look-up of a new block") << QStringLiteral("GET") << false;
    QTest::newRow("insert") << QStringLiteral("POST") << false;
    QTest::newRow("replace") << QStringLiteral("PUT") << false;
    QTest::newRow("delete") << QStringLiteral("DELETE") << true;
  }
  void aRequestPastItsDeadlineFailsCleanly() {
    QFETCH(QString, request);
    QFETCH(bool, deleted);
    CalendarRig rig;
    rig.timeoutMs = 200;
    const QString id = rig.createBlock(QStringLiteral("Deep work"), 11);
    auto adapter = rig.adapter();
    // PUT and DELETE are sent directly only when the block has a stored event id, so these rows
    // need a successful export first. The other rows must start without one to reach the look-up
    // or the insert.
    const bool exportedFirst =
        request == QLatin1String("PUT") || request == QLatin1String("DELETE");
    if (exportedFirst) {
      QVERIFY(wait(adapter->syncTimeBlock(rig.block(id), *rig.local)));
    } else if (deleted) {
      // Exported earlier, but the event id never reached the block.
      rig.server.seed(eventFor(id));
    }
    // Without a changed title the hash would match and no PUT would be sent.
    if (request == QLatin1String("PUT")) {
      const DateTime start = DateTime::local(2026, 3, 9, 11);
      wait(rig.local->updateTimeBlock(
          id, vt::TimeBlockFields{QStringLiteral("Deeper work"), QStringLiteral("growth"), 2, start,
                                  start.addSeconds(3600)}));
    }
    if (deleted) rig.deleteBlock(id);
    // Taken after the whole setup, so the comparisons below show only what the timed-out sync did
    // to the block.
    const PlannerTimeBlock before = rig.block(id);
    rig.server.clearRequests();
    rig.server.neverAnswerNext(1, request);

    // This also holds for the look-up of a live block. An error status on that GET leads to an
    // insert, but a missing answer ends the export.
    QVERIFY_THROWS_EXCEPTION(CalendarRequestTimeoutError,
                             wait(adapter->syncTimeBlock(rig.block(id), *rig.local)));
    // Earlier requests may have been answered. In the insert row the GET succeeds first and the
    // POST then hangs, so the last request is the one to compare.
    QCOMPARE(rig.server.requests().last().method, request);
    QCOMPARE(rig.block(id).externalEventId, before.externalEventId);
    QCOMPARE(rig.block(id).syncHash, before.syncHash);
    // Let the aborted request's leftovers run out before the next export.
    spin(50);

    QVERIFY(wait(adapter->syncTimeBlock(rig.block(id), *rig.local)));
    // An empty text means that calendar and block agree; otherwise the text describes the
    // difference and becomes the failure message.
    const QString mismatch = rig.calendarMismatch({id});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
  }

  // A deleted block without a stored event id is looked up; when the look-up fails, the
  // deletion fails too (its event would otherwise stay in the calendar for good), and a later
  // export removes the event.
  void aDeletionWhoseLookUpFailsFails_data() {
    QTest::addColumn<int>("status");  // 0: no answer within the deadline
    QTest::newRow("500") << 500;
    QTest::newRow("429") << 429;
    QTest::newRow("no answer") << 0;
  }
  void aDeletionWhoseLookUpFailsFails() {
    QFETCH(int, status);
    CalendarRig rig;
    rig.timeoutMs = 200;
    const QString id = rig.createBlock(QStringLiteral("Gym"), 18);
    rig.server.seed(eventFor(id));
    rig.deleteBlock(id);
    if (status == 0) {
      rig.server.neverAnswerNext(1, QStringLiteral("GET"));
    } else {
      rig.server.failNext(status, 1, QStringLiteral("GET"));
    }
    auto adapter = rig.adapter();

    // The expected exception depends on the row, so both types are caught and checked against the
    // status: 500 and 429 must arrive as request errors, and 0 as a timeout.
    try {
      wait(adapter->syncTimeBlock(rig.block(id), *rig.local));
      QFAIL("the deletion reported success");
    } catch (const CalendarApiRequestError& e) {
      QCOMPARE(e.status(), status);
    } catch (const CalendarRequestTimeoutError&) {
      QCOMPARE(status, 0);
    }
    // The failed look-up must stop the deletion before any DELETE, leaving the seeded event for
    // the next sync to find.
    QCOMPARE(rig.server.count(QStringLiteral("DELETE")), 0);
    QCOMPARE(rig.server.events().size(), std::size_t(1));

    QVERIFY(wait(adapter->syncTimeBlock(rig.block(id), *rig.local)));
    const QString mismatch = rig.calendarMismatch({id});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
  }

  // The service stores an insert but its answer is lost (the connection drops, or the answer
  // never comes). Whether the network layer sends the insert again or the export is run again
  // with a look-up that fails (which leads to an insert), the block ends with one event.
  void aLostInsertAnswerGivesOneEvent_data() {
    QTest::addColumn<bool>("dropped");
    QTest::newRow("connection dropped after storing") << true;
    QTest::newRow("no answer after storing") << false;
  }
  // Exactly one event can remain because the id is derived from the block: a repeated insert names
  // the same event instead of creating a second.
  void aLostInsertAnswerGivesOneEvent() {
    QFETCH(bool, dropped);
    CalendarRig rig;
    rig.timeoutMs = 300;
    const QString id = rig.createBlock(QStringLiteral("Write"), 9);
    auto adapter = rig.adapter();
    if (dropped) {
      // The last argument makes the server store the event before the answer is lost. Without it
      // the later insert would be the first one stored and would prove nothing.
      rig.server.dropNext(1, QStringLiteral("POST"), true);
    } else {
      rig.server.neverAnswerNext(1, QStringLiteral("POST"), true);
    }
    // Both outcomes are allowed. The network layer may resend after a dropped connection and
    // succeed, or the export may fail, so the result is not checked here.
    try {
      (void)wait(adapter->syncTimeBlock(rig.block(id), *rig.local));
    } catch (const Error&) {
      // The answer was lost: the export failed, the block has no event id.
    }
    spin(50);
    // The failing GET hides the stored event and forces a second insert. If the first export did
    // succeed after a resend, the hash matches and this sync has nothing to send.
    rig.server.failNext(500, 1, QStringLiteral("GET"));
    (void)wait(adapter->syncTimeBlock(rig.block(id), *rig.local));

    const QString mismatch = rig.calendarMismatch({id});
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    const QString eventId = QString::fromStdString(rig.server.events().begin()->first);
    QCOMPARE(rig.block(id).externalEventId.value_or(QString()), eventId);
    QCOMPARE(eventId, ExternalSyncPayloadMapper::googleEventIdForBlock(id));
  }

  // A block's event id is its own: the same for every export of the block, different for every
  // block, and one the calendar accepts (lowercase base32hex, 5 to 1024 characters).
  void theEventIdIsTheBlocksOwn() {
    CalendarRig rig;
    const QString first = rig.createBlock(QStringLiteral("one"), 8);
    const QString second = rig.createBlock(QStringLiteral("two"), 9);
    auto adapter = rig.adapter();
    QVERIFY(wait(adapter->syncTimeBlock(rig.block(first), *rig.local)));
    QVERIFY(wait(adapter->syncTimeBlock(rig.block(second), *rig.local)));
    // The class 0-9 and a-v holds 10 + 22 = 32 characters, the whole base32hex alphabet in
    // lowercase.
    const QRegularExpression base32hex(QStringLiteral("^[0-9a-v]{5,1024}$"));
    for (const QString& id : {first, second}) {
      const QString eventId = rig.block(id).externalEventId.value_or(QString());
      QVERIFY(base32hex.match(eventId).hasMatch());
      QCOMPARE(eventId, ExternalSyncPayloadMapper::googleEventIdForBlock(id));
    }
    QVERIFY(rig.block(first).externalEventId != rig.block(second).externalEventId);
    // Given an earlier id as second argument, the mapper yields a different one that is still
    // valid. A block whose first event id can no longer be used needs such a successor.
    const QString next = ExternalSyncPayloadMapper::googleEventIdForBlock(
        first, ExternalSyncPayloadMapper::googleEventIdForBlock(first));
    QVERIFY(base32hex.match(next).hasMatch());
    QVERIFY(next != ExternalSyncPayloadMapper::googleEventIdForBlock(first));
  }

  void refusedRequestsCarryTheStatus_data() {
    QTest::addColumn<int>("status");
    // The tag is a temporary, which is fine because newRow copies the text.
    for (int s : {401, 403, 429, 500}) QTest::newRow(QByteArray::number(s).constData()) << s;
  }
  void refusedRequestsCarryTheStatus() {
    QFETCH(int, status);
    CalendarRig rig;
    const QString id = rig.createBlock(QStringLiteral("Plan"), 8);
    // Only the POST is refused, so the look-up before it passes and the status comes from the
    // insert.
    rig.server.failNext(status, 1, QStringLiteral("POST"));
    try {
      wait(rig.adapter()->syncTimeBlock(rig.block(id), *rig.local));
      QFAIL("no failure");
    } catch (const CalendarApiRequestError& e) {
      QCOMPARE(e.status(), status);
      QVERIFY(e.message().contains(QString::number(status)));
    }
    // With no id or hash stored, the block still counts as not exported and the next sync will try
    // again.
    QVERIFY(!rig.block(id).externalEventId);
    QVERIFY(!rig.block(id).syncHash);
  }

  void withoutAGoogleAccountFailsBeforeAnyRequest() {
    CalendarRig rig;
    const QString id = rig.createBlock(QStringLiteral("Plan"), 8);
    // Without a current Google account the adapter must stop with a state error before it contacts
    // the calendar.
    rig.signIn->current.reset();
    try {
      wait(rig.adapter()->syncTimeBlock(rig.block(id), *rig.local));
      QFAIL("no failure");
    } catch (const StateError& e) {
      QCOMPARE(e.message(),
               QStringLiteral("Google Calendar is not connected. Call connect() first."));
    }
    QCOMPARE(rig.server.requests().size(), 0);
  }

  // After a sign-out and another sign-in, the first account's adapter and Google connection
  // export nothing for the second account.
  void anotherAppUserExportsNothing_data() {
    QTest::addColumn<bool>("freshAdapter");
    QTest::newRow("adapter made for the first user") << false;
    QTest::newRow("adapter made for the second user") << true;
  }
  void anotherAppUserExportsNothing() {
    QFETCH(bool, freshAdapter);
    CalendarRig rig;
    const QString id = rig.createBlock(QStringLiteral("Plan"), 8);
    auto adapterOfA = rig.adapter();
    rig.uid = QStringLiteral("userB");
    // The two rows test separate barriers. The old adapter belongs to the first user, while a
    // fresh one belongs to the second but still meets the Google account that the first user
    // connected.
    auto adapter = freshAdapter ? rig.adapter() : adapterOfA;
    QVERIFY_THROWS_EXCEPTION(StateError, wait(adapter->syncTimeBlock(rig.block(id), *rig.local)));
    QCOMPARE(rig.server.requests().size(), 0);

    // Once B connects its own Google account, B's exports go through it.
    rig.signIn->current.reset();
    // Only the interactive source offers an account, so connect() has to go through a new sign-in.
    rig.signIn->interactive = FakeGoogleSignIn::account(QStringLiteral("b@example.com"));
    auto adapterOfB = rig.adapter();
    QVERIFY(wait(adapterOfB->connect()));
    QVERIFY(wait(adapterOfB->syncTimeBlock(rig.block(id), *rig.local)));
    QCOMPARE(rig.server.requests().last().authorization, QByteArray("Bearer ") + rig.signIn->token);
    // And A, signed in again, does not export through B's Google account.
    rig.uid = QStringLiteral("userA");
    // The second user's Google account is still the current one here, so the refusal must come
    // from whose connection it is and not from a missing account.
    QVERIFY_THROWS_EXCEPTION(StateError,
                             wait(rig.adapter()->syncTimeBlock(rig.block(id), *rig.local)));
  }

  // Rows follow the order in which connect() tries its sources: current account, silent sign-in,
  // then interactive sign-in. The last column shows how far it had to go.
  void connectFollowsTheSignInClient_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<int>("interactiveSignIns");
    QTest::newRow("current account") << "current" << true << 0;
    QTest::newRow("silent sign-in") << "silent" << true << 0;
    QTest::newRow("interactive sign-in") << "interactive" << true << 1;
    QTest::newRow("cancelled by the user") << "cancelled" << false << 1;
    // An account is already current, so no sign-in is shown; the result is false because the
    // scopes are not granted.
    QTest::newRow("scope refused") << "refused" << false << 0;
  }
  void connectFollowsTheSignInClient() {
    QFETCH(QString, setup);
    QFETCH(bool, expected);
    QFETCH(int, interactiveSignIns);
    CalendarRig rig;
    auto& s = *rig.signIn;
    const GoogleAccount account = FakeGoogleSignIn::account(QStringLiteral("a@example.com"));
    // Emptying the current account first leaves each row with just the source it sets. The
    // cancelled row sets none, so its one interactive attempt brings no account.
    s.current.reset();
    if (setup == QLatin1String("current") || setup == QLatin1String("refused")) s.current = account;
    if (setup == QLatin1String("silent")) s.silent = account;
    if (setup == QLatin1String("interactive")) s.interactive = account;
    if (setup == QLatin1String("refused")) s.grantScopes = false;
    QCOMPARE(wait(rig.adapter()->connect()), expected);
    QCOMPARE(s.signIns, interactiveSignIns);
  }

  void theDesktopSignInCannotConnect() {
    CalendarRig rig;
    GoogleCalendarAdapter::Owner owner;
    owner.ownerUid = rig.uid;
    GoogleCalendarApiSettings settings;
    settings.baseUrl = QUrl(rig.server.baseUrl());
    // Built by hand because this test needs the application's shared sign-in in place of the rig's
    // fake one. Connecting reports the missing plugin, and a sync afterwards fails as not
    // connected without sending a request.
    auto adapter = std::make_shared<GoogleCalendarAdapter>(
        sharedGoogleSignIn(), ExternalSyncPayloadMapper::instance(), settings, owner, rig.locks);
    QVERIFY_THROWS_EXCEPTION(engine::MissingPluginException, wait(adapter->connect()));
    const QString id = rig.createBlock(QStringLiteral("Plan"), 8);
    QVERIFY_THROWS_EXCEPTION(StateError, wait(adapter->syncTimeBlock(rig.block(id), *rig.local)));
    QCOMPARE(rig.server.requests().size(), 0);
  }
};

// Ids in paths and queries, and secrets in error texts.
class CalendarApiClientTest : public QObject {
  Q_OBJECT

 private slots:
  void idsStayInsideTheirSegmentAndParameter_data() {
    QTest::addColumn<QString>("id");
    // Each character would change the URL if sent bare: & starts another parameter, / another
    // segment, ? the query and # the fragment.
    QTest::newRow("delimiters") << QStringLiteral("a&b=c+d/e?f#g");
    // Unescaped, these segments could be resolved as a path and lead out of the events collection.
    QTest::newRow("dot segments") << QStringLiteral("../../users/me");
    // The literal text %20 must be sent as %2520. Sent unchanged, it would be decoded to a space
    // and name another id.
    QTest::newRow("space, percent and Korean") << QStringLiteral("일정 100%20x");
  }
  void idsStayInsideTheirSegmentAndParameter() {
    QFETCH(QString, id);
    FakeCalendarServer server;
    QNetworkAccessManager network;
    GoogleCalendarApiSettings settings;
    settings.baseUrl = QUrl(server.baseUrl());
    GoogleCalendarApiClient client(&network, settings, {});

    (void)wait(client.findEventIdByPrivateProperty(QStringLiteral("primary"),
                                                   QStringLiteral("vantrelBlockId"), id));
    const auto& list = server.requests().last();
    // The three parameters are the property filter, maxResults and showDeleted. An unescaped & in
    // the id would add a fourth.
    QCOMPARE(list.query.size(), 3);
    QCOMPARE(list.query.value(QStringLiteral("privateExtendedProperty")),
             QStringLiteral("vantrelBlockId=") + id);
    QCOMPARE(list.segments, (QStringList{"calendars", "primary", "events"}));

    // The server holds no event with this id, so the call fails. The test is about the request
    // that was recorded, not its result.
    QVERIFY_THROWS_EXCEPTION(
        CalendarApiRequestError,
        wait(client.updateEvent(QStringLiteral("primary"), id, Json::object())));
    const auto& put = server.requests().last();
    QCOMPARE(put.segments, (QStringList{"calendars", "primary", "events", id}));
    // The decoded segments alone do not show how the id was sent, so the raw target is checked for
    // a bare question mark too.
    QVERIFY(!put.rawTarget.contains('?'));
    QVERIFY_THROWS_EXCEPTION(CalendarApiRequestError,
                             wait(client.deleteEvent(QStringLiteral("primary"), id)));
    QCOMPARE(server.requests().last().segments,
             (QStringList{"calendars", "primary", "events", id}));
  }

  void tokensNeverReachErrorTexts() {
    FakeCalendarServer server;
    server.setEchoAuthorization(true);
    // An error answer is needed because the client builds its message from it, and with the header
    // echoed that answer could carry the token along.
    server.failNext(401);
    QNetworkAccessManager network;
    GoogleCalendarApiSettings settings;
    settings.baseUrl = QUrl(server.baseUrl());
    GoogleAuthHeaders headers;
    headers.append(
        qMakePair(QByteArray("Authorization"), QByteArray("Bearer ya29.secret-token-value")));
    GoogleCalendarApiClient client(&network, settings, headers);
    try {
      wait(client.insertEvent(QStringLiteral("primary"), Json::object()));
      QFAIL("no failure");
    } catch (const CalendarApiRequestError& e) {
      QCOMPARE(e.status(), 401);
      QVERIFY(!e.message().contains(QStringLiteral("secret-token")));
      QVERIFY(!e.message().contains(QStringLiteral("Bearer ya29")));
    }
    // Confirms that the token was really sent; without this the checks on the message would pass
    // for a client that drops the header.
    QCOMPARE(server.requests().last().authorization, QByteArray("Bearer ya29.secret-token-value"));
  }

  // A request still running when its network manager goes (the adapter or the app shutting
  // down) ends as a network error instead of touching the deleted reply or never ending.
  void aRequestWhoseManagerGoesEnds_data() {
    QTest::addColumn<QString>("method");
    QTest::newRow("look-up") << QStringLiteral("GET");
    QTest::newRow("insert") << QStringLiteral("POST");
  }
  void aRequestWhoseManagerGoesEnds() {
    QFETCH(QString, method);
    FakeCalendarServer server;
    server.stopAnswering();
    auto network = std::make_unique<QNetworkAccessManager>();
    GoogleCalendarApiSettings settings;
    settings.baseUrl = QUrl(server.baseUrl());
    GoogleCalendarApiClient client(network.get(), settings, {});
    // The lambda captures nothing, because the closure is destroyed at the end of this statement
    // while the coroutine lives on. Its parameters are kept in the coroutine frame: the string as
    // a copy, the client as a reference that must outlive the task. The task starts running at
    // once, without waiting to be awaited.
    QCoro::Task<> request = [](GoogleCalendarApiClient& c, QString m) -> QCoro::Task<> {
      if (m == QLatin1String("GET")) {
        auto find = c.findEventIdByPrivateProperty(
            QStringLiteral("primary"), QStringLiteral("vantrelBlockId"), QStringLiteral("b1"));
        (void)co_await std::move(find);
      } else {
        auto insert = c.insertEvent(QStringLiteral("primary"), Json::object());
        (void)co_await std::move(insert);
      }
    }(client, method);
    // Waits until the server has received the request. Only then is it certain that the manager is
    // destroyed in the middle of a running request.
    QTRY_COMPARE(server.unanswered(), 1);
    // The manager owns its replies, so the pending one is deleted with it.
    network.reset();
    try {
      wait(std::move(request), 5000);
      QFAIL("no failure");
    } catch (const Error& e) {
      QCOMPARE(QString::fromStdString(e.code()), QStringLiteral("network-error"));
      // The test's own wait also ends with an Error when its 5000 ms run out. This check tells
      // that case from a request that really ended.
      QVERIFY(e.message() != QStringLiteral("test wait timed out"));
    }
  }

  // The deadline covers the whole request: an answer that does not come ends the request after
  // the deadline with its own failure, and a late answer changes nothing.
  void aRequestPastItsDeadlineIsATimeout() {
    FakeCalendarServer server;
    server.hold();
    QNetworkAccessManager network;
    GoogleCalendarApiSettings settings;
    settings.baseUrl = QUrl(server.baseUrl());
    settings.timeoutMs = 150;
    GoogleCalendarApiClient client(&network, settings, {});
    try {
      wait(client.updateEvent(QStringLiteral("primary"), QStringLiteral("e1"), Json::object()));
      QFAIL("no failure");
    } catch (const CalendarRequestTimeoutError& e) {
      // A timeout has its own type but shares the code of other network failures, so callers that
      // look only at the code treat both alike.
      QCOMPARE(QString::fromStdString(e.code()), QStringLiteral("network-error"));
      QVERIFY(e.message().contains(QStringLiteral("150 ms")));
    }
    // The held answer is let go after the failure, and the event loop runs for 50 ms while the
    // client still exists, so a late answer has the chance to do harm if it could.
    server.release();
    spin(50);
  }

  void noAnswerIsANetworkError() {
    QNetworkAccessManager network;
    GoogleCalendarApiSettings settings;
    // Nothing is expected to listen on port 1 of the local machine, so the connection is refused
    // without any server.
    settings.baseUrl = QUrl(QStringLiteral("http://127.0.0.1:1/calendar/v3/"));
    GoogleCalendarApiClient client(&network, settings, {});
    try {
      wait(client.insertEvent(QStringLiteral("primary"), Json::object()));
      QFAIL("no failure");
    } catch (const CalendarApiRequestError&) {
      // A request error stands for an HTTP status from the service, and here no response came at
      // all.
      QFAIL("not a request error");
    } catch (const Error& e) {
      QCOMPARE(QString::fromStdString(e.code()), QStringLiteral("network-error"));
    }
  }
};

// Runs both groups in turn, each object living only for its own run. The result is the sum of
// failed tests, so 2 failures in the first group and 1 in the second give 3, and 0 means that all
// passed.
int runCalendarAdapterTests(int argc, char** argv) {
  int failures = 0;
  {
    CalendarAdapterTest t;
    failures += QTest::qExec(&t, argc, argv);
  }
  {
    CalendarApiClientTest t;
    failures += QTest::qExec(&t, argc, argv);
  }
  return failures;
}

#include "adapter_test.moc"
