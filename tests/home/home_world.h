#pragma once

// A state container for the home hub and the demo widgets with every input under the test's
// control: a fake authentication client, a sync controller whose state the test sets and whose
// downloads fail, a demo state stream, the account profile's nickname and an account service whose
// sign-out can be made to fail. Header-only; used by the home tests and the gallery.
#include "core/external_sync/google_calendar_providers.h"
#include "core/services/shared_prefs_provider.h"
#include "core/sync/sync_providers.h"
#include "data/repositories/planner_repository_providers.h"
#include "data/services/cloud_client_providers.h"
#include "features/account/application/account_profile.h"
#include "features/auth/application/auth_service_provider.h"
#include "features/demo/data/demo_mode_provider.h"
#include "features/demo/data/demo_persona_table.h"
#include "platform/errors/error.h"
#include "platform/json/json.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/state/provider_container.h"
#include "tests/cloud_repository/fake_firebase_auth.h"
#include "tests/support/wait.h"

#include <memory>
#include <optional>

namespace vt::test {

inline const QString kHomeDemoUid = QStringLiteral("HomeDemoPersonaUid0000000001");
inline const QString kHomeDemoEmail = QStringLiteral("developer@demo.vantrel.test");

// Installs a persona table in which the "developer" persona has the demo uid and e-mail above.
inline void installHomeDemoPersona() {
  Json config = Json::object();
  config["personas"]["developer"]["email"] = kHomeDemoEmail.toStdString();
  config["personas"]["developer"]["uid"] = kHomeDemoUid.toStdString();
  DemoPersonaTable::install(DemoPersonaTable::fromConfig(config));
}

// A mirror engine whose downloads fail with "offline" and count themselves.
class FailingSyncEngine final : public SyncEngine {
 public:
  QCoro::Task<FirestoreToLocalSyncResult> downloadFirestoreToLocal(QString uid, Progress) override {
    downloads << uid;
    throw Error(std::string("offline"));
    co_return FirestoreToLocalSyncResult{};
  }
  void startRealtimeSync(const QString&) override {}
  void stopRealtimeSync() override { ++stops; }
  [[nodiscard]] std::optional<QString> activeUid() const override { return std::nullopt; }

  QStringList downloads;
  int stops = 0;
};

// The sync controller with a state the test sets. Its triggers are not attached.
class ShownSyncNotifier final : public SyncNotifier {
 public:
  using SyncNotifier::SyncNotifier;
  void show(SyncState next) { setState(std::move(next)); }
};

class HomeWorld {
 public:
  explicit HomeWorld(std::shared_ptr<SharedPreferences> prefs) {
    std::vector<Override> overrides;
    overrides.push_back(sharedPrefsProvider.overrideWithValue(prefs));
    overrides.push_back(
        firebaseAuthProvider.overrideWithValue(std::shared_ptr<firebase::FirebaseAuth>(auth)));
    overrides.push_back(
        syncControllerEngineProvider.overrideWithValue(std::shared_ptr<SyncEngine>(engine)));
    auto fakeAuth = auth;
    auto fakeEngine = engine;
    overrides.push_back(syncProvider.overrideWith([fakeAuth, fakeEngine](Ref& ref) {
      return std::make_shared<ShownSyncNotifier>(ref, fakeEngine, fakeAuth);
    }));
    Stream<DemoModeState> demoStream = demo_.stream();
    overrides.push_back(demoModeProvider.overrideWith([demoStream](Ref&) { return demoStream; }));
    std::shared_ptr<std::optional<QString>> name = nickname_;
    overrides.push_back(accountProfileProvider.overrideWith(
        [name, fakeAuth](Ref ref) -> QCoro::Task<AccountProfileData> {
          (void)ref.watch(authStateProvider);
          const std::optional<firebase::AuthUser> user = fakeAuth->currentUser();
          if (!user) throw Error(std::string("No authenticated user"));
          AccountProfileData profile;
          profile.email = user->email;
          profile.displayName = *name;
          co_return profile;
        }));
    std::shared_ptr<std::optional<QString>> failure = signOutFailure_;
    overrides.push_back(authServiceProvider.overrideWith([fakeAuth, failure, prefs](Ref&) {
      AuthServiceParts parts;
      parts.auth = fakeAuth;
      parts.prefs = prefs;
      parts.stopCloudMirror = [failure]() -> QCoro::Task<> {
        if (*failure) throw Error(failure->value().toStdString());
        co_return;
      };
      return std::make_shared<AuthService>(std::move(parts));
    }));
    container = std::make_unique<ProviderContainer>(std::move(overrides));
  }

  // Signs `uid` in (the profile then has `name` as its nickname).
  void signIn(const QString& uid, const QString& email, std::optional<QString> name = {}) {
    *nickname_ = std::move(name);
    auth->signIn(uid, email);
  }
  void setDemo(DemoModeState state) { demo_.add(std::move(state)); }
  void setSync(SyncState state) {
    std::static_pointer_cast<ShownSyncNotifier>(container->notifier(syncProvider))
        ->show(std::move(state));
  }
  // Stores the signed-in user's reconnect flag (the provider reads it again on sign-in changes)
  // and sets the provider.
  void setReconnect(bool value) {
    if (const auto user = auth->currentUser()) {
      wait(container->read(sharedPrefsProvider)
               ->setBool(QStringLiteral("google_calendar_needs_reconnect_") + user->uid, value));
    }
    container->notifier(googleCalendarNeedsReconnectProvider)->set(value);
  }
  // The next sign-outs fail with `message` (none: they succeed).
  void failSignOut(std::optional<QString> message) { *signOutFailure_ = std::move(message); }

  std::shared_ptr<FakeFirebaseAuth> auth = std::make_shared<FakeFirebaseAuth>();
  std::shared_ptr<FailingSyncEngine> engine = std::make_shared<FailingSyncEngine>();
  std::unique_ptr<ProviderContainer> container;

 private:
  std::shared_ptr<std::optional<QString>> nickname_ = std::make_shared<std::optional<QString>>();
  std::shared_ptr<std::optional<QString>> signOutFailure_ =
      std::make_shared<std::optional<QString>>();
  BroadcastController<DemoModeState> demo_{true};
};

// The read-only state of the "developer" persona.
inline DemoModeState homeDemoState() {
  DemoModeState state;
  state.isReadOnly = true;
  state.persona = DemoPersonaInfo{QStringLiteral("developer"), QStringLiteral("Developer"),
                                  kHomeDemoEmail, kHomeDemoUid};
  return state;
}

}  // namespace vt::test
