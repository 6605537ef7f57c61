/*
 * Fills a SQLite planner database with a data set derived wholly from loop counters and hands out
 * copies of it. Control starts in copyInto, which looks for a cached file by version and time
 * zone, calls build when there is none, and copies the result for the caller. build takes its
 * dates from firstWeek and its JSON texts from row and weekTemplate, then writes the rows in one
 * transaction and the settings after it. No random number or clock reading goes into these rows,
 * so a rebuild in the same zone repeats them. residentMb stands apart and only reads the process's
 * memory use.
 */
#include "bench/scale/scale_fixture.h"

#include "core/utils/planner_date_utils.h"
#include "core/utils/planner_rules.h"
#include "data/local/app_database.h"
#include "data/models/weekly_template_record.h"
#include "data/repositories/local_planner_repository.h"
#include "platform/json/json.h"
#include "tests/support/wait.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <ctime>
#include <memory>
#include <stdexcept>
#include <vector>

namespace vt::bench {
namespace {

// Bumped whenever the data the fixture builds changes, so a cached file is never stale.
constexpr int kVersion = 2;

// Titles are picked by index modulo the length, so adding, removing or reordering an entry changes
// the titles of blocks, to-dos and events throughout the data, not just one of them.
const char* const kTitles[] = {"Meeting with the team",
                               "Team standup",
                               "Time blocking review",
                               "Homework",
                               "Email inbox to zero",
                               "Some reading",
                               "Memo to investors",
                               "Metrics review",
                               "Member interviews",
                               "Mentoring",
                               "Game night",
                               "Home chores",
                               "Meal prep",
                               "Name the board",
                               "Welcome new hires",
                               "Timeline draft",
                               "Theme tokens",
                               "Comeback plan",
                               "Medical checkup",
                               "Meditation",
                               "Memory notes",
                               "Frame the talk",
                               "Same-day fixes",
                               "Message backlog",
                               "Deep work"};
constexpr int kTitleCount = static_cast<int>(sizeof(kTitles) / sizeof(kTitles[0]));
const char* const kCategories[] = {"impact_direct", "impact_indirect", "growth",   "life",
                                   "relationship",  "dream",           "dark_gray"};
// "planned" stands at both ends, which gives it two of the seven places. Blocks index this list
// and kCategories with the same serial % 7, so a status and a category move in step: serial 1 is
// "done" and, unless it is a sleep block, "impact_indirect".
const char* const kStatuses[] = {"planned",  "done",     "important", "important_done",
                                 "canceled", "deferred", "planned"};

QString text(const char* s) { return QString::fromUtf8(s); }

// The shape shared by the template rows and the cycle to-dos: a text and a status, where "none"
// marks a row nobody has acted on.
Json row(const QString& t, const char* status = "none") {
  Json r = Json::object();
  r["text"] = t.toStdString();
  r["status"] = status;
  return r;
}

// A filled weekly template for week `w`.
Json weekTemplate(int w) {
  Json t = Json::object();
  for (int d = 1; d <= 7; ++d) {
    // Events move one title per day and per week. In week 0, day 1 takes title 1, and week 24
    // wraps round to title 0 for the same day.
    t[WeeklyTemplateRecord::dayEventKey(d).toStdString()] =
        Json::array({row(text(kTitles[(w + d) % kTitleCount]))});
    Json todos = Json::array();
    for (int i = 0; i < 6; ++i) {
      // Six neighbouring titles, starting three further on each day. The statuses run important,
      // important, none, done, none, done for i = 0 to 5, so every day mixes open and finished
      // rows.
      todos.push_back(row(text(kTitles[(w * 7 + d * 3 + i) % kTitleCount]),
                          i < 2 ? "important" : (i % 2 ? "done" : "none")));
    }
    t[WeeklyTemplateRecord::dayTodoKey(d).toStdString()] = std::move(todos);
    t[WeeklyTemplateRecord::dayBedtimeKey(d).toStdString()] = "23:00";
    t[WeeklyTemplateRecord::dayWaketimeKey(d).toStdString()] = "07:00";
    for (const QString& field : WeeklyTemplateRecord::reflectionFields()) {
      t[WeeklyTemplateRecord::dayReflectionKey(d, field).toStdString()] =
          "Went well: kept the morning free for focused work, week " + std::to_string(w);
    }
  }
  Json meeting = Json::array();
  for (int i = 0; i < WeeklyTemplateRecord::kWeeklyMeetingRows; ++i) {
    meeting.push_back(row(QStringLiteral("Agenda item %1").arg(i + 1)));
  }
  t[WeeklyTemplateRecord::kWeeklyMeeting] = std::move(meeting);
  t[WeeklyTemplateRecord::kDontForget] = Json::array({row(QStringLiteral("Renew the passport"))});
  Json habits = Json::array();
  for (int i = 0; i < WeeklyTemplateRecord::kDefaultHabitRows; ++i) {
    Json h = row(QString());
    // Seven flags, one per day. The second depends on the week and the last on the row, so
    // neighbouring weeks and rows differ.
    h["days"] = Json::array({true, w % 2 == 0, true, false, true, false, i % 2 == 0});
    habits.push_back(std::move(h));
  }
  t[WeeklyTemplateRecord::kCheckHabit] = std::move(habits);
  return t;
}

}  // namespace

DateTime ScaleFixture::firstWeek() { return DateTime::local(2026, 12, 28); }

DateTime ScaleFixture::currentWeek() {
  // 64 weeks after the first Monday, so 448 days on: Monday 20 March 2028. today() then falls on
  // 22 March.
  return PlannerDateUtils::localMidnightPlusDays(firstWeek(), (kWeeks - 1) * 7);
}

DateTime ScaleFixture::today() {
  const DateTime wednesday = PlannerDateUtils::localMidnightPlusDays(currentWeek(), 2);
  return DateTime::local(wednesday.year(), wednesday.month(), wednesday.day(), 12);
}

void ScaleFixture::build(const QString& path) {
  auto db = std::make_shared<AppDatabase>(AppDatabase::openConnectionAt(path));
  const QString now = PlannerRules::instantText(today());
  const auto blocks = db->localTimeBlocks();
  const auto cycles = db->localCycles();
  const auto templates = db->localWeeklyTemplates();
  const auto reviews = db->localReviews();
  const auto sleep = db->localSleep();
  // The lambda captures this function's locals by reference, so build has to stay in this frame
  // until the transaction has ended; the wait below does that.
  auto body = [&](sql::Transaction& tx) {
    const DateTime first = firstWeek();
    for (int c = 0; c < kCycles; ++c) {
      const DateTime start =
          PlannerDateUtils::localMidnightPlusDays(first, c * PlannerRules::kWeeksPerCycle * 7);
      const int index = PlannerDateUtils::cycleIndexForStart(start);
      const auto [from, to] = PlannerRules::cycleDates(start);
      Json habits = Json::array();
      for (const char* name : {"Run", "Read", "Stretch", "Journal", "No sugar"}) {
        Json h = Json::object();
        h["text"] = name;
        habits.push_back(std::move(h));
      }
      Json todos = Json::array(
          {row(QStringLiteral("Ship the release")), row(QStringLiteral("Run a half marathon"))});
      tx.insert(cycles,
                LocalCyclesCompanion::insert(
                    PlannerRules::cycleIdFor(index), index, from.toIso8601String(),
                    to.toIso8601String(), now, now, PlannerRules::cycleTitleFor(index),
                    QString::fromLatin1(PlannerRules::kPlannedStatus),
                    QStringLiteral("Grow the product, stay healthy"),
                    QString::fromStdString(todos.dump()), QString::fromStdString(habits.dump())));
    }
    const int pastDays = kDays - 7;
    const int pastBlocks = kTotalBlocks - kCurrentWeekBlocks;
    int serial = 0;
    // One pass over all days writes the weekly rows on each Monday, then the day's sleep hours,
    // then its blocks. first is a Monday, so day % 7 == 0 finds the Mondays.
    for (int day = 0; day < kDays; ++day) {
      const DateTime date = PlannerDateUtils::localMidnightPlusDays(first, day);
      const QString key = PlannerDateUtils::dateKey(date);
      if (day % 7 == 0) {
        const int w = day / 7;
        const QString data = QString::fromStdString(weekTemplate(w).dump());
        tx.insert(templates, LocalWeeklyTemplatesCompanion::insert(key, key, now, now, data));
        Json review = Json::object();
        review["wins"] = "Finished the week's plan, week " + std::to_string(w);
        review["lessons"] = "Protect the mornings";
        tx.insert(reviews, LocalReviewsCompanion::insert(key, key, now,
                                                         QString::fromStdString(review.dump())));
      }
      // Hours step from 6.0 to 8.5 and start again after six days, so a given weekday does not
      // keep the same value from week to week.
      tx.insert(sleep, LocalSleepCompanion::insert(key, key, now, 6.0 + (day % 6) * 0.5));

      // Each day gets the difference of two rounded-down running totals, so the remainders spread
      // out and the sum is exact. With 98,100 blocks over 448 days, day 0 gets 218 and day 1 gets
      // 437 - 218 = 219. The last week shares 1,900 the same way: 271, 271, 272 and so on.
      // Rounding a plain average would miss kTotalBlocks.
      const int count = day < pastDays
                            ? (day + 1) * pastBlocks / pastDays - day * pastBlocks / pastDays
                            : (day - pastDays + 1) * kCurrentWeekBlocks / 7 -
                                  (day - pastDays) * kCurrentWeekBlocks / 7;
      // serial runs on across days while k restarts, so serial gives unique ids from blk-0 to
      // blk-99999 and k gives the place within a day.
      for (int k = 0; k < count; ++k, ++serial) {
        DateTime start;
        DateTime end;
        QString title;
        QString category;
        if (k < 2) {
          // The managed night: midnight to 07:00, and 23:00 to midnight.
          start = k == 0 ? date : DateTime::local(date.year(), date.month(), date.day(), 23);
          end = k == 0 ? DateTime::local(date.year(), date.month(), date.day(), 7)
                       : PlannerDateUtils::localMidnightPlusDays(date, 1);
          title = QStringLiteral("Sleep");
          category = QStringLiteral("_managed_sleep_");
        } else {
          // Slots are quarter hours since midnight. 7 and 60 share no factor, so 60 successive k
          // values visit every slot before one repeats. On day 0, k = 2 gives 28 + 14 = 42, which
          // is 10:30, and a length of 45 minutes.
          const int slot = 28 + (k * 7 + day) % 60;  // 07:00 to 22:00
          // Every 40th serial that lands here lasts three hours, the others 15 to 60 minutes. A
          // long block that starts after 21:00 ends on the next day.
          const int minutes = serial % 40 == 0 ? 180 : 15 * (1 + (k + day) % 4);
          start = DateTime::local(date.year(), date.month(), date.day(), slot / 4, (slot % 4) * 15);
          end = start.addMinutes(minutes);
          title = text(kTitles[serial % kTitleCount]) + QStringLiteral(" #%1").arg(serial);
          category = text(kCategories[serial % 7]);
        }
        const QString startText = PlannerRules::instantText(start);
        // The start text is passed twice more as the created and updated stamps, so those follow
        // the block's own time rather than `now`.
        auto values = LocalTimeBlocksCompanion::insert(
            QStringLiteral("blk-%1").arg(serial), startText, PlannerRules::instantText(end),
            start.millisecondsSinceEpoch(), end.millisecondsSinceEpoch(), startText, startText,
            title, category, std::int64_t(1 + serial % 4),
            serial % 97 == 0 ? QString::fromLatin1(PlannerRules::kDeletedStatus)
                             : text(kStatuses[serial % 7]));
        if (serial % 5 == 0) {
          values.notes = std::optional<QString>(
              QStringLiteral("Agenda and follow-up items for %1").arg(title));
        }
        tx.insert(blocks, values);
      }
    }
  };
  test::wait(db->transaction(body), 600'000);
  LocalPlannerRepository store(db);
  Json settings = Json::object();
  settings["visibleStartHour"] = 5;
  settings["visibleEndHour"] = 23;
  test::wait(store.saveUserSettings(settings));
  // Closed before returning because copyInto renames and copies this one file; anything SQLite
  // still kept beside an open database would be left behind.
  test::wait(db->close());
}

QString ScaleFixture::copyInto(const QString& cacheFolder, const QString& folder) {
  // Makes the C library read TZ again, so a value set since the process started counts for the
  // local times below.
  tzset();
  // A slash would be taken as a folder separator, so Europe/Berlin becomes Europe_Berlin in the
  // file name.
  const QString zone =
      QString::fromLatin1(qgetenv("TZ")).replace(QLatin1Char('/'), QLatin1Char('_'));
  const QString cached = QDir(cacheFolder)
                             .filePath(QStringLiteral("scale-fixture-v%1-%2.sqlite")
                                           .arg(kVersion)
                                           .arg(zone.isEmpty() ? QStringLiteral("local") : zone));
  if (!QFileInfo::exists(cached)) {
    QDir().mkpath(cacheFolder);
    // Built under another name and renamed only when complete, so an interrupted build never
    // passes for a cached fixture. Its leftover is removed before the next attempt.
    const QString building = cached + QStringLiteral(".building");
    QFile::remove(building);
    build(building);
    if (!QFile::rename(building, cached)) throw std::runtime_error("fixture: rename failed");
  }
  const QString copy = QDir(folder).filePath(QString::fromLatin1(AppDatabase::fileName));
  // QFile::copy refuses to overwrite, so a copy from an earlier run has to go first.
  QFile::remove(copy);
  if (!QFile::copy(cached, copy)) throw std::runtime_error("fixture: copy failed");
  // QFile::copy carries the permissions over, so without this a read-only cached file would yield
  // a database the caller could not write.
  QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
  return copy;
}

double residentMb() {
  QFile status(QStringLiteral("/proc/self/status"));
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:"))
      return line.mid(6).trimmed().split(' ').front().toDouble() / 1024;
  }
  return 0;
}

}  // namespace vt::bench
