#include "app/app_wiring.h"

#include "app/app_router.h"
#include "app/vantrel_app.h"
#include "core/services/url_launcher.h"
#include "data/local/app_database.h"
#include "data/services/firebase_bootstrap.h"
#include "engine/api/plugin_channels.h"
#include "platform/state/provider_container.h"

namespace vt::app {

void appendStartUpOverrides(std::vector<Override>& overrides,
                            std::shared_ptr<AppDatabase> /*database*/,
                            const engine::PluginChannels* plugins) {
  if (plugins)
    overrides.push_back(urlLauncherProvider.overrideWithValue(UrlLauncher::fromPlugins(*plugins)));
}

RedirectInputs readRedirectInputs(ProviderContainer& /*container*/) {
  RedirectInputs inputs;
  inputs.backendReady = FirebaseBootstrap::initialized();
  return inputs;
}

RootHooks rootHooksFromProviders(ProviderContainer& /*container*/) { return {}; }

}  // namespace vt::app
