#include "platform/router/route_state.h"

#include <QUrl>
#include <QUrlQuery>

namespace vt::router {

RouteState RouteState::parse(const QString& location) {
  RouteState state;
  state.location = location;
  const QUrl url(location, QUrl::TolerantMode);
  // Only the path and query of a location count; a scheme or host is not ours to follow.
  state.path = url.isValid() ? url.path(QUrl::FullyDecoded) : QString();
  if (state.path.isEmpty()) state.path = QStringLiteral("/");
  if (url.isValid() && url.hasQuery()) {
    const QUrlQuery query(url);
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded)) {
      bool seen = false;
      for (const auto& existing : state.queryParameters) seen = seen || existing.first == key;
      if (!seen) state.queryParameters.append({key, value});
    }
  }
  return state;
}

std::optional<QString> RouteState::query(const QString& key) const {
  for (const auto& [k, v] : queryParameters) {
    if (k == key) return v;
  }
  return std::nullopt;
}

}  // namespace vt::router
