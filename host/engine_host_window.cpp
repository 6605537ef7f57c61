/*
 * Hosts the engine's view in a native window and offers each routed message to the engine before
 * the base class. AfterOpen builds the controller, registers the plug-ins, attaches the view and
 * requests a frame, whose callback reveals the window. BeforeTearDown drops the controller ahead
 * of the base class's own step.
 */
#include "host/engine_host_window.h"

#include "host/app_plugins.h"

namespace vt::host {

EngineHostWindow::EngineHostWindow(windowing::WindowSystem& windows, engine::EngineProject project)
    : Win32Window(windows), project_(std::move(project)) {}

EngineHostWindow::~EngineHostWindow() { controller_.reset(); }

bool EngineHostWindow::AfterOpen() {
  if (!Win32Window::AfterOpen()) return false;

  const windowing::Rect frame = ClientBounds();
  controller_ =
      std::make_unique<engine::ViewController>(windows(), frame.width(), frame.height(), project_);
  // A controller exists even when its engine could not be created, so the failure shows only in
  // these pointers.
  if (!controller_->engine() || !controller_->view()) return false;

  RegisterAppPlugins(*controller_->engine());
  AttachChild(controller_->view()->nativeWindow());
  // Set before the redraw is requested, so that the requested frame finds the callback in place.
  controller_->engine()->setNextFrameCallback([this] { Reveal(); });
  controller_->forceRedraw();
  return true;
}

windowing::LResult EngineHostWindow::RouteMessage(windowing::WindowHandle window,
                                                  windowing::MessageId message,
                                                  windowing::WParam wparam,
                                                  windowing::LParam lparam) {
  engine::Engine* engine = controller_ ? controller_->engine() : nullptr;
  if (engine) {
    if (auto result = engine->processExternalWindowMessage(window, message, wparam, lparam)) {
      return *result;
    }
  }
  // A font change the engine has answered above does not get here; an unanswered one reloads the
  // fonts and still goes to the base class.
  if (message == windowing::kWmFontChange && engine) engine->reloadSystemFonts();
  return Win32Window::RouteMessage(window, message, wparam, lparam);
}

void EngineHostWindow::BeforeTearDown() {
  if (controller_) {
    // With the pointer moved out, controller_ is already null while the view and engine are
    // destroyed, so a message routed here meanwhile finds no engine.
    auto controller = std::move(controller_);
    controller.reset();
  }
  Win32Window::BeforeTearDown();
}

}  // namespace vt::host
