#pragma once

#include "features/demo/data/demo_mode_state.h"
#include "platform/async/stream.h"
#include "platform/firebase/auth/firebase_auth.h"
#include "platform/state/stream_provider.h"

#include <memory>

namespace vt {

// The demo state of the signed-in account, one value per ID-token change of the authentication
// client (firebaseAuthProvider), kept for the life of the app. While no value has arrived,
// readers treat the account as not read-only.
extern const StreamProvider<DemoModeState> demoModeProvider;

// The states derived from `auth`'s ID-token changes, one at a time and in order: none signed in
// gives DemoModeState::signedOut(); otherwise the account is read-only when its token claims
// "demoReadOnly" (the boolean true) or it matches a persona by uid or e-mail; the persona shown
// is the one the "demoPersona" claim names (by slug), else the matched one. A token result that
// cannot be read counts as no claims.
[[nodiscard]] Stream<DemoModeState> demoModeStates(std::shared_ptr<firebase::FirebaseAuth> auth);

}  // namespace vt
