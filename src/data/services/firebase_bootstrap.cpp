/*
 * Runs the cloud start-up against a replaceable set of callbacks and remembers its outcome in one
 * process-wide State. setBackend has to come before ensureInitialized, which creates the app if
 * needed, applies the database settings and only then sets the flag. Both coroutine helpers look
 * their plug-in up when they run, so a missing one raises inside the start-up and ends up in
 * initError.
 */
#include "data/services/firebase_bootstrap.h"

#include "engine/api/plugin_channels.h"
#include "platform/errors/error.h"
#include "platform/firebase/core/firebase_core.h"
#include "platform/firebase/core/firebase_exception.h"
#include "platform/firebase/plugins/cloud_firestore_api.h"
#include "platform/logging/log.h"

#include <optional>

namespace vt {
namespace {

struct State {
  bool initialized = false;
  std::exception_ptr initError;
  std::optional<FirebaseBootstrap::Backend> backend;
};

State& state() {
  static State s;
  return s;
}

QCoro::Task<> initializeCore(const engine::PluginChannels* plugins) {
  co_await plugins->require<firebase::FirebaseCore>("initializeCore")->initializeDefaultApp();
}

QCoro::Task<> applySettings(const engine::PluginChannels* plugins) {
  co_await plugins->require<firebase::CloudFirestoreApi>("Firestore#settings")->applySettings();
}

// Creates the default app; an app that exists already is reported and tolerated.
QCoro::Task<> initializeDefaultApp(const FirebaseBootstrap::Backend& backend) {
  try {
    co_await backend.initializeDefaultApp();
  } catch (const firebase::FirebaseException& e) {
    // Only the code counts here. A "no-app" error is rethrown even if its text names "[DEFAULT]",
    // because an exception leaving this handler does not enter the next one.
    if (e.code() != "duplicate-app") throw;
    log::debug(
        QStringLiteral("Firebase already initialized natively (FirebaseException). Continuing."));
  } catch (const std::exception& e) {
    // Other exceptions carry no code to compare, so the message text decides.
    const QString text = QString::fromUtf8(e.what());
    if (!text.contains(QLatin1String("duplicate-app")) &&
        !text.contains(QLatin1String("[DEFAULT]"))) {
      throw;
    }
    log::debug(QStringLiteral(
        "Firebase already initialized natively (generic duplicate-app). Continuing."));
  }
}

}  // namespace

FirebaseBootstrap::Backend FirebaseBootstrap::pluginBackend(const engine::PluginChannels& plugins) {
  const engine::PluginChannels* channels = &plugins;
  Backend backend;
  backend.hasDefaultApp = [channels]() {
    // A missing core plug-in reads as "no app", which sends the start-up on to initializeCore,
    // where require reports it.
    auto core = channels->find<firebase::FirebaseCore>();
    return core && core->hasDefaultApp();
  };
  backend.initializeDefaultApp = [channels]() { return initializeCore(channels); };
  backend.applyDocumentSettings = [channels]() { return applySettings(channels); };
  return backend;
}

void FirebaseBootstrap::setBackend(Backend backend) { state().backend = std::move(backend); }

QCoro::Task<> FirebaseBootstrap::ensureInitialized() {
  State& s = state();
  if (s.initialized) co_return;
  try {
    if (!s.backend) throw Error(std::string("Firebase plug-ins are not registered"));
    // A copy, so that replacing or resetting the backend while this coroutine is suspended does
    // not destroy the callbacks it is using.
    const Backend backend = *s.backend;
    // If the settings failed last time, a retry finds the app already there and goes straight to
    // the settings.
    if (!backend.hasDefaultApp()) co_await initializeDefaultApp(backend);
    co_await backend.applyDocumentSettings();
    // Set after both steps, so a true flag means the settings were applied too.
    s.initialized = true;
    s.initError = nullptr;
  } catch (...) {
    s.initError = std::current_exception();
    log::debug(QStringLiteral("Firebase initialization skipped. Configure native/Web Firebase "
                              "settings to enable backend features. Error: ") +
               describeError(s.initError));
  }
}

bool FirebaseBootstrap::initialized() { return state().initialized; }

std::exception_ptr FirebaseBootstrap::initError() { return state().initError; }

void FirebaseBootstrap::resetForTesting() { state() = State{}; }

}  // namespace vt
