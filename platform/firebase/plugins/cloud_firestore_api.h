#pragma once

#include "platform/firebase/firestore/firestore.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <string_view>

namespace vt::firebase {

// The app-facing side of the Cloud Firestore plug-in: the document database of the default
// cloud app. The host registers it under kChannel. UI thread only.
class CloudFirestoreApi {
 public:
  static constexpr std::string_view kChannel = "vantrel.cloud_firestore";

  CloudFirestoreApi() = default;
  CloudFirestoreApi(const CloudFirestoreApi&) = delete;
  CloudFirestoreApi& operator=(const CloudFirestoreApi&) = delete;
  virtual ~CloudFirestoreApi() = default;

  // Sets up the default app's database client with its settings: the service (or the emulator
  // of FIRESTORE_EMULATOR_HOST) of the app's project, each request carrying the signed-in user's
  // ID token. Offline persistence is not offered by this client. Throws FirebaseException
  // "no-app" before the default app exists.
  [[nodiscard]] virtual QCoro::Task<> applySettings() = 0;

  // The default app's database client (set up on first use). Throws FirebaseException "no-app"
  // before the default app exists.
  [[nodiscard]] virtual std::shared_ptr<firestore::Firestore> instance() = 0;
};

}  // namespace vt::firebase
