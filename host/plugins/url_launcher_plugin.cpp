/*
 * Checks and opens addresses through the two replaceable functions of a Desktop. Both calls first
 * pass their text through absoluteUrl, so malformed or relative text gives false without reaching
 * the desktop. systemDesktop supplies the real pair, QDesktopServices for opening and the xdg-mime
 * tool for finding a handler.
 */
#include "host/plugins/url_launcher_plugin.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

#include <memory>
#include <optional>

namespace vt::host {
namespace {

// An absolute address ("scheme:..."), or nullopt.
std::optional<QUrl> absoluteUrl(const QString& text) {
  const QUrl url(text, QUrl::StrictMode);
  // A URL without a scheme is relative: "folder/page" is refused, "mailto:x" passes.
  if (!url.isValid() || url.isRelative()) return std::nullopt;
  return url;
}

bool xdgHasSchemeHandler(const QString& scheme) {
  const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (xdgMime.isEmpty()) return false;
  QProcess query;
  query.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"),
                        QStringLiteral("x-scheme-handler/") + scheme});
  // Blocks the caller for up to 3 seconds. A query still running then is killed and given up to 1
  // second more to end, and counts as no handler.
  if (!query.waitForFinished(3000)) {
    query.kill();
    query.waitForFinished(1000);
    return false;
  }
  // Exit code 0 alone is not enough, since empty output names no handler.
  return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0 &&
         !query.readAllStandardOutput().trimmed().isEmpty();
}

}  // namespace

UrlLauncherPlugin::Desktop UrlLauncherPlugin::systemDesktop() {
  return {[](const QUrl& url) { return QDesktopServices::openUrl(url); }, &xdgHasSchemeHandler};
}

UrlLauncherPlugin::UrlLauncherPlugin(Desktop desktop) : desktop_(std::move(desktop)) {}

bool UrlLauncherPlugin::canLaunchUrl(const QString& url) {
  const std::optional<QUrl> parsed = absoluteUrl(url);
  return parsed && desktop_.hasSchemeHandler(parsed->scheme().toLower());
}

bool UrlLauncherPlugin::launchUrl(const QString& url) {
  const std::optional<QUrl> parsed = absoluteUrl(url);
  // Does not ask hasSchemeHandler first; the result is whatever openUrl reports.
  return parsed && desktop_.openUrl(*parsed);
}

}  // namespace vt::host

void UrlLauncherWindowsRegisterWithRegistrar(vt::engine::PluginRegistrar* registrar) {
  registrar->addChannel<vt::engine::UrlLauncherApi>(
      std::make_shared<vt::host::UrlLauncherPlugin>());
}
