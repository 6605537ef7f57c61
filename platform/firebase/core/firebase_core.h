#pragma once

#include <QCoro/QCoroTask>

#include <string_view>

namespace vt::firebase {

// The app-facing side of the Firebase core plug-in: the default cloud app. The host registers it
// under kChannel. Used on the UI thread.
class FirebaseCore {
 public:
  static constexpr std::string_view kChannel = "vantrel.firebase_core";

  FirebaseCore() = default;
  FirebaseCore(const FirebaseCore&) = delete;
  FirebaseCore& operator=(const FirebaseCore&) = delete;
  virtual ~FirebaseCore() = default;

  // True once the default app exists.
  [[nodiscard]] virtual bool hasDefaultApp() const = 0;

  // Creates the default app with the project's options (the build configuration) and starts the
  // client layers that hang on it (the authentication client restores its saved session before
  // this completes). Throws FirebaseException (plugin "core"): "duplicate-app" when the default
  // app already exists, "not-configured" or "invalid-options" when the configuration is missing
  // or incomplete.
  [[nodiscard]] virtual QCoro::Task<> initializeDefaultApp() = 0;
};

}  // namespace vt::firebase
