#pragma once

#include "core/backend/cloud_backend.h"
#include "platform/firebase/auth/firebase_auth.h"
#include "platform/state/provider.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace vt {

// What a successful demo start gives (nothing more than its success).
struct DemoSessionResult {};

// Starts a read-only demo session: asks the backend's "startDemoSession" for a custom token of
// the persona's account, signs in with it and refreshes the ID token so that its demo claims are
// in force before anything reads them. UI thread only.
class DemoSessionService {
 public:
  DemoSessionService(std::shared_ptr<CloudBackend> backend,
                     std::shared_ptr<firebase::FirebaseAuth> auth);

  // Fails with ArgumentError ("slug", the value, "Invalid demo persona.") for a slug the persona
  // table does not know, before any call; with the backend's error; with TypeError when the
  // answer is not an object; with StateError "Demo token was not returned." when it has no
  // non-empty "token"; and with the sign-in's error. The request carries the resolved persona's
  // slug ({"persona": slug}).
  [[nodiscard]] QCoro::Task<DemoSessionResult> start(QString slug);

  static constexpr const char* kFunctionName = "startDemoSession";

 private:
  std::shared_ptr<CloudBackend> backend_;
  std::shared_ptr<firebase::FirebaseAuth> auth_;
};

// The service over cloudBackendProvider and firebaseAuthProvider, made at first use and kept.
extern const Provider<std::shared_ptr<DemoSessionService>> demoSessionServiceProvider;

}  // namespace vt
