#pragma once

#include "engine/engine_project.h"
#include "engine/view_controller.h"
#include "host/win32_window.h"

#include <memory>

namespace vt::host {

// The host's main window: a Win32Window that creates the engine's view inside its client area,
// registers the host's plug-ins with the engine and shows itself once the engine has rendered its
// first frame.
//
// Owns the view controller (which owns the view and the engine); tearing the window down releases
// them before the native window goes. UI thread only. Not copyable.
class EngineHostWindow : public Win32Window {
 public:
  EngineHostWindow(windowing::WindowSystem& windows, engine::EngineProject project);
  ~EngineHostWindow() override;

  // The view controller; null before OpenWindow and after the window is torn down.
  [[nodiscard]] engine::ViewController* controller() const { return controller_.get(); }

 protected:
  windowing::LResult RouteMessage(windowing::WindowHandle window, windowing::MessageId message,
                                  windowing::WParam wparam, windowing::LParam lparam) override;
  bool AfterOpen() override;
  void BeforeTearDown() override;

 private:
  engine::EngineProject project_;
  std::unique_ptr<engine::ViewController> controller_;
};

}  // namespace vt::host
