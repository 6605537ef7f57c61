#pragma once

#include "platform/firebase/core/firebase_app.h"
#include "platform/firebase/core/firebase_core.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace vt::firebase {

// The Firebase core layer: creates the default app from the options file and then runs the
// initialisers of the client layers registered with it. One per process in the host; tests make
// their own. UI thread only; non-copyable.
class FirebaseCoreClient final : public FirebaseCore {
 public:
  // Starts a client layer for a newly created app (e.g. restores the signed-in session). Runs on
  // the UI thread; may throw: the failure is logged, the later initialisers still run, and
  // `initializeDefaultApp` then fails with the first failure (the app stays created).
  using AppInitializer = std::function<QCoro::Task<>(const FirebaseApp& app)>;

  // `optionsPath`: the JSON options file (see FirebaseOptions::load).
  explicit FirebaseCoreClient(QString optionsPath = defaultOptionsPath());

  // "<executable folder>/data/config/firebase_options.json".
  [[nodiscard]] static QString defaultOptionsPath();

  [[nodiscard]] const QString& optionsPath() const { return optionsPath_; }

  [[nodiscard]] bool hasDefaultApp() const override { return defaultApp_.has_value(); }
  [[nodiscard]] QCoro::Task<> initializeDefaultApp() override;

  // The default app, once created.
  [[nodiscard]] const std::optional<FirebaseApp>& defaultApp() const { return defaultApp_; }

  // Registers an initialiser; they run in registration order after each creation of the default
  // app. An initialiser added after the app exists does not run for it.
  void addAppInitializer(AppInitializer initializer);

 private:
  QString optionsPath_;
  std::optional<FirebaseApp> defaultApp_;
  std::vector<AppInitializer> initializers_;
};

}  // namespace vt::firebase
