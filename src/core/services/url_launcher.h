#pragma once

#include "platform/state/provider.h"

#include <QCoro/QCoroTask>
#include <QUrl>

#include <memory>

namespace vt::engine {
class PluginChannels;
}

namespace vt {

// The URL opener: asks whether an address can be opened and opens it the system's default way
// (the system browser for web addresses). UI thread only.
class UrlLauncher {
 public:
  virtual ~UrlLauncher() = default;
  [[nodiscard]] virtual QCoro::Task<bool> canLaunchUrl(QUrl url) = 0;
  // Hands the address over; false when it could not be handed over.
  [[nodiscard]] virtual QCoro::Task<bool> launchUrl(QUrl url) = 0;

  // The opener of the host's URL-launcher plug-in, looked up in `plugins` at each call; a call
  // without the plug-in fails with engine::MissingPluginException. `plugins` must outlive it.
  [[nodiscard]] static std::shared_ptr<UrlLauncher> fromPlugins(
      const engine::PluginChannels& plugins);
  // An opener that opens nothing: every address "cannot be opened".
  [[nodiscard]] static std::shared_ptr<UrlLauncher> none();
};

// The app's URL opener; start-up overrides it with fromPlugins. Without an override, none().
extern const Provider<std::shared_ptr<UrlLauncher>> urlLauncherProvider;

// The product's web site, whose base address is deployment configuration: "baseUrl" in
// data/config/web_site.json (read once). Pages are appended to it.
class WebSite {
 public:
  WebSite() = delete;
  [[nodiscard]] static QString baseUrl();
  // baseUrl() followed by `page` (e.g. "terms_ko.html"), with `query` when given.
  [[nodiscard]] static QString pageUrl(const QString& page, const QString& query = {});
  // Replaces the base address (tests).
  static void setBaseUrlForTesting(const QString& base);
};

}  // namespace vt
