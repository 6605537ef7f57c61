/*
 * Exercises a container of lazily built, dependent values: when they build, rebuild, notify, fail
 * and get disposed. The providers at the top are shared constants whose builders record what they
 * do in the global trace, while built values live in the container that each test creates for
 * itself. A typical test reads or listens to a provider, changes the counter or invalidates
 * something, then compares the trace or the values its listener collected. Reads and notifier
 * changes take effect at once, but rebuilds for a listener, auto-disposal and timers need the
 * event loop, so those checks use QTRY_ macros or spin().
 */
#include "platform/async/stream.h"
#include "platform/state/state.h"
#include "tests/support/wait.h"

#include <QCoro/QCoroTimer>
#include <QTest>

#include <chrono>
#include <memory>

using vt::AsyncValue;
using vt::Lifetime;
using vt::Provider;
using vt::ProviderContainer;
using vt::Ref;

namespace {

// Finishes without suspending, so its result is already there when the call returns.
// futureProviderIgnoresTheResultOfAnOlderBuild relies on that to read 2 without running the event
// loop.
QCoro::Task<int> answerNow(int value) { co_return value; }

// What the builders below did, reset before each test.
struct Trace {
  int counterBuilds = 0;
  int labelBuilds = 0;
  int serviceBuilds = 0;
  int parityBuilds = 0;
  int scopedBuilds = 0;
  // Entries are appended as dispose callbacks run, so the order of the list is the order of
  // disposal that the tests compare.
  QStringList disposed;
  // Called by answerProvider each time it builds, not when the provider is defined. It is empty
  // after the reset, and calling an empty std::function throws, so a test must set it before
  // reading that provider.
  std::function<QCoro::Task<int>()> nextAnswer;
  std::function<vt::Stream<int>()> nextStream;
  int streamBuilds = 0;
};
// The provider builders capture nothing, so this global is how a test sees their work and feeds
// them answers.
Trace trace;

// An immutable state record with copy-with operations.
struct CounterState {
  int count = 0;
  QString label = QStringLiteral("start");

  // Copies the whole record first, so the label survives a change of the count. The receiver is
  // untouched, which keeps states already handed out valid for comparison.
  [[nodiscard]] CounterState copyWithCount(int value) const {
    CounterState next = *this;
    next.count = value;
    return next;
  }
  [[nodiscard]] CounterState copyWithLabel(QString value) const {
    CounterState next = *this;
    next.label = std::move(value);
    return next;
  }
  // Compares count and label. Setting a count that is already there gives an equal state, and the
  // tests expect no notification for it.
  bool operator==(const CounterState&) const = default;
};

class CounterNotifier : public vt::StateNotifier<CounterState> {
 public:
  CounterNotifier() : StateNotifier(CounterState{}) {}
  // Goes through setState with a new record instead of changing the count in place, since a
  // notifier has to compare the old state with the new one.
  void increment() { setState(state().copyWithCount(state().count + 1)); }
  void setCount(int count) { setState(state().copyWithCount(count)); }
  void rename(QString label) { setState(state().copyWithLabel(std::move(label))); }

 protected:
  // Leaves its own mark, apart from the provider's onDispose mark, so that a test can tell the end
  // of the provider's build from the end of the notifier object.
  void dispose() override { trace.disposed.append(QStringLiteral("CounterNotifier")); }
};

// A service object without operator== (every new one is a change).
struct Service {
  // Tells the instances apart: the builder numbers them 1, 2, 3 in build order, and the override
  // test uses 42, which no builder run in that test produces.
  int serial = 0;
};

const vt::StateNotifierProvider<CounterNotifier> counterProvider("counterProvider", [](Ref& ref) {
  ++trace.counterBuilds;
  // Registered during the build and so tied to that build: a rebuild runs it once for the old one.
  // At the container's end it is expected before the notifier's own dispose().
  ref.onDispose([]() { trace.disposed.append(QStringLiteral("counterProvider")); });
  return std::make_shared<CounterNotifier>();
});

const Provider<QString> labelProvider("labelProvider", [](Ref& ref) {
  ++trace.labelBuilds;
  // watch() both returns the current state and records the dependency, so a later change of the
  // counter makes this string stale. With the initial state the result is "start:0".
  const CounterState state = ref.watch(counterProvider);
  ref.onDispose([]() { trace.disposed.append(QStringLiteral("labelProvider")); });
  return state.label + QStringLiteral(":") + QString::number(state.count);
});

// Watches only the parity of the count.
const Provider<QString> parityProvider("parityProvider", [](Ref& ref) {
  ++trace.parityBuilds;
  const bool even =
      ref.watch(counterProvider.select([](const CounterState& s) { return s.count % 2 == 0; }));
  return even ? QStringLiteral("even") : QStringLiteral("odd");
});

const Provider<std::shared_ptr<Service>> serviceProvider("serviceProvider", [](Ref& ref) {
  ++trace.serviceBuilds;
  auto service = std::make_shared<Service>();
  service->serial = trace.serviceBuilds;
  // Captures the number and not the shared pointer, so the callback names the instance of its own
  // build without prolonging that instance's life.
  ref.onDispose([serial = service->serial]() {
    trace.disposed.append(QStringLiteral("service %1").arg(serial));
  });
  return service;
});

// Has no builder of its own: reading it throws UnimplementedError with this message unless the
// container was given an override. The name of the override list is joined on at the end, and the
// full text is checked in readingAnUnoverriddenProviderFailsWithItsMessage().
const Provider<std::shared_ptr<Service>> databaseProvider =
    Provider<std::shared_ptr<Service>>::unimplemented(
        QStringLiteral("appDatabaseProvider"),
        QStringLiteral(
            "appDatabaseProvider must be overridden with a real AppDatabase instance in ") +
            QString::fromLatin1(vt::kStartupOverridesName));

const Provider<int> databaseSerialProvider("databaseSerialProvider", [](Ref& ref) {
  // Without an override watch() throws before the pointer is dereferenced, so the original error
  // leaves this builder as well.
  return ref.watch(databaseProvider)->serial;
});

// The one provider here with autoDispose: it goes away some time after its last listener or
// watcher has gone. The factor makes its values easy to tell from the count, such as 20 for a
// count of 2.
const Provider<int> scopedProvider(
    "scopedProvider",
    [](Ref& ref) {
      ++trace.scopedBuilds;
      ref.onDispose([]() { trace.disposed.append(QStringLiteral("scopedProvider")); });
      return ref.watch(counterProvider).count * 10;
    },
    Lifetime::autoDispose);

// Does not use autoDispose itself, so once read it stays in the container, and its watch then
// holds scopedProvider there too.
const Provider<int> keepsScopedProvider("keepsScopedProvider",
                                        [](Ref& ref) { return ref.watch(scopedProvider) + 1; });

// Can name itself because the builder runs on the first read, long after this constant has been
// constructed. The watch then asks for a value that is still being built.
const Provider<int> selfWatchingProvider("selfWatchingProvider", [](Ref& ref) -> int {
  return ref.watch(selfWatchingProvider) + 1;
});

const vt::FutureProvider<int> answerProvider("answerProvider",
                                             [](Ref) { return trace.nextAnswer(); });

// Asynchronous providers built on a provider that was not overridden.
const vt::FutureProvider<int> databaseAnswerProvider("databaseAnswerProvider", [](Ref ref) {
  // The watch is evaluated before answerNow is called, so a failure is thrown out of the builder
  // itself and not stored in a task. The provider has to catch both kinds.
  return answerNow(ref.watch(databaseProvider)->serial);
});
const vt::StreamProvider<int> databaseStreamProvider("databaseStreamProvider", [](Ref& ref) {
  // Fails in the same way, before there is a stream that could carry the error.
  return vt::Stream<int>::value(ref.watch(databaseProvider)->serial);
});

const vt::StreamProvider<int> tickProvider("tickProvider", [](Ref&) {
  // Counts builds here, apart from the listeners that TickSource counts, so a test can check that
  // one rebuild opens one new stream.
  ++trace.streamBuilds;
  return trace.nextStream();
});

// Follows the counter with Ref::listen, as a controller that re-evaluates on every change.
const Provider<std::shared_ptr<QStringList>> counterLogProvider("counterLogProvider", [](Ref& ref) {
  // Shared between the returned value and the listener below, so entries added later show up in a
  // log that a test has already read, with no rebuild.
  auto log = std::make_shared<QStringList>();
  // The result is dropped on purpose: the watch is there so that invalidating serviceProvider
  // rebuilds this provider, while changes of the counter go through listen() and do not.
  ref.watch(serviceProvider);
  // The last argument asks for a first call with the current state, so a log starts with the count
  // at build time, "0" for a new counter.
  ref.listen(
      counterProvider, [log](const CounterState& s) { log->append(QString::number(s.count)); },
      true);
  return log;
});

// An app-wide flag that several parts set.
const vt::StateProvider<bool> pendingFlagProvider("pendingFlagProvider",
                                                  [](Ref&) { return false; });

// Suspends on a timer, so the result arrives only while an event loop runs. Until then a provider
// that uses it reports loading.
QCoro::Task<int> answerAfter(int ms, int value) {
  co_await QCoro::sleepFor(std::chrono::milliseconds(ms));
  co_return value;
}

// The co_await makes this a coroutine, so the exception is kept in the task and reaches whoever
// awaits it, instead of being thrown at the caller.
QCoro::Task<int> failAfter(int ms) {
  co_await QCoro::sleepFor(std::chrono::milliseconds(ms));
  throw vt::Error(std::string("lookup failed"));
}

// A stream source the test drives, counting its listeners and stops.
struct TickSource {
  // Gains one sink for each listen and keeps it after the stop, which lets a test send events into
  // a stream that has been cancelled.
  std::vector<vt::Sink<int>> sinks;
  int stopped = 0;
  // Owned by the source alone. The stop callback holds a weak pointer to it, and once the source
  // is destroyed the lock fails and stopped is left alone.
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);

  vt::Stream<int> stream() {
    std::weak_ptr<bool> weak = alive;
    return vt::Stream<int>([this, weak](vt::Sink<int> sink) -> std::function<void()> {
      sinks.push_back(sink);
      return [this, weak]() {
        if (weak.lock()) ++stopped;
      };
    });
  }
};

}  // namespace

class ProviderContainerTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each test function and before each data row, so counts start at zero
  // and the answer functions are empty.
  void init() { trace = Trace(); }

  void providersAreCreatedLazilyAndOnce() {
    ProviderContainer container;
    // exists() must not build anything, otherwise the zero count below would fail.
    QVERIFY(!container.exists(labelProvider));
    QCOMPARE(trace.labelBuilds, 0);
    // One read builds two providers, since the label watches the counter. The second read finds
    // both in the container and leaves the counts at 1.
    QCOMPARE(container.read(labelProvider), QStringLiteral("start:0"));
    QCOMPARE(container.read(labelProvider), QStringLiteral("start:0"));
    QCOMPARE(trace.labelBuilds, 1);
    QCOMPARE(trace.counterBuilds, 1);
    QVERIFY(container.exists(counterProvider));
  }

  void watchedChangeRebuildsDependent() {
    ProviderContainer container;
    QCOMPARE(container.read(labelProvider), QStringLiteral("start:0"));
    container.notifier(counterProvider)->increment();
    // The read must not return a stale value, so it brings the label up to date without the event
    // loop. Only the old label build is disposed; the counter keeps its notifier and just holds a
    // new state.
    QCOMPARE(container.read(labelProvider), QStringLiteral("start:1"));
    QCOMPARE(trace.labelBuilds, 2);
    QCOMPARE(trace.disposed, QStringList{QStringLiteral("labelProvider")});
    QCOMPARE(trace.counterBuilds, 1);
  }

  void listenedDependentRebuildsOnALaterTurn() {
    ProviderContainer container;
    QStringList seen;
    auto sub = container.listen(
        labelProvider, [&](const std::optional<QString>& previous, const QString& next) {
          seen.append(previous.value_or(QStringLiteral("-")) + QStringLiteral(">") + next);
        });
    auto counter = container.notifier(counterProvider);
    // Two changes in one turn are merged into a single rebuild. The listener therefore never sees
    // "n:0" or "start:1", just one step from "start:0" to "n:1".
    counter->increment();
    counter->rename(QStringLiteral("n"));
    // Nothing may have arrived yet: the rebuild for a listener waits for the event loop, which
    // first runs inside QTRY_COMPARE. The two builds counted below are the one made by listen()
    // and the merged one.
    QVERIFY(seen.isEmpty());
    QTRY_COMPARE(seen, QStringList{QStringLiteral("start:0>n:1")});
    QCOMPARE(trace.labelBuilds, 2);
  }

  void notifierListenersAreToldAtOnceAndOnlyOfChanges() {
    ProviderContainer container;
    QList<int> counts;
    auto sub =
        container.listen(counterProvider, [&](const CounterState& s) { counts.append(s.count); });
    auto counter = container.notifier(counterProvider);
    counter->setCount(3);
    // Compared without running the event loop: a listener on the notifier's own state is called
    // inside setCount(), unlike a listener on a provider derived from it.
    QCOMPARE(counts, QList<int>{3});
    // Gives an equal state, so the list gets no second 3 and goes straight on to 4.
    counter->setCount(3);
    counter->increment();
    QCOMPARE(counts, (QList<int>{3, 4}));
    QCOMPARE(container.read(counterProvider).count, 4);
  }

  void stateProviderHoldsASettableValue() {
    ProviderContainer container;
    QList<bool> seen;
    auto sub = container.listen(
        pendingFlagProvider, [&](bool v) { seen.append(v); }, true);
    // The list already holds false from the immediate first call. The first set() adds true, and
    // the second changes nothing and stays silent.
    container.notifier(pendingFlagProvider)->set(true);
    container.notifier(pendingFlagProvider)->set(true);
    QCOMPARE(seen, (QList<bool>{false, true}));
    QCOMPARE(container.read(pendingFlagProvider), true);
  }

  void selectionRebuildsOnlyWhenTheSelectedPartChanges() {
    ProviderContainer container;
    QStringList parities;
    auto sub = container.listen(
        counterProvider.select([](const CounterState& s) { return s.count % 2 == 0; }),
        [&](bool even) { parities.append(even ? QStringLiteral("even") : QStringLiteral("odd")); });
    QCOMPARE(container.read(parityProvider), QStringLiteral("even"));
    auto counter = container.notifier(counterProvider);
    counter->setCount(2);
    // Changes the state as a whole but not its parity, so neither the selecting listener nor
    // parityProvider may react.
    counter->rename(QStringLiteral("other"));
    QCOMPARE(container.read(parityProvider), QStringLiteral("even"));
    QCOMPARE(trace.parityBuilds, 1);
    QVERIFY(parities.isEmpty());
    counter->setCount(3);
    QCOMPARE(container.read(parityProvider), QStringLiteral("odd"));
    QCOMPARE(trace.parityBuilds, 2);
    QCOMPARE(parities, QStringList{QStringLiteral("odd")});
  }

  void invalidateRebuilds() {
    ProviderContainer container;
    const auto first = container.read(serviceProvider);
    QList<int> announced;
    auto sub = container.listen(
        serviceProvider, [&](const std::shared_ptr<Service>& s) { announced.append(s->serial); });
    container.invalidate(serviceProvider);
    // With a listener attached the provider rebuilds by itself on a later turn, hence the waiting
    // comparison. The listener gets the serial of the new instance, 2.
    QTRY_COMPARE(announced, QList<int>{2});
    const auto second = container.read(serviceProvider);
    // The pointer from the first read still owns its service: disposal runs the callbacks of the
    // old build but does not take the object away from other owners.
    QCOMPARE(first->serial, 1);
    QCOMPARE(second->serial, 2);
    QCOMPARE(trace.disposed, QStringList{QStringLiteral("service 1")});
    // Unlistened: the next read rebuilds.
    sub.close();
    container.invalidate(serviceProvider);
    QCOMPARE(container.read(serviceProvider)->serial, 3);
  }

  void overrideReplacesTheValue_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("with value") << 0;
    QTest::newRow("with builder") << 1;
  }

  void overrideReplacesTheValue() {
    QFETCH(int, kind);
    auto database = std::make_shared<Service>();
    database->serial = 42;
    std::vector<vt::Override> overrides;
    if (kind == 0) {
      overrides.push_back(databaseProvider.overrideWithValue(database));
    } else {
      // The lambda holds its own copy of the shared pointer, so the override can hand out this
      // same instance whenever the container builds it.
      overrides.push_back(databaseProvider.overrideWith([database](Ref&) { return database; }));
    }
    // An override also works on a provider that has a builder, and then replaces it: the build
    // count at the end stays 0.
    overrides.push_back(serviceProvider.overrideWithValue(database));
    ProviderContainer container(std::move(overrides));
    QCOMPARE(container.read(databaseProvider), database);
    QCOMPARE(container.read(databaseSerialProvider), 42);
    QCOMPARE(container.read(serviceProvider)->serial, 42);
    QCOMPARE(trace.serviceBuilds, 0);
  }

  void readingAnUnoverriddenProviderFailsWithItsMessage() {
    ProviderContainer container;
    const QString message = QStringLiteral(
        "appDatabaseProvider must be overridden with a real AppDatabase instance in "
        "ProviderContainer overrides");
    // Reads twice, so that a failed first build cannot leave the container in a state where the
    // second read returns something or fails differently.
    for (int attempt = 0; attempt < 2; ++attempt) {
      try {
        (void)container.read(databaseProvider);
        QFAIL("read did not fail");
      } catch (const vt::UnimplementedError& e) {
        QCOMPARE(e.message(), message);
      }
    }
    // A provider built from it fails with the same error.
    try {
      (void)container.read(databaseSerialProvider);
      QFAIL("read did not fail");
    } catch (const vt::UnimplementedError& e) {
      QCOMPARE(e.message(), message);
    }
  }

  void destroyedContainerDisposesDependentsFirst() {
    // Declared outside the block to keep the notifier object alive after the container is gone, so
    // that mounted() can still be asked at the end.
    std::shared_ptr<CounterNotifier> counter;
    {
      ProviderContainer container;
      (void)container.read(labelProvider);
      counter = container.notifier(counterProvider);
      // The dependency rebuilds after its dependent here; disposal still goes dependent first.
      container.invalidate(counterProvider);
      (void)container.read(counterProvider);
      // Drops the marks left by the rebuild above, so that the list compared below holds only what
      // destroying the container adds.
      trace.disposed.clear();
      // The invalidated provider made a new notifier, so the one fetched earlier is unmounted
      // though still owned here. The new one has to be fetched before the end of the block.
      QVERIFY(counter->mounted() == false);
      counter = container.notifier(counterProvider);
      QVERIFY(counter->mounted());
    }
    QCOMPARE(trace.disposed,
             (QStringList{QStringLiteral("labelProvider"), QStringLiteral("counterProvider"),
                          QStringLiteral("CounterNotifier")}));
    QVERIFY(!counter->mounted());
  }

  void autoDisposeProviderLivesWhileUsed() {
    ProviderContainer container;
    int seen = -1;
    auto sub = container.listen(scopedProvider, [&](int v) { seen = v; });
    container.notifier(counterProvider)->setCount(2);
    QTRY_COMPARE(seen, 20);
    // Gives an early disposal the chance to happen. The listener is still attached, so the
    // provider must survive the wait.
    vt::test::spin(5);
    QVERIFY(container.exists(scopedProvider));
    sub.close();
    // Closing the last listener does not dispose on the spot. The delay lets a new listener take
    // over the value, and QTRY_VERIFY then waits until it is really gone.
    QVERIFY(container.exists(scopedProvider));
    QTRY_VERIFY(!container.exists(scopedProvider));
    QVERIFY(trace.disposed.contains(QStringLiteral("scopedProvider")));
    // A provider that watches it keeps it alive.
    QCOMPARE(container.read(keepsScopedProvider), 21);
    vt::test::spin(10);
    QVERIFY(container.exists(scopedProvider));
  }

  void providerWatchingItselfFails() {
    ProviderContainer container;
    try {
      (void)container.read(selfWatchingProvider);
      QFAIL("read did not fail");
    } catch (const vt::Error& e) {
      QVERIFY2(e.message().contains(QStringLiteral("depends on itself")), qPrintable(e.message()));
    }
  }

  void futureProviderGoesFromLoadingToData_data() {
    QTest::addColumn<bool>("fails");
    QTest::newRow("data") << false;
    QTest::newRow("error") << true;
  }

  void futureProviderGoesFromLoadingToData() {
    QFETCH(bool, fails);
    // Captures the flag by value because the function is called later, from the builder. Both
    // branches return the same task type and take 5 ms, so either row starts with loading.
    trace.nextAnswer = [fails]() { return fails ? failAfter(5) : answerAfter(5, 7); };
    ProviderContainer container;
    QVERIFY(container.read(answerProvider).isLoading());
    QList<AsyncValue<int>> seen;
    // Attached without a first call, so the loading value is not recorded and the one entry
    // awaited below is the outcome itself.
    auto sub = container.listen(answerProvider, [&](const AsyncValue<int>& v) { seen.append(v); });
    QTRY_COMPARE(seen.size(), 1);
    if (fails) {
      QVERIFY(seen[0].hasError());
      QCOMPARE(vt::describeError(container.read(answerProvider).error()),
               QStringLiteral("lookup failed"));
    } else {
      QCOMPARE(seen[0].value(), 7);
      QCOMPARE(container.read(answerProvider).valueOrNone(), std::optional<int>(7));
    }
  }

  void asynchronousProvidersTurnBuildFailuresIntoErrorValues() {
    ProviderContainer container;
    // Reading does not throw here, in contrast to a plain provider that watches the same missing
    // database: the failure is wrapped in the returned value.
    const AsyncValue<int> future = container.read(databaseAnswerProvider);
    const AsyncValue<int> stream = container.read(databaseStreamProvider);
    QVERIFY(future.hasError());
    QVERIFY(stream.hasError());
    // requireValue() throws the stored exception with its original type, so a caller can still
    // tell a missing override from another failure.
    QVERIFY_THROWS_EXCEPTION(vt::UnimplementedError, (void)future.requireValue());
    QVERIFY_THROWS_EXCEPTION(vt::UnimplementedError, (void)stream.requireValue());
  }

  void futureProviderIgnoresTheResultOfAnOlderBuild() {
    // This first answer takes 30 ms and is still pending when the provider is invalidated below.
    trace.nextAnswer = []() { return answerAfter(30, 1); };
    ProviderContainer container;
    QVERIFY(container.read(answerProvider).isLoading());
    // Set before the invalidation because the rebuild calls whatever function is stored at that
    // moment.
    trace.nextAnswer = []() { return answerNow(2); };
    container.invalidate(answerProvider);
    QCOMPARE(container.read(answerProvider).value(), 2);
    // Waits past the 30 ms of the first build. Its result 1 arrives during this time and must not
    // replace the 2 of the newer build.
    vt::test::spin(60);
    QCOMPARE(container.read(answerProvider).value(), 2);
  }

  void streamProviderFollowsItsStream() {
    TickSource first;
    TickSource second;
    trace.nextStream = [&]() { return first.stream(); };
    ProviderContainer container;
    QVERIFY(container.read(tickProvider).isLoading());
    QCOMPARE(first.sinks.size(), 1u);
    // Values pushed into the sink reach the provider at once, so the read below sees the latest,
    // 2, without the event loop.
    first.sinks[0].add(1);
    first.sinks[0].add(2);
    QCOMPARE(container.read(tickProvider).value(), 2);
    // A late listener gets the current value at once.
    QStringList late;
    auto sub = container.listen(
        tickProvider,
        [&](const AsyncValue<int>& v) {
          late.append(v.hasValue()    ? QString::number(v.value())
                      : v.isLoading() ? QStringLiteral("loading")
                                      : QStringLiteral("error"));
        },
        true);
    QCOMPARE(late, QStringList{QStringLiteral("2")});
    // A rebuild cancels the old stream and follows the new one.
    trace.nextStream = [&]() { return second.stream(); };
    container.invalidate(tickProvider);
    QTRY_COMPARE(first.stopped, 1);
    QCOMPARE(trace.streamBuilds, 2);
    QCOMPARE(second.sinks.size(), 1u);
    // Sent into the cancelled stream and must be dropped: a "3" would show up in the list compared
    // below.
    first.sinks[0].add(3);
    second.sinks[0].addError(std::make_exception_ptr(vt::Error(std::string("tick failed"))));
    // The rebuild starts again from loading instead of keeping the old 2, and the error of the new
    // stream follows it.
    QTRY_COMPARE(late, (QStringList{QStringLiteral("2"), QStringLiteral("loading"),
                                    QStringLiteral("error")}));
    QCOMPARE(vt::describeError(container.read(tickProvider).error()),
             QStringLiteral("tick failed"));
  }

  void refListenEndsWithTheRebuild() {
    ProviderContainer container;
    auto firstLog = container.read(counterLogProvider);
    auto counter = container.notifier(counterProvider);
    counter->setCount(5);
    // The 5 is appended during setCount(), by the listener and not by a rebuild, so the log read
    // at the start already holds it.
    QCOMPARE(*firstLog, (QStringList{QStringLiteral("0"), QStringLiteral("5")}));
    container.invalidate(serviceProvider);
    auto secondLog = container.read(counterLogProvider);
    // A different pointer proves that the provider was rebuilt. Its log starts with "5" because
    // the counter itself was not rebuilt and kept its state.
    QVERIFY(secondLog != firstLog);
    // Reaches only the listener of the second build. Had the first one survived, the 6 would be in
    // the old log too.
    counter->setCount(6);
    QCOMPARE(*firstLog, (QStringList{QStringLiteral("0"), QStringLiteral("5")}));
    QCOMPARE(*secondLog, (QStringList{QStringLiteral("5"), QStringLiteral("6")}));
  }

  void refIsDeadAfterItsBuild() {
    ProviderContainer container;
    std::optional<Ref> kept;
    const Provider<int> keeper("keeper", [&kept](Ref& ref) {
      // Keeps a copy of the build's Ref beyond the builder. It stays usable while that build is
      // the current one, and each rebuild overwrites it with the new Ref.
      kept = ref;
      return ref.watch(counterProvider).count;
    });
    QCOMPARE(container.read(keeper), 0);
    QVERIFY(kept->mounted());
    container.notifier(counterProvider)->increment();
    // Taken before the read because the read rebuilds the provider and replaces kept. Without this
    // copy the Ref of the first build would be lost.
    std::optional<Ref> old = kept;
    QCOMPARE(container.read(keeper), 1);
    QVERIFY(!old->mounted());
    QVERIFY_THROWS_EXCEPTION(vt::Error, (void)old->read(counterProvider));
  }

  void widgetSubscriptionEndsWithTheWidget() {
    ProviderContainer container;
    auto widget = std::make_unique<QObject>();
    QList<int> shown;
    // The subscription is tied to the lifetime of the first argument. The listener is also called
    // at once, so the list holds 0 before the counter changes.
    vt::listenWhileAlive(widget.get(), container, scopedProvider, [&](int v) { shown.append(v); });
    QCOMPARE(shown, QList<int>{0});
    container.notifier(counterProvider)->setCount(1);
    QTRY_COMPARE(shown, (QList<int>{0, 10}));
    // Stands in for closing a window: no subscription is closed by hand, so destroying the object
    // has to do it.
    widget.reset();
    container.notifier(counterProvider)->setCount(2);
    // Gives time for two things: a wrong late call with 20, and the disposal of scopedProvider,
    // which has lost its only listener.
    vt::test::spin(10);
    QCOMPARE(shown, (QList<int>{0, 10}));
    QVERIFY(!container.exists(scopedProvider));
  }
};

// A core application provides the event loop that the timers and later turns need, without a
// display.
QTEST_GUILESS_MAIN(ProviderContainerTest)
#include "provider_container_test.moc"
