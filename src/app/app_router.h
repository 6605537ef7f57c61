#pragma once

#include "app/app_routes.h"
#include "platform/router/router.h"
#include "platform/state/provider.h"

#include <memory>

namespace vt {

class ProviderContainer;

namespace app {

// The app's one router: created on first read with the route table of app_routes.h and the
// redirect over readRedirectInputs; it watches nothing, so it lives as long as the container.
// Two seconds after the last change of its stack, the heap's free pages (what the pages that
// left the stack freed) and the resident pages of the font files go back to the system, on a
// pool thread.
extern const Provider<std::shared_ptr<router::Router>> appRouterProvider;

// The redirect's inputs at this moment: the backend-ready flag, the authentication client's
// current user (demo persona or not), migrationGateReadyProvider and
// accountDeletionPendingProvider (read, not watched).
[[nodiscard]] RedirectInputs readRedirectInputs(ProviderContainer& container);

// Gives back what the pages that left the router's stack held: the UI thread's font engines
// (glyph caches and faces: a weight no open page draws is no longer mapped) and the cached
// pictures of the style and the icons, which the open page makes again at its next paint; then,
// on a pool thread, the heap's free pages, the resident pages of the font files, the code pages
// of the database client module and the libraries only it needs (a live listener waiting for
// changes runs little of them) and, once no report shows its preview, those of the PDF renderer's
// libraries. UI thread.
void releaseWhatClosedPagesHeld();

// The screen of a route of app_routes.h (each has one); throws StateError for any other name.
[[nodiscard]] QWidget* buildScreen(ProviderContainer& container, const QString& name,
                                   const router::RouteState& state);

}  // namespace app
}  // namespace vt
