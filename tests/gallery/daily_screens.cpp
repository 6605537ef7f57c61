// The daily page in the gallery: a planned Wednesday over a local store (three columns at 1280
// pixels, one at 620); the review-week page of its cycle, half rated.
#include "tests/gallery/gallery.h"

#include "core/services/shared_prefs_provider.h"
#include "core/utils/planner_date_utils.h"
#include "core/widgets/dialog_frame.h"
#include "core/widgets/message_bar.h"
#include "data/local/app_database.h"
#include "data/repositories/local_planner_repository.h"
#include "data/repositories/planner_repository_providers.h"
#include "data/services/cloud_client_providers.h"
#include "features/daily/application/daily_page_controller.h"
#include "features/daily/domain/daily_rules.h"
#include "features/daily/presentation/daily_page.h"
#include "features/review/application/review_week_controller.h"
#include "features/review/presentation/review_week_page.h"
#include "platform/async/task.h"
#include "platform/state/provider_container.h"
#include "tests/cloud_repository/fake_firebase_auth.h"
#include "tests/support/wait.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using vt::gallery::Fixture;

namespace {

// A page over a container of its own whose repository is a local store with `fill`'s data. The
// container and the store outlive the page. `signedIn`: a user is signed in (the page may write).
class LocalStoreScreen : public QWidget {
 public:
  // The order matters: the store is filled first, then the container is made with its overrides,
  // and the page is built last, so its first read already finds the complete data.
  LocalStoreScreen(Fixture& f, const std::function<void(vt::LocalPlannerRepository&)>& fill,
                   const std::function<QWidget*(vt::ProviderContainer&)>& build,
                   bool signedIn = false) {
    db_ = std::make_shared<vt::AppDatabase>(
        vt::AppDatabase::openConnectionAt(dir_.filePath("gallery.sqlite")));
    local_ = std::make_shared<vt::LocalPlannerRepository>(db_);
    fill(*local_);
    std::vector<vt::Override> overrides;
    // The preferences come from the picture's own container, because they hold the language and
    // theme the gallery set for it. Nothing else is carried over from there.
    overrides.push_back(
        vt::sharedPrefsProvider.overrideWithValue(f.container.read(vt::sharedPrefsProvider)));
    overrides.push_back(vt::plannerRepositoryProvider.overrideWithValue(
        std::static_pointer_cast<vt::PlannerRepositoryInterface>(local_)));
    // Without this the container keeps its default authentication provider. The fake is signed in
    // before the container exists, so the page sees the user from the start.
    if (signedIn) {
      auto auth = std::make_shared<vt::test::FakeFirebaseAuth>();
      auth->signIn(QStringLiteral("galleryUser"), QStringLiteral("me@vantrel.test"));
      overrides.push_back(vt::firebaseAuthProvider.overrideWithValue(
          std::static_pointer_cast<vt::firebase::FirebaseAuth>(auth)));
    }
    container_ = std::make_unique<vt::ProviderContainer>(std::move(overrides));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    page_ = build(*container_);
    layout->addWidget(page_);
  }
  // A child widget is otherwise deleted by the QWidget base destructor, which runs after this
  // class's members are gone; the page would then still refer to a destroyed container. Deleting
  // it here puts it first, and the QPointer makes this harmless if the page has already been
  // deleted.
  ~LocalStoreScreen() override { delete page_; }
  [[nodiscard]] QWidget* page() const { return page_; }
  [[nodiscard]] vt::AppDatabase& db() const { return *db_; }

 private:
  // Members are destroyed in reverse order of declaration: the container, the repository, the
  // database and only then the folder. Keep the folder first, so that its file is not removed
  // while this object still holds the database.
  QTemporaryDir dir_;
  std::shared_ptr<vt::AppDatabase> db_;
  std::shared_ptr<vt::LocalPlannerRepository> local_;
  std::unique_ptr<vt::ProviderContainer> container_;
  QPointer<QWidget> page_;
};

// Writes one block that starts on the given day of March 2026 and waits until it is stored. The
// end is start plus minutes, so day 4, 9:00 and 120 give 9:00 to 11:00.
void block(vt::LocalPlannerRepository& repo, const QString& title, const QString& category, int day,
           int hour, int minute, int minutes) {
  const vt::DateTime start = vt::DateTime::local(2026, 3, day, hour, minute);
  vt::test::wait(repo.createTimeBlock(
      vt::TimeBlockFields{title, category, 1, start, start.addMinutes(minutes)}));
}

// Fills the week of Monday 2 March 2026 around the Wednesday that the gallery's clock shows.
// Weekly texts are saved under that Monday, with the day in the key: day_3 is Wednesday.
void plannedWednesday(vt::LocalPlannerRepository& repo, bool ko) {
  using vt::Json;
  const vt::DateTime monday = vt::DateTime::local(2026, 3, 2);
  const QString sleep = ko ? QStringLiteral("수면") : QStringLiteral("Sleep");
  // One night, split at midnight into two blocks: 23:00 to 24:00 on the 3rd and 0:00 to 7:00 on
  // the 4th. Together they make the 8 hours stored for the 4th below and match the bedtime of
  // 23:00 and the wake time of 07:00. With the seven blocks that follow there are nine, the number
  // plannedScreen waits for.
  block(repo, sleep, "_managed_sleep_", 3, 23, 0, 60);
  block(repo, sleep, "_managed_sleep_", 4, 0, 0, 420);
  block(repo, ko ? "아침 루틴" : "Morning routine", "life", 4, 7, 15, 45);
  block(repo, ko ? "제안서 초안 작성" : "Draft the proposal", "impact_direct", 4, 9, 0, 120);
  // Runs from 11:30 to 12:15 and so overlaps the lunch walk, which starts at 12:00; the picture
  // thus covers two blocks at the same time.
  block(repo, ko ? "팀 싱크 🤝" : "Team sync 🤝", "relationship", 4, 11, 30, 45);
  block(repo, ko ? "점심 산책 🌿" : "Lunch walk 🌿", "life", 4, 12, 0, 60);
  block(repo, ko ? "리서치 읽기" : "Research reading", "growth", 4, 14, 0, 90);
  block(repo, ko ? "고객 미팅" : "Client call", "impact_indirect", 4, 16, 0, 60);
  block(repo, ko ? "운동" : "Workout", "dream", 4, 19, 0, 60);
  // The remainder varies the hours: 7, 8, 6 and 7 for 25 to 28 February. With the four days set
  // below, eight days in a row have a value, enough for the series of seven that plannedScreen
  // waits for.
  for (int day = 25; day <= 28; ++day) {
    vt::test::wait(repo.setSleepHoursForDay(vt::DateTime::local(2026, 2, day), 6 + (day % 3)));
  }
  vt::test::wait(repo.setSleepHoursForDay(vt::DateTime::local(2026, 3, 1), 7.5));
  vt::test::wait(repo.setSleepHoursForDay(vt::DateTime::local(2026, 3, 2), 6.5));
  vt::test::wait(repo.setSleepHoursForDay(vt::DateTime::local(2026, 3, 3), 7));
  vt::test::wait(repo.setSleepHoursForDay(vt::DateTime::local(2026, 3, 4), 8));
  vt::test::wait(repo.saveWeeklyTemplateFields(
      Json{{"day_3_bedtime", "23:00"}, {"day_3_waketime", "07:00"}}, monday));
  vt::test::wait(repo.saveWeeklyTemplateSection(
      {Json{{"text", ko ? "제안서 초안 작성" : "Draft the proposal"}, {"status", "none"}}},
      "day_3_event", monday));
  // Five to-dos with five different statuses, so that each of these looks appears in one picture.
  vt::test::wait(repo.saveWeeklyTemplateSection(
      {Json{{"text", ko ? "팀 싱크" : "Team sync"}, {"status", "important"}},
       Json{{"text", ko ? "고객 미팅" : "Client call"}, {"status", "important_done"}},
       Json{{"text", ko ? "메일 정리" : "Inbox zero"}, {"status", "done"}},
       Json{{"text", ko ? "영수증 정리" : "File receipts"}, {"status", "deferred"}},
       Json{{"text", ko ? "리서치 읽기" : "Research reading"}, {"status", "in_progress"}}},
      "day_3_todo", monday));
  // The start and index come from the app's own date helpers instead of being written out, so the
  // habits land in the cycle those helpers assign to this week. The cycle has to exist before its
  // habits are saved under "cycle_" plus the index.
  const vt::DateTime cycleStart = vt::daily::cycleStartFor(monday);
  const int index = vt::PlannerDateUtils::cycleIndexForStart(cycleStart);
  vt::test::wait(repo.ensureCycleExists(index, cycleStart));
  vt::test::wait(repo.saveCycleHabitItems(
      "cycle_" + QString::number(index),
      Json::array({Json{{"id", "[#0a1b2]"}, {"text", ko ? "물 2리터" : "Drink 2L water"}},
                   Json{{"id", "[#0a1b3]"}, {"text", ko ? "명상 10분" : "Meditate 10 min"}},
                   Json{{"id", "[#0a1b4]"}, {"text", ko ? "독서 30분" : "Read 30 min"}}})));
  // The rows hold only the marks per day, d1 and d3 in the first and d2 in the second. Their text
  // stays empty, as the habit names are saved with the cycle above.
  vt::test::wait(repo.saveWeeklyTemplateSection(
      {Json{{"text", ""}, {"status", "none"}, {"d1", "x"}, {"d3", "x"}},
       Json{{"text", ""}, {"status", "none"}, {"d2", "x"}}},
      "checkHabit", monday));
  vt::test::wait(repo.saveWeeklyTemplateField(
      "day_3_reflection_affirmation",
      ko ? "나는 한 번에 한 가지에 집중한다." : "I focus on one thing at a time.", monday));
  vt::test::wait(repo.saveWeeklyTemplateField(
      "day_3_reflection_thanks",
      ko ? "점심 산책 날씨가 좋았다." : "Sunny weather on the lunch walk.", monday));
}

// Builds the daily page for 4 March over the planned data and returns once that data has reached
// the controller. The other daily screens start from here; those that save something pass
// signedIn.
LocalStoreScreen* plannedScreen(Fixture& f, bool signedIn) {
  const bool ko = f.locale == QLatin1String("ko");
  auto* screen = new LocalStoreScreen(
      f, [ko](vt::LocalPlannerRepository& repo) { plannedWednesday(repo, ko); },
      [](vt::ProviderContainer& container) {
        return new vt::DailyPage(container, vt::DateTime::local(2026, 3, 4),
                                 vt::DailyNavigationSource::none);
      },
      signedIn);
  // The cast is sound because the build function above returns a DailyPage; LocalStoreScreen
  // itself knows the page only as a QWidget.
  auto* page = static_cast<vt::DailyPage*>(screen->page());
  (void)QTest::qWaitFor(
      [page] {
        // The parts load independently, so each is checked: the sections, all nine blocks, seven
        // sleep values and the cycle. The result of the wait is dropped; after 5 seconds the
        // screen is used with whatever has arrived. A change to the number of blocks in
        // plannedWednesday must be made here too.
        return page->controller().sectionsEnabled() && page->controller().blocks().size() >= 9 &&
               page->controller().sleepSeries().size() == 7 && page->controller().cycle();
      },
      5000);
  vt::test::spin(100);
  return screen;
}

QWidget* dailyScreen(Fixture& f) { return plannedScreen(f, false); }

// The day with a new block's dialog whose Save failed on a read-only database: the dialog stays
// open with the title, the failure and its cause under the fields and in the message bar.
QWidget* dailySaveFailedScreen(Fixture& f) {
  LocalStoreScreen* screen = plannedScreen(f, true);
  // The gallery sizes the screen only after this function returns, but the dialog is placed and
  // filled before that, so the final size is set now.
  screen->resize(f.size);
  // The gallery's root is a message-bar host as well, but this screen joins it only after the
  // builder returns. The save fails before that, so the screen has to be a host itself.
  vt::MessageBar::markHost(screen);
  auto* page = static_cast<vt::DailyPage*>(screen->page());
  // Started without waiting for its end, since the dialog is meant to stay open. The lookup that
  // follows at once relies on the dialog being created before the task first suspends.
  vt::spawn(page->openCreateDialog(44));
  QPointer<vt::DialogFrame> dialog =
      page->findChild<vt::DialogFrame*>(QStringLiteral("daily.createDialog"));
  if (!dialog) return screen;
  // Drawn inside the page, where the window-modal dialog would sit over it.
  dialog->setParent(page, Qt::Widget);
  // setParent hides a widget, hence the show() below. The dialog is centred across the picture, 60
  // pixels from the top: one 400 wide in a picture of 1280 would start at x = 440.
  dialog->adjustSize();
  dialog->move((f.size.width() - dialog->width()) / 2, 60);
  dialog->show();
  const bool ko = f.locale == QLatin1String("ko");
  dialog->findChild<QLineEdit*>(QStringLiteral("daily.createDialog.title"))
      ->setText(ko ? QStringLiteral("주간 보고서 마무리")
                   : QStringLiteral("Finish the weekly report"));
  // SQLite then refuses changes on this connection while reads go on working. It must come after
  // the fixture data is written and before Save is clicked. Each screen opens its own database, so
  // no other picture is affected.
  vt::test::wait(screen->db().execute(QStringLiteral("PRAGMA query_only = 1")));
  for (QPushButton* b : dialog->findChildren<QPushButton*>())
    if (b->text() == QLatin1String("Save")) b->click();
  // The save runs asynchronously, so the label is polled for up to 3 seconds. The test is
  // isHidden() and not isVisible(), because the screen is not shown yet and isVisible() stays
  // false until all parents are. The QPointer lets the check cope with a label that is deleted
  // meanwhile.
  QPointer<QLabel> error = dialog->findChild<QLabel*>(QStringLiteral("daily.createDialog.error"));
  (void)QTest::qWaitFor([error] { return error && !error->isHidden(); }, 3000);
  return screen;
}

// The day with the sleep dialog whose Save failed on a read-only database: the dialog stays open
// with the chosen hours, the failure and its cause under the slider and in the message bar.
QWidget* dailySleepSaveFailedScreen(Fixture& f) {
  // Takes the same path as the failed block above: signed in, sized and marked as a host before
  // the dialog opens.
  LocalStoreScreen* screen = plannedScreen(f, true);
  screen->resize(f.size);
  vt::MessageBar::markHost(screen);
  auto* page = static_cast<vt::DailyPage*>(screen->page());
  // The dialog is opened through the page's own chip, found by object name, as a user would open
  // it.
  for (QPushButton* chip : page->findChildren<QPushButton*>(QStringLiteral("daily.sleepChip")))
    chip->click();
  QPointer<vt::DialogFrame> dialog;
  (void)QTest::qWaitFor(
      [&] {
        // Looked up again on each poll, because the dialog may appear some time after the click.
        // If it has not come within 3 seconds, the page is returned without it.
        dialog = page->findChild<vt::DialogFrame*>(QStringLiteral("daily.sleepDialog"));
        return !dialog.isNull();
      },
      3000);
  if (!dialog) return screen;
  // Drawn inside the page, where the window-modal dialog would sit over it.
  dialog->setParent(page, Qt::Widget);
  dialog->adjustSize();
  dialog->move((f.size.width() - dialog->width()) / 2, 60);
  dialog->show();
  // Set before Save, so the dialog that stays open shows a chosen value.
  dialog->findChild<QSlider*>(QStringLiteral("daily.sleepDialog.slider"))->setValue(26);
  vt::test::wait(screen->db().execute(QStringLiteral("PRAGMA query_only = 1")));
  for (QPushButton* b : dialog->findChildren<QPushButton*>())
    if (b->text() == QLatin1String("Save")) b->click();
  QPointer<QLabel> error = dialog->findChild<QLabel*>(QStringLiteral("daily.sleepDialog.error"));
  (void)QTest::qWaitFor([error] { return error && !error->isHidden(); }, 5000);
  return screen;
}

// Fills the cycle that starts on Monday 5 January 2026 with a goal, four weekly texts and a partly
// completed review.
void reviewedCycle(vt::LocalPlannerRepository& repo, bool ko) {
  using vt::Json;
  const vt::DateTime start = vt::DateTime::local(2026, 1, 5);
  const int index = vt::PlannerDateUtils::cycleIndexForStart(start);
  vt::test::wait(repo.ensureCycleExists(index, start));
  vt::test::wait(repo.saveCycleGoal("cycle_" + QString::number(index),
                                    ko ? "첫 번째 제품을 출시하고 유료 고객 10명 확보"
                                       : "Launch the first product and win 10 paying customers"));
  // Each pair holds the Korean text first and the English second, which is why the loop picks
  // index 0 for ko and 1 otherwise.
  const char* things[][2] = {{"랜딩 페이지 완성", "Finish the landing page"},
                             {"고객 인터뷰 5건", "Five customer interviews"},
                             {"베타 출시", "Ship the beta"},
                             {"가격 정책 확정", "Settle the pricing"}};
  // One text for each of the first four weeks, saved under the Mondays 5, 12, 19 and 26 January.
  for (int i = 0; i < 4; ++i) {
    vt::test::wait(repo.saveWeeklyTemplateSection(
        {Json{{"text", ko ? things[i][0] : things[i][1]}, {"status", "none"}}}, "dontForget",
        vt::DateTime::local(2026, 1, 5 + 7 * i)));
  }
  // Thirteen values, one per week: 90, 70, 50 and 30 for the four weeks that have a text above,
  // and zero for the other nine. Only the first reflection is filled and the closing fields are
  // empty, so the page shows both written and open parts.
  vt::test::wait(repo.saveReviewData(
      start, Json{{"weeklyAchievement", Json::array({90, 70, 50, 30, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
                  {"reflections",
                   Json::array({ko ? "베타를 일정대로 출시했다." : "Shipped the beta on time."})},
                  {"overallAchievement", ""},
                  {"nextCycleGoal", ""},
                  {"nextCycleActions", ""}}));
}

QWidget* reviewScreen(Fixture& f) {
  const bool ko = f.locale == QLatin1String("ko");
  auto* screen = new LocalStoreScreen(
      f, [ko](vt::LocalPlannerRepository& repo) { reviewedCycle(repo, ko); },
      [](vt::ProviderContainer& container) { return new vt::ReviewWeekPage(container, {}); });
  // The goal comes from the fixture, so a goal that is not empty shows that the stored data has
  // arrived; loading() alone could also be false before loading begins. As in plannedScreen, the
  // wait gives up after 5 seconds and the screen is returned anyway.
  auto* page = static_cast<vt::ReviewWeekPage*>(screen->page());
  (void)QTest::qWaitFor(
      [page] { return !page->controller().loading() && !page->controller().goal().isEmpty(); },
      5000);
  vt::test::spin(100);
  return screen;
}

}  // namespace

// The same day scrolled to the end of every column: routine, reflection and the grid's evening.
// Scrolled once the gallery has shown the page in its window (shown on its own first, the page
// would hand the keyboard focus to its first button, which then shows its focus frame).
QWidget* dailyLowerScreen(Fixture& f) {
  QWidget* screen = dailyScreen(f);
  QPointer<QWidget> guard(screen);
  // The timer starts counting here but fires in the gallery's 60 ms wait after showing the root,
  // when the layout has settled and the scroll ranges are known.
  QTimer::singleShot(20, screen, [guard] {
    if (!guard) return;
    // Covers every scroll area in the page, so in the wide layout each column moves to its own
    // end. An area whose content fits has a maximum of 0 and stays where it is.
    for (QScrollArea* area : guard->findChildren<QScrollArea*>())
      area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
  });
  return screen;
}

// Each registration needs a line of its own, because the macro builds the variable's name from the
// line number.
VT_GALLERY_SCREEN("daily", "planned", dailyScreen);
VT_GALLERY_SCREEN("daily", "planned_lower", dailyLowerScreen);
VT_GALLERY_SCREEN("daily", "save_failed", dailySaveFailedScreen);
VT_GALLERY_SCREEN("daily", "sleep_save_failed", dailySleepSaveFailedScreen);
// Registered under "review" and not "daily", so running the gallery with the argument "daily"
// leaves this picture out.
VT_GALLERY_SCREEN("review", "rated", reviewScreen);
