// Interop of the gRPC client with the Cloud Firestore emulator named by FIRESTORE_EMULATOR_HOST
// (scripts/test.sh starts it). Under CI=true a missing or silent emulator fails the test.

#include "platform/firebase/firestore/auto_id.h"
#include "platform/firebase/firestore/firestore.h"
#include "platform/firebase/firestore/firestore_error.h"
#include "platform/firebase/firestore/grpc_firestore.h"
#include "tests/firestore/snapshot_text.h"
#include "tests/support/service_gate.h"
#include "tests/support/wait.h"

#include <QElapsedTimer>
#include <QtTest>

#include <functional>
#include <memory>

Q_DECLARE_METATYPE(vt::firestore::Value)

using namespace vt::firestore;
using vt::test::changes;
using vt::test::ids;
using vt::test::wait;

namespace {

QString json(const ValueMap& map) { return QString::fromStdString(Value::mapToJson(map).dump()); }

}  // namespace

class FirestoreEmulatorTest : public QObject {
  Q_OBJECT

 private:
  std::shared_ptr<Firestore> db_;
  std::shared_ptr<Firestore> otherClient_;
  // Every run writes under its own user document, so runs against one emulator do not meet.
  QString user_;
  bool querySeeded_ = false;

  std::shared_ptr<Firestore> connect() {
    return createGrpcFirestore(FirestoreSettings::forProject(
        QStringLiteral("demo-vantrel"),
        [](bool) -> QCoro::Task<QString> { co_return QStringLiteral("owner"); }));
  }

  void write(const QString& path, ValueMap fields, SetMode mode = SetMode::Overwrite) {
    wait(db_->doc(path).set(std::move(fields), mode));
  }

 private slots:
  void initTestCase() {
    const QString missing = vt::test::unsetVariable({"FIRESTORE_EMULATOR_HOST"});
    if (!missing.isEmpty()) VT_WITHOUT_SERVICE(missing);
    db_ = connect();
    otherClient_ = connect();
    user_ = QStringLiteral("users/") + autoId();
    try {
      (void)wait(db_->doc(user_).get(), 5000);
    } catch (const std::exception& error) {
      VT_WITHOUT_SERVICE(QStringLiteral("the Firestore emulator at ") +
                         qEnvironmentVariable("FIRESTORE_EMULATOR_HOST") +
                         QStringLiteral(" does not answer: ") + QString::fromUtf8(error.what()));
    }
  }

  void readingReportsExistence() {
    const DocumentReference ref = db_->collection(user_ + "/timeBlocks").doc();
    QCOMPARE(ref.id().size(), 20);
    QVERIFY(!wait(ref.get()).exists());
    write(ref.path(), ValueMap{{"blockId", ref.id()}});
    const DocumentSnapshot snapshot = wait(ref.get());
    QVERIFY(snapshot.exists());
    QCOMPARE(snapshot.get("blockId")->asQString(), ref.id());
  }

  void mergeWriteKeepsOtherFieldsAndMergesNestedMaps() {
    const QString path = user_;
    write(path, ValueMap{{"uid", "u1"},
                         {"email", "a@b.c"},
                         {"settings", ValueMap{{"a", 1}, {"nested", ValueMap{{"x", 1}}}}},
                         {"habitItems", ValueArray{Value(1), Value(2)}}});
    write(path,
          ValueMap{{"settings", ValueMap{{"b", 2}, {"nested", ValueMap{{"y", 2}}}}},
                   {"habitItems", ValueArray{Value(3)}}},
          SetMode::Merge);
    const DocumentSnapshot snapshot = wait(db_->doc(path).get());
    QCOMPARE(json(snapshot.data()),
             QStringLiteral(R"({"email":"a@b.c","habitItems":[3],)"
                            R"("settings":{"a":1,"b":2,"nested":{"x":1,"y":2}},"uid":"u1"})"));
  }

  void serverTimestampIsSetByTheService() {
    const QString path = user_ + "/sleep/2024-01-01";
    write(path, ValueMap{{"date", "2024-01-01"}, {"updatedAt", Value::serverTimestamp()}},
          SetMode::Merge);
    const DocumentSnapshot snapshot = wait(db_->doc(path).get());
    const Value* at = snapshot.get("updatedAt");
    QVERIFY(at != nullptr && at->isTimestamp());
    QVERIFY(qAbs(at->asTimestamp().toMillis() - QDateTime::currentMSecsSinceEpoch()) < 60000);
  }

  void batchOf500IsAcceptedAnd501IsRefusedBeforeSending() {
    WriteBatch accepted = db_->batch();
    for (int i = 0; i < kMaxWritesPerBatch; ++i) {
      accepted.set(db_->doc(user_ + "/timeBlocks500/b" + QString::number(i)), ValueMap{{"i", i}},
                   SetMode::Merge);
    }
    wait(accepted.commit());
    QCOMPARE(wait(db_->collection(user_ + "/timeBlocks500").get()).size(), std::size_t(500));

    WriteBatch refused = db_->batch();
    for (int i = 0; i < kMaxWritesPerBatch + 1; ++i) {
      refused.set(db_->doc(user_ + "/timeBlocks501/b" + QString::number(i)), ValueMap{{"i", i}});
    }
    try {
      wait(refused.commit());
      QFAIL("a batch of 501 writes was committed");
    } catch (const FirestoreError& error) {
      QCOMPARE(QString::fromStdString(error.code()), QStringLiteral("invalid-argument"));
    }
    QVERIFY(wait(db_->collection(user_ + "/timeBlocks501").get()).empty());
  }

  void queriesFilterAndOrder_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("op");
    QTest::addColumn<Value>("operand");
    QTest::addColumn<int>("direction");  // -1: no ordering
    QTest::addColumn<int>("limit");      // 0: none
    QTest::addColumn<QStringList>("expected");
    const int ge = int(Query::Op::GreaterThanOrEqual);
    const int eq = int(Query::Op::Equal);
    const int asc = int(Query::Direction::Ascending);
    const int desc = int(Query::Direction::Descending);
    QTest::newRow("range from, ascending")
        << "startAtMs" << ge << Value(1704067200000) << asc << 0 << QStringList{"b", "c", "d"};
    QTest::newRow("range from, descending")
        << "startAtMs" << ge << Value(1704067200000) << desc << 0 << QStringList{"d", "c", "b"};
    QTest::newRow("range with limit")
        << "startAtMs" << ge << Value(0) << asc << 2 << QStringList{"a", "b"};
    QTest::newRow("equality, ordered")
        << "category" << eq << Value("work") << desc << 0 << QStringList{"d", "a"};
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
    Query query = db_->collection(collection).where(field.toStdString(), Query::Op(op), operand);
    if (direction >= 0) query = query.orderBy("startAtMs", Query::Direction(direction));
    if (limit > 0) query = query.limit(limit);
    QCOMPARE(ids(wait(query.get())), expected);
  }

  void queryListenerDeliversAChangeByAnotherClient() {
    const QString collection = user_ + "/liveBlocks";
    write(collection + "/a", ValueMap{{"startAtMs", 10}, {"title", "A"}});
    const Query query = db_->collection(collection)
                            .where("startAtMs", Query::Op::GreaterThanOrEqual, 0)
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
    QCOMPARE(ids(snapshots[1]), (QStringList{"b", "a"}));
    QCOMPARE(changes(snapshots[1]), QStringList{"added:b"});

    ValueMap renamed{{"title", "A2"}};
    wait(otherClient_->doc(collection + "/a").set(renamed, SetMode::Merge));
    QVERIFY(QTest::qWaitFor([&] {
      return snapshots.size() >= 3 && changes(snapshots.back()) == QStringList{"modified:a"};
    }));
    QCOMPARE(snapshots.back().docs[1].get("title")->asQString(), QStringLiteral("A2"));
    QVERIFY2(errors.empty(), errors.empty() ? "" : qPrintable(errors.front()));
  }

  void numbersKeepTheirKindThroughARoundTrip_data() {
    QTest::addColumn<Value>("value");
    QTest::newRow("integer") << Value(3);
    QTest::newRow("real with zero fraction") << Value(3.0);
    QTest::newRow("negative real") << Value(-0.5);
    QTest::newRow("millisecond field") << Value(std::int64_t{1704067200123});
    QTest::newRow("zero integer") << Value(0);
    QTest::newRow("timestamp") << Value(Timestamp{1704067200, 123000000});
    QTest::newRow("null") << Value();
    QTest::newRow("nested") << Value(
        ValueMap{{"i", 1}, {"d", 1.0}, {"list", ValueArray{Value(2), Value(2.0), Value(nullptr)}}});
  }
  void numbersKeepTheirKindThroughARoundTrip() {
    QFETCH(Value, value);
    const QString path =
        user_ + "/values/" +
        QString::fromUtf8(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    write(path, ValueMap{{"v", value}});
    const DocumentSnapshot snapshot = wait(db_->doc(path).get());
    QVERIFY(snapshot.get("v") != nullptr);
    QCOMPARE(int(snapshot.get("v")->type()), int(value.type()));
    QVERIFY(*snapshot.get("v") == value);
  }
};

QTEST_GUILESS_MAIN(FirestoreEmulatorTest)
#include "firestore_emulator_test.moc"
