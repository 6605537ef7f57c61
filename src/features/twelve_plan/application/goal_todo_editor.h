#pragma once

#include "data/models/planner_cycle.h"
#include "platform/json/json.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class QTimer;

namespace vt {

// The goal to-do list of a cycle as the plan page edits it: rows {"id", "text", "done"}, at
// least three, written to the cycle kSaveDelay after the last change of a burst.
//
// Every change is applied to the waiting list when one waits for the same cycle (rows matched by
// id), else to the rows as drawn, so a text edit followed by a tick within the delay keeps
// both. The rows drawn are the waiting list while it waits, else the stored list made ready
// (ids added, padded); a stored list that needed that is written back once, at once, on a later
// turn of the event loop. A waiting list keeps its cycle: moving to another cycle does not drop
// it. Destroying the editor writes a waiting list at once. Qt Core only; UI thread.
class GoalTodoEditor : public QObject {
  Q_OBJECT

 public:
  static constexpr std::chrono::milliseconds kSaveDelay{500};
  static constexpr int kMinRows = 3;

  // Starts the write of a whole list (not awaited; failures are the writer's to route).
  using Writer = std::function<void(const QString& cycleId, const Json& todos)>;

  explicit GoalTodoEditor(Writer writer, QObject* parent = nullptr);
  ~GoalTodoEditor() override;

  // A new value of the shown cycle (none: no cycle known; the card is hidden).
  void setCycle(const std::optional<PlannerCycle>& cycle);
  [[nodiscard]] const std::optional<QString>& cycleId() const { return cycleId_; }

  // The rows to draw, empty while no cycle is known.
  [[nodiscard]] Json rows() const;
  // Whether row `i` of rows() shows its delete button: more than three rows, or a text that is
  // not blank.
  [[nodiscard]] bool canDelete(int i) const;

  void setDone(const QString& id, bool done);
  void setText(const QString& id, const QString& text);
  void remove(const QString& id);
  // Positions in rows(); `to` counts positions before the removal.
  void move(int from, int to);
  void add();

  [[nodiscard]] bool pending() const { return pendingCycleId_.has_value(); }
  // Writes the waiting list now, if any.
  void flush();

 signals:
  // rows() changed.
  void changed();

 private:
  [[nodiscard]] Json base() const;
  void schedule(Json rows);

  Writer writer_;
  QTimer* timer_;
  std::optional<QString> cycleId_;
  Json stored_ = Json::array();  // the shown cycle's rows made ready
  std::optional<QString> pendingCycleId_;
  Json pendingRows_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vt
