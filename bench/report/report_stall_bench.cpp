// The longest stall of the UI thread while the report screen's controller builds the report of a
// cycle holding 25,000 blocks (13 weekly templates with every reflection filled, stored sleep on
// every day), from the store reads to the PDF bytes. A zero-interval timer ticks on the UI thread
// through the whole build; the longest gap between two ticks is the stall a user would feel.
// Also reported: the build's wall time and the stall of loading the bytes into a PDF document,
// as the preview does.

#include "core/backend/cloud_backend.h"
#include "core/utils/planner_date_utils.h"
#include "core/utils/planner_rules.h"
#include "data/local/app_database.h"
#include "data/repositories/local_planner_repository.h"
#include "features/cycle_report/application/cycle_report_page_controller.h"
#include "features/cycle_report/domain/cycle_report_consent_store.h"
#include "platform/prefs/shared_preferences.h"
#include "tests/support/wait.h"

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPdfDocument>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

using vt::DateTime;
using vt::PlannerDateUtils;
using vt::PlannerRules;

// Spread over 91 days this gives 274 or 275 blocks a day: 25,000 = 274 × 91 + 66, so the first 66
// days hold one more.
constexpr int kBlocks = 25'000;
const DateTime kCycleStart = DateTime::local(2026, 3, 2);

// Throws on a font that can't be opened, so a build can't go on without it and still yield a
// figure.
QByteArray readFont(const QString& assetPath) {
  QFile file(QStringLiteral(VT_BENCH_FONT_DIR "/") + assetPath.section('/', -1));
  if (!file.open(QIODevice::ReadOnly))
    throw vt::Error(QStringLiteral("missing ") + file.fileName());
  return file.readAll();
}

// Fills the controller's backend dependency without any network: a call finishes at once with a
// default Json value.
class NoBackend final : public vt::CloudBackend {
 public:
  QCoro::Task<vt::Json> callFunction(QString, vt::Json) override { co_return vt::Json{}; }
};

// Order matters here: the preferences and the database open files inside the directory, so it is
// declared before them and destroyed after them.
struct Fixture {
  QTemporaryDir dir;
  std::shared_ptr<vt::AppDatabase> db = std::make_shared<vt::AppDatabase>(
      vt::AppDatabase::openConnectionAt(dir.filePath("vantrel.sqlite")));
  std::shared_ptr<vt::LocalPlannerRepository> repo =
      std::make_shared<vt::LocalPlannerRepository>(db);
  std::shared_ptr<vt::SharedPreferences> prefs =
      vt::test::wait(vt::SharedPreferences::open(dir.filePath("prefs.json")));

  Fixture() {
    const QString now = PlannerRules::instantText(kCycleStart);
    const auto blocks = db->localTimeBlocks();
    const char* const categories[] = {"impact_direct", "impact_indirect", "growth",
                                      "life",          "relationship",    "dream"};
    // Rows go straight into the table inside one transaction instead of through the repository,
    // which saves a commit for each of the 25,000 blocks. The lambda captures locals by reference,
    // so the constructor waits for the transaction before moving on.
    auto body = [&](vt::sql::Transaction& tx) {
      for (int i = 0; i < kBlocks; ++i) {
        const DateTime day = PlannerDateUtils::localMidnightPlusDays(kCycleStart, i % 91);
        // There are 64 quarter-hour slots, from 06:00 to 21:45, and the count then wraps. Block
        // 5,824 (64 × 91) lands on day 0 at 06:00 again, just like block 0, so many blocks of a
        // day overlap.
        const DateTime start = day.addMinutes(6 * 60 + (i / 91) % 64 * 15);
        // Lengths cycle through 15, 30 and 45 minutes. Even the last slot ends by 22:30, so each
        // block stays within its day.
        const DateTime end = start.addMinutes(15 + 15 * (i % 3));
        const QString startText = PlannerRules::instantText(start);
        // The time texts and the millisecond columns come from the same start and end values and
        // must agree, since a row stores both forms.
        tx.insert(blocks,
                  vt::LocalTimeBlocksCompanion::insert(
                      QStringLiteral("blk-%1").arg(i), startText, PlannerRules::instantText(end),
                      start.millisecondsSinceEpoch(), end.millisecondsSinceEpoch(), now, now,
                      QStringLiteral("Block %1").arg(i), QString::fromLatin1(categories[i % 6]),
                      std::int64_t(1 + i % 4), QStringLiteral("planned")));
      }
    };
    vt::test::wait(db->transaction(body), 600'000);
    const QStringList fields{"reflection_affirmation", "reflection_thanks", "reflection_wins",
                             "reflection_choice",      "reflection_next",   "reflection_growth"};
    for (int week = 0; week < 13; ++week) {
      vt::Json record = vt::Json::object();
      for (int d = 1; d <= 7; ++d) {
        for (const QString& f : fields) {
          record[QStringLiteral("day_%1_%2").arg(d).arg(f).toStdString()] =
              QStringLiteral(
                  "오늘은 코딩을 하고 산책을 했다. 가족과 저녁을 먹었고 독서를 %1쪽 했다 week %2")
                  .arg(d * 10)
                  .arg(week)
                  .toStdString();
        }
      }
      // Templates are stored at days 0, 7, up to 84, so together they cover the whole cycle.
      vt::test::wait(repo->saveWeeklyTemplateFields(
          record, PlannerDateUtils::localMidnightPlusDays(kCycleStart, 7 * week)));
    }
    for (int day = 0; day < 91; ++day) {
      vt::test::wait(repo->setSleepHoursForDay(
          PlannerDateUtils::localMidnightPlusDays(kCycleStart, day), 6.5 + (day % 4) * 0.5));
    }
    // Decided once: the build asks nothing and sends nothing.
    vt::test::wait(prefs->setBool(vt::CycleReportConsentStore::decidedKey(QString()), true));
  }

  // The lambdas capture this fixture, so it must outlive each controller given the result; the
  // static in fixture() ensures that. The user id is the same one the constructor passed to
  // decidedKey, and the consent question, if asked, completes at once without a dialog.
  vt::CycleReportPageController::Dependencies deps() {
    vt::CycleReportPageController::Dependencies d;
    d.repository = [this] {
      return std::static_pointer_cast<vt::PlannerRepositoryInterface>(repo);
    };
    d.preferences = [this] { return prefs; };
    d.userId = [] { return QString(); };
    d.korean = [] { return true; };
    d.askConsent = []() -> QCoro::Task<bool> { co_return false; };
    d.backend = std::make_shared<NoBackend>();
    d.fonts = readFont;
    return d;
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

// Ticks on every turn of the UI thread's event loop and keeps the longest gap between ticks.
class StallMeter {
 public:
  // The clock starts before the timer, so the first gap runs from construction to the first tick.
  StallMeter() {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      // A gap is recorded by the tick that ends it. Ticks at 2, 5 and 45 ms give gaps of 2, 3 and
      // 40 ms, and the longest kept is 40. Restarting the clock makes the next reading count from
      // this tick rather than from the start.
      longest_ = std::max(longest_, clock_.nsecsElapsed());
      clock_.restart();
    });
    clock_.start();
    timer_.start();
  }
  [[nodiscard]] double longestMs() const { return static_cast<double>(longest_) / 1e6; }

 private:
  QTimer timer_;
  QElapsedTimer clock_;
  qint64 longest_ = 0;
};

// Each iteration gets a new controller and a new meter, so no document or gap carries over. The
// meter is created after the controller, which keeps the controller's construction out of the
// first gap.
void BM_ReportBuildUiStall(benchmark::State& state) {
  Fixture& f = fixture();
  double worst = 0;
  double total = 0;
  std::size_t bytes = 0;
  for (auto _ : state) {
    vt::CycleReportPageController controller(kCycleStart, f.deps());
    StallMeter meter;
    QElapsedTimer wall;
    wall.start();
    vt::test::wait(controller.generate(), 120'000);
    total += static_cast<double>(wall.nsecsElapsed()) / 1e6;
    // A failed build ends the benchmark with its error text before any counter is set, so its time
    // is never reported as a result.
    if (!controller.errorText().isEmpty()) {
      state.SkipWithError(controller.errorText().toStdString().c_str());
      return;
    }
    bytes = static_cast<std::size_t>(controller.document().size());
    worst = std::max(worst, meter.longestMs());
  }
  state.counters["longest_ui_stall_ms"] = worst;
  // The build time is a mean over the iterations, while the stall is the worst of them, so one
  // slow iteration shows fully in the stall figure.
  state.counters["build_ms"] = total / static_cast<double>(state.iterations());
  state.counters["pdf_bytes"] = static_cast<double>(bytes);
}

// The report is built once, before the loop, and its bytes are loaded anew each time. No tick
// timer is needed: the load call holds this thread, so its own duration is taken as the stall.
void BM_PreviewLoadUiStall(benchmark::State& state) {
  Fixture& f = fixture();
  vt::CycleReportPageController controller(kCycleStart, f.deps());
  vt::test::wait(controller.generate(), 120'000);
  double worst = 0;
  for (auto _ : state) {
    // The buffer is declared before the PDF document so that it outlives the document reading from
    // it.
    QBuffer buffer;
    buffer.setData(controller.document());
    // The document reads through the device, so the buffer has to be open before the load.
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument document;
    QElapsedTimer wall;
    wall.start();
    document.load(&buffer);
    worst = std::max(worst, static_cast<double>(wall.nsecsElapsed()) / 1e6);
  }
  state.counters["longest_ui_stall_ms"] = worst;
}

BENCHMARK(BM_ReportBuildUiStall)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_PreviewLoadUiStall)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  // Read by Qt while the application object is constructed, so it has to come first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  // Fills the store ahead of the runs; otherwise the first benchmark to ask for it would do so.
  fixture();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
