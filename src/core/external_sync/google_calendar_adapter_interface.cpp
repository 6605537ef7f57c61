/*
 * Stands in for the calendar adapter where there is no sign-in client; each override reports its
 * failure through the returned task.
 */
#include "core/external_sync/google_calendar_adapter_interface.h"

#include "core/utils/state_error.h"
#include "engine/api/plugin_channels.h"

namespace vt {

namespace {

class UnavailableGoogleCalendarAdapter final : public GoogleCalendarAdapterInterface {
 public:
  QCoro::Task<bool> connect() override {
    // The unreachable co_return makes this a coroutine, so the exception is kept in the task and
    // rethrown at co_await.
    throw engine::MissingPluginException("signIn", "google_sign_in");
    co_return false;
  }

  QCoro::Task<bool> syncTimeBlock(PlannerTimeBlock, PlannerRepositoryInterface&) override {
    throw StateError(QString::fromLatin1(kNotConnected));
    co_return false;
  }
};

}  // namespace

std::shared_ptr<GoogleCalendarAdapterInterface> makeUnavailableGoogleCalendarAdapter() {
  return std::make_shared<UnavailableGoogleCalendarAdapter>();
}

}  // namespace vt
