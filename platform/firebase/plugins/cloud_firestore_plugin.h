#pragma once

#include "platform/firebase/auth/firebase_auth.h"
#include "platform/firebase/core/firebase_app.h"
#include "platform/firebase/firestore/firestore_settings.h"
#include "platform/firebase/plugins/cloud_firestore_api.h"

#include <functional>
#include <memory>
#include <optional>

namespace vt::firebase {

// The Cloud Firestore plug-in's channel object: registered before the default app exists; once
// the core has created the app it makes the app's database client over gRPC, whose requests
// carry the ID token of `auth`'s signed-in user. UI thread only.
class CloudFirestorePlugin final : public CloudFirestoreApi {
 public:
  // Makes the client for settings (the gRPC client in the host; tests may pass their own).
  using ClientFactory =
      std::function<std::shared_ptr<firestore::Firestore>(firestore::FirestoreSettings)>;

  CloudFirestorePlugin(std::shared_ptr<FirebaseAuth> auth, ClientFactory factory);

  // Called by the core's initialiser when the default app exists.
  void attach(const FirebaseApp& app);

  [[nodiscard]] QCoro::Task<> applySettings() override;
  [[nodiscard]] std::shared_ptr<firestore::Firestore> instance() override;

  // The settings the client was made with (none before).
  [[nodiscard]] const std::optional<firestore::FirestoreSettings>& settings() const {
    return settings_;
  }

 private:
  std::shared_ptr<FirebaseAuth> auth_;
  ClientFactory factory_;
  std::optional<FirebaseApp> app_;
  std::optional<firestore::FirestoreSettings> settings_;
  std::shared_ptr<firestore::Firestore> client_;
};

}  // namespace vt::firebase
