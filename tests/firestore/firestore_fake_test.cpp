// The gRPC client against the in-process fake service: its behaviour under injected faults
// (failed and slow calls, dropped streams, existence filters, target removal, refused tokens) and
// what only the fake can show (the exact writes sent). The service's semantics are shown against
// the Cloud Firestore emulator (firestore_emulator_test).

#include "platform/firebase/firestore/firestore.h"
#include "platform/firebase/firestore/firestore_error.h"
#include "platform/firebase/firestore/grpc_firestore.h"
#include "tests/firestore/fake/fake_firestore.h"
#include "tests/firestore/snapshot_text.h"
#include "tests/support/wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

#include <functional>
#include <memory>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace vt::firestore;
using vt::test::changes;
using vt::test::FakeFirestore;
using vt::test::ids;
using vt::test::wait;

namespace {

// Records what a stream delivers.
template <typename T>
struct Recorder {
  // Snapshots in the order they arrived. Index 0 is the initial result of a listener, so tests
  // read the first later change from index 1.
  std::vector<T> values;
  std::vector<std::string> errorCodes;
  // Declared after the two vectors and therefore destroyed before them, since the callbacks it
  // belongs to write into those vectors.
  vt::Subscription subscription;

  // The callbacks capture this recorder by address, so it must stay where it is, neither moved nor
  // copied, for as long as the subscription can deliver.
  void listen(const vt::Stream<T>& stream) {
    subscription = stream.listen([this](const T& value) { values.push_back(value); },
                                 [this](std::exception_ptr error) {
                                   // An exception_ptr can't be inspected directly; rethrowing it
                                   // inside the handler lets the catch clauses pick out the error
                                   // code.
                                   try {
                                     std::rethrow_exception(error);
                                   } catch (const vt::Error& e) {
                                     errorCodes.push_back(e.code());
                                   } catch (...) {
                                     // An exception of another type still leaves an entry, so a
                                     // test that expects errorCodes to be empty notices it.
                                     errorCodes.emplace_back("?");
                                   }
                                 });
  }
};

// Lets whole maps be compared as text. The expected strings list keys in alphabetical order, not
// in the order written: uid is written before settings below but is compared after it.
QString json(const ValueMap& map) { return QString::fromStdString(Value::mapToJson(map).dump()); }

// A port on 127.0.0.1 that takes connections (the system completes them) and never answers.
class SilentServer {
 public:
  // Binds to port 0 so that the system picks a free port, then reads back which one it was.
  // accept() is never called: the listen backlog alone lets a client connect, after which it hears
  // nothing.
  SilentServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zeroing the structure leaves sin_port at 0, which is what asks the system for a free port.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // The order matters and the chain stops at the first failure: bind takes the port, listen
    // opens it to connections, and getsockname then overwrites address with the port really
    // assigned.
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        ::listen(fd_, 16) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      throw vt::Error(std::string("silent server could not start"));
    }
    // The port comes back in network byte order and has to be converted before it can be printed
    // in host().
    port_ = ntohs(address.sin_port);
  }
  ~SilentServer() { ::close(fd_); }
  // The object owns its descriptor; a copy would close the same number a second time.
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  // In the host:port form that FirestoreSettings::host takes, so a test can point a client here in
  // place of the fake.
  [[nodiscard]] QString host() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace

// Each test function, and each row of a data-driven one, runs between init() and cleanup() with a
// fake and a client of its own. Stored documents, injected faults and counters such as
// listenStreamsOpened() therefore start afresh, and tests can compare them with absolute numbers.
class FirestoreFakeTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<FakeFirestore> fake_;
  // The default client of fake_. Tests that need their own token source or call timeout create
  // another client against the same fake.
  std::shared_ptr<Firestore> db_;

  // Returns once the write has been answered. A failed write throws out of wait(), which the
  // failure tests depend on.
  void write(const QString& path, ValueMap fields, SetMode mode = SetMode::overwrite) {
    wait(db_->doc(path).set(std::move(fields), mode));
  }

  // Reads the fake's own state without going through the client. A missing document and an empty
  // one both come back as an empty map, so tests about absence call document() itself.
  ValueMap stored(const QString& path) { return fake_->document(path).value_or(ValueMap()); }

 private slots:
  void init() {
    fake_ = std::make_unique<FakeFirestore>();
    db_ = fake_->client();
  }

  // The client is released before the service it talks to.
  void cleanup() {
    db_.reset();
    fake_.reset();
  }

  // The second write names just the title, and notes and priority must be gone afterwards: an
  // overwrite replaces the document instead of adding to it.
  void wholeDocumentWriteReplaces() {
    write("users/u1/timeBlocks/b1", ValueMap{{"title", "A"}, {"notes", "n"}, {"priority", 3}});
    write("users/u1/timeBlocks/b1", ValueMap{{"title", "B"}});
    const DocumentSnapshot snapshot = wait(db_->doc("users/u1/timeBlocks/b1").get());
    QVERIFY(snapshot.exists());
    QCOMPARE(json(snapshot.data()), QStringLiteral(R"({"title":"B"})"));
    QVERIFY(!fake_->commits().back().front().merge);
  }

  // A merge replaces leaves, not whole maps. Here settings.a is not mentioned and keeps 1,
  // settings.b goes from 2 to 3 and settings.c is new, while uid stays untouched.
  void mergeWriteSendsEveryLeafAndMergesMaps() {
    write("users/u1", ValueMap{{"uid", "u1"}, {"settings", ValueMap{{"a", 1}, {"b", 2}}}});
    write("users/u1", ValueMap{{"settings", ValueMap{{"b", 3}, {"c", ValueArray{Value(1)}}}}},
          SetMode::merge);
    QCOMPARE(json(stored("users/u1")),
             QStringLiteral(R"({"settings":{"a":1,"b":3,"c":[1]},"uid":"u1"})"));
    // A copy of the record, kept in a local so that the reference taken from it on the next line
    // stays valid.
    const auto commits = fake_->commits();
    const vt::test::RecordedWrite& sent = commits.back().front();
    QVERIFY(sent.merge);
    // The mask has one dotted path per leaf. The array counts as a single leaf, settings.c, and is
    // replaced as a whole; naming settings itself would have wiped settings.a.
    QCOMPARE(sent.mask, (std::vector<std::string>{"settings.b", "settings.c"}));
  }

  // The deletion marker works at the top level and inside a nested map: displayName and settings.a
  // disappear, while settings.b, which the merge does not name, stays 2.
  void fieldDeletionRemovesTheField() {
    write("users/u1", ValueMap{{"displayName", "Kim"}, {"settings", ValueMap{{"a", 1}, {"b", 2}}}});
    write("users/u1",
          ValueMap{{"displayName", Value::deleteField()},
                   {"settings", ValueMap{{"a", Value::deleteField()}}}},
          SetMode::merge);
    QCOMPARE(json(stored("users/u1")), QStringLiteral(R"({"settings":{"b":2}})"));
  }

  void serverTimestampBecomesTheCommitTime() {
    // Taken before the write, so that the commit time can be bracketed between two readings of the
    // clock, with a second of tolerance on either side.
    const qint64 before = QDateTime::currentMSecsSinceEpoch();
    write("users/u1", ValueMap{{"updatedAt", Value::serverTimestamp()}, {"n", 1}}, SetMode::merge);
    const DocumentSnapshot snapshot = wait(db_->doc("users/u1").get());
    const Value* at = snapshot.get("updatedAt");
    // A failed QVERIFY leaves the test function, so the pointer is not dereferenced below when the
    // field is missing.
    QVERIFY(at != nullptr && at->isTimestamp());
    QVERIFY(at->asTimestamp().toMillis() >= before - 1000);
    QVERIFY(at->asTimestamp().toMillis() <= QDateTime::currentMSecsSinceEpoch() + 1000);
  }

  // Reading a document that does not exist is no error: the snapshot still knows its path and id,
  // but has no data.
  void missingDocumentReadsAsAbsent() {
    const DocumentSnapshot snapshot = wait(db_->doc("users/nobody").get());
    QVERIFY(!snapshot.exists());
    QCOMPARE(snapshot.path(), QStringLiteral("users/nobody"));
    QCOMPARE(snapshot.id(), QStringLiteral("nobody"));
    QVERIFY(snapshot.data().empty());
  }

  void failedWriteReachesTheCallerAndWritesNothing() {
    // Status 7 is gRPC's PERMISSION_DENIED; the client must hand it on as the code
    // permission-denied with the service's message unchanged.
    fake_->failNextWrite(7, "Missing or insufficient permissions.");
    try {
      write("users/u1", ValueMap{{"a", 1}});
      QFAIL("the write did not fail");
    } catch (const FirestoreError& error) {
      QCOMPARE(QString::fromStdString(error.code()), QStringLiteral("permission-denied"));
      QCOMPARE(error.message(), QStringLiteral("Missing or insufficient permissions."));
    }
    QVERIFY(!fake_->document("users/u1"));
    // The injected fault is used up by one write, so the same write now goes through and the
    // client is still usable after a failure.
    write("users/u1", ValueMap{{"a", 1}});
    QVERIFY(fake_->document("users/u1"));
  }

  void requestsCarryTheIdToken() {
    // This token source ignores the forced-refresh flag, as the token is accepted at the first
    // attempt throughout.
    auto db =
        fake_->client([](bool) -> QCoro::Task<QString> { co_return QStringLiteral("tok-1"); });
    wait(db->doc("users/u1").set(ValueMap{{"a", 1}}));
    (void)wait(db->doc("users/u1").get());
    (void)wait(db->collection("users").get());
    Recorder<DocumentSnapshot> recorder;
    recorder.listen(db->doc("users/u1").snapshots());
    // The listen call starts in the background. Its first snapshot proves that the service has
    // received it, so the count below is complete.
    QVERIFY(QTest::qWaitFor([&] { return !recorder.values.empty(); }));
    // Four calls, four headers: the write, the document read, the query and the listen stream.
    QCOMPARE(fake_->authorizations(), QStringList(4, QStringLiteral("Bearer tok-1")));
  }

  void refusedTokenOnOneOffCallIsRefreshedOnce_data() {
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("freshTokenAccepted");
    // Three kinds of call, each with the fresh token accepted and refused, give six rows.
    for (const char* call : {"write", "document read", "query"}) {
      QTest::addRow("%s, fresh token accepted", call) << QString::fromLatin1(call) << true;
      QTest::addRow("%s, fresh token refused", call) << QString::fromLatin1(call) << false;
    }
  }
  // The token source first gives out a stale token and, when told to refresh, a fresh one. Either
  // way the call must be sent exactly twice: a second refusal reaches the caller as
  // unauthenticated instead of starting another refresh.
  void refusedTokenOnOneOffCallIsRefreshedOnce() {
    QFETCH(QString, call);
    QFETCH(bool, freshTokenAccepted);
    // Seeded through the default client before a token is required. It gives the document read and
    // the query something to find.
    write("users/u1/sleep/d1", ValueMap{{"hours", 7}});
    int forced = 0;
    auto db = fake_->client([&forced](bool forceRefresh) -> QCoro::Task<QString> {
      if (forceRefresh) ++forced;
      co_return forceRefresh ? QStringLiteral("fresh") : QStringLiteral("stale");
    });
    // The token other is never handed out by the source, so in that case the fresh token is
    // refused as well.
    fake_->requireToken(freshTokenAccepted ? QStringLiteral("fresh") : QStringLiteral("other"));
    // The seeding write has already left a header; the comparison below starts after it.
    const int before = static_cast<int>(fake_->authorizations().size());

    std::string errorCode;
    try {
      if (call == QLatin1String("write")) {
        wait(db->doc("users/u1/sleep/d2").set(ValueMap{{"hours", 8}}));
      } else if (call == QLatin1String("document read")) {
        QVERIFY(wait(db->doc("users/u1/sleep/d1").get()).exists());
      } else {
        QCOMPARE(wait(db->collection("users/u1/sleep").get()).size(), std::size_t(1));
      }
    } catch (const FirestoreError& error) {
      errorCode = error.code();
    }
    QCOMPARE(forced, 1);
    QCOMPARE(fake_->authorizations().mid(before),
             (QStringList{QStringLiteral("Bearer stale"), QStringLiteral("Bearer fresh")}));
    QCOMPARE(QString::fromStdString(errorCode),
             freshTokenAccepted ? QString() : QStringLiteral("unauthenticated"));
    if (call == QLatin1String("write")) {
      // A write refused both times must leave no document behind.
      QCOMPARE(fake_->document("users/u1/sleep/d2").has_value(), freshTokenAccepted);
    }
  }

  void slowAnswerResumesOnTheUiThread() {
    fake_->delayNext(300);
    // The client is passed by value, so the coroutine frame holds its own reference to it across
    // the suspension.
    auto run = [](std::shared_ptr<Firestore> db) -> QCoro::Task<bool> {
      ValueMap fields{{"a", 1}};
      co_await db->doc("c/d").set(std::move(fields));
      // Evaluated after the resumption, so it tells which thread the coroutine continued on and
      // not where it was started.
      co_return QThread::currentThread() == QCoreApplication::instance()->thread();
    };
    QElapsedTimer timer;
    timer.start();
    QVERIFY(wait(run(db_)));
    // Somewhat less than the injected 300 ms, to leave room for timer inaccuracy while still
    // proving that the call really waited.
    QVERIFY(timer.elapsed() >= 250);
  }

  // A service that takes the call and never answers: each one-off call ends at its deadline.
  void oneOffCallEndsAtItsDeadline_data() {
    QTest::addColumn<bool>("silentPort");  // a port that never speaks, else the fake holding calls
    QTest::addColumn<QString>("call");
    // Two ways to get no answer, for three kinds of call: on the silent port a connection opens
    // but no gRPC is spoken, while the fake accepts the call itself and holds it.
    for (const char* call : {"write", "document read", "query"}) {
      QTest::addRow("silent port, %s", call) << true << QString::fromLatin1(call);
      QTest::addRow("unanswered call, %s", call) << false << QString::fromLatin1(call);
    }
  }
  void oneOffCallEndsAtItsDeadline() {
    QFETCH(bool, silentPort);
    QFETCH(QString, call);
    SilentServer silent;
    FirestoreSettings settings = fake_->settings();
    // Short enough to wait out in a test. The timeout is part of the settings, so this needs a
    // client of its own.
    settings.callTimeout = std::chrono::milliseconds(300);
    if (silentPort) {
      settings.host = silent.host();
    } else {
      fake_->answerNever();
    }
    const auto db = createGrpcFirestore(settings);
    QElapsedTimer timer;
    timer.start();
    std::string errorCode;
    QString message;
    try {
      if (call == QLatin1String("write")) {
        wait(db->doc("users/u1/sleep/d1").set(ValueMap{{"hours", 8}}));
      } else if (call == QLatin1String("document read")) {
        (void)wait(db->doc("users/u1/sleep/d1").get());
      } else {
        (void)wait(db->collection("users/u1/sleep").get());
      }
    } catch (const FirestoreError& error) {
      errorCode = error.code();
      message = error.message();
    }
    QCOMPARE(QString::fromStdString(errorCode), QStringLiteral("deadline-exceeded"));
    QVERIFY(!message.isEmpty());
    // The lower bound shows that the deadline ended the call; an immediate failure, such as a
    // refused connection, would return much sooner.
    QVERIFY(timer.elapsed() >= 250);
    if (!silentPort) {
      // Nothing was applied, and calls are answered again once the service answers.
      fake_->answerNever(false);
      QVERIFY(!fake_->document("users/u1/sleep/d1"));
      // The same client is used again, which shows that a call that timed out does not leave it
      // unusable.
      wait(db->doc("users/u1/sleep/d1").set(ValueMap{{"hours", 8}}));
      QVERIFY(wait(db->doc("users/u1/sleep/d1").get()).exists());
    }
  }

  void liveStreamOutlivesTheCallDeadline() {
    FirestoreSettings settings = fake_->settings();
    settings.callTimeout = std::chrono::milliseconds(100);
    const auto db = createGrpcFirestore(settings);
    // Holds one-off calls back; the listen stream is still served, as the snapshots below show.
    fake_->answerNever();
    Recorder<QuerySnapshot> recorder;
    recorder.listen(db->collection("users/u1/sleep").snapshots());
    QVERIFY(QTest::qWaitFor([&] { return recorder.values.size() == 1; }));
    // Five times the call timeout of 100 ms. If the deadline applied to streams, this one would
    // have ended, and the count of opened streams below would exceed one.
    vt::test::spin(500);
    fake_->deliverChange("users/u1/sleep/d1", ValueMap{{"hours", 7}});
    QVERIFY(QTest::qWaitFor([&] { return recorder.values.size() == 2; }));
    QVERIFY(recorder.errorCodes.empty());
    QCOMPARE(fake_->listenStreamsOpened(), 1);

    // A port that never answers: the stream keeps trying instead of failing.
    SilentServer silent;
    settings.host = silent.host();
    Recorder<DocumentSnapshot> silentRecorder;
    // The client is a temporary whose pointer is gone after this statement; the recorder keeps
    // just the subscription, which must still be active at the end.
    silentRecorder.listen(createGrpcFirestore(settings)->doc("users/u1").snapshots());
    vt::test::spin(800);
    QVERIFY(silentRecorder.errorCodes.empty());
    QVERIFY(silentRecorder.subscription.active());
  }

  void queryListenerReportsAdditionsChangesAndRemovals() {
    fake_->deliverChange("users/u1/timeBlocks/a", ValueMap{{"startAtMs", 10}});
    fake_->deliverChange("users/u1/timeBlocks/b", ValueMap{{"startAtMs", 20}});
    // Its value of -1 fails the filter of at least 0, so it must not show up in the first
    // snapshot.
    fake_->deliverChange("users/u1/timeBlocks/early", ValueMap{{"startAtMs", -1}});
    Recorder<QuerySnapshot> recorder;
    recorder.listen(db_->collection("users/u1/timeBlocks")
                        .where("startAtMs", Query::Op::greaterThanOrEqual, 0)
                        .orderBy("startAtMs")
                        .snapshots());
    QVERIFY(QTest::qWaitFor([&] { return recorder.values.size() == 1; }));
    QCOMPARE(changes(recorder.values[0]), (QStringList{"added:a", "added:b"}));

    // Moving a from 10 to 30 puts it behind b at 20. The change is reported as one modification,
    // not as a removal and an addition.
    write("users/u1/timeBlocks/a", ValueMap{{"startAtMs", 30}}, SetMode::merge);
    QVERIFY(QTest::qWaitFor([&] { return recorder.values.size() == 2; }));
    QCOMPARE(ids(recorder.values[1]), (QStringList{"b", "a"}));
    QCOMPARE(changes(recorder.values[1]), (QStringList{"modified:a"}));

    fake_->deliverRemoval("users/u1/timeBlocks/b");
    QVERIFY(QTest::qWaitFor([&] { return recorder.values.size() == 3; }));
    QCOMPARE(changes(recorder.values[2]), (QStringList{"removed:b"}));
    // The index refers to the previous snapshot, where the order was b, a, so b stood at 0.
    QCOMPARE(recorder.values[2].changes[0].oldIndex, 0);

    // A document that stops matching leaves the results.
    fake_->deliverChange("users/u1/timeBlocks/a", ValueMap{{"startAtMs", -5}});
    QVERIFY(QTest::qWaitFor([&] { return recorder.values.size() == 4; }));
    QCOMPARE(changes(recorder.values[3]), (QStringList{"removed:a"}));
    QVERIFY(recorder.values[3].docs.empty());
    QVERIFY(recorder.errorCodes.empty());
  }

  // A listener on a single document reports absence as a snapshot that does not exist, both before
  // creation and after deletion, and not as an error.
  void documentListenerFollowsCreationAndDeletion() {
    Recorder<DocumentSnapshot> recorder;
    recorder.listen(db_->doc("deletionRequests/u1").snapshots());
    QVERIFY(QTest::qWaitFor([&] { return recorder.values.size() == 1; }));
    QVERIFY(!recorder.values[0].exists());
    fake_->deliverChange("deletionRequests/u1", ValueMap{{"status", "pending"}});
    QVERIFY(QTest::qWaitFor([&] { return recorder.values.size() == 2; }));
    QCOMPARE(recorder.values[1].get("status")->asQString(), QStringLiteral("pending"));
    fake_->deliverRemoval("deletionRequests/u1");
    QVERIFY(QTest::qWaitFor([&] { return recorder.values.size() == 3; }));
    QVERIFY(!recorder.values[2].exists());
  }

  // While the stream was down: b changed, c was removed, d was added with 6 hours, e (in another
  // collection) changed. The resumed stream brings only what changed in the query's results.
  void droppedStreamResumesWithOnlyTheChanges_data() {
    QTest::addColumn<bool>("filtered");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("changed");
    QTest::addColumn<int>("documentsSent");
    // Two documents are sent, b and d; the removal of c needs no document.
    QTest::newRow("whole collection") << false << QStringList{"a", "b", "d"}
                                      << QStringList{"added:d", "modified:b", "removed:c"} << 2;
    // d never matches; a leaves the results with 5 hours.
    QTest::newRow("at least 7 hours")
        << true << QStringList{"b"} << QStringList{"modified:b", "removed:a", "removed:c"} << 1;
  }
  void droppedStreamResumesWithOnlyTheChanges() {
    QFETCH(bool, filtered);
    QFETCH(QStringList, after);
    QFETCH(QStringList, changed);
    QFETCH(int, documentsSent);
    // All three start with 7 hours and so match the filtered query too, which is why the first
    // snapshot has three documents in both rows.
    for (const char* id : {"a", "b", "c"}) {
      fake_->deliverChange(QStringLiteral("users/u1/sleep/") + id, ValueMap{{"hours", 7}});
    }
    fake_->deliverChange("users/u1/reviews/e", ValueMap{{"hours", 7}});
    Query query = db_->collection("users/u1/sleep");
    if (filtered) query = query.where("hours", Query::Op::greaterThanOrEqual, 7);
    Recorder<QuerySnapshot> recorder;
    recorder.listen(query.snapshots());
    QVERIFY(QTest::qWaitFor([&] { return recorder.values.size() == 1; }));
    QCOMPARE(recorder.values[0].size(), std::size_t(3));
    const int sentBefore = fake_->listenDocumentsSent();

    // Dropped before the edits, because an open stream would deliver them directly and nothing
    // would be left for the resumed one to bring.
    fake_->dropListenStreams();
    fake_->deliverChange("users/u1/sleep/b", ValueMap{{"hours", 8.5}});
    fake_->deliverRemoval("users/u1/sleep/c");
    fake_->deliverChange("users/u1/sleep/d", ValueMap{{"hours", 6}});
    fake_->deliverChange("users/u1/reviews/e", ValueMap{{"hours", 8}});
    if (filtered) fake_->deliverChange("users/u1/sleep/a", ValueMap{{"hours", 5}});

    // The changes may arrive in one snapshot or spread over several, so the wait is for the final
    // result and not for a number of snapshots.
    QVERIFY(QTest::qWaitFor(
        [&] { return !recorder.values.empty() && ids(recorder.values.back()) == after; }));
    QStringList all;
    // Gathers the changes of all snapshots after the first. Sorting them makes the comparison
    // independent of how they were grouped.
    for (std::size_t i = 1; i < recorder.values.size(); ++i) all << changes(recorder.values[i]);
    all.sort();
    QCOMPARE(all, changed);
    QCOMPARE(fake_->listenStreamsOpened(), 2);
    // Tokens are recorded per stream opened; a non-empty last one means that the second stream
    // asked to resume instead of starting over.
    QVERIFY(!fake_->receivedResumeTokens().back().empty());
    QCOMPARE(fake_->listenDocumentsSent() - sentBefore, documentsSent);
    QVERIFY(recorder.errorCodes.empty());
  }

  void existenceFilterMismatchListensAgainWithoutTheToken() {
    for (const char* id : {"a", "b", "c"}) {
      fake_->deliverChange(QStringLiteral("users/u1/sleep/") + id, ValueMap{{"hours", 7}});
    }
    Recorder<QuerySnapshot> recorder;
    recorder.listen(db_->collection("users/u1/sleep").snapshots());
    QVERIFY(QTest::qWaitFor([&] { return recorder.values.size() == 1; }));

    // Resumed, the service sends b's change but not c's removal, and counts two documents.
    fake_->existenceFilterOnNextResume();
    fake_->dropListenStreams();
    fake_->deliverChange("users/u1/sleep/b", ValueMap{{"hours", 8.5}});
    fake_->deliverRemoval("users/u1/sleep/c");

    QVERIFY(QTest::qWaitFor([&] {
      return !recorder.values.empty() && ids(recorder.values.back()) == QStringList{"a", "b"};
    }));
    QStringList all;
    for (std::size_t i = 1; i < recorder.values.size(); ++i) all << changes(recorder.values[i]);
    all.sort();
    // Although the last stream starts from scratch, a is not reported again: the new results are
    // compared with those already delivered.
    QCOMPARE(all, (QStringList{"modified:b", "removed:c"}));
    // The first stream, the resumed one the filter ended, and one from scratch.
    QCOMPARE(fake_->listenStreamsOpened(), 3);
    const std::vector<std::string> tokens = fake_->receivedResumeTokens();
    QVERIFY(!tokens[1].empty());
    // Resuming once more would rely on the state that has just proved wrong, so the third stream
    // must send no token.
    QVERIFY(tokens[2].empty());
    QVERIFY(recorder.errorCodes.empty());
  }

  void droppedStreamWithoutChangesDeliversNothing() {
    fake_->deliverChange("users/u1/reviews/r1", ValueMap{{"x", 1}});
    Recorder<QuerySnapshot> recorder;
    recorder.listen(db_->collection("users/u1/reviews").snapshots());
    QVERIFY(QTest::qWaitFor([&] { return recorder.values.size() == 1; }));
    // Status 13 is gRPC's INTERNAL, which the client treats as temporary, unlike the permission
    // failure tested further down.
    fake_->dropListenStreams(13);
    QVERIFY(QTest::qWaitFor([&] { return fake_->listenStreamsOpened() == 2; }));
    // Gives an unwanted second snapshot time to arrive before the count is checked.
    vt::test::spin(300);
    QCOMPARE(recorder.values.size(), std::size_t(1));
    QVERIFY(recorder.errorCodes.empty());
    QVERIFY(recorder.subscription.active());
  }

  // A response the client cannot read ends the stream's reads while the service keeps serving
  // the stream: the listener listens again, resuming, instead of waiting on a stream it no
  // longer reads, and the stream it left is closed.
  void unreadableResponseListensAgain() {
    fake_->deliverChange("users/u1/reviews/r1", ValueMap{{"x", 1}});
    Recorder<QuerySnapshot> recorder;
    recorder.listen(db_->collection("users/u1/reviews").snapshots());
    QVERIFY(QTest::qWaitFor([&] { return recorder.values.size() == 1; }));
    fake_->sendUnreadableListenResponses();
    // This change triggers the unreadable response, so r2 can reach the listener through the
    // resumed stream alone.
    fake_->deliverChange("users/u1/reviews/r2", ValueMap{{"x", 2}});
    // Waits for longer than the usual five seconds of qWaitFor, as does the check below that the
    // abandoned stream is closed.
    QVERIFY(QTest::qWaitFor([&] { return recorder.values.size() == 2; }, 15000));
    QCOMPARE(changes(recorder.values[1]), (QStringList{"added:r2"}));
    QCOMPARE(fake_->listenStreamsOpened(), 2);
    QVERIFY(!fake_->receivedResumeTokens().back().empty());
    QVERIFY(QTest::qWaitFor([&] { return fake_->openListenStreams() == 1; }, 15000));
    QVERIFY(recorder.errorCodes.empty());
  }

  void streamEndsOnPermanentFailure_data() {
    QTest::addColumn<bool>("byTargetRemoval");
    QTest::newRow("target removed with a cause") << true;
    QTest::newRow("stream closed with permission-denied") << false;
  }
  void streamEndsOnPermanentFailure() {
    // A permission failure can arrive as the removal of the target within the stream or as the
    // status that closes the stream. Both must end the subscription with the same code, and
    // without another attempt to listen.
    QFETCH(bool, byTargetRemoval);
    Recorder<QuerySnapshot> recorder;
    recorder.listen(db_->collection("users/u1/cycles").snapshots());
    QVERIFY(QTest::qWaitFor([&] { return recorder.values.size() == 1; }));
    if (byTargetRemoval) {
      fake_->removeListenTargets(7, "Missing or insufficient permissions.");
    } else {
      fake_->dropListenStreams(7);
    }
    QVERIFY(QTest::qWaitFor([&] { return !recorder.errorCodes.empty(); }));
    // Comparing with a one-element list also checks that the error was delivered once.
    QCOMPARE(recorder.errorCodes, (std::vector<std::string>{"permission-denied"}));
    QVERIFY(!recorder.subscription.active());
    // Matches the query, but must not be delivered because the subscription has already ended.
    fake_->deliverChange("users/u1/cycles/cycle_1", ValueMap{{"cycleIndex", 1}});
    vt::test::spin(200);
    QCOMPARE(recorder.values.size(), std::size_t(1));
    QVERIFY(QTest::qWaitFor([&] { return fake_->openListenStreams() == 0; }));
  }

  void targetRemovedWithoutCauseIsListenedAgain() {
    Recorder<QuerySnapshot> recorder;
    recorder.listen(db_->collection("users/u1/weeklyTemplates").snapshots());
    QVERIFY(QTest::qWaitFor([&] { return recorder.values.size() == 1; }));
    // Without a cause the removal counts as temporary, so the client listens again and the
    // listener sees no error.
    fake_->removeListenTargets();
    QVERIFY(QTest::qWaitFor([&] { return fake_->listenStreamsOpened() == 2; }));
    fake_->deliverChange("users/u1/weeklyTemplates/2024-01-01",
                         ValueMap{{"weekKey", "2024-01-01"}});
    QVERIFY(QTest::qWaitFor([&] { return recorder.values.size() == 2; }));
    QCOMPARE(changes(recorder.values[1]), (QStringList{"added:2024-01-01"}));
    QVERIFY(recorder.errorCodes.empty());
  }

  void refusedTokenIsRefreshedOnTheLongLivedStream() {
    // The token source refers to this and the counter by reference; both are declared before the
    // client and so outlive it.
    QString current = QStringLiteral("t1");
    int forced = 0;
    auto db = fake_->client([&current, &forced](bool forceRefresh) -> QCoro::Task<QString> {
      if (forceRefresh) {
        ++forced;
        current = QStringLiteral("t2");
      }
      co_return QString(current);
    });
    fake_->requireToken("t1");
    fake_->deliverChange("users/u1/timeBlocks/a", ValueMap{{"startAtMs", 1}});
    Recorder<QuerySnapshot> recorder;
    recorder.listen(db->collection("users/u1/timeBlocks").snapshots());
    QVERIFY(QTest::qWaitFor([&] { return recorder.values.size() == 1; }));

    // The token expires while the stream is open: the service ends the stream.
    fake_->requireToken("t2");
    // Both conditions are needed: a second stream has been opened, and just one is still open, so
    // the refused one has ended.
    QVERIFY(QTest::qWaitFor(
        [&] { return fake_->openListenStreams() == 1 && fake_->listenStreamsOpened() == 2; }));
    // One forced refresh is enough, because the new stream is opened with t2 and accepted.
    QCOMPARE(forced, 1);
    QCOMPARE(fake_->authorizations().back(), QStringLiteral("Bearer t2"));
    fake_->deliverChange("users/u1/timeBlocks/b", ValueMap{{"startAtMs", 2}});
    QVERIFY(QTest::qWaitFor([&] { return recorder.values.size() == 2; }));
    // Just b is reported as new: the listener kept a across the change of token.
    QCOMPARE(changes(recorder.values[1]), (QStringList{"added:b"}));
    QVERIFY(recorder.errorCodes.empty());
  }

  void cancelledListenerClosesItsStream() {
    Recorder<QuerySnapshot> recorder;
    recorder.listen(db_->collection("users").snapshots());
    QVERIFY(QTest::qWaitFor([&] { return recorder.values.size() == 1; }));
    QCOMPARE(fake_->openListenStreams(), 1);
    recorder.subscription.cancel();
    // The closing has to travel to the service, so the count is waited for and not checked at
    // once.
    QVERIFY(QTest::qWaitFor([&] { return fake_->openListenStreams() == 0; }));
  }
};

// Runs the tests under a QCoreApplication, which supplies the event loop and the instance that the
// thread check relies on, without needing a display.
QTEST_GUILESS_MAIN(FirestoreFakeTest)
#include "firestore_fake_test.moc"
