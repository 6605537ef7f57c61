#pragma once

#include "core/utils/date_time.h"
#include "data/models/planner_cycle.h"
#include "data/repositories/planner_repository_interface.h"
#include "features/twelve_plan/application/goal_todo_editor.h"
#include "platform/async/stream.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace vt {

// The state of the twelve-week plan page: the shown cycle (the one containing today at first),
// its record and goal to-dos, and the weekly templates of its 13 weeks, each followed live; the
// week texts (ONE THING, three sub-goals, seven day focus texts) and their whole-list writes.
// The cycle index always follows the shown start, so one cycle's goal and to-dos stay in one
// record. Qt Core only; the page renders it. UI thread.
class TwelvePlanController : public QObject {
  Q_OBJECT

 public:
  struct Dependencies {
    // The current repository, read at each listen and write.
    std::function<std::shared_ptr<PlannerRepositoryInterface>()> repository;
  };

  explicit TwelvePlanController(Dependencies deps, QObject* parent = nullptr);
  ~TwelvePlanController() override;

  // Listens to the cycle and its 13 weeks.
  void start();

  [[nodiscard]] const DateTime& cycleStart() const { return cycleStart_; }
  [[nodiscard]] int currentWeek() const { return currentWeek_; }
  [[nodiscard]] int cycleIndex() const { return cycleIndex_; }
  [[nodiscard]] const std::optional<PlannerCycle>& cycle() const { return cycle_; }
  [[nodiscard]] QString title() const;
  [[nodiscard]] QString rangeLine() const;
  [[nodiscard]] QString weekLine() const;  // empty while today is outside the cycle
  // Steps 91 days back (-1) or forward (+1); listens anew.
  void moveCycle(int delta);

  [[nodiscard]] DateTime weekStart(int i) const;
  [[nodiscard]] DateTime dayOf(int i, int day) const;  // day 1 (Monday)..7
  [[nodiscard]] bool isCurrentWeek(int i) const { return currentWeek_ == i + 1; }
  [[nodiscard]] static bool isToday(const DateTime& day);

  // The week's template (an empty map before its first value).
  [[nodiscard]] Json weekTemplate(int i) const;
  [[nodiscard]] QString oneThing(int i) const;
  // Always three texts.
  [[nodiscard]] QStringList subGoals(int i) const;
  [[nodiscard]] QString dayFocus(int i, int day) const;

  // Whole-list writes, completed when stored; failures reach the caller.
  [[nodiscard]] QCoro::Task<> saveOneThing(int i, QString text);
  // Sub-goal k becomes `text`; the other two as shown; exactly three rows are written.
  [[nodiscard]] QCoro::Task<> saveSubGoal(int i, int k, QString text);
  [[nodiscard]] QCoro::Task<> saveDayFocus(int i, int day, QString text);
  // Nothing while no cycle is known.
  [[nodiscard]] QCoro::Task<> saveGoal(QString text);

  [[nodiscard]] GoalTodoEditor& todos() { return *todos_; }

 signals:
  // The cycle, its position or any week's template changed.
  void changed();

 private:
  void subscribeCycle();
  void subscribeTemplates();
  QCoro::Task<> saveRows(int i, QString key, SectionRows rows);

  Dependencies deps_;
  DateTime cycleStart_;
  int currentWeek_ = -1;
  int cycleIndex_ = 0;
  std::optional<PlannerCycle> cycle_;
  Subscription cycleSub_;
  std::vector<Subscription> templateSubs_;
  std::map<QString, Json> templates_;
  GoalTodoEditor* todos_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vt
