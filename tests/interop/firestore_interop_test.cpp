// The cloud store and the official Node.js Firestore client (tools/firestore-protos) on the same
// Cloud Firestore emulator, as the desktop and a phone of one user: documents of the cloud layout
// written the way the official client writes JavaScript values and read through the store's
// operations and live views, and the store's writes read back by the official client with their
// wire types. Needs FIRESTORE_EMULATOR_HOST (scripts/test.sh starts the emulator) and Node.js;
// without them the test is skipped (exit code 77), or fails under CI=true.

#include "data/repositories/planner_repository.h"
#include "data/repositories/planner_seed_repository.h"
#include "platform/firebase/firestore/auto_id.h"
#include "platform/firebase/firestore/grpc_firestore.h"
#include "tests/cloud_repository/fake_firebase_auth.h"
#include "tests/cloud_repository/stream_recorder.h"
#include "tests/interop/phone_client.h"
#include "tests/support/service_gate.h"
#include "tests/support/wait.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>

using vt::DateTime;
using vt::Json;
using vt::PlannerCycle;
using vt::PlannerRepository;
using vt::PlannerTimeBlock;
using vt::TimeBlockList;
using vt::firestore::Firestore;
using vt::firestore::SetMode;
using vt::firestore::Value;
using vt::firestore::ValueMap;
using vt::test::FakeFirebaseAuth;
using vt::test::PhoneClient;
using vt::test::StreamRecorder;
using vt::test::wait;

namespace {

// The store's settings and the phone client both take this id, so the two sides meet in the same
// set of documents. Different ids would give each side its own empty database on the emulator.
const QString kProject = QStringLiteral("demo-vantrel");

// Points at the client that lives in main(), which sets it before the tests run. The tests use it
// without a null check and do not own it.
PhoneClient* phone = nullptr;

// The token source answers "owner" whatever its argument is. The Firestore emulator takes that
// bearer token as an administrator's, so security rules play no part here and the signed-in user
// matters only for the document paths.
std::shared_ptr<Firestore> connectToEmulator() {
  return vt::firestore::createGrpcFirestore(vt::firestore::FirestoreSettings::forProject(
      kProject, [](bool) -> QCoro::Task<QString> { co_return QStringLiteral("owner"); }));
}

// Empty text gives a null Json instead of a parse error, which lets withChanges() take "no
// changes" as an empty string. Text that is not empty must be valid JSON, or the parse throws.
Json parse(const QString& text) {
  return text.isEmpty() ? Json() : Json::parse(text.toStdString());
}

// Compact text with the keys in alphabetical order, so the expected strings in the rows have to
// list their keys sorted and without spaces, whatever order the document was written in.
QString dump(const Json& json) { return QString::fromStdString(json.dump()); }

// Monday 2026-03-09 in the test's zone (UTC).
DateTime day() { return DateTime::local(2026, 3, 9); }

// Goes through UTC, so the result ends in Z and compares directly with the startAt and endAt texts
// of the documents.
QString text(const DateTime& t) { return t.toUtc().toIso8601String(); }

// Shows neither the block id nor the change times, so rows that vary those still expect the plain
// kFocus text.
QString render(const PlannerTimeBlock& b) {
  QString out = b.title + '|' + b.category + '|' + QString::number(b.priority) + '|' +
                text(b.startAt) + '|' + text(b.endAt) + '|' + b.status;
  // An optional text adds its part only when it is set. A null field and a missing one therefore
  // render alike, as the rows with nulls and with a removed field expect.
  if (b.notes) out += QStringLiteral("|notes=") + *b.notes;
  if (b.externalEventId) out += QStringLiteral("|event=") + *b.externalEventId;
  if (b.syncHash) out += QStringLiteral("|hash=") + *b.syncHash;
  return out;
}

// One block per line, in the order the store gave them. An empty list renders as an empty string,
// which is what the "left out" and "deleted" rows expect.
QString render(const TimeBlockList& blocks) {
  QStringList out;
  for (const PlannerTimeBlock& b : blocks) out << render(b);
  return out.join('\n');
}

// The dates are rendered without a conversion to UTC, unlike those of a block: a cycle's startDate
// and endDate are local dates stored without a zone, such as 2026-03-09T00:00:00.000.
QString render(const PlannerCycle& c) {
  return c.id + '|' + c.title + '|' + QString::number(c.cycleIndex) + '|' +
         c.startDate.toIso8601String() + '|' + c.endDate.toIso8601String() + '|' + c.status + '|' +
         c.goal + QStringLiteral("|todos=") + dump(c.goalTodos) + QStringLiteral("|habits=") +
         dump(c.habitItems);
}

// No cycle renders as an empty string, which stays distinct from the "failed: ..." texts of
// storeRead().
QString render(const std::optional<PlannerCycle>& c) { return c ? render(*c) : QString(); }

// `doc` with the top-level keys of `changes` set over it.
QString withChanges(Json doc, const QString& changes) {
  // Null when `changes` is empty, and then the document stays as it is.
  const Json set = parse(changes);
  if (set.is_object()) {
    // Each value is replaced whole and not merged: {"goalTodos": []} would empty the list, and a
    // nested map given here would lose the keys it does not repeat.
    for (const auto& [key, value] : set.items()) doc[key] = value;
  }
  return dump(doc);
}

// A block document as the layout has it, on 2026-03-09 from 09:00 to 10:00 UTC, with `changes`.
QString block(const QString& changes = {}) {
  // startAtMs and endAtMs are the same instants as startAt and endAt: 1773046800000 is 09:00 UTC
  // and 1773050400000 is one hour (3600000 ms) later. A change to one of a pair does not touch the
  // other, so a row that moves a block has to give both.
  Json doc = Json::parse(R"({"blockId": "b1", "title": "Focus", "category": "impact_direct",
      "priority": 3, "startAt": "2026-03-09T09:00:00.000Z", "endAt": "2026-03-09T10:00:00.000Z",
      "startAtMs": 1773046800000, "endAtMs": 1773050400000, "status": "planned",
      "createdAt": "2026-03-01T08:00:00.000Z", "updatedAt": "2026-03-01T08:00:00.000Z"})");
  return withChanges(std::move(doc), changes);
}

QString cycle(const QString& changes = {}) {
  // The cycle runs 90 days, from 2026-03-09 to 2026-06-07, so the date 2026-03-20 used by one of
  // the reads falls inside it. The start and end have no Z, while the change times do.
  Json doc = Json::parse(R"({"cycleId": "cycle_1", "title": "Cycle 1", "cycleIndex": 1,
      "startDate": "2026-03-09T00:00:00.000", "endDate": "2026-06-07T00:00:00.000",
      "status": "active", "goal": "Ship", "goalTodos": [{"title": "Read", "done": false,
      "order": 1, "weight": 0.5}], "habitItems": [{"name": "Run", "days": [1, 3, 5]}],
      "createdAt": "2026-03-01T08:00:00.000Z", "updatedAt": "2026-03-01T08:00:00.000Z"})");
  return withChanges(std::move(doc), changes);
}

// What render() makes of the unchanged block(): title, category, priority, start, end, status. The
// two have to be changed together.
const QString kFocus = QStringLiteral(
    "Focus|impact_direct|3|2026-03-09T09:00:00.000Z|2026-03-09T10:00:00.000Z|planned");
// What render() makes of the unchanged cycle(). The keys inside the to-dos and habits are in
// sorted order here, not in the order of the document above.
const QString kCycle = QStringLiteral(
    "cycle_1|Cycle 1|1|2026-03-09T00:00:00.000|2026-06-07T00:00:00.000|active|Ship|"
    R"(todos=[{"done":false,"order":1,"title":"Read","weight":0.5}]|)"
    R"(habits=[{"days":[1,3,5],"name":"Run"}])");

}  // namespace

// Checks the wire format in both directions: rows written by the phone and read by the store, rows
// written by the store and read by the phone, and one test of the live views. Qt Test calls the
// private slots by name; a slot ending in _data supplies the rows of the slot it is named after,
// and init() and cleanup() run around each row. Rows are kept apart by a new user id, not by
// clearing the emulator, so documents of earlier rows stay there without being seen.
class FirestoreInteropTest : public QObject {
  Q_OBJECT

 private:
  std::shared_ptr<FakeFirebaseAuth> auth_;
  // One connection for the whole run, opened in initTestCase() and shared by the repository of
  // each row.
  std::shared_ptr<Firestore> db_;
  std::unique_ptr<PlannerRepository> repo_;
  // Renewed by init() for each row; the document paths on both sides are built from it.
  QString uid_;

  // Asks the repository for the path, so the phone writes where the store really looks.
  QString userPath() const { return PlannerRepository::userPath(uid_); }
  // An empty `relative` means the user document itself. Without the special case the path would
  // end in a slash and name no document.
  QString under(const QString& relative) const {
    return relative.isEmpty() ? userPath() : userPath() + '/' + relative;
  }

  // What the store gives for `read` (see the rows), or "failed: <error>".
  QString storeRead(const QString& read) {
    // An error becomes text, so a row that fails shows it beside the expected value in QCOMPARE,
    // and no exception leaves the test function.
    try {
      if (read == QLatin1String("day")) return render(wait(repo_->getTimeBlocksForDay(day())));
      if (read == QLatin1String("range")) {
        return render(wait(repo_->getTimeBlocksForRange(day(), day().addCalendarDays(7))));
      }
      // The search text is in lower case while the title is "Focus", so a hit also shows that the
      // search ignores case.
      if (read == QLatin1String("search")) {
        return render(wait(repo_->searchTimeBlocksByText(QStringLiteral("focus"))));
      }
      if (read == QLatin1String("cycles")) {
        QStringList out;
        for (const PlannerCycle& c : wait(repo_->getAllCycles())) out << render(c);
        return out.join('\n');
      }
      if (read == QLatin1String("cycle 1")) {
        // The document was written before the view opened, so its first value already has to hold
        // the cycle. The recorder is local, and the view is watched only for this one read.
        StreamRecorder<std::optional<PlannerCycle>> cycle(repo_->watchCycleByIndex(1));
        if (!cycle.waitForCount(1)) return QStringLiteral("failed: no value");
        return render(cycle.values().front());
      }
      if (read == QLatin1String("cycle on 2026-03-20")) {
        // Noon on the eleventh day after the start of the cycle, well away from both ends.
        StreamRecorder<std::optional<PlannerCycle>> cycle(
            repo_->watchCycleForDate(DateTime::local(2026, 3, 20, 12)));
        // A view that gives nothing in time must not look like a view that gave "no cycle", which
        // renders as an empty string.
        if (!cycle.waitForCount(1)) return QStringLiteral("failed: no value");
        return render(cycle.values().front());
      }
      if (read == QLatin1String("week")) return dump(wait(repo_->getWeeklyTemplate(day())));
      if (read == QLatin1String("weeks of the cycle")) {
        QStringList out;
        // One line for each week, as key=document, so the row also checks the key under which the
        // store files the week.
        for (const auto& [key, week] : wait(repo_->getAllWeeklyTemplatesForCycle(day()))) {
          out << key + '=' + dump(week);
        }
        return out.join('\n');
      }
      if (read == QLatin1String("review")) return dump(wait(repo_->getReviewData(day())));
      // The range reaches two days past the 9th, which takes in both days the rows use. Only days
      // that come back add a line, so a single document gives a single line such as 2026-03-09=7.
      if (read == QLatin1String("sleep")) {
        QStringList out;
        for (const auto& [key, hours] :
             wait(repo_->getSleepHoursForRange(day(), day().addCalendarDays(2)))) {
          // QString::number writes 7.0 as "7" and 6.5 as "6.5", so an integer and a whole real on
          // the wire lead to the same text.
          out << key + '=' + QString::number(hours);
        }
        return out.join('\n');
      }
      if (read == QLatin1String("settings")) return dump(wait(repo_->getUserSettings()));
    } catch (const std::exception& error) {
      return QStringLiteral("failed: ") + QString::fromUtf8(error.what());
    }
    // A misspelt read gives text that matches no row. An empty string here would let the rows that
    // expect nothing pass.
    return QStringLiteral("unknown read ") + read;
  }

  // Runs store write `op` (see the rows) and gives the path of the document it wrote.
  QString storeWrite(const QString& op) {
    // These two times are the ones in block(), so the created block has the same start and end
    // values as the phone's.
    const DateTime nine = DateTime::local(2026, 3, 9, 9);
    const DateTime ten = DateTime::local(2026, 3, 9, 10);
    // The id is generated by the store, so it is read back from the day's list. Taking the first
    // entry is right only because the user is new for each row and this is the only block; a
    // second block on the day would make the choice depend on the order.
    auto createdBlock = [&] {
      wait(repo_->createTimeBlock(vt::TimeBlockFields{
          QStringLiteral("Focus"), QStringLiteral("impact_direct"), 3, nine, ten}));
      return wait(repo_->getTimeBlocksForDay(day())).front().blockId;
    };
    if (op == QLatin1String("createTimeBlock")) return under("timeBlocks/" + createdBlock());
    if (op == QLatin1String("updateTimeBlock")) {
      const QString id = createdBlock();
      // Every field differs from the created block, and the priority 12 is beyond what the store
      // keeps: the row expects 10 on the wire.
      wait(repo_->updateTimeBlock(
          id,
          vt::TimeBlockFields{QStringLiteral("Later"), QStringLiteral("rest"), 12,
                              DateTime::local(2026, 3, 9, 10), DateTime::local(2026, 3, 9, 11)}));
      return under("timeBlocks/" + id);
    }
    if (op == QLatin1String("updateTimeBlockExternalSync")) {
      const QString id = createdBlock();
      // The missing sync hash is written as an explicit null, not skipped: the row expects
      // syncHash as a nullValue.
      wait(repo_->updateTimeBlockExternalSync(id, QStringLiteral("event-1"), std::nullopt));
      return under("timeBlocks/" + id);
    }
    if (op == QLatin1String("deleteTimeBlock")) {
      const QString id = createdBlock();
      // The store marks the block and keeps its document, so the path can still be read
      // afterwards. The row expects status "deleted" and a deletedAt beside the old fields.
      wait(repo_->deleteTimeBlock(id));
      return under("timeBlocks/" + id);
    }
    if (op == QLatin1String("ensureCycleExists")) {
      // The id follows from the index, 2 giving cycle_2, and the row expects an end 90 days after
      // the given start.
      wait(repo_->ensureCycleExists(2, day()));
      return under("cycles/cycle_2");
    }
    if (op == QLatin1String("saveCycleGoalTodos")) {
      // The cycle has to be there first, as the row expects the goal, to-dos and habits beside the
      // fields this call creates.
      wait(repo_->ensureCycleExists(1, day()));
      wait(repo_->saveCycleGoal(QStringLiteral("cycle_1"), QStringLiteral("Ship")));
      // The second to-do has a null and lacks most keys of the first. It has to come back just so:
      // the null kept as a nullValue and no defaults filled in.
      wait(repo_->saveCycleGoalTodos(
          QStringLiteral("cycle_1"),
          Json::parse(R"([{"title": "Read", "done": false, "order": 1, "weight": 0.5},
                          {"title": "Write", "note": null}])")));
      wait(repo_->saveCycleHabitItems(QStringLiteral("cycle_1"),
                                      Json::parse(R"([{"name": "Run", "days": [1, 3]}])")));
      return under("cycles/cycle_1");
    }
    if (op == QLatin1String("weekly template saves")) {
      // Three separate saves go to one week document. The row expects the fields of all of them,
      // so a save that replaced the document instead of merging into it would show.
      wait(repo_->saveWeeklyTemplateField(QStringLiteral("dontForget"), QStringLiteral("keys"),
                                          day()));
      // One value for each of several wire types: integer, double, null, and a boolean inside a
      // list.
      wait(repo_->saveWeeklyTemplateFields(
          Json::parse(R"({"count": 2, "ratio": 1.5, "none": null, "flags": [true]})"), day()));
      // A section is stored as a list, so this single row comes back under top3.0.
      const vt::SectionRows rows{Json::parse(R"({"text": "Plan", "done": true})")};
      wait(repo_->saveWeeklyTemplateSection(rows, QStringLiteral("top3"), day()));
      return under("weeklyTemplates/2026-03-09");
    }
    if (op == QLatin1String("saveReviewData")) {
      // The row expects a cycleKey and an updatedAt too, which the store adds to the three values
      // given here.
      wait(repo_->saveReviewData(
          day(), Json::parse(R"({"achievements": 3, "score": 0.5, "notes": "Fine"})")));
      return under("reviews/2026-03-09");
    }
    if (op == QLatin1String("setSleepHoursForDay 7")) {
      // A whole number on purpose: the store has to send it as a doubleValue, where a conversion
      // by way of JSON text could turn it into an integer.
      wait(repo_->setSleepHoursForDay(day(), 7.0));
      return under("sleep/2026-03-09");
    }
    if (op == QLatin1String("setSleepHoursForDay 6.5")) {
      wait(repo_->setSleepHoursForDay(day(), 6.5));
      return under("sleep/2026-03-09");
    }
    if (op == QLatin1String("saveUserSettings")) {
      // The values end up in the `settings` map of the user document, which is why the path
      // returned is the user's own and the row expects names such as settings.theme.
      wait(repo_->saveUserSettings(Json::parse(
          R"({"theme": "dark", "weekStartsOn": 1, "dayStartHour": 6.5, "sync": true,
              "calendarId": null, "order": ["a", 2]})")));
      return userPath();
    }
    // Both names run the same seeding and differ only in the document that is checked afterwards.
    // The uid has to be the row's own, or the seeded documents would lie outside the paths that
    // under() gives.
    if (op == QLatin1String("starter data: user") || op == QLatin1String("starter data: week")) {
      vt::PlannerSeedRepository seed(db_);
      vt::firebase::AuthUser user;
      user.uid = uid_;
      user.email = QStringLiteral("kim@example.com");
      wait(seed.ensureInitialData(user));
      return op.endsWith(QLatin1String("user")) ? userPath() : under("cycles/cycle_1/weeks/week_1");
    }
    // The client itself, below the store.
    const QString path = under("clientWrites/doc");
    if (op == QLatin1String("whole write after a merge")) {
      // Traced: the first write gives a=1 and m={x:1, y:2}, the merge adds m.z=3, and the last
      // write, without merge, replaces everything. Only b and m.x=9 may remain; a leftover a, m.y
      // or m.z would mean that the last write still carried a field mask.
      wait(db_->doc(path).set(ValueMap{{"a", 1}, {"m", ValueMap{{"x", 1}, {"y", 2}}}}));
      wait(db_->doc(path).set(ValueMap{{"m", ValueMap{{"z", 3}}}}, SetMode::merge));
      wait(db_->doc(path).set(ValueMap{{"b", "only"}, {"m", ValueMap{{"x", 9}}}}));
      return path;
    }
    if (op == QLatin1String("field deletion through the mask")) {
      wait(db_->doc(path).set(ValueMap{{"displayName", "Kim"},
                                       {"settings", ValueMap{{"theme", "dark"}, {"sync", true}}}}));
      // With merge, a deleted field has to be named in the mask and left out of the data. Deleting
      // settings.theme must touch that one key only, so settings.sync is the single field left.
      wait(db_->doc(path).set(ValueMap{{"displayName", Value::deleteField()},
                                       {"settings", ValueMap{{"theme", Value::deleteField()}}}},
                              SetMode::merge));
      return path;
    }
    if (op == QLatin1String("two server timestamps in one write")) {
      // Both fields have to reach the server as transforms of the same write, beside a plain
      // field. The row expects two timestampValues and the title.
      wait(db_->doc(path).set(ValueMap{{"createdAt", Value::serverTimestamp()},
                                       {"updatedAt", Value::serverTimestamp()},
                                       {"title", "t"}}));
      return path;
    }
    // A misspelt operation stops the test here, as there is no path to give back.
    throw vt::Error(QStringLiteral("unknown write ") + op);
  }

 private slots:
  void initTestCase() { db_ = connectToEmulator(); }

  // Runs before each row of each test. The new user id starts the row with no documents, which the
  // createdBlock step of storeWrite() and the first checks of the live views rely on. The sign-in
  // comes before the repository is built, so the store has its user from the start.
  void init() {
    uid_ = QStringLiteral("interop-") + vt::firestore::autoId();
    auth_ = std::make_shared<FakeFirebaseAuth>();
    auth_->signIn(uid_, QStringLiteral("kim@example.com"));
    repo_ = std::make_unique<PlannerRepository>(auth_, db_);
  }

  // The repository goes before the auth object it was built on. The connection stays open for the
  // next row.
  void cleanup() {
    repo_.reset();
    auth_.reset();
  }

  // A document written by the official client, read through the store. `edit` (dotted paths)
  // is applied after `data` when not empty. A malformed document (a field of another kind than
  // the layout's, such as a timestamp where a text belongs) is left out.
  void phoneDocumentsReadByTheStore_data() {
    QTest::addColumn<QString>("doc");  // under the user document; "" for the user document
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("expected");
    const QString none;
    // Blocks.
    QTest::newRow("block as the layout has it")
        << "timeBlocks/b1" << block() << none << "day" << kFocus;
    QTest::newRow("block through a range")
        << "timeBlocks/b1" << block() << none << "range" << kFocus;
    QTest::newRow("block through the search")
        << "timeBlocks/b1" << block() << none << "search" << kFocus;
    // JavaScript has a single number type, so the official client sends 3.0 as an integerValue.
    // The store must read it as the priority 3.
    QTest::newRow("whole-number real priority (an integer on the wire)")
        << "timeBlocks/b1" << block(R"({"priority": 3.0})") << none << "day" << kFocus;
    // Change times of another kind must not cost the block: the row passes only if the block is
    // still listed.
    QTest::newRow("change times as a server timestamp and a Date")
        << "timeBlocks/b1" << block(R"({"createdAt": {"$serverTimestamp": true},
                     "updatedAt": {"$date": "2026-03-09T07:00:00.000Z"}})")
        << none << "day" << kFocus;
    QTest::newRow("nulls for the optional texts")
        << "timeBlocks/b1" << block(R"({"notes": null, "externalEventId": null, "syncHash": null})")
        << none << "day" << kFocus;
    QTest::newRow("optional texts present")
        << "timeBlocks/b1" << block(R"({"notes": "n", "externalEventId": "e1", "syncHash": "h1"})")
        << none << "day" << kFocus + "|notes=n|event=e1|hash=h1";
    // The field is written first and then removed by a second write, so the store sees a document
    // that once had notes, not one that never did.
    QTest::newRow("notes removed with a delete")
        << "timeBlocks/b1" << block(R"({"notes": "n"})") << R"({"notes": {"$delete": true}})"
        << "day" << kFocus;
    QTest::newRow("nested maps and lists in a field the store does not read")
        << "timeBlocks/b1" << block(R"({"extra": {"list": [1, 2.5, {"deep": null}], "m": {}}})")
        << none << "day" << kFocus;
    QTest::newRow("deleted block")
        << "timeBlocks/b1" << block(R"({"status": "deleted"})") << none << "day" << QString();
    // startAtMs keeps its valid number in this row, so the kind of startAt is the only thing wrong
    // with the document.
    QTest::newRow("startAt as a Timestamp: left out")
        << "timeBlocks/b1" << block(R"({"startAt": {"$timestamp": "2026-03-09T09:00:00.000Z"}})")
        << none << "day" << QString();
    QTest::newRow("endAt as a Date: left out")
        << "timeBlocks/b1" << block(R"({"endAt": {"$date": "2026-03-09T10:00:00.000Z"}})") << none
        << "range" << QString();
    QTest::newRow("startAt as a server timestamp: left out")
        << "timeBlocks/b1" << block(R"({"startAt": {"$serverTimestamp": true}})") << none
        << "search" << QString();
    // A fraction is not rounded to a near priority; the whole block is dropped from the list.
    QTest::newRow("priority as a fraction: left out")
        << "timeBlocks/b1" << block(R"({"priority": 2.5})") << none << "day" << QString();
    QTest::newRow("title as a number: left out")
        << "timeBlocks/b1" << block(R"({"title": 7})") << none << "day" << QString();
    // Cycles.
    QTest::newRow("cycle as the layout has it")
        << "cycles/cycle_1" << cycle() << none << "cycles" << kCycle;
    QTest::newRow("cycle by its index")
        << "cycles/cycle_1" << cycle() << none << "cycle 1" << kCycle;
    QTest::newRow("cycle holding a date")
        << "cycles/cycle_1" << cycle() << none << "cycle on 2026-03-20" << kCycle;
    QTest::newRow("cycle with server-timestamp change times")
        << "cycles/cycle_1"
        << cycle(
               R"({"createdAt": {"$serverTimestamp": true}, "updatedAt": {"$serverTimestamp": true}})")
        << none << "cycles" << kCycle;
    // The cycle is kept although its goal is missing, and the goal reads as empty: "|Ship|" turns
    // into "||".
    QTest::newRow("cycle goal removed with a delete")
        << "cycles/cycle_1" << cycle() << R"({"goal": {"$delete": true}})"
        << "cycles" << QString(kCycle).replace(QStringLiteral("|Ship|"), QStringLiteral("||"));
    QTest::newRow("cycle startDate as a Timestamp: left out")
        << "cycles/cycle_1" << cycle(R"({"startDate": {"$timestamp": "2026-03-09T00:00:00.000Z"}})")
        << none << "cycles" << QString();
    // Read through the live view this time: the view has to give "no cycle" as its first value,
    // not end with an error.
    QTest::newRow("cycle endDate as a Date: left out")
        << "cycles/cycle_1" << cycle(R"({"endDate": {"$date": "2026-06-07T00:00:00.000Z"}})")
        << none << "cycle on 2026-03-20" << QString();
    QTest::newRow("cycleIndex as a fraction: left out")
        << "cycles/cycle_1" << cycle(R"({"cycleIndex": 1.5})") << none << "cycles" << QString();
    // Weekly templates, reviews, sleep and settings pass their values through.
    const QString week = QStringLiteral(
        R"({"weekKey": "2026-03-09", "dontForget": "keys", "count": 2, "ratio": 0.5,
            "none": null, "top3": [{"text": "Plan", "done": true}], "map": {"a": [1, 2.5]}})");
    // Nothing is checked against a layout here: the null stays, 2 stays an integer, 0.5 a real,
    // and nested lists and maps come back whole.
    QTest::newRow("weekly template")
        << "weeklyTemplates/2026-03-09" << week << none << "week"
        << R"({"count":2,"dontForget":"keys","map":{"a":[1,2.5]},"none":null,"ratio":0.5,)"
           R"("top3":[{"done":true,"text":"Plan"}],"weekKey":"2026-03-09"})";
    // "map.a" is a dotted path, so only the inner key goes and the map stays behind as {}. Here
    // the document is read as part of all weeks of the cycle, hence the key in front.
    QTest::newRow("weekly template field removed with a delete")
        << "weeklyTemplates/2026-03-09" << week
        << R"({"dontForget": {"$delete": true}, "map.a": {"$delete": true}})"
        << "weeks of the cycle"
        << R"(2026-03-09={"count":2,"map":{},"none":null,"ratio":0.5,)"
           R"("top3":[{"done":true,"text":"Plan"}],"weekKey":"2026-03-09"})";
    QTest::newRow("review") << "reviews/2026-03-09"
                            << R"({"cycleKey": "2026-03-09", "achievements": 3, "score": 0.5,
                                  "notes": "Fine"})"
                            << none << "review"
                            << R"({"achievements":3,"cycleKey":"2026-03-09","notes":"Fine",)"
                               R"("score":0.5})";
    QTest::newRow("sleep hours as an integer")
        << "sleep/2026-03-09"
        << R"({"date": "2026-03-09", "hours": 7})" << none << "sleep"
        << "2026-03-09=7";
    // Placed on the 10th, the second day of the range that is read, while the integer row uses the
    // first.
    QTest::newRow("sleep hours as a real")
        << "sleep/2026-03-10"
        << R"({"date": "2026-03-10", "hours": 6.5})" << none << "sleep"
        << "2026-03-10=6.5";
    const QString settings = QStringLiteral(
        R"({"uid": "u", "createdAt": {"$serverTimestamp": true},
            "settings": {"theme": "dark", "weekStartsOn": 1, "dayStartHour": 6.5,
                         "sync": true, "calendarId": null, "order": ["a", 2]}})");
    // Only the `settings` map comes back. The uid and the createdAt timestamp beside it in the
    // user document must neither appear nor disturb the read.
    QTest::newRow("settings") << "" << settings << none << "settings"
                              << R"({"calendarId":null,"dayStartHour":6.5,"order":["a",2],)"
                                 R"("sync":true,"theme":"dark","weekStartsOn":1})";
    QTest::newRow("a setting removed with a delete")
        << "" << settings << R"({"settings.theme": {"$delete": true}})"
        << "settings"
        << R"({"calendarId":null,"dayStartHour":6.5,"order":["a",2],"sync":true,)"
           R"("weekStartsOn":1})";
  }
  void phoneDocumentsReadByTheStore() {
    QFETCH(QString, doc);
    QFETCH(QString, data);
    QFETCH(QString, edit);
    QFETCH(QString, read);
    QFETCH(QString, expected);
    // The write comes first and the edit second, as two calls, so the store is asked only once the
    // document is in its final state.
    phone->set(under(doc), parse(data));
    if (!edit.isEmpty()) phone->update(under(doc), parse(edit));
    QCOMPARE(storeRead(read), expected);
  }

  // A store write, read back by the official client: every field with its wire type, and its
  // value where it does not depend on the moment or a generated id.
  void storeWritesReadByThePhone_data() {
    QTest::addColumn<QString>("op");
    QTest::addColumn<QStringList>("expected");  // "field: type" or "field: type value", sorted
    // The millisecond fields must be integerValues: a doubleValue would hold the same number but
    // read back as another type. The id and the change times have no value here, since they differ
    // from run to run.
    QTest::newRow("createTimeBlock") << "createTimeBlock"
                                     << QStringList{"blockId: stringValue",
                                                    "category: stringValue impact_direct",
                                                    "createdAt: stringValue",
                                                    "endAt: stringValue 2026-03-09T10:00:00.000Z",
                                                    "endAtMs: integerValue 1773050400000",
                                                    "priority: integerValue 3",
                                                    "startAt: stringValue 2026-03-09T09:00:00.000Z",
                                                    "startAtMs: integerValue 1773046800000",
                                                    "status: stringValue planned",
                                                    "title: stringValue Focus",
                                                    "updatedAt: stringValue"};
    // Start and end move in both forms: 1773050400000 is 10:00 UTC and 1773054000000 is 11:00. The
    // priority 12 is stored as 10, and blockId, createdAt and status are still there, so the
    // update did not replace the document.
    QTest::newRow("updateTimeBlock") << "updateTimeBlock"
                                     << QStringList{"blockId: stringValue",
                                                    "category: stringValue rest",
                                                    "createdAt: stringValue",
                                                    "endAt: stringValue 2026-03-09T11:00:00.000Z",
                                                    "endAtMs: integerValue 1773054000000",
                                                    "priority: integerValue 10",
                                                    "startAt: stringValue 2026-03-09T10:00:00.000Z",
                                                    "startAtMs: integerValue 1773050400000",
                                                    "status: stringValue planned",
                                                    "title: stringValue Later",
                                                    "updatedAt: stringValue"};
    QTest::newRow("updateTimeBlockExternalSync")
        << "updateTimeBlockExternalSync"
        << QStringList{"blockId: stringValue",
                       "category: stringValue impact_direct",
                       "createdAt: stringValue",
                       "endAt: stringValue 2026-03-09T10:00:00.000Z",
                       "endAtMs: integerValue 1773050400000",
                       "externalEventId: stringValue event-1",
                       "priority: integerValue 3",
                       "startAt: stringValue 2026-03-09T09:00:00.000Z",
                       "startAtMs: integerValue 1773046800000",
                       "status: stringValue planned",
                       "syncHash: nullValue",
                       "title: stringValue Focus",
                       "updatedAt: stringValue"};
    // The fields of a new block with another status and one more field, deletedAt. None of the
    // block's content is lost by the deletion.
    QTest::newRow("deleteTimeBlock") << "deleteTimeBlock"
                                     << QStringList{"blockId: stringValue",
                                                    "category: stringValue impact_direct",
                                                    "createdAt: stringValue",
                                                    "deletedAt: stringValue",
                                                    "endAt: stringValue 2026-03-09T10:00:00.000Z",
                                                    "endAtMs: integerValue 1773050400000",
                                                    "priority: integerValue 3",
                                                    "startAt: stringValue 2026-03-09T09:00:00.000Z",
                                                    "startAtMs: integerValue 1773046800000",
                                                    "status: stringValue deleted",
                                                    "title: stringValue Focus",
                                                    "updatedAt: stringValue"};
    QTest::newRow("ensureCycleExists")
        << "ensureCycleExists"
        << QStringList{"createdAt: stringValue",
                       "cycleId: stringValue cycle_2",
                       "cycleIndex: integerValue 2",
                       "endDate: stringValue 2026-06-07T00:00:00.000",
                       "startDate: stringValue 2026-03-09T00:00:00.000",
                       "status: stringValue planned",
                       "title: stringValue Cycle 2",
                       "updatedAt: stringValue"};
    QTest::newRow("cycle goal, to-dos and habits")
        << "saveCycleGoalTodos"
        << QStringList{"createdAt: stringValue",
                       "cycleId: stringValue cycle_1",
                       "cycleIndex: integerValue 1",
                       "endDate: stringValue 2026-06-07T00:00:00.000",
                       "goal: stringValue Ship",
                       "goalTodos.0.done: booleanValue false",
                       "goalTodos.0.order: integerValue 1",
                       "goalTodos.0.title: stringValue Read",
                       "goalTodos.0.weight: doubleValue 0.5",
                       "goalTodos.1.note: nullValue",
                       "goalTodos.1.title: stringValue Write",
                       "habitItems.0.days.0: integerValue 1",
                       "habitItems.0.days.1: integerValue 3",
                       "habitItems.0.name: stringValue Run",
                       "startDate: stringValue 2026-03-09T00:00:00.000",
                       "status: stringValue planned",
                       "title: stringValue Cycle 1",
                       "updatedAt: stringValue"};
    QTest::newRow("weekly template saves") << "weekly template saves"
                                           << QStringList{"count: integerValue 2",
                                                          "createdAt: stringValue",
                                                          "dontForget: stringValue keys",
                                                          "flags.0: booleanValue true",
                                                          "none: nullValue",
                                                          "ratio: doubleValue 1.5",
                                                          "top3.0.done: booleanValue true",
                                                          "top3.0.text: stringValue Plan",
                                                          "updatedAt: stringValue",
                                                          "weekKey: stringValue 2026-03-09"};
    QTest::newRow("saveReviewData")
        << "saveReviewData"
        << QStringList{"achievements: integerValue 3", "cycleKey: stringValue 2026-03-09",
                       "notes: stringValue Fine", "score: doubleValue 0.5",
                       "updatedAt: stringValue"};
    // A whole number that stays a doubleValue, in contrast to the phone, which writes the same 7
    // as an integerValue. The store has to read both.
    QTest::newRow("sleep hours 7 (a real)")
        << "setSleepHoursForDay 7"
        << QStringList{"date: stringValue 2026-03-09", "hours: doubleValue 7",
                       "updatedAt: stringValue"};
    QTest::newRow("sleep hours 6.5")
        << "setSleepHoursForDay 6.5"
        << QStringList{"date: stringValue 2026-03-09", "hours: doubleValue 6.5",
                       "updatedAt: stringValue"};
    // These are the only fields of the user document, so saving the settings for a new user adds
    // no uid or change time of its own.
    QTest::newRow("saveUserSettings")
        << "saveUserSettings"
        << QStringList{
               "settings.calendarId: nullValue",       "settings.dayStartHour: doubleValue 6.5",
               "settings.order.0: stringValue a",      "settings.order.1: integerValue 2",
               "settings.sync: booleanValue true",     "settings.theme: stringValue dark",
               "settings.weekStartsOn: integerValue 1"};
    QTest::newRow("starter data: user document")
        << "starter data: user"
        << QStringList{"createdAt: stringValue",
                       "email: stringValue kim@example.com",
                       "seedVersion: integerValue 1",
                       "totalCyclesCreated: integerValue 0",
                       "uid: stringValue",
                       "updatedAt: stringValue"};
    // The start and end have no value because they depend on the day the test runs.
    QTest::newRow("starter data: first week")
        << "starter data: week"
        << QStringList{"createdAt: stringValue",      "endDate: stringValue",
                       "startDate: stringValue",      "status: stringValue planned",
                       "type: stringValue execution", "updatedAt: stringValue",
                       "weekId: stringValue week_1",  "weekIndex: integerValue 1"};
    QTest::newRow("client: whole write after a merge")
        << "whole write after a merge" << QStringList{"b: stringValue only", "m.x: integerValue 9"};
    QTest::newRow("client: field deletion through the mask")
        << "field deletion through the mask" << QStringList{"settings.sync: booleanValue true"};
    QTest::newRow("client: two server timestamps in one write")
        << "two server timestamps in one write"
        << QStringList{"createdAt: timestampValue", "title: stringValue t",
                       "updatedAt: timestampValue"};
  }
  void storeWritesReadByThePhone() {
    QFETCH(QString, op);
    QFETCH(QStringList, expected);
    // storeWrite() has finished all its writes when it returns the path, so the phone reads the
    // final document.
    const PhoneClient::Stored stored = phone->read(storeWrite(op));
    // This holds for deleteTimeBlock too, as the store keeps the documents of deleted blocks.
    QVERIFY(stored.exists);
    // A value-less expectation stands for any value of that type.
    QStringList actual = stored.fields;
    // Both lists are sorted by field, so entries are compared by position. For example,
    // "createdAt: stringValue 2026-..." begins with the expected "createdAt: stringValue" and a
    // space, and is cut down to it. The loop stops at the shorter list; an extra or missing field
    // is left for the comparison below to report.
    for (qsizetype i = 0; i < actual.size() && i < expected.size(); ++i) {
      if (actual[i].startsWith(expected[i] + ' ')) actual[i] = expected[i];
    }
    QCOMPARE(actual, expected);
  }

  // The store's live views while the official client adds, edits and deletes documents.
  void liveViewsFollowThePhone() {
    // Both views are opened before the phone writes anything, so what they show later has to
    // arrive as updates.
    StreamRecorder<TimeBlockList> blocks(
        repo_->watchTimeBlocksForRange(day(), day().addCalendarDays(1)));
    StreamRecorder<Json> week(repo_->watchWeeklyTemplate(day()));
    // Titles of the latest list the view gave, in its order. It is also empty when the view has
    // given nothing yet, so an empty result proves something only after a first value has come.
    auto titles = [&blocks]() {
      QStringList out;
      if (!blocks.values().empty()) {
        for (const PlannerTimeBlock& b : blocks.values().back()) out << b.title;
      }
      return out.join(',');
    };
    // Without this wait the next check would pass on a view that never answered.
    QVERIFY(blocks.waitForCount(1));
    QCOMPARE(titles(), QString());

    phone->set(under("timeBlocks/b1"), parse(block()));
    // QTRY_COMPARE repeats the check while events are processed, until it holds or the time is up,
    // as the change reaches the view some time after the phone's write. Lists in between are not
    // checked.
    QTRY_COMPARE(titles(), QStringLiteral("Focus"));
    phone->update(under("timeBlocks/b1"), Json{{"title", "Focus 2"}});
    QTRY_COMPARE(titles(), QStringLiteral("Focus 2"));
    // Added last but starting an hour before b1 (1773043200000 is 08:00 UTC), so it has to be
    // listed first: the view orders by start, not by arrival.
    phone->set(under("timeBlocks/b0"), parse(block(R"({"blockId": "b0", "title": "Early",
                               "startAt": "2026-03-09T08:00:00.000Z", "startAtMs": 1773043200000})")));
    QTRY_COMPARE(titles(), QStringLiteral("Early,Focus 2"));
    // The document still exists, but a block with this status has to leave the view just as a
    // removed one does.
    phone->update(under("timeBlocks/b1"), Json{{"status", "deleted"}});
    QTRY_COMPARE(titles(), QStringLiteral("Early"));
    // A malformed block is left out; the view goes on.
    phone->set(under("timeBlocks/b2"), parse(block(R"({"blockId": "b2", "title": "Bad",
                               "startAt": {"$timestamp": "2026-03-09T11:00:00.000Z"},
                               "startAtMs": 1773054000000})")));
    // Written after the malformed b2, so once "Late" shows, the view has gone past b2. Waiting for
    // b2 alone would prove nothing, as the titles were "Early" before it and should be "Early"
    // after it.
    phone->set(under("timeBlocks/b3"),
               parse(block(R"({"blockId": "b3", "title": "Late", "startAtMs": 1773057600000})")));
    QTRY_COMPARE(titles(), QStringLiteral("Early,Late"));
    // A real removal of the document this time, where b1 above only changed its status.
    phone->remove(under("timeBlocks/b0"));
    QTRY_COMPARE(titles(), QStringLiteral("Late"));
    // The view must have come through all changes, the malformed block included, without ending in
    // an error.
    QVERIFY2(!blocks.failed(), qPrintable(blocks.errorText()));

    // Needed before back() is called below, as the list of values may still be empty.
    QVERIFY(week.waitForCount(1));
    // A week without a document reads as an empty object, not as null or an error.
    QCOMPARE(dump(week.values().back()), QStringLiteral("{}"));
    // The empty list has to arrive as [] and must not be dropped as if the field were missing.
    phone->set(under("weeklyTemplates/2026-03-09"),
               Json{{"weekKey", "2026-03-09"}, {"dontForget", "keys"}, {"top3", Json::array()}});
    QTRY_COMPARE(dump(week.values().back()),
                 QStringLiteral(R"({"dontForget":"keys","top3":[],"weekKey":"2026-03-09"})"));
    phone->update(under("weeklyTemplates/2026-03-09"),
                  Json{{"dontForget", Json{{"$delete", true}}}});
    QTRY_COMPARE(dump(week.values().back()),
                 QStringLiteral(R"({"top3":[],"weekKey":"2026-03-09"})"));
    // The view outlives its document: it goes back to the empty object it started with and does
    // not end.
    phone->remove(under("weeklyTemplates/2026-03-09"));
    QTRY_COMPARE(dump(week.values().back()), QStringLiteral("{}"));
    QVERIFY2(!week.failed(), qPrintable(week.errorText()));
  }
};

// Checks what the tests need in order of cost: the environment variable, then the Node.js client,
// then an answer from the emulator. Each failure leaves through withoutService() with its own
// reason, before any test has run.
int main(int argc, char** argv) {
  // Has to exist before the client and the tests, whose waits depend on Qt's event processing.
  QCoreApplication app(argc, argv);
  const QString missing = vt::test::unsetVariable({"FIRESTORE_EMULATOR_HOST"});
  if (!missing.isEmpty()) return vt::test::withoutService(missing);
  PhoneClient client(QStringLiteral(VT_PHONE_CLIENT_SCRIPT), QStringLiteral(VT_NODE_MODULES),
                     kProject);
  // Covers a client that could not be started, which is told apart from an emulator that does not
  // answer.
  if (!client.startError().isEmpty()) return vt::test::withoutService(client.startError());
  // A set variable does not show that anything listens at that address, so one read is tried. Its
  // result does not matter, nor whether the document exists; only an exception counts.
  try {
    (void)client.read(QStringLiteral("probe/probe"));
  } catch (const std::exception& error) {
    return vt::test::withoutService(QStringLiteral("the Firestore emulator does not answer: ") +
                                    QString::fromUtf8(error.what()));
  }
  // `client` is declared before `test` and so is destroyed after it, which keeps the pointer valid
  // for as long as the tests can use it.
  phone = &client;
  FirestoreInteropTest test;
  // qExec gives the number of failed tests, so the exit code is zero only when none failed.
  return QTest::qExec(&test, argc, argv);
}

#include "firestore_interop_test.moc"
