// The weekly page's section fields over a local database in a temporary folder, driven with mouse
// and key events: an edit typed into a field that keeps the focus while the week moves on is
// stored for the week it was typed in; each week shows its own rows, also those the other week
// lacks.
#include "features/weekly/presentation/weekly_page.h"

#include "core/services/shared_prefs_provider.h"
#include "core/utils/clock.h"
#include "data/local/app_database.h"
#include "data/models/weekly_template_record.h"
#include "data/repositories/local_planner_repository.h"
#include "features/weekly/presentation/status_circle.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/state/provider_container.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

using vt::DateTime;
using vt::WeeklyPage;
using vt::test::wait;

namespace {

// Checks that section texts and statuses stay with their own week when the page moves between two
// weeks. Each test first saves rows through the repository, then calls open(), which returns once
// the page is active and its data has loaded. It then steps with the next and previous buttons and
// compares the visible editors, circles and day labels with what the repository reads back. Writes
// run on a real delay here, so a test has to wait that time out before it can claim that nothing
// more was stored.
const DateTime kThisWeek = DateTime::local(2025, 1, 6);
// Both dates are Mondays, and the Rig's clock, 8 January, lies in the first week, so the page
// opens on kThisWeek.
const DateTime kNextWeek = DateTime::local(2025, 1, 13);

struct Rig {
  // Holds the clock and stores the English locale before a page exists, because the tests compare
  // day labels such as "Wed 1/8".
  Rig() : clock(DateTime::local(2025, 1, 8, 10, 30)) {
    prefs = wait(vt::SharedPreferences::open(dir.filePath("prefs.json")));
    wait(prefs->setString("app_locale", "en"));
    container = std::make_unique<vt::ProviderContainer>(
        std::vector<vt::Override>{vt::sharedPrefsProvider.overrideWithValue(prefs)});
  }

  // Shows the page and blocks until it can take input. Rows a test wants to see at the start must
  // be saved before this call.
  void open() {
    WeeklyPage::Options options;
    options.deps.repository = [r = repo] {
      return std::static_pointer_cast<vt::PlannerRepositoryInterface>(r);
    };
    options.deps.readOnlyGuard = []() -> QCoro::Task<bool> { co_return false; };
    options.deps.currentUserId = [] { return std::optional<QString>(QStringLiteral("u1")); };
    options.deps.backendReady = [] { return true; };
    options.deps.korean = [] { return false; };
    page = std::make_unique<WeeklyPage>(*container, std::move(options));
    page->resize(1280, 900);
    page->show();
    // A page that cannot be shown makes the later steps meaningless, so qFatal ends the whole run
    // here and does not just fail one check.
    if (!QTest::qWaitForWindowExposed(page.get())) qFatal("no window");
    // A widget has keyboard focus only inside the active window, so without this the typed text
    // and the hasFocus check would depend on the desktop.
    QApplication::setActiveWindow(page.get());
    if (!QTest::qWaitForWindowActive(page.get())) qFatal("no active window");
    // Waits up to five seconds for two things: no load is pending, and the cycle is there.
    if (!QTest::qWaitFor(
            [this] { return !page->controller().waitingForData() && page->controller().cycle(); },
            5000))
      qFatal("no data");
  }

  // The text of row 0 of section `key` in the stored week.
  QString storedRow(const DateTime& week, const QString& key) {
    const vt::Json stored = wait(repo->getWeeklyTemplate(week));
    const auto it = stored.find(key.toStdString());
    // The order of the checks matters, as each one makes the next legal: the key exists, it holds
    // an array, the array has a row, the row has a text. A failed check gives a null string, which
    // compares equal to an empty one.
    if (it == stored.end() || !it->is_array() || it->empty() || !(*it)[0].contains("text"))
      return {};
    return QString::fromStdString((*it)[0]["text"].get<std::string>());
  }

  // Habit names are also kept in the cycle, apart from the week's sections. Returns the first
  // habit's text from the first cycle that has one, or an empty string.
  QString storedHabitName() {
    for (const vt::PlannerCycle& c : wait(repo->getAllCycles())) {
      if (c.habitItems.is_array() && !c.habitItems.empty() && c.habitItems[0].contains("text"))
        return QString::fromStdString(c.habitItems[0]["text"].get<std::string>());
    }
    return {};
  }

  vt::Clock::Override clock;
  // Declared before the database so that it outlives it: the file inside is released before the
  // folder is removed.
  QTemporaryDir dir;
  std::shared_ptr<vt::AppDatabase> db = std::make_shared<vt::AppDatabase>(
      vt::AppDatabase::openConnectionAt(dir.filePath("t.sqlite")));
  std::shared_ptr<vt::LocalPlannerRepository> repo =
      std::make_shared<vt::LocalPlannerRepository>(db);
  std::shared_ptr<vt::SharedPreferences> prefs;
  std::unique_ptr<vt::ProviderContainer> container;
  std::unique_ptr<WeeklyPage> page;
};

// Sections use single-line or multi-line editors, and this reads either. A null widget gives an
// empty text too, so a missing editor cannot be told from an empty one.
QString editorText(QWidget* editor) {
  if (auto* line = qobject_cast<QLineEdit*>(editor)) return line->text();
  if (auto* multi = qobject_cast<QPlainTextEdit*>(editor)) return multi->toPlainText();
  return {};
}

}  // namespace

// Each data row gets a fresh Rig with its own database file, so rows saved for one section key are
// not there for the next.
class WeeklySectionsTest : public QObject {
  Q_OBJECT

 private slots:
  // Rows 1 and 2 of this week (texts, statuses) are missing in the next week: moving there shows
  // them empty and unmarked, with the next week's row 0 and day labels, and moving back shows
  // this week's rows again. Nothing is written meanwhile.
  void eachWeekShowsItsOwnRows_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("rows");
    // Tells whether the section's rows have a status circle. The focus line and ONE THING have
    // none, so their status checks are skipped.
    QTest::addColumn<bool>("circles");
    QTest::newRow("action rows") << "day_3_todo" << 3 << true;
    QTest::newRow("key meetings") << "weeklyMeeting" << 3 << true;
    QTest::newRow("work goals") << "businessObjectiveFirstHalf" << 3 << true;
    QTest::newRow("focus line") << "day_3_event" << 1 << false;
    QTest::newRow("ONE THING") << "dontForget" << 1 << false;
  }
  void eachWeekShowsItsOwnRows() {
    QFETCH(QString, key);
    QFETCH(int, rows);
    QFETCH(bool, circles);
    Rig rig;
    // With three rows this week holds "Mine 0" marked important, then "Mine 1" and "Mine 2" marked
    // done. The differing statuses show up a circle that kept the wrong row's mark.
    vt::SectionRows mine{vt::Json{{"text", "Mine 0"}, {"status", "important"}}};
    for (int i = 1; i < rows; ++i) {
      mine.push_back(vt::Json{{"text", "Mine " + std::to_string(i)}, {"status", "done"}});
    }
    wait(rig.repo->saveWeeklyTemplateSection(mine, key, kThisWeek));
    // Only row 0 is saved for the next week, which leaves rows 1 and 2 with nothing to replace
    // what they showed before.
    wait(rig.repo->saveWeeklyTemplateSection(
        vt::SectionRows{vt::Json{{"text", "Theirs 0"}, {"status", "none"}}}, key, kNextWeek));
    rig.open();
    // Looks the editor up by name on each call, so no pointer is kept across a change of week.
    auto field = [&](int row) {
      return editorText(rig.page->findChild<QWidget*>(
          QStringLiteral("weekly.section.%1.%2.editor").arg(key).arg(row)));
    };
    auto circle = [&](int row) {
      auto* c = rig.page->findChild<vt::weekly::StatusCircle*>(
          QStringLiteral("weekly.status.%1.%2").arg(key).arg(row));
      // A missing circle gives an empty status, which matches none of the expected ones and so
      // fails the check.
      return c ? c->status() : QString();
    };
    auto hasLabel = [&](const QString& text) {
      const auto labels = rig.page->findChildren<QLabel*>();
      // Hidden labels do not count, so a label kept out of sight with the old date is no match.
      return std::any_of(labels.begin(), labels.end(),
                         [&](QLabel* l) { return l->isVisible() && l->text() == text; });
    };
    auto showsThisWeek = [&] {
      for (int i = 0; i < rows; ++i) {
        if (field(i) != QStringLiteral("Mine %1").arg(i)) return false;
        if (circles && circle(i) != (i == 0 ? "important" : "done")) return false;
      }
      return hasLabel("Wed 1/8");
    };
    QTRY_VERIFY(showsThisWeek());

    QTest::mouseClick(rig.page->findChild<QToolButton*>("weekly.next"), Qt::LeftButton);
    QCOMPARE(rig.page->controller().weekStart(), kNextWeek);
    // The controller has moved already, but the fields may follow later, so the first row is
    // retried. The other rows are then checked once, as they must change together with it.
    QTRY_COMPARE(field(0), QString("Theirs 0"));
    for (int i = 1; i < rows; ++i) {
      QCOMPARE(field(i), QString());
      if (circles) QCOMPARE(circle(i), QString("none"));
    }
    // Row 0 was marked important in this week, so "none" shows that the status was replaced along
    // with the text.
    if (circles) QCOMPARE(circle(0), QString("none"));
    QVERIFY(hasLabel("Wed 1/15"));
    QVERIFY(!hasLabel("Wed 1/8"));

    QTest::mouseClick(rig.page->findChild<QToolButton*>("weekly.previous"), Qt::LeftButton);
    QTRY_VERIFY(showsThisWeek());
    vt::test::spin(700);  // past the section delay
    // Moving back and forth must not save the displayed rows into the wrong week, so both stored
    // weeks still have their own first row.
    QCOMPARE(rig.storedRow(kNextWeek, key), QString("Theirs 0"));
    QCOMPARE(rig.storedRow(kThisWeek, key), QString("Mine 0"));
  }

  void anEditTypedBeforeTheNextWeekStaysInItsWeek_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("focus line") << "day_3_event";
    QTest::newRow("action row") << "day_3_todo";
    QTest::newRow("key meeting") << "weeklyMeeting";
    QTest::newRow("habit name") << "checkHabit";
  }
  void anEditTypedBeforeTheNextWeekStaysInItsWeek() {
    QFETCH(QString, key);
    Rig rig;
    const bool habit = key == QLatin1String("checkHabit");
    // The habit case saves nothing for the next week, which is why its last check expects an empty
    // row.
    if (!habit) {
      vt::SectionRows rows{vt::Json{{"text", "Next week's"}, {"status", "none"}}};
      wait(rig.repo->saveWeeklyTemplateSection(rows, key, kNextWeek));
    }
    rig.open();
    const QString name = QStringLiteral("weekly.section.%1.0.editor").arg(key);
    QWidget* field = rig.page->findChild<QWidget*>(name);
    QVERIFY(field);
    auto* multi = qobject_cast<QPlainTextEdit*>(field);
    // A QPlainTextEdit receives mouse events on its viewport, so the click has to go there to give
    // it the focus.
    QTest::mouseClick(multi ? multi->viewport() : field, Qt::LeftButton);
    QTRY_VERIFY(field->hasFocus());
    QTest::keyClicks(field, "This week");

    // No Return was pressed, so the text is still an open edit when the week changes and must be
    // filed under the week it was typed in.
    QTest::mouseClick(rig.page->findChild<QToolButton*>("weekly.next"), Qt::LeftButton);
    QCOMPARE(rig.page->controller().weekStart(), kNextWeek);

    QTRY_COMPARE(rig.storedRow(kThisWeek, key), QString("This week"));
    if (habit) {
      // A habit's name has two homes, the week's section and the cycle, and the edit must reach
      // both.
      QTRY_COMPARE(rig.storedHabitName(), QString("This week"));
    } else {
      // The field must give up the typed text and show the next week's row, although it had the
      // focus during the move.
      QTRY_COMPARE(editorText(rig.page->findChild<QWidget*>(name)), QString("Next week's"));
    }
    vt::test::spin(700);  // past the section delay
    // After the delay a late write would have landed, so this proves the typed text did not reach
    // the next week as well.
    QCOMPARE(rig.storedRow(kNextWeek, key), habit ? QString() : QString("Next week's"));
  }
};

QTEST_MAIN(WeeklySectionsTest)
#include "weekly_sections_test.moc"
