/*
 * Holds two versions of the list: the stored rows of the shown cycle and at most one edited list
 * waiting to be written. Each edit copies base(), changes the copy and passes it to schedule(),
 * which restarts the timer; flush() then hands the whole list to the writer.
 */
#include "features/twelve_plan/application/goal_todo_editor.h"

#include "features/cycle/domain/cycle_sheet_rules.h"

#include <QTimer>

namespace vt {

namespace {

// A missing or non-string text reads as empty, so malformed rows can still be drawn and edited.
QString textOf(const Json& row) {
  return row.contains("text") && row["text"].is_string()
             ? QString::fromStdString(row["text"].get<std::string>())
             : QString();
}

bool doneOf(const Json& row) {
  return row.contains("done") && row["done"].is_boolean() && row["done"].get<bool>();
}

}  // namespace

GoalTodoEditor::GoalTodoEditor(Writer writer, QObject* parent)
    : QObject(parent), writer_(std::move(writer)), timer_(new QTimer(this)) {
  timer_->setSingleShot(true);
  timer_->setInterval(kSaveDelay);
  connect(timer_, &QTimer::timeout, this, [this] { flush(); });
}

GoalTodoEditor::~GoalTodoEditor() {
  *alive_ = false;
  flush();
  timer_->stop();
}

void GoalTodoEditor::setCycle(const std::optional<PlannerCycle>& cycle) {
  // Only the shown rows are cleared; a waiting list stays and is still written to its own cycle.
  if (!cycle) {
    cycleId_.reset();
    stored_ = Json::array();
    emit changed();
    return;
  }
  cycleId_ = cycle->id;
  CycleSheetRules::PaddedRows padded =
      CycleSheetRules::padRows(cycle->goalTodos, kMinRows, Json{{"text", ""}, {"done", false}});
  stored_ = std::move(padded.rows);
  emit changed();
  // Skipped while an edit of this cycle waits, since that write carries the whole list and the
  // older stored rows must not compete with it.
  if (padded.changed && !(pendingCycleId_ && *pendingCycleId_ == cycle->id)) {
    std::weak_ptr<bool> alive = alive_;
    QTimer::singleShot(0, this, [this, alive, id = cycle->id, rows = stored_] {
      if (!alive.expired()) writer_(id, rows);
    });
  }
}

Json GoalTodoEditor::base() const {
  if (cycleId_ && pendingCycleId_ && *pendingCycleId_ == *cycleId_) return pendingRows_;
  return stored_;
}

Json GoalTodoEditor::rows() const { return cycleId_ ? base() : Json::array(); }

bool GoalTodoEditor::canDelete(int i) const {
  const Json list = rows();
  if (i < 0 || i >= static_cast<int>(list.size())) return false;
  return list.size() > static_cast<std::size_t>(kMinRows) ||
         !textOf(list[static_cast<std::size_t>(i)]).trimmed().isEmpty();
}

void GoalTodoEditor::setDone(const QString& id, bool done) {
  Json list = base();
  const int i = CycleSheetRules::indexOfId(list, id);
  if (!cycleId_ || i < 0) return;
  Json& row = list[static_cast<std::size_t>(i)];
  // The row is rebuilt from its three fields, so any other key in it is dropped.
  row = Json{{"id", id.toStdString()}, {"text", textOf(row).toStdString()}, {"done", done}};
  schedule(std::move(list));
}

void GoalTodoEditor::setText(const QString& id, const QString& text) {
  Json list = base();
  const int i = CycleSheetRules::indexOfId(list, id);
  if (!cycleId_ || i < 0) return;
  Json& row = list[static_cast<std::size_t>(i)];
  row = Json{{"id", id.toStdString()}, {"text", text.toStdString()}, {"done", doneOf(row)}};
  schedule(std::move(list));
}

void GoalTodoEditor::remove(const QString& id) {
  Json list = base();
  const int i = CycleSheetRules::indexOfId(list, id);
  if (!cycleId_ || i < 0) return;
  // This may leave fewer than kMinRows rows; setCycle() pads the list again when it comes back.
  list.erase(list.begin() + i);
  schedule(std::move(list));
}

void GoalTodoEditor::move(int from, int to) {
  if (!cycleId_) return;
  const Json list = base();
  Json moved = CycleSheetRules::moveRow(list, from, to);
  // A move that changes nothing causes no write.
  if (moved == list) return;
  schedule(std::move(moved));
}

void GoalTodoEditor::add() {
  if (!cycleId_) return;
  Json list = base();
  list.push_back(
      Json{{"id", CycleSheetRules::newRowId().toStdString()}, {"text", ""}, {"done", false}});
  schedule(std::move(list));
}

// Callers must have checked that a cycle is shown. There is room for one waiting list, so one for
// another cycle is written first. Restarting the timer merges a burst: edits at 0 and 300 ms give
// one write at 800 ms.
void GoalTodoEditor::schedule(Json rows) {
  if (pendingCycleId_ && *pendingCycleId_ != *cycleId_) flush();
  pendingCycleId_ = *cycleId_;
  pendingRows_ = std::move(rows);
  timer_->start();
  emit changed();
}

void GoalTodoEditor::flush() {
  if (!pendingCycleId_) return;
  const QString id = *pendingCycleId_;
  Json rows = std::move(pendingRows_);
  // Cleared before the writer runs, so a call back into flush() finds nothing to write twice.
  pendingCycleId_.reset();
  pendingRows_ = Json();
  timer_->stop();
  writer_(id, rows);
  if (!alive_ || !*alive_) return;
  // The drawn rows stay what was written until the stream brings the stored list back.
  if (cycleId_ && *cycleId_ == id) stored_ = std::move(rows);
}

}  // namespace vt
