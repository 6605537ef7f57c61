/*
 * Cuts time blocks into per-day pieces measured in slots, then gives overlapping pieces
 * side-by-side columns. Pieces from splitBlockByLocalDay carry the day and slot range that
 * computeSegmentColumns groups, sorts and sweeps. The columns are looked up by block id and day,
 * so the key built inside the sweep and the one from timeBlockSegmentKey have to stay the same
 * text.
 */
#include "core/utils/day_segments.h"

#include "core/utils/planner_date_utils.h"
#include "core/utils/slot_utils.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace vt {

namespace {

qint64 wholeMinutes(const DateTime& from, const DateTime& to) {
  return to.microsecondsSince(from) / 60'000'000;
}

// Halves round away from zero, and a span under half a slot gives 0, which splitBlockByLocalDay
// handles in two ways: the first day forces at least 1, a later day drops the piece.
int roundedSlots(qint64 minutes) {
  return static_cast<int>(std::round(static_cast<double>(minutes) / kMinutesPerSlot));
}

// "y-m-d" without zero padding; the date is worked out once (each field alone converts again).
QString unpaddedDay(const DateTime& day) {
  const QDate date = day.date();
  return QString::number(date.year()) + QLatin1Char('-') + QString::number(date.month()) +
         QLatin1Char('-') + QString::number(date.day());
}

}  // namespace

std::vector<TimeBlockDaySegment> splitBlockByLocalDay(const PlannerTimeBlock& block,
                                                      const std::optional<DateTime>& startAt,
                                                      const std::optional<DateTime>& endAt) {
  const DateTime s = startAt.value_or(block.startAt).toLocal();
  const DateTime e = endAt.value_or(block.endAt).toLocal();
  const DateTime day0 = PlannerDateUtils::toLocalCalendarDate(s);
  const int startSlot = s.hour() * kSlotsPerHour + s.minute() / kMinutesPerSlot;
  const int length = std::max(1, roundedSlots(wholeMinutes(s, e)));
  const int rawEnd = startSlot + length;
  const DateTime next = PlannerDateUtils::localMidnightPlusDays(day0, 1);

  std::vector<TimeBlockDaySegment> segments;
  // Both tests are needed: on a 25-hour day the slot count can pass kSlotsPerDay before midnight,
  // and a block ending shortly after midnight can round to a length that stays within the first
  // day.
  if (e.isAfter(next) && rawEnd > kSlotsPerDay) {
    segments.push_back({block, day0, startSlot, kSlotsPerDay, false, true});
    DateTime d = next;
    while (d.isBefore(e)) {
      const DateTime d2 = PlannerDateUtils::localMidnightPlusDays(d, 1);
      const bool last = !d2.isBefore(e);
      const int dayLength = last ? roundedSlots(wholeMinutes(d, e)) : kSlotsPerDay;
      if (dayLength > 0) {
        segments.push_back({block, d, 0, std::min(dayLength, kSlotsPerDay), true, !last});
      }
      d = d2;
    }
    // When the last day's remainder rounds to 0 slots no piece is added for it, and the piece
    // before it still claims to continue.
    if (segments.back().continuesToNextDay) segments.back().continuesToNextDay = false;
  } else {
    segments.push_back({block, day0, startSlot, std::min(rawEnd, kSlotsPerDay), false, false});
  }
  return segments;
}

QHash<QString, TimeBlockColumn> computeSegmentColumns(
    const std::vector<TimeBlockDaySegment>& segments,
    const std::function<bool(const PlannerTimeBlock&)>& isExcluded) {
  std::vector<QString> dayOrder;
  QHash<QString, std::vector<const TimeBlockDaySegment*>> byDay;
  for (const auto& segment : segments) {
    if (isExcluded && isExcluded(segment.block)) continue;
    const QString day = unpaddedDay(segment.day);
    auto it = byDay.find(day);
    if (it == byDay.end()) {
      dayOrder.push_back(day);
      it = byDay.insert(day, {});
    }
    it->push_back(&segment);
  }

  QHash<QString, TimeBlockColumn> result;
  for (const QString& day : dayOrder) {
    auto sorted = byDay.value(day);
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) {
      if (a->startSlot != b->startSlot) return a->startSlot < b->startSlot;
      return a->block.startAt.isBefore(b->block.startAt);
    });

    std::size_t i = 0;
    while (i < sorted.size()) {
      // One cluster: every segment that starts before the cluster's largest end so far.
      std::size_t end = i;
      int maxEnd = -1;
      // The first segment always enters, as maxEnd is still -1; one starting exactly at maxEnd
      // opens the next cluster.
      while (end < sorted.size() && (end == i || sorted[end]->startSlot < maxEnd)) {
        maxEnd = std::max(maxEnd, sorted[end]->endSlot);
        ++end;
      }
      std::vector<int> columnEnds;  // end slot of the last segment placed in each column
      std::vector<int> columnOf(end - i, 0);
      // Slots 0-4, 2-6 and 4-8 form one cluster: they take columns 0 and 1, then 0 again because
      // that column ended at 4; all three get a count of 2.
      for (std::size_t k = i; k < end; ++k) {
        const auto* segment = sorted[k];
        std::size_t column = 0;
        while (column < columnEnds.size() && columnEnds[column] > segment->startSlot) ++column;
        if (column == columnEnds.size()) {
          columnEnds.push_back(segment->endSlot);
        } else {
          columnEnds[column] = segment->endSlot;
        }
        columnOf[k - i] = static_cast<int>(column);
      }
      const int count = static_cast<int>(columnEnds.size());
      for (std::size_t k = i; k < end; ++k) {
        // timeBlockSegmentKey, from the day's text worked out above.
        result.insert(sorted[k]->block.blockId + QLatin1Char('@') + day, {columnOf[k - i], count});
      }
      i = end;
    }
  }
  return result;
}

QString timeBlockSegmentKey(const TimeBlockDaySegment& segment) {
  return segment.block.blockId + QLatin1Char('@') + unpaddedDay(segment.day);
}

}  // namespace vt
