#pragma once

#include "platform/async/stream.h"
#include "platform/router/router.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace vt {

class ProviderContainer;
class ThemeScope;

namespace app {

// The app's life-cycle states, as the platform reports them.
enum class AppLifecycleState { resumed, inactive, hidden, paused, detached };

// What the root does outside itself; the app entry fills these from the providers
// (rootHooksFromProviders), tests give fakes.
struct RootHooks {
  // Rewrites the home-screen tile data (widgetBridgeRefreshProvider).
  std::function<QCoro::Task<>()> refreshTile;
  // Flushes the calendar queue (googleCalendarQueueFlushProvider).
  std::function<QCoro::Task<>()> flushCalendarQueue;
  // The link the app was launched with from the tile, or none.
  std::function<QCoro::Task<std::optional<QString>>()> initialLaunchLink;
  // The links of tile taps while the app runs.
  std::function<Stream<std::optional<QString>>()> tileTaps;
};

// The hooks over the state container's providers.
[[nodiscard]] RootHooks rootHooksFromProviders(ProviderContainer& container);

// Whether a tile link opens the daily page: its scheme is "vantrel", or else its host is "today".
[[nodiscard]] bool opensDailyPage(const QString& link);

// The app root: the frame titled "Vantrel" that shows the router's pages (appRouterProvider) in
// the light or dark theme of themeModeProvider (with the system setting of
// systemBrightnessProvider for "system"); a change of theme is animated over 200 ms. It is the
// host of the message bars of every screen.
//
// After its first frame it starts, in this order and without waiting, the tile refresh, the
// calendar flush and the look-up of the tile launch link; a tile link (at launch or tapped
// later) that opensDailyPage goes to "/daily". Life cycle: paused or inactive refreshes the tile,
// resumed flushes the calendar queue; the first "active" when the window appears is not a resume.
// Errors of these actions go to the uncaught-asynchronous-error handler; a tap stream that fails
// goes to the UI error handler. The missing tile of the desktop (no plug-in for the launch link
// or the taps) is expected: it logs one plain line each.
//
// Lifetime: the container must outlive the root. UI thread only.
class VantrelApp : public QWidget {
  Q_OBJECT

 public:
  VantrelApp(ProviderContainer& container, RootHooks hooks, QWidget* parent = nullptr);
  ~VantrelApp() override;

  [[nodiscard]] router::Router& router() const { return *router_; }
  [[nodiscard]] bool firstFrameDone() const { return firstFrameDone_; }

  // Applies the deep-link rule to `link` (none: nothing).
  void handleWidgetUri(const std::optional<QString>& link);
  // Reacts to a life-cycle change (see the class comment).
  void didChangeAppLifecycleState(AppLifecycleState state);

  // The title of the frame.
  static constexpr const char* kTitle = "Vantrel";

 signals:
  // The first frame has been drawn (the after-first-frame actions have been started).
  void firstFrame();

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void onFirstFrame();
  // Once, after the first paint of this window (the root's own or a page's over it).
  void markFirstFrame();
  QCoro::Task<> handleInitialWidgetLaunch();
  void applyTheme(bool animate);
  void onApplicationStateChanged(Qt::ApplicationState state);

  ProviderContainer& container_;
  RootHooks hooks_;
  std::shared_ptr<router::Router> router_;
  ThemeScope* themeScope_ = nullptr;
  Subscription tileTaps_;
  bool firstFrameDone_ = false;
  bool sawFirstActive_ = false;
};

}  // namespace app
}  // namespace vt
