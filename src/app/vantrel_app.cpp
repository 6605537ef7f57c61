/*
 * Builds the root widget and turns outside events into theme changes, navigation and hook calls.
 * The constructor sets up the theme and the router view before it subscribes to providers, tile
 * taps and application state. The first paint, seen by the root itself or by the application-wide
 * event filter, leads through markFirstFrame to onFirstFrame, which starts the hooks once. Links
 * from launch and from later taps meet in handleWidgetUri, and Qt's state changes are mapped to
 * the app's own life-cycle states.
 */
#include "app/vantrel_app.h"

#include "app/app_router.h"
#include "core/locale/locale_provider.h"
#include "core/theme/theme_providers.h"
#include "core/theme/theme_scope.h"
#include "core/widgets/message_bar.h"
#include "engine/api/plugin_channels.h"
#include "features/auth/application/local_planner_owner_change.h"
#include "platform/async/error_handlers.h"
#include "platform/async/stack_trace.h"
#include "platform/async/task.h"
#include "platform/errors/error.h"
#include "platform/logging/log.h"
#include "platform/router/router_view.h"
#include "platform/state/widget_subscription.h"

#include <QApplication>
#include <QGuiApplication>

#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace vt::app {

namespace {

// Rethrowing is the way to learn the type held by an exception_ptr; a derived exception matches
// too.
bool isMissingPlugin(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const engine::MissingPluginException&) {
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

bool opensDailyPage(const QString& link) {
  const QUrl url(link);
  if (!url.isValid()) return false;
  // Either test is enough: the scheme "vantrel" passes with any host, and the host "today" passes
  // with any scheme. The path is not looked at. QUrl lower-cases both parts, so capitals in the
  // link make no difference.
  return url.scheme() == QLatin1String("vantrel") || url.host() == QLatin1String("today");
}

VantrelApp::VantrelApp(ProviderContainer& container, RootHooks hooks, QWidget* parent)
    : QWidget(parent), container_(container), hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("app.root"));
  setWindowTitle(QString::fromLatin1(kTitle));
  setAutoFillBackground(true);
  MessageBar::markHost(this);
  // Must exist before the theme subscriptions below, since applyTheme uses it without a check. The
  // first theme is given here directly, so only later changes are animated.
  themeScope_ = new ThemeScope(this, themeFor(container_.read(themeModeProvider),
                                              container_.read(systemBrightnessProvider)));
  router_ = container_.read(appRouterProvider);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new router::RouterView(*router_, this));

  listenWhileAlive(
      this, container_, themeModeProvider, [this](ThemeMode) { applyTheme(true); }, false);
  listenWhileAlive(
      this, container_, systemBrightnessProvider, [this](Brightness) { applyTheme(true); }, false);
  // Another account's planner was copied aside before this account's data replaced it: say
  // where the copy is, until the user closes the message.
  listenWhileAlive(this, container_, localPlannerCopyNoticeProvider,
                   [this](const std::optional<QString>& path) {
                     // The notice going back to no value needs no action; a message already shown
                     // is left to the user.
                     if (!path) return;
                     // The language is read when the notice arrives, so a message already on
                     // screen keeps the language it was made in.
                     const bool ko = isKorean(container_.read(localeProvider));
                     MessageBar::showPersistent(this, localPlannerCopyNoticeText(*path, ko),
                                                ko ? QStringLiteral("확인") : QStringLiteral("OK"),
                                                [] {});
                   });

  if (hooks_.tileTaps) {
    // The stream's callback may outlast this widget, so it holds a guarded pointer that turns null
    // when the root is destroyed.
    QPointer<VantrelApp> self(this);
    tileTaps_ = hooks_.tileTaps().listen(
        [self](const std::optional<QString>& link) {
          if (self) self->handleWidgetUri(link);
        },
        [](std::exception_ptr error) {
          if (isMissingPlugin(error)) {
            // The desktop has no home-screen tile: expected, one plain line.
            log::debug(QStringLiteral("VantrelApp: home-screen tile taps unavailable: ") +
                       describeError(error));
            return;
          }
          UiError uiError;
          uiError.error = error;
          uiError.receiver = QStringLiteral("home-screen tile taps");
          uiError.stack = currentStackTrace(1);
          handleUiError(uiError);
        });
  }
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
          &VantrelApp::onApplicationStateChanged);
  qApp->installEventFilter(this);
}

VantrelApp::~VantrelApp() {
  qApp->removeEventFilter(this);
  // Ends the tap subscription while the members are still alive.
  tileTaps_.cancel();
}

// Both providers are read again on each call, so it does not matter which of the two changed.
void VantrelApp::applyTheme(bool animate) {
  themeScope_->setTheme(
      themeFor(container_.read(themeModeProvider), container_.read(systemBrightnessProvider)),
      animate);
}

void VantrelApp::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  markFirstFrame();
}

bool VantrelApp::eventFilter(QObject* watched, QEvent* event) {
  // A page that covers the root with opaque widgets paints in its place: any paint in this
  // window is the first frame.
  if (event->type() == QEvent::Paint && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == window()) {
    // The filter sees the event before the widget has painted, so the mark waits for the event
    // loop. Several paints may queue several timers; markFirstFrame lets just the first one
    // through.
    QTimer::singleShot(0, this, &VantrelApp::markFirstFrame);
  }
  return QWidget::eventFilter(watched, event);
}

void VantrelApp::markFirstFrame() {
  if (firstFrameDone_) return;
  firstFrameDone_ = true;
  // The filter sees every event of the application, so it is taken off as soon as it has served.
  qApp->removeEventFilter(this);
  // This can be running inside paintEvent; the timer moves the start-up actions out of the paint.
  QTimer::singleShot(0, this, &VantrelApp::onFirstFrame);
}

void VantrelApp::onFirstFrame() {
  // A hook may be left unset, and is then skipped. The tasks are spawned without being awaited, so
  // firstFrame does not mean that they have finished.
  if (hooks_.refreshTile) spawn(hooks_.refreshTile());
  if (hooks_.flushCalendarQueue) spawn(hooks_.flushCalendarQueue());
  spawn(handleInitialWidgetLaunch());
  emit firstFrame();
}

QCoro::Task<> VantrelApp::handleInitialWidgetLaunch() {
  if (!hooks_.initialLaunchLink) co_return;
  QPointer<VantrelApp> self(this);
  // Copied into the coroutine's frame, because the root and its hooks_ may be destroyed while the
  // look-up is pending.
  auto lookUp = hooks_.initialLaunchLink;
  std::optional<QString> link;
  try {
    link = co_await lookUp();
  } catch (const engine::MissingPluginException& e) {
    // The desktop has no home-screen tile: expected, one plain line and no navigation. Any other
    // failure reaches the uncaught-asynchronous-error handler.
    log::debug(QStringLiteral("VantrelApp: home-screen tile launch link unavailable: ") +
               e.message());
    co_return;
  }
  // The root may have gone during the wait; nothing of it may be touched before this check.
  if (!self) co_return;
  handleWidgetUri(link);
}

void VantrelApp::handleWidgetUri(const std::optional<QString>& link) {
  if (!link || !opensDailyPage(*link)) return;
  router_->go(QStringLiteral("/daily"));
}

// Leaving the app refreshes the tile, and coming back flushes the calendar queue. A platform that
// reports inactive and then paused causes two refreshes.
void VantrelApp::didChangeAppLifecycleState(AppLifecycleState state) {
  switch (state) {
    case AppLifecycleState::paused:
    case AppLifecycleState::inactive:
      if (hooks_.refreshTile) spawn(hooks_.refreshTile());
      break;
    case AppLifecycleState::resumed:
      if (hooks_.flushCalendarQueue) spawn(hooks_.flushCalendarQueue());
      break;
    case AppLifecycleState::hidden:
    case AppLifecycleState::detached:
      break;
  }
}

void VantrelApp::onApplicationStateChanged(Qt::ApplicationState state) {
  switch (state) {
    case Qt::ApplicationActive:
      // The window's first activation is the start, not a return.
      if (!std::exchange(sawFirstActive_, true)) return;
      didChangeAppLifecycleState(AppLifecycleState::resumed);
      break;
    case Qt::ApplicationInactive:
      didChangeAppLifecycleState(AppLifecycleState::inactive);
      break;
    case Qt::ApplicationHidden:
      didChangeAppLifecycleState(AppLifecycleState::hidden);
      break;
    case Qt::ApplicationSuspended:
      didChangeAppLifecycleState(AppLifecycleState::paused);
      break;
  }
}

}  // namespace vt::app
