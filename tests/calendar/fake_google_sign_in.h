#pragma once

#include "core/external_sync/google_sign_in.h"

#include <exception>
#include <optional>

namespace vt::test {

// A Google sign-in client the test drives: who is signed in, what the silent and interactive
// sign-ins give, whether the scope is granted, and the access token the headers carry. Counts
// the interactive sign-ins and scope requests. UI thread only.
class FakeGoogleSignIn final : public GoogleSignInInterface {
 public:
  std::optional<GoogleAccount> current;
  std::optional<GoogleAccount> silent;
  std::optional<GoogleAccount> interactive;  // none: the user cancels
  std::exception_ptr interactiveFailure;
  bool grantScopes = true;
  QByteArray token = "ya29.fake-access-token";
  int signIns = 0;
  int scopeRequests = 0;

  static GoogleAccount account(const QString& email) { return GoogleAccount{email, email}; }

  std::optional<GoogleAccount> currentAccount() const override { return current; }
  QCoro::Task<std::optional<GoogleAccount>> signInSilently() override {
    if (silent) current = silent;
    co_return silent;
  }
  QCoro::Task<std::optional<GoogleAccount>> signIn() override {
    ++signIns;
    if (interactiveFailure) std::rethrow_exception(interactiveFailure);
    if (interactive) current = interactive;
    co_return interactive;
  }
  QCoro::Task<bool> requestScopes(QStringList) override {
    ++scopeRequests;
    co_return grantScopes;
  }
  QCoro::Task<GoogleAuthHeaders> authHeaders() override {
    GoogleAuthHeaders headers;
    headers.append({QByteArrayLiteral("Authorization"), QByteArrayLiteral("Bearer ") + token});
    co_return headers;
  }
  QCoro::Task<> signOut() override {
    current.reset();
    silent.reset();
    co_return;
  }
};

}  // namespace vt::test
