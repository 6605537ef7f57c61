/*
 * Runs one background task: either the calendar flush or a refresh of the tile data. The refresh
 * starts the cloud client, asks who is signed in, and then either clears the tile data or opens a
 * database and passes today's blocks to WidgetBridgeService. Errors from the refresh end in the
 * log, so its caller still gets true.
 */
#include "core/widget_bridge/widget_background_task.h"

#include "core/utils/clock.h"
#include "core/widget_bridge/widget_bridge_service.h"
#include "data/local/app_database.h"
#include "data/repositories/local_planner_repository.h"
#include "data/services/firebase_bootstrap.h"
#include "features/demo/data/demo_personas.h"
#include "platform/async/stack_trace.h"
#include "platform/firebase/auth/firebase_auth.h"
#include "platform/logging/log.h"

namespace vt {

namespace {

// `env` refers to the parameter held in run's coroutine frame, which outlives this task because
// run awaits it.
QCoro::Task<> refreshTile(WidgetBackgroundTask::Environment& env) {
  WidgetBridgeService service(env.bridge);
  co_await FirebaseBootstrap::ensureInitialized();
  // Without the client the sign-in state is unknown, so the saved tile data is neither rewritten
  // nor cleared.
  if (!FirebaseBootstrap::initialized()) co_return;
  const auto user = env.auth()->currentUser();
  if (!user || isDemoAccount(user->email, user->uid)) {
    co_await service.clearSnapshot();
    co_return;
  }
  std::shared_ptr<AppDatabase> db = env.openDatabase();
  // The error is carried out of the handler because co_await is not allowed inside a catch block,
  // and the database must be closed before the error travels on.
  std::exception_ptr failure;
  try {
    LocalPlannerRepository local(db);
    const DateTime now = Clock::now();
    auto read = local.getTimeBlocksForDay(now);
    TimeBlockList blocks = co_await std::move(read);
    auto write = service.writeTodaySnapshot(std::move(blocks), now);
    co_await std::move(write);
  } catch (...) {
    failure = std::current_exception();
  }
  co_await db->close();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace

QCoro::Task<bool> WidgetBackgroundTask::run(QString taskName, Environment environment) {
  if (taskName == QLatin1String(kGoogleCalendarSyncTaskName)) {
    auto sync = environment.calendarSync();
    co_await std::move(sync);
    co_return true;
  }
  std::exception_ptr failure;
  try {
    co_await refreshTile(environment);
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    log::debug(QStringLiteral("widgetRefreshCallbackDispatcher failed: ") + describeError(failure) +
               QLatin1Char('\n') + currentStackTrace(1));
  }
  co_return true;
}

}  // namespace vt
