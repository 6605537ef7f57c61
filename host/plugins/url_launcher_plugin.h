#pragma once

#include "engine/api/channels/url_launcher_api.h"
#include "engine/plugin_registrar.h"

#include <QString>
#include <QUrl>

#include <functional>

namespace vt::host {

// The URL opener: hands addresses to the desktop (QDesktopServices, i.e. xdg-open on Linux) and
// tells whether the desktop has a handler for an address's scheme (xdg-mime's default
// x-scheme-handler). UI thread only.
class UrlLauncherPlugin final : public engine::UrlLauncherApi {
 public:
  // What the plug-in asks of the desktop.
  struct Desktop {
    std::function<bool(const QUrl& url)> openUrl;
    std::function<bool(const QString& scheme)> hasSchemeHandler;
  };
  // The real desktop.
  [[nodiscard]] static Desktop systemDesktop();

  explicit UrlLauncherPlugin(Desktop desktop = systemDesktop());

  bool canLaunchUrl(const QString& url) override;
  bool launchUrl(const QString& url) override;

 private:
  Desktop desktop_;
};

}  // namespace vt::host

// Registers the URL opener's channel.
void UrlLauncherWindowsRegisterWithRegistrar(vt::engine::PluginRegistrar* registrar);
