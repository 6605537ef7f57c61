#pragma once

#include <QString>

#include <string_view>

namespace vt::engine {

// The URL opener's channel: hands addresses to the system's handler for their scheme (the
// browser for http and https). UI thread only.
class UrlLauncherApi {
 public:
  static constexpr std::string_view kChannel = "vantrel.url_launcher";

  virtual ~UrlLauncherApi() = default;

  // Whether `url` is an absolute address whose scheme has a handler on this system.
  [[nodiscard]] virtual bool canLaunchUrl(const QString& url) = 0;
  // Opens `url` with its scheme's handler; false when it is no absolute address or the system
  // could not hand it over. Returns without waiting for the handler.
  virtual bool launchUrl(const QString& url) = 0;
};

}  // namespace vt::engine
