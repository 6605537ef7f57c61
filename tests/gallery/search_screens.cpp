// The search screen in the gallery: the prompt, results of a query across blocks, weekly rows,
// goals and habits, no results and a failed search.
#include "tests/gallery/gallery.h"

#include "data/repositories/forwarding_planner_repository.h"
#include "features/search/application/search_providers.h"
#include "features/search/presentation/search_page.h"
#include "platform/errors/error.h"
#include "platform/state/provider_container.h"
#include "tests/gallery/planner_fixture.h"
#include "tests/support/wait.h"

#include <QTest>

using vt::DateTime;
using vt::Json;
using vt::gallery::Fixture;
using vt::test::wait;

namespace {

vt::SectionRows rows(std::initializer_list<const char*> texts) {
  vt::SectionRows out;
  // For example, rows({"A", "B"}) gives two objects in that order, each with its text and the
  // status "none".
  for (const char* t : texts) out.push_back(Json{{"text", t}, {"status", "none"}});
  return out;
}

// Planning texts in both languages around the gallery's today (Wednesday 4 March 2026).
void fill(vt::LocalPlannerRepository& repo) {
  wait(repo.ensureCycleExists(1, DateTime::local(2026, 1, 5)));
  wait(repo.saveCycleGoal("cycle_1", "Launch the planner beta / 플래너 베타 출시"));
  wait(repo.saveCycleGoalTodos(
      "cycle_1", Json::array({{{"text", "Write the launch plan"}}, {{"text", "출시 계획 검토"}}})));
  wait(repo.saveCycleHabitItems(
      "cycle_1", Json::array({{{"id", "h1"}, {"text", "Morning planning 10 min"}}})));
  // The Monday of the gallery's week; the weekly sections below are saved under it, and the blocks
  // fall on its Monday to Thursday.
  const DateTime week = DateTime::local(2026, 3, 2);
  wait(repo.saveWeeklyTemplateSection(rows({"Finish the release plan"}), "dontForget", week));
  wait(repo.saveWeeklyTemplateSection(rows({"Plan review with design", "주간 계획 회의"}),
                                      "weeklyMeeting", week));
  wait(repo.saveWeeklyTemplateSection(rows({"Plan the Q2 budget"}), "businessObjectiveFirstHalf",
                                      week));
  // The empty first row puts the matching text at the second position of its section.
  wait(repo.saveWeeklyTemplateSection(rows({"", "Update the travel plan"}), "day_4_todo", week));
  wait(repo.saveWeeklyTemplateSection(rows({"Planning retreat"}), "day_5_event", week));
  struct B {
    const char* title;
    const char* category;
    int day;
    int hour;
    int minutes;
  };
  const B blocks[] = {
      {"Sprint planning", "impact_direct", 4, 9, 90},
      {"Plan tomorrow's deep work", "growth", 4, 21, 30},
      {"Meal plan and groceries", "life", 5, 18, 60},
      {"Quarterly planning with the whole product team, including the long review of every "
       "roadmap item we have not yet planned",
       "impact_indirect", 3, 14, 120},
      {"계획 세우기", "dream", 2, 7, 30},
  };
  for (const B& b : blocks) {
    const DateTime start = DateTime::local(2026, 3, b.day, b.hour);
    // The end is derived from the length: 9:00 with 90 minutes ends at 10:30. Titles are decoded
    // as UTF-8 because one is Korean, while the categories are plain ASCII.
    wait(repo.createTimeBlock(vt::TimeBlockFields{QString::fromUtf8(b.title),
                                                  QString::fromLatin1(b.category), 1, start,
                                                  start.addMinutes(b.minutes)}));
  }
}

QWidget* page(Fixture& f, std::optional<QString> q) {
  // Copied before `q` is moved into the page, since the wait below still needs the text.
  const QString query = q.value_or(QString());
  auto* search = new vt::SearchPage(f.container, std::move(q));
  if (!query.isEmpty()) {
    (void)QTest::qWaitFor(
        [&f, query] {
          // The query must match as well, so a state from before this search does not end the
          // wait. An error counts as finished, so a failed search need not run to the 5 second
          // limit. On a timeout the page is returned as it stands.
          const vt::SearchState s = f.container.read(vt::searchProvider);
          return s.query == query && !s.loading && (s.response || s.error);
        },
        5000);
  }
  vt::test::spin(50);
  return search;
}

// A store whose cycle read fails.
class FailingRepository : public vt::ForwardingPlannerRepository {
 public:
  using vt::ForwardingPlannerRepository::ForwardingPlannerRepository;
  QCoro::Task<std::vector<vt::PlannerCycle>> getAllCycles() override {
    throw vt::Error(std::string("the store is unavailable"));
    // Never reached, but the co_return makes this a coroutine, so the exception is kept in the
    // task and surfaces where it is awaited, not at the call.
    co_return {};
  }
};

std::vector<vt::Override> failingOverrides() {
  auto fixture = std::make_shared<vt::gallery::PlannerFixture>();
  auto failing = std::make_shared<FailingRepository>(fixture->repo);
  // Capturing the fixture keeps its temporary folder alive as long as the override; the folder is
  // removed with the fixture. `fill` is not run here, so this store has no planning texts.
  return {vt::plannerRepositoryProvider.overrideWith(
      [fixture, failing](vt::Ref&) -> std::shared_ptr<vt::PlannerRepositoryInterface> {
        return failing;
      })};
}

}  // namespace

// Without a query, page() skips the wait for results and only spins briefly.
VT_GALLERY_SCREEN_WITH(
    "search", "prompt", [](Fixture& f) { return page(f, std::nullopt); },
    vt::gallery::plannerOverrides(fill));

VT_GALLERY_SCREEN_WITH(
    "search", "results", [](Fixture& f) { return page(f, QStringLiteral("plan")); },
    vt::gallery::plannerOverrides(fill));

VT_GALLERY_SCREEN_WITH(
    "search", "results-korean", [](Fixture& f) { return page(f, QStringLiteral("계획")); },
    vt::gallery::plannerOverrides(fill));

// None of the filled texts contains this word.
VT_GALLERY_SCREEN_WITH(
    "search", "no-results", [](Fixture& f) { return page(f, QStringLiteral("zebra")); },
    vt::gallery::plannerOverrides(fill));

VT_GALLERY_SCREEN_WITH(
    "search", "failure", [](Fixture& f) { return page(f, QStringLiteral("plan")); },
    failingOverrides);
