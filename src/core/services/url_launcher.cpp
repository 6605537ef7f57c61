/*
 * Opens addresses through the host's plug-in and builds the addresses of the web site's pages. The
 * plug-in opener looks the plug-in up on each call; the site's base comes from a JSON file, read
 * once and kept, unless an override is set. A missing or unusable file gives an empty base, so a
 * page address then consists of the page and query alone.
 */
#include "core/services/url_launcher.h"

#include "engine/api/channels/url_launcher_api.h"
#include "engine/api/plugin_channels.h"
#include "platform/json/json.h"
#include "platform/logging/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <optional>

namespace vt {
namespace {

class PluginUrlLauncher final : public UrlLauncher {
 public:
  explicit PluginUrlLauncher(const engine::PluginChannels& plugins) : plugins_(plugins) {}

  QCoro::Task<bool> canLaunchUrl(QUrl url) override {
    auto api = plugins_.require<engine::UrlLauncherApi>("canLaunch");
    co_return api->canLaunchUrl(url.toString(QUrl::FullyEncoded));
  }
  QCoro::Task<bool> launchUrl(QUrl url) override {
    auto api = plugins_.require<engine::UrlLauncherApi>("launch");
    co_return api->launchUrl(url.toString(QUrl::FullyEncoded));
  }

 private:
  const engine::PluginChannels& plugins_;
};

class NoUrlLauncher final : public UrlLauncher {
 public:
  QCoro::Task<bool> canLaunchUrl(QUrl) override { co_return false; }
  QCoro::Task<bool> launchUrl(QUrl) override { co_return false; }
};

std::optional<QString>& baseOverride() {
  static std::optional<QString> base;
  return base;
}

QString readBase() {
  const QString path = QDir(QCoreApplication::applicationDirPath())
                           .filePath(QStringLiteral("data/config/web_site.json"));
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
#ifdef VT_BUILD_CONFIG_DIR
    // The copy beside the executable wins; the build directory's copy is tried only when that one
    // cannot be opened.
    file.setFileName(QStringLiteral(VT_BUILD_CONFIG_DIR "/web_site.json"));
    if (!file.open(QIODevice::ReadOnly)) return {};
#else
    return {};
#endif
  }
  // The false argument turns off parse exceptions: malformed text gives a discarded value, which
  // the is_object test rejects.
  const Json json = Json::parse(file.readAll().toStdString(), nullptr, false);
  if (!json.is_object() || !json.contains("baseUrl") || !json["baseUrl"].is_string()) {
    log::debug(QStringLiteral("WebSite: no baseUrl in ") + file.fileName());
    return {};
  }
  QString base = QString::fromStdString(json["baseUrl"].get<std::string>());
  if (!base.isEmpty() && !base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
  return base;
}

}  // namespace

std::shared_ptr<UrlLauncher> UrlLauncher::fromPlugins(const engine::PluginChannels& plugins) {
  return std::make_shared<PluginUrlLauncher>(plugins);
}

std::shared_ptr<UrlLauncher> UrlLauncher::none() { return std::make_shared<NoUrlLauncher>(); }

const Provider<std::shared_ptr<UrlLauncher>> urlLauncherProvider(
    QStringLiteral("urlLauncherProvider"), [](Ref&) { return UrlLauncher::none(); });

QString WebSite::baseUrl() {
  if (baseOverride()) return *baseOverride();
  // Initialised on the first call without an override. An empty result is kept too, so a file
  // added later is not seen.
  static const QString base = readBase();
  return base;
}

QString WebSite::pageUrl(const QString& page, const QString& query) {
  QString url = baseUrl() + page;
  if (!query.isEmpty()) url += QLatin1Char('?') + query;
  return url;
}

// The text is used as given, without the slash readBase adds: base "site" and page "terms_ko.html"
// give "siteterms_ko.html".
void WebSite::setBaseUrlForTesting(const QString& base) { baseOverride() = base; }

}  // namespace vt
