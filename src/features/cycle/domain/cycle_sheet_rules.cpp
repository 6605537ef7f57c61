/*
 * Works out a cycle's labels, week numbers and editable row lists from a start date or stored
 * JSON. Day steps go through the calendar helpers of PlannerDateUtils, not through fixed spans of
 * hours. The list functions return new lists and leave their input alone; habitRows() is padRows()
 * with a fixed minimum and blank row, and padRows() takes its ids from newRowId().
 */
#include "features/cycle/domain/cycle_sheet_rules.h"

#include "core/utils/planner_date_utils.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <cmath>

namespace vt {

QString CycleSheetRules::dateLabel(const DateTime& day) {
  return QStringLiteral("%1/%2").arg(day.month()).arg(day.day());
}

QString CycleSheetRules::cycleTitle(const DateTime& cycleStart) {
  const int year = cycleStart.year();
  const DateTime jan1 = DateTime::local(year, 1, 1);
  // weekday() counts from Monday = 1, so a Wednesday (3) steps back two days. For a start on 31
  // March 2025 the anchor is 30 December 2024, 91 days earlier: c is 1 and the title "2025 Cycle
  // 2".
  const DateTime anchor = PlannerDateUtils::localMidnightPlusDays(jan1, -(jan1.weekday() - 1));
  const qint64 days = PlannerDateUtils::calendarDaysBetween(anchor, cycleStart);
  const auto c = static_cast<qint64>(std::floor(static_cast<double>(days) / 91.0));
  if (c < 0) return QStringLiteral("%1 Cycle 4").arg(year - 1);
  return QStringLiteral("%1 Cycle %2").arg(year).arg(c + 1);
}

QString CycleSheetRules::rangeLine(const DateTime& cycleStart) {
  return dateLabel(cycleStart) + QStringLiteral(" \u2013 ") +
         dateLabel(PlannerDateUtils::localMidnightPlusDays(cycleStart, kRangeDays));
}

int CycleSheetRules::weekOfCycle(const DateTime& cycleStart, const DateTime& today) {
  const DateTime date = PlannerDateUtils::toLocalCalendarDate(today);
  const DateTime monday = PlannerDateUtils::localMidnightPlusDays(date, -(date.weekday() - 1));
  const qint64 days = PlannerDateUtils::calendarDaysBetween(cycleStart, monday);
  // The Monday of week 13 is day 84 (84 / 7 + 1 = 13); the next one, day 91, is past kRangeDays.
  if (days < 0 || days > kRangeDays) return -1;
  return static_cast<int>(days / 7) + 1;
}

QString CycleSheetRules::weekLine(int week) { return QStringLiteral("W%1 / 13").arg(week); }

DateTime CycleSheetRules::weekStartAt(const DateTime& cycleStart, int i) {
  return PlannerDateUtils::localMidnightPlusDays(cycleStart, 7 * i);
}

QString CycleSheetRules::newRowId() {
  // The bound is exclusive, so the largest value is 0xfffff and five digits hold it.
  const quint32 n = QRandomGenerator::global()->bounded(1u << 20);
  return QStringLiteral("[#%1]").arg(n, 5, 16, QLatin1Char('0'));
}

bool CycleSheetRules::isRowId(const QString& id) {
  static const QRegularExpression form(QStringLiteral("^\\[#[0-9a-f]{5}\\]$"));
  return form.match(id).hasMatch();
}

CycleSheetRules::PaddedRows CycleSheetRules::padRows(const Json& stored, int minimum,
                                                     const Json& blank) {
  PaddedRows out;
  const Json list = stored.is_array() ? stored : Json::array();
  for (const Json& element : list) {
    if (!element.is_object()) continue;
    Json row = element;
    if (!row.contains("id") || row["id"].is_null()) {
      row["id"] = newRowId().toStdString();
      out.changed = true;
    }
    out.rows.push_back(std::move(row));
  }
  while (static_cast<int>(out.rows.size()) < minimum) {
    Json row = Json::object();
    row["id"] = newRowId().toStdString();
    // Runs after the id is set, so an "id" in `blank` would replace the new one.
    for (auto it = blank.begin(); it != blank.end(); ++it) row[it.key()] = it.value();
    out.rows.push_back(std::move(row));
    out.changed = true;
  }
  // Catches elements skipped above when no padding followed: six stored with one not an object
  // leave five rows, enough for a minimum of 5.
  if (out.rows.size() != list.size()) out.changed = true;
  return out;
}

CycleSheetRules::PaddedRows CycleSheetRules::habitRows(const Json& stored) {
  return padRows(stored, kMinHabitRows, Json{{"text", ""}});
}

Json CycleSheetRules::moveRow(const Json& rows, int from, int to) {
  const int size = static_cast<int>(rows.size());
  if (!rows.is_array() || from < 0 || from >= size || to < 0 || to > size) return rows;
  Json out = rows;
  Json moved = out[static_cast<std::size_t>(from)];
  out.erase(out.begin() + from);
  // Erasing shifts later rows up by one. Moving 1 to 3 in a b c d leaves a c d and inserts at 2: a
  // c b d.
  const int at = from < to ? to - 1 : to;
  out.insert(out.begin() + at, std::move(moved));
  return out;
}

int CycleSheetRules::indexOfId(const Json& rows, const QString& id) {
  if (!rows.is_array()) return -1;
  const std::string key = id.toStdString();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Json& row = rows[i];
    if (row.is_object() && row.contains("id") && row["id"].is_string() &&
        row["id"].get<std::string>() == key)
      return static_cast<int>(i);
  }
  return -1;
}

}  // namespace vt
