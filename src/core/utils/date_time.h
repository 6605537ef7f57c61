#pragma once

#include <QDate>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace vt {

// An instant with microsecond resolution plus a mark that says whether the value is expressed in
// UTC or in the device's local time zone. The mark decides which calendar fields the value
// shows; converting between UTC and local never changes the instant. Local fields follow the
// process time zone (the TZ environment variable on Linux). Plain value; any thread.
class DateTime {
 public:
  // The epoch as a UTC value.
  DateTime() = default;

  [[nodiscard]] static DateTime fromMicrosecondsSinceEpoch(qint64 micros, bool isUtc);
  [[nodiscard]] static DateTime fromMillisecondsSinceEpoch(qint64 millis, bool isUtc);

  // Builds a value from calendar fields, as a calendar constructor does: out-of-range fields roll
  // over (month 13 is January of the next year, day 0 the last day of the previous month,
  // minute 60 the next hour).
  [[nodiscard]] static DateTime local(int year, int month = 1, int day = 1, int hour = 0,
                                      int minute = 0, int second = 0, int millisecond = 0,
                                      int microsecond = 0);
  [[nodiscard]] static DateTime utc(int year, int month = 1, int day = 1, int hour = 0,
                                    int minute = 0, int second = 0, int millisecond = 0,
                                    int microsecond = 0);

  // Parses extended ISO-8601 date-times: a date (four digits or a sign and six digits for the
  // year), optionally "T" or a blank and a time (hours, optional minutes, seconds and a fraction
  // of any length, truncated to microseconds), optionally "Z" or an offset "+hh:mm"/"-hh:mm".
  // With "Z" or an offset the result is a UTC value, without a zone designator a local value.
  // Out-of-range fields roll over. Returns none for anything else, and for a year beyond
  // ±kMaxParsedYear, whose instant the microsecond count cannot hold.
  [[nodiscard]] static std::optional<DateTime> tryParse(const QString& text);
  static constexpr qint64 kMaxParsedYear = 270000;

  // tryParse, or the current time (Clock::now(), a local value) when the text does not parse.
  [[nodiscard]] static DateTime parseOrNow(const QString& text);

  [[nodiscard]] qint64 microsecondsSinceEpoch() const { return micros_; }
  // Whole milliseconds since the epoch, rounded down.
  [[nodiscard]] qint64 millisecondsSinceEpoch() const;
  [[nodiscard]] bool isUtc() const { return utc_; }

  [[nodiscard]] DateTime toUtc() const { return fromMicrosecondsSinceEpoch(micros_, true); }
  [[nodiscard]] DateTime toLocal() const { return fromMicrosecondsSinceEpoch(micros_, false); }

  // Calendar fields in the value's own mark.
  [[nodiscard]] int year() const { return fields().year; }
  [[nodiscard]] int month() const { return fields().month; }
  [[nodiscard]] int day() const { return fields().day; }
  // The calendar date (invalid for year 0, which QDate lacks).
  [[nodiscard]] QDate date() const;
  [[nodiscard]] int hour() const { return fields().hour; }
  [[nodiscard]] int minute() const { return fields().minute; }
  [[nodiscard]] int second() const { return fields().second; }
  [[nodiscard]] int millisecond() const { return fields().microOfSecond / 1000; }
  [[nodiscard]] int microsecond() const { return fields().microOfSecond % 1000; }
  // Monday 1 ... Sunday 7.
  [[nodiscard]] int weekday() const { return fields().weekday; }

  // Fixed-length arithmetic on the instant; the mark is kept.
  [[nodiscard]] DateTime addMicroseconds(qint64 micros) const {
    return fromMicrosecondsSinceEpoch(micros_ + micros, utc_);
  }
  [[nodiscard]] DateTime addSeconds(qint64 seconds) const {
    return addMicroseconds(seconds * 1'000'000);
  }
  [[nodiscard]] DateTime addMinutes(qint64 minutes) const { return addSeconds(minutes * 60); }
  // The same wall-clock time `days` calendar days later, in the value's own mark (a local value
  // keeps its time of day across daylight-saving changes).
  [[nodiscard]] DateTime addCalendarDays(int days) const;

  // this - other, in microseconds.
  [[nodiscard]] qint64 microsecondsSince(const DateTime& other) const {
    return micros_ - other.micros_;
  }

  // "yyyy-MM-ddTHH:mm:ss.mmm" + three more digits when the microseconds are not zero, + "Z"
  // for a UTC value. Years outside 0..9999 are written with a sign and six digits.
  [[nodiscard]] QString toIso8601String() const;

  // Comparisons of instants (the mark is ignored).
  [[nodiscard]] bool isBefore(const DateTime& o) const { return micros_ < o.micros_; }
  [[nodiscard]] bool isAfter(const DateTime& o) const { return micros_ > o.micros_; }
  [[nodiscard]] bool isAtSameMomentAs(const DateTime& o) const { return micros_ == o.micros_; }

  // Same instant and same mark.
  friend bool operator==(const DateTime& a, const DateTime& b) {
    return a.micros_ == b.micros_ && a.utc_ == b.utc_;
  }

 private:
  struct Fields {
    int year = 1970;
    int month = 1;
    int day = 1;
    int weekday = 4;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int microOfSecond = 0;
  };

  DateTime(qint64 micros, bool isUtc) : micros_(micros), utc_(isUtc) {}
  [[nodiscard]] Fields fields() const;
  static DateTime fromFields(bool isUtc, qint64 year, qint64 month, qint64 day, qint64 hour,
                             qint64 minute, qint64 second, qint64 millisecond, qint64 microsecond);

  qint64 micros_ = 0;
  bool utc_ = true;
};

}  // namespace vt
