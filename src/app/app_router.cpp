#include "app/app_router.h"

#include "app/placeholder_page.h"
#include "platform/state/ref.h"

namespace vt::app {

const Provider<std::shared_ptr<router::Router>> appRouterProvider(
    QStringLiteral("appRouterProvider"), [](Ref& ref) {
      ProviderContainer* container = &ref.container();
      return std::make_shared<router::Router>(appRouterConfig(
          [container](const QString& name, const router::RouteState& state) {
            return buildScreen(*container, name, state);
          },
          [container] { return readRedirectInputs(*container); }));
    });

QWidget* buildScreen(ProviderContainer& /*container*/, const QString& name,
                     const router::RouteState& /*state*/) {
  return new PlaceholderPage(name);
}

}  // namespace vt::app
