/*
 * Brings up an engine and its view in dependency order and takes them down in reverse.
 */
#include "engine/view_controller.h"

#include "engine/appearance_channel.h"

namespace vt::engine {

ViewController::ViewController(windowing::WindowSystem& windows, int width, int height,
                               const EngineProject& project)
    : engine_(Engine::create(project)) {
  if (!engine_) return;
  registerAppearanceChannel(*engine_, windows);
  view_ = std::make_unique<View>(windows, *engine_, width, height);
  engine_->attachView(view_.get());
  engine_->run();
}

ViewController::~ViewController() {
  // The engine was given a raw pointer to the view, so that pointer is cleared before the view is
  // deleted.
  if (engine_) engine_->attachView(nullptr);
  view_.reset();
  engine_.reset();
}

void ViewController::forceRedraw() {
  if (view_) view_->forceRedraw();
}

}  // namespace vt::engine
