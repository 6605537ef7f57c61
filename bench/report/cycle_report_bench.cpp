// A full cycle report (91 days, 2,000 blocks, 13 weekly templates with every reflection filled,
// stored sleep on every day) from store reads to PDF bytes, and its parts: the store reads and
// aggregation, composing the pages, laying them out, and laying out plus writing the PDF. Font
// reading and registration is measured on its own (it happens once per process).

#include "core/utils/planner_date_utils.h"
#include "data/local/app_database.h"
#include "data/repositories/local_planner_repository.h"
#include "features/cycle_report/domain/cycle_report_aggregator.h"
#include "features/cycle_report/pdf/cycle_report_pdf_builder.h"
#include "tests/support/wait.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <memory>

namespace {

using vt::DateTime;
using vt::PlannerDateUtils;

// 2 March 2026 is a Monday. The blocks, weekly templates and sleep entries below are all placed by
// day offset from this date, and digest() asks for the cycle that starts on it, so the data and
// the report share one range.
const DateTime kCycleStart = DateTime::local(2026, 3, 2);

// Keeps only the part of the asset path after its last slash and looks for that name in the
// bench's font directory. A font that can't be opened throws, so no figure is measured without it.
QByteArray readFont(const QString& assetPath) {
  QFile file(QStringLiteral(VT_BENCH_FONT_DIR "/") + assetPath.section('/', -1));
  if (!file.open(QIODevice::ReadOnly))
    throw vt::Error(QStringLiteral("missing ") + file.fileName());
  return file.readAll();
}

// The directory is declared first and so is destroyed last, after the repository and the database
// that use the file in it.
struct Fixture {
  QTemporaryDir dir;
  std::shared_ptr<vt::AppDatabase> db = std::make_shared<vt::AppDatabase>(
      vt::AppDatabase::openConnectionAt(dir.filePath("vantrel.sqlite")));
  vt::LocalPlannerRepository repo{db};

  Fixture() {
    const QStringList categories{"impact_direct", "impact_indirect", "growth",
                                 "life",          "relationship",    "dream"};
    // The remainder picks the day and the quotient the 45-minute slot. For i = 1999 that is day
    // 88, slot 21, which runs from 21:45 to 22:30, so no block crosses midnight or overlaps
    // another on its day.
    for (int i = 0; i < 2000; ++i) {
      const DateTime day = PlannerDateUtils::localMidnightPlusDays(kCycleStart, i % 91);
      const DateTime start = day.addMinutes(6 * 60 + (i / 91) * 45);
      vt::test::wait(repo.createTimeBlock(vt::TimeBlockFields{
          QStringLiteral("Block %1").arg(i), categories[i % 6], 1, start, start.addMinutes(45)}));
    }
    const QStringList fields{"reflection_affirmation", "reflection_thanks", "reflection_wins",
                             "reflection_choice",      "reflection_next",   "reflection_growth"};
    for (int week = 0; week < 13; ++week) {
      vt::Json record = vt::Json::object();
      for (int d = 1; d <= 7; ++d) {
        for (const QString& f : fields) {
          // Keys look like day_1_reflection_affirmation, giving 7 × 6 = 42 filled texts per week.
          // The day and week numbers make the texts differ from one another.
          record[QStringLiteral("day_%1_%2").arg(d).arg(f).toStdString()] =
              QStringLiteral(
                  "오늘은 코딩을 하고 산책을 했다. 가족과 저녁을 먹었고 독서를 %1쪽 했다 week %2")
                  .arg(d * 10)
                  .arg(week)
                  .toStdString();
        }
      }
      // Week 12 begins at day 84 and covers days 84 to 90, so the 13 templates span the 91 days
      // exactly.
      vt::test::wait(repo.saveWeeklyTemplateFields(
          record, PlannerDateUtils::localMidnightPlusDays(kCycleStart, 7 * week)));
    }
    for (int day = 0; day < 91; ++day) {
      // Cycles through 6.5, 7.0, 7.5 and 8.0 hours.
      vt::test::wait(repo.setSleepHoursForDay(
          PlannerDateUtils::localMidnightPlusDays(kCycleStart, day), 6.5 + (day % 4) * 0.5));
    }
  }
};

// Filled on the first call and then shared by the benchmarks. main makes that call before running
// them, so the thousands of writes stay out of the timings.
Fixture& fixture() {
  static Fixture f;
  return f;
}

vt::CycleReportDigest digest() {
  vt::CycleReportAggregator aggregator(fixture().repo);
  return vt::test::wait(aggregator.build(kCycleStart));
}

vt::pdf::Document document(const vt::CycleReportDigest& d) {
  vt::CycleReportPdfBuilder builder(vt::Json::object(), readFont);
  return vt::test::wait(builder.build(d, true, std::nullopt));
}

// Both helpers are called inside the loop, so each iteration pays for the store reads, the
// composing and the writing again.
void BM_FullReport(benchmark::State& state) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    const auto pdf = document(digest()).toPdf(QStringLiteral("report"));
    bytes = static_cast<std::size_t>(pdf.size());
  }
  state.counters["pdf_bytes"] = static_cast<double>(bytes);
}

void BM_AggregateFromStore(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(digest());
}

// The digest is built before the loop, which leaves the store reads out of the time.
void BM_ComposePages(benchmark::State& state) {
  const auto d = digest();
  for (auto _ : state) benchmark::DoNotOptimize(document(d));
}

// The document is composed once, outside the loop; the page count is the only call timed.
void BM_LayoutOnly(benchmark::State& state) {
  const auto doc = document(digest());
  int pages = 0;
  for (auto _ : state) pages = doc.pageCount();
  state.counters["pages"] = pages;
}

void BM_LayoutAndWrite(benchmark::State& state) {
  const auto doc = document(digest());
  for (auto _ : state) benchmark::DoNotOptimize(doc.toPdf(QStringLiteral("report")));
}

// Each font is removed again within the iteration, so registrations don't pile up from one
// iteration to the next.
void BM_FontReadAndRegister(benchmark::State& state) {
  for (auto _ : state) {
    for (const char* name :
         {vt::CycleReportPdfBuilder::kRegularFont, vt::CycleReportPdfBuilder::kBoldFont}) {
      const int id = QFontDatabase::addApplicationFontFromData(readFont(QString::fromLatin1(name)));
      QFontDatabase::removeApplicationFont(id);
    }
  }
}

BENCHMARK(BM_FullReport)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_AggregateFromStore)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ComposePages)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LayoutOnly)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LayoutAndWrite)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FontReadAndRegister)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  // Must be set before the application object is constructed, because that is when Qt picks its
  // platform plugin. With offscreen the bench needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  fixture();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
