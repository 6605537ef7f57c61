// The app's exported entry: the engine calls it once with the launch arguments (which the app
// declares no options for and ignores) and the engine context; the start-up runs from there.
#include "app/app_entry.h"
#include "engine/api/app_entry.h"
#include "engine/api/engine_context.h"
#include "platform/async/task.h"

#include <QWidget>

VT_APP_ENTRY void vt_app_main(int /*argc*/, const char* const* /*argv*/,
                              vt::engine::EngineContext* context) {
  if (!context || !context->rootView) return;
  context->rootView->setAutoFillBackground(true);
  vt::spawn(vt::app::runApp(*context));
}
