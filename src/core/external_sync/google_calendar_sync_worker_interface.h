#pragma once

#include <QCoro/QCoroTask>

namespace vt {

// Drains the calendar export queue: one batch of the oldest rows, exported one by one. UI thread.
class GoogleCalendarSyncWorkerInterface {
 public:
  GoogleCalendarSyncWorkerInterface() = default;
  virtual ~GoogleCalendarSyncWorkerInterface() = default;
  GoogleCalendarSyncWorkerInterface(const GoogleCalendarSyncWorkerInterface&) = delete;
  GoogleCalendarSyncWorkerInterface& operator=(const GoogleCalendarSyncWorkerInterface&) = delete;

  // Completes when the batch is done; a failure of the queue store passes on.
  [[nodiscard]] virtual QCoro::Task<> flushQueue() = 0;
};

}  // namespace vt
