/*
 * Runs the sample-opening and sign-out flows as coroutines that reach the page only through
 * callbacks.
 */
#include "features/home/application/home_flows.h"

#include "features/demo/data/demo_personas.h"
#include "platform/errors/error.h"

#include <exception>

namespace vt::home {

// The parameters are taken by value so that the coroutine frame owns them across each suspension,
// even when the caller's objects are gone.
QCoro::Task<> openSample(InspirationSample sample, bool isKo, SampleFlowParts parts) {
  const QString location = sampleLocation(sample, isKo);
  const std::optional<firebase::AuthUser> user = parts.signedInUser();
  if (user && !isDemoAccount(user->email, user->uid)) {
    const bool confirmed = co_await parts.confirmSignOut();
    if (!confirmed || !parts.stillShown()) co_return;
    co_await parts.signOut();
    parts.go(location);
    co_return;
  }
  if (!parts.stillShown()) co_return;
  parts.go(location);
}

QCoro::Task<> handleSignOut(bool isKo, SignOutFlowParts parts) {
  std::exception_ptr failure;
  try {
    co_await parts.signOut();
  } catch (...) {
    // Keeping the exception lets success and failure share the single stillShown check below.
    failure = std::current_exception();
  }
  if (!parts.stillShown()) co_return;
  if (failure) {
    parts.showMessage(signOutFailureText(isKo, describeError(failure)));
    co_return;
  }
  parts.go(QStringLiteral("/"));
}

}  // namespace vt::home
