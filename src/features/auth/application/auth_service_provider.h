#pragma once

#include "features/auth/application/auth_service.h"
#include "platform/state/provider.h"

#include <memory>

namespace vt {

class ProviderContainer;

// The parts of the app's account service, taken from `container`: the authentication client, the
// preference store and the local database of start-up; the owner reset stops the cloud mirror
// first; the cloud seed over the document database, the local seed over the database; the
// diagnostics line; sign-out stops the mirror engine, clears migrationGateReadyProvider and
// accountDeletionPendingProvider and invalidates accountProfileProvider, deletionRequestProvider
// and plannerRepositoryProvider; the browser sign-in opens the page of the web site's host with
// urlLauncherProvider. Each action reads its providers when it runs: use the parts only while
// `container` lives.
[[nodiscard]] AuthServiceParts appAuthServiceParts(ProviderContainer& container);

// The app's one account service over appAuthServiceParts; rebuilt only when appDatabaseProvider or
// sharedPrefsProvider changes (never after start-up).
extern const Provider<std::shared_ptr<AuthService>> authServiceProvider;

}  // namespace vt
