/*
 * Stores one plug-in's channel objects by name and its window message delegates by id. The
 * channels sit in a sorted map and the delegates in a vector whose order is the order they are
 * asked in; neither store affects the other.
 */
#include "engine/plugin_registrar.h"

#include <algorithm>

namespace vt::engine {

PluginRegistrar::PluginRegistrar(std::string pluginName) : pluginName_(std::move(pluginName)) {}

void PluginRegistrar::addChannel(std::string_view channel, std::shared_ptr<void> implementation) {
  channels_.insert_or_assign(std::string(channel), std::move(implementation));
}

std::shared_ptr<void> PluginRegistrar::findChannel(std::string_view channel) const {
  // The map's transparent comparator (std::less<>) allows this lookup by string_view without
  // building a std::string.
  const auto it = channels_.find(channel);
  return it == channels_.end() ? nullptr : it->second;
}

std::vector<std::string> PluginRegistrar::channelNames() const {
  std::vector<std::string> names;
  for (const auto& entry : channels_) names.push_back(entry.first);
  return names;
}

int PluginRegistrar::registerTopLevelWindowProcDelegate(TopLevelWindowProcDelegate delegate) {
  // Ids count up from 1 and are not handed out again after unregistering, so a stale id cannot
  // remove a newer delegate.
  const int id = nextDelegateId_++;
  delegates_.emplace_back(id, std::move(delegate));
  return id;
}

void PluginRegistrar::unregisterTopLevelWindowProcDelegate(int id) {
  std::erase_if(delegates_, [id](const auto& entry) { return entry.first == id; });
}

std::optional<windowing::LResult> PluginRegistrar::offerTopLevelWindowMessage(
    windowing::WindowHandle window, windowing::MessageId message, windowing::WParam wparam,
    windowing::LParam lparam) const {
  // A delegate may unregister itself (or others) while it runs: work on a copy.
  const auto delegates = delegates_;
  // A delegate unregistered during this round is still asked in it; one added during the round is
  // first asked for the next message.
  for (const auto& [id, delegate] : delegates) {
    // The optional is tested, not its value, so an answer of 0 also counts as handled.
    if (auto result = delegate(window, message, wparam, lparam)) return result;
  }
  return std::nullopt;
}

}  // namespace vt::engine
