#pragma once

#include "platform/windowing/window_system.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vt::engine {

// Offered every message of the host's top-level window before the window handles it; a result
// means "handled, answer this".
using TopLevelWindowProcDelegate = std::function<std::optional<windowing::LResult>(
    windowing::WindowHandle window, windowing::MessageId message, windowing::WParam wparam,
    windowing::LParam lparam)>;

// What one plug-in registers with the engine: its channels (objects the app reaches through
// PluginChannels) and its top-level window message delegates. Owned by the engine, one per plug-in
// name. UI thread only. Not copyable.
//
// A plug-in's registration function has the shape
//   void <Name>RegisterWithRegistrar(vt::engine::PluginRegistrar* registrar);
class PluginRegistrar {
 public:
  explicit PluginRegistrar(std::string pluginName);
  PluginRegistrar(const PluginRegistrar&) = delete;
  PluginRegistrar& operator=(const PluginRegistrar&) = delete;

  [[nodiscard]] const std::string& pluginName() const { return pluginName_; }

  // Registers `implementation` under `channel`; a later registration of a channel replaces the
  // earlier one.
  void addChannel(std::string_view channel, std::shared_ptr<void> implementation);
  // Registers `implementation` under its interface's channel T::kChannel.
  template <typename T>
  void addChannel(std::shared_ptr<T> implementation) {
    addChannel(T::kChannel, std::static_pointer_cast<void>(std::move(implementation)));
  }
  // The object registered here under `channel`, or null.
  [[nodiscard]] std::shared_ptr<void> findChannel(std::string_view channel) const;
  [[nodiscard]] std::vector<std::string> channelNames() const;

  // Returns an id for unregistering.
  int registerTopLevelWindowProcDelegate(TopLevelWindowProcDelegate delegate);
  void unregisterTopLevelWindowProcDelegate(int id);
  // Offers a message to this plug-in's delegates in registration order; the first result wins.
  [[nodiscard]] std::optional<windowing::LResult> offerTopLevelWindowMessage(
      windowing::WindowHandle window, windowing::MessageId message, windowing::WParam wparam,
      windowing::LParam lparam) const;

 private:
  std::string pluginName_;
  std::map<std::string, std::shared_ptr<void>, std::less<>> channels_;
  std::vector<std::pair<int, TopLevelWindowProcDelegate>> delegates_;
  int nextDelegateId_ = 1;
};

}  // namespace vt::engine
