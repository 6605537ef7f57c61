/*
 * Runs the sleep rules over small sets of blocks placed around March 9, 2026: classification, the
 * day's sleep total, bedtime, wake time, clean-up and minutes per category. Small builders make
 * the blocks from local times but store them in UTC, so the rules must convert back before judging
 * a day or an hour. The rules are free functions that get their input as arguments, so the slots
 * share no state and can run alone.
 */
#include "core/utils/sleep_block_rules.h"
#include "core/utils/format_error.h"

#include <QTest>

using vt::DateTime;
using vt::PlannerTimeBlock;

namespace {

// Takes local time, so the expected hours hold in the machine's own zone.
DateTime at(int day, int hour, int minute = 0) {
  return DateTime::local(2026, 3, day, hour, minute);
}

// Start and end are converted to UTC, which can change the date they carry: nine hours ahead of
// UTC, midnight on March 9 is stored as 15:00 on March 8. A rule that read the date without
// converting would pick the wrong day.
PlannerTimeBlock block(const QString& id, const QString& category, const QString& title,
                       const DateTime& start, const DateTime& end) {
  PlannerTimeBlock b;
  b.blockId = id;
  b.title = title;
  b.category = category;
  b.priority = 1;
  b.startAt = start.toUtc();  // as the stores return them
  b.endAt = end.toUtc();
  b.status = QStringLiteral("planned");
  return b;
}

// The category alone makes this block managed; the title plays no part.
PlannerTimeBlock managed(const QString& id, const DateTime& s, const DateTime& e) {
  return block(id, QStringLiteral("_managed_sleep_"), QStringLiteral("Sleep"), s, e);
}

// The category "sleep" is not enough to count as legacy. The title decides as well, so the caller
// passes it.
PlannerTimeBlock legacy(const QString& id, const QString& title, const DateTime& s,
                        const DateTime& e) {
  return block(id, QStringLiteral("sleep"), title, s, e);
}

PlannerTimeBlock work(const QString& id, const DateTime& s, const DateTime& e) {
  return block(id, QStringLiteral("growth"), QStringLiteral("Work"), s, e);
}

}  // namespace

class SleepBlockRulesTest : public QObject {
  Q_OBJECT

 private slots:
  // The three answers are independent checks. A block of category "sleep" with its own title, such
  // as "Nap", gets false from each of them.
  void classifiesCategoriesAndTitles_data() {
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("managed");
    QTest::addColumn<bool>("real");
    QTest::addColumn<bool>("legacy");
    QTest::newRow("managed") << "_managed_sleep_"
                             << "Sleep" << true << false << false;
    QTest::newRow("auto") << "_auto_sleep_"
                          << "x" << true << false << false;
    // The title is matched after trimming and without regard to case.
    QTest::newRow("legacy english") << "sleep"
                                    << "  SLEEP " << false << false << true;
    QTest::newRow("legacy korean") << "sleep"
                                   << "수면" << false << false << true;
    QTest::newRow("sleep with own title") << "sleep"
                                          << "Nap" << false << false << false;
    // The title "Sleep" does not turn a block of another category into a sleep block.
    QTest::newRow("ordinary") << "growth"
                              << "Sleep" << false << true << false;
  }
  void classifiesCategoriesAndTitles() {
    QFETCH(QString, category);
    QFETCH(QString, title);
    QFETCH(bool, managed);
    QFETCH(bool, real);
    QFETCH(bool, legacy);
    // The QFETCH variables managed and legacy hide the helpers of the same names here, so the
    // block is built directly.
    const auto b = block("b", category, title, at(9, 1), at(9, 2));
    QCOMPARE(vt::isManagedSleepBlock(b), managed);
    QCOMPARE(vt::isRealScheduleBlock(category), real);
    QCOMPARE(vt::isLegacyMoonSleepBlock(b), legacy);
  }

  // Adds up the sleep blocks in minutes and, in some cases, a fallback given in hours. A managed
  // block or an early legacy block replaces the fallback, while a late legacy block or a nap is
  // added to it.
  void totalsTheDaysSleep_data() {
    QTest::addColumn<std::vector<PlannerTimeBlock>>("blocks");
    QTest::addColumn<double>("fallback");  // negative: none
    QTest::addColumn<double>("minutes");
    QTest::newRow("managed block ignores fallback")
        << std::vector{managed("m", at(9, 0), at(9, 7))} << 9.0 << 420.0;
    QTest::newRow("no sleep blocks, fallback") << std::vector<PlannerTimeBlock>{} << 7.5 << 450.0;
    QTest::newRow("no sleep blocks, no fallback") << std::vector<PlannerTimeBlock>{} << -1.0 << 0.0;
    // A legacy block starting at 01:00 stands for the night itself, so the result is its 300
    // minutes and the 8 hours are ignored.
    QTest::newRow("early legacy block suppresses fallback")
        << std::vector{legacy("l", "Sleep", at(9, 1), at(9, 6))} << 8.0 << 300.0;
    // Starting at 05:00, the block counts as extra sleep: 480 + 60 = 540.
    QTest::newRow("late legacy block adds to fallback")
        << std::vector{legacy("l", "Sleep", at(9, 5), at(9, 6))} << 8.0 << 540.0;
    // With a managed block on the same date, the legacy block is taken as a copy of it and adds
    // nothing.
    QTest::newRow("duplicate legacy block hidden")
        << std::vector{managed("m", at(9, 0), at(9, 7)), legacy("l", "수면", at(9, 1), at(9, 6))}
        << -1.0 << 420.0;
    // This legacy block starts on March 8, so it is no copy: 420 + 120 = 540. The hour after
    // midnight that both blocks cover is counted twice.
    QTest::newRow("legacy block of another date counted")
        << std::vector{managed("m", at(9, 0), at(9, 7)), legacy("l", "수면", at(8, 23), at(9, 1))}
        << -1.0 << 540.0;
    QTest::newRow("own-titled sleep block counted with fallback")
        << std::vector{block("n", "sleep", "Nap", at(9, 14), at(9, 14, 30))} << 7.0 << 450.0;
    // The block lasts 1 minute 59 seconds and counts as 1 minute.
    QTest::newRow("partial minutes truncated")
        << std::vector{managed("m", at(9, 0), at(9, 0, 1).addSeconds(59))} << -1.0 << 1.0;
  }
  void totalsTheDaysSleep() {
    QFETCH(std::vector<PlannerTimeBlock>, blocks);
    QFETCH(double, fallback);
    QFETCH(double, minutes);
    // A double column cannot be empty, so a negative number stands for no fallback. Zero would be
    // a real fallback of no sleep.
    QCOMPARE(vt::totalSleepMinutesForDay(
                 blocks, fallback < 0 ? std::nullopt : std::optional<double>(fallback)),
             minutes);
  }

  // The sleep length is subtracted from the wake time and wraps past midnight: 07:00 is minute
  // 420, minus 450 is -30, plus 1440 is 1410, which is 23:30.
  void derivesBedtime_data() {
    QTest::addColumn<QString>("wake");
    QTest::addColumn<double>("hours");
    QTest::addColumn<QString>("bedtime");  // empty: fails
    QTest::newRow("7.5 hours") << "07:00" << 7.5 << "23:30";
    QTest::newRow("8 hours") << "06:00" << 8.0 << "22:00";
    QTest::newRow("8 hours from 7") << "07:00" << 8.0 << "23:00";
    QTest::newRow("quarter hour") << "07:00" << 0.25 << "06:45";
    QTest::newRow("zero") << "07:00" << 0.0 << "07:00";
    // 1/120 hour is half a minute. The length is rounded first, to 1, giving minute 419. Rounding
    // the difference 419.5 instead would give 07:00.
    QTest::newRow("half minute rounds away from zero") << "07:00" << 1.0 / 120.0 << "06:59";
    // "7:5" is read as 7 hours 5 minutes, and the result is padded to two digits.
    QTest::newRow("single digits") << "7:5" << 1.0 << "06:05";
    QTest::newRow("no colon") << "7" << 8.0 << "";
    QTest::newRow("not a number") << "07:xx" << 8.0 << "";
    // The third part does not affect the bedtime, but it still has to be a number.
    QTest::newRow("third part not a number") << "07:00:ab" << 8.0 << "";
  }
  void derivesBedtime() {
    QFETCH(QString, wake);
    QFETCH(double, hours);
    QFETCH(QString, bedtime);
    if (bedtime.isEmpty()) {
      QVERIFY_THROWS_EXCEPTION(vt::FormatError,
                               (void)vt::bedtimeFromWakeAndSleepHours(wake, hours));
    } else {
      QCOMPARE(vt::bedtimeFromWakeAndSleepHours(wake, hours), bedtime);
    }
  }

  // The start of the day's first block is tried first, then the stored time, then 07:00. A
  // candidate just after midnight or in the afternoon is passed over, so 00:30, 13:00 and 14:00
  // are refused while 12:30 is accepted.
  void resolvesWakeTime_data() {
    QTest::addColumn<std::vector<PlannerTimeBlock>>("dayBlocks");
    QTest::addColumn<QString>("stored");  // "<none>": none
    QTest::addColumn<QString>("wake");
    const std::vector<PlannerTimeBlock> none;
    QTest::newRow("first block in the morning")
        << std::vector{work("w", at(9, 8, 15), at(9, 9))} << "06:00"
        << "08:15";
    QTest::newRow("first block at 00:30 is no wake time")
        << std::vector{work("w", at(9, 0, 30), at(9, 1))} << "06:00"
        << "06:00";
    QTest::newRow("first block at 13:00 is no wake time")
        << std::vector{work("w", at(9, 13), at(9, 14))} << "<none>"
        << "07:00";
    // A usable stored time is returned as written, not padded to "07:05".
    QTest::newRow("stored kept as stored") << none << "7:5"
                                           << "7:5";
    QTest::newRow("stored 12:30") << none << "12:30"
                                  << "12:30";
    QTest::newRow("stored 0:30") << none << "0:30"
                                 << "07:00";
    QTest::newRow("stored 14:00") << none << "14:00"
                                  << "07:00";
    // Here a malformed time leads to the default, whereas bedtimeFromWakeAndSleepHours throws for
    // the same text.
    QTest::newRow("stored without colon") << none << "7"
                                          << "07:00";
    QTest::newRow("nothing stored") << none << "<none>"
                                    << "07:00";
  }
  void resolvesWakeTime() {
    QFETCH(std::vector<PlannerTimeBlock>, dayBlocks);
    QFETCH(QString, stored);
    QFETCH(QString, wake);
    const std::optional<QString> s =
        stored == QLatin1String("<none>") ? std::nullopt : std::optional<QString>(stored);
    QCOMPARE(vt::resolveMoonSyncWakeTime(s, dayBlocks), wake);
  }

  // The night before a day is spread over two dates, so its blocks come from the previous day's
  // evening and the day's own early hours. The previous morning, the coming evening and the legacy
  // block at 05:00 belong to other sleep and stay. Ids from the previous day are listed first.
  void listsManagedBlocksToClear() {
    const std::vector<PlannerTimeBlock> previous = {
        managed("evening", at(8, 23), at(9, 0)),
        legacy("legacyEvening", "sleep", at(8, 22), at(8, 23)),
        managed("previousMorning", at(8, 0), at(8, 7)),
        work("work", at(8, 20), at(8, 21)),
    };
    const std::vector<PlannerTimeBlock> day = {
        managed("morning", at(9, 0), at(9, 7)),
        legacy("legacyMorning", "sleep", at(9, 5), at(9, 6)),
        managed("dayEvening", at(9, 23), at(10, 0)),
    };
    QCOMPARE(vt::managedSleepBlockIdsToClear(previous, day),
             (QStringList{"evening", "legacyEvening", "morning"}));
  }

  // The local date of the start decides. Block b runs into March 9 but starts a minute before it
  // and is left out; c ends on March 10 and is still picked.
  void picksBlocksOfALocalDay() {
    const std::vector<PlannerTimeBlock> blocks = {work("a", at(9, 0), at(9, 1)),
                                                  work("b", at(8, 23, 59), at(9, 1)),
                                                  work("c", at(9, 23, 59), at(10, 1))};
    const auto picked = vt::blocksForLocalDay(blocks, at(9, 12));
    QCOMPARE(picked.size(), std::size_t(2));
    QCOMPARE(picked[0].blockId, QStringLiteral("a"));
    QCOMPARE(picked[1].blockId, QStringLiteral("c"));
  }

  // Blocks are cut to the window from 22:30 to 23:30 before their minutes are added. The legacy
  // block keeps 30 of its 60 minutes, and the managed block is skipped.
  void sumsMinutesByCategory() {
    const std::vector<PlannerTimeBlock> blocks = {
        legacy("s", "Sleep", at(9, 22), at(9, 23)),
        managed("m", at(9, 22), at(10, 6)),
        work("w1", at(9, 22, 40), at(9, 23, 10)),
        work("w2", at(9, 23), at(9, 23, 20)),
        work("outside", at(9, 10), at(9, 11)),
        work("underMinute", at(9, 22, 29), at(9, 22, 30).addSeconds(50)),
    };
    const auto result = vt::minutesByCategory(blocks, at(9, 22, 30), at(9, 23, 30));
    // Neither the managed block nor a category without minutes in the window gets an entry of its
    // own.
    QCOMPARE(result.size(), std::size_t(2));
    // Categories come in the order they first appear in the input, not by name or by size.
    QCOMPARE(result[0].first, QStringLiteral("sleep"));
    QCOMPARE(result[0].second, 30.0);
    QCOMPARE(result[1].first, QStringLiteral("growth"));
    // w1 gives 30 and w2 gives 20, with their shared ten minutes counted twice. The block named
    // underMinute has 50 seconds inside the window, which truncate to 0.
    QCOMPARE(result[1].second, 50.0);
  }
};

QTEST_GUILESS_MAIN(SleepBlockRulesTest)
#include "sleep_block_rules_test.moc"
