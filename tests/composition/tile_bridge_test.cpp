// The home-screen tile data, the desktop's missing tile host, and the tile refresh action; the
// repository contract on the composed local-first chain.

#include "core/external_sync/google_calendar_providers.h"
#include "core/external_sync/google_calendar_reconnect_store.h"
#include "core/widget_bridge/home_widget_bridge.h"
#include "core/widget_bridge/widget_background_task.h"
#include "core/widget_bridge/widget_bridge_service.h"
#include "data/repositories/planner_repository_providers.h"
#include "data/services/firebase_bootstrap.h"
#include "engine/api/plugin_channels.h"
#include "platform/logging/log.h"
#include "tests/composition/composition_fixture.h"
#include "tests/composition/composition_tests.h"
#include "tests/repository/planner_repository_contract.h"
#include "tests/support/wait.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using vt::DateTime;
using vt::PlannerTimeBlock;
using vt::WidgetBridgeService;
using vt::test::Composition;
using vt::test::FakeHomeWidgetBridge;
using vt::test::kDemoEmail;
using vt::test::kDemoUid;
using vt::test::wait;

namespace {

// The block lasts one hour and stores both ends in UTC, even when the start is a local time. The
// title is built from the id, so "a" gives "title a", the text the snapshot test expects in the
// JSON.
PlannerTimeBlock blockAt(const QString& id, const DateTime& start) {
  PlannerTimeBlock b;
  b.blockId = id;
  b.title = QStringLiteral("title ") + id;
  b.category = QStringLiteral("growth");
  b.startAt = start.toUtc();
  b.endAt = start.addMinutes(60).toUtc();
  b.status = QStringLiteral("planned");
  return b;
}

// Walks the saves from the newest back, so a key written twice gives its last value. Two marker
// texts keep apart a key saved with no value ("<removed>") and a key that was not touched ("<never
// saved>").
QString savedValue(const FakeHomeWidgetBridge& tile, const char* key) {
  for (auto it = tile.saves().rbegin(); it != tile.saves().rend(); ++it) {
    if (it->key == QLatin1String(key)) return it->value.value_or(QStringLiteral("<removed>"));
  }
  return QStringLiteral("<never saved>");
}

// Starts the cloud client on a backend that always succeeds, for the life of the object.
struct StartedBackend {
  // The order matters: the reset drops the state an earlier test may have left, then the backend
  // is put in place, then the start runs on it. The wait means that the client has started by the
  // time the constructor returns.
  StartedBackend() {
    vt::FirebaseBootstrap::resetForTesting();
    vt::FirebaseBootstrap::setBackend({[] { return true; }, []() -> QCoro::Task<> { co_return; },
                                       []() -> QCoro::Task<> { co_return; }});
    wait(vt::FirebaseBootstrap::ensureInitialized());
  }
  // The bootstrap is reached through static calls and is shared by the whole process. Without this
  // reset, tests that need a client that has not started would depend on the order of the slots.
  ~StartedBackend() { vt::FirebaseBootstrap::resetForTesting(); }
};

}  // namespace

// The tests drive the service, the refresh action and the background task against a fake tile that
// records saves and redraws, then compare the records. Tests that need an account, preferences or
// a database build a Composition of their own; state shared through FirebaseBootstrap is reset by
// the tests that use it.
class TileBridgeTest : public QObject {
  Q_OBJECT

 private slots:
  void snapshotHoldsTodaysBlocksByStart() {
    auto tile = std::make_shared<FakeHomeWidgetBridge>();
    WidgetBridgeService service(tile);
    const DateTime now = DateTime::local(2026, 3, 9, 12, 30);
    // 07:00 local today is the previous day in UTC east of Greenwich; tomorrow's block is left
    // out; the order comes from the starts.
    std::vector<PlannerTimeBlock> blocks{blockAt("c", DateTime::local(2026, 3, 9, 10)),
                                         blockAt("a", DateTime::local(2026, 3, 9, 7)),
                                         blockAt("t", DateTime::local(2026, 3, 10, 9)),
                                         blockAt("b", DateTime::local(2026, 3, 9, 9))};
    wait(service.writeTodaySnapshot(blocks, now));
    const QString json = savedValue(*tile, "today_blocks");
    // The expected times are made from local times and then converted, so the text holds in
    // whatever zone the test runs. Block "a" starts at 07:00 and blockAt adds 60 minutes, hence
    // the end at 08:00.
    const QString first = QStringLiteral("{\"id\":\"a\",\"t\":\"title a\",\"s\":\"") +
                          DateTime::local(2026, 3, 9, 7).toUtc().toIso8601String() +
                          QStringLiteral("\",\"e\":\"") +
                          DateTime::local(2026, 3, 9, 8).toUtc().toIso8601String() +
                          QStringLiteral("\",\"c\":\"growth\"}");
    // The comma after the first entry proves that another entry follows. Together with the next
    // two checks, the input order c, a, t, b must come out as a, b, c.
    QVERIFY2(json.startsWith(QLatin1Char('[') + first + QLatin1Char(',')), qPrintable(json));
    QVERIFY(json.indexOf(QStringLiteral("\"id\":\"b\"")) <
            json.indexOf(QStringLiteral("\"id\":\"c\"")));
    QVERIFY(!json.contains(QStringLiteral("\"id\":\"t\"")));
    // Unlike the block times, this one is local and has no trailing Z.
    QCOMPARE(savedValue(*tile, "updated_at"), QStringLiteral("2026-03-09T12:30:00.000"));
    QCOMPARE(savedValue(*tile, "is_signed_in"), QStringLiteral("true"));
    // Several keys are saved, but the tile is redrawn once for the whole snapshot.
    QCOMPARE(tile->redraws(), 1);
    QVERIFY(service.prepared());
  }

  void emptyListStillMarksSignedIn() {
    auto tile = std::make_shared<FakeHomeWidgetBridge>();
    WidgetBridgeService service(tile);
    wait(service.writeTodaySnapshot({}, DateTime::local(2026, 3, 9, 12)));
    // No blocks is written as an empty array, not as a removed key, so the tile can tell a free
    // day from a signed-out account.
    QCOMPARE(savedValue(*tile, "today_blocks"), QStringLiteral("[]"));
    QCOMPARE(savedValue(*tile, "is_signed_in"), QStringLiteral("true"));
  }

  void clearRemovesTheBlocksAndKeepsTheTime() {
    auto tile = std::make_shared<FakeHomeWidgetBridge>();
    WidgetBridgeService service(tile);
    wait(service.writeTodaySnapshot({}, DateTime::local(2026, 3, 9, 12)));
    // Drops the records of the first write, so that the counts below belong to clearSnapshot
    // alone.
    tile->clear();
    wait(service.clearSnapshot());
    // Exactly two saves: the blocks are saved without a value and the signed-in mark becomes
    // false. The "<never saved>" result below shows that the time of the last update is not
    // written again.
    QCOMPARE(tile->saves().size(), std::size_t(2));
    QCOMPARE(savedValue(*tile, "today_blocks"), QStringLiteral("<removed>"));
    QCOMPARE(savedValue(*tile, "is_signed_in"), QStringLiteral("false"));
    QCOMPARE(savedValue(*tile, "updated_at"), QStringLiteral("<never saved>"));
    QCOMPARE(tile->redraws(), 1);
  }

  void desktopWithoutATileLogsOneLineAndCompletes() {
    WidgetBridgeService service(vt::makeMissingHomeWidgetBridge());
    // The capture has to exist before the calls, or their log lines would be missed.
    vt::log::Capture log;
    wait(service.writeTodaySnapshot({blockAt("a", DateTime::local(2026, 3, 9, 9))},
                                    DateTime::local(2026, 3, 9, 12)));
    wait(service.clearSnapshot());
    // Gives late output time to arrive; the comparison is with the full list, so one extra line
    // would fail it.
    vt::test::spin(20);
    // The expected failure of the desktop: one plain line each, no stack trace.
    const QStringList lines = log.lines();
    // Each operation covers more than one key but reports a single line. That wait() returned
    // normally for both also shows that the service keeps the exception from its caller.
    QCOMPARE(lines, (QStringList{QStringLiteral("WidgetBridgeService.writeTodaySnapshot failed: No "
                                                "implementation found for method saveWidgetData "
                                                "on channel home_widget"),
                                 QStringLiteral("WidgetBridgeService.clearSnapshot failed: No "
                                                "implementation found for method saveWidgetData "
                                                "on channel home_widget")}));
  }

  void aDatabaseFailureOfTheRefreshIsLoggedWhereItHappens() {
    Composition c;
    // The database file (opened at its first statement) is no database: the day's blocks cannot
    // be read.
    {
      // The inner scope closes the file, and so flushes it, before the refresh opens the database.
      // The overwrite must come before the first statement, while the file is still unopened.
      QFile file(c.dir.filePath("vantrel.sqlite"));
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      // A SQLite file starts with a fixed header text, so content made of x characters is refused.
      file.write(QByteArray(8192, 'x'));
    }
    StartedBackend backend;
    // A signed-in local-first account is needed to get as far as the database read; for a
    // signed-out account the refresh would clear the tile instead.
    c.setLocalFirst("u1");
    c.signIn("u1");
    vt::log::Capture log;
    wait(c.container->read(vt::widgetBridgeRefreshProvider)());
    vt::test::spin(20);
    const QStringList lines = log.lines();
    // The refresh returns normally and leaves exactly one line of its own, so a caller learns of
    // the failure from the log and not from an exception.
    QCOMPARE(lines.filter(QRegularExpression("^widgetBridgeRefresh failed: ")).size(), 1);
    QVERIFY2(lines.filter(QStringLiteral(">>> ")).isEmpty(), qPrintable(lines.join('\n')));
    QCOMPARE(c.tile->snapshotsWritten(), 0);
  }

  void desktopTileLinksFailAndTapsDeliverNothing() {
    auto bridge = vt::makeMissingHomeWidgetBridge();
    // The launch link fails through the awaited task, while the click stream below reports through
    // its error handler, so the two need different checks.
    QVERIFY_THROWS_EXCEPTION(vt::engine::MissingPluginException,
                             wait(bridge->initiallyLaunchedFromHomeWidget()));
    int values = 0;
    bool failed = false;
    auto subscription =
        bridge->widgetClicked().listen([&](const std::optional<QString>&) { ++values; },
                                       [&](std::exception_ptr) { failed = true; });
    // The error may arrive after listen() has returned, so this keeps the event loop running until
    // the handler has set the flag.
    QTRY_VERIFY(failed);
    QCOMPARE(values, 0);
  }

  void refreshActionFollowsTheAccount() {
    Composition c;
    // The action is read once and called in four account states, so it has to look up the account
    // at each call rather than when it is read.
    auto refresh = c.container->read(vt::widgetBridgeRefreshProvider);
    // Before the cloud client has started: nothing at all.
    wait(refresh());
    QVERIFY(c.tile->saves().empty());
    StartedBackend backend;
    // The client has started but nobody is signed in: the tile is now written, and marked as
    // signed out.
    wait(refresh());
    QCOMPARE(savedValue(*c.tile, "is_signed_in"), QStringLiteral("false"));
    // Without this, the "false" of the previous refresh would satisfy the next check.
    c.tile->clear();
    // A demo account is treated like no account, although a user is signed in.
    c.signIn(kDemoUid, kDemoEmail);
    wait(refresh());
    QCOMPARE(savedValue(*c.tile, "is_signed_in"), QStringLiteral("false"));
    c.tile->clear();
    c.setLocalFirst("u1");
    c.signIn("u1");
    wait(c.repository()->createTimeBlock(vt::TimeBlockFields{
        "T", "growth", 1, DateTime::local(2026, 3, 9, 9), DateTime::local(2026, 3, 9, 10)}));
    // Drops tile writes made while the block was created, so that the single snapshot below comes
    // from the refresh. The block counts as one of today's because the fixture's clock stands on
    // that date.
    c.tile->clear();
    wait(refresh());
    QCOMPARE(c.tile->snapshotsWritten(), 1);
    QVERIFY(savedValue(*c.tile, "today_blocks").contains(QStringLiteral("\"t\":\"T\"")));
  }

  void backgroundCalendarTaskLeavesTheTileAlone() {
    auto tile = std::make_shared<FakeHomeWidgetBridge>();
    int calendarRuns = 0;
    vt::WidgetBackgroundTask::Environment env;
    env.bridge = tile;
    // A coroutine lambda reads its captures from the lambda object, which env holds, so env must
    // live until the run has finished. The wait() below guarantees that.
    env.calendarSync = [&calendarRuns]() -> QCoro::Task<> {
      ++calendarRuns;
      co_return;
    };
    // The task name selects the work: this one runs the calendar callback once and saves nothing
    // to the tile.
    QVERIFY(wait(vt::WidgetBackgroundTask::run("com.meridel.vantrel.googleCalendarSync", env)));
    QCOMPARE(calendarRuns, 1);
    QVERIFY(tile->saves().empty());
  }

  void backgroundRefreshWithoutBackendDoesNothing() {
    vt::FirebaseBootstrap::resetForTesting();
    auto tile = std::make_shared<FakeHomeWidgetBridge>();
    bool opened = false;
    vt::WidgetBackgroundTask::Environment env;
    env.bridge = tile;
    // Returning null is enough, because the test demands that this is not called. The auth
    // callback is left unset for the same reason: the run has to end before it needs an account.
    env.openDatabase = [&opened]() -> std::shared_ptr<vt::AppDatabase> {
      opened = true;
      return nullptr;
    };
    // Having nothing to do still counts as success.
    QVERIFY(wait(vt::WidgetBackgroundTask::run("refresh", env)));
    QVERIFY(tile->saves().empty());
    QVERIFY(!opened);
  }

  void backgroundRefreshUsesADatabaseOfItsOwn() {
    Composition c;
    StartedBackend backend;
    c.signIn("u1");  // not local-first: the local tables are read all the same
    // Writes straight to the local repository, because the composed one is not local-first for
    // this account.
    wait(c.container->read(vt::localPlannerRepositoryProvider)
             ->createTimeBlock(vt::TimeBlockFields{"T", "growth", 1, DateTime::local(2026, 3, 9, 9),
                                                   DateTime::local(2026, 3, 9, 10)}));
    std::shared_ptr<vt::AppDatabase> own;
    vt::WidgetBackgroundTask::Environment env;
    env.bridge = c.tile;
    // Hands out the fixture's own auth object, so the later sign-out is seen by the next run with
    // the same environment.
    env.auth = [&c]() -> std::shared_ptr<vt::firebase::FirebaseAuth> { return c.auth; };
    // Opens a second connection to the fixture's file. Keeping a reference in "own" allows the
    // check below that the task closed the database it had opened, even though the object is still
    // alive.
    env.openDatabase = [&c, &own]() {
      own = std::make_shared<vt::AppDatabase>(
          vt::AppDatabase::openConnectionAt(c.dir.filePath("vantrel.sqlite")));
      return own;
    };
    QVERIFY(wait(vt::WidgetBackgroundTask::run("refresh", env)));
    QCOMPARE(c.tile->snapshotsWritten(), 1);
    QVERIFY(savedValue(*c.tile, "today_blocks").contains(QStringLiteral("\"t\":\"T\"")));
    QVERIFY(own && own->isClosed());
    // Signed out (or a demo account): the tile data is cleared.
    c.tile->clear();
    c.signOut();
    QVERIFY(wait(vt::WidgetBackgroundTask::run("refresh", env)));
    QCOMPARE(savedValue(*c.tile, "is_signed_in"), QStringLiteral("false"));
  }

  void backgroundRefreshLogsAFailureAndStillReportsSuccess() {
    Composition c;
    StartedBackend backend;
    c.signIn("u1");
    // A database closed beforehand makes the read fail. It uses another file, so the fixture's own
    // database is not involved.
    auto closed = std::make_shared<vt::AppDatabase>(
        vt::AppDatabase::openConnectionAt(c.dir.filePath("other.sqlite")));
    wait(closed->close());
    vt::WidgetBackgroundTask::Environment env;
    env.bridge = c.tile;
    env.auth = [&c]() -> std::shared_ptr<vt::firebase::FirebaseAuth> { return c.auth; };
    env.openDatabase = [closed]() { return closed; };
    vt::log::Capture log;
    // The task reports success even though the read failed. The failure shows in the log, and the
    // tile keeps what it had, since nothing is saved.
    QVERIFY(wait(vt::WidgetBackgroundTask::run("refresh", env)));
    QVERIFY(c.tile->saves().empty());
    QVERIFY(log.contains(QStringLiteral("widgetRefreshCallbackDispatcher failed: ")));
  }

  void queueFlushRunsOnlyForAConnectedLocalFirstAccount() {
    Composition c;
    auto flush = c.container->read(vt::googleCalendarQueueFlushProvider);
    c.setLocalFirst("u1");
    c.setCalendarConnected("u1");
    c.signIn("u1");
    wait(flush());
    QCOMPARE(c.worker->flushes(), 0);  // the cloud client has not started
    StartedBackend backend;
    // Now the client has started, but the demo account is signed in, so the count stays 0.
    c.signIn(kDemoUid, kDemoEmail);
    wait(flush());
    QCOMPARE(c.worker->flushes(), 0);
    c.signIn("cloud-only");
    // This account is connected to the calendar but is not local-first, which alone is enough to
    // prevent the flush.
    wait(c.prefs->setBool(vt::googleCalendarConnectedKeyForUid("cloud-only"), true));
    wait(flush());
    QCOMPARE(c.worker->flushes(), 0);
    c.signIn("u1");
    wait(c.prefs->setBool(vt::GoogleCalendarReconnectStore::keyForUid("u1"), true));
    QVERIFY(c.container->read(vt::googleCalendarConnectedProvider));
    QVERIFY(c.container->read(vt::googleCalendarNeedsReconnectProvider));
    // Sets the state to false while the stored flag stays true. The two now differ, so the check
    // after the flush can tell whether the flag was read again.
    c.container->notifier(vt::googleCalendarNeedsReconnectProvider)->set(false);
    wait(flush());
    QCOMPARE(c.worker->flushes(), 1);
    // After the flush the state shows the stored flag again.
    QVERIFY(c.container->read(vt::googleCalendarNeedsReconnectProvider));
    // The flush goes by the state of this provider: switching it off stops the next flush, and the
    // count stays 1.
    c.container->notifier(vt::googleCalendarConnectedProvider)->set(false);
    wait(flush());
    QCOMPARE(c.worker->flushes(), 1);
  }

  void refreshActionLogsAFailedReadOfAClosedDatabase() {
    Composition c;
    StartedBackend backend;
    c.setLocalFirst("u1");
    c.signIn("u1");
    auto refresh = c.container->read(vt::widgetBridgeRefreshProvider);
    // The action is read while the database is open and called after it is closed, so the failure
    // arises inside the call. It ends as one log line, with the tile untouched.
    wait(c.db->close());
    vt::log::Capture log;
    wait(refresh());
    QCOMPARE(log.lines().filter(QRegularExpression("^widgetBridgeRefresh failed: ")).size(), 1);
    QVERIFY(c.tile->saves().empty());
  }
};

namespace {

// The composed chain of a signed-in local-first account as the contract's store. The contract
// runs its own fixed clock; the calendar export stays off.
class ComposedContractStore final : public vt::test::ContractStore {
 public:
  // The account is made local-first and signed in before the repository is read, so the chain is
  // the one composed for that account.
  ComposedContractStore() : c_(Composition::Options{.fixedClock = false, .fakeCloud = false}) {
    c_.setLocalFirst("u1");
    c_.signIn("u1");
    repository_ = c_.repository();
  }
  vt::PlannerRepositoryInterface& repository() override { return *repository_; }
  [[nodiscard]] QString chain() const { return Composition::describe(repository_); }
  void insertBlockWithNotes(const QString& title, const QString& notes, const DateTime& start,
                            const DateTime& end) override {
    // Inserts the row directly into the table, past the repository. Each time is stored twice, as
    // UTC text and as epoch milliseconds, and both must come from the same value.
    wait(c_.db->insert(c_.db->localTimeBlocks(),
                       vt::LocalTimeBlocksCompanion::insert(
                           QStringLiteral("notes-") + title, start.toUtc().toIso8601String(),
                           end.toUtc().toIso8601String(), start.millisecondsSinceEpoch(),
                           end.millisecondsSinceEpoch(), "t", "t", title, {}, {}, {}, notes)));
  }

 private:
  // Members are destroyed in reverse order, so the repository reference is released before the
  // fixture it came from.
  Composition c_;
  std::shared_ptr<vt::PlannerRepositoryInterface> repository_;
};

}  // namespace

// Returns the sum of both failure counts, so 0 means that both suites passed. Each suite object is
// destroyed before the next one is built.
int runTileBridgeTests(int argc, char** argv) {
  int failures = 0;
  {
    TileBridgeTest test;
    failures += QTest::qExec(&test, argc, argv);
  }
  {
    vt::test::PlannerRepositoryContract contract(
        [] {
          auto store = std::make_unique<ComposedContractStore>();
          // A store of another chain fails the case.
          if (store->chain() !=
              QStringLiteral("WidgetBridging > GoogleCalendarSyncing > Synced > Local"))
            store.reset();
          return store;
        },
        vt::test::ContractTraits{.settingsMergedOnSave = false,
                                 .templateCreatedAtKept = true,
                                 .unknownCycleSavesCreateNothing = true});
    failures += QTest::qExec(&contract, argc, argv);
  }
  return failures;
}

#include "tile_bridge_test.moc"
