#pragma once

#include "engine/engine.h"
#include "engine/engine_project.h"
#include "engine/view.h"
#include "platform/windowing/window_system.h"

#include <memory>

namespace vt::engine {

// Creates and owns an engine and its view. Constructing it creates the engine from the project,
// a view of the given size in device pixels, and starts the app (its entry runs from the event
// loop). When the engine cannot be created, engine() and view() are null.
//
// Destruction releases the view first, then the engine. UI thread only. Not copyable.
class ViewController {
 public:
  ViewController(windowing::WindowSystem& windows, int width, int height,
                 const EngineProject& project);
  ~ViewController();
  ViewController(const ViewController&) = delete;
  ViewController& operator=(const ViewController&) = delete;

  [[nodiscard]] Engine* engine() const { return engine_.get(); }
  [[nodiscard]] View* view() const { return view_.get(); }

  // Asks the view for a new frame (see View::forceRedraw).
  void forceRedraw();

 private:
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<View> view_;
};

}  // namespace vt::engine
