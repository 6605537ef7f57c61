/*
 * Drives the report screen's controller through whole generations, from the stored data to the
 * finished PDF. A fixture supplies a temporary store, preferences, a scripted consent answer and a
 * counting backend. A generation reads the data, asks for consent if this account has not decided,
 * fetches the narrative if allowed, then draws on a pool thread and returns to the UI thread with
 * the document or an error text. Several tests hold the drawing inside the font loader, to look at
 * or destroy the controller at a known point.
 */
#include "features/cycle_report/application/cycle_report_page_controller.h"
#include "core/backend/cloud_backend.h"
#include "core/utils/planner_date_utils.h"
#include "data/local/app_database.h"
#include "data/repositories/local_planner_repository.h"
#include "features/cycle_report/domain/cycle_report_aggregator.h"
#include "features/cycle_report/pdf/cycle_report_pdf_builder.h"
#include "platform/async/task.h"
#include "platform/prefs/shared_preferences.h"
#include "tests/support/wait.h"

#include <QFile>
#include <QRegularExpression>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <memory>

using vt::CycleReportPageController;
using vt::DateTime;
using vt::Json;
using vt::test::wait;

namespace {

// Uses only the file name of the asset path and looks for it in the test font directory, a string
// literal set at build time. It runs on the pool thread while a document is drawn, and touches no
// shared state.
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
  // The order of the members matters: they are initialised from top to bottom, and the database
  // and preferences need the directory's path. On destruction the directory goes last.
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

  // The callbacks hold a pointer to this fixture, so it must outlive the controllers made from
  // them. They read uid and consentAnswer when called, so later changes take effect; the backend
  // pointer is copied here and now.
  CycleReportPageController::Dependencies deps() {
    CycleReportPageController::Dependencies d;
    d.repository = [this] {
      return std::static_pointer_cast<vt::PlannerRepositoryInterface>(repo);
    };
    d.preferences = [this] { return prefs; };
    d.userId = [this] { return uid; };
    d.korean = [] { return true; };
    // A coroutine lambda finds its captures in the closure object, so the stored callback has to
    // stay alive until the task is done.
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

// The document without the time it was written at, the one part that differs between two writes.
QByteArray withoutCreationDate(QByteArray pdf) {
  static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[^)]*\\)"));
  // Latin-1 maps each byte to one character and back, so the binary parts of the PDF survive the
  // detour through QString.
  return QString::fromLatin1(pdf).remove(date).toLatin1();
}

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
    // The empty label, the unknown category and the setting that is no label are left out, and the
    // prefix is cut from the key.
    QVERIFY2(labels == (Json{{"growth", "Reading"}}), labels.dump().c_str());
  }

  void consentIsAskedOncePerAccount() {
    Fixture f;
    wait(f.repo->saveWeeklyTemplateField("day_1_reflection_wins", "코딩", kCycleStart));
    CycleReportPageController first(kCycleStart, f.deps());
    // True even before generate is called, so a screen shows progress from its first frame.
    QVERIFY(first.generating());
    wait(first.generate());
    QVERIFY(!first.generating());
    QVERIFY2(first.errorText().isEmpty(), qPrintable(first.errorText()));
    QVERIFY(first.document().startsWith("%PDF"));
    QCOMPARE(f.consentAsked, 1);
    QCOMPARE(f.backend->calls, 1);

    CycleReportPageController second(kCycleStart, f.deps());
    wait(second.generate());
    // The second controller finds the stored decision and doesn't ask. The narrative itself is not
    // kept: the backend is called a second time.
    QCOMPARE(f.consentAsked, 1);
    QCOMPARE(f.backend->calls, 2);

    f.uid = "bob";  // another account on the same device is asked again
    f.consentAnswer = false;
    CycleReportPageController third(kCycleStart, f.deps());
    wait(third.generate());
    QCOMPARE(f.consentAsked, 2);
    // The refusal makes no request, yet a document is still written, without the narrative.
    QCOMPARE(f.backend->calls, 2);
    QVERIFY(third.hasDocument());
  }

  void emptyCycleAsksButMakesNoCall() {
    Fixture f;
    CycleReportPageController page(kCycleStart, f.deps());
    wait(page.generate());
    // The question comes before the check for data, so an empty cycle still asks although nothing
    // will be sent.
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
    // Captures by reference, which holds because both generations are awaited before the flag
    // leaves scope. The flag changes only between them, never while the pool thread may read it.
    deps.fonts = [&](const QString& path) -> QByteArray {
      if (fontsMissing) throw vt::Error(QStringLiteral("The font file is gone."));
      return readFont(path);
    };
    CycleReportPageController page(kCycleStart, deps);
    // The states shown (stage changes inside a generation aside).
    QStringList states;
    connect(&page, &CycleReportPageController::changed, this, [&] {
      const QString state = page.generating()             ? QStringLiteral("generating")
                            : page.hasDocument()          ? QStringLiteral("document")
                            : !page.errorText().isEmpty() ? QStringLiteral("error")
                                                          : QStringLiteral("none");
      // Keeps only changes of state, as the signal also comes for each new stage.
      if (states.isEmpty() || states.back() != state) states << state;
    });
    wait(page.generate());
    QCOMPARE(page.errorText(), QString("The font file is gone."));
    QVERIFY(!page.hasDocument());
    fontsMissing = false;
    wait(page.generate());
    QVERIFY(page.errorText().isEmpty());
    QVERIFY(page.hasDocument());
    // The retry runs on the same controller, passes through generating again and clears the old
    // error.
    QCOMPARE(states, QStringList({"generating", "error", "generating", "document"}));
  }

  void stagesFollowTheSteps_data() {
    QTest::addColumn<bool>("consent");
    QTest::addColumn<QList<int>>("stages");
    using Stage = CycleReportPageController::Stage;
    // Stages are compared as int. Only an accepted consent adds the narrative stage between
    // summarising and drawing.
    QTest::newRow("with the narrative") << true
                                        << QList<int>{int(Stage::reading), int(Stage::summarising),
                                                      int(Stage::narrative), int(Stage::drawing)};
    QTest::newRow("statistics only")
        << false << QList<int>{int(Stage::reading), int(Stage::summarising), int(Stage::drawing)};
  }
  // The stage names the step under way, in order, while generating; generating ends after it.
  void stagesFollowTheSteps() {
    QFETCH(bool, consent);
    QFETCH(QList<int>, stages);
    Fixture f;
    f.consentAnswer = consent;
    wait(f.repo->saveWeeklyTemplateField("day_1_reflection_wins", "코딩", kCycleStart));
    CycleReportPageController page(kCycleStart, f.deps());
    QList<int> seen;
    connect(&page, &CycleReportPageController::changed, this, [&] {
      // Repeated signals within one stage are skipped, as is the last one, sent when generating
      // has already ended.
      if (page.generating() && (seen.isEmpty() || seen.back() != int(page.stage())))
        seen << int(page.stage());
    });
    wait(page.generate());
    QVERIFY2(page.errorText().isEmpty(), qPrintable(page.errorText()));
    QVERIFY(!page.generating());
    QVERIFY(page.hasDocument());
    QCOMPARE(seen, stages);
  }

  // While the document is drawn the UI thread goes on with its events: the drawing is held (the
  // font loader waits on the test) and an event posted meanwhile is processed.
  void theUiThreadStaysFreeWhileTheDocumentIsDrawn() {
    Fixture f;
    auto deps = f.deps();
    auto entered = std::make_shared<std::atomic<int>>(0);
    auto gate = std::make_shared<QSemaphore>();
    // The counter and gate are shared pointers captured by value, since the pool thread may still
    // use them when the test body has left. The wait has a limit, so a failed check can't hang the
    // run.
    deps.fonts = [entered, gate](const QString& path) {
      ++*entered;
      (void)gate->tryAcquire(1, 3000);
      return readFont(path);
    };
    CycleReportPageController page(kCycleStart, deps);
    // Started without waiting: the test has to go on while the generation is under way.
    vt::spawn(page.generate());
    QTRY_VERIFY_WITH_TIMEOUT(entered->load() > 0, 10000);
    bool delivered = false;
    QTimer::singleShot(0, this, [&delivered] { delivered = true; });
    // The timer fires only from this thread's event loop. The 2 seconds allowed here are shorter
    // than the loader's 3, so the drawing is still held when the checks below run.
    QTRY_VERIFY_WITH_TIMEOUT(delivered, 2000);
    QVERIFY(page.generating());
    QCOMPARE(page.stage(), CycleReportPageController::Stage::drawing);
    // One permit for each of the two font loads.
    gate->release(2);
    QTRY_VERIFY_WITH_TIMEOUT(!page.generating(), 15000);
    QVERIFY2(page.errorText().isEmpty(), qPrintable(page.errorText()));
    QVERIFY(page.hasDocument());
  }

  // A controller destroyed while its document is drawn on the pool thread: the drawing ends
  // unseen, nothing touches the controller.
  void aControllerDestroyedWhileDrawingDropsTheResult() {
    Fixture f;
    auto deps = f.deps();
    auto entered = std::make_shared<std::atomic<int>>(0);
    auto left = std::make_shared<std::atomic<int>>(0);
    auto gate = std::make_shared<QSemaphore>();
    deps.fonts = [entered, left, gate](const QString& path) {
      ++*entered;
      (void)gate->tryAcquire(1, 3000);
      ++*left;
      return readFont(path);
    };
    // On the heap, so that it can be deleted while its generation is suspended.
    auto* page = new CycleReportPageController(kCycleStart, deps);
    int changes = 0;
    connect(page, &CycleReportPageController::changed, this, [&changes] { ++changes; });
    vt::spawn(page->generate());
    QTRY_VERIFY_WITH_TIMEOUT(entered->load() > 0, 10000);
    delete page;
    // Read after the deletion, so only signals sent from here on would make a difference.
    const int before = changes;
    gate->release(2);
    // Both font loads have passed the gate, so the drawing really went on after the controller was
    // gone.
    QTRY_COMPARE_WITH_TIMEOUT(left->load(), 2, 10000);
    QTest::qWait(300);  // the pool thread's answer reaches the UI thread
    QCOMPARE(changes, before);
  }

  // The document the screen gets is the one the builder writes for the same data.
  void theDocumentIsTheBuildersOwn() {
    Fixture f;
    for (int d = 1; d <= 7; ++d) {
      wait(f.repo->saveWeeklyTemplateField(QStringLiteral("day_%1_reflection_thanks").arg(d),
                                           QStringLiteral("가족과 저녁 %1").arg(d), kCycleStart));
    }
    for (int i = 0; i < 40; ++i) {
      // Forty blocks over twenty days, each start 30 minutes later than the last. From i = 30 the
      // offset reaches 540 + 900 = 1440 minutes, so those blocks begin on the following day.
      const DateTime start = vt::PlannerDateUtils::localMidnightPlusDays(kCycleStart, i % 20)
                                 .addMinutes(9 * 60 + 30 * i);
      (void)wait(f.repo->createTimeBlock(
          vt::TimeBlockFields{QStringLiteral("Block %1").arg(i),
                              i % 2 ? QStringLiteral("growth") : QStringLiteral("life"), 1, start,
                              start.addMinutes(45)}));
    }
    wait(f.repo->setSleepHoursForDay(kCycleStart, 7.5));
    // Refused so that the page has no narrative, matching the std::nullopt given to the builder
    // below.
    f.consentAnswer = false;
    CycleReportPageController page(kCycleStart, f.deps());
    wait(page.generate());
    QVERIFY2(page.errorText().isEmpty(), qPrintable(page.errorText()));

    const Json labels = wait(CycleReportPageController::loadCategoryLabels(*f.repo));
    vt::CycleReportAggregator aggregator(*f.repo);
    vt::CycleReportPdfBuilder builder(labels, readFont);
    const vt::pdf::Document document =
        wait(builder.build(wait(aggregator.build(kCycleStart)), true, std::nullopt));
    // Labels, language, fonts and title have to match what the controller uses, because the two
    // files are compared byte for byte apart from the creation date.
    const QByteArray expected = document.toPdf(QStringLiteral("Oblen cycle report"));
    QCOMPARE(withoutCreationDate(page.document()), withoutCreationDate(expected));
  }

  void aControllerDestroyedMidwayDropsTheResult() {
    Fixture f;
    auto deps = f.deps();
    std::optional<QCoro::Task<>> running;
    {
      auto* page = new CycleReportPageController(kCycleStart, deps);
      // The task starts at once and runs to its first suspension, so the deletion below hits a
      // generation already under way.
      running.emplace(page->generate());
      delete page;
    }
    // The task outlives its controller and must still finish without an exception.
    wait(std::move(*running));
    QCOMPARE(f.consentAsked, 0);  // the screen was gone before the question
  }
};

// Supplies the GUI application and the event loop through which the pool thread's result comes
// back to the controller.
QTEST_MAIN(CycleReportPageControllerTest)
#include "cycle_report_page_controller_test.moc"
