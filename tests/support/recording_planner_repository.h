/*
 * Puts a recorder between the planner screens and a real local store. Each override appends what
 * it was given to one shared list, then passes the call to the forwarding base class; with
 * dropWrites set, the writing overrides stop after recording. The fixture builds the chain from
 * folder to database, local store and recorder, and closes the database before the folder is
 * removed.
 */
#pragma once

// A real local store in a temporary folder behind a repository that records the cycle,
// template and settings calls the planner screens make, in order.

#include "data/local/app_database.h"
#include "data/repositories/forwarding_planner_repository.h"
#include "data/repositories/local_planner_repository.h"
#include "platform/prefs/shared_preferences.h"
#include "tests/support/wait.h"

#include "core/utils/planner_date_utils.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace vt::test {

struct RecordedCall {
  QString op;    // the operation's name
  QString key;   // cycle id, section key or cycle index
  Json value;    // the list, map or text written
  QString week;  // the week's date key, when the call has one
};

// Operations without an override here still reach the wrapped store but leave no entry in the
// list.
class RecordingPlannerRepository final : public ForwardingPlannerRepository {
 public:
  using ForwardingPlannerRepository::ForwardingPlannerRepository;

  std::vector<RecordedCall> calls;
  // When set, writes are recorded and dropped (as the read-only demo store does).
  bool dropWrites = false;

  // Returns copies in call order, so the result stays valid while later calls grow the list.
  [[nodiscard]] std::vector<RecordedCall> callsOf(const QString& op) const {
    std::vector<RecordedCall> out;
    for (const auto& c : calls)
      if (c.op == op) out.push_back(c);
    return out;
  }

  // A read, so it is forwarded even when dropWrites is set.
  Stream<std::optional<PlannerCycle>> watchCycleByIndex(int cycleIndex) override {
    calls.push_back({QStringLiteral("watchCycleByIndex"), QString::number(cycleIndex), {}, {}});
    return ForwardingPlannerRepository::watchCycleByIndex(cycleIndex);
  }
  QCoro::Task<> ensureCycleExists(int cycleIndex, DateTime startDate) override {
    // QCoro tasks start running when called, so the entry is in the list before the caller awaits
    // the result. The start date goes into value as a date key, and week stays empty.
    calls.push_back({QStringLiteral("ensureCycleExists"),
                     QString::number(cycleIndex),
                     Json(PlannerDateUtilsKey(startDate).toStdString()),
                     {}});
    if (dropWrites) co_return;
    co_await ForwardingPlannerRepository::ensureCycleExists(cycleIndex, startDate);
  }
  QCoro::Task<> saveCycleGoal(QString cycleId, QString goal) override {
    calls.push_back({QStringLiteral("saveCycleGoal"), cycleId, Json(goal.toStdString()), {}});
    if (dropWrites) co_return;
    co_await ForwardingPlannerRepository::saveCycleGoal(cycleId, goal);
  }
  QCoro::Task<> saveCycleGoalTodos(QString cycleId, Json todos) override {
    calls.push_back({QStringLiteral("saveCycleGoalTodos"), cycleId, todos, {}});
    if (dropWrites) co_return;
    co_await ForwardingPlannerRepository::saveCycleGoalTodos(cycleId, std::move(todos));
  }
  QCoro::Task<> saveCycleHabitItems(QString cycleId, Json items) override {
    calls.push_back({QStringLiteral("saveCycleHabitItems"), cycleId, items, {}});
    if (dropWrites) co_return;
    co_await ForwardingPlannerRepository::saveCycleHabitItems(cycleId, std::move(items));
  }
  QCoro::Task<> saveWeeklyTemplateSection(SectionRows items, QString key,
                                          DateTime weekStart) override {
    // The rows are gathered into one JSON array so that value holds the whole section, in order,
    // before items is moved away.
    Json rows = Json::array();
    for (const auto& r : items) rows.push_back(r);
    calls.push_back(
        {QStringLiteral("saveWeeklyTemplateSection"), key, rows, PlannerDateUtilsKey(weekStart)});
    if (dropWrites) co_return;
    co_await ForwardingPlannerRepository::saveWeeklyTemplateSection(std::move(items), key,
                                                                    weekStart);
  }
  QCoro::Task<> saveUserSettings(Json settings) override {
    calls.push_back({QStringLiteral("saveUserSettings"), {}, settings, {}});
    if (dropWrites) co_return;
    co_await ForwardingPlannerRepository::saveUserSettings(std::move(settings));
  }

 private:
  // Pads month and day to two digits, so 9 March 2026 gives "2026-03-09" and keys can be compared
  // as text.
  static QString PlannerDateUtilsKey(const DateTime& t) {
    return QStringLiteral("%1-%2-%3")
        .arg(t.year())
        .arg(t.month(), 2, 10, QLatin1Char('0'))
        .arg(t.day(), 2, 10, QLatin1Char('0'));
  }
};

// The local store, the recording repository over it and a preference store.
struct PlannerFixture {
  // Declaring the deleted copy constructor suppresses the implicit default one, so it is requested
  // here. Copying is barred because each fixture closes its own database.
  PlannerFixture() = default;
  PlannerFixture(const PlannerFixture&) = delete;
  PlannerFixture& operator=(const PlannerFixture&) = delete;
  // Runs before any member is destroyed, so the database is closed while its folder still exists.
  ~PlannerFixture() { closeWhenSettled(*db); }

  // Members are initialised in this order and destroyed in reverse: dir must stay first, since the
  // database and preference paths come from it and it has to outlive their users.
  QTemporaryDir dir;
  std::shared_ptr<AppDatabase> db =
      std::make_shared<AppDatabase>(AppDatabase::openConnectionAt(dir.filePath("vantrel.sqlite")));
  std::shared_ptr<LocalPlannerRepository> local = std::make_shared<LocalPlannerRepository>(db);
  std::shared_ptr<RecordingPlannerRepository> repo =
      std::make_shared<RecordingPlannerRepository>(local);
  std::shared_ptr<SharedPreferences> prefs =
      wait(SharedPreferences::open(dir.filePath("prefs.json")));

  [[nodiscard]] std::shared_ptr<PlannerRepositoryInterface> repository() const { return repo; }
};

}  // namespace vt::test
