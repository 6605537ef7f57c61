#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace vt::router {

// One location as the router sees it: the path (without query; an empty path counts as "/")
// and the query parameters in the order they were given. Query values are percent-decoded and
// passed on as they are; a key given twice keeps its first value. Plain value type.
struct RouteState {
  // The whole location text as navigated to, e.g. "/weekly?week=3&from=search".
  QString location;
  QString path;
  QList<std::pair<QString, QString>> queryParameters;
  // The matched route's name; empty while unmatched.
  QString name;

  [[nodiscard]] static RouteState parse(const QString& location);

  // The value of `key`, or none when the query does not name it.
  [[nodiscard]] std::optional<QString> query(const QString& key) const;

  bool operator==(const RouteState&) const = default;
};

}  // namespace vt::router
