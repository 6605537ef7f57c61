// The statistics screen in the gallery: a week and a month with blocks, sleep and custom labels,
// an empty week and the signed-out state.
#include "tests/gallery/gallery.h"

#include "features/stats/application/stats_page_controller.h"
#include "features/stats/presentation/stats_page.h"
#include "tests/gallery/planner_fixture.h"
#include "tests/support/wait.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using vt::DateTime;
using vt::gallery::Fixture;
using vt::test::wait;

namespace {

// The week of 2 March 2026 (the gallery's today is Wednesday 4 March).
void fillWeek(vt::LocalPlannerRepository& repo) {
  // The day is a day of March 2026, the hour a local starting hour, and the minutes are the length
  // from which the end is worked out.
  struct B {
    const char* title;
    const char* category;
    int day;
    int hour;
    int minutes;
  };
  // No two blocks overlap, so a category's total is the plain sum of its rows. For impact_direct
  // that is 180 + 150 + 120 + 30 = 480 minutes, and for life 60 + 90 = 150. Changing a row changes
  // the picture's totals.
  const B blocks[] = {
      {"Deep work", "impact_direct", 2, 9, 180},
      {"Deep work", "impact_direct", 3, 9, 150},
      {"Deep work", "impact_direct", 4, 9, 120},
      {"Client calls", "impact_indirect", 3, 14, 90},
      {"Reading", "growth", 2, 20, 60},
      {"Reading", "growth", 4, 20, 45},
      {"Gym", "life", 3, 7, 60},
      {"Family dinner", "relationship", 4, 18, 90},
      {"Side project", "dream", 5, 21, 120},
      {"Admin", "dark_gray", 6, 11, 45},
      {"Cooking", "brown_mocha", 7, 17, 60},
      {"Errands", "life", 7, 10, 90},
      {"Planning", "impact_direct", 6, 8, 30},
      {"Nap", "sleep", 8, 14, 40},
  };
  for (const B& b : blocks) {
    // The end follows from the start: 9:00 with 180 minutes ends at 12:00.
    const DateTime start = DateTime::local(2026, 3, b.day, b.hour);
    // Each write is waited for before the next one begins, so the repository holds the whole week
    // when this function returns.
    wait(repo.createTimeBlock(vt::TimeBlockFields{QString::fromUtf8(b.title),
                                                  QString::fromLatin1(b.category), 1, start,
                                                  start.addMinutes(b.minutes)}));
  }
  // The hours cycle with the day number: 7.5 on the 2nd, 6.5 on the 3rd, 7.0 on the 4th, then the
  // same three again. Sunday the 8th gets no entry and has only its nap block.
  for (int day = 2; day <= 7; ++day) {
    wait(repo.setSleepHoursForDay(DateTime::local(2026, 3, day), 6.5 + (day % 3) * 0.5));
  }
  // The key is "categoryLabel_" followed by the category's key, so this renames impact_direct
  // alone.
  wait(repo.saveUserSettings(vt::Json{{"categoryLabel_impact_direct", "Core work"}}));
}

QWidget* page(Fixture& f, vt::StatsPeriod period, bool scrolledToEnd = false) {
  auto* stats = new vt::StatsPage(f.container);
  // Another period is chosen before the wait for loading, so the wait covers the load it starts.
  // For a week nothing is selected and the page keeps the period it starts with.
  if (period != vt::StatsPeriod::week) stats->controller().selectPeriod(period);
  (void)QTest::qWaitFor([stats] { return !stats->controller().loading(); }, 5000);
  // The loading wait before this gives up after 5000 ms and its result is dropped, so a load that
  // hangs still yields a page to look at.
  vt::test::spin(100);  // labels and sleep hours
  if (scrolledToEnd) {
    // The pie and its legend below the rows, once the page has its size.
    QTimer::singleShot(0, stats, [stats] {
      // The maximum is read inside the timer call because a scroll bar has no useful range until
      // its contents are laid out.
      if (auto* scroll = stats->findChild<QScrollArea*>()) {
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
      }
    });
  }
  return stats;
}

}  // namespace

VT_GALLERY_SCREEN_WITH(
    "stats", "week", [](Fixture& f) { return page(f, vt::StatsPeriod::week); },
    vt::gallery::plannerOverrides(fillWeek));

VT_GALLERY_SCREEN_WITH(
    "stats", "week-pie", [](Fixture& f) { return page(f, vt::StatsPeriod::week, true); },
    vt::gallery::plannerOverrides(fillWeek));

VT_GALLERY_SCREEN_WITH(
    "stats", "month", [](Fixture& f) { return page(f, vt::StatsPeriod::month); },
    vt::gallery::plannerOverrides(fillWeek));

// No seed function is passed, so the page runs on a planner without the blocks, sleep and label of
// fillWeek.
VT_GALLERY_SCREEN_WITH(
    "stats", "empty", [](Fixture& f) { return page(f, vt::StatsPeriod::week); },
    vt::gallery::plannerOverrides({}));

VT_GALLERY_SCREEN_WITH(
    "stats", "signed-out", [](Fixture& f) { return page(f, vt::StatsPeriod::week); },
    vt::gallery::plannerOverrides({}, false));
