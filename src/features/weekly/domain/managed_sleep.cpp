/*
 * Works out where a night starts and ends in minutes since midnight, then splits it at 00:00 if it
 * began the day before. Only the hour and minute texts are parsed; the dates come from `day`.
 */
#include "features/weekly/domain/managed_sleep.h"

#include "core/utils/format_error.h"

#include <QStringList>

namespace vt::weekly {
namespace {

// A text without ":" yields an empty second part and throws; parts after the second are ignored
// and ranges are not checked.
std::pair<int, int> hourMinute(const QString& text) {
  const QStringList parts = text.split(QLatin1Char(':'));
  bool okHour = false;
  bool okMinute = false;
  const int hour = parts.value(0).toInt(&okHour);
  const int minute = parts.value(1).toInt(&okMinute);
  if (parts.size() < 2 || !okHour || !okMinute) {
    throw FormatError(QStringLiteral("Invalid time: ") + text);
  }
  return {hour, minute};
}

}  // namespace

std::vector<ManagedSleepPiece> managedSleepPieces(const QString& bedtime, const DateTime& day,
                                                  const QString& wakeTime) {
  const auto [bh, bm] = hourMinute(bedtime);
  const auto [kh, km] = hourMinute(wakeTime);
  const int bed = bh * 60 + bm;
  const int wake = kh * 60 + km;
  if (bed == wake) return {};
  const int y = day.year();
  const int mo = day.month();
  const int d = day.day();
  const DateTime midnight = DateTime::local(y, mo, d);
  const DateTime wakeAt = DateTime::local(y, mo, d, kh, km);
  std::vector<ManagedSleepPiece> pieces;
  // "23:30" to "7:00" gives 1410 > 420, so two pieces; "1:00" to "8:00" gives 60 < 480, so one.
  // "13:00" to "15:00" also splits, because a bedtime from noon belongs to the previous day.
  if (bh >= 12 || bed > wake) {
    pieces.push_back({DateTime::local(y, mo, d - 1, bh, bm), midnight});
    if (wakeAt.isAfter(midnight)) pieces.push_back({midnight, wakeAt});
  } else {
    pieces.push_back({DateTime::local(y, mo, d, bh, bm), wakeAt});
  }
  return pieces;
}

QString managedSleepTitle(bool korean) {
  return korean ? QStringLiteral("수면") : QStringLiteral("Sleep");
}

}  // namespace vt::weekly
