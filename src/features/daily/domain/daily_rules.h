#pragma once

#include "core/utils/date_time.h"
#include "core/utils/row_status.h"
#include "data/models/planner_time_block.h"
#include "data/models/weekly_template_record.h"
#include "platform/json/json.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace vt::daily {

// The small rules of the daily page: labels, date steps, template rows, badges, sleep values.
// Pure functions of their arguments and the device's time zone; any thread.

// hour x 4 + minute / 15 of the local time (0..95).
[[nodiscard]] int slotOf(const DateTime& time);
// Local midnight of the Monday of the date's week.
[[nodiscard]] DateTime weekStartForDate(const DateTime& date);
// Local midnight `days` calendar days after the date (also across clock changes).
[[nodiscard]] DateTime addDays(const DateTime& date, int days);
// The date as year "-" two-digit month "-" two-digit day (2026-03-09).
[[nodiscard]] QString dateLabel(const DateTime& date);
// The start of the cycle that holds the date.
[[nodiscard]] DateTime cycleStartFor(const DateTime& date);
// True when both values show the same local calendar date.
[[nodiscard]] bool sameLocalDay(const DateTime& a, const DateTime& b);
// The wall-clock time of `slot` on the date's calendar day (slot 96 is the next midnight).
[[nodiscard]] DateTime slotTime(const DateTime& day, int slot);

// The local wall-clock time `hour`:`minute` on the date's calendar day.
[[nodiscard]] DateTime atTime(const DateTime& day, int hour, int minute);

// "09:15" for slot 37 (slotCount of 24 and more wrap to the next day's hours).
[[nodiscard]] QString slotLabel(int slot);
// The hour label of a row: the hour (unpadded, minus 24 from 24 on) on whole hours, else empty.
[[nodiscard]] QString hourLabel(int slot);
// Hours rounded to quarters, up to two decimals without trailing zeros, + "h" (7.25h, 8h).
[[nodiscard]] QString formatSleepHours(double hours);
// "15m", "1h", "1h 15m".
[[nodiscard]] QString durationLabel(int slotCount);
// Hours with one decimal + "h" (8.0h).
[[nodiscard]] QString oneDecimalHours(double hours);
// "HH:mm" of the hour and minute.
[[nodiscard]] QString timeText(int hour, int minute);
// The hour and minute of "HH:mm"; none unless it is two integers joined by ":".
[[nodiscard]] std::optional<std::pair<int, int>> parseTimeText(const QString& text);

// The tile colour of a category key (blue grey 0xFF607D8B for keys outside the table).
[[nodiscard]] QColor categoryColor(const QString& category);

// The rows of a template section, normalised, padded and cut to `count`.
[[nodiscard]] SectionRows sectionItems(const Json& tmpl, const QString& key, int count);
// The row statuses' importance and symbols: isImportantStatus and statusSymbol (row_status.h).
// The menu label of a status in the page language.
[[nodiscard]] QString statusLabel(const QString& status, bool korean);
// The seven statuses in menu order.
[[nodiscard]] const QStringList& menuStatuses();

// "P1" when the trimmed title equals the day's Focus text, "P2"/"P3" when it equals the first or
// second important Actions row; empty otherwise. `weekday` is 1 (Monday) to 7.
[[nodiscard]] QString priorityBadge(const PlannerTimeBlock& block, const Json& tmpl, int weekday);

// The titles a weekday's badges go to, read from the template once for many blocks:
// badgeFor(title) gives what priorityBadge gives a block with that title.
struct BadgeTitles {
  QString focus;                   // the Focus text, trimmed
  std::vector<QString> important;  // the important Actions rows' texts, trimmed, in order
  [[nodiscard]] QString badgeFor(const QString& title) const;
};
[[nodiscard]] BadgeTitles badgeTitles(const Json& tmpl, int weekday);

// The daily category keys of the block dialogs with their names, in order.
struct DialogCategory {
  const char* key;
  const char* name;
};
[[nodiscard]] const std::vector<DialogCategory>& dialogCategories();

// The chart's seven labels for the days D-6..D: "M/d", the last with "\nToday".
[[nodiscard]] QStringList chartLabels(const DateTime& day);

// The sleep card's night from its two times: minutes from the bedtime (on the day before when its
// hour is 12 or more) to the wake time on `day`, / 60; negative when a same-day bedtime lies after
// the wake time. 0 when a text does not parse.
[[nodiscard]] double nightFromTimes(const QString& bedtime, const QString& wakeTime,
                                    const DateTime& day);
// Hours of the blocks of category exactly "sleep" starting on `day` (whole minutes each).
[[nodiscard]] double napHours(const std::vector<PlannerTimeBlock>& blocks, const DateTime& day);

// A new habit id: "[#" + five lowercase hexadecimal digits + "]".
[[nodiscard]] QString newHabitId();

}  // namespace vt::daily
