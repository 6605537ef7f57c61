#pragma once

#include <QCoro/QCoroTask>

#include <exception>
#include <functional>

namespace vt::engine {
class PluginChannels;
}

namespace vt {

// Starts the cloud client once per process: the default cloud app with the project's options,
// then the document database's settings. Records whether that succeeded (`initialized`) and the
// last failure (`initError`); every cloud-dependent part of the app tests the flag. Process-wide
// state; UI thread only.
class FirebaseBootstrap {
 public:
  // What the start-up calls on the cloud client.
  struct Backend {
    std::function<bool()> hasDefaultApp;
    std::function<QCoro::Task<>()> initializeDefaultApp;
    std::function<QCoro::Task<>()> applyDocumentSettings;
  };

  // The backend of the host's Firebase core and Cloud Firestore plug-ins, looked up in
  // `plugins` at each call (a missing plug-in fails that start-up). `plugins` must outlive the
  // returned backend.
  [[nodiscard]] static Backend pluginBackend(const engine::PluginChannels& plugins);

  // Sets the backend later start-ups use. Without one, a start-up fails with "Firebase
  // plug-ins are not registered".
  static void setBackend(Backend backend);

  // Completes at once when already initialised; otherwise creates the default app (an app that
  // already exists is tolerated) and applies the database settings, then sets `initialized`
  // and clears `initError`. Any failure is logged and kept in `initError`, `initialized` stays
  // false, and the call still completes normally: it never throws. A later call tries again.
  [[nodiscard]] static QCoro::Task<> ensureInitialized();

  // True once a start-up succeeded; never false again.
  [[nodiscard]] static bool initialized();
  // The failure of the last start-up, or null.
  [[nodiscard]] static std::exception_ptr initError();

  // Back to the state at process start, with no backend (tests).
  static void resetForTesting();
};

}  // namespace vt
