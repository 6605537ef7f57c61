#pragma once

#include "platform/state/provider.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace vt {

class ProviderContainer;

// What one export of today's blocks did.
struct SyncTodayBlocksResult {
  int synced = 0;
  int failed = 0;
  bool needsReconnect = false;
  [[nodiscard]] int total() const { return synced + failed; }
};

// The actions of the integrations screen. Plain Qt Core; UI thread only. The container must
// outlive the controller and its tasks.
//
// connectGoogleCalendar: false for a demo account; otherwise the adapter's connect. On success
// the user's connected flag is written (preference and googleCalendarConnectedProvider), the
// reconnect flag cleared (store and provider) and a queue flush started without waiting. Any
// failure is logged as "connectGoogleCalendar failed: <error>" and gives false, flags unchanged.
//
// disconnectGoogleCalendar: the adapter's disconnect step (a failure is logged as
// "disconnectGoogleCalendar failed: <error>"), the connected flag false, the queue emptied.
// Events already in the calendar and the blocks' stored ids stay.
//
// syncTodayBlocks: fails with StateError for a demo account; otherwise exports today's blocks of
// the current planner store straight through the adapter (the queue is left alone). Every
// success counts as synced; a StateError ("needs reconnect") and any other failure count as
// failed and are logged per block; with a StateError the user's reconnect flag is set.
class IntegrationsController {
 public:
  explicit IntegrationsController(ProviderContainer& container);
  IntegrationsController(const IntegrationsController&) = delete;
  IntegrationsController& operator=(const IntegrationsController&) = delete;

  [[nodiscard]] QCoro::Task<bool> connectGoogleCalendar();
  [[nodiscard]] QCoro::Task<> disconnectGoogleCalendar();
  [[nodiscard]] QCoro::Task<SyncTodayBlocksResult> syncTodayBlocks();

  // Whether the signed-in user is a demo persona's account.
  [[nodiscard]] bool isDemoAccount() const;

  static constexpr const char* kDemoUnavailable =
      "Google Calendar sync is unavailable for demo accounts.";

 private:
  [[nodiscard]] QCoro::Task<> writeConnected(bool value);

  ProviderContainer* container_;
};

extern const Provider<std::shared_ptr<IntegrationsController>> integrationsControllerProvider;

}  // namespace vt
