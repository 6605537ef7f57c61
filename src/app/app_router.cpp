#include "app/app_router.h"

#include "app/module_code_pages.h"
#include "core/theme/app_fonts.h"
#include "core/utils/mapped_file_range.h"
#include "core/utils/state_error.h"
#include "features/account/presentation/account_settings_page.h"
#include "features/account/presentation/pending_deletion_screen.h"
#include "features/auth/application/auth_service_provider.h"
#include "features/auth/presentation/auth_gate_page.h"
#include "features/auth/presentation/login_page.h"
#include "features/cycle/presentation/cycle_page.h"
#include "features/cycle_report/pdf/pdf_preview_loader.h"
#include "features/cycle_report/presentation/cycle_report_page.h"
#include "features/daily/presentation/daily_page.h"
#include "features/demo/presentation/demo_session_page.h"
#include "features/home/presentation/home_page.h"
#include "features/integrations/presentation/integrations_settings_page.h"
#include "features/landing/presentation/landing_page.h"
#include "features/review/presentation/review_week_page.h"
#include "features/search/presentation/search_page.h"
#include "features/setup/presentation/firebase_setup_page.h"
#include "features/stats/presentation/stats_page.h"
#include "features/twelve_plan/presentation/twelve_plan_page.h"
#include "features/weekly/presentation/weekly_page.h"
#include "platform/firebase/firestore/grpc_firestore_module.h"
#include "platform/state/ref.h"

#include <QPixmapCache>
#include <QThreadPool>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <chrono>

namespace vt::app {

void releaseWhatClosedPagesHeld() {
  // The open page makes its font engines and the style's and icons' pictures again at its next
  // paint, for what it draws.
  AppFonts::releaseFontEngines();
  QPixmapCache::clear();
#ifdef __GLIBC__
  QThreadPool::globalInstance()->start([] {
    malloc_trim(0);
    AppFonts::releaseMappedFontPages();
    PdfPreviewLoader::releaseUnusedPages();
    // A live listener that waits for changes runs little of the database client's code (its
    // keepalive pings); the rest is read again with the next change.
    releaseReadOnlyPages(librariesOnlyNeededBy(firestore::kGrpcFirestoreModule));
  });
#endif
}

namespace {

// Once the stack has stayed the same for a moment (the new page drawn), what the pages that left
// it held goes back to the system.
void releaseFreedPagesAfterNavigation(router::Router& router) {
  auto* quiet = new QTimer(&router);
  quiet->setSingleShot(true);
  quiet->setInterval(std::chrono::seconds(2));
  QObject::connect(&router, &router::Router::stackChanged, quiet, qOverload<>(&QTimer::start));
  QObject::connect(quiet, &QTimer::timeout, [] { releaseWhatClosedPagesHeld(); });
}

}  // namespace

const Provider<std::shared_ptr<router::Router>> appRouterProvider(
    QStringLiteral("appRouterProvider"), [](Ref& ref) {
      ProviderContainer* container = &ref.container();
      auto router = std::make_shared<router::Router>(appRouterConfig(
          [container](const QString& name, const router::RouteState& state) {
            return buildScreen(*container, name, state);
          },
          [container] { return readRedirectInputs(*container); }));
      releaseFreedPagesAfterNavigation(*router);
      return router;
    });

QWidget* buildScreen(ProviderContainer& container, const QString& name,
                     const router::RouteState& state) {
  // One block per route, in the route table's order. A route whose screen is not built yet
  // shows its name.
  (void)container;
  (void)state;

  if (name == QLatin1String("root")) {
    // The gate shows the other features' screens through this builder. The landing page has no
    // route of its own: its plain page stands until it is built.
    ProviderContainer* c = &container;
    GateScreens screens;
    screens.setup = [] { return new FirebaseSetupPage(); };
    screens.landing = [c] { return new LandingPage(*c); };
    screens.home = [c, state] { return buildScreen(*c, QStringLiteral("home"), state); };
    screens.pendingDeletion = [c, state] {
      return buildScreen(*c, QStringLiteral("pendingDeletion"), state);
    };
    return new AuthGatePage(container, std::move(screens));
  }

  if (name == QLatin1String("login")) {
    return new LoginPage(container);
  }

  if (name == QLatin1String("demo")) {
    ProviderContainer* c = &container;
    return new DemoSessionPage(container, state.query(QStringLiteral("persona")),
                               [c]() -> QCoro::Task<> {
                                 std::shared_ptr<AuthService> auth = c->read(authServiceProvider);
                                 co_await auth->signOut();
                               });
  }

  if (name == QLatin1String("firebaseSetup")) {
    return new FirebaseSetupPage();
  }

  if (name == QLatin1String("home")) {
    return new HomePage(container);
  }

  if (name == QLatin1String("cycle")) {
    return new CyclePage(container);
  }

  if (name == QLatin1String("weekly")) {
    const WeeklyRouteParams params = weeklyRouteParams(state);
    WeeklyPage::Options options;
    if (params.week) options.route.week = *params.week;
    options.route.weekStart = params.weekStart;
    options.route.mode = params.mode;
    options.from = params.from;
    return new WeeklyPage(container, std::move(options));
  }

  if (name == QLatin1String("daily")) {
    const DailyRouteParams params = dailyRouteParams(state);
    return new DailyPage(container, params.date, params.from);
  }

  if (name == QLatin1String("search")) {
    return new SearchPage(container, state.query(QStringLiteral("q")));
  }

  if (name == QLatin1String("reviewWeek")) {
    ProviderContainer* shared = &container;
    return new ReviewWeekPage(container, [shared](DateTime cycleStart) -> QWidget* {
      return new CycleReportPage(*shared, cycleStart);
    });
  }

  if (name == QLatin1String("stats")) {
    return new StatsPage(container);
  }

  if (name == QLatin1String("twelvePlan")) {
    return new TwelvePlanPage(container);
  }

  if (name == QLatin1String("account")) {
    return new AccountSettingsPage(container);
  }

  if (name == QLatin1String("integrations")) {
    return new IntegrationsSettingsPage(container);
  }

  if (name == QLatin1String("pendingDeletion")) {
    return new PendingDeletionScreen(container);
  }

  throw StateError(QStringLiteral("No screen for the route ") + name);
}

}  // namespace vt::app
