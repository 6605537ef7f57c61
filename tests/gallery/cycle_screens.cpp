// The cycle page and the twelve-week plan page in the gallery, on a local store with a cycle's
// habits, goal, to-dos and week texts.
#include "tests/gallery/gallery.h"

#include "core/utils/clock.h"
#include "data/local/app_database.h"
#include "data/repositories/local_planner_repository.h"
#include "features/cycle/presentation/cycle_page.h"
#include "features/demo/data/demo_mode_provider.h"
#include "features/twelve_plan/presentation/twelve_plan_page.h"
#include "platform/state/provider_container.h"
#include "tests/support/wait.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using vt::DateTime;
using vt::Json;
using vt::gallery::Fixture;

namespace {

// A local store per picture, kept until the process ends (the page reads it while shown).
std::shared_ptr<vt::PlannerRepositoryInterface> sampleStore(bool korean) {
  // Each call adds its folder, database and repository here and none is taken out, so every
  // picture has a store of its own. shared_ptr<void> keeps the deleter of the type it was made
  // from, which lets three unrelated types share one vector. The folder has no other owner:
  // without this entry QTemporaryDir would delete the database file as soon as the function
  // returned.
  static std::vector<std::shared_ptr<void>> keep;
  auto dir = std::make_shared<QTemporaryDir>();
  auto db = std::make_shared<vt::AppDatabase>(
      vt::AppDatabase::openConnectionAt(dir->filePath("vantrel.sqlite")));
  auto repo = std::make_shared<vt::LocalPlannerRepository>(db);
  keep.push_back(dir);
  keep.push_back(db);
  keep.push_back(repo);
  // A Monday. The gallery's clock stands at 4 March 2026, 58 days later, which falls in week 8
  // counted from 0 (5 January plus 56 days is 2 March).
  const DateTime start = DateTime::local(2026, 1, 5);
  vt::test::wait(repo->ensureCycleExists(1, start));
  const Json habits = korean ? Json::parse(R"([{"id":"[#0a1b2]","text":"아침 스트레칭 10분"},
                {"id":"[#0a1b3]","text":"물 2L 마시기"},{"id":"[#0a1b4]","text":"독서 30쪽"},
                {"id":"[#0a1b5]","text":""},{"id":"[#0a1b6]","text":""}])")
                             : Json::parse(R"([{"id":"[#0a1b2]","text":"Morning stretch, 10 min"},
                {"id":"[#0a1b3]","text":"Drink 2 L of water"},{"id":"[#0a1b4]","text":"Read 30 pages"},
                {"id":"[#0a1b5]","text":""},{"id":"[#0a1b6]","text":""}])");
  // The id ends in the index given to ensureCycleExists above; the habits, goal and to-dos must
  // all name that same cycle.
  vt::test::wait(repo->saveCycleHabitItems("cycle_1", habits));
  vt::test::wait(repo->saveCycleGoal("cycle_1", korean ? "서비스 론칭 완료와 첫 매출 만들기"
                                                       : "Launch the app and land the first sale"));
  const Json todos =
      korean ? Json::parse(R"([{"id":"[#1a001]","text":"베타 테스터 20명 모집","done":true},
                {"id":"[#1a002]","text":"결제 연동 마무리","done":false},
                {"id":"[#1a003]","text":"","done":false}])")
             : Json::parse(R"([{"id":"[#1a001]","text":"Recruit 20 beta testers","done":true},
                {"id":"[#1a002]","text":"Finish the payment flow","done":false},
                {"id":"[#1a003]","text":"","done":false}])");
  vt::test::wait(repo->saveCycleGoalTodos("cycle_1", todos));
  // Builds a section of one row with no status set, the shape most of the week texts below need.
  const auto row = [](const char* text) {
    return vt::SectionRows{Json{{"text", text}, {"status", "none"}}};
  };
  // Thirteen weeks, w from 0 to 12. The day number runs past the end of January and counts on
  // DateTime::local carrying it over: w = 8 gives 5 + 56 = 61, which is 2 March, and w = 12 gives
  // 89, which is 30 March.
  for (int w = 0; w < 13; ++w) {
    const DateTime week = DateTime::local(2026, 1, 5 + 7 * w);
    // Weeks 0, 3, 6, 8, 9 and 12 get this text; the other seven stay without one, so the pictures
    // show filled and empty weeks side by side.
    if (w % 3 == 0 || w == 8)
      vt::test::wait(repo->saveWeeklyTemplateSection(
          row(korean ? "랜딩 페이지 공개" : "Ship the landing page"), "dontForget", week));
    // Only the week that holds the gallery's fixed date gets subgoals and day events. Moving the
    // clock or the cycle start means moving this index too.
    if (w == 8) {
      vt::test::wait(repo->saveWeeklyTemplateSection(
          {Json{{"text", korean ? "가격표 확정" : "Settle pricing"}, {"status", "none"}},
           Json{{"text", korean ? "온보딩 문구" : "Onboarding copy"}, {"status", "none"}},
           Json{{"text", ""}, {"status", "none"}}},
          "plan_subgoals", week));
      vt::test::wait(repo->saveWeeklyTemplateSection(row(korean ? "디자인 리뷰" : "Design review"),
                                                     "day_1_event", week));
      vt::test::wait(repo->saveWeeklyTemplateSection(
          row(korean ? "고객 인터뷰 3건" : "3 customer calls"), "day_3_event", week));
    }
  }
  vt::test::wait(repo->saveUserSettings(
      Json{{"visibleStartHour", 6}, {"visibleEndHour", 24}, {"categoryLabel_growth", "Study"}}));
  return repo;
}

// Gives the new page time to load from its store before the gallery takes it over, and can leave a
// scroll pending for the moment it is shown.
QWidget* settle(QWidget* page, bool scrolledDown = false) {
  vt::test::spin(150);
  // The scroll is only scheduled here, because the page has no final size yet and its scroll
  // ranges are not settled. The 20 ms fall within the 60 ms the gallery waits between showing its
  // root and drawing it; a delay longer than that would miss the picture. With the page as context
  // object, the timer does nothing if the page is gone.
  if (scrolledDown) {
    // Scrolled to the end once the gallery has shown and laid out the page.
    QTimer::singleShot(20, page, [page] {
      for (auto* area : page->findChildren<QScrollArea*>())
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    });
  }
  return page;
}

}  // namespace

// Built anew for both default sizes, both themes and both languages, so this registration alone
// makes eight pictures and eight stores. The page gets a function that returns the repository, and
// the lambda holds its own reference to it.
VT_GALLERY_SCREEN("cycle", "current", [](Fixture& f) {
  auto repo = sampleStore(f.locale == "ko");
  return settle(new vt::CyclePage(f.container, [repo] { return repo; }));
});

VT_GALLERY_SCREEN("cycle", "habits-and-weeks", [](Fixture& f) {
  auto repo = sampleStore(f.locale == "ko");
  return settle(new vt::CyclePage(f.container, [repo] { return repo; }), true);
});

namespace {
// The last two widths are one pixel apart, so a layout that changes between them shows both forms.
// The list must stand above the registrations that use it: objects in one source file are
// initialised in order of definition, and registerScreen copies the sizes at that time.
const std::vector<QSize> kPlanSizes{QSize(1280, 720), QSize(618, 720), QSize(617, 720)};
}

VT_GALLERY_SCREEN_SIZED("twelve_plan", "current", kPlanSizes, [](Fixture& f) {
  auto repo = sampleStore(f.locale == "ko");
  return settle(new vt::TwelvePlanPage(f.container, [repo] { return repo; }));
});

// The same page and data as the screen above, scrolled to the end.
VT_GALLERY_SCREEN_SIZED("twelve_plan", "table", kPlanSizes, [](Fixture& f) {
  auto repo = sampleStore(f.locale == "ko");
  return settle(new vt::TwelvePlanPage(f.container, [repo] { return repo; }), true);
});

// The parentheses around the vector are needed: the preprocessor does not treat braces as
// grouping, so the commas inside them would split the macro's arguments.
VT_GALLERY_SCREEN_SIZED("cycle", "narrow", (std::vector<QSize>{QSize(618, 720), QSize(617, 720)}),
                        [](Fixture& f) {
                          auto repo = sampleStore(f.locale == "ko");
                          return settle(new vt::CyclePage(f.container, [repo] { return repo; }));
                        });

// A read-only demo account: the exit control before the back arrow.
VT_GALLERY_SCREEN_WITH(
    "cycle", "demo",
    [](Fixture& f) {
      auto repo = sampleStore(f.locale == "ko");
      return settle(new vt::CyclePage(f.container, [repo] { return repo; }));
    },
    [] {
      // Called for each picture before its container is made, since overrides go in at
      // construction. The stream carries a single read-only state, which the page then finds
      // through f.container.
      return std::vector<vt::Override>{vt::demoModeProvider.overrideWith([](vt::Ref&) {
        vt::DemoModeState state;
        state.isReadOnly = true;
        return vt::Stream<vt::DemoModeState>::value(state);
      })};
    });
