/*
 * Turns locations into page entries and keeps them as a stack. go and push both call resolve,
 * which follows redirects, matches the route table and gives either a page or an error entry; they
 * then number the entry, change the stack and emit stackChanged. The serial tells a listener
 * whether a page was kept or is new. The stack holds at least one page once the constructor is
 * done, and its bottom page always comes from a location.
 */
#include "platform/router/router.h"

#include "platform/logging/log.h"
#include "platform/router/router_view.h"

#include <QSet>
#include <QWidget>

namespace vt::router {

Router::Router(Config config, QObject* parent) : QObject(parent), config_(std::move(config)) {
  // The redirect hook runs here while stack_ is still empty, so it must not ask this router for
  // its state yet.
  PageEntry first = resolve(config_.initialLocation);
  first.serial = nextSerial_++;
  stack_.push_back(std::move(first));
}

Router::~Router() = default;

const RouteDef* Router::match(const QString& path) const {
  // Paths are compared exactly, without patterns, and the first match in table order wins.
  for (const RouteDef& route : config_.routes) {
    if (route.path == path) return &route;
  }
  return nullptr;
}

const RouteDef* Router::routeNamed(const QString& name) const {
  for (const RouteDef& route : config_.routes) {
    if (route.name == name) return &route;
  }
  return nullptr;
}

PageEntry Router::resolve(const QString& location) const {
  QString current = location;
  QSet<QString> visited;
  int redirects = 0;
  while (true) {
    RouteState state = RouteState::parse(current);
    visited.insert(state.location);
    std::optional<QString> target = config_.redirect ? config_.redirect(state) : std::nullopt;
    // A redirect to the current location counts as staying; otherwise it would be reported as a
    // loop.
    if (target && RouteState::parse(*target).location != state.location) {
      // With the default limit of 5, five redirects are followed and the sixth gives the error
      // page. Returning to a location already visited ends sooner: /a to /b to /a stops at the
      // second redirect.
      ++redirects;
      const QString next = RouteState::parse(*target).location;
      QString error;
      if (visited.contains(next)) {
        error = QStringLiteral("redirect loop detected ") +
                QStringList(visited.values()).join(QStringLiteral(" => ")) +
                QStringLiteral(" => ") + next;
      } else if (redirects > config_.redirectLimit) {
        error = QStringLiteral("too many redirects (limit %1)").arg(config_.redirectLimit);
      }
      if (!error.isEmpty()) {
        PageEntry entry;
        // The location first asked for, not the one the redirects had reached.
        entry.state = RouteState::parse(location);
        entry.isError = true;
        entry.errorText = error;
        entry.pageKey = QStringLiteral("error");
        return entry;
      }
      current = next;
      continue;
    }
    PageEntry entry;
    const RouteDef* route = match(state.path);
    if (!route) {
      entry.state = state;
      entry.isError = true;
      // (Shortened: a location may be anything a link carried.)
      entry.errorText = QStringLiteral("no route for location: ") + state.location.left(200);
      entry.pageKey = QStringLiteral("error");
      return entry;
    }
    // Set before the pageKey call so that the hook sees the route's name; the state is moved away
    // only after that.
    state.name = route->name;
    entry.pageKey = route->pageKey ? route->pageKey(state) : route->path;
    entry.state = std::move(state);
    return entry;
  }
}

// Only the bottom page can be kept. Without a pageKey hook, going from /weekly?week=3 to
// /weekly?week=4 leaves the key at /weekly, so the serial stays. Error pages share one key and
// therefore get a new serial each time.
void Router::go(const QString& location) {
  PageEntry entry = resolve(location);
  if (entry.isError) log::debug(QStringLiteral("Router: ") + entry.errorText);
  // The same page at the bottom keeps its serial: its screen takes the new location in place.
  entry.serial = (!stack_.empty() && !stack_.front().isError && !entry.isError &&
                  !stack_.front().widgetBuilder && stack_.front().pageKey == entry.pageKey)
                     ? stack_.front().serial
                     : nextSerial_++;
  // Cleared only now, because the serial above is read from the old bottom page.
  stack_.clear();
  stack_.push_back(std::move(entry));
  emit stackChanged();
}

void Router::push(const QString& location) {
  PageEntry entry = resolve(location);
  if (entry.isError) log::debug(QStringLiteral("Router: ") + entry.errorText);
  // Always a new number, so pushing the same location twice gives two separate pages.
  entry.serial = nextSerial_++;
  stack_.push_back(std::move(entry));
  emit stackChanged();
}

void Router::pushWidget(std::function<QWidget*()> builder, const QString& name) {
  PageEntry entry;
  entry.state = state();
  entry.state.name = name;
  entry.pageKey = name;
  entry.widgetBuilder = std::move(builder);
  entry.serial = nextSerial_++;
  stack_.push_back(std::move(entry));
  emit stackChanged();
}

void Router::pop() {
  // Keeping the last page is what lets state() and go() rely on a bottom entry.
  if (stack_.size() <= 1) return;
  stack_.pop_back();
  emit stackChanged();
}

// The reference points into stack_, so copy the state if it is needed after the next navigation.
const RouteState& Router::state() const {
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it) {
    if (!it->widgetBuilder) return it->state;
  }
  return stack_.front().state;
}

QString Router::location() const { return state().location; }

// The search starts at the widget itself, and the nearest RouterView wins.
Router* Router::of(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    if (const auto* view = qobject_cast<const RouterView*>(w)) return view->router();
  }
  return nullptr;
}

}  // namespace vt::router
