/*
 * Tests streams that carry values from a source's Sink through operators to a listener's handlers,
 * while cancelling travels back to the source's stop function. Hand-driven sources expose their
 * sinks, so a test decides when each value, error or end occurs. Where a check follows directly on
 * a push, delivery must happen within that push; where it uses QTRY or spin, delivery may wait for
 * a later turn of the event loop. The later cases cover re-entrancy, completion, broadcasting,
 * copying and uncaught errors.
 */
#include "platform/async/stream.h"
#include "platform/async/task.h"
#include "tests/support/wait.h"

#include <QCoro/QCoroTimer>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <memory>
#include <optional>

using vt::BroadcastController;
using vt::Sink;
using vt::Stream;

namespace {

// A source that counts its listeners and stops, and lets the test push values. A stop function
// may run after the source is gone (on a later turn), so it checks that the source still lives.
struct ProbeSource {
  int started = 0;
  int stopped = 0;
  // One sink per listen, in listening order. They are kept after a stop, so a test can push into a
  // cancelled subscription and check that nothing arrives.
  std::vector<Sink<int>> sinks;
  // The stop functions hold only a weak pointer to this, which expires with the source and keeps
  // them from using a dangling this.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);

  Stream<int> stream() {
    std::weak_ptr<bool> weak = alive;
    return Stream<int>([this, weak](Sink<int> sink) -> std::function<void()> {
      ++started;
      sinks.push_back(sink);
      return [this, weak]() {
        if (weak.lock()) ++stopped;
      };
    });
  }
};

// A source that sends to all of its sinks in one loop and drops a sink in its stop function:
// stopping it from inside its own loop would invalidate the loop.
struct LoopingSource {
  // The id lets a stop function find its own entry even after others have been erased and the
  // positions have shifted.
  std::vector<std::pair<int, Sink<int>>> sinks;
  int nextId = 0;
  bool inAdd = false;
  bool stoppedInsideAdd = false;
  int stopped = 0;

  std::shared_ptr<bool> alive = std::make_shared<bool>(true);

  Stream<int> stream() {
    std::weak_ptr<bool> weak = alive;
    return Stream<int>([this, weak](Sink<int> sink) -> std::function<void()> {
      const int id = nextId++;
      sinks.emplace_back(id, sink);
      return [this, weak, id]() {
        if (!weak.lock()) return;
        // Recorded instead of asserted, so that the test can check it after the loop has finished.
        if (inAdd) stoppedInsideAdd = true;
        ++stopped;
        std::erase_if(sinks, [id](const auto& entry) { return entry.first == id; });
      };
    });
  }

  // Erasing an entry during this loop would invalidate the iterator, so a stop function must not
  // run until add has returned.
  void add(int value) {
    inAdd = true;
    for (auto it = sinks.begin(); it != sinks.end(); ++it) it->second.add(value);
    inAdd = false;
  }
};

// Collects what reaches the uncaught-asynchronous-error handler while it lives.
struct UncaughtErrors {
  QStringList texts;
  // The handler captures this and there is one handler slot for the program, so keep a single
  // instance alive at a time; the destructor empties the slot.
  UncaughtErrors() {
    vt::setUncaughtAsyncErrorHandler(
        [this](std::exception_ptr e) { texts.append(vt::describeError(e)); });
  }
  ~UncaughtErrors() { vt::setUncaughtAsyncErrorHandler({}); }
};

// A value that counts the copies made of any value of its kind.
struct Counted {
  // Shared by all instances, so a test has to reset it before counting. Moves are defaulted and
  // leave it unchanged.
  static inline int copies = 0;
  int payload = 0;
  Counted() = default;
  explicit Counted(int p) : payload(p) {}
  Counted(const Counted& other) : payload(other.payload) { ++copies; }
  Counted(Counted&&) noexcept = default;
  Counted& operator=(const Counted& other) {
    payload = other.payload;
    ++copies;
    return *this;
  }
  Counted& operator=(Counted&&) noexcept = default;
  ~Counted() = default;
};

QCoro::Task<int> answerLater(int value) {
  co_await QCoro::sleepFor(std::chrono::milliseconds(5));
  co_return value;
}

}  // namespace

class StreamTest : public QObject {
  Q_OBJECT

 private slots:
  void deliversNothingBeforeListenReturns() {
    std::vector<int> got;
    auto sub = Stream<int>::value(7).listen([&](const int& v) { got.push_back(v); });
    // The value is ready at once but must wait for a later turn. Otherwise a handler could run
    // before the caller has the subscription in its variable.
    QVERIFY(got.empty());
    QTRY_COMPARE(got, std::vector<int>{7});
  }

  void cancelStopsSourceAndDelivery() {
    ProbeSource probe;
    std::vector<int> got;
    auto sub = probe.stream().listen([&](const int& v) { got.push_back(v); });
    probe.sinks[0].add(1);
    QCOMPARE(got, std::vector<int>{1});
    sub.cancel();
    // Cancelled outside any delivery, the source is stopped within the call, so no waiting is
    // needed.
    QCOMPARE(probe.stopped, 1);
    probe.sinks[0].add(2);
    QCOMPARE(got, std::vector<int>{1});
  }

  void deliveryFromWorkerThreadArrivesOnUiThread() {
    ProbeSource probe;
    QThread* deliveredOn = nullptr;
    auto sub = probe.stream().listen([&](const int&) { deliveredOn = QThread::currentThread(); });
    // Copied here, so that the worker uses its own sink and never reads the probe's vector.
    auto sink = probe.sinks[0];
    const std::unique_ptr<QThread> worker(QThread::create([sink]() { sink.add(3); }));
    worker->start();
    // Blocks this thread without turning its event loop, so the value can only be delivered during
    // the QTRY below.
    worker->wait();
    QTRY_VERIFY(deliveredOn != nullptr);
    QCOMPARE(deliveredOn, QThread::currentThread());
  }

  void switchMapDropsPreviousInner() {
    ProbeSource outer;
    ProbeSource innerA;
    ProbeSource innerB;
    std::vector<int> got;
    auto sub = outer.stream()
                   .switchMap([&](const int& which) {
                     return which == 0 ? innerA.stream() : innerB.stream();
                   })
                   .listen([&](const int& v) { got.push_back(v); });
    outer.sinks[0].add(0);
    innerA.sinks[0].add(10);
    // Switches from A to B: A is stopped at once, its 11 is dropped although its sink still
    // exists, and B's 20 passes, which gives 10 and 20.
    outer.sinks[0].add(1);
    QCOMPARE(innerA.stopped, 1);
    innerA.sinks[0].add(11);
    innerB.sinks[0].add(20);
    QCOMPARE(got, (std::vector<int>{10, 20}));
    // Cancelling the combined subscription has to stop both the outer source and the inner one in
    // use.
    sub.cancel();
    QCOMPARE(outer.stopped, 1);
    QCOMPARE(innerB.stopped, 1);
  }

  void broadcastReplaysCurrentValueToLateListener() {
    // With true the controller keeps its latest value for later listeners. Both a and b are added
    // while nobody listens, and only b is replayed.
    BroadcastController<QString> controller(true);
    controller.add(QStringLiteral("a"));
    controller.add(QStringLiteral("b"));
    QStringList got;
    auto sub = controller.stream().listen([&](const QString& v) { got.append(v); });
    QTRY_COMPARE(got, QStringList{QStringLiteral("b")});
    controller.add(QStringLiteral("c"));
    QTRY_COMPARE(got, (QStringList{QStringLiteral("b"), QStringLiteral("c")}));
  }

  void mapTransformsAndCarriesErrors() {
    ProbeSource probe;
    QStringList got;
    QString error;
    auto sub = probe.stream()
                   .map([](const int& v) {
                     if (v < 0) throw vt::Error(std::string("negative"));
                     return QString::number(v * 2);
                   })
                   .listen([&](const QString& v) { got.append(v); },
                           [&](std::exception_ptr e) { error = vt::describeError(e); });
    probe.sinks[0].add(2);
    // The exception thrown in the mapping function becomes the stream's error and ends it. Of 2,
    // -1 and 5 only the first gets through, as "4".
    probe.sinks[0].add(-1);
    probe.sinks[0].add(5);
    QCOMPARE(got, QStringList{QStringLiteral("4")});
    QCOMPARE(error, QStringLiteral("negative"));
  }

  void listenerCancellingInItsHandlerStopsSourceAfterItsCall() {
    LoopingSource source;
    std::vector<int> got;
    // Declared before listening because the handler refers to it in order to cancel itself.
    vt::Subscription sub;
    sub = source.stream().listen([&](const int& v) {
      got.push_back(v);
      sub.cancel();
    });
    source.add(1);
    // The stop is still put off at this point, so the source sends 2 to the old sink as well; the
    // cancelled subscription must drop it.
    source.add(2);
    QCOMPARE(got, std::vector<int>{1});
    QVERIFY(!sub.active());
    QVERIFY(!source.stoppedInsideAdd);
    QTRY_COMPARE(source.stopped, 1);
    QVERIFY(source.sinks.empty());
  }

  void handlerIsNotReenteredByValuesItCauses() {
    ProbeSource probe;
    int depth = 0;
    int maxDepth = 0;
    std::vector<int> got;
    auto sub = probe.stream().listen([&](const int& v) {
      ++depth;
      maxDepth = std::max(maxDepth, depth);
      got.push_back(v);
      // Pushes from inside the handler. The new value has to wait until the handler returns:
      // nested calls would bring the depth to 3 for the values 1, 2 and 3. All three are still
      // delivered before the outermost add returns.
      if (v < 3) probe.sinks[0].add(v + 1);
      --depth;
    });
    probe.sinks[0].add(1);
    QCOMPARE(got, (std::vector<int>{1, 2, 3}));
    QCOMPARE(maxDepth, 1);
  }

  void sourceEndingInsideListen_data() {
    QTest::addColumn<bool>("withError");
    QTest::newRow("done") << false;
    QTest::newRow("error") << true;
  }

  void sourceEndingInsideListen() {
    QFETCH(bool, withError);
    int stopped = 0;
    // This source ends before it has handed back its stop function. The stream must remember the
    // end, deliver it after listen returns, and still call the stop function exactly once.
    Stream<int> stream([&](Sink<int> sink) -> std::function<void()> {
      sink.add(1);
      if (withError) {
        sink.addError(std::make_exception_ptr(vt::Error(std::string("gone"))));
      } else {
        sink.close();
      }
      // Comes after the end, so it must never reach the listener.
      sink.add(2);
      return [&stopped]() { ++stopped; };
    });
    std::vector<int> got;
    int ended = 0;
    auto sub = stream.listen([&](const int& v) { got.push_back(v); },
                             [&](std::exception_ptr) { ++ended; }, [&]() { ++ended; });
    // The source has already ended, but the subscription stays active until that end is delivered
    // on a later turn.
    QVERIFY(sub.active());
    QCOMPARE(ended, 0);
    QTRY_COMPARE(ended, 1);
    QCOMPARE(got, std::vector<int>{1});
    QVERIFY(!sub.active());
    QTRY_COMPARE(stopped, 1);
    // Cancelling after the end must not run the stop function a second time; the spin gives a
    // postponed second call the chance to appear.
    sub.cancel();
    vt::test::spin(10);
    QCOMPARE(stopped, 1);
  }

  void cancelledSubscriptionReleasesWhatItsHandlersHold() {
    ProbeSource probe;
    auto held = std::make_shared<int>(0);
    auto sub =
        probe.stream().listen([held](const int&) {}, [held](std::exception_ptr) {}, [held]() {});
    // The local pointer plus one capture in each of the three handlers. More than 4 would mean
    // that the stream keeps extra copies of a handler.
    QCOMPARE(held.use_count(), 4);
    sub.cancel();
    // The source still holds its sink, but the listener's handlers are gone.
    QCOMPARE(held.use_count(), 1);
  }

  void switchMapCompletion_data() {
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("doneAfter");  // the number of steps after which done is seen; -1: never
    // o: outer emits (new inner), O: outer done, i: current inner done, p: previous inner done
    QTest::newRow("outer done without inner") << QStringLiteral("O") << 1;
    QTest::newRow("outer done, then inner done") << QStringLiteral("oOi") << 3;
    QTest::newRow("inner done, then outer done") << QStringLiteral("oiO") << 3;
    QTest::newRow("inner done alone") << QStringLiteral("oi") << -1;
    // The last step ends the inner stream that was already replaced. The current one is still
    // open, so done must not be reported even though the outer stream has ended.
    QTest::newRow("a switched-away inner's done") << QStringLiteral("ooOp") << -1;
    QTest::newRow("second inner done after outer") << QStringLiteral("ooOi") << 4;
  }

  void switchMapCompletion() {
    QFETCH(QString, steps);
    QFETCH(int, doneAfter);
    ProbeSource outer;
    // Held by pointer because each probe's stream captures its address, which must stay the same
    // when the vector grows.
    std::vector<std::unique_ptr<ProbeSource>> inners;
    int done = 0;
    int doneAtStep = -1;
    auto sub = outer.stream()
                   .switchMap([&](const int&) {
                     inners.push_back(std::make_unique<ProbeSource>());
                     return inners.back()->stream();
                   })
                   .listen([](const int&) {}, {}, [&]() { ++done; });
    for (int i = 0; i < steps.size(); ++i) {
      const QChar step = steps.at(i);
      if (step == u'o') outer.sinks[0].add(i);
      if (step == u'O') outer.sinks[0].close();
      if (step == u'i') inners.back()->sinks[0].close();
      // Takes the inner before the current one, so the steps must contain at least two "o" before
      // a "p".
      if (step == u'p') inners[inners.size() - 2]->sinks[0].close();
      // Lets a postponed done arrive before the step is judged, so that it is credited to the step
      // that caused it.
      vt::test::spin(1);
      // Notes only the first done, counting steps from 1: for "oOi" it comes at index 2, which is
      // recorded as 3.
      if (done > 0 && doneAtStep < 0) doneAtStep = i + 1;
    }
    vt::test::spin(10);
    QCOMPARE(doneAtStep, doneAfter);
    QCOMPARE(done, doneAfter < 0 ? 0 : 1);
  }

  void switchMapCarriesInnerError() {
    ProbeSource outer;
    ProbeSource inner;
    QString error;
    auto sub =
        outer.stream()
            .switchMap([&](const int&) { return inner.stream(); })
            .listen([](const int&) {}, [&](std::exception_ptr e) { error = vt::describeError(e); });
    outer.sinks[0].add(0);
    inner.sinks[0].addError(std::make_exception_ptr(vt::Error(std::string("inner failed"))));
    QCOMPARE(error, QStringLiteral("inner failed"));
    // An inner error ends the whole chain, so the outer source is stopped too, though possibly on
    // a later turn.
    QTRY_COMPARE(outer.stopped, 1);
  }

  void broadcastKeepsOrderWhenAHandlerAdds() {
    BroadcastController<int> controller;
    std::vector<int> first;
    std::vector<int> second;
    auto subA = controller.stream().listen([&](const int& v) {
      first.push_back(v);
      // Adds 2 while 1 is still being handed round. If it were sent at once, the second listener
      // would see 2 before 1, so it must wait until both have had 1.
      if (v == 1) controller.add(2);
    });
    auto subB = controller.stream().listen([&](const int& v) { second.push_back(v); });
    controller.add(1);
    QCOMPARE(first, (std::vector<int>{1, 2}));
    QCOMPARE(second, (std::vector<int>{1, 2}));
  }

  void broadcastEndsListeners_data() {
    QTest::addColumn<bool>("withError");
    QTest::newRow("error") << true;
    QTest::newRow("close") << false;
  }

  void broadcastEndsListeners() {
    QFETCH(bool, withError);
    BroadcastController<int> controller(true);
    int lastCancels = 0;
    controller.setOnLastCancel([&]() { ++lastCancels; });
    int ended = 0;
    auto subA = controller.stream().listen([](const int&) {}, [&](std::exception_ptr) { ++ended; },
                                           [&]() { ++ended; });
    auto subB = controller.stream().listen([](const int&) {}, [&](std::exception_ptr) { ++ended; },
                                           [&]() { ++ended; });
    vt::test::spin(1);
    controller.add(1);
    if (withError) {
      controller.addError(std::make_exception_ptr(vt::Error(std::string("x"))));
    } else {
      controller.close();
    }
    // Each listener passes either the error or the close to the same counter, so 2 means that each
    // ended exactly once.
    QCOMPARE(ended, 2);
    QVERIFY(!controller.hasListener());
    vt::test::spin(10);
    // Two listeners left but the callback ran once, for the last of them. The spin before it
    // leaves room for a late or repeated call.
    QCOMPARE(lastCancels, 1);
    // After an error the controller stays open; after close, a new listener ends at once.
    std::vector<int> got;
    bool lateDone = false;
    auto late = controller.stream().listen([&](const int& v) { got.push_back(v); }, {},
                                           [&]() { lateDone = true; });
    controller.add(5);
    vt::test::spin(10);
    QCOMPARE(lateDone, !withError);
    // After an error the kept 1 is replayed and the new 5 follows. After a close neither the kept
    // value nor the 5 is delivered.
    QCOMPARE(got, withError ? (std::vector<int>{1, 5}) : std::vector<int>{});
  }

  void destroyedBroadcastEndsItsListeners() {
    auto controller = std::make_unique<BroadcastController<int>>();
    bool done = false;
    auto sub = controller->stream().listen([](const int&) {}, {}, [&]() { done = true; });
    controller.reset();
    // The destructor must not call the handlers itself; the end comes on a later turn.
    QVERIFY(!done);
    QTRY_VERIFY(done);
  }

  // However a value travels (from another thread, to several listeners, replayed, through
  // switchMap or a constant stream), every listener of a delivery reads the one object the
  // source handed over, and no copy of it is made.
  void valuesReachEveryListenerUncopied_data() {
    QTest::addColumn<QString>("route");
    QTest::newRow("a sink on another thread") << QStringLiteral("thread");
    QTest::newRow("a broadcast to two listeners") << QStringLiteral("broadcast");
    QTest::newRow("a broadcast's latest value to a late listener") << QStringLiteral("replay");
    QTest::newRow("switchMap's inner values") << QStringLiteral("switchMap");
    QTest::newRow("a constant stream listened to twice") << QStringLiteral("value");
  }

  void valuesReachEveryListenerUncopied() {
    QFETCH(QString, route);
    Counted::copies = 0;
    std::vector<const Counted*> seen;
    std::vector<int> payloads;
    auto onData = [&](const Counted& v) {
      // The pointers are later only compared, never followed, since the object need not outlive
      // its delivery. That is why the payload is read here.
      seen.push_back(&v);
      payloads.push_back(v.payload);
    };
    std::vector<vt::Subscription> subs;
    BroadcastController<Counted> broadcast(route == QLatin1String("replay"));
    BroadcastController<int> outer;
    int expected = 2;
    if (route == QLatin1String("thread")) {
      // Carries the sink out of the source function, so that the worker can be given a copy of it.
      std::optional<Sink<Counted>> held;
      Stream<Counted> stream([&held](Sink<Counted> sink) {
        held = sink;
        return std::function<void()>();
      });
      subs.push_back(stream.listen(onData));
      const std::unique_ptr<QThread> worker(
          QThread::create([sink = *held]() { sink.add(Counted(7)); }));
      worker->start();
      worker->wait();
      expected = 1;
    } else if (route == QLatin1String("broadcast")) {
      subs.push_back(broadcast.stream().listen(onData));
      subs.push_back(broadcast.stream().listen(onData));
      broadcast.add(Counted(7));
    } else if (route == QLatin1String("replay")) {
      // This listener gets the value live, while the one added after the push gets the kept one;
      // both must be the same object.
      subs.push_back(broadcast.stream().listen(onData));
      broadcast.add(Counted(7));
      subs.push_back(broadcast.stream().listen(onData));
    } else if (route == QLatin1String("switchMap")) {
      subs.push_back(broadcast.stream().listen(onData));
      subs.push_back(outer.stream()
                         .switchMap([&broadcast](const int&) { return broadcast.stream(); })
                         .listen(onData));
      // Makes switchMap subscribe to the broadcast. It has to come before the push, because on
      // this route the broadcast keeps no value for late listeners.
      outer.add(0);
      broadcast.add(Counted(7));
    } else {
      const auto stream = Stream<Counted>::value(Counted(7));
      subs.push_back(stream.listen(onData));
      subs.push_back(stream.listen(onData));
    }
    QTRY_COMPARE(seen.size(), std::size_t(expected));
    QCOMPARE(payloads, std::vector<int>(std::size_t(expected), 7));
    // Compares addresses: when the count equals the number of deliveries, all of them read one and
    // the same object.
    QCOMPARE(std::count(seen.begin(), seen.end(), seen.front()), expected);
    QCOMPARE(Counted::copies, 0);
  }

  void errorsWithoutHandlerAndThrowingHandlersReachUncaughtHandler() {
    UncaughtErrors uncaught;
    ProbeSource probe;
    std::vector<int> got;
    auto sub = probe.stream().listen([&](const int& v) {
      got.push_back(v);
      // A throwing handler does not end its subscription, so the 2 pushed next still arrives.
      if (v == 1) throw vt::Error(std::string("handler failed"));
    });
    probe.sinks[0].add(1);
    probe.sinks[0].add(2);
    QCOMPARE(got, (std::vector<int>{1, 2}));
    // No error handler was passed to listen, so this goes to the uncaught handler, after the
    // handler's own exception.
    probe.sinks[0].addError(std::make_exception_ptr(vt::Error(std::string("source failed"))));
    QCOMPARE(uncaught.texts,
             (QStringList{QStringLiteral("handler failed"), QStringLiteral("source failed")}));
  }

  void testWaitReturnsValueAndRethrows() {
    QCOMPARE(vt::test::wait(answerLater(42)), 42);
    auto failing = []() -> QCoro::Task<int> {
      co_await QCoro::sleepFor(std::chrono::milliseconds(1));
      throw vt::Error(std::string("boom"));
    };
    // The coroutine throws only after suspending, so wait has to carry the exception out of the
    // event loop and rethrow it with its type intact.
    QVERIFY_THROWS_EXCEPTION(vt::Error, vt::test::wait(failing()));
  }
};

QTEST_GUILESS_MAIN(StreamTest)
#include "stream_test.moc"
