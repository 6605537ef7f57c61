#pragma once

#include "core/utils/date_time.h"
#include "platform/json/json.h"

#include <QString>

namespace vt {

// Texts and numbers shared by the cycle page and the twelve-week plan page. Pure; any thread.
class CycleSheetRules {
 public:
  CycleSheetRules() = delete;

  static constexpr int kWeeks = 13;
  // Days from a cycle's first day to its last.
  static constexpr int kRangeDays = 90;

  // Month "/" day, both unpadded ("3/9").
  [[nodiscard]] static QString dateLabel(const DateTime& day);

  // "<year> Cycle <n>": n counts 91-day steps from the Monday on or before 1 January of the
  // start's year, plus 1; a start before that Monday gives "<year - 1> Cycle 4".
  [[nodiscard]] static QString cycleTitle(const DateTime& cycleStart);

  // "<first day> – <last day>" of the cycle (date labels, an en dash between blanks).
  [[nodiscard]] static QString rangeLine(const DateTime& cycleStart);

  // Today's week (1..13) within the cycle starting at `cycleStart`, or -1 when the Monday of
  // `today`'s week lies outside the cycle's 91 days.
  [[nodiscard]] static int weekOfCycle(const DateTime& cycleStart, const DateTime& today);

  // "W<week> / 13".
  [[nodiscard]] static QString weekLine(int week);

  // Local midnight of the first day of week i (0..12) of the cycle.
  [[nodiscard]] static DateTime weekStartAt(const DateTime& cycleStart, int i);

  // A fresh row id: "[#" + five lowercase hexadecimal digits + "]" of a random 20-bit number.
  [[nodiscard]] static QString newRowId();
  // Whether `id` has that form.
  [[nodiscard]] static bool isRowId(const QString& id);

  // A stored list made ready to show: every map element copied (others left out), an element
  // without an "id" (or with a null one) given a new id, then padded to `minimum` rows with
  // `blank` plus a new id. `changed` is set when an id was added, a row appended or an element
  // left out: the shown list then differs from the stored one and is written back.
  struct PaddedRows {
    Json rows = Json::array();
    bool changed = false;
  };
  [[nodiscard]] static PaddedRows padRows(const Json& stored, int minimum, const Json& blank);

  // The cycle page's habit rows: at least 5, a blank row is {"id", "text": ""}.
  static constexpr int kMinHabitRows = 5;
  [[nodiscard]] static PaddedRows habitRows(const Json& stored);

  // Moves the row at `from` to `to`, where `to` counts positions before the removal (a drop
  // below the last row is `to` = size): removed and inserted at to - 1 when from < to, else at
  // to. Out-of-range positions leave the list as it is.
  [[nodiscard]] static Json moveRow(const Json& rows, int from, int to);

  // The position of the row whose "id" is `id`, or -1.
  [[nodiscard]] static int indexOfId(const Json& rows, const QString& id);
};

}  // namespace vt
