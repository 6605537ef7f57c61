/*
 * Tells whether the signed-in user is a demo account, first by email and uid, then by a claim in
 * the ID token.
 */
#include "features/demo/data/demo_account_check.h"

#include "features/demo/data/demo_personas.h"
#include "platform/firebase/auth/firebase_auth.h"

namespace vt {

namespace {

std::optional<QString> nonEmpty(const QString& text) {
  return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

}  // namespace

QCoro::Task<bool> isSignedInDemoAccount(std::shared_ptr<firebase::FirebaseAuth> auth) {
  const auto user = auth ? auth->currentUser() : std::nullopt;
  if (!user) co_return false;
  // A match here answers without requesting a token.
  if (isDemoAccount(nonEmpty(user->email), nonEmpty(user->uid))) co_return true;
  try {
    // false accepts a cached token instead of forcing a refresh.
    const firebase::IdTokenResult token = co_await auth->getIdTokenResult(false);
    const auto claim =
        token.claims.is_object() ? token.claims.find("demoReadOnly") : token.claims.end();
    // Only a boolean true counts; the string "true" or the number 1 gives false.
    co_return claim != token.claims.end() && claim->is_boolean() && claim->get<bool>();
  } catch (...) {
    // A token that cannot be obtained counts as not a demo account.
    co_return false;
  }
}

}  // namespace vt
