#include "core/utils/date_time.h"

#include "core/utils/clock.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <mutex>

namespace vt {

namespace {

constexpr qint64 kMicrosPerSecond = 1'000'000;
constexpr qint64 kMicrosPerDay = 86'400 * kMicrosPerSecond;

qint64 floorDiv(qint64 a, qint64 b) {
  qint64 q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

qint64 floorMod(qint64 a, qint64 b) { return a - floorDiv(a, b) * b; }

// Days since 1970-01-01 of a proleptic Gregorian date (astronomical years: year 0 exists).
qint64 daysFromCivil(qint64 y, qint64 m, qint64 d) {
  y -= m <= 2 ? 1 : 0;
  const qint64 era = floorDiv(y, 400);
  const qint64 yoe = y - era * 400;
  const qint64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void civilFromDays(qint64 z, int& year, int& month, int& day) {
  z += 719468;
  const qint64 era = floorDiv(z, 146097);
  const qint64 doe = z - era * 146097;
  const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const qint64 mp = (5 * doy + 2) / 153;
  const qint64 d = doy - (153 * mp + 2) / 5 + 1;
  const qint64 m = mp < 10 ? mp + 3 : mp - 9;
  year = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
  month = static_cast<int>(m);
  day = static_cast<int>(d);
}

// Offset of local time from UTC, in seconds, at the instant `utcSeconds`, from the C library.
qint64 systemOffsetSeconds(qint64 utcSeconds) {
  static std::once_flag once;
  std::call_once(once, [] { tzset(); });
  const std::time_t t = static_cast<std::time_t>(utcSeconds);
  std::tm tm{};
  if (!localtime_r(&t, &tm)) return 0;
  return tm.tm_gmtoff;
}

// Offset of local time from UTC, in seconds, at the instant `utcSeconds`. A call of the C library
// costs microseconds (it may parse the zone's rule text each time), so each thread keeps the
// offsets of the UTC days it has seen: a day whose first and last second have the same offset
// has it throughout (zones change their offset at most once a day); a day with a change is always
// asked of the library. The kept days are dropped when tzset() has loaded another zone (its
// names or its standard offset differ).
qint64 localOffsetSeconds(qint64 utcSeconds) {
  static std::once_flag once;
  std::call_once(once, [] { tzset(); });
  struct Day {
    qint64 day = std::numeric_limits<qint64>::min();
    qint64 offset = 0;
    bool constant = false;
  };
  struct Zone {
    const char* standardName = nullptr;
    const char* summerName = nullptr;
    long standardOffset = 0;
    bool operator==(const Zone&) const = default;
  };
  constexpr std::size_t kDays = 64;
  thread_local std::array<Day, kDays> days;
  thread_local Zone zone;
  const Zone current{tzname[0], tzname[1], timezone};
  if (!(zone == current)) {
    zone = current;
    days.fill(Day{});
  }
  const qint64 day = floorDiv(utcSeconds, 86'400);
  Day& slot = days[static_cast<std::size_t>(floorMod(day, static_cast<qint64>(kDays)))];
  if (slot.day != day) {
    const qint64 first = systemOffsetSeconds(day * 86'400);
    slot.day = day;
    slot.offset = first;
    slot.constant = first == systemOffsetSeconds(day * 86'400 + 86'399);
  }
  return slot.constant ? slot.offset : systemOffsetSeconds(utcSeconds);
}

// The instant (microseconds) at which local wall-clock time reads `wallMicros` (the wall time
// counted as if it were UTC). In an overlap the earlier instant is taken; a wall time inside a
// gap is read with the offset in force before the gap, so it lands after the gap.
qint64 instantOfLocalWall(qint64 wallMicros) {
  const qint64 wallSeconds = floorDiv(wallMicros, kMicrosPerSecond);
  const qint64 before = localOffsetSeconds(wallSeconds - 86'400);
  const qint64 after = localOffsetSeconds(wallSeconds + 86'400);
  const qint64 a = wallSeconds - before;
  const qint64 b = wallSeconds - after;
  const bool aValid = a + localOffsetSeconds(a) == wallSeconds;
  const bool bValid = b + localOffsetSeconds(b) == wallSeconds;
  qint64 chosen = a;  // also the answer inside a gap
  if (aValid && bValid) {
    chosen = std::min(a, b);
  } else if (bValid) {
    chosen = b;
  }
  return chosen * kMicrosPerSecond + floorMod(wallMicros, kMicrosPerSecond);
}

// The numbers of an ISO-8601 date-time text as tryParse reads them: fields as written (not
// rolled over), the fraction in microseconds (truncated), and the zone designator's offset.
struct IsoFields {
  qint64 year = 0;
  qint64 month = 0;
  qint64 day = 0;
  qint64 hour = 0;
  qint64 minute = 0;
  qint64 second = 0;
  qint64 fraction = 0;
  bool zoned = false;  // "Z" or an offset
  qint64 offsetMinutes = 0;
};

// Reads the text by hand, without a regular expression: the date-time texts that are stored
// and exchanged are read for every row. Accepts only ASCII digits and gives none for anything it
// does not take in full, which matchIsoFields then reads; whatever it accepts, matchIsoFields
// reads to the same fields.
std::optional<IsoFields> readIsoFields(const QString& text) {
  const QChar* c = text.constData();
  const qsizetype n = text.size();
  qsizetype i = 0;
  auto digit = [&](qsizetype at) { return at < n && c[at] >= u'0' && c[at] <= u'9'; };
  // `count` digits at i, as a number; i moves past them.
  auto number = [&](int count, qint64& out) {
    qint64 value = 0;
    for (int k = 0; k < count; ++k) {
      if (!digit(i)) return false;
      value = value * 10 + (c[i].unicode() - u'0');
      ++i;
    }
    out = value;
    return true;
  };
  auto next = [&](char16_t a, char16_t b = 0, char16_t d = 0) {
    if (i >= n) return false;
    const char16_t u = c[i].unicode();
    if (u != a && (b == 0 || u != b) && (d == 0 || u != d)) return false;
    ++i;
    return true;
  };
  IsoFields f;
  if (i < n && (c[i] == u'+' || c[i] == u'-')) {
    const bool negative = c[i] == u'-';
    ++i;
    if (!number(6, f.year)) return std::nullopt;
    if (negative) f.year = -f.year;
  } else if (!number(4, f.year)) {
    return std::nullopt;
  }
  if (!next(u'-') || !number(2, f.month) || !next(u'-') || !number(2, f.day)) return std::nullopt;
  if (i == n) return f;
  if (!next(u'T', u't', u' ') || !number(2, f.hour)) return std::nullopt;
  if (next(u':')) {
    if (!number(2, f.minute)) return std::nullopt;
    if (next(u':')) {
      if (!number(2, f.second)) return std::nullopt;
      if (next(u'.', u',')) {
        if (!digit(i)) return std::nullopt;
        int kept = 0;
        for (; digit(i); ++i) {
          if (kept < 6) {
            f.fraction = f.fraction * 10 + (c[i].unicode() - u'0');
            ++kept;
          }
        }
        for (; kept < 6; ++kept) f.fraction *= 10;
      }
    }
  }
  if (i == n) return f;
  if (next(u'Z', u'z')) {
    f.zoned = true;
  } else if (c[i] == u'+' || c[i] == u'-') {
    const bool negative = c[i] == u'-';
    ++i;
    qint64 hours = 0;
    qint64 minutes = 0;
    if (!number(2, hours)) return std::nullopt;
    if (i < n) {
      next(u':');
      if (!number(2, minutes)) return std::nullopt;
    }
    f.zoned = true;
    f.offsetMinutes = negative ? -(hours * 60 + minutes) : hours * 60 + minutes;
  }
  if (i != n) return std::nullopt;
  return f;
}

// The same grammar as a regular expression: reads what readIsoFields leaves (whatever the
// expression's own rules let through beyond it).
std::optional<IsoFields> matchIsoFields(const QString& text) {
  static const QRegularExpression re(
      QStringLiteral("^([+-]\\d{6}|\\d{4})-(\\d\\d)-(\\d\\d)"
                     "(?:[Tt ](\\d\\d)(?::(\\d\\d)(?::(\\d\\d)(?:[.,](\\d+))?)?)?"
                     "([Zz]|[+-]\\d\\d(?::?\\d\\d)?)?)?$"));
  const QRegularExpressionMatch m = re.match(text);
  if (!m.hasMatch()) return std::nullopt;
  auto num = [&m](int group) -> qint64 {
    const QString part = m.captured(group);
    return part.isEmpty() ? 0 : part.toLongLong();
  };
  IsoFields f;
  f.year = num(1);
  f.month = num(2);
  f.day = num(3);
  f.hour = num(4);
  f.minute = num(5);
  f.second = num(6);
  if (m.capturedLength(7) > 0) {
    const QString digits = m.captured(7).left(6).leftJustified(6, QLatin1Char('0'));
    f.fraction = digits.toLongLong();
  }
  const QString zone = m.captured(8);
  if (zone.isEmpty()) return f;
  f.zoned = true;
  if (zone != QLatin1String("Z") && zone != QLatin1String("z")) {
    const QString digits = zone.mid(1).remove(QLatin1Char(':'));
    f.offsetMinutes =
        digits.left(2).toLongLong() * 60 + (digits.size() > 2 ? digits.mid(2).toLongLong() : 0);
    if (zone.startsWith(QLatin1Char('-'))) f.offsetMinutes = -f.offsetMinutes;
  }
  return f;
}

QString pad(qint64 value, int width) {
  return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

}  // namespace

DateTime DateTime::fromMicrosecondsSinceEpoch(qint64 micros, bool isUtc) {
  return DateTime(micros, isUtc);
}

DateTime DateTime::fromMillisecondsSinceEpoch(qint64 millis, bool isUtc) {
  return DateTime(millis * 1000, isUtc);
}

DateTime DateTime::local(int year, int month, int day, int hour, int minute, int second,
                         int millisecond, int microsecond) {
  return fromFields(false, year, month, day, hour, minute, second, millisecond, microsecond);
}

DateTime DateTime::utc(int year, int month, int day, int hour, int minute, int second,
                       int millisecond, int microsecond) {
  return fromFields(true, year, month, day, hour, minute, second, millisecond, microsecond);
}

DateTime DateTime::fromFields(bool isUtc, qint64 year, qint64 month, qint64 day, qint64 hour,
                              qint64 minute, qint64 second, qint64 millisecond,
                              qint64 microsecond) {
  const qint64 y = year + floorDiv(month - 1, 12);
  const qint64 m = floorMod(month - 1, 12) + 1;
  const qint64 days = daysFromCivil(y, m, 1) + (day - 1);
  const qint64 wall = days * kMicrosPerDay + hour * 3600 * kMicrosPerSecond +
                      minute * 60 * kMicrosPerSecond + second * kMicrosPerSecond +
                      millisecond * 1000 + microsecond;
  return DateTime(isUtc ? wall : instantOfLocalWall(wall), isUtc);
}

DateTime::Fields DateTime::fields() const {
  qint64 wall = micros_;
  if (!utc_) wall += localOffsetSeconds(floorDiv(micros_, kMicrosPerSecond)) * kMicrosPerSecond;
  const qint64 days = floorDiv(wall, kMicrosPerDay);
  const qint64 ofDay = wall - days * kMicrosPerDay;
  Fields f;
  civilFromDays(days, f.year, f.month, f.day);
  f.weekday = static_cast<int>(floorMod(days + 3, 7)) + 1;
  const qint64 seconds = ofDay / kMicrosPerSecond;
  f.hour = static_cast<int>(seconds / 3600);
  f.minute = static_cast<int>(seconds / 60 % 60);
  f.second = static_cast<int>(seconds % 60);
  f.microOfSecond = static_cast<int>(ofDay % kMicrosPerSecond);
  return f;
}

QDate DateTime::date() const {
  const Fields f = fields();
  return QDate(f.year, f.month, f.day);
}

qint64 DateTime::millisecondsSinceEpoch() const { return floorDiv(micros_, 1000); }

DateTime DateTime::addCalendarDays(int days) const {
  const Fields f = fields();
  return fromFields(utc_, f.year, f.month, qint64(f.day) + days, f.hour, f.minute, f.second, 0,
                    f.microOfSecond);
}

QString DateTime::toIso8601String() const {
  const Fields f = fields();
  QString year;
  if (f.year >= 0 && f.year <= 9999) {
    year = pad(f.year, 4);
  } else {
    year = (f.year < 0 ? QStringLiteral("-") : QStringLiteral("+")) + pad(std::abs(f.year), 6);
  }
  QString text = year + QLatin1Char('-') + pad(f.month, 2) + QLatin1Char('-') + pad(f.day, 2) +
                 QLatin1Char('T') + pad(f.hour, 2) + QLatin1Char(':') + pad(f.minute, 2) +
                 QLatin1Char(':') + pad(f.second, 2) + QLatin1Char('.') +
                 pad(f.microOfSecond / 1000, 3);
  if (f.microOfSecond % 1000 != 0) text += pad(f.microOfSecond % 1000, 3);
  if (utc_) text += QLatin1Char('Z');
  return text;
}

std::optional<DateTime> DateTime::tryParse(const QString& text) {
  std::optional<IsoFields> f = readIsoFields(text);
  if (!f) f = matchIsoFields(text);
  if (!f || f->year > kMaxParsedYear || f->year < -kMaxParsedYear) return std::nullopt;
  if (!f->zoned)
    return fromFields(false, f->year, f->month, f->day, f->hour, f->minute, f->second, 0,
                      f->fraction);
  return fromFields(true, f->year, f->month, f->day, f->hour, f->minute - f->offsetMinutes,
                    f->second, 0, f->fraction);
}

DateTime DateTime::parseOrNow(const QString& text) {
  if (auto parsed = tryParse(text)) return *parsed;
  return Clock::now();
}

}  // namespace vt
