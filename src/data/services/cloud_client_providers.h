#pragma once

#include "platform/firebase/auth/auth_user.h"
#include "platform/firebase/auth/firebase_auth.h"
#include "platform/firebase/firestore/firestore.h"
#include "platform/state/provider.h"
#include "platform/state/stream_provider.h"

#include <memory>
#include <optional>

namespace vt {

// The default cloud app's two clients. Start-up overrides both with the clients of the host's
// plug-ins once the cloud client has started. Without an override they stand for a cloud client
// that never started: nobody is signed in (both sign-in streams deliver one "none"), and every
// operation fails with FirebaseException "no-app".

// The authentication client.
extern const Provider<std::shared_ptr<firebase::FirebaseAuth>> firebaseAuthProvider;
// The document database client.
extern const Provider<std::shared_ptr<firestore::Firestore>> firestoreProvider;

// The signed-in user (or none) on every sign-in state change of the authentication client
// (firebaseAuthProvider).
extern const StreamProvider<std::optional<firebase::AuthUser>> authStateProvider;

// The clients behind the two providers' own values (a backend that never started).
[[nodiscard]] std::shared_ptr<firebase::FirebaseAuth> makeSignedOutFirebaseAuth();
[[nodiscard]] std::shared_ptr<firestore::Firestore> makeUnavailableFirestore();

}  // namespace vt
