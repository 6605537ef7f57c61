#include "platform/firebase/core/firebase_core_client.h"

#include "platform/firebase/core/firebase_exception.h"
#include "platform/logging/log.h"

#include <QCoreApplication>
#include <QDir>

namespace vt::firebase {

FirebaseCoreClient::FirebaseCoreClient(QString optionsPath)
    : optionsPath_(std::move(optionsPath)) {}

QString FirebaseCoreClient::defaultOptionsPath() {
  return QDir(QCoreApplication::applicationDirPath())
      .filePath(QStringLiteral("data/config/firebase_options.json"));
}

QCoro::Task<> FirebaseCoreClient::initializeDefaultApp() {
  if (defaultApp_) {
    throw FirebaseException(QStringLiteral("core"), "duplicate-app",
                            QStringLiteral("A Firebase App named \"[DEFAULT]\" already exists"));
  }
  // Loading is synchronous, so an overlapping second call sees the app and fails as a duplicate.
  FirebaseOptions options = FirebaseOptions::load(optionsPath_);
  defaultApp_ = FirebaseApp{QString::fromLatin1(FirebaseApp::kDefaultName), std::move(options)};
  const FirebaseApp app = *defaultApp_;
  // Every layer starts even when another fails, so none is left waiting for the app.
  const auto initializers = initializers_;
  std::exception_ptr firstFailure;
  for (const auto& initializer : initializers) {
    try {
      co_await initializer(app);
    } catch (...) {
      log::debug(QStringLiteral("FirebaseCore: a client layer failed to start: ") +
                 describeError(std::current_exception()));
      if (!firstFailure) firstFailure = std::current_exception();
    }
  }
  if (firstFailure) std::rethrow_exception(firstFailure);
}

void FirebaseCoreClient::addAppInitializer(AppInitializer initializer) {
  initializers_.push_back(std::move(initializer));
}

}  // namespace vt::firebase
