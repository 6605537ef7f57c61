/*
 * Makes the database client on first use from the attached app's project and keeps it for later
 * calls. attach must come first, or instance throws.
 */
#include "platform/firebase/plugins/cloud_firestore_plugin.h"

#include "platform/firebase/core/firebase_exception.h"

namespace vt::firebase {
namespace {

// The signed-in user's ID token, or an empty text (no authorization) while nobody is signed in.
QCoro::Task<QString> idTokenOf(std::shared_ptr<FirebaseAuth> auth, bool forceRefresh) {
  if (!auth->currentUser()) co_return QString();
  co_return co_await auth->getIdToken(forceRefresh);
}

}  // namespace

CloudFirestorePlugin::CloudFirestorePlugin(std::shared_ptr<FirebaseAuth> auth,
                                           ClientFactory factory)
    : auth_(std::move(auth)), factory_(std::move(factory)) {}

void CloudFirestorePlugin::attach(const FirebaseApp& app) { app_ = app; }

// Being a coroutine, this reports an exception from instance through the task, not at the call.
QCoro::Task<> CloudFirestorePlugin::applySettings() {
  (void)instance();
  co_return;
}

std::shared_ptr<firestore::Firestore> CloudFirestorePlugin::instance() {
  if (client_) return client_;
  if (!app_) {
    throw FirebaseException(QStringLiteral("core"), "no-app",
                            QStringLiteral("No Firebase App \"[DEFAULT]\" has been created"));
  }
  // The token callback holds its own share of auth instead of this, so it does not depend on the
  // plug-in's lifetime.
  std::shared_ptr<FirebaseAuth> auth = auth_;
  firestore::FirestoreSettings settings = firestore::FirestoreSettings::forProject(
      app_->options.projectId, [auth](bool forceRefresh) { return idTokenOf(auth, forceRefresh); });
  // If the factory throws, client_ stays empty and the next call tries again.
  client_ = factory_(settings);
  settings_ = std::move(settings);
  return client_;
}

}  // namespace vt::firebase
