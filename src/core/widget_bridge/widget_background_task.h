#pragma once

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <memory>

namespace vt {

class AppDatabase;
class HomeWidgetBridge;

namespace firebase {
class FirebaseAuth;
}

// The background entry that a platform's task scheduler runs in a process of its own: the task
// "com.meridel.vantrel.googleCalendarSync" runs the calendar export's headless flush; any other
// task name refreshes the tile data from a database opened for this run. Nothing in the app
// registers or schedules it (the desktop has no scheduler).
class WidgetBackgroundTask {
 public:
  static constexpr const char* kGoogleCalendarSyncTaskName =
      "com.meridel.vantrel.googleCalendarSync";

  // What one run uses; the functions are called only when that step is reached.
  struct Environment {
    // The signed-in state of the cloud client, asked after the start-up below.
    std::function<std::shared_ptr<firebase::FirebaseAuth>()> auth;
    // A new database instance for this run (closed by the run).
    std::function<std::shared_ptr<AppDatabase>()> openDatabase;
    std::shared_ptr<HomeWidgetBridge> bridge;
    // The calendar export's headless flush; completes when done and never fails.
    std::function<QCoro::Task<>()> calendarSync;
  };

  // Runs the task named `taskName` and reports success (true) whatever happened. The tile
  // refresh starts the cloud client if needed (FirebaseBootstrap::ensureInitialized) and does
  // nothing more when it did not start; with a signed-in non-demo user it writes today's blocks
  // of the local store (whatever kind of account it is), otherwise it clears the tile data. The
  // database is closed at the end of the run, also after a failure. A failure is logged as
  // "widgetRefreshCallbackDispatcher failed: " + the error + a line break + the stack.
  [[nodiscard]] static QCoro::Task<bool> run(QString taskName, Environment environment);
};

}  // namespace vt
