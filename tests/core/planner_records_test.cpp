/*
 * Checks how stored JSON maps become blocks and cycles, and how documents are written back as
 * maps. On reading, the id comes separately from the map, missing keys get defaults, and values of
 * the wrong kind raise a TypeError instead of being converted. Numbers too large for an int are
 * clamped for a block's priority but refused for a cycle's index. On writing, the order of the
 * keys is part of what is checked, along with the text form of dates.
 */
#include "core/utils/clock.h"
#include "core/utils/type_error.h"
#include "data/models/app_user_profile.h"
#include "data/models/cycle_document.h"
#include "data/models/planner_cycle.h"
#include "data/models/planner_time_block.h"
#include "data/models/time_block_document.h"
#include "data/models/week_document.h"

#include <QTest>

using vt::Clock;
using vt::DateTime;
using vt::Json;
using vt::PlannerCycle;
using vt::PlannerTimeBlock;

namespace {

// Keys are listed in the order the map iterates them. The expected lists aren't alphabetical, so a
// JSON type that sorts its keys would fail these tests.
std::vector<std::string> keysOf(const Json& map) {
  std::vector<std::string> keys;
  for (auto it = map.begin(); it != map.end(); ++it) keys.push_back(it.key());
  return keys;
}

}  // namespace

class PlannerRecordsTest : public QObject {
  Q_OBJECT

 private slots:
  void emptyMapGivesDefaultBlock() {
    const DateTime now = DateTime::utc(2026, 3, 9, 10, 0, 0, 0, 5);
    // Missing start and end times fall back to the current time, so the clock has to be fixed
    // before fromMap runs for an exact comparison.
    Clock::Override clock(now);
    const auto b = PlannerTimeBlock::fromMap(QStringLiteral("id1"), Json::object());
    QCOMPARE(b.blockId, QStringLiteral("id1"));
    QCOMPARE(b.title, QStringLiteral("Untitled"));
    QCOMPARE(b.category, QStringLiteral("impact_direct"));
    QCOMPARE(b.priority, 2);
    QCOMPARE(b.status, QStringLiteral("planned"));
    QVERIFY(!b.notes && !b.externalEventId && !b.syncHash);
    // The fallback is the same instant as the UTC value given to the clock, but held as local
    // time. Times stored with a "Z" stay in UTC, as the next test shows.
    QVERIFY(!b.startAt.isUtc());
    QVERIFY(b.startAt.isAtSameMomentAs(now));
    QVERIFY(b.endAt.isAtSameMomentAs(now));
    // Start and end are equal here, and a length of zero still counts as one slot.
    QCOMPARE(b.durationSlots(), 1);
  }

  void readsAStoredBlock() {
    // The last three keys aren't read into the block, so their odd kinds, such as a number for
    // createdAt, do no harm. A null for notes is treated like a missing key.
    const Json map = Json::parse(R"({"title": "Deep work", "category": "growth", "priority": 12,
      "startAt": "2025-03-03T00:00:00.000Z", "endAt": "2025-03-03T01:30:00.000Z",
      "status": "deleted", "notes": null, "externalEventId": "ev1", "syncHash": "h",
      "startAtMs": 1, "createdAt": 5, "deletedAt": "x"})");
    const auto b = PlannerTimeBlock::fromMap(QStringLiteral("b"), map);
    QCOMPARE(b.title, QStringLiteral("Deep work"));
    QCOMPARE(b.priority, 12);
    QVERIFY(b.startAt.isUtc());
    QCOMPARE(b.startAt.toIso8601String(), QStringLiteral("2025-03-03T00:00:00.000Z"));
    QCOMPARE(b.status, QStringLiteral("deleted"));
    QVERIFY(!b.notes);
    QCOMPARE(*b.externalEventId, QStringLiteral("ev1"));
    QCOMPARE(b.durationMinutes(), qint64(90));
    // 90 minutes divided by 15 are 6 slots.
    QCOMPARE(b.durationSlots(), 6);
  }

  void priorityIsKeptUnclamped_data() {
    QTest::addColumn<int>("priority");
    // Neither 0 nor 12 lies in the range 1 to 10 used for clamping, yet both are kept: clamping
    // starts only where a number doesn't fit in an int.
    QTest::newRow("0") << 0;
    QTest::newRow("12") << 12;
  }
  void priorityIsKeptUnclamped() {
    QFETCH(int, priority);
    Json map = Json::object();
    map["priority"] = priority;
    QCOMPARE(PlannerTimeBlock::fromMap(QStringLiteral("b"), map).priority, priority);
  }

  // Integers a record's field cannot hold are clamped by the record's rules or refused, never
  // wrapped into another value.
  void priorityBeyondTheIntRangeIsClamped_data() {
    QTest::addColumn<QString>("json");
    QTest::addColumn<int>("priority");
    // Numbers above the int range become 10 and those below it 1. Cut to 32 bits, 2^64-1 would
    // turn into -1 and 2^32+1 into 1, a believable priority that would hide the error.
    QTest::newRow("2^64-1") << R"({"priority": 18446744073709551615})" << 10;
    QTest::newRow("2^63") << R"({"priority": 9223372036854775808})" << 10;
    QTest::newRow("2^32+1") << R"({"priority": 4294967297})" << 10;
    QTest::newRow("2^31") << R"({"priority": 2147483648})" << 10;
    // The largest int still fits and is kept as it is, while one more, in the row above, drops to
    // 10.
    QTest::newRow("int maximum kept") << R"({"priority": 2147483647})" << 2147483647;
    // Written as a subtraction because 2147483648 doesn't fit in an int, so negating it would give
    // a wider type than the int column takes.
    QTest::newRow("int minimum kept") << R"({"priority": -2147483648})" << -2147483647 - 1;
    QTest::newRow("below int") << R"({"priority": -2147483649})" << 1;
    QTest::newRow("-2^63") << R"({"priority": -9223372036854775808})" << 1;
  }
  void priorityBeyondTheIntRangeIsClamped() {
    QFETCH(QString, json);
    QFETCH(int, priority);
    const Json map = Json::parse(json.toStdString());
    QCOMPARE(PlannerTimeBlock::fromMap(QStringLiteral("b"), map).priority, priority);
  }

  void cycleIndexBeyondTheIntRangeIsRefused_data() {
    QTest::addColumn<QString>("value");
    QTest::newRow("2^32+1") << "4294967297";
    QTest::newRow("2^31") << "2147483648";
    QTest::newRow("2^64-1") << "18446744073709551615";
    QTest::newRow("below int") << "-2147483649";
  }
  void cycleIndexBeyondTheIntRangeIsRefused() {
    QFETCH(QString, value);
    // The digits go into the JSON text unchanged, so the parser sees numbers such as 2^64-1 that
    // an int column couldn't carry.
    const Json map = Json::parse(R"({"cycleIndex": )" + value.toStdString() + "}");
    try {
      (void)PlannerCycle::fromMap(QStringLiteral("c"), map);
      QFAIL("a cycle index beyond the int range was accepted");
    } catch (const vt::TypeError& error) {
      // The message must repeat the number as it was stored, not a wrapped one, and name the key
      // and the accepted range.
      QCOMPARE(QString::fromUtf8(error.what()),
               QStringLiteral("\"cycleIndex\" holds %1, expected an integer from -2147483648 "
                              "to 2147483647")
                   .arg(value));
    }
    // The upper limit itself is accepted, so the refusal begins exactly one above it.
    const Json largest = Json::parse(R"({"cycleIndex": 2147483647})");
    QCOMPARE(PlannerCycle::fromMap(QStringLiteral("c"), largest).cycleIndex, 2147483647);
  }

  void refusesValuesOfAnotherKind_data() {
    QTest::addColumn<QString>("json");
    QTest::newRow("title number") << R"({"title": 5})";
    // A real number is refused even when it is whole, so 2.0 doesn't pass for the integer 2.
    QTest::newRow("priority real") << R"({"priority": 2.0})";
    QTest::newRow("priority text") << R"({"priority": "2"})";
    // Times are read from text only; a plain number isn't taken as a timestamp.
    QTest::newRow("start number") << R"({"startAt": 1740960000000})";
  }
  void refusesValuesOfAnotherKind() {
    QFETCH(QString, json);
    QVERIFY_THROWS_EXCEPTION(
        vt::TypeError,
        (void)PlannerTimeBlock::fromMap(QStringLiteral("b"), Json::parse(json.toStdString())));
  }

  void countsSlotsRoundingHalvesAway_data() {
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("slots_");
    // 7 / 15 rounds to 0 and is raised to the minimum of one slot, which also covers zero and
    // negative lengths.
    QTest::newRow("7 min") << 7 * 60 << 1;
    QTest::newRow("22 min") << 22 * 60 << 1;
    // Seconds are dropped before rounding: 22 whole minutes are 1.47 slots and give 1, while 22
    // minutes 59 seconds would be 1.53 and give 2. At 23 full minutes the result does become 2.
    QTest::newRow("22 min 59 s") << 22 * 60 + 59 << 1;
    QTest::newRow("23 min") << 23 * 60 << 2;
    QTest::newRow("37 min") << 37 * 60 << 2;
    QTest::newRow("38 min") << 38 * 60 << 3;
    QTest::newRow("zero") << 0 << 1;
    QTest::newRow("negative") << -3600 << 1;
  }
  void countsSlotsRoundingHalvesAway() {
    QFETCH(int, seconds);
    // The underscore is needed because Qt defines "slots" as a macro that expands to nothing,
    // which would leave this variable without a name.
    QFETCH(int, slots_);
    PlannerTimeBlock b;
    b.startAt = DateTime::local(2026, 3, 9, 9);
    b.endAt = b.startAt.addSeconds(seconds);
    QCOMPARE(b.durationSlots(), slots_);
  }

  void cycleFromMap() {
    const Json map = Json::parse(R"({"cycleIndex": 5, "startDate": "2026-12-28T00:00:00.000",
      "endDate": "2027-03-28T00:00:00.000", "goal": "Ship", "habitItems": [{"name": "Run"}]})");
    const auto c = PlannerCycle::fromMap(QStringLiteral("cycle_5"), map);
    QCOMPARE(c.title, QStringLiteral("Cycle"));
    QCOMPARE(c.cycleIndex, 5);
    // The stored date has no "Z", so it is read as local midnight and not as UTC.
    QVERIFY(!c.startDate.isUtc());
    QCOMPARE(c.startDate.hour(), 0);
    QCOMPARE(c.status, QStringLiteral("planned"));
    QCOMPARE(c.goal, QStringLiteral("Ship"));
    // A missing list gives an empty array, not null, so it can be looped over without a check.
    QVERIFY(c.goalTodos.is_array() && c.goalTodos.empty());
    QCOMPARE(c.habitItems.dump(), std::string(R"([{"name":"Run"}])"));
  }

  void cycleListsHeldAsTextAreRefused() {
    // The text "[]" looks like a list but isn't parsed as one; only a real JSON array will do.
    QVERIFY_THROWS_EXCEPTION(
        vt::TypeError,
        (void)PlannerCycle::fromMap(QStringLiteral("c"), Json::parse(R"({"goalTodos": "[]"})")));
    QVERIFY_THROWS_EXCEPTION(
        vt::TypeError,
        (void)PlannerCycle::fromMap(QStringLiteral("c"), Json::parse(R"({"cycleIndex": 1.5})")));
  }

  void recordsRefuseAnEmptyId() {
    // The map is empty but valid, as the default block test shows, so the error can only come from
    // the id. The exception is caught by hand because its code is checked as well as its type.
    try {
      (void)PlannerTimeBlock::fromMap(QString(), Json::object());
      QFAIL("a block without an id was read");
    } catch (const vt::Error& e) {
      QCOMPARE(e.code(), std::string("invalid-argument"));
    }
    try {
      (void)PlannerCycle::fromMap(QString(), Json::object());
      QFAIL("a cycle without an id was read");
    } catch (const vt::Error& e) {
      QCOMPARE(e.code(), std::string("invalid-argument"));
    }
  }

  void documentMapsHaveTheirKeysInOrder() {
    const DateTime t = DateTime::utc(2026, 3, 9);
    // The values are matched to the fields by position. Several neighbours have the same type, so
    // swapping two fields in the struct would still compile and mix up the values.
    const vt::TimeBlockDocument block{QStringLiteral("b"),
                                      QStringLiteral("T"),
                                      QStringLiteral("growth"),
                                      1,
                                      t,
                                      t,
                                      QStringLiteral("planned"),
                                      t,
                                      t};
    QCOMPARE(keysOf(block.toMap()),
             (std::vector<std::string>{"blockId", "title", "category", "priority", "startAt",
                                       "endAt", "status", "createdAt", "updatedAt"}));
    QCOMPARE(block.toMap()["startAt"].get<std::string>(), std::string("2026-03-09T00:00:00.000Z"));

    const vt::CycleDocument cycle{
        QStringLiteral("cycle_1"),   QStringLiteral("Cycle 1"), 1, DateTime::local(2026, 3, 9),
        DateTime::local(2026, 6, 7), QStringLiteral("active"),  t, t};
    QCOMPARE(keysOf(cycle.toMap()),
             (std::vector<std::string>{"cycleId", "title", "cycleIndex", "startDate", "endDate",
                                       "status", "createdAt", "updatedAt"}));
    // Cycle dates are written as local time without a "Z", the form in which the cycle test above
    // reads them, whereas the block's UTC start above keeps its "Z".
    QCOMPARE(cycle.toMap()["startDate"].get<std::string>(), std::string("2026-03-09T00:00:00.000"));

    const vt::WeekDocument week{vt::WeekDocument::weekIdFor(13),
                                13,
                                vt::WeekDocument::typeFor(13),
                                t,
                                t,
                                QStringLiteral("planned"),
                                t,
                                t};
    QCOMPARE(keysOf(week.toMap()),
             (std::vector<std::string>{"weekId", "weekIndex", "type", "startDate", "endDate",
                                       "status", "createdAt", "updatedAt"}));
    QCOMPARE(week.toMap()["weekId"].get<std::string>(), std::string("week_13"));
    // Week 13, the last of a cycle, is the reset week; week 12 is still an execution week.
    QCOMPARE(week.toMap()["type"].get<std::string>(), std::string("reset"));
    QCOMPARE(vt::WeekDocument::typeFor(12), QStringLiteral("execution"));

    // Only four values are given, but the map has six keys: seedVersion and totalCyclesCreated
    // come from defaults, 1 and 0.
    const vt::AppUserProfile profile{QStringLiteral("u"), QStringLiteral("a@b.c"), t, t};
    const Json p = profile.toMap();
    QCOMPARE(keysOf(p), (std::vector<std::string>{"uid", "email", "createdAt", "updatedAt",
                                                  "seedVersion", "totalCyclesCreated"}));
    QCOMPARE(p["seedVersion"].get<int>(), 1);
    QCOMPARE(p["totalCyclesCreated"].get<int>(), 0);
  }
};

QTEST_GUILESS_MAIN(PlannerRecordsTest)
#include "planner_records_test.moc"
