#pragma once

#include "platform/errors/error.h"

#include <memory>
#include <string>
#include <string_view>

namespace vt::engine {

// A call on a channel that no plug-in registered (the native side is absent on this platform).
class MissingPluginException : public vt::Error {
 public:
  MissingPluginException(std::string_view method, std::string_view channel)
      : vt::Error("No implementation found for method " + std::string(method) + " on channel " +
                      std::string(channel),
                  "missing-plugin"),
        method_(method),
        channel_(channel) {}

  [[nodiscard]] const std::string& method() const noexcept { return method_; }
  [[nodiscard]] const std::string& channel() const noexcept { return channel_; }

 private:
  std::string method_;
  std::string channel_;
};

// The plug-in registry as the app sees it: the objects that the host's plug-ins registered, each
// under a channel name. A channel's interface is a class with virtual functions only that names
// its channel, e.g.
//
//   class UrlLauncherApi {
//    public:
//     static constexpr std::string_view kChannel = "vantrel.url_launcher";
//     virtual ~UrlLauncherApi() = default;
//     virtual bool launchUrl(const QString& url) = 0;
//   };
//
// Lookups go by name, never by RTTI: the host and app.so each hold their own type information.
// UI thread only.
class PluginChannels {
 public:
  virtual ~PluginChannels() = default;

  // The object registered under `channel`; null when no plug-in registered one.
  [[nodiscard]] virtual std::shared_ptr<void> findChannel(std::string_view channel) const = 0;

  // The object registered under T::kChannel, as a T; null when there is none.
  template <typename T>
  [[nodiscard]] std::shared_ptr<T> find() const {
    return std::static_pointer_cast<T>(findChannel(T::kChannel));
  }

  // Like find(), but throws MissingPluginException for `method` when no plug-in registered
  // T::kChannel.
  template <typename T>
  [[nodiscard]] std::shared_ptr<T> require(std::string_view method) const {
    std::shared_ptr<T> channel = find<T>();
    if (!channel) throw MissingPluginException(method, T::kChannel);
    return channel;
  }
};

}  // namespace vt::engine
