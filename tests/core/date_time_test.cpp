/*
 * Checks the date-time value type: writing and parsing ISO texts, local and UTC fields, calendar
 * steps, and the replaceable clock. Results are compared with fixed texts or with an independent
 * source: a regular expression for parsing, and Qt or the C library for local fields. The time
 * zone is state of the whole process, so the test that changes it does so through a helper that
 * puts it back. Some checks apply in just one zone and are skipped in others, so running the
 * program under different TZ values covers more.
 */
#include "core/utils/date_time.h"
#include "core/utils/clock.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>

#include <cstdlib>
#include <ctime>

using vt::Clock;
using vt::DateTime;

namespace {

// Compares the text of the TZ variable and nothing else, so an unset variable gives false even if
// the system itself is in that zone.
bool inZone(const char* zone) { return qgetenv("TZ") == zone; }

// Runs `body` with the process in time zone `zone`, then puts the zone back.
template <typename F>
void inZoneDo(const QByteArray& zone, F&& body) {
  // qgetenv gives an empty array both for an unset and for an empty variable, so whether it was
  // set has to be remembered separately.
  const bool had = qEnvironmentVariableIsSet("TZ");
  const QByteArray old = qgetenv("TZ");
  qputenv("TZ", zone);
  // Makes the C library read TZ again; localtime_r is not required to do this by itself.
  tzset();
  // A failing QCOMPARE inside a lambda returns from that lambda only, so the code below still
  // restores the zone.
  body();
  if (had) {
    qputenv("TZ", old);
  } else {
    qunsetenv("TZ");
  }
  tzset();
}

// The local wall time of `utcMs` as the C library gives it, to the minute.
QString systemLocal(qint64 utcMs) {
  const std::time_t t = static_cast<std::time_t>(utcMs / 1000);
  std::tm tm{};
  localtime_r(&t, &tm);
  // tm_year counts from 1900 and tm_mon from 0, so March 2026 arrives as 126 and 2.
  return QString::asprintf("%04d-%02d-%02dT%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                           tm.tm_hour, tm.tm_min);
}

// Uses the same layout as systemLocal, so the two texts can be compared directly.
QString fieldsOf(const DateTime& t) {
  return QString::asprintf("%04d-%02d-%02dT%02d:%02d", t.year(), t.month(), t.day(), t.hour(),
                           t.minute());
}

// What tryParse gave before it read texts by hand: the pattern of the documented grammar, its
// captures turned into calendar fields.
std::optional<DateTime> parseByPattern(const QString& text) {
  // The groups are year, month, day, hour, minute, second, fraction and zone. The zone sits inside
  // the optional time part, so a bare date with a zone is refused. A year has four digits, or a
  // sign and six digits.
  static const QRegularExpression re(
      QStringLiteral("^([+-]\\d{6}|\\d{4})-(\\d\\d)-(\\d\\d)"
                     "(?:[Tt ](\\d\\d)(?::(\\d\\d)(?::(\\d\\d)(?:[.,](\\d+))?)?)?"
                     "([Zz]|[+-]\\d\\d(?::?\\d\\d)?)?)?$"));
  const QRegularExpressionMatch m = re.match(text);
  if (!m.hasMatch()) return std::nullopt;
  // A part left out of the text counts as 0, so "2026-03-09T10" reads as 10:00:00.
  auto num = [&m](int group) {
    const QString part = m.captured(group);
    return part.isEmpty() ? 0 : part.toInt();
  };
  // The pattern lets six-digit years through up to 999999, so the range needs a check of its own,
  // on both sides of zero.
  if (std::abs(num(1)) > DateTime::kMaxParsedYear) return std::nullopt;
  int fraction = 0;
  // Brings the fraction to exactly six digits, which are microseconds: "5" becomes 500000, and
  // "1234567" is cut to 123456, not rounded.
  if (m.capturedLength(7) > 0)
    fraction = m.captured(7).left(6).leftJustified(6, QLatin1Char('0')).toInt();
  const QString zone = m.captured(8);
  // A text without a zone is a local time; one with Z or an offset becomes UTC.
  if (zone.isEmpty())
    return DateTime::local(num(1), num(2), num(3), num(4), num(5), num(6), 0, fraction);
  int offset = 0;
  if (zone != QLatin1String("Z") && zone != QLatin1String("z")) {
    const QString digits = zone.mid(1).remove(QLatin1Char(':'));
    // The colon is already gone, so "+09:00" and "+0900" both give 9 * 60 + 0 = 540 minutes, and
    // "+09" gives the same without minute digits. "-05:30" gives 330, which is then negated.
    offset = digits.left(2).toInt() * 60 + (digits.size() > 2 ? digits.mid(2).toInt() : 0);
    if (zone.startsWith(QLatin1Char('-'))) offset = -offset;
  }
  // Takes the offset off the minutes and lets the constructor roll the result over. For
  // 10:15+09:00 the minute is 15 - 540 = -525, which lands on 01:15 UTC.
  return DateTime::utc(num(1), num(2), num(3), num(4), num(5) - offset, num(6), 0, fraction);
}

// Puts the instant and the UTC mark into one text, so that a difference in either one fails a
// comparison, and two refused texts compare as equal.
QString describe(const std::optional<DateTime>& t) {
  if (!t) return QStringLiteral("none");
  return QString::number(t->microsecondsSinceEpoch()) + (t->isUtc() ? " utc" : " local");
}

}  // namespace

class DateTimeTest : public QObject {
  Q_OBJECT

 private slots:
  void formatsTexts_data() {
    QTest::addColumn<qint64>("micros");
    QTest::addColumn<bool>("utc");
    QTest::addColumn<QString>("text");
    // 2025-03-03T00:00:00Z
    const qint64 midnight = 1740960000LL * 1'000'000;
    QTest::newRow("utc midnight") << midnight << true << "2025-03-03T00:00:00.000Z";
    // Adds 33302 seconds and 123456 microseconds to midnight. Six fraction digits are written when
    // the microseconds are not whole milliseconds; otherwise there are three, as in the next row.
    QTest::newRow("utc with microseconds")
        << midnight + (9 * 3600 + 15 * 60 + 2) * 1'000'000LL + 123456 << true
        << "2025-03-03T09:15:02.123456Z";
    QTest::newRow("milliseconds only, no microsecond digits")
        << midnight + 120'000 << true << "2025-03-03T00:00:00.120Z";
    QTest::newRow("microseconds below one millisecond")
        << midnight + 7 << true << "2025-03-03T00:00:00.000007Z";
    // One microsecond before the epoch must borrow from the previous second and year, not give a
    // negative fraction.
    QTest::newRow("before the epoch") << qint64(-1) << true << "1969-12-31T23:59:59.999999Z";
    QTest::newRow("year below 1000 is padded")
        << qint64(-30628713600LL * 1'000'000) << true << "0999-06-01T00:00:00.000Z";
  }
  void formatsTexts() {
    QFETCH(qint64, micros);
    QFETCH(bool, utc);
    QFETCH(QString, text);
    QCOMPARE(DateTime::fromMicrosecondsSinceEpoch(micros, utc).toIso8601String(), text);
  }

  void localValueIsWrittenInLocalFieldsWithoutZone() {
    const DateTime local = DateTime::local(2025, 3, 3, 9);
    QCOMPARE(local.toIso8601String(), QStringLiteral("2025-03-03T09:00:00.000"));
    QVERIFY(!local.isUtc());
  }

  void roundTripsItsOwnTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("utc");
    QTest::newRow("utc") << "2025-03-03T00:00:00.000Z" << true;
    QTest::newRow("utc micro") << "2025-03-03T09:15:02.123456Z" << true;
    QTest::newRow("local") << "2025-03-03T09:00:00.000" << false;
    QTest::newRow("local micro") << "2026-12-28T23:59:59.999001" << false;
    QTest::newRow("year 999") << "0999-06-01T12:00:00.000Z" << true;
    QTest::newRow("six-digit year") << "+010000-01-01T00:00:00.000Z" << true;
  }
  // Checks the UTC mark as well as the text, since a value with the wrong mark would stand for
  // another instant.
  void roundTripsItsOwnTexts() {
    QFETCH(QString, text);
    QFETCH(bool, utc);
    const auto parsed = DateTime::tryParse(text);
    QVERIFY(parsed);
    QCOMPARE(parsed->isUtc(), utc);
    QCOMPARE(parsed->toIso8601String(), text);
  }

  void parsesOtherIsoForms_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("utcText");
    QTest::newRow("offset") << "2026-03-08T20:00:00+09:00"
                            << "2026-03-08T11:00:00.000Z";
    // A negative offset is added to reach UTC: 20:00 plus five hours is 01:00 on the next day.
    QTest::newRow("negative offset") << "2026-03-08T20:00-05:00"
                                     << "2026-03-09T01:00:00.000Z";
    QTest::newRow("long fraction truncated") << "2026-03-08T20:00:00.1234567Z"
                                             << "2026-03-08T20:00:00.123456Z";
    QTest::newRow("blank separator") << "2026-03-08 20:00:00Z"
                                     << "2026-03-08T20:00:00.000Z";
    QTest::newRow("month 13 rolls over") << "2026-13-01T00:00:00Z"
                                         << "2027-01-01T00:00:00.000Z";
  }
  void parsesOtherIsoForms() {
    QFETCH(QString, text);
    QFETCH(QString, utcText);
    const auto parsed = DateTime::tryParse(text);
    QVERIFY(parsed);
    QVERIFY(parsed->isUtc());
    QCOMPARE(parsed->toIso8601String(), utcText);
  }

  // Every text reads as the pattern of the grammar reads it: same instant, same mark, and none
  // where the pattern takes none.
  void readsTextsAsThePatternDoes_data() {
    // The two texts that end in a newline are expected to be accepted, because $ in the pattern
    // also matches just before a final newline. Digits outside ASCII are refused, since \d matches
    // ASCII digits unless Unicode properties are switched on. A parser that differs in either
    // point fails here.
    QTest::addColumn<QString>("text");
    const char* const texts[] = {
        "2026-03-09T10:15:30.123Z", "2026-03-09T10:15:30.123456Z", "2026-03-09T10:15:30Z",
        "2026-03-09T10:15:30.1Z", "2026-03-09T10:15:30,5Z", "2026-03-09T10:15:30.1234567891Z",
        "2026-03-09T10:15:30.000000000000000000001Z", "2026-03-09T10:15:30.123",
        "2026-03-09T10:15:30", "2026-03-09T10:15", "2026-03-09T10", "2026-03-09",
        "2026-03-09t10:15z", "2026-03-09 10:15:30Z", "2026-03-09T10:15:30+09:00",
        "2026-03-09T10:15:30-05:30", "2026-03-09T10:15:30+0930", "2026-03-09T10:15:30+09",
        "2026-03-09T10-05:00", "2026-03-09T10:15-0500", "2026-03-09T10:15:30.5-00:00",
        "2026-03-09T23:59:59.999999+14:00", "+010000-01-01T00:00:00.000Z",
        "-000001-12-31T23:59:59Z", "+002026-03-09T00:00:00Z", "0000-01-01T00:00:00Z",
        "0999-06-01T12:00:00.000Z", "2026-13-01T00:00:00Z", "2026-00-00T00:00:00Z",
        "2026-02-30T24:60:60Z", "2026-03-08T02:30:00", "2026-11-01T01:30:00",
        "2026-03-09T10:15:30+99:99",
        // Malformed and borderline texts
        "", "tomorrow", "2026-3-09T00:00:00Z", "2026-03-09T00:00:00.000Zx", "2026-03-09Z",
        "2026-03-09T", "2026-03-09T1", "2026-03-09T10:1", "2026-03-09T10:15:3",
        "2026-03-09T10:15:30.", "2026-03-09T10:15:30.Z", "2026-03-09T10:15:30+",
        "2026-03-09T10:15:30+9", "2026-03-09T10:15:30+09:", "2026-03-09T10:15:30+09:0",
        "2026-03-09T10:15:30+09:000", "2026-03-09T10:15:30ZZ", "2026-03-09T10:15:30 Z",
        " 2026-03-09", "2026-03-09 ", "2026-03-09T10:15:30.5:00", "+2026-03-09", "20260-03-09",
        "2026-03-09T10.5", "2026/03/09", "2026-03-09X10:15", "2026-03-09T10:15:30.123Z\n",
        "2026-03-09\n", "\uff12\uff10\uff12\uff16-03-09", "2026-03-09T10:15:30.\u0661Z"};
    for (const char* text : texts) {
      // The text itself names the row. The conversion from UTF-8 is needed for the entries with
      // digits outside ASCII.
      QTest::newRow(text) << QString::fromUtf8(text);
    }
  }
  void readsTextsAsThePatternDoes() {
    QFETCH(QString, text);
    QCOMPARE(describe(DateTime::tryParse(text)), describe(parseByPattern(text)));
  }

  // Texts made from stored forms by changing, dropping and adding characters read as the
  // pattern reads them.
  void readsChangedTextsAsThePatternDoes() {
    const QString alphabet = QStringLiteral("0123456789-+:.,TtZz x9");
    const QStringList forms{QStringLiteral("2026-03-09T10:15:30.123Z"),
                            QStringLiteral("2026-03-09T10:15:30.123456+09:00"),
                            QStringLiteral("+010000-01-01T00:00-0530"),
                            QStringLiteral("2026-03-09")};
    // A fixed seed gives the same texts in each run, so a reported difference can be reproduced.
    QRandomGenerator random(20260309);
    int accepted = 0;
    for (int round = 0; round < 40000; ++round) {
      QString text = forms[random.bounded(forms.size())];
      const int edits = 1 + random.bounded(3);
      for (int e = 0; e < edits; ++e) {
        // The position may be one past the end. That is valid for inserting, while replacing and
        // removing skip it, so a round can make fewer changes than drawn.
        const int at = random.bounded(text.size() + 1);
        const QChar ch = alphabet[random.bounded(alphabet.size())];
        switch (random.bounded(3)) {
          case 0:
            if (at < text.size()) text[at] = ch;
            break;
          case 1:
            if (at < text.size()) text.remove(at, 1);
            break;
          default:
            text.insert(at, ch);
        }
      }
      const auto expected = parseByPattern(text);
      // Counts the readable texts. If nearly all were refused, the comparison would prove little
      // about the values that are read.
      if (expected) ++accepted;
      if (describe(DateTime::tryParse(text)) != describe(expected))
        QFAIL(qPrintable(QStringLiteral("differs for \"%1\"").arg(text)));
    }
    QVERIFY(accepted > 1000);  // the changes keep many texts readable
  }

  void refusesTextsThatAreNoDateTime_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("words") << "tomorrow";
    QTest::newRow("one-digit month") << "2026-3-09T00:00:00Z";
    QTest::newRow("trailing garbage") << "2026-03-09T00:00:00.000Zx";
    QTest::newRow("zone without time") << "2026-03-09Z";
    // This text fits the grammar and is refused for its year alone, as is the next one.
    QTest::newRow("year beyond the range") << "+300000-01-01T00:00:00Z";
    QTest::newRow("negative year beyond the range") << "-999999-12-31";
  }
  void refusesTextsThatAreNoDateTime() {
    QFETCH(QString, text);
    QVERIFY(!DateTime::tryParse(text));
  }

  void unparsableTextBecomesTheCurrentLocalTime() {
    // Stops the clock, so the fallback can be compared with an exact instant. The clock is set in
    // UTC, yet the fallback value has to be marked as local.
    Clock::Override clock(DateTime::utc(2026, 3, 9, 10));
    const DateTime value = DateTime::parseOrNow(QStringLiteral("not a date"));
    QVERIFY(!value.isUtc());
    QVERIFY(value.isAtSameMomentAs(DateTime::utc(2026, 3, 9, 10)));
  }

  void utcTextShowsLocalFieldsAfterConversion() {
    const DateTime utc = *DateTime::tryParse(QStringLiteral("2025-03-03T00:00:00.000Z"));
    const DateTime local = utc.toLocal();
    // The conversion changes the mark and the fields, not the instant.
    QVERIFY(local.isAtSameMomentAs(utc));
    // Independent oracle for the local fields: the C library through Qt.
    const QDateTime oracle =
        QDateTime::fromMSecsSinceEpoch(utc.millisecondsSinceEpoch(), Qt::LocalTime);
    QCOMPARE(local.date(), oracle.date());
    QCOMPARE(local.hour(), oracle.time().hour());
    // Fixed numbers guard against the oracle and the code being wrong in the same way. Midnight
    // UTC is 09:00 on the same day in Seoul, nine hours ahead, and 19:00 on the day before in New
    // York, five hours behind in early March.
    if (inZone("Asia/Seoul")) {
      QCOMPARE(local.day(), 3);
      QCOMPARE(local.hour(), 9);
    }
    if (inZone("America/New_York")) {
      QCOMPARE(local.day(), 2);
      QCOMPARE(local.hour(), 19);
    }
  }

  void localTextIsLocalMidnightInEveryZone() {
    const DateTime d = *DateTime::tryParse(QStringLiteral("2025-03-03T00:00:00.000"));
    QVERIFY(!d.isUtc());
    QCOMPARE(d.year(), 2025);
    QCOMPARE(d.month(), 3);
    QCOMPARE(d.day(), 3);
    QCOMPARE(d.hour(), 0);
    const QDateTime oracle(QDate(2025, 3, 3), QTime(0, 0), Qt::LocalTime);
    QCOMPARE(d.millisecondsSinceEpoch(), oracle.toMSecsSinceEpoch());
  }

  void constructorRollsFieldsOver_data() {
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");
    QTest::addColumn<QString>("text");
    QTest::newRow("month 13") << 13 << 1 << 0 << "2027-01-01T00:00:00.000";
    // Day 0 is the day before the first, so 0 March gives 28 February in 2026. In the same way,
    // month 0 is December of the year before.
    QTest::newRow("day 0") << 3 << 0 << 0 << "2026-02-28T00:00:00.000";
    QTest::newRow("month 0") << 0 << 15 << 0 << "2025-12-15T00:00:00.000";
    QTest::newRow("hour 24") << 12 << 31 << 24 << "2027-01-01T00:00:00.000";
  }
  void constructorRollsFieldsOver() {
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, hour);
    QFETCH(QString, text);
    QCOMPARE(DateTime::local(2026, month, day, hour).toIso8601String(), text);
  }

  void calendarDaysKeepTheLocalTimeOfDay_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("days");
    QTest::addColumn<QString>("expected");
    // Both daylight-saving changes of New York in 2026 lie inside these steps.
    QTest::newRow("over spring change")
        << "2026-03-07T12:00:00.000" << 2 << "2026-03-09T12:00:00.000";
    QTest::newRow("over autumn change")
        << "2026-10-31T00:00:00.000" << 2 << "2026-11-02T00:00:00.000";
    QTest::newRow("ninety days over spring")
        << "2026-01-05T00:00:00.000" << 90 << "2026-04-05T00:00:00.000";
    QTest::newRow("backwards") << "2026-03-09T00:00:00.000" << -91 << "2025-12-08T00:00:00.000";
  }
  void calendarDaysKeepTheLocalTimeOfDay() {
    QFETCH(QString, start);
    QFETCH(int, days);
    QFETCH(QString, expected);
    // Days are stepped by the calendar, not in units of 24 hours. In New York, 48 hours from noon
    // on 7 March 2026 would end at 13:00 on 9 March, because one hour is skipped in between.
    QCOMPARE(DateTime::tryParse(start)->addCalendarDays(days).toIso8601String(), expected);
  }

  void millisecondsRoundDown_data() {
    QTest::addColumn<qint64>("micros");
    QTest::addColumn<qint64>("millis");
    QTest::newRow("positive") << qint64(1'999) << qint64(1);
    // Plain integer division would turn -1 microsecond into 0 milliseconds; the value has to round
    // down to -1. A whole number of milliseconds, as in the next row, stays exact.
    QTest::newRow("negative") << qint64(-1) << qint64(-1);
    QTest::newRow("negative whole") << qint64(-2'000) << qint64(-2);
  }
  void millisecondsRoundDown() {
    QFETCH(qint64, micros);
    QFETCH(qint64, millis);
    QCOMPARE(DateTime::fromMicrosecondsSinceEpoch(micros, true).millisecondsSinceEpoch(), millis);
  }

  void localFieldsFollowTheZoneAcrossItsChanges_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("around");  // a UTC instant near an offset change
    QTest::newRow("New York spring") << QByteArray("America/New_York") << "2026-03-08T07:00:00Z";
    QTest::newRow("New York autumn") << QByteArray("America/New_York") << "2026-11-01T06:00:00Z";
    QTest::newRow("Berlin spring") << QByteArray("Europe/Berlin") << "2026-03-29T01:00:00Z";
    // The offset moves by half an hour here, which steps of a full hour could miss.
    QTest::newRow("Lord Howe half hour")
        << QByteArray("Australia/Lord_Howe") << "2026-04-04T15:00:00Z";
    QTest::newRow("Apia skips a day") << QByteArray("Pacific/Apia") << "2011-12-30T10:00:00Z";
    QTest::newRow("Seoul, no change") << QByteArray("Asia/Seoul") << "2026-03-08T07:00:00Z";
  }
  // Every quarter hour of three days around the change, walked forwards and then backwards, in
  // the zone and after the zone changed under the same thread: the local fields and the local
  // constructor agree with the C library.
  void localFieldsFollowTheZoneAcrossItsChanges() {
    QFETCH(QByteArray, zone);
    QFETCH(QString, around);
    const qint64 centre = DateTime::tryParse(around)->millisecondsSinceEpoch();
    constexpr qint64 kStep = 15 * 60'000;
    // 96 quarter hours make a day, so there are 288 steps. They are centred on the change and run
    // from 36 hours before it to 35 hours 45 minutes after it.
    constexpr int kSteps = 3 * 96;
    auto walk = [&](bool forwards) {
      for (int i = 0; i < kSteps; ++i) {
        // The backward walk visits the same instants in reverse, so the offset change is also
        // crossed from the later side.
        const int k = forwards ? i : kSteps - 1 - i;
        const qint64 ms = centre + (k - kSteps / 2) * kStep;
        const DateTime local = DateTime::fromMillisecondsSinceEpoch(ms, true).toLocal();
        QCOMPARE(fieldsOf(local), systemLocal(ms));
        const DateTime back =
            DateTime::local(local.year(), local.month(), local.day(), local.hour(), local.minute());
        // Compares fields and not instants, because a wall time can occur twice. In New York,
        // 01:30 on 1 November 2026 is both 05:30 and 06:30 UTC, and the constructor can return
        // just one of them.
        QCOMPARE(fieldsOf(back), fieldsOf(local));
      }
    };
    // Another zone first, so that its offsets are the ones seen last before the change.
    inZoneDo("Asia/Kolkata", [&] { walk(true); });
    inZoneDo(zone, [&] {
      walk(true);
      walk(false);
    });
    // Switches the zone once more after the walks, so offsets kept from the tested zone would show
    // up as wrong fields.
    inZoneDo("UTC", [&] { walk(false); });
  }

  void clockOverridesNestAndRestore() {
    const DateTime a = DateTime::utc(2026, 1, 1);
    const DateTime b = DateTime::utc(2027, 1, 1);
    Clock::Override outer(a);
    {
      Clock::Override inner(b);
      QVERIFY(Clock::now().isAtSameMomentAs(b));
      // Moves the inner clock only; after its scope ends, the outer one must still show its own
      // instant, without the 60 seconds.
      inner.advanceSeconds(60);
      QVERIFY(Clock::nowUtc().isAtSameMomentAs(b.addSeconds(60)));
    }
    QVERIFY(Clock::now().isAtSameMomentAs(a));
    // The override was given in UTC, but now() still returns a local value and nowUtc() a UTC one
    // for the same instant.
    QVERIFY(!Clock::now().isUtc());
    QVERIFY(Clock::nowUtc().isUtc());
  }
};

// Provides a main() with a core application, so the tests run without a display.
QTEST_GUILESS_MAIN(DateTimeTest)
#include "date_time_test.moc"
