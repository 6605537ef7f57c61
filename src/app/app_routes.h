#pragma once

#include "core/utils/daily_navigation_source.h"
#include "core/utils/date_time.h"
#include "platform/router/router.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace vt::app {

// The app's route table: the paths, their names and how each route reads its query.

namespace paths {
inline constexpr const char* root = "/";
inline constexpr const char* login = "/login";
inline constexpr const char* demo = "/demo";
inline constexpr const char* firebaseSetup = "/firebase-setup";
inline constexpr const char* home = "/home";
inline constexpr const char* cycle = "/cycle";
inline constexpr const char* weekly = "/weekly";
inline constexpr const char* daily = "/daily";
inline constexpr const char* search = "/search";
inline constexpr const char* reviewWeek = "/review-week";
inline constexpr const char* stats = "/stats";
inline constexpr const char* twelvePlan = "/twelve-plan";
inline constexpr const char* account = "/account";
inline constexpr const char* integrations = "/integrations";
inline constexpr const char* pendingDeletion = "/pending-deletion";
}  // namespace paths

// The 15 routes in matching order: {path, route name}.
struct RouteName {
  const char* path;
  const char* name;
};
[[nodiscard]] const std::vector<RouteName>& routeNames();

// The signed-in paths: every planner path plus "/account" and "/integrations".
[[nodiscard]] bool isProtectedPath(const QString& path);
// "/home", "/cycle", "/weekly", "/daily", "/review-week", "/twelve-plan", "/stats", "/search".
[[nodiscard]] bool isPlannerPath(const QString& path);

// The parameters of "/weekly".
struct WeeklyRouteParams {
  std::optional<qint64> week;         // "week" as a 64-bit integer; none when absent or unreadable
  std::optional<DateTime> weekStart;  // "weekStart" read as a route date
  std::optional<QString> mode;        // "mode" as given
  DailyNavigationSource from = DailyNavigationSource::none;
};
[[nodiscard]] WeeklyRouteParams weeklyRouteParams(const router::RouteState& state);
// "weekly-" + raw weekStart, else raw week, else "current", + "-" + raw from or "null".
[[nodiscard]] QString weeklyPageKey(const router::RouteState& state);

// The parameters of "/daily".
struct DailyRouteParams {
  std::optional<DateTime> date;  // none means today
  DailyNavigationSource from = DailyNavigationSource::none;
};
[[nodiscard]] DailyRouteParams dailyRouteParams(const router::RouteState& state);
// "daily-" + raw date or "today" + "-" + raw from or "null".
[[nodiscard]] QString dailyPageKey(const router::RouteState& state);

// What the redirect reads, taken at the moment of each navigation.
struct RedirectInputs {
  bool backendReady = false;
  bool signedIn = false;
  bool demoAccount = false;  // the signed-in user is a demo persona (by e-mail and user id)
  bool migrationGateReady = false;
  bool deletionPending = false;
};

// The redirect rules, in order: backend not ready; signed out; "/pending-deletion" stays;
// the migration gate; a pending deletion; signed in on "/login". None: the location stays.
[[nodiscard]] std::optional<QString> appRedirect(const QString& path, const RedirectInputs& in);

// Builds the screen of a route (route name and location).
using ScreenFactory = std::function<QWidget*(const QString& name, const router::RouteState&)>;

// The router configuration of the app: the 15 routes with their page keys, the redirect over
// `inputs` (called at each navigation), initial location "/", redirect limit 5.
[[nodiscard]] router::Router::Config appRouterConfig(ScreenFactory screens,
                                                     std::function<RedirectInputs()> inputs);

}  // namespace vt::app
