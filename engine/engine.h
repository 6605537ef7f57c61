#pragma once

#include "engine/api/app_entry.h"
#include "engine/api/engine_context.h"
#include "engine/api/plugin_channels.h"
#include "engine/engine_project.h"
#include "engine/plugin_registrar.h"
#include "engine/plugin_registry.h"
#include "platform/windowing/window_system.h"

#include <QLibrary>
#include <QObject>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vt::engine {

class View;

// The UI engine: the loaded app library, the plug-in registry and the app's view of it, the
// frame notifications and the top-level window message hook.
//
// Lifetime: owned by a ViewController, which attaches its View and destroys the View first. The
// app library stays loaded until the process ends (the app's code may still be referenced from
// objects it left behind). UI thread only. Not copyable.
class Engine final : public PluginRegistry, public PluginChannels {
 public:
  // Resolves the project's paths, checks that the asset folder and the ICU data file exist, loads
  // the app library with all its symbols and resolves the app's entry. Null on failure, with the
  // reason written as a debug line.
  [[nodiscard]] static std::unique_ptr<Engine> create(const EngineProject& project);
  ~Engine() override;
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Makes `view` the view the app draws into (null: none).
  void attachView(View* view);

  // Calls the app's entry with the launch arguments and the context of the attached view, from the
  // event loop (after the caller has returned). Runs at most once.
  void run();

  [[nodiscard]] const EngineContext& context() const { return context_; }

  // PluginRegistry
  PluginRegistrar* registrarForPlugin(std::string_view pluginName) override;
  // PluginChannels: searches the registrars in the order they were created.
  [[nodiscard]] std::shared_ptr<void> findChannel(std::string_view channel) const override;

  // The top-level window message hook: offers the message to the plug-ins' delegates; a result
  // means the engine handled the message.
  [[nodiscard]] std::optional<windowing::LResult> processExternalWindowMessage(
      windowing::WindowHandle window, windowing::MessageId message, windowing::WParam wparam,
      windowing::LParam lparam);

  // Lays out the view's text again after the system's fonts changed.
  void reloadSystemFonts();

  // Calls `callback` once, from the event loop, after the view's next frame has been rendered. A
  // later call replaces a callback that has not run yet.
  void setNextFrameCallback(std::function<void()> callback);

  // Called by the View when it has rendered a frame.
  void frameRendered();

 private:
  Engine() = default;
  void callEntry();

  QLibrary library_;
  VtAppEntryFunction* entry_ = nullptr;
  std::vector<std::string> arguments_;
  EngineContext context_;
  View* view_ = nullptr;
  bool ran_ = false;
  std::vector<std::unique_ptr<PluginRegistrar>> registrars_;
  std::function<void()> nextFrame_;
  QObject lifetime_;  // context of queued calls: they are dropped when the engine goes
};

}  // namespace vt::engine
