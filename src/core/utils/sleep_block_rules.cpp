/*
 * Decides which blocks count as sleep, how long a day's sleep was, and when to wake or go to bed.
 * Blocks fall into three groups: managed sleep, legacy sleep recognised by category and default
 * title, and everything else. The duplicate check feeds the day's total, so a night recorded in
 * both forms is counted once. Hours and dates are read from local start times, while durations
 * come from the instants themselves.
 */
#include "core/utils/sleep_block_rules.h"

#include "core/utils/format_error.h"
#include "core/utils/planner_date_utils.h"
#include "core/utils/slot_utils.h"

#include <QRegularExpression>

#include <cmath>

namespace vt {

namespace {

int localHour(const PlannerTimeBlock& block) { return block.startAt.toLocal().hour(); }

qint64 wholeMinutes(const PlannerTimeBlock& block) {
  // Seconds are dropped per block, so two blocks of 90 seconds add up to 2 minutes, not 3.
  return block.endAt.microsecondsSince(block.startAt) / 60'000'000;
}

std::optional<qint64> parseInteger(const QString& text) {
  // The pattern is needed because toLongLong alone would accept surrounding spaces; its ok flag
  // then catches values too large for 64 bits.
  static const QRegularExpression integer(QStringLiteral("^[+-]?\\d+$"));
  if (!integer.match(text).hasMatch()) return std::nullopt;
  bool ok = false;
  const qint64 value = text.toLongLong(&ok);
  if (!ok) return std::nullopt;
  return value;
}

QString twoDigits(qint64 value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

}  // namespace

bool isManagedSleepCategory(const QString& category) {
  return category == QLatin1String(kManagedSleepCategory) ||
         category == QLatin1String(kAutoSleepCategory);
}

bool isManagedSleepBlock(const PlannerTimeBlock& block) {
  return isManagedSleepCategory(block.category);
}

bool isRealScheduleBlock(const QString& category) {
  return category != QLatin1String(kSleepCategory) && !isManagedSleepCategory(category);
}

bool isDefaultMoonSleepTitle(const QString& title) {
  const QString t = title.trimmed().toLower();
  return t == QLatin1String("sleep") || t == QStringLiteral("수면");
}

bool isLegacyMoonSleepBlock(const PlannerTimeBlock& block) {
  return block.category == QLatin1String(kSleepCategory) && isDefaultMoonSleepTitle(block.title);
}

bool hasMoonManagedSleepOnDay(const std::vector<PlannerTimeBlock>& blocks) {
  for (const auto& b : blocks) {
    if (isManagedSleepBlock(b)) return true;
    // The hour limit keeps an afternoon nap with a default title from passing as the night's
    // sleep.
    if (isLegacyMoonSleepBlock(b) && localHour(b) < 5) return true;
  }
  return false;
}

bool shouldHideDuplicateLegacyMoonBlock(const PlannerTimeBlock& block,
                                        const std::vector<PlannerTimeBlock>& blocks) {
  if (!isLegacyMoonSleepBlock(block)) return false;
  const QDate date = block.startAt.toLocal().date();
  for (const auto& o : blocks) {
    if (!isManagedSleepBlock(o)) continue;
    if (o.startAt.toLocal().date() != date) continue;
    // Both comparisons are strict, so blocks that merely touch, one ending at 03:00 and the other
    // starting then, do not overlap.
    if (block.startAt.isBefore(o.endAt) && o.startAt.isBefore(block.endAt)) return true;
  }
  return false;
}

double totalSleepMinutesForDay(const std::vector<PlannerTimeBlock>& blocks,
                               std::optional<double> fallbackHours) {
  std::vector<PlannerTimeBlock> visible;
  for (const auto& b : blocks) {
    // Each block is checked against the full list, so the outcome does not depend on the order of
    // the blocks.
    if (!shouldHideDuplicateLegacyMoonBlock(b, blocks)) visible.push_back(b);
  }
  double managed = 0;
  double other = 0;
  for (const auto& b : visible) {
    if (isManagedSleepBlock(b)) managed += static_cast<double>(wholeMinutes(b));
    // The categories differ, so no block is added to both sums.
    if (b.category == QLatin1String(kSleepCategory)) other += static_cast<double>(wholeMinutes(b));
  }
  // A managed block of zero length still blocks the fallback, as does a legacy block at 02:00. A
  // 30-minute nap at 14:00 does not: with a fallback of 7 hours the total is 420 + 30 = 450.
  if (!(managed > 0) && !hasMoonManagedSleepOnDay(visible)) {
    managed = fallbackHours.value_or(0.0) * 60.0;
  }
  return managed + other;
}

QString bedtimeFromWakeAndSleepHours(const QString& wakeTime, double sleepHours) {
  const QStringList parts = wakeTime.split(QLatin1Char(':'));
  std::vector<qint64> numbers;
  // Every part must parse, even those after the minutes, which are not used afterwards.
  for (const QString& part : parts) {
    auto n = parseInteger(part);
    if (!n) throw FormatError(QStringLiteral("Invalid time of day: ") + wakeTime);
    numbers.push_back(*n);
  }
  if (numbers.size() < 2) throw FormatError(QStringLiteral("Invalid time of day: ") + wakeTime);
  qint64 t = numbers[0] * 60 + numbers[1] - static_cast<qint64>(std::round(sleepHours * 60.0));
  // The remainder of a negative number is negative in C++, hence the added day. Waking at 07:00
  // after 7.5 hours gives 420 - 450 = -30, which becomes 1410, or "23:30".
  t = ((t % 1440) + 1440) % 1440;
  return twoDigits(t / 60) + QLatin1Char(':') + twoDigits(t % 60);
}

QString resolveMoonSyncWakeTime(const std::optional<QString>& storedWakeTime,
                                const std::vector<PlannerTimeBlock>& dayBlocks) {
  if (!dayBlocks.empty()) {
    // Only the first block is looked at, so the caller's order matters; if it starts at 00:30 or
    // 14:00, the stored time is tried next, not the second block.
    const DateTime start = dayBlocks.front().startAt.toLocal();
    if (start.hour() >= 1 && start.hour() <= 12) {
      return twoDigits(start.hour()) + QLatin1Char(':') + twoDigits(start.minute());
    }
  }
  const QString fallback = QStringLiteral("07:00");
  if (!storedWakeTime) return fallback;
  const QStringList parts = storedWakeTime->split(QLatin1Char(':'));
  if (parts.size() < 2) return fallback;
  const auto hour = parseInteger(parts[0]);
  const auto minute = parseInteger(parts[1]);
  // The stored text is returned unchanged, so "7:05" is not padded to "07:05".
  if (hour && minute && *hour >= 1 && *hour <= 12) return *storedWakeTime;
  return fallback;
}

QStringList managedSleepBlockIdsToClear(const std::vector<PlannerTimeBlock>& previousDayBlocks,
                                        const std::vector<PlannerTimeBlock>& dayBlocks) {
  QStringList ids;
  for (const auto& b : previousDayBlocks) {
    // A night spans two dates, so noon splits it: here the previous day's evening is taken and its
    // own morning sleep stays.
    if ((isManagedSleepBlock(b) || isLegacyMoonSleepBlock(b)) && localHour(b) >= 12) {
      ids.append(b.blockId);
    }
  }
  for (const auto& b : dayBlocks) {
    // Legacy blocks are left alone in the morning part, unlike in the evening part.
    if (isManagedSleepBlock(b) && localHour(b) < 12) ids.append(b.blockId);
  }
  return ids;
}

std::vector<PlannerTimeBlock> blocksForLocalDay(const std::vector<PlannerTimeBlock>& blocks,
                                                const DateTime& day) {
  std::vector<PlannerTimeBlock> result;
  const QDate date = day.date();
  for (const auto& b : blocks) {
    if (b.startAt.toLocal().date() == date) result.push_back(b);
  }
  return result;
}

CategoryMinutes minutesByCategory(const std::vector<PlannerTimeBlock>& blocks,
                                  const DateTime& rangeStart, const DateTime& rangeEnd) {
  CategoryMinutes result;
  for (const auto& b : blocks) {
    if (isManagedSleepBlock(b)) continue;
    const qint64 m = overlapMinutes(b, rangeStart, rangeEnd);
    if (m < 1) continue;
    // A linear search over a vector keeps the categories in first-met order, which a sorted map
    // would lose.
    auto it = std::find_if(result.begin(), result.end(),
                           [&b](const auto& entry) { return entry.first == b.category; });
    if (it == result.end()) {
      result.emplace_back(b.category, static_cast<double>(m));
    } else {
      it->second += static_cast<double>(m);
    }
  }
  return result;
}

}  // namespace vt
