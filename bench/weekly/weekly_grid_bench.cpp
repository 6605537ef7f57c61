// The weekly grid with 2,000 blocks in one week (overlaps, blocks across midnight, managed and
// legacy sleep, badges): layout plus paint of one whole frame into an offscreen image as the
// widget paints it (the next week's same blocks, every tile drawn again), against the baseline
// of painting the same tiles as opaque rectangles of their own sizes with one line of text each
// (goal: at most twice the baseline), the repaint of an unchanged grid (goal: well under 4 ms),
// and a change of one block until its frame is painted (goal: under 16 ms, the frame of a
// display). BM_GridNewWeek: the paint of a week not shown before on a grid that showed
// other weeks (its painter's caches warm with them), with titles of their own, as a step from
// week to week paints it.

#include "core/theme/app_fonts.h"
#include "core/utils/clock.h"
#include "core/utils/planner_date_utils.h"
#include "features/weekly/application/weekly_grid_layout.h"
#include "features/weekly/presentation/weekly_grid_widget.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>

#include <array>
#include <vector>

namespace {

using vt::DateTime;

const char* kCategories[] = {"impact_direct", "impact_indirect", "growth",    "life",
                             "relationship",  "dream",           "dark_gray", "brown_mocha"};
const char* kStatuses[] = {"planned",  "done",     "important", "important_done",
                           "canceled", "deferred", "none",      "active"};

vt::WeeklyGridWidget::Data week() {
  vt::WeeklyGridWidget::Data data;
  std::vector<vt::PlannerTimeBlock> blocks;
  for (int i = 0; i < 7; ++i) data.days.push_back(DateTime::local(2026, 3, 2 + i));
  QRandomGenerator random(7);
  int id = 0;
  auto add = [&](const char* title, const char* category, const char* status, DateTime start,
                 int minutes) {
    vt::PlannerTimeBlock b;
    b.blockId = QStringLiteral("b%1").arg(++id);
    b.title = QString::fromUtf8(title);
    b.category = QString::fromLatin1(category);
    b.status = QString::fromLatin1(status);
    b.startAt = start.toUtc();
    b.endAt = start.addMinutes(minutes).toUtc();
    blocks.push_back(b);
  };
  static const char* titles[] = {
      "Deep work", "Email", "Run", "Read", "Call mom", "Plan review", "Sketch the new board layout",
      "Lunch"};
  for (int day = 0; day < 7; ++day) {
    // A managed night and a legacy sleep block per day.
    add("Sleep", "_managed_sleep_", "planned", DateTime::local(2026, 3, 1 + day, 23), 60);
    add("Sleep", "_managed_sleep_", "planned", DateTime::local(2026, 3, 2 + day, 0), 420);
    add("sleep", "sleep", "planned", DateTime::local(2026, 3, 2 + day, 13), 30);
  }
  while (blocks.size() < 2000) {
    const int day = random.bounded(7);
    const int slot = 20 + random.bounded(72);
    // Every 25th block runs across midnight.
    const int minutes = blocks.size() % 25 == 0 ? 360 : 15 * (1 + random.bounded(8));
    add(titles[random.bounded(8)], kCategories[random.bounded(8)], kStatuses[random.bounded(8)],
        DateTime::local(2026, 3, 2 + day, slot / 4, (slot % 4) * 15), minutes);
  }
  std::sort(blocks.begin(), blocks.end(),
            [](const auto& a, const auto& b) { return a.startAt.isBefore(b.startAt); });
  data.sleepHoursByDate["2026-03-04"] = 8;
  data.weekTemplate = vt::Json::object();
  data.weekTemplate["day_3_event"] = vt::Json::array({vt::Json{{"text", "Deep work"}}});
  data.weekTemplate["day_1_todo"] =
      vt::Json::array({vt::Json{{"text", "Run"}, {"status", "important"}},
                       vt::Json{{"text", "Read"}, {"status", "important_done"}}});
  data.korean = false;
  data.blocks = std::make_shared<const std::vector<vt::PlannerTimeBlock>>(std::move(blocks));
  return data;
}

// Week `index` after the one of week(): about 1,900 blocks in large overlap groups between 07:00
// and 22:00, every title its own ("Team standup #1234"), categories and statuses by turns.
vt::WeeklyGridWidget::Data laterWeek(int index) {
  static const char* titles[] = {"Meeting with the team",
                                 "Team standup",
                                 "Time blocking review",
                                 "Homework",
                                 "Email inbox to zero",
                                 "Some reading",
                                 "Memo to investors",
                                 "Metrics review",
                                 "Game night",
                                 "Home chores",
                                 "Meal prep",
                                 "Welcome new hires",
                                 "Timeline draft",
                                 "Medical checkup",
                                 "Deep work"};
  constexpr int kTitleCount = static_cast<int>(sizeof(titles) / sizeof(titles[0]));
  vt::WeeklyGridWidget::Data data;
  std::vector<vt::PlannerTimeBlock> blocks;
  int serial = index * 1900;
  for (int day = 0; day < 7; ++day) {
    const DateTime date = DateTime::local(2026, 3, 2 + 7 * index + day);
    data.days.push_back(date);
    const int absolute = index * 7 + day;
    for (int k = 0; k < 270; ++k, ++serial) {
      const int slot = 28 + (k * 7 + absolute) % 60;
      const int minutes = serial % 40 == 0 ? 180 : 15 * (1 + (k + absolute) % 4);
      vt::PlannerTimeBlock b;
      b.blockId = QStringLiteral("w%1").arg(serial);
      b.title =
          QString::fromLatin1(titles[serial % kTitleCount]) + QStringLiteral(" #%1").arg(serial);
      b.category = QString::fromLatin1(kCategories[serial % 7]);
      b.status = QString::fromLatin1(kStatuses[serial % 7]);
      b.startAt = date.addMinutes(slot * 15).toUtc();
      b.endAt = date.addMinutes(slot * 15 + minutes).toUtc();
      blocks.push_back(b);
    }
  }
  std::sort(blocks.begin(), blocks.end(),
            [](const auto& a, const auto& b) { return a.startAt.isBefore(b.startAt); });
  data.korean = false;
  data.blocks = std::make_shared<const std::vector<vt::PlannerTimeBlock>>(std::move(blocks));
  return data;
}

constexpr int kWidth = 1280;

struct Scene {
  vt::WeeklyGridWidget grid;
  QImage image;
  Scene() {
    grid.resize(kWidth, 72 * 11);
    grid.setData(week());
    image = QImage(kWidth, 72 * 11, QImage::Format_ARGB32_Premultiplied);
  }
};

Scene& scene() {
  static Scene s;
  return s;
}

// `data` `weeks` weeks later: the same blocks on the same weekdays, so that the same tiles are
// drawn with the painter's caches warm.
vt::WeeklyGridWidget::Data weeksLater(const vt::WeeklyGridWidget::Data& data, int weeks) {
  vt::WeeklyGridWidget::Data later = data;
  const qint64 minutes = 7LL * 24 * 60 * weeks;
  for (DateTime& day : later.days) day = day.addMinutes(minutes);
  auto blocks = std::make_shared<std::vector<vt::PlannerTimeBlock>>(*data.blocks);
  for (vt::PlannerTimeBlock& b : *blocks) {
    b.startAt = b.startAt.addMinutes(minutes);
    b.endAt = b.endAt.addMinutes(minutes);
  }
  later.blocks = std::move(blocks);
  later.sleepHoursByDate.clear();
  for (const DateTime& day : data.days) {
    const auto hours = data.sleepHoursByDate.find(vt::PlannerDateUtils::dateKey(day));
    if (hours == data.sleepHoursByDate.end()) continue;
    later.sleepHoursByDate[vt::PlannerDateUtils::dateKey(day.addMinutes(minutes))] = hours->second;
  }
  return later;
}

// Layout (from the blocks) and paint of one whole frame, caches warm: the grid shows the week
// and the next one by turns, so every frame lays out the week and draws every tile again.
void BM_GridFrame(benchmark::State& state) {
  Scene& s = scene();
  const std::array<vt::WeeklyGridWidget::Data, 2> weeks = {s.grid.data(),
                                                           weeksLater(s.grid.data(), 1)};
  const long paintsBefore = s.grid.layerTilePaints();
  std::size_t next = 1;
  for (auto _ : state) {
    s.grid.setData(weeks[next]);
    next = 1 - next;
    QPainter p(&s.image);
    s.grid.paintFrame(p, false);
  }
  state.counters["tiles"] = static_cast<double>(s.grid.layout().tiles.size());
  state.counters["tiles_drawn"] =
      static_cast<double>(s.grid.layerTilePaints() - paintsBefore) /
      static_cast<double>(state.iterations());
  s.grid.setData(weeks[0]);
}

// A repaint with unchanged data (a drag hover, the timer's tick): the kept layer, the marker and
// the drop layer.
void BM_GridRepaint(benchmark::State& state) {
  Scene& s = scene();
  s.grid.setDropLayer(true, std::make_pair(2, 40));
  {
    QPainter p(&s.image);
    s.grid.paintFrame(p, false);
  }
  for (auto _ : state) {
    QPainter p(&s.image);
    s.grid.paintFrame(p, false);
  }
  s.grid.setDropLayer(false);
}

// One block of the week changed (its title, then its place, by turns), as another device's edit
// or the echo of an own drop delivers it: the new data, then the frame's repaint.
void BM_GridOneBlockChanged(benchmark::State& state) {
  Scene& s = scene();
  const auto original = s.grid.data();
  {
    QPainter p(&s.image);
    s.grid.paintFrame(p, false);
  }
  const long paintsBefore = s.grid.layerTilePaints();
  int step = 0;
  for (auto _ : state) {
    auto data = original;
    auto blocks = std::make_shared<std::vector<vt::PlannerTimeBlock>>(*original.blocks);
    vt::PlannerTimeBlock& b = (*blocks)[blocks->size() / 2];
    if (++step % 2) {
      b.title = QStringLiteral("Renamed %1").arg(step);
    } else {
      b.startAt = b.startAt.addMinutes(30);
      b.endAt = b.endAt.addMinutes(30);
    }
    data.blocks = std::move(blocks);
    s.grid.setData(std::move(data));
    QPainter p(&s.image);
    s.grid.paintFrame(p, false);
  }
  state.counters["tiles_drawn"] =
      benchmark::Counter(static_cast<double>(s.grid.layerTilePaints() - paintsBefore) / step);
  s.grid.setData(original);
}

// Layout alone.
void BM_GridLayout(benchmark::State& state) {
  Scene& s = scene();
  const auto& data = s.grid.data();
  for (auto _ : state) {
    vt::weekly::GridInput in;
    in.blocks = data.blocks.get();
    in.days = data.days;
    in.sleepHoursByDate = &data.sleepHoursByDate;
    in.weekTemplate = &data.weekTemplate;
    in.width = kWidth;
    in.now = vt::Clock::now();
    benchmark::DoNotOptimize(vt::weekly::layoutWeeklyGrid(in));
  }
}

// The first frame after the page opens: every tile background rendered and blurred.
void BM_GridColdFrame(benchmark::State& state) {
  auto data = week();
  QImage image(kWidth, 72 * 11, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    vt::WeeklyGridWidget grid;
    grid.resize(kWidth, 72 * 11);
    grid.setData(data);
    QPainter p(&image);
    grid.paintFrame(p, false);
  }
}

// The baseline: the least the same tiles cost to paint, an opaque rectangle of each tile's own
// size and one line of its title, at the same places.
void BM_PlainRectangles(benchmark::State& state) {
  Scene& s = scene();
  std::vector<std::pair<QRectF, QString>> tiles;
  for (const auto& t : s.grid.layout().tiles) tiles.emplace_back(t.rect, t.title);
  QFont font(QStringLiteral("Noto Sans KR"));
  font.setPixelSize(10);
  const QColor fill(0xDB, 0xD9, 0xF9);
  for (auto _ : state) {
    QPainter p(&s.image);
    p.fillRect(s.image.rect(), Qt::white);
    p.setFont(font);
    p.setPen(Qt::black);
    for (const auto& [rect, title] : tiles) {
      p.fillRect(rect, fill);
      p.drawText(rect.topLeft() + QPointF(4, 11), title);
    }
  }
}

// A week not shown before, painted whole on a grid that showed the weeks before it: its layout
// (not timed), then the frame.
void BM_GridNewWeek(benchmark::State& state) {
  constexpr int kWarmWeeks = 4;
  const int weeks = kWarmWeeks + static_cast<int>(state.max_iterations);
  std::vector<vt::WeeklyGridWidget::Data> data;
  for (int i = 0; i < weeks; ++i) data.push_back(laterWeek(i));
  vt::WeeklyGridWidget grid;
  grid.resize(kWidth, 72 * 11);
  QImage image(kWidth, 72 * 11, QImage::Format_ARGB32_Premultiplied);
  size_t next = 0;
  const auto show = [&] {
    grid.setData(data[next++]);
    (void)grid.layout();
    QElapsedTimer timer;
    timer.start();
    QPainter p(&image);
    grid.paintFrame(p, false);
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
  };
  for (int i = 0; i < kWarmWeeks; ++i) show();
  for (auto _ : state) state.SetIterationTime(show());
  state.counters["tiles"] = static_cast<double>(grid.layout().tiles.size());
}

}  // namespace

BENCHMARK(BM_GridFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridOneBlockChanged)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridLayout)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRectangles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridColdFrame)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GridNewWeek)->UseManualTime()->Iterations(24)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  vt::AppFonts::loadBundledFonts();
  vt::Clock::Override clock(DateTime::local(2026, 3, 4, 10, 30));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
