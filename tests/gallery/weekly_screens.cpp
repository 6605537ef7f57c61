// The weekly page in the gallery: a seeded week (overlapping blocks, a block across midnight,
// managed and legacy sleep, a derived sleep overlay, priority badges, the time marker, filled
// sections and habits) on Wednesday 4 March 2026, 10:30.
#include "tests/gallery/gallery.h"

#include "core/utils/planner_date_utils.h"
#include "features/weekly/presentation/weekly_grid_widget.h"
#include "features/weekly/presentation/weekly_page.h"
#include "tests/support/fake_planner_repository.h"

#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

using vt::DateTime;
using vt::Json;

namespace {

void add(vt::test::FakePlannerRepository& repo, const char* title, const char* category,
         DateTime start, int minutes, const char* status = "planned") {
  vt::PlannerTimeBlock b;
  b.title = QString::fromUtf8(title);
  b.category = QString::fromLatin1(category);
  b.startAt = start.toUtc();
  b.endAt = start.addMinutes(minutes).toUtc();
  b.status = QString::fromLatin1(status);
  repo.addBlock(b);
}

Json rows(std::initializer_list<std::pair<const char*, const char*>> items) {
  Json list = Json::array();
  for (const auto& [text, status] : items) list.push_back(Json{{"text", text}, {"status", status}});
  return list;
}

std::shared_ptr<vt::test::FakePlannerRepository> seededWeek() {
  auto repo = std::make_shared<vt::test::FakePlannerRepository>();
  auto& r = *repo;
  auto at = [](int day, int hour, int minute = 0) {
    return DateTime::local(2026, 3, day, hour, minute);
  };
  // Monday 2 March .. Sunday 8 March.
  add(r, "Deep work", "impact_direct", at(2, 9), 120, "done");
  add(r, "Email", "impact_indirect", at(2, 10), 60);
  add(r, "Gym", "life", at(2, 18), 90, "important");
  add(r, "Read", "growth", at(3, 7), 60, "important_done");
  add(r, "Late shift", "dark_gray", at(3, 22), 480);  // across midnight
  add(r, "Deep work", "impact_direct", at(4, 9), 180, "important");
  add(r, "Call", "relationship", at(4, 9, 30), 60);
  add(r, "Sketch", "dream", at(4, 10), 45, "canceled");
  add(r, "Lunch", "brown_mocha", at(4, 12), 60, "deferred");
  add(r, "Plan review", "impact_indirect", at(5, 8), 90);
  add(r, "수면", "_managed_sleep_", at(4, 23), 60);
  add(r, "수면", "_managed_sleep_", at(5, 0), 420);
  add(r, "Errands", "mystery", at(5, 14), 120);
  add(r, "sleep", "sleep", at(6, 0), 360);  // legacy sleep
  add(r, "Run", "life", at(6, 7), 60);
  add(r, "Team sync", "impact_indirect", at(7, 7), 60);
  add(r, "Family", "relationship", at(8, 11), 180);
  r.putSleep(at(7, 0), 9);  // Saturday: overlay from the first block at 07:00, evening on Friday
  r.putSleep(at(5, 0), 7);
  r.putSleep(at(2, 0), 7.5);
  Json tmpl = Json::object();
  tmpl["dontForget"] = rows({{"Ship the weekly board", "none"}});
  tmpl["businessObjectiveFirstHalf"] = rows({{"Finish the grid", "important"}, {"Review", "done"}});
  tmpl["personalObjectiveFirstHalf"] = rows({{"Sleep 7h", "in_progress"}});
  tmpl["businessObjectiveSecondHalf"] = rows({{"Demo", "none"}});
  tmpl["personalObjectiveSecondHalf"] = rows({{"Hike", "deferred"}});
  tmpl["studyBook"] = rows({{"Designing Data", "in_progress"}});
  tmpl["weeklyMeeting"] = rows({{"Mon standup", "done"}, {"Wed 1:1", "important"}});
  tmpl["day_3_event"] = rows({{"Deep work", "none"}});
  tmpl["day_1_todo"] = rows({{"Email", "important"}, {"Deep work", "important"}});
  tmpl["day_3_todo"] = rows({{"Call", "important_done"}, {"Sketch", "canceled"}});
  Json habits = Json::array();
  habits.push_back(Json{{"text", "Stretch"}, {"status", "none"}, {"d1", "x"}, {"d2", "x"}});
  habits.push_back(Json{{"text", "Read"}, {"status", "important"}, {"d3", "x"}});
  tmpl["checkHabit"] = habits;
  r.putTemplate(at(2, 0), tmpl);
  vt::PlannerCycle cycle;
  cycle.cycleIndex = vt::PlannerDateUtils::cycleIndexForStart(DateTime::local(2026, 1, 5));
  cycle.id = QStringLiteral("cycle_%1").arg(cycle.cycleIndex);
  cycle.startDate = DateTime::local(2026, 1, 5);
  cycle.endDate = DateTime::local(2026, 4, 5);
  cycle.habitItems = Json::parse(
      "[{\"id\":\"[#a1b2c]\",\"text\":\"Stretch\"},{\"id\":\"[#d3e4f]\",\"text\":\"Read 20 "
      "pages\"},"
      "{\"id\":\"[#0a0b0]\",\"text\":\"No sugar\"}]");
  r.putCycle(cycle);
  return repo;
}

QWidget* page(vt::gallery::Fixture& f) {
  vt::WeeklyPage::Options options;
  auto repo = seededWeek();
  options.deps.repository = [repo] { return repo; };
  auto* p = new vt::WeeklyPage(f.container, std::move(options));
  return p;
}

}  // namespace

VT_GALLERY_SCREEN("weekly", "seeded", page);

// The same week scrolled down to the grid: the sleep row at the top, the Habit Tracker box beside
// the grid's morning and working hours. Scrolled once the gallery has shown and laid out the page
// (the narrow layout builds its sections anew when it is first shown).
VT_GALLERY_SCREEN("weekly", "grid", [](vt::gallery::Fixture& f) {
  auto* p = static_cast<vt::WeeklyPage*>(page(f));
  QPointer<vt::WeeklyPage> guard(p);
  QTimer::singleShot(20, p, [guard] {
    if (!guard || !guard->grid()) return;
    auto* scroll = guard->findChild<QScrollArea*>();
    if (!scroll || !scroll->widget()) return;
    // The sleep row and the space around it stand 36 pixels above the grid.
    const int top = guard->grid()->mapTo(scroll->widget(), QPoint(0, 0)).y() - 36;
    scroll->verticalScrollBar()->setValue(top);
  });
  return p;
});
