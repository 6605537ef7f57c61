// The app's exported entry. For now it only fills the engine's root view with the window
// background; the app's start-up comes later.
#include "engine/api/app_entry.h"
#include "engine/api/engine_context.h"

#include <QWidget>

VT_APP_ENTRY void vt_app_main(int /*argc*/, const char* const* /*argv*/,
                              vt::engine::EngineContext* context) {
  // The app declares no command-line options and ignores its arguments.
  if (!context || !context->rootView) return;
  context->rootView->setAutoFillBackground(true);
}
