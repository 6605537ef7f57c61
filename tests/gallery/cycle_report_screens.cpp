// The cycle report screen in the gallery: the preview of an empty cycle's report.
#include "tests/gallery/gallery.h"

#include "data/repositories/forwarding_planner_repository.h"
#include "tests/gallery/planner_fixture.h"

#include "core/services/shared_prefs_provider.h"
#include "core/widgets/dialog_frame.h"
#include "features/cycle_report/application/cycle_report_page_controller.h"
#include "features/cycle_report/domain/cycle_report_consent_store.h"
#include "features/cycle_report/presentation/cycle_report_page.h"
#include "platform/state/provider_container.h"
#include "tests/support/wait.h"

#include <QCoro/QCoroTimer>
#include <QTest>
#include <QVBoxLayout>

using vt::gallery::Fixture;

namespace {

// A store whose read of the cycle's blocks takes an hour: the report stays on its first step.
class SlowRepository : public vt::ForwardingPlannerRepository {
 public:
  using vt::ForwardingPlannerRepository::ForwardingPlannerRepository;
  QCoro::Task<vt::TimeBlockList> getTimeBlocksForRange(vt::DateTime, vt::DateTime) override {
    co_await QCoro::sleepFor(std::chrono::hours(1));
    co_return vt::TimeBlockList{};
  }
};

std::vector<vt::Override> slowOverrides() {
  auto fixture = std::make_shared<vt::gallery::PlannerFixture>();
  auto slow = std::make_shared<SlowRepository>(fixture->repo);
  return {vt::plannerRepositoryProvider.overrideWith(
      [fixture, slow](vt::Ref&) -> std::shared_ptr<vt::PlannerRepositoryInterface> {
        return slow;
      })};
}

}  // namespace

// The report being built: the step under way below the bar.
VT_GALLERY_SCREEN_WITH(
    "cycle_report", "progress",
    [](Fixture& f) {
      auto prefs = f.container.read(vt::sharedPrefsProvider);
      vt::test::wait(prefs->setBool(vt::CycleReportConsentStore::decidedKey(QString()), true));
      return new vt::CycleReportPage(f.container, vt::DateTime::local(2026, 3, 2));
    },
    slowOverrides);

VT_GALLERY_SCREEN("cycle_report", "preview", [](Fixture& f) {
  // Nobody is signed in in the gallery: the consent of the empty account is already decided.
  auto prefs = f.container.read(vt::sharedPrefsProvider);
  vt::test::wait(prefs->setBool(vt::CycleReportConsentStore::decidedKey(QString()), true));
  auto* page = new vt::CycleReportPage(f.container, vt::DateTime::local(2026, 3, 2));
  if (!QTest::qWaitFor([page] { return !page->controller().generating(); }, 10000)) return page;
  vt::test::spin(400);  // the preview renders its pages on a worker
  return page;
});

// The first report of an account that has not decided on the narrative: the consent dialog with
// "Agree & generate", laid into the picture over the page.
VT_GALLERY_SCREEN("cycle_report", "consentDialog", [](Fixture& f) {
  auto* screen = new QWidget();
  auto* layout = new QVBoxLayout(screen);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* page = new vt::CycleReportPage(f.container, vt::DateTime::local(2026, 3, 2), screen);
  layout->addWidget(page);
  vt::DialogFrame* dialog = nullptr;
  (void)QTest::qWaitFor(
      [&dialog, page] { return (dialog = page->findChild<vt::DialogFrame*>()) != nullptr; }, 5000);
  if (dialog) {
    dialog->setParent(screen, Qt::Widget);
    dialog->adjustSize();
    dialog->move(qMax(0, (f.size.width() - dialog->width()) / 2), 120);
    dialog->show();
    dialog->raise();
  }
  return screen;
});
