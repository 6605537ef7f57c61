#pragma once

#include "platform/router/route_state.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace vt::router {

// One route of the table: an exact path (compared with the location's path, query left out),
// its name, the screen builder and, for a keyed page, its page key.
struct RouteDef {
  QString path;
  QString name;
  // Builds the route's screen for a location (the widget is re-parented by the RouterView).
  std::function<QWidget*(const RouteState&)> build;
  // The page key of a location; without it the key is the path. Two locations with the same key
  // at the same place of the stack share one page: its screen gets the new location through
  // RoutedPage::routeChanged instead of being built again.
  std::function<QString(const RouteState&)> pageKey;
};

// A screen that takes new parameters in place (see RouteDef::pageKey).
class RoutedPage {
 public:
  virtual ~RoutedPage() = default;
  virtual void routeChanged(const RouteState& state) = 0;
};

// The redirect hook, run for every navigation (the initial location included) before a page is
// built: a location to go to instead, or none to stay. Runs synchronously on the UI thread.
using Redirect = std::function<std::optional<QString>(const RouteState& state)>;

// One page of the stack.
struct PageEntry {
  // The location after redirects (for an error page: the location that failed).
  RouteState state;
  QString pageKey;
  // The error page of an unknown location, a redirect loop or too many redirects.
  bool isError = false;
  QString errorText;
  // A page pushed without a location (pushWidget): its builder. Such a page keeps the location
  // of the page below it.
  std::function<QWidget*()> widgetBuilder;
  // Unique per entry for the router's life; tells a kept page from a new one with the same key.
  std::uint64_t serial = 0;
};

// A declarative path router: a route table, a redirect hook with a redirect limit, and a page
// stack driven by go (replace the stack with the location's page), push (stack a page) and pop.
// It does not build widgets itself: a RouterView shows the stack and builds its pages. No
// refresh listener: redirects run only when navigating.
//
// Thread: UI thread only. Not copyable.
class Router : public QObject {
  Q_OBJECT

 public:
  struct Config {
    std::vector<RouteDef> routes;
    Redirect redirect;
    QString initialLocation = QStringLiteral("/");
    // Redirects in a row after which navigation gives up with the error page.
    int redirectLimit = 5;
  };

  // Resolves the initial location at once (its redirects run here).
  explicit Router(Config config, QObject* parent = nullptr);
  ~Router() override;
  Router(const Router&) = delete;
  Router& operator=(const Router&) = delete;

  // Replaces the stack with the page of `location` (after redirects).
  void go(const QString& location);
  // Stacks the page of `location` (after redirects) on the current ones.
  void push(const QString& location);
  // Stacks a page that has no location (an ordinary full-screen page of a screen, e.g. a
  // stand-by page); the location stays that of the page below.
  void pushWidget(std::function<QWidget*()> builder, const QString& name = {});
  // Whether there is a page below the top one.
  [[nodiscard]] bool canPop() const { return stack_.size() > 1; }
  // Removes the top page; does nothing on the last one.
  void pop();

  // The location of the top page that has one.
  [[nodiscard]] QString location() const;
  // The top page's route state (that of the nearest page with a location below a pageless one).
  [[nodiscard]] const RouteState& state() const;
  [[nodiscard]] const std::vector<PageEntry>& stack() const { return stack_; }
  [[nodiscard]] const std::vector<RouteDef>& routes() const { return config_.routes; }
  // The route of `name`, or null.
  [[nodiscard]] const RouteDef* routeNamed(const QString& name) const;

  // The page a navigation to `location` would show: redirects applied, the route matched; an
  // error entry when nothing matches or the redirects loop or exceed the limit.
  [[nodiscard]] PageEntry resolve(const QString& location) const;

  // The router of the RouterView that shows `widget` (or one of its ancestors); null outside.
  [[nodiscard]] static Router* of(const QWidget* widget);

 signals:
  // The stack changed (after go, push, pushWidget or pop).
  void stackChanged();

 private:
  [[nodiscard]] const RouteDef* match(const QString& path) const;

  Config config_;
  std::vector<PageEntry> stack_;
  std::uint64_t nextSerial_ = 1;
};

}  // namespace vt::router
