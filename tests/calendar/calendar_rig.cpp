/*
 * Connects the calendar export to a temporary preferences file, a temporary SQLite database and an
 * HTTP server in the same process, with waits measured in manual time. A test typically creates a
 * block, enqueues its id, runs a task through drive and asks calendarMismatch whether server and
 * store agree. Adapters and workers built here share the rig's sign-in, locks and stores. They
 * also read `uid` through a pointer to the rig, so the rig has to outlive them.
 */
#include "tests/calendar/calendar_rig.h"

#include "core/external_sync/external_sync_payload_mapper.h"
#include "data/repositories/local_block_lookup.h"
#include "tests/support/wait.h"

#include <QCoreApplication>
#include <QTest>

namespace vt::test {

CalendarRig::CalendarRig() {
  // The stores below are built from `prefs` and `db`, so these two are opened first. The signed-in
  // account and the address linked to userA agree from the start.
  prefs = wait(SharedPreferences::open(dir.filePath("prefs.json")));
  db = std::make_shared<AppDatabase>(AppDatabase::openConnectionAt(dir.filePath("vantrel.sqlite")));
  local = std::make_shared<LocalPlannerRepository>(db);
  queue = std::make_shared<ExternalSyncQueueStore>(db);
  reconnect = std::make_shared<GoogleCalendarReconnectStore>(prefs);
  signIn->current = FakeGoogleSignIn::account(QStringLiteral("a@example.com"));
  wait(prefs->setString(GoogleCalendarAdapter::linkedAccountKeyForUid(QStringLiteral("userA")),
                        QStringLiteral("a@example.com")));
}

// Lets events that are already queued run while the rig's members still exist.
CalendarRig::~CalendarRig() { QCoreApplication::processEvents(); }

std::shared_ptr<GoogleCalendarAdapter> CalendarRig::adapter() {
  GoogleCalendarApiSettings settings;
  settings.baseUrl = QUrl(server.baseUrl());
  settings.timeoutMs = timeoutMs;
  GoogleCalendarAdapter::Owner owner;
  // ownerUid is fixed now, while currentUid reads `uid` when called. A test that changes `uid`
  // later therefore makes the two differ for an adapter it already holds.
  owner.ownerUid = uid;
  owner.currentUid = [this]() { return uid; };
  owner.prefs = prefs;
  return std::make_shared<GoogleCalendarAdapter>(signIn, ExternalSyncPayloadMapper::instance(),
                                                 settings, std::move(owner), locks);
}

std::shared_ptr<GoogleCalendarSyncWorker> CalendarRig::worker(
    std::shared_ptr<GoogleCalendarAdapterInterface> exportAdapter) {
  GoogleCalendarSyncWorker::Parts parts;
  parts.queue = queue;
  parts.database = db;
  parts.repository = local;
  parts.adapter = exportAdapter ? std::move(exportAdapter) : adapter();
  parts.reconnect = reconnect;
  parts.currentUid = [this]() { return uid; };
  auto delay = GoogleCalendarSyncWorker::schedulerDelay(timers);
  parts.delay = [this, delay](std::chrono::milliseconds ms) -> QCoro::Task<> {
    // This lambda is not a coroutine itself, so a wait is recorded as soon as it is requested, not
    // when it ends.
    delays.push_back(ms);
    return delay(ms);
  };
  parts.locks = locks;
  // Steady time comes from the same scheduler as the waits, so deadlines and delays move together:
  // an elapsedMs() of 1500 reads as 1500 ms after the epoch.
  parts.now = [timers = timers]() {
    return std::chrono::steady_clock::time_point(std::chrono::milliseconds(timers->elapsedMs()));
  };
  return std::make_shared<GoogleCalendarSyncWorker>(std::move(parts));
}

QString CalendarRig::createBlock(const QString& title, int hour, const QString& category) {
  const DateTime start = DateTime::local(2026, 3, 9, hour);
  return wait(local->createTimeBlock(
      vt::TimeBlockFields{title, category, 2, start, start.addSeconds(3600)}));
}

PlannerTimeBlock CalendarRig::block(const QString& id) {
  const std::optional<LocalTimeBlock> row = wait(readLocalBlockRow(db, id));
  if (!row) throw Error(std::string("no such block"));
  return LocalPlannerRepository::timeBlockFromRow(*row);
}

void CalendarRig::enqueue(const QString& id, const QString& operation) {
  wait(queue->enqueue(id, Clock::nowUtc(), operation));
  // Moves the clock on by 1 ms so that the next entry gets a later time than this one.
  clock.advanceMicroseconds(1000);
}

std::vector<LocalExternalSyncQueueData> CalendarRig::queueRows() {
  return wait(queue->peekBatch());
}

void CalendarRig::deleteBlock(const QString& id) { wait(local->deleteTimeBlock(id)); }

void CalendarRig::drive(QCoro::Task<> task) {
  struct State {
    bool done = false;
    std::exception_ptr error;
  };
  auto state = std::make_shared<State>();
  // The lambda captures nothing because captures would live in the lambda object, while parameters
  // live in the coroutine frame. The shared State stays valid for a task that outlasts drive.
  auto runner = [](QCoro::Task<> inner, std::shared_ptr<State> s) -> QCoro::Task<> {
    try {
      co_await std::move(inner);
    } catch (...) {
      s->error = std::current_exception();
    }
    s->done = true;
  };
  auto running = runner(std::move(task), state);
  // Gives up after 4000 rounds. With a timer pending, a round moves manual time by 250 ms, so a 30
  // s wait takes 120 rounds. With none pending, 2 ms of real time pass so that socket traffic can
  // arrive.
  for (int i = 0; i < 4000 && !state->done; ++i) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Without this check, manual time could move once more after the task has ended.
    if (state->done) break;
    if (timers->pendingCount() > 0) {
      timers->advance(std::chrono::milliseconds(250));
    } else {
      QTest::qWait(2);
    }
  }
  if (!state->done) {
    detachRunning(std::move(running));
    throw Error(std::string("calendar task did not end"));
  }
  if (state->error) std::rethrow_exception(state->error);
}

QString CalendarRig::calendarMismatch(const QStringList& ids) {
  const ExternalSyncPayloadMapper& mapper = ExternalSyncPayloadMapper::instance();
  QStringList problems;
  std::size_t live = 0;
  for (const QString& id : ids) {
    const PlannerTimeBlock b = block(id);
    const QList<Json> events = server.eventsOfBlock(id);
    if (b.status == QLatin1String("deleted")) {
      if (!events.isEmpty()) {
        problems << id + QStringLiteral(": deleted, ") + QString::number(events.size()) +
                        QStringLiteral(" event(s) left");
      }
      continue;
    }
    ++live;
    if (events.size() != 1) {
      problems << id + QStringLiteral(": ") + QString::number(events.size()) +
                      QStringLiteral(" events");
      continue;
    }
    const Json expected = mapper.toGoogleEventJson(mapper.mapTimeBlockToDraft(b));
    const Json& event = events.first();
    for (const char* field : {"summary", "description", "start", "end"}) {
      // A field missing from the event reads as null and is reported as a difference.
      if (event.value(field, Json()) != expected[field]) {
        problems << id + QStringLiteral(": ") + QString::fromLatin1(field) +
                        QStringLiteral(" is ") +
                        QString::fromStdString(event.value(field, Json()).dump()) +
                        QStringLiteral(", the block says ") +
                        QString::fromStdString(expected[field].dump());
      }
    }
  }
  // Finds events that belong to no listed block: two live ids and three events give "3 events for
  // 2 live blocks". A live id listed twice is counted twice, so `ids` should name each block once.
  if (server.events().size() != live) {
    problems << QString::number(server.events().size()) + QStringLiteral(" events for ") +
                    QString::number(live) + QStringLiteral(" live blocks");
  }
  return problems.join(QStringLiteral("; "));
}

}  // namespace vt::test
