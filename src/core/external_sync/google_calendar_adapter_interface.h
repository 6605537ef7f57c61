#pragma once

#include "data/models/planner_time_block.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace vt {

class PlannerRepositoryInterface;

// Writes one time block at a time into the user's primary calendar. UI thread only.
class GoogleCalendarAdapterInterface {
 public:
  // The failure when no authorised calendar client can be had (a StateError).
  static constexpr const char* kNotConnected =
      "Google Calendar is not connected. Call connect() first.";

  GoogleCalendarAdapterInterface() = default;
  virtual ~GoogleCalendarAdapterInterface() = default;
  GoogleCalendarAdapterInterface(const GoogleCalendarAdapterInterface&) = delete;
  GoogleCalendarAdapterInterface& operator=(const GoogleCalendarAdapterInterface&) = delete;

  // True when a Google account is signed in and has granted the calendar scope.
  [[nodiscard]] virtual QCoro::Task<bool> connect() = 0;

  // Creates, replaces or (for a deleted block) deletes the block's event and stores the event id
  // and fingerprint through `repository`'s updateTimeBlockExternalSync. True when the calendar
  // changed or a deletion was handled; false when the event was already up to date. Fails with
  // StateError(kNotConnected) without a connection and with CalendarApiRequestError for refused
  // requests. `repository` must outlive the task.
  [[nodiscard]] virtual QCoro::Task<bool> syncTimeBlock(PlannerTimeBlock block,
                                                        PlannerRepositoryInterface& repository) = 0;

  // The disconnect step: nothing to undo here; the Google account stays signed in.
  [[nodiscard]] virtual QCoro::Task<> disconnect() { co_return; }
};

// The desktop's adapter: there is no Google sign-in client, so connect() fails with the
// platform's error and syncTimeBlock with StateError(kNotConnected), before any request.
[[nodiscard]] std::shared_ptr<GoogleCalendarAdapterInterface>
makeUnavailableGoogleCalendarAdapter();

}  // namespace vt
