/*
 * Keeps the process-wide sign-in client in a function-local slot and fills it on first read with a
 * client that has no native side. In that client the silent queries answer with no account, while
 * requests that need a user fail through their task.
 */
#include "core/external_sync/google_sign_in.h"

#include "core/external_sync/google_calendar_adapter_interface.h"
#include "core/utils/state_error.h"
#include "engine/api/plugin_channels.h"

namespace vt {

namespace {

constexpr const char* kChannel = "google_sign_in";

class UnavailableGoogleSignIn final : public GoogleSignInInterface {
 public:
  std::optional<GoogleAccount> currentAccount() const override { return std::nullopt; }

  QCoro::Task<std::optional<GoogleAccount>> signInSilently() override { co_return std::nullopt; }

  QCoro::Task<std::optional<GoogleAccount>> signIn() override {
    throw engine::MissingPluginException("signIn", kChannel);
    // The unreachable co_return makes this function a coroutine, so the exception is held in the
    // task and reaches the caller at co_await, not at the call.
    co_return std::nullopt;
  }

  QCoro::Task<bool> requestScopes(QStringList) override {
    throw engine::MissingPluginException("requestScopes", kChannel);
    co_return false;
  }

  QCoro::Task<GoogleAuthHeaders> authHeaders() override {
    throw StateError(QString::fromLatin1(GoogleCalendarAdapterInterface::kNotConnected));
    co_return GoogleAuthHeaders{};
  }

  QCoro::Task<> signOut() override { co_return; }
};

std::shared_ptr<GoogleSignInInterface>& slot() {
  static std::shared_ptr<GoogleSignInInterface> client;
  return client;
}

}  // namespace

std::shared_ptr<GoogleSignInInterface> sharedGoogleSignIn() {
  auto& client = slot();
  // The default is stored, so later callers share it; a caller holding an earlier client keeps
  // that one after a replacement.
  if (!client) client = std::make_shared<UnavailableGoogleSignIn>();
  return client;
}

void setSharedGoogleSignIn(std::shared_ptr<GoogleSignInInterface> client) {
  slot() = std::move(client);
}

}  // namespace vt
