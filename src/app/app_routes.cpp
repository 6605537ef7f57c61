/*
 * Turns one static table of paths and names into the router's configuration, and decides where a
 * navigation may go. Every route builds its screen through the same factory, told apart by name,
 * while the weekly and daily routes also derive a page key from their query. The redirect rules
 * depend only on the path and a snapshot of inputs, which is fetched anew for each redirect check.
 */
#include "app/app_routes.h"

#include "core/utils/planner_date_utils.h"

#include <QSet>

namespace vt::app {
namespace {

// The fallback stands in only for a missing key; a value that is present but empty is kept.
QString rawOr(const router::RouteState& state, const QString& key, const QString& fallback) {
  const std::optional<QString> value = state.query(key);
  return value ? *value : fallback;
}

}  // namespace

const std::vector<RouteName>& routeNames() {
  static const std::vector<RouteName> names = {
      {paths::root, "root"},
      {paths::login, "login"},
      {paths::demo, "demo"},
      {paths::firebaseSetup, "firebaseSetup"},
      {paths::home, "home"},
      {paths::cycle, "cycle"},
      {paths::weekly, "weekly"},
      {paths::daily, "daily"},
      {paths::search, "search"},
      {paths::reviewWeek, "reviewWeek"},
      {paths::stats, "stats"},
      {paths::twelvePlan, "twelvePlan"},
      {paths::account, "account"},
      {paths::integrations, "integrations"},
      {paths::pendingDeletion, "pendingDeletion"},
  };
  return names;
}

bool isPlannerPath(const QString& path) {
  static const QSet<QString> planner = {paths::home,  paths::cycle,      paths::weekly,
                                        paths::daily, paths::reviewWeek, paths::twelvePlan,
                                        paths::stats, paths::search};
  return planner.contains(path);
}

bool isProtectedPath(const QString& path) {
  return isPlannerPath(path) || path == QLatin1String(paths::account) ||
         path == QLatin1String(paths::integrations);
}

WeeklyRouteParams weeklyRouteParams(const router::RouteState& state) {
  WeeklyRouteParams params;
  if (const std::optional<QString> week = state.query(QStringLiteral("week"))) {
    bool ok = false;
    const qint64 value = week->toLongLong(&ok);
    // Text that is not a number, such as "abc", leaves week unset rather than 0.
    if (ok) params.week = value;
  }
  params.weekStart = PlannerDateUtils::parseRouteDate(state.query(QStringLiteral("weekStart")));
  params.mode = state.query(QStringLiteral("mode"));
  params.from = DailyNavigationSourceParsing::fromQuery(state.query(QStringLiteral("from")));
  return params;
}

// Uses the raw query text, not the parsed values: "week=3&from=x" gives "weekly-3-x", and no query
// at all gives "weekly-current-null".
QString weeklyPageKey(const router::RouteState& state) {
  QString middle = QStringLiteral("current");
  if (const auto weekStart = state.query(QStringLiteral("weekStart"))) {
    middle = *weekStart;
  } else if (const auto week = state.query(QStringLiteral("week"))) {
    middle = *week;
  }
  return QStringLiteral("weekly-") + middle + QLatin1Char('-') +
         rawOr(state, QStringLiteral("from"), QStringLiteral("null"));
}

DailyRouteParams dailyRouteParams(const router::RouteState& state) {
  DailyRouteParams params;
  params.date = PlannerDateUtils::parseRouteDate(state.query(QStringLiteral("date")));
  params.from = DailyNavigationSourceParsing::fromQuery(state.query(QStringLiteral("from")));
  return params;
}

QString dailyPageKey(const router::RouteState& state) {
  return QStringLiteral("daily-") + rawOr(state, QStringLiteral("date"), QStringLiteral("today")) +
         QLatin1Char('-') + rawOr(state, QStringLiteral("from"), QStringLiteral("null"));
}

// The first matching rule wins. With unchanged inputs only "/home" can be redirected again:
// "/login" leads to "/home", then to "/" while the gate is not ready, where it stays. That is two
// steps, within the limit of 5 set below.
std::optional<QString> appRedirect(const QString& path, const RedirectInputs& in) {
  if (!in.backendReady) {
    // The setup path must stay put here, or it would redirect to itself.
    if (path == QLatin1String(paths::root) || path == QLatin1String(paths::firebaseSetup)) {
      return std::nullopt;
    }
    return QString::fromLatin1(paths::firebaseSetup);
  }
  const bool pendingDeletionPath = path == QLatin1String(paths::pendingDeletion);
  if (!in.signedIn) {
    if (isProtectedPath(path) || pendingDeletionPath) return QString::fromLatin1(paths::login);
    return std::nullopt;
  }
  if (pendingDeletionPath) return std::nullopt;
  // Comes before the deletion rule, so a non-demo user with both conditions lands on "/" first.
  // Demo accounts skip the gate.
  if (isProtectedPath(path) && !in.demoAccount && !in.migrationGateReady) {
    return QString::fromLatin1(paths::root);
  }
  // Tests planner paths only, so the account and integrations pages stay reachable while a
  // deletion is pending.
  if (isPlannerPath(path) && in.deletionPending) return QString::fromLatin1(paths::pendingDeletion);
  if (path == QLatin1String(paths::login)) return QString::fromLatin1(paths::home);
  return std::nullopt;
}

router::Router::Config appRouterConfig(ScreenFactory screens,
                                       std::function<RedirectInputs()> inputs) {
  router::Router::Config config;
  for (const RouteName& entry : routeNames()) {
    router::RouteDef route;
    route.path = QString::fromLatin1(entry.path);
    route.name = QString::fromLatin1(entry.name);
    const QString name = route.name;
    // Captures copies, because the callback outlives this loop and route is moved from below.
    route.build = [screens, name](const router::RouteState& state) { return screens(name, state); };
    if (route.path == QLatin1String(paths::weekly)) route.pageKey = weeklyPageKey;
    if (route.path == QLatin1String(paths::daily)) route.pageKey = dailyPageKey;
    config.routes.push_back(std::move(route));
  }
  // Calling inputs() inside the callback lets a later sign-in or sign-out count at the next check.
  config.redirect = [inputs](const router::RouteState& state) {
    return appRedirect(state.path, inputs());
  };
  config.initialLocation = QString::fromLatin1(paths::root);
  config.redirectLimit = 5;
  return config;
}

}  // namespace vt::app
