// The weekly grid after a change of its blocks draws only where the drawing changed, and what it
// then shows is what a grid built afresh over the same data shows: the same pixels in both
// themes, the same hit under every point.
#include "features/weekly/presentation/weekly_grid_widget.h"

#include "core/theme/app_fonts.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_scope.h"
#include "core/utils/clock.h"

#include <QGuiApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

using vt::DateTime;
using vt::PlannerTimeBlock;
using vt::WeeklyGridWidget;

namespace {

constexpr int kWidth = 7 * 130;
constexpr int kHeight = 72 * 11;

PlannerTimeBlock block(const QString& id, const char* category, const char* status, DateTime start,
                       int minutes, const QString& title) {
  PlannerTimeBlock b;
  b.blockId = id;
  b.title = title;
  b.category = QString::fromLatin1(category);
  b.status = QString::fromLatin1(status);
  b.startAt = start.toUtc();
  b.endAt = start.addMinutes(minutes).toUtc();
  return b;
}

void sortByStart(std::vector<PlannerTimeBlock>& blocks) {
  std::stable_sort(blocks.begin(), blocks.end(),
                   [](const auto& a, const auto& b) { return a.startAt.isBefore(b.startAt); });
}

// Monday 2 .. Sunday 8 March 2026: a crowded week (overlap groups in every column, blocks across
// midnight, managed nights, a legacy sleep block, badges, a derived night) and a few named
// blocks the changes act on.
// The grid's data with its block list open to changes; the grid gets a shared copy of it.
struct Week {
  std::vector<PlannerTimeBlock> blocks;
  WeeklyGridWidget::Data rest;
  operator WeeklyGridWidget::Data() const {
    WeeklyGridWidget::Data data = rest;
    data.blocks = std::make_shared<const std::vector<PlannerTimeBlock>>(blocks);
    return data;
  }
};

Week week() {
  Week data;
  for (int i = 0; i < 7; ++i) data.rest.days.push_back(DateTime::local(2026, 3, 2 + i));
  const char* categories[] = {"impact_direct", "impact_indirect", "growth",   "life",
                              "relationship",  "dream",           "dark_gray"};
  const char* statuses[] = {"planned",  "done",     "important", "important_done",
                            "canceled", "deferred", "active"};
  const char* titles[] = {"Deep work", "Email", "Run", "Read", "Call", "Plan the next review"};
  QRandomGenerator random(11);
  for (int i = 0; i < 160; ++i) {
    const int day = static_cast<int>(random.bounded(7));
    const int slot = 24 + static_cast<int>(random.bounded(64));
    data.blocks.push_back(block(QStringLiteral("r%1").arg(i), categories[random.bounded(7)],
                                statuses[random.bounded(7)],
                                DateTime::local(2026, 3, 2 + day, slot / 4, (slot % 4) * 15),
                                15 * (1 + static_cast<int>(random.bounded(6))),
                                QString::fromLatin1(titles[random.bounded(6)])));
  }
  // Tuesday: a group of three, then a lone block.
  data.blocks.push_back(block(QStringLiteral("a"), "growth", "planned",
                              DateTime::local(2026, 3, 3, 9), 60, QStringLiteral("Alpha")));
  data.blocks.push_back(block(QStringLiteral("b"), "life", "done",
                              DateTime::local(2026, 3, 3, 9, 30), 60, QStringLiteral("Beta")));
  data.blocks.push_back(block(QStringLiteral("c"), "dream", "important",
                              DateTime::local(2026, 3, 3, 10), 30, QStringLiteral("Gamma")));
  data.blocks.push_back(block(QStringLiteral("lone"), "impact_direct", "planned",
                              DateTime::local(2026, 3, 3, 6), 30, QStringLiteral("Lone")));
  data.blocks.push_back(block(QStringLiteral("night"), "dream", "planned",
                              DateTime::local(2026, 3, 5, 21), 360, QStringLiteral("Night")));
  data.blocks.push_back(block(QStringLiteral("m1"), "_managed_sleep_", "planned",
                              DateTime::local(2026, 3, 6, 23), 60, QStringLiteral("Sleep")));
  data.blocks.push_back(block(QStringLiteral("m2"), "_managed_sleep_", "planned",
                              DateTime::local(2026, 3, 7, 0), 420, QStringLiteral("Sleep")));
  data.blocks.push_back(block(QStringLiteral("legacy"), "sleep", "planned",
                              DateTime::local(2026, 3, 4, 13), 30, QStringLiteral("sleep")));
  // Wednesday's first real block at 07:00 under 8 hours of sleep: a derived night.
  data.blocks.push_back(block(QStringLiteral("first"), "life", "planned",
                              DateTime::local(2026, 3, 4, 5, 30), 30, QStringLiteral("Wake")));
  // Sunday: two blocks of equal start, side by side.
  data.blocks.push_back(block(QStringLiteral("twin1"), "growth", "planned",
                              DateTime::local(2026, 3, 8, 5, 0), 60, QStringLiteral("Twin")));
  data.blocks.push_back(block(QStringLiteral("twin2"), "dream", "done",
                              DateTime::local(2026, 3, 8, 5, 0), 60, QStringLiteral("Twin")));
  sortByStart(data.blocks);
  data.rest.sleepHoursByDate["2026-03-04"] = 8;
  data.rest.weekTemplate = vt::Json::object();
  data.rest.weekTemplate["day_3_event"] = vt::Json::array({vt::Json{{"text", "Deep work"}}});
  data.rest.weekTemplate["day_2_todo"] =
      vt::Json::array({vt::Json{{"text", "Beta"}, {"status", "important"}}});
  data.rest.korean = false;
  return data;
}

PlannerTimeBlock& find(Week& data, const char* id) {
  for (PlannerTimeBlock& b : data.blocks) {
    if (b.blockId == QLatin1String(id)) return b;
  }
  qFatal("no block %s", id);
}

void shift(PlannerTimeBlock& b, int startMinutes, int endMinutes) {
  b.startAt = b.startAt.addMinutes(startMinutes);
  b.endAt = b.endAt.addMinutes(endMinutes);
}

using Change = std::function<void(Week&)>;

// The changes by name, applied to week().
const std::map<QString, Change>& changes() {
  static const std::map<QString, Change> all = {
      {QStringLiteral("retitle"), [](auto& d) { find(d, "c").title = QStringLiteral("Renamed"); }},
      {QStringLiteral("status"), [](auto& d) { find(d, "b").status = QStringLiteral("canceled"); }},
      {QStringLiteral("category"),
       [](auto& d) { find(d, "lone").category = QStringLiteral("life"); }},
      {QStringLiteral("move within its day"),
       [](auto& d) {
         shift(find(d, "lone"), 12 * 60, 12 * 60);
         sortByStart(d.blocks);
       }},
      {QStringLiteral("move to another day"),
       [](auto& d) {
         shift(find(d, "c"), 2 * 24 * 60, 2 * 24 * 60);
         sortByStart(d.blocks);
       }},
      {QStringLiteral("resize into the group"), [](auto& d) { shift(find(d, "lone"), 0, 150); }},
      {QStringLiteral("shorten out of the group"), [](auto& d) { shift(find(d, "a"), 0, -30); }},
      {QStringLiteral("delete from a group"),
       [](auto& d) {
         std::erase_if(d.blocks, [](const auto& b) { return b.blockId == QLatin1String("b"); });
       }},
      {QStringLiteral("add into a group"),
       [](auto& d) {
         d.blocks.push_back(block(QStringLiteral("new"), "growth", "planned",
                                  DateTime::local(2026, 3, 3, 9, 45), 45, QStringLiteral("New")));
         sortByStart(d.blocks);
       }},
      {QStringLiteral("add across midnight"),
       [](auto& d) {
         d.blocks.push_back(block(QStringLiteral("late"), "relationship", "planned",
                                  DateTime::local(2026, 3, 7, 20), 300, QStringLiteral("Late")));
         sortByStart(d.blocks);
       }},
      {QStringLiteral("move across midnight"), [](auto& d) { shift(find(d, "night"), 60, -120); }},
      {QStringLiteral("first block moves its night"),
       [](auto& d) {
         shift(find(d, "first"), 60, 60);
         sortByStart(d.blocks);
       }},
      {QStringLiteral("sleep hours"), [](auto& d) { d.rest.sleepHoursByDate["2026-03-02"] = 6.5; }},
      {QStringLiteral("badge from the template"),
       [](auto& d) {
         d.rest.weekTemplate["day_2_todo"] =
             vt::Json::array({vt::Json{{"text", "Gamma"}, {"status", "important"}}});
       }},
      {QStringLiteral("managed night"), [](auto& d) { shift(find(d, "m2"), 0, -60); }},
      {QStringLiteral("night written again"),
       [](auto& d) {
         // New blocks of the night in the places of the old ones, as a drop's night gives.
         for (const char* id : {"m1", "m2"}) find(d, id).blockId += QStringLiteral("-new");
       }},
      {QStringLiteral("move to another week"),
       [](auto& d) {
         shift(find(d, "c"), 7 * 24 * 60, 7 * 24 * 60);
         sortByStart(d.blocks);
       }},
      {QStringLiteral("two blocks of equal start swap"),
       [](auto& d) {
         // Blocks of equal start keep the order given: the twins' tiles swap their columns.
         auto first = std::find_if(d.blocks.begin(), d.blocks.end(), [](const auto& b) {
           return b.blockId == QLatin1String("twin1");
         });
         std::iter_swap(first, first + 1);
       }},
  };
  return all;
}

// The two layouts place and draw the same tiles and overlays, in the same order.
void compareLayouts(const vt::weekly::GridLayout& a, const vt::weekly::GridLayout& b) {
  QCOMPARE(a.timeMarker, b.timeMarker);
  QCOMPARE(a.tiles.size(), b.tiles.size());
  for (std::size_t i = 0; i < a.tiles.size(); ++i) {
    QCOMPARE(a.tiles[i].key, b.tiles[i].key);
    QCOMPARE(a.tiles[i].rect, b.tiles[i].rect);
    QCOMPARE(a.tiles[i].title, b.tiles[i].title);
    QCOMPARE(a.tiles[i].badge, b.tiles[i].badge);
    QCOMPARE(a.tiles[i].block.startAt, b.tiles[i].block.startAt);
    QCOMPARE(a.tiles[i].block.status, b.tiles[i].block.status);
  }
  QCOMPARE(a.overlays.size(), b.overlays.size());
  for (std::size_t i = 0; i < a.overlays.size(); ++i) {
    QCOMPARE(a.overlays[i].rect, b.overlays[i].rect);
  }
}

QImage render(WeeklyGridWidget& grid, bool dark) {
  QImage image(grid.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter p(&image);
  grid.paintFrame(p, dark);
  return image;
}

int differingPixels(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  }
  return n;
}

// A grid under a theme scope of the given brightness.
struct Themed {
  std::unique_ptr<QWidget> root = std::make_unique<QWidget>();
  WeeklyGridWidget* grid = nullptr;
  explicit Themed(bool dark) {
    new vt::ThemeScope(root.get(), dark ? vt::AppTheme::darkTheme() : vt::AppTheme::lightTheme());
    grid = new WeeklyGridWidget(root.get());
    grid->resize(kWidth, kHeight);
  }
};

// What a window shows of the grid after painting `region` over `frame`: its background (white)
// there, then the grid's paint event of that region.
void paintInto(QImage& frame, WeeklyGridWidget& grid, const QRegion& region) {
  {
    QPainter p(&frame);
    p.setClipRegion(region);
    p.fillRect(grid.rect(), Qt::white);
  }
  // render() puts the region's top left at the offset given.
  grid.render(&frame, region.boundingRect().topLeft(), region, QWidget::DrawChildren);
}

// A shown grid whose window's paint events are only recorded: the test paints what each of them
// asks for itself (paint()), as the window's backing store would get it.
struct Shown : QObject {
  Themed themed;
  QRegion asked;  // the window's paint events' regions since the last take()
  bool painting = false;
  explicit Shown(bool dark) : themed(dark) {
    themed.root->resize(kWidth, kHeight);
    themed.grid->installEventFilter(this);
    themed.root->show();
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (painting || event->type() != QEvent::Paint) return false;
    asked += static_cast<QPaintEvent*>(event)->region();
    return true;
  }
  QRegion take() { return std::exchange(asked, QRegion()); }
  void paint(QImage& frame, const QRegion& region) {
    painting = true;
    paintInto(frame, *themed.grid, region);
    painting = false;
  }
};

QImage frameOf(const WeeklyGridWidget& grid, qreal dpr) {
  QImage frame((QSizeF(grid.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
  frame.setDevicePixelRatio(dpr);
  frame.fill(Qt::white);
  return frame;
}

}  // namespace

class GridUpdateTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { vt::AppFonts::loadBundledFonts(); }

  void changeDrawsAsAFreshGrid_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("resizing");  // "a" is being resized throughout
    for (const bool dark : {false, true}) {
      for (const auto& [name, change] : changes()) {
        QTest::newRow(qPrintable(name + (dark ? QStringLiteral(", dark") : QString())))
            << QString() << name << dark << false;
      }
      // The same change undone: from the changed week back to the first one.
      QTest::newRow(dark ? "move undone, dark" : "move undone")
          << QStringLiteral("move to another day") << QString() << dark << false;
      QTest::newRow(dark ? "add undone, dark" : "add undone")
          << QStringLiteral("add into a group") << QString() << dark << false;
    }
    // Another device's change arriving while a block is resized.
    for (const char* name : {"retitle", "move to another day", "delete from a group",
                             "add into a group", "night written again"}) {
      QTest::newRow(qPrintable(QStringLiteral("%1, while resizing").arg(QLatin1String(name))))
          << QString() << QString::fromLatin1(name) << false << true;
    }
  }
  void changeDrawsAsAFreshGrid() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, dark);
    QFETCH(bool, resizing);
    const std::optional<vt::weekly::ResizePreview> preview =
        resizing ? std::optional(vt::weekly::ResizePreview{QStringLiteral("a"), 34, 10})
                 : std::nullopt;
    vt::Clock::Override clock(DateTime::local(2026, 3, 4, 10, 30));
    auto dataOf = [](const QString& name) {
      Week d = week();
      if (!name.isEmpty()) changes().at(name)(d);
      return d;
    };

    Themed kept(dark);
    kept.grid->setData(dataOf(before));
    if (preview) kept.grid->setResizePreview(preview);
    (void)render(*kept.grid, dark);
    const long paintsBefore = kept.grid->layerTilePaints();
    kept.grid->setData(dataOf(after));
    const QImage updated = render(*kept.grid, dark);
    const long repainted = kept.grid->layerTilePaints() - paintsBefore;

    Themed fresh(dark);
    fresh.grid->setData(dataOf(after));
    if (preview) fresh.grid->setResizePreview(preview);
    const QImage expected = render(*fresh.grid, dark);

    QVERIFY2(
        updated == expected,
        qPrintable(QStringLiteral("%1 pixels differ").arg(differingPixels(updated, expected))));
    compareLayouts(kept.grid->layout(), fresh.grid->layout());
    if (QTest::currentTestFailed()) return;
    // Only the tiles near the change were drawn again.
    const auto total = static_cast<long>(fresh.grid->layout().tiles.size());
    QVERIFY2(repainted < total / 4,
             qPrintable(QStringLiteral("%1 of %2 tiles drawn").arg(repainted).arg(total)));

    for (int y = -2; y < kHeight; y += 3) {
      for (int x = 0; x < kWidth; x += 3) {
        const QPointF point(x + 0.5, y + 0.5);
        const WeeklyGridWidget::Hit a = kept.grid->hitTest(point);
        const WeeklyGridWidget::Hit b = fresh.grid->hitTest(point);
        if (a.kind != b.kind || a.tileKey != b.tileKey || a.dayIndex != b.dayIndex ||
            a.slot != b.slot) {
          QFAIL(qPrintable(
              QStringLiteral("hit at %1,%2: %3 vs %4").arg(x).arg(y).arg(a.tileKey, b.tileKey)));
        }
      }
    }
  }

  // The paint event a change asks for, painted over the frame shown before it, shows what a
  // fresh grid paints whole: one day changed, a block moved to another day (an area of several
  // rectangles), a night changed, in both themes and at whole and fractional pixel ratios.
  void repaintedAreaShowsAFreshGrid_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<qreal>("dpr");
    for (const qreal dpr : {1.0, 2.0, 1.25}) {
      for (const bool dark : {false, true}) {
        for (const char* name : {"retitle", "add into a group", "move to another day",
                                 "move within its day", "managed night", "night written again",
                                 "first block moves its night", "sleep hours"}) {
          QTest::newRow(qPrintable(QStringLiteral("%1, %2, x%3")
                                       .arg(QLatin1String(name))
                                       .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"))
                                       .arg(dpr)))
              << QString::fromLatin1(name) << dark << dpr;
        }
      }
    }
  }
  void repaintedAreaShowsAFreshGrid() {
    QFETCH(QString, change);
    QFETCH(bool, dark);
    QFETCH(qreal, dpr);
    vt::Clock::Override clock(DateTime::local(2026, 3, 4, 10, 30));
    Week changed = week();
    changes().at(change)(changed);

    Shown shown(dark);
    WeeklyGridWidget& grid = *shown.themed.grid;
    grid.setData(week());
    QVERIFY(QTest::qWaitForWindowExposed(shown.themed.root.get()));
    QTRY_VERIFY(!shown.asked.isEmpty());  // the window's first paint
    QImage frame = frameOf(grid, dpr);
    shown.paint(frame, QRegion(grid.rect()));
    (void)shown.take();
    grid.setData(changed);
    QTRY_VERIFY(!shown.asked.isEmpty());
    const QRegion asked = shown.take();
    QVERIFY(asked != QRegion(grid.rect()));
    shown.paint(frame, asked);

    Themed fresh(dark);
    fresh.grid->setData(changed);
    QImage expected = frameOf(*fresh.grid, dpr);
    paintInto(expected, *fresh.grid, QRegion(fresh.grid->rect()));
    QVERIFY2(frame == expected,
             qPrintable(QStringLiteral("%1 pixels differ in an area of %2 rectangles")
                            .arg(differingPixels(frame, expected))
                            .arg(asked.rectCount())));
  }

  // A week prepared ahead shows as a fresh grid draws it: as prepared, after another device
  // changed it since, after only its layout was prepared, under the other theme (what was
  // prepared in the old one is dropped) and at another width; the week shown before stays
  // prepared and shows again as drawn.
  void preparedWeekDrawsAsAFreshGrid_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("fromDark");
    QTest::addColumn<bool>("toDark");
    QTest::addColumn<bool>("whole");  // the picture prepared, not only the layout
    QTest::addColumn<bool>("resized");
    QTest::addColumn<int>("more");  // blocks added to the week before it is prepared
    QTest::newRow("as prepared") << QString() << false << false << true << false << 0;
    QTest::newRow("as prepared, dark") << QString() << true << true << true << false << 0;
    QTest::newRow("layout only") << QString() << false << false << false << false << 0;
    QTest::newRow("light to dark") << QString() << false << true << true << false << 0;
    QTest::newRow("dark to light") << QString() << true << false << true << false << 0;
    QTest::newRow("another width") << QString() << false << false << true << true << 0;
    for (const char* change :
         {"retitle", "move to another day", "delete from a group", "add into a group",
          "sleep hours", "badge from the template", "two blocks of equal start swap"}) {
      QTest::newRow(change) << QString::fromLatin1(change) << false << false << true << false << 0;
    }
    QTest::newRow("retitle, layout only")
        << QStringLiteral("retitle") << false << false << false << false << 0;
    // A week of more blocks than one step of the layout takes.
    QTest::newRow("laid out in parts") << QString() << false << false << true << false << 600;
    QTest::newRow("laid out in parts, retitle")
        << QStringLiteral("retitle") << false << false << true << false << 600;
    QTest::newRow("retitle, light to dark")
        << QStringLiteral("retitle") << false << true << true << false << 0;
  }
  void preparedWeekDrawsAsAFreshGrid() {
    QFETCH(QString, change);
    QFETCH(bool, fromDark);
    QFETCH(bool, toDark);
    QFETCH(bool, whole);
    QFETCH(bool, resized);
    QFETCH(int, more);
    vt::Clock::Override clock(DateTime::local(2026, 3, 4, 10, 30));
    // The week before the crowded one is shown; the crowded one is prepared.
    Week before = week();
    for (DateTime& day : before.rest.days) day = day.addCalendarDays(-7);
    for (PlannerTimeBlock& b : before.blocks) {
      b.startAt = b.startAt.toLocal().addCalendarDays(-7).toUtc();
      b.endAt = b.endAt.toLocal().addCalendarDays(-7).toUtc();
      b.title += QStringLiteral(" before");
    }
    before.rest.sleepHoursByDate.clear();
    Week next = week();
    QRandomGenerator random(5);
    for (int i = 0; i < more; ++i) {
      const int day = static_cast<int>(random.bounded(7));
      const int slot = 20 + static_cast<int>(random.bounded(70));
      next.blocks.push_back(block(QStringLiteral("more%1").arg(i), "growth", "planned",
                                  DateTime::local(2026, 3, 2 + day, slot / 4, (slot % 4) * 15),
                                  15 * (1 + static_cast<int>(random.bounded(4))),
                                  QStringLiteral("More %1").arg(i)));
    }
    sortByStart(next.blocks);
    const auto prepared = [](const Week& w) {
      return WeeklyGridWidget::Week{std::make_shared<const std::vector<PlannerTimeBlock>>(w.blocks),
                                    w.rest.days,
                                    std::make_shared<const vt::Json>(w.rest.weekTemplate)};
    };
    Themed from(fromDark);
    WeeklyGridWidget* grid = from.grid;
    grid->setData(before);
    const QImage beforeShown = render(*grid, fromDark);
    // The week's sleep hours come later, from their own load.
    Week nextWithoutSleep = next;
    nextWithoutSleep.rest.sleepHoursByDate.clear();
    grid->prepareWeeks({prepared(nextWithoutSleep)});
    QCOMPARE(grid->weeksToPrepare(), 1);
    if (whole) {
      QTRY_COMPARE(grid->weeksToPrepare(), 0);
    } else {
      // A step or two: the layout, the rows; the tiles are not all drawn yet.
      QCoreApplication::processEvents();
      QCoreApplication::processEvents();
      QCOMPARE(grid->weeksToPrepare(), 1);
    }
    if (!change.isEmpty()) changes().at(change)(next);
    Themed to(toDark);
    if (fromDark != toDark) {
      grid->setParent(nullptr);
      grid->setParent(to.root.get());
    }
    const int width = resized ? kWidth - 63 : kWidth;
    if (resized) grid->resize(width, kHeight);
    const long paintsBefore = grid->layerTilePaints();
    grid->setData(next);
    const QImage shown = render(*grid, toDark);
    const long repainted = grid->layerTilePaints() - paintsBefore;
    Themed fresh(toDark);
    fresh.grid->resize(width, kHeight);
    fresh.grid->setData(next);
    const QImage expected = render(*fresh.grid, toDark);
    QVERIFY2(shown == expected,
             qPrintable(QStringLiteral("%1 pixels differ").arg(differingPixels(shown, expected))));
    const auto total = static_cast<long>(fresh.grid->layout().tiles.size());
    if (change.isEmpty() && whole && fromDark == toDark && !resized) {
      // The prepared picture is shown: only the neighbourhood of the sleep overlay that came
      // later is drawn again.
      QVERIFY2(repainted < total / 4,
               qPrintable(QStringLiteral("%1 of %2 tiles drawn").arg(repainted).arg(total)));
    } else if (!whole || fromDark != toDark || resized) {
      QVERIFY(repainted > 0);
    }

    // Back to the week shown before: as it was drawn, without drawing it again.
    const long paintsBack = grid->layerTilePaints();
    grid->setData(before);
    const QImage back = render(*grid, toDark);
    if (fromDark == toDark && !resized) {
      QCOMPARE(back, beforeShown);
      QCOMPARE(grid->layerTilePaints() - paintsBack, 0L);
    } else {
      Themed freshBefore(toDark);
      freshBefore.grid->resize(width, kHeight);
      freshBefore.grid->setData(before);
      QCOMPARE(back, render(*freshBefore.grid, toDark));
    }
  }

  // The page moves its grid into each new structure it builds: under a parent of the same look
  // nothing is drawn again, under another theme all of it is, as on a fresh grid there.
  void moveToAnotherParent_data() {
    QTest::addColumn<bool>("fromDark");
    QTest::addColumn<bool>("toDark");
    QTest::newRow("same look") << false << false;
    QTest::newRow("same look, dark") << true << true;
    QTest::newRow("light to dark") << false << true;
    QTest::newRow("dark to light") << true << false;
  }
  void moveToAnotherParent() {
    QFETCH(bool, fromDark);
    QFETCH(bool, toDark);
    vt::Clock::Override clock(DateTime::local(2026, 3, 4, 10, 30));
    Themed from(fromDark);
    Themed to(toDark);
    WeeklyGridWidget* grid = from.grid;
    grid->setData(week());
    (void)render(*grid, fromDark);
    const long paintsBefore = grid->layerTilePaints();
    grid->setParent(nullptr);
    grid->setParent(to.root.get());
    const QImage moved = render(*grid, toDark);
    const long repainted = grid->layerTilePaints() - paintsBefore;
    to.grid->setData(week());
    const QImage expected = render(*to.grid, toDark);
    QVERIFY2(moved == expected,
             qPrintable(QStringLiteral("%1 pixels differ").arg(differingPixels(moved, expected))));
    if (fromDark == toDark) {
      QCOMPARE(repainted, 0L);
    } else {
      QVERIFY(repainted > 0);
    }
  }

  // A change of the application's fonts draws every tile again (their titles were shaped in the
  // fonts before it), in both themes, as a fresh grid draws them.
  void fontChangeDrawsEveryTileAgain_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
  }
  void fontChangeDrawsEveryTileAgain() {
    QFETCH(bool, dark);
    vt::Clock::Override clock(DateTime::local(2026, 3, 4, 10, 30));
    Themed themed(dark);
    WeeklyGridWidget* grid = themed.grid;
    grid->setData(week());
    (void)render(*grid, dark);
    const long paintsBefore = grid->layerTilePaints();
    emit qGuiApp->fontDatabaseChanged();
    const QImage shown = render(*grid, dark);
    QCOMPARE(grid->layerTilePaints() - paintsBefore,
             static_cast<long>(grid->layout().tiles.size()));
    Themed fresh(dark);
    fresh.grid->setData(week());
    QCOMPARE(shown, render(*fresh.grid, dark));
  }

  // New data over the same shared block list (a delivery of the template or of the sleep hours,
  // the page drawn again later): the grid shows what a fresh grid shows over that data, and its
  // layout is that grid's, time marker included.
  void sameBlockListDrawsAsAFreshGrid_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("laterMinutes");
    QTest::newRow("nothing") << QString() << 0;
    QTest::newRow("nothing, 40 minutes later") << QString() << 40;
    QTest::newRow("bedtime in the template") << QStringLiteral("bedtime") << 0;
    QTest::newRow("a section without badges") << QStringLiteral("section") << 20;
    QTest::newRow("badge from the template") << QStringLiteral("badge from the template") << 0;
    QTest::newRow("sleep hours") << QStringLiteral("sleep hours") << 0;
  }
  void sameBlockListDrawsAsAFreshGrid() {
    QFETCH(QString, change);
    QFETCH(int, laterMinutes);
    std::optional<vt::Clock::Override> clock(std::in_place, DateTime::local(2026, 3, 4, 10, 30));
    Week d = week();
    const WeeklyGridWidget::Data first = d;
    if (change == QLatin1String("bedtime")) {
      d.rest.weekTemplate["day_3_bedtime"] = "23:30";
      d.rest.weekTemplate["day_3_waketime"] = "07:30";
    } else if (change == QLatin1String("section")) {
      d.rest.weekTemplate["weeklyMeeting"] =
          vt::Json::array({vt::Json{{"text", "Beta"}, {"status", "important"}}});
    } else if (!change.isEmpty()) {
      changes().at(change)(d);
    }
    WeeklyGridWidget::Data next = d.rest;
    next.blocks = first.blocks;

    Themed kept(false);
    kept.grid->setData(first);
    (void)render(*kept.grid, false);
    clock.emplace(DateTime::local(2026, 3, 4, 10, 30).addMinutes(laterMinutes));
    kept.grid->setData(next);
    const QImage updated = render(*kept.grid, false);

    Themed fresh(false);
    fresh.grid->setData(next);
    const QImage expected = render(*fresh.grid, false);
    QVERIFY2(
        updated == expected,
        qPrintable(QStringLiteral("%1 pixels differ").arg(differingPixels(updated, expected))));
    compareLayouts(kept.grid->layout(), fresh.grid->layout());
  }

  // A resize preview in progress and its end draw as a fresh grid with the same preview.
  void resizePreviewDrawsAsAFreshGrid_data() {
    QTest::addColumn<int>("startSlot");
    QTest::addColumn<int>("durationSlots");
    QTest::newRow("longer into the next block") << 36 << 10;
    QTest::newRow("earlier and shorter") << 30 << 2;
  }
  void resizePreviewDrawsAsAFreshGrid() {
    QFETCH(int, startSlot);
    QFETCH(int, durationSlots);
    vt::Clock::Override clock(DateTime::local(2026, 3, 4, 10, 30));
    const vt::weekly::ResizePreview preview{QStringLiteral("a"), startSlot, durationSlots};
    Themed kept(false);
    kept.grid->setData(week());
    (void)render(*kept.grid, false);
    kept.grid->setResizePreview(preview);
    const QImage during = render(*kept.grid, false);
    Themed fresh(false);
    fresh.grid->setData(week());
    fresh.grid->setResizePreview(preview);
    QCOMPARE(during, render(*fresh.grid, false));
    kept.grid->setResizePreview(std::nullopt);
    Themed plain(false);
    plain.grid->setData(week());
    QCOMPARE(render(*kept.grid, false), render(*plain.grid, false));
  }
};

QTEST_MAIN(GridUpdateTest)
#include "grid_update_test.moc"
