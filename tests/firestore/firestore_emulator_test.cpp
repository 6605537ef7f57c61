// Interop of the gRPC client with the Cloud Firestore emulator named by FIRESTORE_EMULATOR_HOST
// (scripts/test.sh starts it). Under CI=true a missing or silent emulator fails the test.

#include "platform/firebase/firestore/auto_id.h"
#include "platform/firebase/firestore/firestore.h"
#include "platform/firebase/firestore/firestore_error.h"
#include "platform/firebase/firestore/grpc_firestore.h"
#include "tests/firestore/cut_stream_refusal.h"
#include "tests/firestore/snapshot_text.h"
#include "tests/firestore/tcp_relay.h"
#include "tests/support/service_gate.h"
#include "tests/support/wait.h"

#include <QElapsedTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>
#include <set>

// Lets the test data tables carry these types as columns, for addColumn() and QFETCH.
Q_DECLARE_METATYPE(vt::firestore::Value)
Q_DECLARE_METATYPE(vt::firestore::ValueMap)

using namespace vt::firestore;
using vt::test::changes;
using vt::test::ids;
using vt::test::wait;

namespace {

// Whole documents are compared as JSON text, so that an unexpected extra field fails a test just
// as a missing one does. The expected strings list their keys in alphabetical order.
QString json(const ValueMap& map) { return QString::fromStdString(Value::mapToJson(map).dump()); }

// Records what a stream delivers.
template <typename T>
struct Recorder {
  std::vector<T> values;
  std::vector<QString> errors;
  // Declared last and so destroyed first, before the vectors that its callbacks append to.
  vt::Subscription subscription;

  // The callbacks capture this, so a Recorder must stay where it is once it listens. Stream errors
  // are kept as text and do not end the test by themselves; each test checks that there were none.
  void listen(const vt::Stream<T>& stream) {
    subscription =
        stream.listen([this](const T& value) { values.push_back(value); },
                      [this](std::exception_ptr e) { errors.push_back(vt::describeError(e)); });
  }
  [[nodiscard]] QString firstError() const { return errors.empty() ? QString() : errors.front(); }
};

}  // namespace

// Tests write through db_, or through otherClient_ when the change has to come from a second
// client, and read back or listen to see the effect. Those that cut or stall a connection build
// one more client behind a TcpRelay, so that their direct writes still get through. Apart from the
// test that writes the user document itself, the tests use collections of their own below it, and
// so do not disturb each other's results.
class FirestoreEmulatorTest : public QObject {
  Q_OBJECT

 private:
  std::shared_ptr<Firestore> db_;
  std::shared_ptr<Firestore> otherClient_;
  // Every run writes under its own user document, so runs against one emulator do not meet.
  QString user_;
  // The data rows of queriesFilterAndOrder() only read, so the first row to run writes the
  // documents and the others share them.
  bool querySeeded_ = false;
  // Gives each data row a document of its own, so that no row sees fields left by another. Two
  // tests share the counter: in a full run the seven deletion rows take 1 to 7 and the timestamp
  // rows go on from 8.
  int rows_ = 0;

  // The emulator's own token ("owner"), as the official server SDKs send it.
  static FirestoreSettings settings() {
    // The token provider ignores its argument and gives the same token every time. Tests that go
    // through a relay take these settings and replace the host.
    return FirestoreSettings::forProject(
        QStringLiteral("demo-vantrel"),
        [](bool) -> QCoro::Task<QString> { co_return QStringLiteral("owner"); });
  }

  std::shared_ptr<Firestore> connect() { return createGrpcFirestore(settings()); }

  // A write of the test's own client. A test that cuts or stalls another client's streams can
  // have the emulator refuse it for the cut stream: it is sent again then.
  void write(const QString& path, const ValueMap& fields, SetMode mode = SetMode::overwrite) {
    // The map is copied inside the lambda because the lambda can run more than once, and each
    // sending needs all the fields.
    vt::test::sendAgainWhileRefusedForACutStream(
        [&] { wait(db_->doc(path).set(ValueMap(fields), mode)); });
  }

 private slots:
  void initTestCase() {
    const QString missing = vt::test::unsetVariable({"FIRESTORE_EMULATOR_HOST"});
    if (!missing.isEmpty()) VT_WITHOUT_SERVICE(missing);
    db_ = connect();
    otherClient_ = connect();
    // The random id keeps this run's data apart from whatever earlier runs left in the same
    // emulator.
    user_ = QStringLiteral("users/") + autoId();
    try {
      (void)wait(db_->doc(user_).get(), 5000);
    } catch (const std::exception& error) {
      VT_WITHOUT_SERVICE(QStringLiteral("the Firestore emulator at ") +
                         qEnvironmentVariable("FIRESTORE_EMULATOR_HOST") +
                         QStringLiteral(" does not answer: ") + QString::fromUtf8(error.what()));
    }
  }

  // Reading a document that was never written is no error: it gives a snapshot whose exists() is
  // false. doc() without a name makes up the 20-character id before anything is sent.
  void readingReportsExistence() {
    const DocumentReference ref = db_->collection(user_ + "/timeBlocks").doc();
    QCOMPARE(ref.id().size(), 20);
    QVERIFY(!wait(ref.get()).exists());
    write(ref.path(), ValueMap{{"blockId", ref.id()}});
    const DocumentSnapshot snapshot = wait(ref.get());
    QVERIFY(snapshot.exists());
    QCOMPARE(snapshot.get("blockId")->asQString(), ref.id());
  }

  // A merge goes down into nested maps but not into arrays: settings.nested keeps x and gains y,
  // while habitItems changes from [1, 2] to [3] as a whole.
  void mergeWriteKeepsOtherFieldsAndMergesNestedMaps() {
    const QString path = user_;
    write(path, ValueMap{{"uid", "u1"},
                         {"email", "a@b.c"},
                         {"settings", ValueMap{{"a", 1}, {"nested", ValueMap{{"x", 1}}}}},
                         {"habitItems", ValueArray{Value(1), Value(2)}}});
    write(path,
          ValueMap{{"settings", ValueMap{{"b", 2}, {"nested", ValueMap{{"y", 2}}}}},
                   {"habitItems", ValueArray{Value(3)}}},
          SetMode::merge);
    const DocumentSnapshot snapshot = wait(db_->doc(path).get());
    QCOMPARE(json(snapshot.data()),
             QStringLiteral(R"({"email":"a@b.c","habitItems":[3],)"
                            R"("settings":{"a":1,"b":2,"nested":{"x":1,"y":2}},"uid":"u1"})"));
  }

  void serverTimestampIsSetByTheService() {
    const QString path = user_ + "/sleep/2024-01-01";
    write(path, ValueMap{{"date", "2024-01-01"}, {"updatedAt", Value::serverTimestamp()}},
          SetMode::merge);
    const DocumentSnapshot snapshot = wait(db_->doc(path).get());
    const Value* at = snapshot.get("updatedAt");
    QVERIFY(at != nullptr && at->isTimestamp());
    // The service's clock is compared with this machine's, so a difference of up to a minute is
    // allowed.
    QVERIFY(qAbs(at->asTimestamp().toMillis() - QDateTime::currentMSecsSinceEpoch()) < 60000);
  }

  void batchOf500IsAcceptedAnd501IsRefusedBeforeSending() {
    WriteBatch accepted = db_->batch();
    for (int i = 0; i < kMaxWritesPerBatch; ++i) {
      accepted.set(db_->doc(user_ + "/timeBlocks500/b" + QString::number(i)), ValueMap{{"i", i}},
                   SetMode::merge);
    }
    wait(accepted.commit());
    // The read happens after the commit was confirmed, so all 500 documents must be there.
    QCOMPARE(wait(db_->collection(user_ + "/timeBlocks500").get()).size(), std::size_t(500));

    WriteBatch refused = db_->batch();
    // One write more than the limit, each to a different document, so the batch cannot shrink by
    // joining writes to the same one.
    for (int i = 0; i < kMaxWritesPerBatch + 1; ++i) {
      refused.set(db_->doc(user_ + "/timeBlocks501/b" + QString::number(i)), ValueMap{{"i", i}});
    }
    try {
      wait(refused.commit());
      QFAIL("a batch of 501 writes was committed");
    } catch (const FirestoreError& error) {
      // QFAIL above returns from the test, so this handler decides the outcome: the refusal must
      // be a FirestoreError with exactly this code. Another type of exception is not caught here.
      QCOMPARE(QString::fromStdString(error.code()), QStringLiteral("invalid-argument"));
    }
    // A refused batch leaves nothing behind, not even its first 500 writes.
    QVERIFY(wait(db_->collection(user_ + "/timeBlocks501").get()).empty());
  }

  void queriesFilterAndOrder_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("op");
    QTest::addColumn<Value>("operand");
    QTest::addColumn<int>("direction");  // -1: no ordering
    QTest::addColumn<int>("limit");      // 0: none
    QTest::addColumn<QStringList>("expected");
    // Operators and directions travel through the table as ints, which leaves -1 free to mean that
    // no ordering is asked for; the test casts them back.
    const int ge = int(Query::Op::greaterThanOrEqual);
    const int eq = int(Query::Op::equal);
    const int asc = int(Query::Direction::ascending);
    const int desc = int(Query::Direction::descending);
    // The operand equals the startAtMs of b, so this row checks that the bound is inclusive: b
    // stays in, and a, one hour earlier, stays out.
    QTest::newRow("range from, ascending")
        << "startAtMs" << ge << Value(1704067200000) << asc << 0 << QStringList{"b", "c", "d"};
    QTest::newRow("range from, descending")
        << "startAtMs" << ge << Value(1704067200000) << desc << 0 << QStringList{"d", "c", "b"};
    QTest::newRow("range with limit")
        << "startAtMs" << ge << Value(0) << asc << 2 << QStringList{"a", "b"};
    // Documents a and d have the category "work". The order is still by startAtMs, and d is the
    // later one, so descending gives d, a.
    QTest::newRow("equality, ordered")
        << "category" << eq << Value("work") << desc << 0 << QStringList{"d", "a"};
    // Only c has priority 5, so the result is definite without an ordering.
    QTest::newRow("equality on an integer")
        << "priority" << eq << Value(5) << -1 << 0 << QStringList{"c"};
  }
  void queriesFilterAndOrder() {
    QFETCH(QString, field);
    QFETCH(int, op);
    QFETCH(Value, operand);
    QFETCH(int, direction);
    QFETCH(int, limit);
    QFETCH(QStringList, expected);
    const QString collection = user_ + "/queryBlocks";
    if (!querySeeded_) {
      struct Row {
        const char* id;
        std::int64_t startAtMs;
        const char* category;
        int priority;
      };
      // Written out of id order, so that the ordering comes from the query.
      const Row rows[] = {{"c", 1704070800000, "rest", 5},
                          {"a", 1704063600000, "work", 1},
                          {"d", 1704074400000, "work", 2},
                          {"b", 1704067200000, "study", 3}};
      for (const Row& row : rows) {
        write(collection + "/" + row.id, ValueMap{{"startAtMs", row.startAtMs},
                                                  {"category", row.category},
                                                  {"priority", row.priority}});
      }
      querySeeded_ = true;
    }
    // The query methods return the extended query, so each result has to be assigned back or the
    // ordering or limit would be lost.
    Query query = db_->collection(collection).where(field.toStdString(), Query::Op(op), operand);
    if (direction >= 0) query = query.orderBy("startAtMs", Query::Direction(direction));
    if (limit > 0) query = query.limit(limit);
    QCOMPARE(ids(wait(query.get())), expected);
  }

  // The listener must first report what is already there, then each change as a difference from
  // the snapshot before it, with the full ordered result beside it.
  void queryListenerDeliversAChangeByAnotherClient() {
    const QString collection = user_ + "/liveBlocks";
    write(collection + "/a", ValueMap{{"startAtMs", 10}, {"title", "A"}});
    const Query query = db_->collection(collection)
                            .where("startAtMs", Query::Op::greaterThanOrEqual, 0)
                            .orderBy("startAtMs");
    std::vector<QuerySnapshot> snapshots;
    std::vector<QString> errors;
    vt::Subscription subscription = query.snapshots().listen(
        [&](const QuerySnapshot& s) { snapshots.push_back(s); },
        [&](std::exception_ptr e) { errors.push_back(vt::describeError(e)); });
    QVERIFY(QTest::qWaitFor([&] { return snapshots.size() == 1; }));
    QCOMPARE(changes(snapshots[0]), QStringList{"added:a"});

    ValueMap added{{"startAtMs", 5}, {"title", "B"}};
    wait(otherClient_->doc(collection + "/b").set(added));
    QVERIFY(QTest::qWaitFor([&] { return snapshots.size() == 2; }));
    // The new b starts at 5 and a at 10, so b comes first although it was added later.
    QCOMPARE(ids(snapshots[1]), (QStringList{"b", "a"}));
    QCOMPARE(changes(snapshots[1]), QStringList{"added:b"});

    ValueMap renamed{{"title", "A2"}};
    wait(otherClient_->doc(collection + "/a").set(renamed, SetMode::merge));
    // Waits for the change itself, not for an exact count, so a further snapshot in between would
    // not fail the test.
    QVERIFY(QTest::qWaitFor([&] {
      return snapshots.size() >= 3 && changes(snapshots.back()) == QStringList{"modified:a"};
    }));
    // The merge left startAtMs alone, so a is still second, behind b.
    QCOMPARE(snapshots.back().docs[1].get("title")->asQString(), QStringLiteral("A2"));
    QVERIFY2(errors.empty(), errors.empty() ? "" : qPrintable(errors.front()));
  }

  void singleDocumentReads() {
    const DocumentReference ref = db_->doc(user_ + "/settings/reads");
    const DocumentSnapshot missing = wait(ref.get());
    QVERIFY(!missing.exists());
    // Even the snapshot of a missing document knows its path, and its data is an empty map.
    QCOMPARE(missing.path(), ref.path());
    QVERIFY(missing.data().empty());

    write(ref.path(), ValueMap{{"theme", "dark"}});
    const DocumentSnapshot first = wait(ref.get());
    QVERIFY(first.exists());
    QCOMPARE(first.path(), ref.path());
    QCOMPARE(json(first.data()), QStringLiteral(R"({"theme":"dark"})"));
    QVERIFY(first.createTime().seconds > 0);
    // One write has made the document so far, so both times are that write's commit time.
    QCOMPARE(first.updateTime(), first.createTime());

    write(ref.path(), ValueMap{{"theme", "light"}}, SetMode::merge);
    const DocumentSnapshot second = wait(ref.get());
    // A later write moves the update time forward and leaves the creation time as it was.
    QCOMPARE(second.createTime(), first.createTime());
    QVERIFY(first.updateTime() < second.updateTime());
    QCOMPARE(second.get("theme")->asQString(), QStringLiteral("light"));
  }

  void wholeDocumentWriteReplacesTheDocument() {
    const QString path = user_ + "/dailyEntries/2024-01-02";
    write(path, ValueMap{{"title", "A"},
                         {"notes", "n"},
                         {"settings", ValueMap{{"a", 1}, {"b", 2}}},
                         {"list", ValueArray{Value(1), Value(2)}}});
    // Without a merge nothing of the old document survives, not even inside a map that is written
    // again: settings loses b, and notes and list are gone.
    write(path, ValueMap{{"title", "B"}, {"settings", ValueMap{{"a", 3}}}});
    QCOMPARE(json(wait(db_->doc(path).get()).data()),
             QStringLiteral(R"({"settings":{"a":3},"title":"B"})"));
    // An empty map replaces the fields with none. That is not a deletion: the document still
    // exists.
    write(path, ValueMap{});
    const DocumentSnapshot emptied = wait(db_->doc(path).get());
    QVERIFY(emptied.exists());
    QVERIFY(emptied.data().empty());
  }

  void fieldDeletionThroughTheMask_data() {
    QTest::addColumn<ValueMap>("before");
    QTest::addColumn<ValueMap>("change");
    QTest::addColumn<QString>("after");
    const Value gone = Value::deleteField();
    QTest::newRow("top-level field") << ValueMap{{"displayName", "Kim"}, {"email", "e"}}
                                     << ValueMap{{"displayName", gone}} << R"({"email":"e"})";
    // Only settings.a may be named in the mask. Naming settings as a whole would take b with it.
    QTest::newRow("nested field, siblings kept")
        << ValueMap{{"settings", ValueMap{{"a", 1}, {"b", 2}}}}
        << ValueMap{{"settings", ValueMap{{"a", gone}}}} << R"({"settings":{"b":2}})";
    // A date begins with a digit and contains hyphens, so it is no simple field name, and
    // Firestore wants it quoted in a field path.
    QTest::newRow("entry keyed by a date")
        << ValueMap{{"habitChecks", ValueMap{{"2024-01-01", true}, {"2024-01-02", true}}}}
        << ValueMap{{"habitChecks", ValueMap{{"2024-01-01", gone}}}}
        << R"({"habitChecks":{"2024-01-02":true}})";
    // The document holds both a field whose name is "a.b" and a field b inside the map a. Only the
    // first may go; an unquoted path would reach the second.
    QTest::newRow("name with a dot") << ValueMap{{"a.b", 1}, {"a", ValueMap{{"b", 2}}}}
                                     << ValueMap{{"a.b", gone}} << R"({"a":{"b":2}})";
    QTest::newRow("beside a change and an addition")
        << ValueMap{{"x", 1}, {"y", 2}} << ValueMap{{"x", gone}, {"y", 3}, {"z", 4}}
        << R"({"y":3,"z":4})";
    // The map outlives its last field and remains as an empty map.
    QTest::newRow("last field of a map")
        << ValueMap{{"m", ValueMap{{"only", 1}}}, {"k", 0}}
        << ValueMap{{"m", ValueMap{{"only", gone}}}} << R"({"k":0,"m":{}})";
    // Deleting a field that is not there is no error and leaves the document unchanged.
    QTest::newRow("missing field")
        << ValueMap{{"x", 1}} << ValueMap{{"gone", gone}} << R"({"x":1})";
  }
  void fieldDeletionThroughTheMask() {
    QFETCH(ValueMap, before);
    QFETCH(ValueMap, change);
    QFETCH(QString, after);
    const QString path = user_ + "/deletions/" + QString::number(++rows_);
    write(path, before);
    write(path, change, SetMode::merge);
    QCOMPARE(json(wait(db_->doc(path).get()).data()), after);
  }

  void severalServerTimestampsInOneWrite_data() {
    QTest::addColumn<bool>("merge");
    QTest::addColumn<ValueMap>("fields");
    QTest::addColumn<QStringList>("timestamps");
    QTest::addColumn<QString>("others");  // the other fields afterwards
    const Value now = Value::serverTimestamp();
    QTest::newRow("whole write, two fields")
        << false << ValueMap{{"createdAt", now}, {"updatedAt", now}, {"title", "t"}}
        << QStringList{"createdAt", "updatedAt"} << R"({"title":"t"})";
    // The two sync fields take different ways: at is set by the service and by comes from the
    // client. Both must land in the same map, beside the kept field that was there before.
    QTest::newRow("merge, top level and nested")
        << true << ValueMap{{"updatedAt", now}, {"sync", ValueMap{{"at", now}, {"by", "c"}}}}
        << QStringList{"updatedAt", "sync.at"} << R"({"kept":1,"sync":{"by":"c"}})";
    // The merge carries no ordinary field at all, only timestamps, and must still leave the
    // existing field in place.
    QTest::newRow("merge, timestamps only")
        << true << ValueMap{{"createdAt", now}, {"updatedAt", now}}
        << QStringList{"createdAt", "updatedAt"} << R"({"kept":1})";
    // m holds nothing but a timestamp. Once the test has taken m.c out, an empty m has to remain.
    QTest::newRow("whole write, three fields and nothing else")
        << false << ValueMap{{"a", now}, {"b", now}, {"m", ValueMap{{"c", now}}}}
        << QStringList{"a", "b", "m.c"} << R"({"m":{}})";
  }
  void severalServerTimestampsInOneWrite() {
    QFETCH(bool, merge);
    QFETCH(ValueMap, fields);
    QFETCH(QStringList, timestamps);
    QFETCH(QString, others);
    const QString path = user_ + "/timestamps/" + QString::number(++rows_);
    // This field tells the two modes apart: a merge keeps it, a whole write drops it, as the
    // expected strings show.
    write(path, ValueMap{{"kept", 1}});
    write(path, fields, merge ? SetMode::merge : SetMode::overwrite);
    const DocumentSnapshot snapshot = wait(db_->doc(path).get());
    // The timestamps vary from run to run, so they are checked one by one and erased from this
    // copy; the rest can then be compared as fixed text.
    ValueMap rest = snapshot.data();
    std::optional<Timestamp> first;
    for (const QString& dotted : timestamps) {
      const Value* at = snapshot.get(dotted.toStdString());
      QVERIFY2(at != nullptr && at->isTimestamp(), qPrintable(dotted));
      // Every one is the commit time, which is the document's update time.
      // All of them the one time of the request, at most the commit time.
      if (!first) first = at->asTimestamp();
      // Each timestamp must equal the first one found: a single write may not set different times.
      QCOMPARE(at->asTimestamp(), *first);
      QVERIFY(*first <= snapshot.updateTime());
      QVERIFY(qAbs(first->toMillis() - QDateTime::currentMSecsSinceEpoch()) < 60000);
      const QStringList segments = dotted.split(QLatin1Char('.'));
      // Walks to the map that holds the last segment. For "sync.at" it steps into sync and erases
      // at, which leaves {"by":"c"}.
      ValueMap* parent = &rest;
      for (qsizetype i = 0; i + 1 < segments.size(); ++i) {
        parent = &parent->at(segments[i].toStdString()).asMap();
      }
      parent->erase(segments.back().toStdString());
    }
    QCOMPARE(json(rest), others);
  }

  void documentListenerFollowsCreationAndChanges() {
    const QString path = user_ + "/deletionRequests/live";
    Recorder<DocumentSnapshot> recorder;
    recorder.listen(db_->doc(path).snapshots());
    QVERIFY(QTest::qWaitFor([&] { return recorder.values.size() == 1; }));
    // A listener on a missing document is answered too, with a snapshot that does not exist, so a
    // caller can tell "absent" from "not loaded yet".
    QVERIFY(!recorder.values[0].exists());
    wait(otherClient_->doc(path).set(ValueMap{{"status", "pending"}}));
    QVERIFY(QTest::qWaitFor([&] { return recorder.values.size() == 2; }));
    QCOMPARE(recorder.values[1].get("status")->asQString(), QStringLiteral("pending"));
    wait(otherClient_->doc(path).set(ValueMap{{"status", "done"}}, SetMode::merge));
    QVERIFY(QTest::qWaitFor([&] { return recorder.values.size() == 3; }));
    QCOMPARE(recorder.values[2].get("status")->asQString(), QStringLiteral("done"));
    QVERIFY2(recorder.errors.empty(), qPrintable(recorder.firstError()));
  }

  void queryListenerReportsAdditionsChangesAndRemovals() {
    const QString collection = user_ + "/rangeBlocks";
    write(collection + "/a", ValueMap{{"startAtMs", 10}});
    write(collection + "/b", ValueMap{{"startAtMs", 20}});
    // Lies outside the filter from the start and must never show up, neither in the first snapshot
    // nor as a removal.
    write(collection + "/early", ValueMap{{"startAtMs", -1}});
    Recorder<QuerySnapshot> recorder;
    recorder.listen(db_->collection(collection)
                        .where("startAtMs", Query::Op::greaterThanOrEqual, 0)
                        .orderBy("startAtMs")
                        .snapshots());
    QVERIFY(QTest::qWaitFor([&] { return recorder.values.size() == 1; }));
    QCOMPARE(changes(recorder.values[0]), (QStringList{"added:a", "added:b"}));

    // Moves a from 10 to 30, behind b at 20. A change of place is reported as one modification,
    // not as a removal and an addition.
    wait(otherClient_->doc(collection + "/a").set(ValueMap{{"startAtMs", 30}}, SetMode::merge));
    QVERIFY(QTest::qWaitFor([&] { return recorder.values.size() == 2; }));
    QCOMPARE(ids(recorder.values[1]), (QStringList{"b", "a"}));
    QCOMPARE(changes(recorder.values[1]), (QStringList{"modified:a"}));

    // Documents that stop matching leave the results.
    wait(otherClient_->doc(collection + "/b").set(ValueMap{{"startAtMs", -2}}));
    QVERIFY(QTest::qWaitFor([&] { return recorder.values.size() == 3; }));
    QCOMPARE(changes(recorder.values[2]), (QStringList{"removed:b"}));
    // oldIndex is the position in the previous snapshot, where the order was b, a.
    QCOMPARE(recorder.values[2].changes[0].oldIndex, 0);
    wait(otherClient_->doc(collection + "/a").set(ValueMap{{"startAtMs", -5}}));
    QVERIFY(QTest::qWaitFor([&] { return recorder.values.size() == 4; }));
    QCOMPARE(changes(recorder.values[3]), (QStringList{"removed:a"}));
    // When the last match leaves, the listener still gets a snapshot, with no documents and the
    // removal as its change.
    QVERIFY(recorder.values[3].docs.empty());
    QVERIFY2(recorder.errors.empty(), qPrintable(recorder.firstError()));
  }

  // A write committed by another client while a listener is still being set up reaches the
  // listener: either in its first snapshot or in a later one. A liveness bound, not a speed one.
  void queryListenerDeliversAWriteMadeAsItStarts_data() {
    QTest::addColumn<bool>("freshListenerClient");
    QTest::newRow("listener on a connected client") << false;
    QTest::newRow("listener on a new client") << true;
  }
  void queryListenerDeliversAWriteMadeAsItStarts() {
    QFETCH(bool, freshListenerClient);
    constexpr int kRuns = 30;
    QStringList missed;
    for (int run = 0; run < kRuns; ++run) {
      // A new client has to connect as well as listen, so the write meets an earlier stage of the
      // setup than on db_, which is connected already.
      std::shared_ptr<Firestore> listener = freshListenerClient ? connect() : db_;
      // Each run needs an untouched collection, or the x of an earlier run would pass for this
      // one's. Names come out like "startRace0_12".
      const QString collection = user_ + "/startRace" + QString::number(freshListenerClient) +
                                 QStringLiteral("_") + QString::number(run);
      Recorder<QuerySnapshot> recorder;
      // There is deliberately no wait between listening and writing: the gap between the two is
      // what is tested.
      recorder.listen(listener->collection(collection).snapshots());
      wait(otherClient_->doc(collection + "/x").set(ValueMap{{"run", run}}));
      const bool delivered = QTest::qWaitFor(
          [&] {
            // An empty first snapshot followed by x is as good as x at once, so only the latest
            // result counts.
            return !recorder.values.empty() && ids(recorder.values.back()) == QStringList{"x"};
          },
          20000);
      // Misses are collected instead of ending the test, so that a failure shows how many of the
      // 30 runs were hit, and which.
      if (!delivered) missed << QString::number(run);
      QVERIFY2(recorder.errors.empty(), qPrintable(recorder.firstError()));
    }
    QVERIFY2(missed.isEmpty(), qPrintable(QStringLiteral("the write never reached the listener in "
                                                         "runs ") +
                                          missed.join(QStringLiteral(", "))));
  }

  // The emulator answers a resumed target by resetting it and sending every document again:
  // the listener reports only what changed while it was away.
  void droppedStreamResumesWithOnlyTheChanges() {
    vt::test::TcpRelay relay(qEnvironmentVariable("FIRESTORE_EMULATOR_HOST"));
    FirestoreSettings relayed = settings();
    relayed.host = relay.host();
    // Short retry delays keep the wait for the new stream brief once the relay is open again.
    relayed.listenRetryInitialDelay = std::chrono::milliseconds(50);
    relayed.listenRetryMaxDelay = std::chrono::milliseconds(400);
    std::shared_ptr<Firestore> client = createGrpcFirestore(relayed);

    const QString collection = user_ + "/resumed";
    for (const char* id : {"a", "b", "c"}) {
      // Gives a, b and c the positions 0, 1 and 2.
      write(collection + "/" + id, ValueMap{{"hours", 7}, {"startAtMs", id[0] - 'a'}});
    }
    Recorder<QuerySnapshot> recorder;
    recorder.listen(client->collection(collection)
                        .where("startAtMs", Query::Op::greaterThanOrEqual, 0)
                        .orderBy("startAtMs")
                        .snapshots());
    QVERIFY(QTest::qWaitFor([&] { return recorder.values.size() == 1; }));
    QCOMPARE(ids(recorder.values[0]), (QStringList{"a", "b", "c"}));

    relay.setOpen(false);
    vt::test::spin(200);
    // These writes go through db_, which does not use the relay, so the service takes them while
    // the listener is cut off. They cover the three kinds of change: b is modified, c drops out of
    // the filter at -1, and d is added at position 3.
    write(collection + "/b", ValueMap{{"hours", 8.5}}, SetMode::merge);
    write(collection + "/c", ValueMap{{"startAtMs", -1}}, SetMode::merge);
    write(collection + "/d", ValueMap{{"hours", 6}, {"startAtMs", 3}});
    // The listener must not have heard of them yet; otherwise the cut was not effective and the
    // test would prove nothing.
    QCOMPARE(recorder.values.size(), std::size_t(1));
    const int relayedBefore = relay.relayed();
    relay.setOpen(true);

    QVERIFY(QTest::qWaitFor(
        [&] {
          return ids(recorder.values.back()) == QStringList{"a", "b", "d"};
        },
        15000));
    QVERIFY(relay.relayed() > relayedBefore);
    // The changes may arrive in one snapshot or in several, so they are gathered from all
    // snapshots after the first and sorted. The exact match also shows that the unchanged a is not
    // reported and that nothing is reported twice.
    QStringList all;
    for (std::size_t i = 1; i < recorder.values.size(); ++i) all << changes(recorder.values[i]);
    all.sort();
    QCOMPARE(all, (QStringList{"added:d", "modified:b", "removed:c"}));
    // With a, b, d as the result, index 1 is b.
    QCOMPARE(recorder.values.back().docs[1].get("hours")->asDouble(), 8.5);
    QVERIFY2(recorder.errors.empty(), qPrintable(recorder.firstError()));
  }

  // A changes listen in parts: a large first delivery comes in parts of at most the part size
  // as it arrives, read on only while the listener holds fewer than two of them (also when it
  // holds them longer than the stall timeout: that is no stall), then the consistent point's
  // snapshot (not partial, with the point to resume from) completes it. When the connection is
  // cut while the listener holds its parts, the call ends as the listener lets go of one, and
  // the new stream (which sends everything again) is held back by the part still held and read
  // on as the listener lets go too, naming each document once over all the parts.
  void changesInPartsAreReadAsTheListenerLetsGo_data() {
    QTest::addColumn<bool>("cutWhileHeld");
    QTest::newRow("one stream") << false;
    QTest::newRow("the connection cut while the listener holds parts") << true;
  }
  void changesInPartsAreReadAsTheListenerLetsGo() {
    QFETCH(bool, cutWhileHeld);
    const QString collection = user_ + (cutWhileHeld ? "/partsCut" : "/parts");
    constexpr int kDocs = 1200;
    constexpr std::size_t kPart = 100;
    // A batch takes 500 writes at most, so the 1200 documents go out as 500, 500 and 200.
    for (int start = 0; start < kDocs; start += kMaxWritesPerBatch) {
      WriteBatch batch = db_->batch();
      for (int i = start; i < std::min(kDocs, start + kMaxWritesPerBatch); ++i) {
        batch.set(db_->doc(collection + "/d" + QString::number(i)), ValueMap{{"n", i}},
                  SetMode::overwrite);
      }
      wait(batch.commit());
    }
    vt::test::TcpRelay relay(qEnvironmentVariable("FIRESTORE_EMULATOR_HOST"));
    FirestoreSettings shortStall = settings();
    shortStall.host = relay.host();
    // Much shorter than the 1500 ms for which the parts are held below, so a pause by the listener
    // that was mistaken for a stall would show.
    shortStall.listenStallTimeout = std::chrono::milliseconds(300);
    shortStall.listenRetryInitialDelay = std::chrono::milliseconds(50);
    shortStall.listenRetryMaxDelay = std::chrono::milliseconds(400);
    std::shared_ptr<Firestore> client = createGrpcFirestore(shortStall);
    Recorder<QuerySnapshot> recorder;
    recorder.listen(client->collection(collection).changes({}, kPart));
    QVERIFY(QTest::qWaitFor([&] { return recorder.values.size() >= 2; }, 20000));
    // Collects ids over all the parts, including those from before a cut, so a document that a
    // second stream names again is found out.
    std::set<QString> added;
    int parts = 0;
    bool complete = false;
    // Takes the snapshots up to `keep` from the end and lets go of them.
    const auto letGo = [&](std::size_t keep) {
      // Works from the oldest snapshot on. The recorder's copies are what holds the parts, so
      // erasing one here is what lets the client read on.
      while (recorder.values.size() > keep) {
        const QuerySnapshot& snapshot = recorder.values.front();
        // The complete snapshot ends the first delivery, so nothing may follow it.
        QVERIFY(!complete);
        if (snapshot.partial) {
          ++parts;
          QVERIFY(snapshot.changes.size() <= kPart);
          // A part is not a consistent point and so carries no token; resuming from one could skip
          // documents.
          QVERIFY(snapshot.resumeToken.empty());
        } else {
          complete = true;
          QVERIFY(!snapshot.resumeToken.empty());
        }
        for (const DocumentChange& change : snapshot.changes) {
          QCOMPARE(change.type, DocumentChange::Type::added);
          QVERIFY(added.insert(change.document.id()).second);
        }
        // Must come last in the loop, because snapshot refers to the element that is erased.
        recorder.values.erase(recorder.values.begin());
      }
    };
    if (cutWhileHeld) {
      const int relayedBefore = relay.relayed();
      relay.setOpen(false);
      vt::test::spin(300);
      relay.setOpen(true);
      // The first part is taken; the second is still held.
      letGo(1);
      // The client comes back through the relay only after a part was let go, so the check for a
      // new connection follows letGo(1).
      QVERIFY(QTest::qWaitFor([&] { return relay.relayed() > relayedBefore; }, 15000));
      // The new stream's first part comes while the listener still holds one before it.
      QVERIFY(QTest::qWaitFor([&] { return recorder.values.size() >= 2; }, 15000));
    }
    // Five times the stall timeout, with two parts held.
    vt::test::spin(1500);
    // Still exactly two: no third part was read ahead, and the pause did not start the stream
    // over.
    QCOMPARE(recorder.values.size(), std::size_t(2));

    // A QVERIFY that fails inside letGo() returns from the lambda only, so the wait also looks at
    // currentTestFailed(); otherwise it would run on for the full 30 s.
    QVERIFY(QTest::qWaitFor(
        [&] {
          letGo(0);
          return complete || QTest::currentTestFailed();
        },
        30000));
    QVERIFY(complete);
    QCOMPARE(added.size(), std::size_t(kDocs));
    // 1200 / 100 - 1 = 11. The last hundred documents may come with the completing snapshot, which
    // is not counted as a part.
    QVERIFY(parts >= kDocs / int(kPart) - 1);
    QVERIFY2(recorder.errors.empty(), qPrintable(recorder.firstError()));
  }

  // A connection that stops passing bytes without being closed is noticed, by the keepalive
  // pings or by a write that passed its deadline: the live query listens again over a new
  // connection and writes go through again, once the path passes bytes. (Timeouts shortened so
  // the test runs in seconds.)
  void silentlyDeadConnectionIsReplaced_data() {
    QTest::addColumn<int>("keepaliveMs");
    QTest::newRow("noticed by the keepalive pings") << 1000;
    // With pings an hour apart, and a stall timeout of three hours derived from that, only the
    // write's 3 s deadline can reveal the dead connection in time.
    QTest::newRow("noticed by a passed deadline") << 3600000;
  }
  void silentlyDeadConnectionIsReplaced() {
    QFETCH(int, keepaliveMs);
    vt::test::TcpRelay relay(qEnvironmentVariable("FIRESTORE_EMULATOR_HOST"));
    FirestoreSettings relayed = settings();
    relayed.host = relay.host();
    relayed.listenRetryInitialDelay = std::chrono::milliseconds(50);
    relayed.listenRetryMaxDelay = std::chrono::milliseconds(400);
    relayed.keepaliveTime = std::chrono::milliseconds(keepaliveMs);
    relayed.keepaliveTimeout = std::chrono::milliseconds(1000);
    relayed.connectTimeout = std::chrono::milliseconds(2000);
    // Follows the keepalive time, so that in the second row it cannot step in for the deadline.
    relayed.listenStallTimeout = std::chrono::milliseconds(keepaliveMs * 3);
    relayed.callTimeout = std::chrono::milliseconds(3000);
    std::shared_ptr<Firestore> client = createGrpcFirestore(relayed);

    const QString collection = user_ + "/halfOpen" + QString::number(keepaliveMs);
    write(collection + "/a", ValueMap{{"startAtMs", 1}});
    Recorder<QuerySnapshot> recorder;
    recorder.listen(client->collection(collection).snapshots());
    QVERIFY(QTest::qWaitFor([&] { return !recorder.values.empty(); }));
    QCOMPARE(ids(recorder.values.back()), QStringList{"a"});
    // Past the first snapshot's confirmation, so the stream is the one that will die.
    vt::test::spin(static_cast<int>(relayed.listenConfirmDelay.count()) + 500);

    // Unlike setOpen(false), which cuts the stream, this leaves the connection open and merely
    // passes no bytes, so neither end is told that anything is wrong.
    relay.setStalled(true);
    bool refused = false;
    try {
      wait(client->doc(collection + "/lost").set(ValueMap{{"startAtMs", 9}}), 15000);
    } catch (const FirestoreError&) {
      refused = true;
    }
    // The write must fail instead of waiting for ever. Its failure is also what gives the dead
    // connection away in the second row.
    QVERIFY(refused);
    // Written straight to the emulator while the client is cut off, so the listener can learn of
    // it only after the path has recovered.
    write(collection + "/b", ValueMap{{"startAtMs", 2}});
    vt::test::spin(1000);
    const int relayedBefore = relay.relayed();
    relay.setStalled(false);

    // Started as the path recovers, so the wait for b and the attempts to write c share one span
    // of 30 s.
    QElapsedTimer elapsed;
    elapsed.start();
    QVERIFY(QTest::qWaitFor(
        [&] {
          const QStringList now = ids(recorder.values.back());
          // Looks for b alone and not for an exact list: whether the refused write was applied
          // later is not known to a client whose call ran out of time, so "lost" may or may not be
          // there.
          return now.contains(QStringLiteral("b"));
        },
        30000));
    bool written = false;
    // An early attempt may still fail while the connection is being replaced. Repeating it is
    // harmless, since each attempt sets the same document to the same fields.
    while (!written && elapsed.elapsed() < 30000) {
      try {
        wait(client->doc(collection + "/c").set(ValueMap{{"startAtMs", 3}}), 15000);
        written = true;
      } catch (const FirestoreError&) {
      }
    }
    QVERIFY2(written, "no write went through after the path passed bytes again");
    // Seeing c as well shows that the renewed live query follows new changes and did not merely
    // catch up once.
    QVERIFY(QTest::qWaitFor(
        [&] { return ids(recorder.values.back()).contains(QStringLiteral("c")); }, 10000));
    QVERIFY(relay.relayed() > relayedBefore);
    QVERIFY2(recorder.errors.empty(), qPrintable(recorder.firstError()));
  }

  void numbersKeepTheirKindThroughARoundTrip_data() {
    QTest::addColumn<Value>("value");
    QTest::newRow("integer") << Value(3);
    // Beside the integer 3 above, this shows that a whole-numbered real does not come back as an
    // integer.
    QTest::newRow("real with zero fraction") << Value(3.0);
    QTest::newRow("negative real") << Value(-0.5);
    // Too large for 32 bits, so a narrowed integer anywhere on the way would change it.
    QTest::newRow("millisecond field") << Value(std::int64_t{1704067200123});
    QTest::newRow("zero integer") << Value(0);
    // The second part is in nanoseconds: 123000000 are 123 ms.
    QTest::newRow("timestamp") << Value(Timestamp{1704067200, 123000000});
    QTest::newRow("null") << Value();
    // Kinds must also hold inside maps and lists, where 2 and 2.0 stand next to each other.
    QTest::newRow("nested") << Value(
        ValueMap{{"i", 1}, {"d", 1.0}, {"list", ValueArray{Value(2), Value(2.0), Value(nullptr)}}});
  }
  void numbersKeepTheirKindThroughARoundTrip() {
    QFETCH(Value, value);
    // The row's name serves as the document id, with underscores for spaces, as in
    // values/zero_integer, so that each row has its own document.
    const QString path =
        user_ + "/values/" +
        QString::fromUtf8(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    write(path, ValueMap{{"v", value}});
    const DocumentSnapshot snapshot = wait(db_->doc(path).get());
    QVERIFY(snapshot.get("v") != nullptr);
    // The kind is compared apart from the value, so 3.0 coming back as 3 fails here however ==
    // treats the two.
    QCOMPARE(int(snapshot.get("v")->type()), int(value.type()));
    QVERIFY(*snapshot.get("v") == value);
  }
};

// Provides an application object without a display, which the event loop behind QTest::qWaitFor
// relies on.
QTEST_GUILESS_MAIN(FirestoreEmulatorTest)
#include "firestore_emulator_test.moc"
