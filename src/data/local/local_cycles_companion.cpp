/*
 * Builds the set of column values for a cycle row and lists it for SQL or as text. insert() takes
 * the required columns as plain values, which makes them present, and passes the optional ones on
 * as they came. toColumns() then pairs the entries with their SQL names, and toString() shows them
 * under their field names.
 */
#include "data/local/local_cycles_companion.h"

#include "platform/sql/row_support.h"

#include <utility>

namespace vt {

// The parameters are not in column order: the required ones come first and title follows
// updatedAt. Four of the required texts stand side by side, so swapping two of them still
// compiles.
LocalCyclesCompanion LocalCyclesCompanion::insert(
    const QString& id, std::int64_t cycleIndex, const QString& startDate, const QString& endDate,
    const QString& createdAt, const QString& updatedAt, sql::Value<QString> title,
    sql::Value<QString> status, sql::Value<QString> goal, sql::Value<QString> goalTodos,
    sql::Value<QString> habitItems) {
  LocalCyclesCompanion values;
  values.id = id;
  values.cycleIndex = cycleIndex;
  values.title = std::move(title);
  values.startDate = startDate;
  values.endDate = endDate;
  values.status = std::move(status);
  values.goal = std::move(goal);
  values.goalTodos = std::move(goalTodos);
  values.habitItems = std::move(habitItems);
  values.createdAt = createdAt;
  values.updatedAt = updatedAt;
  return values;
}

sql::ColumnValues LocalCyclesCompanion::toColumns() const {
  sql::ColumnValues out;
  // Room for the eleven columns and rowid. This is capacity only: a set from insert() with just
  // its required arguments yields six entries, id, cycle_index, start_date, end_date, created_at
  // and updated_at.
  out.reserve(12);
  sql::appendEntry(out, "id", id);
  sql::appendEntry(out, "cycle_index", cycleIndex);
  sql::appendEntry(out, "title", title);
  sql::appendEntry(out, "start_date", startDate);
  sql::appendEntry(out, "end_date", endDate);
  sql::appendEntry(out, "status", status);
  sql::appendEntry(out, "goal", goal);
  sql::appendEntry(out, "goal_todos", goalTodos);
  sql::appendEntry(out, "habit_items", habitItems);
  sql::appendEntry(out, "created_at", createdAt);
  sql::appendEntry(out, "updated_at", updatedAt);
  // insert() does not set rowid, so it is listed only when a caller filled it in directly.
  sql::appendEntry(out, "rowid", rowid);
  return out;
}

QString LocalCyclesCompanion::toString() const {
  return QStringLiteral("LocalCyclesCompanion(") + QStringLiteral("id: ") + sql::entryText(id) +
         QStringLiteral(", cycleIndex: ") + sql::entryText(cycleIndex) +
         QStringLiteral(", title: ") + sql::entryText(title) + QStringLiteral(", startDate: ") +
         sql::entryText(startDate) + QStringLiteral(", endDate: ") + sql::entryText(endDate) +
         QStringLiteral(", status: ") + sql::entryText(status) + QStringLiteral(", goal: ") +
         sql::entryText(goal) + QStringLiteral(", goalTodos: ") + sql::entryText(goalTodos) +
         QStringLiteral(", habitItems: ") + sql::entryText(habitItems) +
         QStringLiteral(", createdAt: ") + sql::entryText(createdAt) +
         QStringLiteral(", updatedAt: ") + sql::entryText(updatedAt) + QStringLiteral(", rowid: ") +
         sql::entryText(rowid) + QStringLiteral(")");
}

}  // namespace vt
