// The cycle report screen in the gallery: the preview of an empty cycle's report.
#include "tests/gallery/gallery.h"

#include "core/services/shared_prefs_provider.h"
#include "features/cycle_report/application/cycle_report_page_controller.h"
#include "features/cycle_report/domain/cycle_report_consent_store.h"
#include "features/cycle_report/presentation/cycle_report_page.h"
#include "platform/state/provider_container.h"
#include "tests/support/wait.h"

#include <QTest>

using vt::gallery::Fixture;

VT_GALLERY_SCREEN("cycle_report", "preview", [](Fixture& f) {
  // Nobody is signed in in the gallery: the consent of the empty account is already decided.
  auto prefs = f.container.read(vt::sharedPrefsProvider);
  vt::test::wait(prefs->setBool(vt::CycleReportConsentStore::decidedKey(QString()), true));
  auto* page = new vt::CycleReportPage(f.container, vt::DateTime::local(2026, 3, 2));
  if (!QTest::qWaitFor([page] { return !page->controller().generating(); }, 10000)) return page;
  vt::test::spin(400);  // the preview renders its pages on a worker
  return page;
});
