// The cloud store, the millisecond-field repair and the cloud starter data against the
// in-process fake Firestore service, with a fake authentication client: what the emulator
// cannot show exactly (whole-document versus merge writes and their masks, the batches a run
// commits, injected failures, nothing sent at all while signed out).

#include "core/utils/clock.h"
#include "core/utils/type_error.h"
#include "data/repositories/planner_repository.h"
#include "data/repositories/planner_seed_repository.h"
#include "data/repositories/start_at_ms_migration.h"
#include "platform/firebase/firestore/firestore_error.h"
#include "platform/firebase/firestore/grpc_firestore.h"
#include "platform/logging/log.h"
#include "platform/prefs/shared_preferences.h"
#include "tests/cloud_repository/fake_firebase_auth.h"
#include "tests/cloud_repository/stream_recorder.h"
#include "tests/firestore/fake/fake_firestore.h"
#include "tests/repository/planner_repository_contract.h"
#include "tests/support/wait.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <memory>

// Lets a Firestore value be a column of a test table. The declaration has to stand at global
// scope, ahead of the QFETCH lines that use the type.
Q_DECLARE_METATYPE(vt::firestore::Value)

using vt::Clock;
using vt::DateTime;
using vt::Json;
using vt::PlannerRepository;
using vt::TimeBlockList;
using vt::firestore::Value;
using vt::firestore::ValueMap;
using vt::test::at;
using vt::test::FakeFirebaseAuth;
using vt::test::FakeFirestore;
using vt::test::RecordedWrite;
using vt::test::StreamRecorder;
using vt::test::titles;
using vt::test::wait;

namespace {

const QString kUid = QStringLiteral("u1");
// The document path of the user kUid. The two must name the same user, since tests sign in with
// one and look up documents with the other.
const QString kUser = QStringLiteral("users/u1");

// Compares the serialised text, so the kind of a value counts as well: a quoted 7 does not equal
// the number 7.
#define QCOMPARE_JSON(actual, expected) QCOMPARE(Json(actual).dump(), Json(expected).dump())

QString json(const ValueMap& fields) {
  return QString::fromStdString(Value::mapToJson(fields).dump());
}

// A fake service, a fake authentication client and the store on both.
struct Backend {
  // The client is built from the service's settings, which works because service is declared
  // before db and members are initialised in the order of their declaration, not of this list.
  explicit Backend(std::chrono::milliseconds callTimeout = std::chrono::seconds(30))
      : db(clientOf(service, callTimeout)) {}

  // Takes over the service's settings and changes nothing but the call deadline. Tests about
  // silence pass a short one; the others get 30 s, which a normal answer does not come near.
  static std::shared_ptr<vt::firestore::Firestore> clientOf(const FakeFirestore& service,
                                                            std::chrono::milliseconds timeout) {
    vt::firestore::FirestoreSettings settings = service.settings();
    settings.callTimeout = timeout;
    return vt::firestore::createGrpcFirestore(std::move(settings));
  }

  // The order of these members matters: the service comes up before the client that connects to
  // it, and the store comes last because it takes the client and the authentication. They are
  // destroyed in reverse, so the service outlives its users.
  FakeFirestore service;
  std::shared_ptr<FakeFirebaseAuth> auth = std::make_shared<FakeFirebaseAuth>();
  std::shared_ptr<vt::firestore::Firestore> db;
  PlannerRepository repo{auth, db};

  // A live block document of the signed-in user, written by another client.
  void putBlock(const QString& id, const QString& title, const DateTime& start) {
    // The change is put into the service directly and does not appear among its commits. Tests can
    // therefore count commits as the store's own writes, without subtracting this set-up.
    service.deliverChange(kUser + QStringLiteral("/timeBlocks/") + id,
                          ValueMap{{"title", title},
                                   {"startAt", start.toUtc().toIso8601String()},
                                   {"startAtMs", start.millisecondsSinceEpoch()},
                                   {"status", "planned"}});
  }

  // The writes committed after the first `skip` commits, flattened.
  std::vector<RecordedWrite> writesAfter(std::size_t skip) const {
    // Batch borders are lost here; a test that checks batch sizes reads commits() itself. A skip
    // at or beyond the number of commits gives an empty list.
    std::vector<RecordedWrite> out;
    const auto all = service.commits();
    for (std::size_t i = skip; i < all.size(); ++i) {
      out.insert(out.end(), all[i].begin(), all[i].end());
    }
    return out;
  }
};

// The names double as test rows and as the keys of runWrite(). The four writes to blocks have to
// stay in front, because isBlockWrite() goes by position.
const QStringList kWrites = {"createTimeBlock",           "updateTimeBlock",
                             "deleteTimeBlock",           "updateTimeBlockExternalSync",
                             "ensureCycleExists",         "saveCycleGoal",
                             "saveCycleGoalTodos",        "saveCycleHabitItems",
                             "saveWeeklyTemplateField",   "saveWeeklyTemplateFields",
                             "saveWeeklyTemplateSection", "saveReviewData",
                             "setSleepHoursForDay",       "saveUserSettings"};

// Names at index 0 to 3 are block writes, which behave differently when nobody is signed in.
// ensureCycleExists at index 4 is the first of the others.
bool isBlockWrite(const QString& op) { return kWrites.indexOf(op) < 4; }

// Drops the new block's id, so that the creation has the same task type as the other writes and
// runWrite() can return either.
QCoro::Task<> withoutId(QCoro::Task<QString> create) { (void)co_await std::move(create); }

// Runs the write named `op` with fixed arguments (block "b1", cycle 2 / "cycle_1", the week of
// 9 March 2026, the cycle of 5 January 2026).
QCoro::Task<> runWrite(PlannerRepository& repo, const QString& op) {
  const DateTime start = at(2026, 3, 9, 9);
  const DateTime week = at(2026, 3, 9);
  if (op == "createTimeBlock") {
    // The priority of 15 is above the accepted range on purpose; writeModes() expects it to be
    // stored as 10. The update below sends 0 and expects 1.
    return withoutId(
        repo.createTimeBlock(vt::TimeBlockFields{"T", "growth", 15, start, start.addMinutes(30)}));
  }
  if (op == "updateTimeBlock")
    return repo.updateTimeBlock("b1",
                                vt::TimeBlockFields{"U", "life", 0, start, start.addMinutes(60)});
  if (op == "deleteTimeBlock") return repo.deleteTimeBlock("b1");
  if (op == "updateTimeBlockExternalSync") {
    return repo.updateTimeBlockExternalSync("b1", QStringLiteral("event"), std::nullopt);
  }
  if (op == "ensureCycleExists") return repo.ensureCycleExists(2, at(2026, 4, 6, 15));
  if (op == "saveCycleGoal") return repo.saveCycleGoal("cycle_1", "Goal");
  if (op == "saveCycleGoalTodos") {
    return repo.saveCycleGoalTodos("cycle_1", Json::array({Json{{"text", "t"}}}));
  }
  if (op == "saveCycleHabitItems") return repo.saveCycleHabitItems("cycle_1", Json::array({"run"}));
  if (op == "saveWeeklyTemplateField")
    return repo.saveWeeklyTemplateField("day_1_event", "x", week);
  if (op == "saveWeeklyTemplateFields") {
    // The caller's own weekKey is there to be overruled: the stored document must carry the key of
    // the week. The review data below does the same with updatedAt.
    Json fields = {{"day_7_bedtime", "23:00"}, {"weekKey", "wrong"}};
    return repo.saveWeeklyTemplateFields(std::move(fields), week);
  }
  if (op == "saveWeeklyTemplateSection") {
    vt::SectionRows rows{Json{{"text", "Launch"}, {"status", "none"}}};
    return repo.saveWeeklyTemplateSection(std::move(rows), "dontForget", week);
  }
  if (op == "saveReviewData") {
    Json data = {{"nextCycleGoal", "More"}, {"updatedAt", "wrong"}};
    return repo.saveReviewData(at(2026, 1, 5), std::move(data));
  }
  // Noon instead of midnight, to show that the sleep document is named by the date alone.
  if (op == "setSleepHoursForDay") return repo.setSleepHoursForDay(at(2026, 3, 9, 12), 7.5);
  // The last entry has no name check, so a name not matched above ends up here as well.
  Json settings = {{"visibleStartHour", 6}, {"categoryLabel_growth", "Study"}};
  return repo.saveUserSettings(std::move(settings));
}

// Runs the read named `op` over the week of 9 March 2026 and gives the number of entries read.
QCoro::Task<std::size_t> runRead(PlannerRepository& repo, QString op) {
  const DateTime week = at(2026, 3, 9);
  const DateTime end = at(2026, 3, 16);
  if (op == "getTimeBlocksForDay") co_return (co_await repo.getTimeBlocksForDay(week)).size();
  if (op == "getTimeBlocksForRange") {
    co_return (co_await repo.getTimeBlocksForRange(week, end)).size();
  }
  if (op == "searchTimeBlocksByText") {
    // The search text matches the title that the tests give to block b1, so a working search finds
    // at least one entry.
    co_return (co_await repo.searchTimeBlocksByText(QStringLiteral("Old"))).size();
  }
  if (op == "getAllCycles") co_return (co_await repo.getAllCycles()).size();
  if (op == "getWeeklyTemplate") co_return (co_await repo.getWeeklyTemplate(week)).size();
  if (op == "getAllWeeklyTemplates") co_return (co_await repo.getAllWeeklyTemplates()).size();
  if (op == "getReviewData") co_return (co_await repo.getReviewData(week)).size();
  if (op == "getSleepHoursForRange") {
    co_return (co_await repo.getSleepHoursForRange(week, end)).size();
  }
  // As in runWrite(), the last operation is reached by falling through the checks.
  co_return (co_await repo.getUserSettings()).size();
}

}  // namespace

// Each test creates its own backend, so documents, commits and injected failures start afresh.
// Where a test has a _data slot, it runs once per row with a new backend each time.
class CloudPlannerRepositoryFakeTest : public QObject {
  Q_OBJECT

 private slots:
  // ---- Signed out ----

  void signedOutReadsAreEmptyWithoutAsking() {
    Backend b;
    const DateTime day = at(2026, 3, 9);
    QVERIFY(wait(b.repo.getTimeBlocksForDay(day)).empty());
    QVERIFY(wait(b.repo.getTimeBlocksForRange(day, day.addCalendarDays(7))).empty());
    QVERIFY(wait(b.repo.searchTimeBlocksByText("focus")).empty());
    QVERIFY(wait(b.repo.getAllCycles()).empty());
    QVERIFY(wait(b.repo.getWeeklyTemplate(day)).empty());
    QVERIFY(wait(b.repo.getAllWeeklyTemplates()).empty());
    QVERIFY(wait(b.repo.getAllWeeklyTemplatesForCycle(day)).empty());
    QVERIFY(wait(b.repo.getReviewData(day)).empty());
    QVERIFY(wait(b.repo.getSleepHoursForRange(day, day.addCalendarDays(7))).empty());
    QVERIFY(wait(b.repo.getUserSettings()).empty());
    wait(b.repo.migrateTimeBlocksStartAtMs());

    // A live view for nobody still gives a first value, an empty one, so a screen bound to it does
    // not wait for ever.
    StreamRecorder<TimeBlockList> range(
        b.repo.watchTimeBlocksForRange(day, day.addCalendarDays(1)));
    StreamRecorder<std::optional<vt::PlannerCycle>> cycle(b.repo.watchCycleForDate(day));
    StreamRecorder<std::optional<vt::PlannerCycle>> byIndex(b.repo.watchCycleByIndex(1));
    StreamRecorder<Json> weekly(b.repo.watchWeeklyTemplate(day));
    QVERIFY(range.waitForCount(1) && cycle.waitForCount(1));
    QVERIFY(byIndex.waitForCount(1) && weekly.waitForCount(1));
    // Leaves time for a second value to arrive, so that the count of exactly one below means
    // something.
    vt::test::spin(100);
    QCOMPARE(range.values().size(), std::size_t(1));
    QVERIFY(range.values()[0].empty());
    QVERIFY(!cycle.values()[0] && !byIndex.values()[0]);
    QVERIFY(weekly.values()[0].empty());
    // Covers everything above, the four live views and the repair included: the answers were given
    // without a call to the service.
    QCOMPARE(b.service.authorizations().size(), 0);
  }

  void signedOutWrites_data() {
    QTest::addColumn<QString>("op");
    for (const QString& op : kWrites) QTest::newRow(qPrintable(op)) << op;
  }
  void signedOutWrites() {
    QFETCH(QString, op);
    Backend b;
    // Block writes report the missing user as an error, while the other writes return quietly. In
    // both cases nothing may be sent, which the two checks at the end confirm.
    if (isBlockWrite(op)) {
      try {
        wait(runWrite(b.repo, op));
        QFAIL("the block write succeeded while signed out");
      } catch (const vt::Error& error) {
        // The generic error type is expected here and not the Firestore one, since the refusal
        // comes from the store before the cloud is involved.
        QCOMPARE(error.message(), QStringLiteral("User is not authenticated."));
      }
    } else {
      wait(runWrite(b.repo, op));
    }
    QVERIFY(b.service.commits().empty());
    QCOMPARE(b.service.authorizations().size(), 0);
  }

  // ---- Write modes ----

  void writeModes_data() {
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("document");  // below users/u1; "*" for an automatic id
    QTest::addColumn<QStringList>("mask");  // empty: a whole-document write
    QTest::newRow("createTimeBlock") << "createTimeBlock"
                                     << "timeBlocks/*" << QStringList{};
    QTest::newRow("updateTimeBlock")
        << "updateTimeBlock"
        << "timeBlocks/b1" << QStringList{"category", "endAt",     "endAtMs", "priority",
                                          "startAt",  "startAtMs", "title",   "updatedAt"};
    // Deleting a block marks it as deleted and keeps the document, so its title and times are not
    // in the mask and stay stored.
    QTest::newRow("deleteTimeBlock")
        << "deleteTimeBlock"
        << "timeBlocks/b1" << QStringList{"deletedAt", "status", "updatedAt"};
    // The fixed arguments give no sync hash, yet the field is in the mask: having no value is
    // written as null, not left out.
    QTest::newRow("updateTimeBlockExternalSync")
        << "updateTimeBlockExternalSync"
        << "timeBlocks/b1" << QStringList{"externalEventId", "syncHash", "updatedAt"};
    QTest::newRow("ensureCycleExists")
        << "ensureCycleExists"
        << "cycles/cycle_2" << QStringList{"createdAt", "cycleId", "cycleIndex", "endDate",
                                           "startDate", "status",  "title",      "updatedAt"};
    QTest::newRow("saveCycleGoal") << "saveCycleGoal"
                                   << "cycles/cycle_1" << QStringList{"goal", "updatedAt"};
    QTest::newRow("saveCycleGoalTodos")
        << "saveCycleGoalTodos"
        << "cycles/cycle_1" << QStringList{"goalTodos", "updatedAt"};
    QTest::newRow("saveCycleHabitItems")
        << "saveCycleHabitItems"
        << "cycles/cycle_1" << QStringList{"habitItems", "updatedAt"};
    QTest::newRow("saveWeeklyTemplateField")
        << "saveWeeklyTemplateField"
        << "weeklyTemplates/2026-03-09"
        << QStringList{"createdAt", "day_1_event", "updatedAt", "weekKey"};
    // The caller's weekKey adds no second path, as it shares the name of the bookkeeping field.
    QTest::newRow("saveWeeklyTemplateFields")
        << "saveWeeklyTemplateFields"
        << "weeklyTemplates/2026-03-09"
        << QStringList{"createdAt", "day_7_bedtime", "updatedAt", "weekKey"};
    QTest::newRow("saveWeeklyTemplateSection")
        << "saveWeeklyTemplateSection"
        << "weeklyTemplates/2026-03-09"
        << QStringList{"createdAt", "dontForget", "updatedAt", "weekKey"};
    QTest::newRow("saveReviewData")
        << "saveReviewData"
        << "reviews/2026-01-05" << QStringList{"cycleKey", "nextCycleGoal", "updatedAt"};
    QTest::newRow("setSleepHoursForDay")
        << "setSleepHoursForDay"
        << "sleep/2026-03-09" << QStringList{"date", "hours", "updatedAt"};
    // The empty document name stands for the user's own document. Each setting has its own path
    // below settings, so saving two of them leaves the other stored settings as they are.
    QTest::newRow("saveUserSettings")
        << "saveUserSettings"
        << "" << QStringList{"settings.categoryLabel_growth", "settings.visibleStartHour"};
  }
  void writeModes() {
    QFETCH(QString, op);
    QFETCH(QString, document);
    QFETCH(QStringList, mask);
    // A stopped clock makes the written times predictable. The 250 ms show that the fraction is
    // kept in the text.
    Clock::Override clock(DateTime::utc(2026, 3, 9, 10, 0, 0, 250));
    const QString now = QStringLiteral("2026-03-09T10:00:00.250Z");
    Backend b;
    b.auth->signIn(kUid);
    b.putBlock("b1", "Old", at(2026, 3, 9, 8));
    wait(runWrite(b.repo, op));

    // The prepared block b1 does not count as a commit, so the single write found here is that of
    // the operation.
    const auto writes = b.writesAfter(0);
    QCOMPARE(writes.size(), std::size_t(1));
    const RecordedWrite& write = writes[0];
    QStringList sent;
    for (const auto& path : write.mask) sent << QString::fromStdString(path);
    // The order of paths in a mask carries no meaning, so both sides are compared in sorted order;
    // the lists in the table are written that way.
    sent.sort();
    QCOMPARE(sent, mask);
    // A mask goes with a merge and a missing mask with a whole-document write. Only the creation
    // is of the second kind, as no earlier document is there to preserve.
    QCOMPARE(write.merge, !mask.isEmpty());
    if (document.endsWith('*')) {
      QVERIFY(write.path.startsWith(kUser + "/timeBlocks/"));
    } else {
      QCOMPARE(write.path, document.isEmpty() ? kUser : kUser + QLatin1Char('/') + document);
    }

    // Bookkeeping fields win over the caller's entries of the same name.
    const auto stored = b.service.document(write.path);
    QVERIFY(stored);
    const Json fields = Value::mapToJson(*stored);
    if (fields.contains("weekKey")) QCOMPARE_JSON(fields.at("weekKey"), "2026-03-09");
    if (fields.contains("cycleKey")) QCOMPARE_JSON(fields.at("cycleKey"), "2026-01-05");
    // The creation is compared as a whole further down, and saving settings writes no updatedAt,
    // as its mask shows.
    if (op != "saveUserSettings" && op != "createTimeBlock") {
      QCOMPARE_JSON(fields.at("updatedAt"), now.toStdString());
    }
    if (op == "createTimeBlock") {
      const DateTime start = at(2026, 3, 9, 9);
      // Comparing the full document also catches a field too many. Note that 15 was asked for as
      // priority and 10 is stored, and that both bookkeeping times are the same instant.
      const Json expected = {
          {"blockId", write.path.section('/', -1).toStdString()},
          {"category", "growth"},
          {"createdAt", now.toStdString()},
          {"endAt", start.addMinutes(30).toUtc().toIso8601String().toStdString()},
          {"endAtMs", start.addMinutes(30).millisecondsSinceEpoch()},
          {"priority", 10},
          {"startAt", start.toUtc().toIso8601String().toStdString()},
          {"startAtMs", start.millisecondsSinceEpoch()},
          {"status", "planned"},
          {"title", "T"},
          {"updatedAt", now.toStdString()}};
      QCOMPARE(fields.dump(), expected.dump());
      // The automatic id has the 20 characters usual for Firestore, and the document's blockId
      // repeats it.
      QCOMPARE(write.path.section('/', -1).size(), 20);
    }
    // The update asked for a priority of 0, which is raised to the lowest accepted value.
    if (op == "updateTimeBlock") QCOMPARE_JSON(fields.at("priority"), 1);
    if (op == "updateTimeBlockExternalSync") {
      QVERIFY(fields.at("syncHash").is_null());
      // The title was not in the mask, so the merge has left the stored one in place.
      QCOMPARE_JSON(fields.at("title"), "Old");
    }
  }

  // ---- Failures ----

  void cloudFailuresOfWrites_data() {
    QTest::addColumn<QString>("op");
    QTest::addColumn<bool>("logged");
    for (const QString& op : kWrites) {
      // These two pass the error on like the rest but write no log line of their own.
      const bool silent = op == "ensureCycleExists" || op == "saveUserSettings";
      QTest::newRow(qPrintable(op)) << op << !silent;
    }
  }
  void cloudFailuresOfWrites() {
    QFETCH(QString, op);
    QFETCH(bool, logged);
    Backend b;
    b.auth->signIn(kUid);
    // The block has to exist for the deletion: deleting an unknown block commits nothing, and the
    // injected failure would then not be met.
    b.putBlock("b1", "Old", at(2026, 3, 9, 8));
    b.service.failNextWrite(7, "Missing or insufficient permissions.");
    vt::log::Capture capture;
    try {
      wait(runWrite(b.repo, op));
      QFAIL("the write succeeded");
    } catch (const vt::firestore::FirestoreError& error) {
      // The numeric status given to the fake service arrives at the caller as a named code. The
      // write must not swallow the error, logged or not.
      QCOMPARE(QString::fromStdString(error.code()), QStringLiteral("permission-denied"));
    }
    const QString line = op + QStringLiteral(" failed: Missing or insufficient permissions.");
    // The comparison works both ways: the line must be there for the logging writes and must be
    // missing for the two silent ones.
    QVERIFY2(capture.contains(line) == logged, qPrintable(capture.lines().join('\n')));
    if (!logged) QVERIFY(!capture.contains(QStringLiteral(" failed: ")));
  }

  void cloudFailuresOfReads_data() {
    QTest::addColumn<QString>("op");
    QTest::addColumn<bool>("loggedAndEmpty");
    // These three reads turn a cloud failure into a log line and an empty result. The six below
    // let the error through to the caller and log nothing.
    for (const char* op : {"getTimeBlocksForDay", "getTimeBlocksForRange", "getWeeklyTemplate"}) {
      QTest::newRow(op) << QString::fromLatin1(op) << true;
    }
    for (const char* op : {"searchTimeBlocksByText", "getAllCycles", "getAllWeeklyTemplates",
                           "getReviewData", "getSleepHoursForRange", "getUserSettings"}) {
      QTest::newRow(op) << QString::fromLatin1(op) << false;
    }
  }
  void cloudFailuresOfReads() {
    QFETCH(QString, op);
    QFETCH(bool, loggedAndEmpty);
    Backend b;
    b.auth->signIn(kUid);
    b.putBlock("b1", "Old", at(2026, 3, 9, 8));
    // Gives getWeeklyTemplate something to find, so that the repeated read at the end can show
    // more than zero entries.
    b.service.deliverChange(kUser + QStringLiteral("/weeklyTemplates/2026-03-09"),
                            ValueMap{{"weekKey", "2026-03-09"}});
    b.service.failNextRead(14, "The service is currently unavailable.");
    vt::log::Capture capture;
    std::string errorCode;
    // Both variables keep their first values unless the read ends in the other way, so the checks
    // below can tell an empty result from a thrown error.
    std::size_t read = 0;
    try {
      read = wait(runRead(b.repo, op));
    } catch (const vt::firestore::FirestoreError& error) {
      errorCode = error.code();
    }
    const QString line = op + QStringLiteral(" failed: The service is currently unavailable.");
    QVERIFY2(capture.contains(line) == loggedAndEmpty, qPrintable(capture.lines().join('\n')));
    if (loggedAndEmpty) {
      QCOMPARE(errorCode, std::string());
      QCOMPARE(read, std::size_t(0));
      // The failure was the service's: the same read succeeds once the service answers.
      QVERIFY(wait(runRead(b.repo, op)) > 0);
    } else {
      QCOMPARE(errorCode, std::string("unavailable"));
      QVERIFY(!capture.contains(QStringLiteral(" failed: ")));
    }
  }

  // A service that takes calls and never answers: every one-off call ends at the deadline and
  // goes the way of any other cloud failure, while the live view goes on.
  void unansweredCallsEndAtTheDeadline_data() {
    QTest::addColumn<QString>("op");
    QTest::addColumn<bool>("isRead");
    for (const char* op : {"getTimeBlocksForDay", "getTimeBlocksForRange", "getWeeklyTemplate"}) {
      QTest::newRow(op) << QString::fromLatin1(op) << true;
    }
    for (const QString& op : kWrites) {
      // The two writes that fail without a log line are left out, because this test looks for that
      // line.
      if (op != "ensureCycleExists" && op != "saveUserSettings") {
        QTest::newRow(qPrintable(op)) << op << false;
      }
    }
  }
  void unansweredCallsEndAtTheDeadline() {
    QFETCH(QString, op);
    QFETCH(bool, isRead);
    // A deadline of 300 ms takes the place of the default 30 s, so each row ends soon after the
    // service goes quiet.
    Backend b(std::chrono::milliseconds(300));
    b.auth->signIn(kUid);
    const DateTime day = at(2026, 3, 9);
    b.putBlock("b1", "Old", at(2026, 3, 9, 8));
    // The view is opened and has its first value before the service falls silent, so it is an
    // established stream that has to survive.
    StreamRecorder<TimeBlockList> range(
        b.repo.watchTimeBlocksForRange(day, day.addCalendarDays(1)));
    QVERIFY(range.waitForCount(1));
    b.service.answerNever();
    vt::log::Capture capture;
    std::string errorCode;
    std::size_t read = 0;
    try {
      if (isRead) {
        read = wait(runRead(b.repo, op));
      } else {
        wait(runWrite(b.repo, op));
      }
    } catch (const vt::firestore::FirestoreError& error) {
      errorCode = error.code();
    }
    QVERIFY2(capture.contains(op + QStringLiteral(" failed: ")),
             qPrintable(capture.lines().join('\n')));
    // The reads in this table hide the failure behind an empty result, so no code reaches the
    // test. The writes throw, with the code for a missed deadline.
    QCOMPARE(QString::fromStdString(errorCode),
             isRead ? QString() : QStringLiteral("deadline-exceeded"));
    QCOMPARE(read, std::size_t(0));

    // The stream still brings the new block, which shows that the deadline applies to one-off
    // calls and not to the time a view stays open.
    b.putBlock("b2", "New", at(2026, 3, 9, 10));
    QVERIFY(range.waitForLatest([](const TimeBlockList& l) { return l.size() == 2; }));
    QVERIFY(!range.failed());
    b.service.answerNever(false);
    // The service is usable again after the missed deadline. Exactly two blocks also means that a
    // creation or deletion left unanswered had no effect on the stored data.
    QCOMPARE(wait(b.repo.getTimeBlocksForDay(day)).size(), std::size_t(2));
  }

  // A block document with a field of another kind than its record reads is logged once with
  // its path and the field, and left out; the rest of the day, search and the live view go on.
  void malformedBlockDocumentsAreLeftOut_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<Value>("value");
    // The right instant in the wrong form: a Firestore timestamp where the record keeps its times
    // as text.
    const Value instant(
        vt::firestore::Timestamp::fromMillis(at(2026, 3, 9, 9).millisecondsSinceEpoch()));
    QTest::newRow("start is a number") << "startAt" << Value(5);
    QTest::newRow("start is a timestamp") << "startAt" << instant;
    QTest::newRow("end is a timestamp") << "endAt" << instant;
    QTest::newRow("title is a number") << "title" << Value(5);
    QTest::newRow("notes are bytes") << "notes" << Value::bytes("ab");
    QTest::newRow("priority is a text") << "priority" << Value("2");
    // A real number is not accepted as a priority either; the field has to hold an integer.
    QTest::newRow("priority is a real") << "priority" << Value(2.5);
  }
  void malformedBlockDocumentsAreLeftOut() {
    QFETCH(QString, field);
    QFETCH(Value, value);
    Backend b;
    b.auth->signIn(kUid);
    const DateTime day = at(2026, 3, 9);
    b.putBlock("good1", "ab good 1", at(2026, 3, 9, 8));
    b.putBlock("good2", "ab good 2", at(2026, 3, 9, 10));
    // The millisecond field stays valid in each row, so the day's query does select this document
    // and the decoding is what leaves it out. Its start at 9 lies between the two good blocks at 8
    // and 10.
    ValueMap bad{{"title", "ab bad"},
                 {"startAt", at(2026, 3, 9, 9).toUtc().toIso8601String()},
                 {"endAt", at(2026, 3, 9, 10).toUtc().toIso8601String()},
                 {"startAtMs", at(2026, 3, 9, 9).millisecondsSinceEpoch()},
                 {"status", "planned"}};
    // Replaces or adds exactly one field, so the log line can be tied to the field under test.
    bad[field.toStdString()] = value;
    b.service.deliverChange(kUser + "/timeBlocks/bad", bad);

    vt::log::Capture capture;
    const QStringList good{"ab good 1", "ab good 2"};
    QCOMPARE(titles(wait(b.repo.getTimeBlocksForDay(day))), good);
    QCOMPARE(titles(wait(b.repo.getTimeBlocksForRange(day, day.addCalendarDays(1)))), good);
    QCOMPARE(titles(wait(b.repo.searchTimeBlocksByText("ab"))), good);
    StreamRecorder<TimeBlockList> range(
        b.repo.watchTimeBlocksForRange(day, day.addCalendarDays(1)));
    QVERIFY(range.waitForCount(1));
    QCOMPARE(titles(range.values().back()), good);
    // A further change makes the open view read its documents again, the malformed one included,
    // and it has to grow to three blocks without failing.
    b.putBlock("good3", "ab good 3", at(2026, 3, 9, 11));
    QVERIFY(range.waitForLatest([](const TimeBlockList& l) { return l.size() == 3; }));
    QVERIFY(!range.failed());

    const QStringList lines =
        capture.lines().filter(QStringLiteral("Cloud document users/u1/timeBlocks/bad left out: "));
    // Three one-off reads and the live view came across the document, yet it is reported once.
    // Otherwise each change to the day would repeat the line.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.front().contains('"' + field + '"'), qPrintable(lines.front()));
    QVERIFY(!capture.contains(QStringLiteral(" failed: ")));
  }

  void malformedCycleDocumentsAreLeftOut_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<Value>("value");
    const Value instant(
        vt::firestore::Timestamp::fromMillis(at(2026, 1, 5).millisecondsSinceEpoch()));
    QTest::newRow("start date is a timestamp") << "startDate" << instant;
    QTest::newRow("end date is a timestamp") << "endDate" << instant;
    QTest::newRow("goal is a number") << "goal" << Value(1);
    QTest::newRow("goal to-dos held as a text") << "goalTodos" << Value("[]");
  }
  void malformedCycleDocumentsAreLeftOut() {
    QFETCH(QString, field);
    QFETCH(Value, value);
    Backend b;
    b.auth->signIn(kUid);
    // Gives a well-formed cycle of 91 days, the last day being the 90th after the start. The test
    // damages a copy and later delivers an undamaged one.
    const auto cycle = [](int index, const DateTime& start) {
      return ValueMap{{"cycleId", "cycle_" + std::to_string(index)},
                      {"cycleIndex", index},
                      {"startDate", start.toIso8601String()},
                      {"endDate", start.addCalendarDays(90).toIso8601String()},
                      {"status", "active"}};
    };
    ValueMap bad = cycle(1, at(2026, 1, 5));
    bad[field.toStdString()] = value;
    b.service.deliverChange(kUser + "/cycles/cycle_1", bad);
    // Starts on 1 December 2025 and ends 90 days later, on 1 March 2026, so it overlaps the first
    // cycle, which starts on 5 January.
    b.service.deliverChange(kUser + "/cycles/cycle_2", cycle(2, at(2025, 12, 1)));

    vt::log::Capture capture;
    const auto cycles = wait(b.repo.getAllCycles());
    QCOMPARE(cycles.size(), std::size_t(1));
    QCOMPARE(cycles.front().id, QStringLiteral("cycle_2"));
    // 10 January lies in both cycles: the malformed first one is passed over.
    StreamRecorder<std::optional<vt::PlannerCycle>> forDate(
        b.repo.watchCycleForDate(at(2026, 1, 10)));
    // No other cycle has index 1, so leaving out the malformed document means that this view has
    // no cycle to show.
    StreamRecorder<std::optional<vt::PlannerCycle>> first(b.repo.watchCycleByIndex(1));
    QVERIFY(forDate.waitForCount(1) && first.waitForCount(1));
    QVERIFY(forDate.values().back() && forDate.values().back()->id == QStringLiteral("cycle_2"));
    QVERIFY(!first.values().back());
    // Once the document is well-formed, the same open view picks it up. A malformed document is
    // passed over for as long as it is malformed, not for good.
    b.service.deliverChange(kUser + "/cycles/cycle_1", cycle(1, at(2026, 1, 5)));
    QVERIFY(first.waitForLatest([](const auto& c) { return c.has_value(); }));
    QVERIFY(!forDate.failed() && !first.failed());

    const QStringList lines =
        capture.lines().filter(QStringLiteral("Cloud document users/u1/cycles/cycle_1 left out: "));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.front().contains('"' + field + '"'), qPrintable(lines.front()));
  }

  // A lone surrogate in a text the store writes becomes U+FFFD and the rest of the text stays;
  // so does a record map's text that is not UTF-8, which the service would refuse.
  void brokenCharactersAreStoredAsReplacements() {
    Backend b;
    b.auth->signIn(kUid);
    const QChar replacement(QChar::ReplacementCharacter);
    // The first half of a surrogate pair without its second half, which has no valid UTF-8 form.
    const QString title = QString("x") + QChar(0xD800) + "y";
    wait(b.repo.createTimeBlock(
        vt::TimeBlockFields{title, "growth", 2, at(2026, 3, 9, 9), at(2026, 3, 9, 10)}));
    const TimeBlockList blocks = wait(b.repo.getTimeBlocksForDay(at(2026, 3, 9)));
    QCOMPARE(titles(blocks), QStringList{QString("x") + replacement + "y"});

    // Field names get the same treatment as values, here with a lone second half in the middle of
    // the name.
    const QString field = QString("day_1_") + QChar(0xDC00) + "event";
    wait(b.repo.saveWeeklyTemplateField(field, title, at(2026, 3, 9)));
    const Json week = wait(b.repo.getWeeklyTemplate(at(2026, 3, 9)));
    const std::string key = (QString("day_1_") + replacement + "event").toStdString();
    // The key is found under its replaced spelling, so a reader has to use that one and not the
    // name that was passed in.
    QVERIFY2(week.contains(key), week.dump().c_str());
    QCOMPARE(QString::fromStdString(week.at(key).get<std::string>()),
             QString("x") + replacement + "y");

    // The bytes ED A0 80 are a surrogate written as if it were UTF-8. The decoder rejects them one
    // at a time, so this text gets three replacement characters where the QString above got one.
    Json todos = Json::array({Json{{"text", std::string("a\xed\xa0\x80z")}}});
    wait(b.repo.saveCycleGoalTodos("cycle_1", std::move(todos)));
    const auto stored = b.service.document(kUser + "/cycles/cycle_1");
    QVERIFY(stored);
    const QString text = stored->at("goalTodos").asArray().at(0).asMap().at("text").asQString();
    QCOMPARE(text, QString("a") + replacement + replacement + replacement + "z");
  }

  // A record id that does not name one document of its collection is refused before the cloud
  // is touched.
  void recordIdsThatAreNoDocumentIdsAreRefused_data() {
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("id");
    const QStringList ops = {"updateTimeBlock", "deleteTimeBlock",    "updateTimeBlockExternalSync",
                             "saveCycleGoal",   "saveCycleGoalTodos", "saveCycleHabitItems"};
    for (const QString& op : ops) {
      // An empty id names no document, slashes lead to a nested document or a collection, and
      // Firestore reserves dots alone and names wrapped in double underscores.
      for (const char* id : {"", "b1/more/b2", "..", "__b1__"}) {
        QTest::addRow("%s, \"%s\"", qPrintable(op), id) << op << QString::fromLatin1(id);
      }
    }
  }
  void recordIdsThatAreNoDocumentIdsAreRefused() {
    QFETCH(QString, op);
    QFETCH(QString, id);
    Backend b;
    b.auth->signIn(kUid);
    const DateTime start = at(2026, 3, 9, 9);
    vt::log::Capture capture;
    std::string errorCode;
    try {
      if (op == "updateTimeBlock") {
        wait(b.repo.updateTimeBlock(
            id, vt::TimeBlockFields{"U", "life", 1, start, start.addMinutes(30)}));
      } else if (op == "deleteTimeBlock") {
        wait(b.repo.deleteTimeBlock(id));
      } else if (op == "updateTimeBlockExternalSync") {
        wait(b.repo.updateTimeBlockExternalSync(id, QStringLiteral("e"), std::nullopt));
      } else if (op == "saveCycleGoal") {
        wait(b.repo.saveCycleGoal(id, "Goal"));
      } else if (op == "saveCycleGoalTodos") {
        // The content is left empty because the id is checked before anything is sent.
        wait(b.repo.saveCycleGoalTodos(id, Json::array()));
      } else {
        wait(b.repo.saveCycleHabitItems(id, Json::array()));
      }
    } catch (const vt::firestore::FirestoreError& error) {
      errorCode = error.code();
    }
    // The code is the one for a bad argument, and the refusal is logged like a failure of the
    // service. The two checks at the end show that it came from the store itself.
    QCOMPARE(QString::fromStdString(errorCode), QStringLiteral("invalid-argument"));
    QVERIFY2(capture.contains(op + QStringLiteral(" failed: ")),
             qPrintable(capture.lines().join('\n')));
    QVERIFY(b.service.commits().empty());
    QVERIFY(b.service.authorizations().empty());
  }

  // ---- Documents the store did not write ----

  void documentsOfOtherShapes() {
    Backend b;
    b.auth->signIn(kUid);
    const DateTime day = at(2026, 3, 9);
    // A block without millisecond fields and without a status, as a document from elsewhere may
    // be.
    b.service.deliverChange(kUser + "/timeBlocks/old",
                            ValueMap{{"title", "Older focus"},
                                     {"startAt", at(2026, 3, 9, 9).toIso8601String()},
                                     {"endAt", at(2026, 3, 9, 10).toIso8601String()}});
    b.putBlock("gone", "Gone focus", at(2026, 3, 9, 11));
    wait(b.repo.deleteTimeBlock("gone"));
    // The day's read goes by startAtMs, which the first block lacks, and the second is deleted, so
    // the day is empty. The search does not depend on that field and finds the first one, ignoring
    // case; the deleted block stays hidden there too.
    QVERIFY(wait(b.repo.getTimeBlocksForDay(day)).empty());
    QCOMPARE(titles(wait(b.repo.searchTimeBlocksByText("FOCUS"))), QStringList{"Older focus"});

    // An unknown id: the update creates a partial document without a status, the deletion
    // writes nothing.
    const std::size_t before = b.service.commits().size();
    wait(b.repo.deleteTimeBlock("missing"));
    QCOMPARE(b.service.commits().size(), before);
    wait(b.repo.updateTimeBlock(
        "new", vt::TimeBlockFields{"Made", "life", 3, at(2026, 3, 10, 9), at(2026, 3, 10, 10)}));
    const auto partial = b.service.document(kUser + "/timeBlocks/new");
    QVERIFY(partial && !partial->contains("status") && !partial->contains("createdAt"));
    // The partial document is shown: the update wrote its startAtMs, and a missing status does not
    // count as deleted.
    QCOMPARE(titles(wait(b.repo.getTimeBlocksForDay(at(2026, 3, 10)))), QStringList{"Made"});

    // Sleep hours that are no number are left out; integers come back as reals.
    b.service.deliverChange(kUser + "/sleep/2026-03-09",
                            ValueMap{{"date", "2026-03-09"}, {"hours", 7}});
    // The text 7 is not converted to a number. The entry is skipped, and the other day is still
    // returned.
    b.service.deliverChange(kUser + "/sleep/2026-03-10",
                            ValueMap{{"date", "2026-03-10"}, {"hours", "7"}});
    const vt::SleepHours hours = wait(b.repo.getSleepHoursForRange(day, day.addCalendarDays(7)));
    QCOMPARE(hours.size(), std::size_t(1));
    QCOMPARE(hours.at("2026-03-09"), 7.0);

    // A stored "settings" that is not a map fails the read.
    b.service.deliverChange(kUser, ValueMap{{"settings", "dark"}});
    // Unlike a single odd field in a block, this is not passed over: returning empty settings
    // would hide that something else is stored there.
    QVERIFY_THROWS_EXCEPTION(vt::TypeError, (void)wait(b.repo.getUserSettings()));
  }

  // ---- Live views and the signed-in user ----

  void liveViewDropsThePreviousUser() {
    Backend b;
    b.auth->signIn(QStringLiteral("a"));
    const DateTime day = at(2026, 3, 9);
    // Returns the path and the fields together, so blocks of two users can be made with the same
    // day and time and differ just in owner, id and title.
    const auto blockOf = [](const QString& uid, const QString& id, const QString& title) {
      return std::pair(QStringLiteral("users/") + uid + "/timeBlocks/" + id,
                       ValueMap{{"title", title},
                                {"startAt", at(2026, 3, 9, 9).toUtc().toIso8601String()},
                                {"startAtMs", at(2026, 3, 9, 9).millisecondsSinceEpoch()}});
    };
    auto [aPath, aFields] = blockOf("a", "x", "A block");
    b.service.deliverChange(aPath, aFields);
    auto [bPath, bFields] = blockOf("b", "y", "B block");
    // The other user's block is in place before the switch, so the first value after it can
    // already be the right one.
    b.service.deliverChange(bPath, bFields);

    StreamRecorder<TimeBlockList> range(
        b.repo.watchTimeBlocksForRange(day, day.addCalendarDays(1)));
    QVERIFY(range.waitForLatest([](const auto& l) { return titles(l) == QStringList{"A block"}; }));
    QTRY_COMPARE(b.service.openListenStreams(), 1);

    b.auth->signIn(QStringLiteral("b"));
    // Marks where the values of the new user begin. From here on the view may show nothing but
    // that user's block.
    const std::size_t atSwitch = range.values().size();
    QVERIFY(range.waitForLatest([](const auto& l) { return titles(l) == QStringList{"B block"}; }));
    // A late change to the previous user's data. It would turn up in the view if the old query
    // were still being listened to.
    auto [laterPath, laterFields] = blockOf("a", "z", "A later");
    b.service.deliverChange(laterPath, laterFields);
    vt::test::spin(300);
    // Checks each value since the switch and not just the last, so a brief flash of the former
    // user's blocks is caught as well.
    for (std::size_t i = atSwitch; i < range.values().size(); ++i) {
      QCOMPARE(titles(range.values()[i]), QStringList{"B block"});
    }
    // Still one stream and not two: the one of the previous user was closed, not left open beside
    // the new one.
    QTRY_COMPARE(b.service.openListenStreams(), 1);

    b.auth->signOutNow();
    QVERIFY(range.waitForLatest([](const auto& l) { return l.empty(); }));
    // Signing out clears the list and also ends the stream, so nothing keeps listening for a user
    // who has left.
    QTRY_COMPARE(b.service.openListenStreams(), 0);
    QVERIFY(!range.failed());
  }

  // ---- Millisecond-field repair ----

  void repairCommitsBatchesOf500_data() {
    QTest::addColumn<int>("missing");
    QTest::addColumn<QList<int>>("batches");
    // 1,001 documents fill two batches of 500 and leave one over. Exactly 500 must not lead to an
    // empty second commit, and no missing field means no commit at all.
    QTest::newRow("1,001") << 1001 << QList<int>{500, 500, 1};
    QTest::newRow("exactly 500") << 500 << QList<int>{500};
    QTest::newRow("none") << 0 << QList<int>{};
  }
  void repairCommitsBatchesOf500() {
    QFETCH(int, missing);
    QFETCH(QList<int>, batches);
    Backend b;
    b.auth->signIn(kUid);
    const DateTime first = DateTime::utc(2026, 3, 9, 9);
    for (int i = 0; i < missing; ++i) {
      // Starts lie one minute apart, so a value written to the wrong document would be noticed.
      const DateTime start = first.addMinutes(i);
      b.service.deliverChange(
          kUser + QStringLiteral("/timeBlocks/b%1").arg(i, 4, 10, QLatin1Char('0')),
          ValueMap{{"title", "T"},
                   {"startAt", start.toIso8601String()},
                   {"endAt", start.addMinutes(30).toIso8601String()}});
    }
    // The stored 42 does not match the start text on purpose: a field that is present is left
    // alone, even if its value could be worked out differently.
    const ValueMap kept{{"title", "Kept"},
                        {"startAt", first.toIso8601String()},
                        {"startAtMs", 42},
                        {"status", "planned"}};
    b.service.deliverChange(kUser + "/timeBlocks/has-ms", kept);

    // The full run covers over a thousand documents, hence a wait of up to 60 s.
    wait(b.repo.migrateTimeBlocksStartAtMs(), 60000);

    QList<int> sizes;
    for (const auto& commit : b.service.commits()) sizes << int(commit.size());
    QCOMPARE(sizes, batches);
    QCOMPARE(json(*b.service.document(kUser + "/timeBlocks/has-ms")), json(kept));
    for (const auto& write : b.writesAfter(0)) {
      // Merging with just the two millisecond fields in the mask keeps titles and other fields out
      // of the write.
      QVERIFY(write.merge);
      QCOMPARE(write.mask, (std::vector<std::string>{"endAtMs", "startAtMs"}));
    }
    if (missing > 0) {
      // The document with the highest number, b1000 in the largest case, whose start is 1,000
      // minutes after the first. It shows that the repair went right to the end.
      const auto last = *b.service.document(
          kUser + QStringLiteral("/timeBlocks/b%1").arg(missing - 1, 4, 10, QLatin1Char('0')));
      QCOMPARE(last.at("startAtMs").asInteger(),
               first.addMinutes(missing - 1).millisecondsSinceEpoch());
      QCOMPARE(last.at("title").asQString(), QStringLiteral("T"));
    }
  }

  void repairFieldRules() {
    Backend b;
    b.auth->signIn(kUid);
    const DateTime localStart = at(2026, 3, 9, 9);
    const auto put = [&](const char* id, ValueMap fields) {
      b.service.deliverChange(kUser + "/timeBlocks/" + id, std::move(fields));
    };
    // Null counts as present: the repair looks for the absence of the field, not for a usable
    // value, and passes this document over.
    put("null-ms", ValueMap{{"startAt", "2026-03-09T09:00:00.000Z"}, {"startAtMs", nullptr}});
    // A start that cannot be read as a date gives no milliseconds, so the document is skipped
    // whole and its readable end is not used on its own.
    put("bad-start", ValueMap{{"startAt", "soon"}, {"endAt", "2026-03-09T10:00:00.000Z"}});
    put("no-start", ValueMap{{"title", "x"}});
    // An unreadable end is no obstacle: the start is still repaired and only endAtMs stays away.
    put("bad-end", ValueMap{{"startAt", "2026-03-09T09:00:00.000Z"}, {"endAt", ""}});
    // Times written without a zone are read as local time. The end is 1,800 s after the start, so
    // the two fields have to differ by 1,800,000 ms.
    put("local", ValueMap{{"startAt", localStart.toIso8601String()},
                          {"endAt", localStart.addSeconds(1800).toIso8601String()}});
    wait(b.repo.migrateTimeBlocksStartAtMs());

    const auto writes = b.writesAfter(0);
    QStringList paths;
    for (const auto& write : writes) paths << write.path.section('/', -1);
    paths.sort();
    // Two of the five documents are written. The other three are not touched, not even with an
    // empty write.
    QCOMPARE(paths, (QStringList{"bad-end", "local"}));
    const auto badEnd = *b.service.document(kUser + "/timeBlocks/bad-end");
    QVERIFY(!badEnd.contains("endAtMs"));
    QCOMPARE(badEnd.at("startAtMs").asInteger(),
             DateTime::utc(2026, 3, 9, 9).millisecondsSinceEpoch());
    const auto local = *b.service.document(kUser + "/timeBlocks/local");
    QCOMPARE(local.at("startAtMs").asInteger(), localStart.millisecondsSinceEpoch());
    QCOMPARE(local.at("endAtMs").asInteger(), localStart.millisecondsSinceEpoch() + 1'800'000);
    QVERIFY(b.service.document(kUser + "/timeBlocks/null-ms")->at("startAtMs").isNull());
  }

  void repairFailsOnAStartOfAnotherKind() {
    Backend b;
    b.auth->signIn(kUid);
    b.service.deliverChange(kUser + "/timeBlocks/a",
                            ValueMap{{"startAt", "2026-03-09T09:00:00.000Z"}});
    // The same instant as in the first document, but stored as a number. Text that is no date is
    // skipped, whereas a start of another kind stops the run.
    b.service.deliverChange(kUser + "/timeBlocks/b", ValueMap{{"startAt", 1773046800000}});
    QVERIFY_THROWS_EXCEPTION(vt::TypeError, wait(b.repo.migrateTimeBlocksStartAtMs()));
    // The first document could have been repaired on its own, yet nothing is committed: the error
    // comes up before a batch is sent.
    QVERIFY(b.service.commits().empty());
  }

  void startUpRepairRunsOncePerUser() {
    // The preferences live in a temporary directory, so the mark that a repair is done does not
    // outlast the test.
    QTemporaryDir dir;
    auto prefs = wait(vt::SharedPreferences::open(dir.filePath("prefs.json")));
    Backend b;
    const QString key = QStringLiteral("timeblock_startatms_migration_complete_u1");
    // The user's id is part of the key, so on a shared device the repair of one account does not
    // count for another.
    QCOMPARE(vt::StartAtMsMigration::preferenceKey(kUid), key);

    // Nobody signed in: nothing.
    wait(vt::StartAtMsMigration::runOnce(b.auth, b.db, prefs));
    QVERIFY(prefs->keys().isEmpty());

    b.auth->signIn(kUid);
    b.service.deliverChange(kUser + "/timeBlocks/a",
                            ValueMap{{"startAt", "2026-03-09T09:00:00.000Z"}});
    // Makes the first run fail. Start-up must go on regardless, so runOnce() logs the failure and
    // does not throw it.
    b.service.failNextWrite();
    {
      vt::log::Capture capture;
      wait(vt::StartAtMsMigration::runOnce(b.auth, b.db, prefs));
      QVERIFY(
          capture.contains(QStringLiteral("timeBlock migration skipped: injected write failure")));
    }
    // The mark is set only after a successful run. With the key still absent, the next start tries
    // again, as the call below does.
    QVERIFY(!prefs->containsKey(key));

    wait(vt::StartAtMsMigration::runOnce(b.auth, b.db, prefs));
    QCOMPARE(prefs->getBool(key), std::optional<bool>(true));
    // The refused write is not among the commits, so this is the one of the second run.
    QCOMPARE(b.service.commits().size(), std::size_t(1));

    // Done for this user: a block without the field stays as it is.
    b.service.deliverChange(kUser + "/timeBlocks/b",
                            ValueMap{{"startAt", "2026-03-09T10:00:00.000Z"}});
    wait(vt::StartAtMsMigration::runOnce(b.auth, b.db, prefs));
    QCOMPARE(b.service.commits().size(), std::size_t(1));
  }

  // ---- Cloud starter data ----

  void starterDataOnTheUtcDate_data() {
    QTest::addColumn<DateTime>("now");
    QTest::addColumn<QString>("date");  // the local date of the cycle start
    // Asia/Seoul is nine hours ahead of UTC.
    QTest::newRow("07:00 local, still the day before in UTC")
        << DateTime::utc(2026, 3, 8, 22) << "2026-03-08";
    // At this hour the local date and the UTC date agree, so the row gives the plain case next to
    // the one above.
    QTest::newRow("19:00 local") << DateTime::utc(2026, 3, 9, 10) << "2026-03-09";
  }
  void starterDataOnTheUtcDate() {
    QFETCH(DateTime, now);
    QFETCH(QString, date);
    // Set before the repository is used, since the start of the cycle and the bookkeeping times
    // come from the clock.
    Clock::Override clock(now);
    const std::string nowText = now.toIso8601String().toStdString();
    Backend b;
    vt::firebase::AuthUser user;
    user.uid = kUid;
    user.email = QStringLiteral("a@example.com");
    vt::PlannerSeedRepository seed(b.db);
    wait(seed.ensureInitialData(user));

    const auto commits = b.service.commits();
    QCOMPARE(commits.size(), std::size_t(1));
    // One user document, one cycle, 13 weeks and one starter block make 16 writes. They share a
    // single commit, so an account gets all of them or none.
    QCOMPARE(commits[0].size(), std::size_t(16));
    // Merging means that fields an existing document already has, and the starter data does not
    // set, are kept.
    for (const auto& write : commits[0]) QVERIFY2(write.merge, qPrintable(write.path));

    const Json profile = Value::mapToJson(*b.service.document(kUser));
    QCOMPARE(profile.dump(), (Json{{"createdAt", nowText},
                                   {"email", "a@example.com"},
                                   {"seedVersion", 1},
                                   {"totalCyclesCreated", 0},
                                   {"uid", "u1"},
                                   {"updatedAt", nowText}})
                                 .dump());
    // The date is taken from UTC but the text has no zone, so it is read back as midnight local
    // time. In the first row that is the day before the user's own date.
    const std::string start = (date + "T00:00:00.000").toStdString();
    const DateTime startDate = *DateTime::tryParse(QString::fromStdString(start));
    const Json cycle = Value::mapToJson(*b.service.document(kUser + "/cycles/cycle_1"));
    // The end is day 90 counted from zero, because 13 weeks of 7 days are 91 days with both ends
    // included.
    QCOMPARE(cycle.dump(),
             (Json{{"createdAt", nowText},
                   {"cycleId", "cycle_1"},
                   {"cycleIndex", 1},
                   {"endDate", startDate.addCalendarDays(90).toIso8601String().toStdString()},
                   {"startDate", start},
                   {"status", "active"},
                   {"title", "Cycle 1"},
                   {"updatedAt", nowText}})
                 .dump());
    const Json week13 =
        Value::mapToJson(*b.service.document(kUser + "/cycles/cycle_1/weeks/week_13"));
    // Week 13 starts after 12 full weeks, 84 days in, and ends 6 days later on day 90, the last
    // day of the cycle.
    QCOMPARE_JSON(week13.at("startDate"),
                  startDate.addCalendarDays(84).toIso8601String().toStdString());
    QCOMPARE_JSON(week13.at("endDate"), cycle.at("endDate"));
    QCOMPARE_JSON(week13.at("type"), "reset");
    const Json week1 =
        Value::mapToJson(*b.service.document(kUser + "/cycles/cycle_1/weeks/week_1"));
    QCOMPARE_JSON(week1.at("type"), "execution");
    // The end date is the last day of the week itself, not the first day of the next one.
    QCOMPARE_JSON(week1.at("endDate"),
                  startDate.addCalendarDays(6).toIso8601String().toStdString());

    // The id is made from the block's start, so writing the starter data again on the same date
    // would meet the same document and add no second block.
    const QString blockId = QStringLiteral("starter_") + date + QStringLiteral("T09:00:00.000");
    const Json block = Value::mapToJson(*b.service.document(kUser + "/timeBlocks/" + blockId));
    QCOMPARE_JSON(block.at("blockId"), blockId.toStdString());
    QCOMPARE_JSON(block.at("title"), "Plan your first focus block");
    QCOMPARE_JSON(block.at("startAt"), (date + "T09:00:00.000").toStdString());
    QCOMPARE_JSON(block.at("endAt"), (date + "T09:30:00.000").toStdString());
    // The starter block comes without millisecond fields, so the day's read, which goes by
    // startAtMs, does not find it until the repair has added them.
    QVERIFY(!block.contains("startAtMs") && !block.contains("endAtMs"));

    // Once per account: a second run with the seed version set writes nothing, even after the
    // starter block is gone.
    b.service.deliverRemoval(kUser + "/timeBlocks/" + blockId);
    wait(seed.ensureInitialData(user));
    QCOMPARE(b.service.commits().size(), std::size_t(1));
  }

  void starterDataAndTheStoredSeedVersion_data() {
    QTest::addColumn<bool>("document");
    QTest::addColumn<Value>("seedVersion");  // a Delete marker: no such field
    QTest::addColumn<QString>("outcome");    // "writes", "skips" or "fails"
    QTest::newRow("no user document") << false << Value::deleteField() << "writes";
    QTest::newRow("no seed version") << true << Value::deleteField() << "writes";
    QTest::newRow("null") << true << Value() << "writes";
    // A missing, null or zero version means not yet seeded. From 1 upwards the data is taken as
    // present, so a version higher than the current one is not overwritten either.
    QTest::newRow("0") << true << Value(0) << "writes";
    QTest::newRow("1") << true << Value(1) << "skips";
    QTest::newRow("2") << true << Value(2) << "skips";
    QTest::newRow("a text") << true << Value("1") << "fails";
    // Equal to 1 in value but not an integer, so it is refused and not rounded. Guessing here
    // could seed an account twice.
    QTest::newRow("a real") << true << Value(1.0) << "fails";
  }
  void starterDataAndTheStoredSeedVersion() {
    QFETCH(bool, document);
    QFETCH(Value, seedVersion);
    QFETCH(QString, outcome);
    Backend b;
    // The creation time and the extra name are there to be preserved. Their values differ from
    // what the starter data would write, so an overwrite would show.
    ValueMap existing{{"createdAt", "2024-01-01T00:00:00Z"}, {"displayName", "Kim"}};
    // The table needs a value in each row, so the delete marker stands for a field that is not
    // there and is not itself written.
    if (seedVersion.type() != Value::Type::deleteField) existing["seedVersion"] = seedVersion;
    if (document) b.service.deliverChange(kUser, existing);
    vt::firebase::AuthUser user;
    user.uid = kUid;
    vt::PlannerSeedRepository seed(b.db);
    if (outcome == "fails") {
      QVERIFY_THROWS_EXCEPTION(vt::TypeError, wait(seed.ensureInitialData(user)));
    } else {
      wait(seed.ensureInitialData(user));
    }
    // The failing rows expect no commit as well: the version is checked before anything is
    // written.
    QCOMPARE(b.service.commits().size(), std::size_t(outcome == "writes" ? 1 : 0));
    if (outcome == "writes" && document) {
      const auto stored = *b.service.document(kUser);
      // The first creation time survives, while the seed version is added. The profile keeps
      // fields that the seeding knows nothing about.
      QCOMPARE(stored.at("createdAt").asQString(), QStringLiteral("2024-01-01T00:00:00Z"));
      QCOMPARE(stored.at("displayName").asQString(), QStringLiteral("Kim"));
      QCOMPARE(stored.at("seedVersion").asInteger(), std::int64_t(1));
      // This user was given no address, and the field is still written, as an empty text.
      QCOMPARE(stored.at("email").asQString(), QString());
    }
  }

  void starterDataWithACreatedAtOfAnotherKindFails() {
    Backend b;
    b.service.deliverChange(kUser,
                            ValueMap{{"createdAt", vt::firestore::Timestamp{1704067200, 0}}});
    vt::firebase::AuthUser user;
    user.uid = kUid;
    vt::PlannerSeedRepository seed(b.db);
    QVERIFY_THROWS_EXCEPTION(vt::TypeError, wait(seed.ensureInitialData(user)));
    // The failure comes before the commit, so no part of the starter data is left behind.
    QVERIFY(b.service.commits().empty());
  }
};

int main(int argc, char** argv) {
  // The application object has to exist before the tests, which wait on Qt's event loop for
  // timers, sockets and coroutines.
  QCoreApplication app(argc, argv);
  CloudPlannerRepositoryFakeTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "cloud_planner_repository_fake_test.moc"
