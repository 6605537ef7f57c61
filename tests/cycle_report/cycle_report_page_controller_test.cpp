#include "features/cycle_report/application/cycle_report_page_controller.h"
#include "core/backend/cloud_backend.h"
#include "data/local/app_database.h"
#include "data/repositories/local_planner_repository.h"
#include "platform/prefs/shared_preferences.h"
#include "tests/support/wait.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using vt::CycleReportPageController;
using vt::DateTime;
using vt::Json;
using vt::test::wait;

namespace {

QByteArray readFont(const QString& assetPath) {
  QFile file(QStringLiteral(VT_TEST_FONT_DIR "/") + assetPath.section('/', -1));
  if (!file.open(QIODevice::ReadOnly))
    throw vt::Error(QStringLiteral("missing font ") + file.fileName());
  return file.readAll();
}

class CountingBackend final : public vt::CloudBackend {
 public:
  QCoro::Task<Json> callFunction(QString, Json) override {
    ++calls;
    co_return Json{{"summary", "narrative"}};
  }
  int calls = 0;
};

// A local store, preferences and a scripted consent dialog.
struct Fixture {
  QTemporaryDir dir;
  std::shared_ptr<vt::AppDatabase> db = std::make_shared<vt::AppDatabase>(
      vt::AppDatabase::openConnectionAt(dir.filePath("vantrel.sqlite")));
  std::shared_ptr<vt::LocalPlannerRepository> repo =
      std::make_shared<vt::LocalPlannerRepository>(db);
  std::shared_ptr<vt::SharedPreferences> prefs =
      wait(vt::SharedPreferences::open(dir.filePath("prefs.json")));
  std::shared_ptr<CountingBackend> backend = std::make_shared<CountingBackend>();
  QString uid = "alice";
  bool consentAnswer = true;
  int consentAsked = 0;

  CycleReportPageController::Dependencies deps() {
    CycleReportPageController::Dependencies d;
    d.repository = [this] {
      return std::static_pointer_cast<vt::PlannerRepositoryInterface>(repo);
    };
    d.preferences = [this] { return prefs; };
    d.userId = [this] { return uid; };
    d.korean = [] { return true; };
    d.askConsent = [this]() -> QCoro::Task<bool> {
      ++consentAsked;
      co_return bool(consentAnswer);
    };
    d.backend = backend;
    d.fonts = readFont;
    return d;
  }
};

const DateTime kCycleStart = DateTime::local(2026, 3, 2);

}  // namespace

class CycleReportPageControllerTest : public QObject {
  Q_OBJECT

 private slots:
  void fileNameFromTheCycleStart() {
    QCOMPARE(CycleReportPageController::reportFileName(kCycleStart),
             QString("Oblen-cycle-report-2026-03-02.pdf"));
  }

  void labelsFromSettings() {
    Fixture f;
    wait(f.repo->saveUserSettings(Json{{"categoryLabel_growth", "Reading"},
                                       {"categoryLabel_life", ""},
                                       {"categoryLabel_unknown", "x"},
                                       {"visibleStartHour", 5}}));
    const Json labels = wait(CycleReportPageController::loadCategoryLabels(*f.repo));
    QVERIFY2(labels == (Json{{"growth", "Reading"}}), labels.dump().c_str());
  }

  void consentIsAskedOncePerAccount() {
    Fixture f;
    wait(f.repo->saveWeeklyTemplateField("day_1_reflection_wins", "코딩", kCycleStart));
    CycleReportPageController first(kCycleStart, f.deps());
    QVERIFY(first.generating());
    wait(first.generate());
    QVERIFY(!first.generating());
    QVERIFY2(first.errorText().isEmpty(), qPrintable(first.errorText()));
    QVERIFY(first.document().startsWith("%PDF"));
    QCOMPARE(f.consentAsked, 1);
    QCOMPARE(f.backend->calls, 1);

    CycleReportPageController second(kCycleStart, f.deps());
    wait(second.generate());
    QCOMPARE(f.consentAsked, 1);
    QCOMPARE(f.backend->calls, 2);

    f.uid = "bob";  // another account on the same device is asked again
    f.consentAnswer = false;
    CycleReportPageController third(kCycleStart, f.deps());
    wait(third.generate());
    QCOMPARE(f.consentAsked, 2);
    QCOMPARE(f.backend->calls, 2);
    QVERIFY(third.hasDocument());
  }

  void emptyCycleAsksButMakesNoCall() {
    Fixture f;
    CycleReportPageController page(kCycleStart, f.deps());
    wait(page.generate());
    QCOMPARE(f.consentAsked, 1);
    QCOMPARE(f.backend->calls, 0);
    QVERIFY(page.hasDocument());
  }

  void desktopBackendGivesAStatisticsReportWithoutError() {
    Fixture f;
    wait(f.repo->saveWeeklyTemplateField("day_1_reflection_wins", "코딩", kCycleStart));
    auto deps = f.deps();
    deps.backend = std::make_shared<vt::DesktopCloudBackend>();
    CycleReportPageController page(kCycleStart, deps);
    wait(page.generate());
    QVERIFY(page.errorText().isEmpty());
    QVERIFY(page.hasDocument());
  }

  void failureBecomesTheErrorTextAndRetryRecovers() {
    Fixture f;
    auto deps = f.deps();
    bool fontsMissing = true;
    deps.fonts = [&](const QString& path) -> QByteArray {
      if (fontsMissing) throw vt::Error(QStringLiteral("The font file is gone."));
      return readFont(path);
    };
    CycleReportPageController page(kCycleStart, deps);
    int changes = 0;
    connect(&page, &CycleReportPageController::changed, this, [&] { ++changes; });
    wait(page.generate());
    QCOMPARE(page.errorText(), QString("The font file is gone."));
    QVERIFY(!page.hasDocument());
    fontsMissing = false;
    wait(page.generate());
    QVERIFY(page.errorText().isEmpty());
    QVERIFY(page.hasDocument());
    QCOMPARE(changes, 4);  // generating, error, generating, document
  }

  void aControllerDestroyedMidwayDropsTheResult() {
    Fixture f;
    auto deps = f.deps();
    std::optional<QCoro::Task<>> running;
    {
      auto* page = new CycleReportPageController(kCycleStart, deps);
      running.emplace(page->generate());
      delete page;
    }
    wait(std::move(*running));
    QCOMPARE(f.consentAsked, 0);  // the screen was gone before the question
  }
};

QTEST_MAIN(CycleReportPageControllerTest)
#include "cycle_report_page_controller_test.moc"
