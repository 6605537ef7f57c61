/*
 * Checks the parts of the cycle report that need neither database nor network: word counting,
 * excerpt sampling, time and sleep totals, the balance figures and the word cloud layout. Each
 * test builds its input in memory, calls one of these parts and compares the result with figures
 * worked out by hand. The cloud tests pass in a made-up text measure, so their boxes follow from
 * simple arithmetic and not from installed fonts. Dates are built in local time, and where a clock
 * change matters the expected value is computed from the same local dates, so the tests hold in
 * different time zones.
 */
#include "core/utils/planner_date_utils.h"
#include "features/cycle_report/application/word_cloud_layout.h"
#include "features/cycle_report/domain/cycle_reflection_word_frequency.h"
#include "features/cycle_report/domain/cycle_report_balance_stats.h"
#include "features/cycle_report/domain/cycle_report_excerpt_sampler.h"
#include "features/cycle_report/domain/cycle_report_time_record.h"

#include <QTest>

using vt::CycleReflectionExcerpt;
using vt::CycleReflectionExcerpts;
using vt::CycleReflectionWordFrequency;
using vt::DateTime;
using vt::PlannerDateUtils;
using vt::PlannerTimeBlock;
using vt::WordFrequencies;

namespace {

// The id joins category and start, so two blocks get the same id only if they share both.
PlannerTimeBlock block(const QString& category, const DateTime& start, const DateTime& end) {
  PlannerTimeBlock b;
  b.blockId = category + start.toIso8601String();
  b.title = category;
  b.category = category;
  b.startAt = start;
  b.endAt = end;
  b.status = "planned";
  return b;
}

// Returns -1 for a missing key, which tells a category that is absent from one that is listed with
// 0 minutes.
double minutesOf(const vt::CategoryMinutes& list, const QString& key) {
  for (const auto& [k, m] : list) {
    if (k == key) return m;
  }
  return -1;
}

// A cycle that spans the spring clock change of New York (2026-03-08) and Seoul's none.
const DateTime kCycleStart = DateTime::local(2026, 1, 5);

// A word's extent as if each character were 0.8 em wide, on a line 1.2 em high.
QRectF fakeMeasure(const QString& word, double fontSize, bool) {
  return QRectF(0, -0.9 * fontSize, 0.8 * fontSize * static_cast<double>(word.size()),
                1.2 * fontSize);
}

}  // namespace

class CycleReportDomainTest : public QObject {
  Q_OBJECT

 private slots:
  void tokenizeCutsEndingsAndStopWords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("korean sentence") << "오늘은 정말 행복했다!" << QStringList{"행복"};
    // The first round cuts 의 and the second 과. The plural 들 is not cut.
    QTest::newRow("two rounds") << "친구들과의" << QStringList{"친구들"};
    QTest::newRow("one round then none") << "좋았어요" << QStringList{"좋았어"};
    // "really" and "today" go as stop words. English words keep their endings: "enjoyed" and
    // "coding" are not reduced.
    QTest::newRow("english stop words and short")
        << "I really enjoyed coding today" << QStringList{"enjoyed", "coding"};
    // Cutting 은 would leave the two-letter stem "ab", so the ending stays on and the whole word is
    // kept.
    QTest::newRow("ascii stem too short stays whole") << "ab은" << QStringList{"ab은"};
    QTest::newRow("two syllables never peeled") << "행복" << QStringList{"행복"};
    // Hyphen, comma and exclamation marks separate words just as spaces do, and Latin letters are
    // lowered.
    QTest::newRow("separators and case")
        << "  Deep-WORK, 집중!!  " << QStringList{"deep", "work", "집중"};
    QTest::newRow("blank") << "   " << QStringList{};
    // "5k" is dropped for having two characters, while Korean words of two syllables such as 집중
    // above are kept.
    QTest::newRow("digits kept from three") << "run 5k 10km" << QStringList{"run", "10km"};
  }
  void tokenizeCutsEndingsAndStopWords() {
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(CycleReflectionWordFrequency::tokenize(text), words);
  }

  void topWordsCountsAndOrders() {
    const WordFrequencies top = CycleReflectionWordFrequency::topWords(
        {"banana apple", "apple banana", "cherry cherry cherry"}, 2);
    // Apple and banana both count 2. Banana was seen first but sorts after apple, so the limit of
    // two cuts it.
    QCOMPARE(top.size(), std::size_t(2));
    QCOMPARE(top[0].word, QString("cherry"));
    QCOMPARE(top[0].count, 3);
    QCOMPARE(top[1].word, QString("apple"));  // ties: alphabetical
    QCOMPARE(top[1].count, 2);
  }

  void topWordsByFieldKeepsFirstOccurrenceOrder() {
    const auto byField =
        CycleReflectionWordFrequency::topWordsByField({{"reflection_wins", "coding"},
                                                       {"reflection_thanks", "family"},
                                                       {"reflection_wins", "coding"},
                                                       {"reflection_wins", "coding running"},
                                                       {"reflection_next", "그냥 너무"}});
    // The three wins texts merge into one entry at the place of the first, giving coding 1 + 1 + 1
    // = 3.
    QCOMPARE(byField.size(), std::size_t(3));
    QCOMPARE(byField[0].first, QString("reflection_wins"));
    QCOMPARE(byField[0].second.front(), (vt::WordFrequency{"coding", 3}));
    QCOMPARE(byField[1].first, QString("reflection_thanks"));
    QCOMPARE(byField[2].first, QString("reflection_next"));
    // A field whose text holds nothing but stop words still gets its entry, with an empty list, so
    // callers can't assume that front() exists.
    QVERIFY(byField[2].second.empty());
  }

  void samplerThinsBucketsEvenly() {
    CycleReflectionExcerpts excerpts;
    // All hundred entries share one week and one field, so they compete inside a single bucket.
    for (int i = 0; i < 100; ++i) {
      // All in the first week, one field; dates by the minute so the order is known.
      excerpts.push_back({kCycleStart.addMinutes(i), "reflection_wins", QString::number(i)});
    }
    const auto sample =
        vt::CycleReportExcerptSampler::balancedByWeekAndField(excerpts, kCycleStart, 36);
    QStringList texts;
    for (const auto& e : sample) texts << e.text;
    // One bucket gives at most 8 entries even though the target is 36. They are picked at i x 100
    // / 8 rounded down: 0, 12.5 to 12, 25, 37.5 to 37, and so on to 87.
    QCOMPARE(texts, (QStringList{"0", "12", "25", "37", "50", "62", "75", "87"}));
  }

  void samplerTakesEverythingWhenTargetCoversIt() {
    CycleReflectionExcerpts excerpts;
    // Days run backwards from 100 to -17 in steps of three, so the input is unsorted and reaches
    // past both ends of the cycle.
    for (int i = 0; i < 40; ++i) {
      excerpts.push_back({PlannerDateUtils::localMidnightPlusDays(kCycleStart, 100 - i * 3),
                          "reflection_thanks", QString::number(i)});
    }
    const auto all =
        vt::CycleReportExcerptSampler::balancedByWeekAndField(excerpts, kCycleStart, 48);
    // With a target of at least the input's size nothing is filtered, not even dates outside the
    // cycle; the entries are only sorted by date.
    QCOMPARE(all.size(), std::size_t(40));
    QVERIFY(all.front().date.isBefore(all.back().date));
    // With a smaller target the ten entries outside days 0..90 are dropped.
    const auto some =
        vt::CycleReportExcerptSampler::balancedByWeekAndField(excerpts, kCycleStart, 36);
    // Days 100, 97, 94 and 91 lie after the cycle and -2 to -17 before it: 4 + 6 = 10 dropped, 30
    // left.
    QCOMPARE(some.size(), std::size_t(30));
    for (const auto& e : some) QVERIFY(vt::cycleWeekOf(kCycleStart, e.date) >= 0);
  }

  void samplerRoundRobinsOverWeeksAndFields() {
    CycleReflectionExcerpts excerpts;
    // 13 weeks x 2 fields x 3 days make 78 entries. Filling the target of 26 in date order would
    // use it up in the fifth week. The unknown field name still forms buckets of its own.
    for (int week = 0; week < 13; ++week) {
      for (int n = 0; n < 3; ++n) {
        const DateTime day = PlannerDateUtils::localMidnightPlusDays(kCycleStart, week * 7 + n);
        excerpts.push_back({day, "reflection_growth", QString("g%1").arg(week)});
        excerpts.push_back({day, "unknown_field", QString("u%1").arg(week)});
      }
    }
    const auto sample =
        vt::CycleReportExcerptSampler::balancedByWeekAndField(excerpts, kCycleStart, 26);
    QCOMPARE(sample.size(), std::size_t(26));
    // One pass takes the first entry of each of the 26 non-empty buckets: two per week.
    std::vector<int> perWeek(13, 0);
    for (const auto& e : sample)
      ++perWeek[static_cast<std::size_t>(vt::cycleWeekOf(kCycleStart, e.date))];
    QCOMPARE(perWeek, std::vector<int>(13, 2));
  }

  void timeRecordOfAnEmptyCycle() {
    const DateTime end = PlannerDateUtils::localMidnightPlusDays(kCycleStart, 91);
    const auto r = vt::CycleReportTimeRecord::fromRange({}, kCycleStart, end, {});
    QCOMPARE(r.wallClockMinutes, 131040.0);
    QVERIFY(r.minutesByCategory.empty());
    QCOMPARE(r.sleepDayCount, 0);
    // The weekly lists keep their 13 places without any data, so they can be indexed by week. The
    // minimum sleep is then 0, not some large starting value.
    QCOMPARE(r.weeklyLoggedMinutes, std::vector<double>(13, 0.0));
    QCOMPARE(r.weeklySleepAverageHours, std::vector<double>(13, 0.0));
    QCOMPARE(r.minSleepHours, 0.0);
  }

  void timeRecordCountsMinutesInsideTheRange() {
    const DateTime end = PlannerDateUtils::localMidnightPlusDays(kCycleStart, 91);
    const DateTime lastDay = PlannerDateUtils::localMidnightPlusDays(kCycleStart, 90);
    // The Sunday of the New York clock change lies in week 8 (2026-03-08).
    const DateTime changeDay = DateTime::local(2026, 3, 8);
    // The first two blocks cross the cycle's start and end by an hour each and are cut to the 60
    // minutes inside. The two sleep keys feed the sleep figures and must not show up as
    // categories. The last block spans the hour that the clock change may skip.
    const std::vector<PlannerTimeBlock> blocks{
        block("growth", kCycleStart.addSeconds(-3600), kCycleStart.addSeconds(3600)),
        block("life", DateTime::local(2026, 4, 5, 23), DateTime::local(2026, 4, 6, 1)),
        block("sleep", DateTime::local(2026, 1, 6, 22), DateTime::local(2026, 1, 6, 23)),
        block("_managed_sleep_", DateTime::local(2026, 1, 7, 0), DateTime::local(2026, 1, 7, 6)),
        block("impact_direct", changeDay, DateTime::local(2026, 3, 8, 4)),
    };
    QCOMPARE(lastDay, DateTime::local(2026, 4, 5));
    const auto r = vt::CycleReportTimeRecord::fromRange(blocks, kCycleStart, end,
                                                        {{"2026-01-10", 7.5}, {"2026-01-06", 2.0}});
    QCOMPARE(minutesOf(r.minutesByCategory, "growth"), 60.0);
    QCOMPARE(minutesOf(r.minutesByCategory, "life"), 60.0);
    QCOMPARE(minutesOf(r.minutesByCategory, "sleep"), -1.0);
    QCOMPARE(minutesOf(r.minutesByCategory, "_managed_sleep_"), -1.0);
    // Taken from the instants, not from the clock faces: 180 minutes where the clock jumps forward
    // that night, 240 where it doesn't.
    const double changeMinutes =
        (DateTime::local(2026, 3, 8, 4).microsecondsSince(changeDay)) / 60e6;
    QCOMPARE(minutesOf(r.minutesByCategory, "impact_direct"), changeMinutes);
    QCOMPARE(r.weeklyLoggedMinutes[0], 60.0);
    // March 8 is day 62 of the cycle, and 62 / 7 gives week index 8.
    QCOMPARE(r.weeklyLoggedMinutes[8], changeMinutes);
    QCOMPARE(r.weeklyLoggedMinutes[12], 60.0);
    // Sleep: Jan 6 has a "sleep" block (60 min) and stored 2 h; Jan 7 managed 6 h; Jan 10 stored.
    QCOMPARE(r.sleepDayCount, 3);
    // A day's sleep blocks and its stored hours are added, not replaced by one another: January 6
    // has 60 + 120 = 180 minutes, which is also the shortest night at 3 hours.
    QCOMPARE(r.totalSleepMinutes, 60.0 + 120.0 + 360.0 + 450.0);
    QCOMPARE(r.minSleepHours, 3.0);
    QCOMPARE(r.maxSleepHours, 7.5);
    QCOMPARE(r.weeklySleepAverageHours[0], (3.0 + 6.0 + 7.5) / 3);
  }

  void digestFigures() {
    vt::CycleReportDigest d;
    // Logged and sleep time add up to 1200 of 1000 minutes. Without limits this would give -200
    // unscheduled minutes and a fill rate of 120 %.
    d.wallClockMinutes = 1000;
    d.totalLoggedMinutes = 900;
    d.totalSleepMinutes = 300;  // overlapping blocks exceed the wall clock
    QCOMPARE(d.unscheduledMinutes(), 0.0);
    QCOMPARE(d.fillRatePercent(), 100.0);
    // The totals alone don't count as data; the answer changes once a category has minutes.
    QVERIFY(!d.hasAnyData());
    d.minutesByCategory = {{"life", 10}, {"growth", 30}, {"dream", 10}};
    QVERIFY(d.hasAnyData());
    const auto sorted = d.categoriesByMinutesDesc();
    QCOMPARE(sorted[0].first, QString("growth"));
    QCOMPARE(sorted[1].first, QString("life"));  // ties keep their order
    QCOMPARE(sorted[2].first, QString("dream"));
  }

  void balanceBuckets() {
    vt::CycleReportDigest d;
    d.wallClockMinutes = 10000;
    // No label is given for dark_gray and an empty one for life, so these two can't reach growth
    // through a label.
    d.minutesByCategory = {
        {"impact_direct", 1000}, {"dark_gray", 500}, {"life", 200}, {"dream", 100}};
    d.totalLoggedMinutes = 1800;
    d.totalSleepMinutes = 3000;
    const vt::Json labels = {
        {"impact_direct", "Study sprint"}, {"brown_mocha", "공부"}, {"life", ""}};
    const auto stats = vt::CycleReportBalanceStats::fromDigest(d, labels);
    QCOMPARE(stats.work().minutes, 1000.0);
    QCOMPARE(stats.work().percent, 10.0);
    // "impact_direct" joins growth through its label and still counts as work.
    QCOMPARE(stats.growth().minutes, 1100.0);
    // The label 공부 makes the key a growth key even though this digest has no minutes for it.
    QVERIFY(stats.resolveGrowthKeys().contains("brown_mocha"));
    QVERIFY(!stats.resolveGrowthKeys().contains("dark_gray"));
    QCOMPARE(stats.life().minutes, 200.0);
    QCOMPARE(stats.sleep().minutes, 3000.0);
    const auto shares = stats.categorySharesDesc();
    QCOMPARE(shares.front().key, QString("__unscheduled__"));
    // 10000 - 1800 logged - 3000 sleep. Unscheduled time and sleep are sorted in among the real
    // categories under keys of their own.
    QCOMPARE(shares.front().minutes, 5200.0);
    QCOMPARE(shares[1].key, QString("sleep"));
    QCOMPARE(shares.back().key, QString("dream"));

    const auto noClock = vt::CycleReportBalanceStats::fromDigest(vt::CycleReportDigest{}, labels);
    // A digest without figures must give a plain 0 here; a NaN from dividing by zero would fail
    // the comparison.
    QCOMPARE(noClock.work().percent, 0.0);
  }

  void cloudSizesColoursAndOrientation() {
    const WordFrequencies same{{"alpha", 2}, {"beta", 2}};
    const auto placed = vt::layoutWordCloud(same, 520, 170, fakeMeasure);
    QCOMPARE(placed.size(), std::size_t(2));
    // The size is 16 x t + 9, where t is a word's place between the lowest and highest count.
    // Equal counts leave no span to divide by; both words then get t = 1 and the full 25 points.
    QCOMPARE(placed[0].fontSize, 25.0);
    QVERIFY(placed[0].bold);
    QCOMPARE(placed[0].color, QColor(0xE1, 0x1D, 0x48));
    QVERIFY(!placed[0].vertical);
    QVERIFY(placed[1].vertical);  // index 1 with seed 0
    // The first word sits at the centre.
    QCOMPARE(placed[0].box.center(), QPointF(260, 85));

    // seed -3: index 0 -> |-3| % 8 = 3 and (-3 & 3) == 1, vertical.
    const auto negative = vt::layoutWordCloud({{"one", 1}}, 520, 170, fakeMeasure, -3);
    QCOMPARE(negative[0].color, QColor(0x05, 0x96, 0x69));
    QVERIFY(negative[0].vertical);

    // t of exactly 0.55 is drawn at normal weight: counts 0..20 with 11 in between.
    const auto weights =
        vt::layoutWordCloud({{"top", 20}, {"mid", 11}, {"low", 0}}, 520, 170, fakeMeasure);
    QCOMPARE(weights.size(), std::size_t(3));
    // Here t is (11 - 0) / (20 - 0) = 0.55, so 17.8 points. QCOMPARE allows for rounding in
    // doubles, but the bold test is a strict comparison that 0.55 itself doesn't pass.
    QCOMPARE(weights[1].fontSize, 16 * 0.55 + 9);
    QVERIFY(!weights[1].bold);
  }

  // A word's box is its measured extent, turned for a vertical word, and its pen origin puts
  // the extent exactly on the box.
  void cloudBoxesAreMeasuredExtents_data() {
    QTest::addColumn<int>("seed");
    QTest::addColumn<bool>("vertical");
    // The single word has index 0, so the seed alone decides: a word stands upright when (index +
    // seed) & 3 is 1.
    QTest::newRow("horizontal") << 0 << false;
    QTest::newRow("vertical") << 1 << true;
  }
  void cloudBoxesAreMeasuredExtents() {
    QFETCH(int, seed);
    QFETCH(bool, vertical);
    const auto placed = vt::layoutWordCloud({{"code", 4}}, 240, 108, fakeMeasure, seed);
    QCOMPARE(placed.size(), std::size_t(1));
    const vt::PlacedCloudWord& w = placed[0];
    QCOMPARE(w.vertical, vertical);
    QCOMPARE(w.extent, fakeMeasure("code", 25, true));
    // "code" measures 80 x 30 at 25 points, so the upright box is 30 x 80 and still fits the
    // height of 108.
    const QSizeF size = vertical ? w.extent.size().transposed() : w.extent.size();
    QCOMPARE(w.box.size(), size);
    // The extent's corners, placed from the pen origin (turned a quarter turn counter-clockwise
    // for a vertical word: (u, v) -> (v, -u)), land on the box's corners.
    const auto place = [&](QPointF p) {
      return w.penOrigin() + (vertical ? QPointF(p.y(), -p.x()) : p);
    };
    // For the upright word the corners (0, -22.5) and (80, 7.5) turn into (-22.5, 0) and (7.5,
    // -80). The second now lies above the first, so the rectangle has a negative height until it
    // is normalized.
    const QRectF landed =
        QRectF(place(w.extent.topLeft()), place(w.extent.bottomRight())).normalized();
    QCOMPARE(landed, w.box);
  }

  void cloudDropsWordsThatDoNotFit() {
    // Index 1 is vertical: 6 characters at 25 points are 0.8 x 6 x 25 = 120 points long.
    const auto field =
        vt::layoutWordCloud({{"aa", 5}, {"abcdef", 5}, {"cc", 5}}, 240, 108, fakeMeasure);
    QStringList words;
    for (const auto& p : field) words << p.word;
    // The upright word needs 120 of 108 points in height and is dropped, not laid flat. The layout
    // goes on afterwards, so "cc" is still placed.
    QCOMPARE(words, (QStringList{"aa", "cc"}));
    // 26 characters at 25 points are 520 points wide: exactly the area's width still fits.
    const auto exact = vt::layoutWordCloud({{QString(26, 'w'), 1}}, 520, 170, fakeMeasure);
    QCOMPARE(exact.size(), std::size_t(1));
    // Centred in height: (170 - 30) / 2 = 70. One more character makes 540 points, and that word
    // is left out.
    QCOMPARE(exact[0].box, QRectF(0, 70, 520, 30));
    const auto wide = vt::layoutWordCloud({{QString(27, 'w'), 1}}, 520, 170, fakeMeasure);
    QVERIFY(wide.empty());
  }

  void cloudBoxesNeverOverlap() {
    WordFrequencies words;
    for (int i = 0; i < 40; ++i) words.push_back({QString("word%1").arg(i), 40 - i});
    for (int seed : {0, 7, -11}) {
      const auto placed = vt::layoutWordCloud(words, 520, 170, fakeMeasure, seed);
      // Without this check a layout that placed nothing would pass the loops below.
      QVERIFY(!placed.empty());
      for (std::size_t a = 0; a < placed.size(); ++a) {
        const QRectF& p = placed[a].box;
        QVERIFY(p.left() >= 0 && p.top() >= 0 && p.right() <= 520 && p.bottom() <= 170);
        for (std::size_t b = a + 1; b < placed.size(); ++b) {
          const QRectF& q = placed[b].box;
          // Two boxes are apart when they leave more than 2 points between them on at least one
          // axis; touching, or a gap of exactly 2, fails.
          const bool apart = p.right() + 2 < q.left() || q.right() + 2 < p.left() ||
                             p.bottom() + 2 < q.top() || q.bottom() + 2 < p.top();
          QVERIFY2(apart, qPrintable(placed[a].word + " / " + placed[b].word));
        }
      }
      // Deterministic.
      const auto again = vt::layoutWordCloud(words, 520, 170, fakeMeasure, seed);
      QCOMPARE(again.size(), placed.size());
      // A word's place depends on those laid before it, so the last box stands in for the rest of
      // the layout.
      QCOMPARE(again.back().box, placed.back().box);
    }
    QCOMPARE(vt::stableTextSeed("reflection_wins"), vt::stableTextSeed("reflection_wins"));
  }
};

// No GUI application is needed: rectangles and colours are plain values, and the text measure is
// the fake one.
QTEST_GUILESS_MAIN(CycleReportDomainTest)
#include "cycle_report_domain_test.moc"
