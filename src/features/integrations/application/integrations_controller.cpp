/*
 * Runs the connect, disconnect and export actions for Google Calendar as coroutines over services
 * read from the provider container. The outcome of connecting is kept twice: in stored per-user
 * settings, which are written first, and in providers that listeners watch. Connecting turns
 * failures into a false result, while an export counts failures block by block and carries on. The
 * signed-in user is looked up again after waits, since the session can change while a task is
 * suspended.
 */
#include "features/integrations/application/integrations_controller.h"

#include "core/external_sync/google_calendar_adapter.h"
#include "core/external_sync/google_calendar_providers.h"
#include "core/services/shared_prefs_provider.h"
#include "core/utils/clock.h"
#include "core/utils/state_error.h"
#include "data/repositories/planner_repository_providers.h"
#include "data/services/cloud_client_providers.h"
#include "features/demo/data/demo_personas.h"
#include "platform/async/task.h"
#include "platform/logging/log.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/state/provider_container.h"

namespace vt {

namespace {

std::optional<QString> signedInUid(ProviderContainer& container) {
  const auto user = container.read(firebaseAuthProvider)->currentUser();
  if (!user) return std::nullopt;
  return user->uid;
}

// Rethrows the stored exception to look at its type, and compares the code rather than casting to
// StateError. An exception that is not an Error gives false. The pointer must not be null.
bool isStateError(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const Error& e) {
    return e.code() == StateError::kCode;
  } catch (...) {
    return false;
  }
}

}  // namespace

IntegrationsController::IntegrationsController(ProviderContainer& container)
    : container_(&container) {}

bool IntegrationsController::isDemoAccount() const {
  const auto user = container_->read(firebaseAuthProvider)->currentUser();
  return user && vt::isDemoAccount(user->email, user->uid);
}

// Saves the preference before changing the provider, so a failed write throws while listeners
// still see the old value. With no user signed in there is no key to write under, and only the
// provider changes.
QCoro::Task<> IntegrationsController::writeConnected(bool value) {
  ProviderContainer* container = container_;
  if (const std::optional<QString> uid = signedInUid(*container)) {
    auto prefs = container->read(sharedPrefsProvider);
    auto write = prefs->setBool(googleCalendarConnectedKeyForUid(*uid), value);
    co_await std::move(write);
  }
  container->notifier(googleCalendarConnectedProvider)->set(value);
}

QCoro::Task<bool> IntegrationsController::connectGoogleCalendar() {
  // The local copy lets the code after each wait reach the container without going through `this`.
  ProviderContainer* container = container_;
  if (isDemoAccount()) co_return false;
  try {
    auto adapter = container->read(googleCalendarAdapterProvider);
    const bool connected = co_await adapter->connect();
    // A refusal by the adapter leaves before any flag is touched.
    if (!connected) co_return false;
    auto write = writeConnected(true);
    co_await std::move(write);
    if (const std::optional<QString> uid = signedInUid(*container)) {
      auto clear =
          container->read(googleCalendarReconnectStoreProvider)->setNeedsReconnect(*uid, false);
      co_await std::move(clear);
      container->notifier(googleCalendarNeedsReconnectProvider)->set(false);
      // Started only once the connected flag is stored and the reconnect flag cleared; its outcome
      // does not affect the returned value.
      spawn(container->read(googleCalendarQueueFlushProvider)());
    }
    co_return true;
  } catch (...) {
    log::debug(QStringLiteral("connectGoogleCalendar failed: ") +
               describeError(std::current_exception()));
  }
  co_return false;
}

QCoro::Task<> IntegrationsController::disconnectGoogleCalendar() {
  ProviderContainer* container = container_;
  try {
    auto adapter = container->read(googleCalendarAdapterProvider);
    auto step = adapter->disconnect();
    co_await std::move(step);
  } catch (...) {
    log::debug(QStringLiteral("disconnectGoogleCalendar failed: ") +
               describeError(std::current_exception()));
  }
  // Outside the try block, so the local state is reset even when the adapter failed to disconnect.
  // An error from here on reaches the caller.
  auto write = writeConnected(false);
  co_await std::move(write);
  auto clear = container->read(externalSyncQueueStoreProvider)->clearAll();
  co_await std::move(clear);
}

QCoro::Task<SyncTodayBlocksResult> IntegrationsController::syncTodayBlocks() {
  ProviderContainer* container = container_;
  // Inside a coroutine this surfaces when the task is awaited, not at the call.
  if (isDemoAccount()) throw StateError(QString::fromLatin1(kDemoUnavailable));
  auto adapter = container->read(googleCalendarAdapterProvider);
  auto repository = container->read(plannerRepositoryProvider);
  auto read = repository->getTimeBlocksForDay(Clock::now());
  const TimeBlockList blocks = co_await std::move(read);
  SyncTodayBlocksResult result;
  for (const PlannerTimeBlock& block : blocks) {
    // Fresh for each block, so one failure neither stops the loop nor marks the next block. With
    // three blocks and one StateError the result is synced 2, failed 1, needsReconnect true.
    std::exception_ptr failure;
    try {
      auto sync = adapter->syncTimeBlock(block, *repository);
      co_await std::move(sync);
    } catch (...) {
      failure = std::current_exception();
    }
    if (!failure) {
      ++result.synced;
      continue;
    }
    ++result.failed;
    const QString text = describeError(failure);
    if (isStateError(failure)) {
      result.needsReconnect = true;
      log::debug(QStringLiteral("syncTodayBlocks: block ") + block.blockId +
                 QStringLiteral(" needs reconnect: ") + text);
    } else {
      log::debug(QStringLiteral("syncTodayBlocks: block ") + block.blockId +
                 QStringLiteral(" failed: ") + text);
    }
  }
  // Written once after the loop, however many blocks asked for it.
  if (result.needsReconnect) {
    if (const std::optional<QString> uid = signedInUid(*container)) {
      // A failure to store the flag is only logged, so the caller still receives the counts and
      // needsReconnect.
      try {
        auto flag =
            container->read(googleCalendarReconnectStoreProvider)->setNeedsReconnect(*uid, true);
        co_await std::move(flag);
        container->notifier(googleCalendarNeedsReconnectProvider)->set(true);
      } catch (...) {
        log::debug(QStringLiteral("syncTodayBlocks: failed to persist reconnect flag: ") +
                   describeError(std::current_exception()));
      }
    }
  }
  co_return result;
}

const Provider<std::shared_ptr<IntegrationsController>> integrationsControllerProvider(
    QStringLiteral("integrationsControllerProvider"),
    [](Ref& ref) { return std::make_shared<IntegrationsController>(ref.container()); });

}  // namespace vt
