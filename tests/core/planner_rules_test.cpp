/*
 * Runs the planner rules over fixed inputs: priorities, the deleted status, search, day ranges,
 * cycles, stamps and JSON merging. Qt Test calls a slot ending in _data first to build a table,
 * then runs the slot of the same name once per row, where QFETCH reads columns by name and type.
 * Expected dates are built in the machine's own time zone, so the date checks hold in different
 * zones, with a separate calculation through Qt as a second source for day lengths. The slots
 * share no fields and need no order among themselves.
 */
#include "core/utils/planner_rules.h"
#include "core/utils/clock.h"
#include "core/utils/type_error.h"

#include <QDateTime>
#include <QTest>

#include <limits>

// Gives DateTime a Qt meta-type, so that cycleContainsItsFirstAndLastDate_data can carry it in a
// table column and QFETCH can read it back. The macro has to stand outside every namespace.
Q_DECLARE_METATYPE(vt::DateTime)

using vt::Clock;
using vt::DateTime;
using vt::Json;
using vt::PlannerRules;
using vt::PlannerTimeBlock;

namespace {

// Expects ISO text such as "2026-03-09". Text that cannot be parsed gives an invalid QDate, whose
// year, month and day are 0.
DateTime localDate(const QString& isoDate) {
  const QDate d = QDate::fromString(isoDate, Qt::ISODate);
  return DateTime::local(d.year(), d.month(), d.day());
}

// Hours from local midnight of `from` to local midnight of `to`, read through Qt as an oracle.
double oracleHoursBetween(const QString& from, const QString& to) {
  // Qt::LocalTime ties both midnights to the machine's zone, so secsTo counts the seconds that
  // really pass. In New York, 2026-03-08 to 2026-03-09 gives 82800 s, which is 23 hours.
  const QDateTime a(QDate::fromString(from, Qt::ISODate), QTime(0, 0), Qt::LocalTime);
  const QDateTime b(QDate::fromString(to, Qt::ISODate), QTime(0, 0), Qt::LocalTime);
  // Dividing as double keeps a zone shift of less than an hour: 84600 s becomes 23.5, not 23.
  return double(a.secsTo(b)) / 3600.0;
}

// Builds a 30-minute block with only its id and times set. The sort test needs no more, since it
// reads back nothing but the ids.
PlannerTimeBlock blockAt(const QString& id, const DateTime& start) {
  PlannerTimeBlock b;
  b.blockId = id;
  b.startAt = start;
  b.endAt = start.addMinutes(30);
  return b;
}

}  // namespace

class PlannerRulesTest : public QObject {
  Q_OBJECT

 private slots:
  // Values inside 1 to 10 pass through, and others move to the nearer end, so 0 and -5 become 1
  // and 11 becomes 10.
  void clampsPriority_data() {
    QTest::addColumn<qint64>("given");
    QTest::addColumn<int>("stored");
    QTest::newRow("below range") << qint64(-5) << 1;
    QTest::newRow("zero") << qint64(0) << 1;
    QTest::newRow("lowest") << qint64(1) << 1;
    QTest::newRow("inside") << qint64(7) << 7;
    QTest::newRow("highest") << qint64(10) << 10;
    QTest::newRow("above range") << qint64(11) << 10;
    // 2^33 has 32 zero low bits. Narrowing it to int before clamping would give 0 and then 1, so
    // the clamp has to work on the 64-bit value.
    QTest::newRow("beyond int") << (qint64(1) << 33) << 10;
    // Narrowed to int first, this would become -1 and end up as 1 instead of 10.
    QTest::newRow("largest integer") << std::numeric_limits<qint64>::max() << 10;
    QTest::newRow("smallest integer") << std::numeric_limits<qint64>::min() << 1;
  }
  void clampsPriority() {
    QFETCH(qint64, given);
    QFETCH(int, stored);
    QCOMPARE(PlannerRules::clampPriority(given), stored);
  }

  // Reading is more lenient than clampPriority: a number that fits in int comes back unchanged,
  // even 0 or 12, which lie outside 1 to 10. Beyond int, the value becomes 10 above and 1 below.
  void storedPriorityIsClampedOnlyBeyondTheIntRange_data() {
    QTest::addColumn<qint64>("stored");
    QTest::addColumn<int>("read");
    QTest::newRow("inside") << qint64(4) << 4;
    QTest::newRow("zero kept") << qint64(0) << 0;
    QTest::newRow("above ten kept") << qint64(12) << 12;
    QTest::newRow("int maximum kept") << qint64(2147483647) << 2147483647;
    // One more than the int maximum, so the first value on this side that changes when read.
    QTest::newRow("above int") << qint64(2147483648) << 10;
    QTest::newRow("below int") << qint64(-2147483649) << 1;
    QTest::newRow("largest integer") << std::numeric_limits<qint64>::max() << 10;
  }
  void storedPriorityIsClampedOnlyBeyondTheIntRange() {
    QFETCH(qint64, stored);
    QFETCH(int, read);
    QCOMPARE(PlannerRules::storedPriority(stored), read);
  }

  // The status is compared exactly, with no trimming and no case folding. A block whose status is
  // "Deleted" or " deleted" therefore still counts as present.
  void onlyTheExactStatusCountsAsDeleted_data() {
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("deleted") << "deleted" << true;
    QTest::newRow("capitalised") << "Deleted" << false;
    QTest::newRow("padded") << " deleted" << false;
    QTest::newRow("planned") << "planned" << false;
    QTest::newRow("empty") << "" << false;
  }
  void onlyTheExactStatusCountsAsDeleted() {
    QFETCH(QString, status);
    QFETCH(bool, deleted);
    QCOMPARE(PlannerRules::isDeleted(status), deleted);
  }

  // A query is trimmed, lowered and then needs at least two characters, otherwise no needle is
  // returned. The needle column has no meaning in rows where searched is false.
  void searchNeedleIsTrimmedAndLowered_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("searched");
    QTest::addColumn<QString>("needle");
    QTest::newRow("ascii") << "  Deep " << true << "deep";
    QTest::newRow("two characters") << "Ab" << true << "ab";
    QTest::newRow("one character") << "a" << false << "";
    // The length is taken after trimming: four characters go in, one is left, and there is no
    // search.
    QTest::newRow("one character padded") << " a\t\n" << false << "";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("blanks only") << "   " << false << "";
    // Lowering has to cover letters beyond A to Z, here É to é.
    QTest::newRow("accented capitals") << "ÉCOLE" << true << "école";
    // One syllable is a single QChar but three bytes in UTF-8, so a length counted in bytes would
    // wrongly let it through.
    QTest::newRow("one Korean syllable") << "한" << false << "";
    QTest::newRow("two Korean syllables") << " 회의 " << true << "회의";
    // U+3000 is the wide space used in East Asian text, and trimming has to remove it like an
    // ordinary blank.
    QTest::newRow("ideographic spaces") << QString::fromUtf8("\u3000Ab\u3000") << true << "ab";
    // Blanks inside the query are not collapsed, so the needle keeps both of them.
    QTest::newRow("inner blanks kept") << " A  B " << true << "a  b";
  }
  void searchNeedleIsTrimmedAndLowered() {
    QFETCH(QString, query);
    QFETCH(bool, searched);
    QFETCH(QString, needle);
    const std::optional<QString> got = PlannerRules::searchNeedle(query);
    QCOMPARE(got.has_value(), searched);
    // A failed QCOMPARE above returns from the slot, so the optional is dereferenced only when it
    // holds a value.
    if (searched) QCOMPARE(*got, needle);
  }

  // The needles are already in lower case, the form searchNeedle returns, while title and notes
  // keep their capitals and are lowered during the match. A hit in either one is enough.
  void searchMatchesLoweredTitleOrNotes_data() {
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("hasNotes");
    QTest::addColumn<QString>("notes");
    QTest::addColumn<bool>("matches");
    QTest::newRow("title, other case") << "deep"
                                       << "Deep Work" << false << "" << true;
    QTest::newRow("title, no match") << "deep"
                                     << "Shallow" << false << "" << false;
    QTest::newRow("notes only") << "report"
                                << "Work" << true << "Write REPORT" << true;
    QTest::newRow("notes absent") << "report"
                                  << "Work" << false << "" << false;
    QTest::newRow("notes empty") << "report"
                                 << "Work" << true << "" << false;
    QTest::newRow("accented capitals") << "école"
                                       << "ÉCOLE du soir" << false << "" << true;
    // Lowering keeps accents: "école" does not contain "ecole".
    QTest::newRow("accents not folded") << "ecole"
                                        << "ÉCOLE" << false << "" << false;
    QTest::newRow("Greek capitals") << "σοφ"
                                    << "ΣΟΦΙΑ" << false << "" << true;
    QTest::newRow("Korean") << "회의"
                            << "팀 회의 준비" << false << "" << true;
    QTest::newRow("Korean in notes") << "준비"
                                     << "Meeting" << true << "회의 준비물" << true;
    // The needle is plain text, not a pattern. Under SQL LIKE rules "a%" would match "abc", and
    // "a_c" below would match it too.
    QTest::newRow("percent is literal") << "a%"
                                        << "abc" << false << "" << false;
    QTest::newRow("percent matches itself") << "0%"
                                            << "50% done" << false << "" << true;
    QTest::newRow("underscore is literal") << "a_c"
                                           << "abc" << false << "" << false;
    QTest::newRow("underscore matches itself") << "a_c"
                                               << "A_C" << false << "" << true;
    QTest::newRow("quotes") << "'x\""
                            << "say 'X\" now" << false << "" << true;
    QTest::newRow("needle longer than text") << "abcd"
                                             << "abc" << true << "ab" << false;
  }
  void searchMatchesLoweredTitleOrNotes() {
    QFETCH(QString, needle);
    QFETCH(QString, title);
    QFETCH(bool, hasNotes);
    QFETCH(QString, notes);
    QFETCH(bool, matches);
    // The hasNotes column keeps absent notes (nullopt) apart from notes that are present but
    // empty.
    const std::optional<QString> n = hasNotes ? std::optional<QString>(notes) : std::nullopt;
    QCOMPARE(PlannerRules::matchesSearch(needle, title, n), matches);
  }

  // Blocks with equal starts must keep their input order, so the sort has to be stable. The input
  // c, a1, b, a2, a3 becomes a1, a2, a3, b, c. The start of a3 is the same instant as nine held as
  // a local value, so starts have to compare as instants and not by their date fields.
  void sortByStartKeepsTies() {
    const DateTime nine = DateTime::utc(2026, 3, 9, 9);
    std::vector<PlannerTimeBlock> blocks{blockAt("c", nine.addMinutes(60)), blockAt("a1", nine),
                                         blockAt("b", nine.addMinutes(30)), blockAt("a2", nine),
                                         blockAt("a3", nine.toLocal())};
    PlannerRules::sortByStart(blocks);
    QStringList ids;
    for (const auto& b : blocks) ids << b.blockId;
    QCOMPARE(ids, (QStringList{"a1", "a2", "a3", "b", "c"}));
  }

  // The rows marked New York meet a clock change when the machine is in that zone, where the days
  // last 23 and 25 hours. In zones without a change on those dates they act as plain days.
  void dayRangeRunsFromLocalMidnightToTheNext_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("next");
    QTest::newRow("plain day") << "2026-06-15"
                               << "2026-06-16";
    QTest::newRow("spring change (New York)") << "2026-03-08"
                                              << "2026-03-09";
    QTest::newRow("autumn change (New York)") << "2026-11-01"
                                              << "2026-11-02";
    QTest::newRow("year end") << "2026-12-31"
                              << "2027-01-01";
  }
  void dayRangeRunsFromLocalMidnightToTheNext() {
    QFETCH(QString, date);
    QFETCH(QString, next);
    // Starting 787 minutes after midnight shows that the time of day is dropped from the result.
    const DateTime midday = localDate(date).addMinutes(13 * 60 + 7);
    const auto [from, to] = PlannerRules::dayRange(midday);
    QCOMPARE(from, localDate(date));
    QCOMPARE(to, localDate(next));
    // One hour is 3.6e9 microseconds. Comparing elapsed time proves that the range ends at the
    // next local midnight, not a fixed 24 hours after the start.
    QCOMPARE(double(to.microsecondsSince(from)) / 3.6e9, oracleHoursBetween(date, next));
  }

  void dayRangeTakesTheDateTheValueCarries() {
    // 23:30 UTC carries its UTC date, whatever the local date of that instant is.
    const auto [from, to] = PlannerRules::dayRange(DateTime::utc(2026, 3, 9, 23, 30));
    // In a zone nine hours ahead, this instant is already 08:30 on March 10, yet the range is
    // local March 9, because the value's own date fields decide.
    QCOMPARE(from, localDate("2026-03-09"));
    QCOMPARE(to, localDate("2026-03-10"));
  }

  void changeAndInstantTextsAreUtc() {
    // Sets the time that changeTimeNow is expected to report, so the text can be compared exactly.
    // The 250 ms make sure a fraction of a second goes through the conversion.
    const Clock::Override clock(DateTime::local(2026, 3, 9, 8, 15, 0, 250));
    const QString expected = DateTime::local(2026, 3, 9, 8, 15, 0, 250).toUtc().toIso8601String();
    QCOMPARE(PlannerRules::changeTimeNow(), expected);
    QVERIFY(expected.endsWith(QLatin1Char('Z')));
    QCOMPARE(PlannerRules::instantText(DateTime::local(2026, 3, 9, 8, 15, 0, 250)), expected);
    // Whole seconds are still written with three zeros after the point.
    QCOMPARE(PlannerRules::instantText(DateTime::utc(2026, 3, 9, 8)),
             QStringLiteral("2026-03-09T08:00:00.000Z"));
  }

  // A cycle runs from local midnight of the given date to local midnight 90 calendar days later:
  // January 10 plus 21 + 28 + 31 + 10 days is April 10.
  void cycleNamesAndDates() {
    QCOMPARE(PlannerRules::cycleIdFor(7), QStringLiteral("cycle_7"));
    QCOMPARE(PlannerRules::cycleTitleFor(7), QStringLiteral("Cycle 7"));
    QCOMPARE(PlannerRules::cycleIdFor(-1), QStringLiteral("cycle_-1"));
    // Spans the spring daylight-saving change in New York: the end is still local midnight.
    const auto [start, end] = PlannerRules::cycleDates(DateTime::local(2026, 1, 10, 18, 45));
    QCOMPARE(start, localDate("2026-01-10"));
    QCOMPARE(end, localDate("2026-04-10"));
    // A UTC input keeps the date it carries, while the two results are still local midnights.
    const auto [utcStart, utcEnd] = PlannerRules::cycleDates(DateTime::utc(2026, 1, 10, 23));
    QCOMPARE(utcStart, localDate("2026-01-10"));
    QCOMPARE(utcEnd, localDate("2026-04-10"));
  }

  // The end date belongs to the cycle. Dates are compared without the time of day, so 23:59 on
  // April 10 is inside although the stored end is midnight at the start of that day.
  void cycleContainsItsFirstAndLastDate_data() {
    QTest::addColumn<DateTime>("date");
    QTest::addColumn<bool>("contained");
    QTest::newRow("day before") << localDate("2026-01-09").addMinutes(23 * 60 + 59) << false;
    QTest::newRow("first day, midnight") << localDate("2026-01-10") << true;
    QTest::newRow("middle") << localDate("2026-02-20").addMinutes(600) << true;
    QTest::newRow("last day, late") << localDate("2026-04-10").addMinutes(23 * 60 + 59) << true;
    QTest::newRow("day after") << localDate("2026-04-11") << false;
    QTest::newRow("UTC value of the last day") << DateTime::utc(2026, 4, 10, 23, 30) << true;
    // In New York this instant is 20:30 on April 10, but the value carries April 11 and is
    // therefore outside.
    QTest::newRow("UTC value of the day after") << DateTime::utc(2026, 4, 11, 0, 30) << false;
  }
  void cycleContainsItsFirstAndLastDate() {
    QFETCH(DateTime, date);
    QFETCH(bool, contained);
    QCOMPARE(
        PlannerRules::cycleContainsDate(localDate("2026-01-10"), localDate("2026-04-10"), date),
        contained);
  }

  // Thirteen keys take twelve steps of seven days: February 23 plus 84 days is May 18.
  void cycleWeekKeysAreThirteenWeeksApart() {
    const std::vector<QString> keys =
        PlannerRules::cycleWeekKeys(DateTime::local(2026, 2, 23, 0, 0));
    QCOMPARE(keys.size(), std::size_t(13));
    QCOMPARE(keys.front(), QStringLiteral("2026-02-23"));
    QCOMPARE(keys[2], QStringLiteral("2026-03-09"));  // after the New York spring change
    QCOMPARE(keys.back(), QStringLiteral("2026-05-18"));
  }

  // A key that already exists gets its new value in its old place, and a new key goes to the end
  // in stamp order. The texts from dump show this because Json keeps insertion order. The last
  // argument of weeklyTemplateStamp decides whether createdAt is written, so updating a record
  // leaves that key alone.
  void stampsSetBookkeepingKeysInPlace() {
    Json record = Json::parse(R"({"updatedAt": "old", "note": "kept", "weekKey": "old"})");
    PlannerRules::applyStamp(record, PlannerRules::weeklyTemplateStamp("2026-03-09", "now", false));
    QCOMPARE(QString::fromStdString(record.dump()),
             QStringLiteral(R"({"updatedAt":"now","note":"kept","weekKey":"2026-03-09"})"));

    Json created = Json::object();
    PlannerRules::applyStamp(created, PlannerRules::weeklyTemplateStamp("2026-03-09", "now", true));
    QCOMPARE(QString::fromStdString(created.dump()),
             QStringLiteral(R"({"weekKey":"2026-03-09","updatedAt":"now","createdAt":"now"})"));

    Json review = Json::parse(R"({"a": 1})");
    PlannerRules::applyStamp(review, PlannerRules::reviewStamp("2026-01-05", "now"));
    QCOMPARE(QString::fromStdString(review.dump()),
             QStringLiteral(R"({"a":1,"cycleKey":"2026-01-05","updatedAt":"now"})"));
  }

  // The merge is shallow: "b" becomes {"y":2} and loses "x". A null is stored as a value and does
  // not remove its key, unlike in a JSON merge patch.
  void mergeReplacesNamedKeysAndKeepsOthers() {
    Json record = Json::parse(R"({"a": 1, "b": {"x": 1}, "c": 3})");
    PlannerRules::mergeTopLevel(record, Json::parse(R"({"b": {"y": 2}, "d": null, "a": [1]})"));
    QCOMPARE(QString::fromStdString(record.dump()),
             QStringLiteral(R"({"a":[1],"b":{"y":2},"c":3,"d":null})"));
  }

  // JSON null is accepted as an empty map, and other values that are not maps are refused.
  void requireMap_data() {
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("result");  // the map's JSON text, or empty when refused
    QTest::newRow("null") << "null"
                          << "{}";
    QTest::newRow("map") << R"({"k":"v"})"
                         << R"({"k":"v"})";
    QTest::newRow("list") << "[1]"
                          << "";
    // A string whose content looks like a map is still a string and is not parsed a second time.
    QTest::newRow("text") << R"("{}")"
                          << "";
    QTest::newRow("number") << "1"
                            << "";
  }
  void requireMap() {
    QFETCH(QString, json);
    QFETCH(QString, result);
    const Json value = Json::parse(json.toStdString());
    if (result.isEmpty()) {
      try {
        (void)PlannerRules::requireMap(value, "Review data");
        // Reached when requireMap returns instead of throwing; without it, a wrongly accepted
        // value would pass unnoticed.
        QFAIL("accepted a value that is not a map");
      } catch (const vt::TypeError& error) {
        // The second argument of requireMap becomes the start of the message, so callers pass a
        // name that reads well there.
        QCOMPARE(QString::fromUtf8(error.what()), QStringLiteral("Review data must be a map"));
      }
    } else {
      QCOMPARE(QString::fromStdString(PlannerRules::requireMap(value, "Review data").dump()),
               result);
    }
  }
};

// Starts the tests with a QCoreApplication, so no display is needed. The include below brings in
// moc's output, which a Q_OBJECT class defined in a .cpp file needs in order to link.
QTEST_GUILESS_MAIN(PlannerRulesTest)
#include "planner_rules_test.moc"
