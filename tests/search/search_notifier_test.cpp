/*
 * Drives the app-wide search state through a real provider container with a hand-moved scheduler,
 * a fixed clock and a fixture store, so the 300 ms pause after typing is stepped exactly instead
 * of waited for. Each test builds its own Harness, sends text with setQuery, advances the
 * scheduler, and compares the published state with the counters of the fixture repository. Two
 * kinds of time are in play: the pause moves only through advance, while store work and deliveries
 * need real turns of the event loop, through settle, finishRun or qWaitFor.
 */
#include "core/utils/clock.h"
#include "core/utils/scheduler_provider.h"
#include "data/repositories/planner_repository_providers.h"
#include "features/search/application/search_providers.h"
#include "tests/search/search_fixture.h"
#include "tests/support/manual_scheduler.h"
#include "tests/support/wait.h"

#include <QTest>

using vt::DateTime;
using vt::Json;
using vt::SearchNotifier;
using vt::SearchState;
using vt::test::wait;
using namespace std::chrono_literals;

namespace {

// The app's providers over a fixture store, a manual scheduler and a fixed clock.
struct Harness {
  vt::Clock::Override clock{DateTime::local(2026, 3, 4, 10, 30)};
  // Takes the address of clock, so clock must stay declared above it: members are built in
  // declaration order and destroyed in reverse.
  std::shared_ptr<vt::test::ManualScheduler> scheduler =
      std::make_shared<vt::test::ManualScheduler>(&clock);
  vt::test::SearchStore store;
  int repositoriesBuilt = 0;
  std::unique_ptr<vt::ProviderContainer> container;
  std::vector<SearchState> seen;
  // Declared last and so destroyed first, before the container it listens to and before seen,
  // which its callback appends to.
  vt::ProviderSubscription subscription;

  Harness() {
    container = std::make_unique<vt::ProviderContainer>(std::vector<vt::Override>{
        vt::schedulerProvider.overrideWithValue(std::shared_ptr<vt::Scheduler>(scheduler)),
        vt::plannerRepositoryProvider.overrideWith(
            [this](vt::Ref&) -> std::shared_ptr<vt::PlannerRepositoryInterface> {
              // Every rebuild composes a new repository over the same store.
              if (++repositoriesBuilt > 1) {
                // The tests read their counters through store.repo, so after a rebuild they see
                // those of the new repository.
                store.repo = std::make_shared<vt::test::FixtureRepository>(store.local);
              }
              return store.repo;
            })});
    subscription = container->listen(
        vt::searchProvider, [this](const SearchState& s) { seen.push_back(s); }, true);
  }

  std::shared_ptr<SearchNotifier> notifier() { return container->notifier(vt::searchProvider); }
  SearchState state() { return container->read(vt::searchProvider); }
  // Lets queued deliveries and finished runs land.
  void settle() { vt::test::spin(30); }
  // Waits until the run in flight has ended.
  void finishRun() {
    (void)QTest::qWaitFor([this] { return !state().loading; }, 5000);
    settle();
  }
};

// Gives an empty list both for no response and for a response without results; a test that must
// tell them apart checks response itself.
QStringList texts(const SearchState& s) {
  QStringList out;
  if (s.response) {
    for (const auto& r : s.response->results) out << r.text;
  }
  return out;
}

}  // namespace

// The app-wide search state: the pause after typing, the generation guard, the current cycle and
// the replacement of the notifier with the repository.
class SearchNotifierTest : public QObject {
  Q_OBJECT

 private slots:
  void typingWithinThePauseRunsOnceForTheLastText() {
    Harness h;
    wait(h.store.local->createTimeBlock(vt::TimeBlockFields{"abc block", "growth", 1,
                                                            DateTime::local(2026, 3, 4, 9),
                                                            DateTime::local(2026, 3, 4, 10)}));
    h.settle();
    h.notifier()->setQuery(QStringLiteral("ab"));
    QVERIFY(h.state().loading);
    h.scheduler->advance(200ms);
    // The second text restarts the pause: 299 ms later, 499 ms after the first text, nothing has
    // run yet, and one more millisecond completes the 300.
    h.notifier()->setQuery(QStringLiteral("abc"));
    h.scheduler->advance(299ms);
    QCOMPARE(h.store.repo->searches, 0);
    QCOMPARE(h.state().query, QStringLiteral("abc"));
    h.scheduler->advance(1ms);
    h.finishRun();
    QCOMPARE(h.store.repo->searches, 1);
    QCOMPARE(h.store.repo->lastNeedle, QStringLiteral("abc"));
    // Two texts were set and one run was made, so the generation does not count calls of setQuery.
    QCOMPARE(h.notifier()->generation(), 1);
    const SearchState s = h.state();
    QVERIFY(!s.loading);
    QVERIFY(!s.error);
    QCOMPARE(texts(s), QStringList({"abc block"}));
  }

  void unsearchableTextDropsTheResponseAndRunsNothing() {
    Harness h;
    h.notifier()->setQuery(QStringLiteral("ab"));
    h.scheduler->advance(300ms);
    h.finishRun();
    QVERIFY(h.state().response);
    // A searchable text keeps the previous response while it waits.
    h.notifier()->setQuery(QStringLiteral("abd"));
    QVERIFY(h.state().response);
    QVERIFY(h.state().loading);
    // Trimmed, this is one letter, too short to search. The pause begun for "abd" has to go with
    // it, or the second advanced below would raise searches to 2.
    h.notifier()->setQuery(QStringLiteral(" a "));
    QVERIFY(!h.state().response);
    QVERIFY(!h.state().loading);
    QCOMPARE(h.scheduler->pendingCount(), 0);
    h.scheduler->advance(1s);
    QCOMPARE(h.store.repo->searches, 1);
  }

  void aStaleRunIsDropped() {
    Harness h;
    auto first = vt::test::closedGate();
    auto second = vt::test::closedGate();
    // The first search is held by the first gate and the second by the other, so the test decides
    // which run ends first.
    h.store.repo->gates = {first, second};
    h.store.repo->searchBlocks = vt::TimeBlockList{};
    h.notifier()->setQuery(QStringLiteral("ab"));
    h.scheduler->advance(300ms);
    // The run must have reached the repository before the text changes; only then is it a run in
    // flight and not just a pending pause.
    QVERIFY(QTest::qWaitFor([&h] { return h.store.repo->searches == 1; }, 3000));
    h.notifier()->setQuery(QStringLiteral("abc"));
    h.scheduler->advance(300ms);
    QVERIFY(QTest::qWaitFor([&h] { return h.store.repo->searches == 2; }, 3000));
    second->release();
    h.finishRun();
    QCOMPARE(h.state().query, QStringLiteral("abc"));
    QVERIFY(!h.state().loading);
    // Counting deliveries also catches a late outcome that would leave the state looking the same.
    const std::size_t statesAfterNewest = h.seen.size();
    first->release();
    h.settle();
    QCOMPARE(h.seen.size(), statesAfterNewest);  // the older run's outcome never lands
    QCOMPARE(h.state().query, QStringLiteral("abc"));
  }

  void aFailedRunShowsItsErrorUntilTheNextQuery() {
    Harness h;
    h.store.repo->failCycles = true;
    h.notifier()->setQuery(QStringLiteral("ab"));
    h.scheduler->advance(300ms);
    h.finishRun();
    QVERIFY(h.state().error);
    QVERIFY(!h.state().response);
    QVERIFY(!h.state().loading);
    h.store.repo->failCycles = false;
    h.notifier()->setQuery(QStringLiteral("abc"));
    // The error goes as soon as the text changes, before the pause ends and before the new run has
    // an outcome.
    QVERIFY(!h.state().error);
    h.scheduler->advance(300ms);
    h.finishRun();
    QVERIFY(h.state().response);
  }

  void aNewCurrentCycleRerunsAtOnce() {
    Harness h;
    h.settle();
    QVERIFY(!h.notifier()->currentCycleIndex());
    wait(h.store.local->createTimeBlock(vt::TimeBlockFields{
        "abc", "growth", 1, DateTime::local(2026, 3, 4, 9), DateTime::local(2026, 3, 4, 10)}));
    h.notifier()->setQuery(QStringLiteral("abc"));
    h.scheduler->advance(300ms);
    h.finishRun();
    QCOMPARE(h.state().response->inCurrentCycle, 0);
    QCOMPARE(h.store.repo->searches, 1);
    // With the clock at 4 March, the cycle starting on 2 February becomes the current one. The
    // scheduler is not advanced from here on, so the second search can only come from a rerun that
    // skips the pause.
    wait(h.store.local->ensureCycleExists(1, DateTime::local(2026, 2, 2)));
    QVERIFY(QTest::qWaitFor([&h] { return h.store.repo->searches == 2; }, 3000));
    QCOMPARE(h.notifier()->currentCycleIndex(), std::optional<int>(1));
    // The search counter rises before the outcome lands; until then the earlier response, with 0
    // in the current cycle, is still shown.
    QVERIFY(QTest::qWaitFor([&h] { return h.state().response->inCurrentCycle == 1; }, 3000));
    QCOMPARE(h.scheduler->pendingCount(), 0);
  }

  void anotherRepositoryGivesAFreshNotifier() {
    Harness h;
    // Holding the old notifier keeps its memory in use, so the new one cannot get the same address
    // and compare equal.
    auto before = h.notifier();
    before->setQuery(QStringLiteral("ab"));
    h.scheduler->advance(300ms);
    h.finishRun();
    QVERIFY(h.state().response);
    h.container->invalidate(vt::plannerRepositoryProvider);
    h.settle();
    auto after = h.notifier();
    QVERIFY(after != before);
    QVERIFY(!before->mounted());
    QCOMPARE(h.state().query, QString());
    QVERIFY(!h.state().response);
    QCOMPARE(h.repositoriesBuilt, 2);
  }

  void thePauseOfAReplacedNotifierIsCancelled() {
    Harness h;
    h.notifier()->setQuery(QStringLiteral("ab"));
    h.container->invalidate(vt::plannerRepositoryProvider);
    h.settle();
    (void)h.notifier();
    QCOMPARE(h.scheduler->pendingCount(), 0);
    h.scheduler->advance(1s);
    h.settle();
    QCOMPARE(h.store.repo->searches, 0);
  }
};

QTEST_GUILESS_MAIN(SearchNotifierTest)
#include "search_notifier_test.moc"
