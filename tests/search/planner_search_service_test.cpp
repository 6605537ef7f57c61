/*
 * Runs the planner search against a local database in a temporary folder and checks which hits
 * come back, with which type, date and cycle, in which order and how many. A test writes records
 * through store.local or sets replacement data on store.repo, and has to do so before it calls
 * search, which reads them through the repository it was given. wait turns the search task into a
 * plain value that can be compared. Several tests have no hand-written result list: they compare
 * the service with a second one that reads whole records, or with a full list ordered by
 * sortByProximity. The current time is passed in as a value, so the dates do not depend on the day
 * of the run.
 */
#include "features/search/domain/planner_search_service.h"
#include "core/utils/planner_date_utils.h"
#include "features/search/domain/planner_search_query.h"
#include "platform/logging/log.h"
#include "tests/search/search_fixture.h"
#include "tests/support/wait.h"

#include <QTest>

#include <algorithm>

using vt::DateTime;
using vt::Json;
using vt::PlannerSearchQuery;
using vt::PlannerSearchResult;
using vt::PlannerSearchService;
using Type = vt::PlannerSearchResultType;
using vt::test::wait;

Q_DECLARE_METATYPE(Type)

namespace {

// Section keys count days from Monday, so with this date day_3 is today. Changing it moves the cut
// points and dates worked out in the tests below, such as the 88 past days in capAndCounts.
const DateTime kNow = DateTime::local(2026, 3, 4, 10, 30);  // Wednesday, week of 2 March

// The start may be given in local time, and both ends are stored in UTC. A test that expects a
// local day therefore also checks that the search converts back.
vt::PlannerTimeBlock block(const QString& id, const QString& title, const DateTime& start,
                           int minutes = 60) {
  vt::PlannerTimeBlock b;
  b.blockId = id;
  b.title = title;
  b.category = QStringLiteral("growth");
  b.startAt = start.toUtc();
  b.endAt = start.addMinutes(minutes).toUtc();
  b.status = QStringLiteral("planned");
  return b;
}

// The end is the midnight that begins the last day, and that day still belongs to the cycle. A
// start of 5 January 2026 plus 90 days gives 5 April, so the cycle covers 91 days, or 13 weeks.
vt::PlannerCycle cycle(int index, const QString& title, const DateTime& start) {
  vt::PlannerCycle c;
  c.id = QStringLiteral("cycle_") + QString::number(index);
  c.title = title;
  c.cycleIndex = index;
  c.startDate = start;
  c.endDate = vt::PlannerDateUtils::localMidnightPlusDays(start, 90);
  return c;
}

// Builds rows that carry a status beside the text, so a search that looked at more than the text
// would also find the word "none".
vt::SectionRows rows(std::initializer_list<const char*> texts) {
  vt::SectionRows out;
  for (const char* t : texts) out.push_back(Json{{"text", t}, {"status", "none"}});
  return out;
}

// Keeps the order of the results, so a comparison with a fixed list checks the order as well as
// the content. A test that cares only about the content sorts the list first.
QStringList textsOf(const std::vector<PlannerSearchResult>& results) {
  QStringList texts;
  for (const auto& r : results) texts << r.text;
  return texts;
}

// Every field of every result, one line each.
QStringList describe(const std::vector<PlannerSearchResult>& results) {
  QStringList lines;
  for (const auto& r : results) {
    // Turns a result into plain text so that a failed comparison prints the differing line. A
    // missing week start becomes "-", which keeps it apart from a week start that has a date.
    lines << QStringList{QString::number(static_cast<int>(r.type)),
                         r.text,
                         r.date.toIso8601String(),
                         r.navigationDate.toIso8601String(),
                         r.weekStart ? r.weekStart->toIso8601String() : QStringLiteral("-"),
                         QString::number(r.cycleIndex),
                         r.cycleTitle}
                 .join(QLatin1Char('|'));
  }
  return lines;
}

// Gives the whole stored records to the search, not the reduced ones of the local store.
class WholeRecords : public vt::ForwardingPlannerRepository {
 public:
  using ForwardingPlannerRepository::ForwardingPlannerRepository;
  // Ignores the needle and returns every template, so what the service finds depends on its own
  // matching alone. That makes it the yardstick for a store that narrows the records first.
  QCoro::Task<vt::WeeklyTemplates> getWeeklyTemplatesMatching(QString) override {
    co_return co_await getAllWeeklyTemplates();
  }
  // The count and the day are ignored too, so no hit can be lost before the service sorts and
  // cuts. Both reads have to be overridden, or one of them would go on to the wrapped store and
  // return its narrowed records.
  QCoro::Task<vt::WeeklyTemplates> getWeeklyTemplatesMatchingNear(QString, QDate, int) override {
    co_return co_await getAllWeeklyTemplates();
  }
};

// Stored texts as the store keeps them, including ones no page writes: rows in JSON text,
// escapes, texts of other types, duplicate keys, damaged JSON.
void storeRawTemplates(vt::AppDatabase& db) {
  // Each entry is a week key and the JSON text stored for it. The rows are chosen to part a search
  // in raw JSON text from one in decoded rows: "xa" followed by "bx" must not give "xab", \"AB\"
  // must be found with its quotes unescaped, and the checkHabit value is JSON inside a JSON
  // string, so its escapes are decoded twice. The third text lacks its closing brace.
  const std::vector<std::pair<QString, const char*>> records = {
      {"2026-03-02",
       "{\"weekKey\":\"2026-03-02\",\"dontForget\":[{\"text\":\"xa\"},{\"text\":\"bx\"}],"
       "\"weeklyMeeting\":[{\"text\":\"Say \\\"AB\\\" now\"},{\"text\":\"back\\\\slash ab\"},"
       "{\"text\":\"tab\\there\"},{\"text\":12},{\"text\":null},"
       "{\"text\":{\"note\":\"ab inside\"}},{\"status\":\"none\"},\"ab loose\",[1]],"
       "\"day_1_event\":[{\"text\":\"  \"},{\"text\":\"first\"},{\"text\":\"ab later\"}],"
       "\"day_2_event\":\" ab focus \",\"day_3_event\":[{\"text\":77}],"
       "\"day_4_todo\":[{\"text\":\"  ab padded  \"},{\"text\":\"\"}],"
       "\"checkHabit\":\"[{\\\"text\\\":\\\"json ab \\\\u00e9t\\\\u00e9\\\"},5]\","
       "\"studyBook\":\"not json ab\",\"plan_subgoals\":\"{\\\"text\\\":\\\"ab map\\\"}\","
       "\"day_1_reflection_thanks\":\"ab outside search\"}"},
      {"2026-03-09",
       "{\"dontForget\":[{\"text\":\"\\u212Aelvin scale\"},{\"text\":\"İstanbul trip\"},"
       "{\"text\":\"주간 회의\"},{\"text\":\"ÉTÉ plan\"},{\"text\":\"😀 ab emoji\"}],"
       "\"weeklyMeeting\":[{\"text\":\"dup first ab\"}],"
       "\"weeklyMeeting\":[{\"text\":\"dup second ab\"}]}"},
      {"2026-03-16", "{\"dontForget\":[{\"text\":\"broken ab\"}]"},
      {"2026-03-23",
       "{\"day_7_todo\":[{\"text\":\"ab one\"},{\"text\":\"two\"},"
       "{\"text\":\"ab three\"},{\"text\":\"four\"},{\"text\":\"five\"},"
       "{\"text\":\"six\"},{\"text\":\"ab seven\"}]}"},
  };
  // Inserts straight into the table, because saving through the repository would take parsed JSON
  // and could not carry duplicate keys or a damaged text. The week key also serves as the record's
  // id here.
  for (const auto& [key, data] : records) {
    wait(db.insert(db.localWeeklyTemplates(), vt::LocalWeeklyTemplatesCompanion::insert(
                                                  key, key, "c", "u", QString::fromUtf8(data))));
  }
}

}  // namespace

// The planner search over a local store: query rules, the sources and their types, decoding,
// cycle lookup, ordering, the cap and the counts.
class PlannerSearchServiceTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs a function ending in _data first and then calls the test of the same name once
  // for each row. The rows show that length is judged after trimming: " a " has three characters
  // but only one that counts.
  void queryRules_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalized");
    QTest::addColumn<bool>("searchable");
    QTest::newRow("one letter") << "a"
                                << "a" << false;
    QTest::newRow("one letter padded") << " a "
                                       << "a" << false;
    QTest::newRow("padded mixed case") << "  Ab "
                                       << "ab" << true;
    QTest::newRow("blank") << "   "
                           << "" << false;
    // Two Hangul syllables are enough to search, just as two Latin letters are.
    QTest::newRow("korean pair") << " 회의 "
                                 << "회의" << true;
  }
  void queryRules() {
    QFETCH(QString, text);
    QFETCH(QString, normalized);
    QFETCH(bool, searchable);
    QCOMPARE(PlannerSearchQuery::normalize(text), normalized);
    QCOMPARE(PlannerSearchQuery::isSearchable(text), searchable);
    // An empty needle is contained in any string, so a plain substring test would report a match.
    // The rule has to exclude it explicitly, or blank input would list everything.
    QVERIFY(!PlannerSearchQuery::matches(text, QString()));
  }

  void unsearchableQueryReadsNothing() {
    vt::test::SearchStore store;
    PlannerSearchService service(store.repo);
    const auto response = wait(service.search(QStringLiteral(" a "), 1, kNow));
    QVERIFY(response.results.empty());
    QCOMPARE(response.total, 0);
    // An empty answer alone could also come from reading the store and finding nothing. The
    // fixture's counter shows that the query was turned away before cycles, blocks or templates
    // were read.
    QCOMPARE(store.repo->reads, 0);
    wait(service.search(QStringLiteral("  Ab "), 1, kNow));
    // The store receives the trimmed, lower-case needle and not the typed text, so it can rely on
    // that form.
    QCOMPARE(store.repo->lastNeedle, QStringLiteral("ab"));
  }

  // Every source gives its type; weekly sections carry the week start, day rows their day.
  void sourcesAndTypes() {
    vt::test::SearchStore store;
    // Writing goes to the wrapped local store, while the service reads through the fixture in
    // front of it.
    auto& repo = *store.local;
    const DateTime week = DateTime::local(2026, 3, 2);
    wait(repo.ensureCycleExists(1, DateTime::local(2026, 1, 5)));
    wait(repo.saveCycleGoal("cycle_1", "Ship the plan"));
    // Only the object with a text becomes a hit. The bare string "plan raw" contains the query but
    // is not a row, and the number must not make the search fail.
    wait(
        repo.saveCycleGoalTodos("cycle_1", Json::array({{{"text", "plan draft"}}, "plan raw", 3})));
    // "Plank" is here because a match may lie inside a word: lower-cased it contains "plan". The
    // habit row "planking" below does the same for a weekly section.
    wait(repo.saveCycleHabitItems("cycle_1", Json::array({{{"id", "h1"}, {"text", "Plank"}}})));
    wait(repo.saveWeeklyTemplateSection(rows({"Big PLAN"}), "dontForget", week));
    wait(repo.saveWeeklyTemplateSection(rows({"plan review", "other"}), "weeklyMeeting", week));
    wait(repo.saveWeeklyTemplateSection(rows({"sub plan"}), "plan_subgoals", week));
    wait(
        repo.saveWeeklyTemplateSection(rows({"work plan 2"}), "businessObjectiveSecondHalf", week));
    wait(repo.saveWeeklyTemplateSection(rows({"life plan"}), "personalObjectiveFirstHalf", week));
    wait(repo.saveWeeklyTemplateSection(rows({"plan book"}), "studyBook", week));
    wait(repo.saveWeeklyTemplateSection(rows({"planking"}), "checkHabit", week));
    // Day numbers start at 1 for Monday, so day_3 in the week of 2 March is Wednesday the 4th and
    // day_5 is Friday the 6th. The empty row adds no hit.
    wait(repo.saveWeeklyTemplateSection(rows({"", "todo plan"}), "day_3_todo", week));
    // An event section gives at most one hit: blank rows are passed over, the first row with text
    // is trimmed to "focus plan", and later rows are left out even when they match.
    wait(repo.saveWeeklyTemplateSection(rows({"  ", " focus plan ", "second plan"}), "day_5_event",
                                        week));
    wait(repo.createTimeBlock(vt::TimeBlockFields{"Plan block", "growth", 1,
                                                  DateTime::local(2026, 3, 4, 9),
                                                  DateTime::local(2026, 3, 4, 10)}));

    PlannerSearchService service(store.repo);
    const auto response = wait(service.search(QStringLiteral("PLAN"), 1, kNow));
    // The 13 are one block, one to-do, one focus text, seven weekly rows and three cycle entries.
    // "other", "plan raw" and "second plan" are not among them, so a wrongly accepted row shows up
    // here as a higher total.
    QCOMPARE(response.total, 13);
    QCOMPARE(int(response.results.size()), 13);
    // Keyed by text, which works only while each expected text is unique. A repeated text would
    // overwrite the earlier result without any failure at this point.
    std::map<QString, PlannerSearchResult> byText;
    for (const auto& r : response.results) byText[r.text] = r;
    const std::vector<std::pair<QString, Type>> expected = {
        {"Plan block", Type::timeBlock},      {"todo plan", Type::dailyTodo},
        {"focus plan", Type::dailyEvent},     {"Big PLAN", Type::weeklyOneThing},
        {"plan review", Type::weeklyMeeting}, {"work plan 2", Type::weeklyWorkGoal},
        {"life plan", Type::weeklyLifeGoal},  {"plan book", Type::weeklyGrowthGoal},
        {"sub plan", Type::weeklySubgoal},    {"Ship the plan", Type::cycleGoal},
        {"plan draft", Type::goalTodo},       {"Plank", Type::habitItem},
        {"planking", Type::habitItem},
    };
    for (const auto& [text, type] : expected) {
      // Checked before the lookups below, since operator[] on a missing text would add an empty
      // result and the failure would then point at a wrong type instead of a missing hit.
      QVERIFY2(byText.count(text), qPrintable(text));
      QCOMPARE(byText[text].type, type);
      QCOMPARE(byText[text].cycleIndex, 1);
      QCOMPARE(byText[text].cycleTitle, QStringLiteral("Cycle 1"));
      QCOMPARE(byText[text].navigationDate, byText[text].date);
    }
    const auto& block = byText["Plan block"];
    // The date is the local midnight of the block's day, while the start keeps the time of 9:00.
    // Sorting by day works on the first, ordering within a day on the second.
    QCOMPARE(block.date, DateTime::local(2026, 3, 4));
    QCOMPARE(*block.start, DateTime::local(2026, 3, 4, 9));
    QCOMPARE(*block.category, QStringLiteral("growth"));
    QVERIFY(!block.weekStart);
    QCOMPARE(byText["todo plan"].date, DateTime::local(2026, 3, 4));
    QVERIFY(!byText["todo plan"].weekStart);
    QCOMPARE(byText["focus plan"].date, DateTime::local(2026, 3, 6));
    QCOMPARE(*byText["Big PLAN"].weekStart, week);
    QCOMPARE(byText["Big PLAN"].date, week);
    // Having a week start is not enough to count as a weekly planner item: the habit "planking"
    // carries one too, yet answers false below.
    QVERIFY(byText["Big PLAN"].isWeeklyPlannerItem());
    QCOMPARE(*byText["planking"].weekStart, week);
    QVERIFY(!byText["planking"].isWeeklyPlannerItem());
    QCOMPARE(byText["Ship the plan"].date, DateTime::local(2026, 1, 5));
    QVERIFY(!byText.count("second plan"));  // only the first non-empty Focus row
    QCOMPARE(response.inCurrentCycle, 13);
    // Without a current cycle nothing is counted as being in it, although the same 13 hits are
    // found.
    QCOMPARE(wait(service.search(QStringLiteral("plan"), std::nullopt, kNow)).inCurrentCycle, 0);
  }

  // Rows stored as JSON text are decoded; values of other shapes add nothing and fail nothing.
  void rowDecoding() {
    vt::test::SearchStore store;
    const DateTime week = DateTime::local(2026, 3, 2);
    // JSON text holding an array is read as rows, and inside it the loose string and the null text
    // add nothing. Plain text counts only in an event section, where it is the focus text itself;
    // in dontForget the same kind of value is ignored, and so is a single map in studyBook.
    wait(store.local->saveWeeklyTemplateFields(
        Json{{"weeklyMeeting", R"([{"text":"ab json","status":"none"},"ab loose",{"text":null}])"},
             {"dontForget", "not json ab"},
             {"studyBook", R"({"text":"ab map"})"},
             {"day_1_todo", R"([{"text":"ab todo"}])"},
             {"day_2_event", " ab text focus "}},
        week));
    // These shapes go in through the fixture as parsed values instead of JSON text. The number and
    // the map are skipped whole, while in day_3_todo the good row after two odd ones must still be
    // found.
    Json odd = {{"plan_subgoals", 5},
                {"checkHabit", Json{{"text", "ab"}}},
                {"day_3_todo", Json::array({1, Json{{"text", 12}}, Json{{"text", "ab row"}}})}};
    store.repo->extraTemplates["2026-03-09"] = odd;
    PlannerSearchService service(store.repo);
    const auto response = wait(service.search(QStringLiteral("ab"), std::nullopt, kNow));
    QStringList texts = textsOf(response.results);
    // Sorted by text because this test is about which rows are decoded, not about their order.
    texts.sort();
    QCOMPARE(texts, QStringList({"ab json", "ab row", "ab text focus", "ab todo"}));
  }

  // The local store hands the search reduced records; the hits are those of the whole records.
  void reducedRecordsGiveTheHitsOfWholeRecords_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("hits");  // so that a row cannot pass by finding nothing
    // Nine hits come from the first two weeks, among them "tab", a tab and "here", which contains
    // "ab", and the object text, which is searched in its written-out form. The last week adds
    // three. The damaged record, the later focus row, the loose string and the reflection key add
    // none.
    QTest::newRow("plain") << "ab" << 12;
    // Guards against matching across a row border: "xa" and "bx" joined would contain "xab", but
    // each row is matched by itself.
    QTest::newRow("across two rows") << "xab" << 0;
    QTest::newRow("one of two rows") << "bx" << 1;
    QTest::newRow("escaped quotes") << "\"ab\"" << 1;
    QTest::newRow("escaped backslash") << "back\\slash" << 1;
    QTest::newRow("escaped tab") << "tab\there" << 1;
    QTest::newRow("number text") << "12" << 1;
    QTest::newRow("number focus") << "77" << 1;
    QTest::newRow("object text") << "note" << 1;
    // The stored text begins with the Kelvin sign, whose lower case is an ordinary "k". A store
    // that folded only ASCII letters would drop this record before the service could see it.
    QTest::newRow("kelvin sign") << "kelvin" << 1;
    QTest::newRow("dotted capital") << "stanbul trip" << 1;
    QTest::newRow("hangul") << "회의" << 1;
    QTest::newRow("accents and escapes") << "ÉTÉ" << 2;
    QTest::newRow("emoji") << "😀 ab" << 1;
    QTest::newRow("first focus row") << "first" << 1;
    QTest::newRow("later focus row") << "later" << 0;
    // When a key occurs twice in a record the last value counts, so only "dup second ab" is found.
    // The query "first" relies on the same rule to reach one hit and not two.
    QTest::newRow("duplicate key") << "dup" << 1;
    QTest::newRow("status only") << "none" << 0;
    QTest::newRow("damaged record") << "broken" << 0;
    QTest::newRow("outside the searched keys") << "outside" << 0;
  }
  void reducedRecordsGiveTheHitsOfWholeRecords() {
    QFETCH(QString, query);
    QFETCH(int, hits);
    vt::test::SearchStore store;
    storeRawTemplates(*store.db);
    PlannerSearchService reduced(store.local);
    // Wraps the same local store, so both services work on identical records and differ only in
    // how much of them they are given.
    PlannerSearchService whole(std::make_shared<WholeRecords>(store.local));
    const auto expected = describe(wait(whole.search(query, std::nullopt, kNow)).results);
    // The number is checked on the whole records first. Otherwise two searches that both found
    // nothing would agree and the row would pass.
    QCOMPARE(expected.size(), hits);
    QCOMPARE(describe(wait(reduced.search(query, std::nullopt, kNow)).results), expected);
    // Served from memory the second time.
    QCOMPARE(describe(wait(reduced.search(query, std::nullopt, kNow)).results), expected);
  }

  // Hits of weekly sections and days in many weeks around today, beside the records above (a
  // damaged record, a week key used twice): the store's nearest template hits give the results
  // of the whole records.
  void nearestTemplateHitsGiveTheResultsOfWholeRecords_data() {
    // A row spreads hits over weeks firstWeek up to, but not including, firstWeek + weeks. With
    // -30 and 60 that is 30 weeks back to 29 ahead, at 7 day rows and 2 section rows a week, far
    // more than the 200 results kept.
    QTest::addColumn<int>("firstWeek");  // weeks from the week of kNow
    QTest::addColumn<int>("weeks");
    QTest::addColumn<int>("rowsPerDay");
    QTest::addColumn<int>("sectionRows");
    QTest::newRow("fewer than the cap") << -2 << 4 << 2 << 3;
    QTest::newRow("cap inside a day") << -30 << 60 << 1 << 2;
    QTest::newRow("crowded week sections") << -3 << 6 << 0 << 80;
    QTest::newRow("crowded days, the cut inside this week") << -2 << 4 << 30 << 0;
    QTest::newRow("weeks after today only") << 1 << 40 << 2 << 1;
    QTest::newRow("weeks before today only") << -40 << 40 << 2 << 1;
  }
  void nearestTemplateHitsGiveTheResultsOfWholeRecords() {
    QFETCH(int, firstWeek);
    QFETCH(int, weeks);
    QFETCH(int, rowsPerDay);
    QFETCH(int, sectionRows);
    vt::test::SearchStore store;
    storeRawTemplates(*store.db);
    // A later record of the week of 2 March: it replaces the earlier one and its hits.
    wait(store.db->insert(store.db->localWeeklyTemplates(),
                          vt::LocalWeeklyTemplatesCompanion::insert(
                              "2026-03-02-again", "2026-03-02", "c", "u",
                              QStringLiteral("{\"dontForget\":[{\"text\":\"ab again\"}]}"))));
    const DateTime monday = DateTime::local(2026, 3, 2);
    // Week 0 is the week of kNow. Stepping by calendar days keeps each week start at local
    // midnight even when the clocks change between two weeks; adding 168 hours would not.
    for (int w = firstWeek; w < firstWeek + weeks; ++w) {
      const DateTime weekStart = vt::PlannerDateUtils::localMidnightPlusDays(monday, 7 * w);
      Json fields = Json::object();
      for (int day = 1; day <= 7; ++day) {
        Json rows = Json::array();
        for (int i = 0; i < rowsPerDay; ++i) {
          // The seven days of a week share the same texts, so only the date tells their hits
          // apart. A store that picked the wrong day would still show the right text but differ in
          // the described line.
          rows.push_back({{"text", QStringLiteral("ab %1 day %2").arg(w).arg(i).toStdString()}});
        }
        // Empty arrays are left out, so a row of the table with 0 stores no such section at all.
        if (!rows.empty()) fields["day_" + std::to_string(day) + "_todo"] = rows;
      }
      Json section = Json::array();
      for (int i = 0; i < sectionRows; ++i) {
        section.push_back({{"text", QStringLiteral("ab %1 week %2").arg(w).arg(i).toStdString()}});
      }
      if (!section.empty()) fields["studyBook"] = section;
      // Gives every third week a focus text as well, so the choice of the nearest hits also has to
      // handle a section that yields a single hit. The test holds for weeks before today too, as
      // -3 % 3 is 0.
      if (w % 3 == 0) fields["day_3_event"] = "ab focus";
      wait(store.local->saveWeeklyTemplateFields(fields, weekStart));
    }
    // This service talks to the local store directly, without the fixture, so the store's own
    // choice of nearest templates is what gets tested.
    PlannerSearchService nearest(store.local);
    PlannerSearchService whole(std::make_shared<WholeRecords>(store.local));
    const auto expected = wait(whole.search(QStringLiteral("ab"), 1, kNow));
    const auto got = wait(nearest.search(QStringLiteral("ab"), 1, kNow));
    QCOMPARE(describe(got.results), describe(expected.results));
    QCOMPARE(got.inCurrentCycle, expected.inCurrentCycle);
  }

  void blockFoundByNotesListsItsTitle() {
    vt::test::SearchStore store;
    auto b = block("b1", "Weekly sync", DateTime::local(2026, 3, 4, 9));
    b.notes = QStringLiteral("agenda: abc");
    // The fixture returns this block for any query, as a store would after matching its notes. The
    // title does not contain "abc", so the test fails if the service filters the blocks by title
    // again.
    store.repo->searchBlocks = vt::TimeBlockList{b};
    PlannerSearchService service(store.repo);
    const auto response = wait(service.search(QStringLiteral("abc"), std::nullopt, kNow));
    QCOMPARE(textsOf(response.results), QStringList({"Weekly sync"}));
  }

  void cycleLookup() {
    vt::test::SearchStore store;
    // The two cycles with index 2 have different dates. The hit of 6 April falls into "First" by
    // date, but titles are looked up by index, where "Second" has replaced it.
    store.repo->cycles = std::vector<vt::PlannerCycle>{
        cycle(1, "", DateTime::local(2026, 1, 5)), cycle(2, "First", DateTime::local(2026, 4, 6)),
        cycle(2, "Second", DateTime::local(2027, 1, 4))};
    store.repo->searchBlocks = vt::TimeBlockList{
        block("in1", "ab one", DateTime::local(2026, 4, 5, 23)),  // last day of cycle 1
        block("in2", "ab two", DateTime::local(2026, 4, 6, 0)),   // first day of cycle 2
        block("out", "ab none", DateTime::local(2025, 6, 1, 9))};
    PlannerSearchService service(store.repo);
    const auto response = wait(service.search(QStringLiteral("ab"), 2, kNow));
    std::map<QString, PlannerSearchResult> byText;
    for (const auto& r : response.results) byText[r.text] = r;
    QCOMPARE(byText["ab one"].cycleIndex, 1);
    QCOMPARE(byText["ab one"].cycleTitle, QStringLiteral("Cycle 1"));  // empty title
    QCOMPARE(byText["ab two"].cycleIndex, 2);
    QCOMPARE(byText["ab two"].cycleTitle, QStringLiteral("Second"));  // the later one wins
    // A day outside all cycles gets index 0 and the title made from it, instead of being dropped
    // from the results.
    QCOMPARE(byText["ab none"].cycleIndex, 0);
    QCOMPARE(byText["ab none"].cycleTitle, QStringLiteral("Cycle 0"));
    QCOMPARE(response.inCurrentCycle, 1);
  }

  // Nearness in calendar days: under a daylight-saving change a day is still one day away.
  void ordering_data() {
    QTest::addColumn<DateTime>("now");
    QTest::addColumn<QStringList>("expected");
    // At equal distance the future comes first, so tomorrow precedes yesterday. The letters at the
    // start of the texts run against this order, so sorting by text would give a different list.
    QTest::newRow("today tomorrow yesterday")
        << kNow << QStringList({"b today", "c tomorrow", "a yesterday", "d far"});
    // 8 March 2026 is 23 hours long in New York; 1 November 2026 is 25 hours long.
    QTest::newRow("after spring change")
        << DateTime::local(2026, 3, 9, 0, 30)
        << QStringList({"spring today", "spring tomorrow", "spring yesterday"});
    // With the time so late in the day, tomorrow's midnight is only half an hour away, and yet it
    // must rank after today and count as one full day.
    QTest::newRow("before autumn change")
        << DateTime::local(2026, 10, 31, 23, 30)
        << QStringList({"autumn today", "autumn tomorrow", "autumn yesterday"});
  }
  void ordering() {
    QFETCH(DateTime, now);
    QFETCH(QStringList, expected);
    // Sets only what the ordering needs. All results have the same type and no start, so the
    // distance in days decides.
    const auto at = [](const char* text, const DateTime& date) {
      PlannerSearchResult r;
      r.type = Type::dailyTodo;
      r.text = QString::fromUtf8(text);
      r.date = date;
      r.navigationDate = date;
      return r;
    };
    // One shared, unsorted list serves all three rows. Each test row sorts everything against its
    // own time and then looks only at its own texts, so the others cannot disturb the comparison.
    std::vector<PlannerSearchResult> all = {
        at("d far", DateTime::local(2026, 2, 1)),
        at("a yesterday", DateTime::local(2026, 3, 3)),
        at("c tomorrow", DateTime::local(2026, 3, 5)),
        at("b today", DateTime::local(2026, 3, 4)),
        at("spring yesterday", DateTime::local(2026, 3, 8)),
        at("spring tomorrow", DateTime::local(2026, 3, 10)),
        at("spring today", DateTime::local(2026, 3, 9)),
        at("autumn yesterday", DateTime::local(2026, 10, 30)),
        at("autumn tomorrow", DateTime::local(2026, 11, 1)),
        at("autumn today", DateTime::local(2026, 10, 31)),
    };
    QStringList got;
    for (const auto& r : PlannerSearchQuery::sortByProximity(all, now)) {
      if (expected.contains(r.text)) got << r.text;
    }
    QCOMPARE(got, expected);
  }

  void sameDayOrder() {
    vt::test::SearchStore store;
    const DateTime day = DateTime::local(2026, 3, 4);
    // The later block is put first, so keeping the order in which the blocks arrive would fail.
    store.repo->searchBlocks =
        vt::TimeBlockList{block("late", "ab z late", DateTime::local(2026, 3, 4, 15)),
                          block("early", "ab y early", DateTime::local(2026, 3, 4, 8))};
    wait(store.local->saveWeeklyTemplateSection(rows({"ab a todo"}), "day_3_todo",
                                                DateTime::local(2026, 3, 2)));
    PlannerSearchService service(store.repo);
    const auto response = wait(service.search(QStringLiteral("ab"), std::nullopt, kNow));
    // Two blocks by start; a block and a to-do row by text.
    QCOMPARE(textsOf(response.results), QStringList({"ab a todo", "ab y early", "ab z late"}));
    // The to-do comes first although it has no start time, and its date is the local midnight of
    // the third day of its week.
    QCOMPARE(response.results.front().date, day);
  }

  void capAndCounts() {
    vt::test::SearchStore store;
    store.repo->cycles = std::vector<vt::PlannerCycle>{cycle(1, "C1", DateTime::local(2026, 6, 1))};
    vt::TimeBlockList blocks;
    // 250 matches, one a day from 2025-12-06 (88 days before today) to 2026-08-12.
    const DateTime first = DateTime::local(2025, 12, 6);
    for (int i = 0; i < 250; ++i) {
      // Builds from each day's local midnight, so a clock change moves the time by an hour at most
      // and every block stays on its own day.
      const DateTime start =
          vt::PlannerDateUtils::localMidnightPlusDays(first, i).addSeconds(9 * 3600);
      // Numbers are padded to three digits, which keeps the titles in the same order as the days.
      blocks.push_back(
          block(QString::number(i), QStringLiteral("ab %1").arg(i, 3, 10, QChar('0')), start));
    }
    store.repo->searchBlocks = blocks;
    PlannerSearchService service(store.repo);
    const auto response = wait(service.search(QStringLiteral("ab"), 1, kNow));
    QCOMPARE(int(response.results.size()), 200);
    // The total counts what is left after the cut, so it is 200 although 250 blocks match.
    QCOMPARE(response.total, 200);
    // Kept: the 88 past days, today and the next 111 days (to 2026-06-23); of the cycle's 73
    // matches (2026-06-01 .. 2026-08-12) only 23 are among them.
    QCOMPARE(response.results.back().date, DateTime::local(2026, 6, 23));
    QCOMPARE(response.inCurrentCycle, 23);
    QCOMPARE(wait(service.search(QStringLiteral("ab"), std::nullopt, kNow)).inCurrentCycle, 0);
  }

  // Hits over `days` days around today (from `firstDay` days away), `blocksPerDay` blocks and
  // `rowsPerDay` Actions rows each; cutting to 200 gives the first 200 of all hits in order.
  void cutKeepsTheNearestOfAllHits_data() {
    QTest::addColumn<int>("firstDay");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("blocksPerDay");
    QTest::addColumn<int>("rowsPerDay");
    QTest::addColumn<bool>("sharedStarts");
    QTest::newRow("fewer than the cap") << -3 << 7 << 10 << 2 << false;
    // 10 days with 18 blocks and 2 rows each make exactly 200, the largest set that must come
    // through uncut.
    QTest::newRow("exactly the cap") << -5 << 10 << 18 << 2 << false;
    QTest::newRow("one over the cap") << -5 << 11 << 18 << 1 << false;
    QTest::newRow("cap inside a day of blocks and rows") << -20 << 40 << 7 << 3 << false;
    // All 340 hits share one distance, so the order within a day alone decides which 200 stay.
    QTest::newRow("one crowded day") << 0 << 1 << 300 << 40 << false;
    QTest::newRow("days after today only") << 1 << 60 << 4 << 1 << false;
    QTest::newRow("days before today only") << -60 << 60 << 4 << 1 << false;
    QTest::newRow("equal starts") << -10 << 21 << 12 << 2 << true;
    // One hit a day: today, 99 days on each side and then day 100 ahead make 1 + 198 + 1 = 200.
    // The day 100 back is equally far but ranks after it, and falls out.
    QTest::newRow("far days, cut between tomorrow and yesterday") << -200 << 400 << 1 << 0 << false;
  }
  void cutKeepsTheNearestOfAllHits() {
    QFETCH(int, firstDay);
    QFETCH(int, days);
    QFETCH(int, blocksPerDay);
    QFETCH(int, rowsPerDay);
    QFETCH(bool, sharedStarts);
    vt::test::SearchStore store;
    store.repo->cycles = std::vector<vt::PlannerCycle>{cycle(1, "", DateTime::local(2026, 3, 2))};
    const DateTime today = DateTime::local(2026, 3, 4);
    vt::TimeBlockList blocks;
    std::vector<PlannerSearchResult> all;
    for (int d = firstDay; d < firstDay + days; ++d) {
      const DateTime day = vt::PlannerDateUtils::localMidnightPlusDays(today, d);
      // The cycle begins on 2 March, two days before today, and its last day is 31 May, 88 days
      // after it. The bounds are therefore both inclusive.
      const int cycleIndex = d >= -2 && d <= 88 ? 1 : 0;
      // Titles rise with the start, so that ordering by start or by text agree.
      for (int i = 0; i < blocksPerDay; ++i) {
        // Shared starts put four blocks on each full hour, so the text has to break the tie.
        // Otherwise they are 3 minutes apart; even 300 of them end at 14:57 and none slips into
        // the next day.
        const DateTime start = day.addMinutes(sharedStarts ? 60 * (i / 4) : 3 * i);
        const QString title = QStringLiteral("ab %1 block").arg(i, 3, 10, QChar('0'));
        blocks.push_back(block(QStringLiteral("%1-%2").arg(d).arg(i), title, start));
        // Each expected result is built by hand next to the stored data, so the list does not
        // depend on the search that is being tested.
        PlannerSearchResult r;
        r.type = Type::timeBlock;
        r.text = title;
        r.date = day;
        r.navigationDate = day;
        r.start = start.toLocal();
        r.end = start.addMinutes(60).toLocal();
        r.category = QStringLiteral("growth");
        r.cycleIndex = cycleIndex;
        r.cycleTitle = QStringLiteral("Cycle ") + QString::number(cycleIndex);
        all.push_back(r);
      }
      const int weekday = day.toLocal().date().dayOfWeek();
      // Goes back to Monday: a Wednesday has weekday 3, and 1 - 3 gives two days back.
      const DateTime weekStart = vt::PlannerDateUtils::localMidnightPlusDays(day, 1 - weekday);
      vt::SectionRows dayRows;
      for (int i = 0; i < rowsPerDay; ++i) {
        // Steps of 5 scatter the rows among the blocks of the same day: "ab 005 row" comes after
        // "ab 005 block" and before "ab 006 block". A cut can thus fall between the two kinds.
        const QString text = QStringLiteral("ab %1 row").arg(i * 5, 3, 10, QChar('0'));
        dayRows.push_back(Json{{"text", text.toStdString()}, {"status", "none"}});
        PlannerSearchResult r;
        r.type = Type::dailyTodo;
        r.text = text;
        r.date = day;
        r.navigationDate = day;
        // A row takes its cycle from the Monday of its week, a block from its own day. The cycle
        // runs from a Monday to a Sunday, so both ways give the same index for one day.
        const int weekCycle = weekStart.toLocal().date() >= QDate(2026, 3, 2) &&
                                      weekStart.toLocal().date() <= QDate(2026, 5, 31)
                                  ? 1
                                  : 0;
        r.cycleIndex = weekCycle;
        r.cycleTitle = QStringLiteral("Cycle ") + QString::number(weekCycle);
        all.push_back(r);
      }
      if (!dayRows.empty()) {
        // Days are saved one section at a time into the template of their week, so each save has
        // to leave the sections of the other days in place.
        wait(store.local->saveWeeklyTemplateSection(
            dayRows, QStringLiteral("day_%1_todo").arg(weekday), weekStart));
      }
    }
    store.repo->searchBlocks = blocks;
    PlannerSearchService service(store.repo);
    const auto response = wait(service.search(QStringLiteral("ab"), 1, kNow));

    // Sorts all hits first and cuts afterwards, which is the slow but plain way. The service must
    // reach the same list however it narrows down its reads.
    std::vector<PlannerSearchResult> expected = PlannerSearchQuery::sortByProximity(all, kNow);
    if (expected.size() > 200) expected.resize(200);
    QCOMPARE(response.total, int(expected.size()));
    // Comes before the comparison of the whole vectors, because it names the differing result,
    // while the next check can only say yes or no.
    QCOMPARE(describe(response.results), describe(expected));
    QVERIFY(response.results == expected);
    QCOMPARE(response.inCurrentCycle,
             int(std::count_if(expected.begin(), expected.end(),
                               [](const PlannerSearchResult& r) { return r.cycleIndex == 1; })));
  }

  void malformedWeekKeyIsLoggedAndSkipped() {
    vt::test::SearchStore store;
    wait(store.local->saveWeeklyTemplateSection(rows({"ab kept"}), "dontForget",
                                                DateTime::local(2026, 3, 2)));
    // Added through the fixture, so the bad keys reach the service without passing through a save.
    // One has letters for the month, the other lacks the day.
    store.repo->extraTemplates["2026-xx-09"] =
        Json{{"dontForget", Json::array({{{"text", "ab lost"}}})}};
    store.repo->extraTemplates["2026-03"] =
        Json{{"dontForget", Json::array({{{"text", "ab short"}}})}};
    // Has to exist before the search runs in order to catch its messages.
    vt::log::Capture log;
    PlannerSearchService service(store.repo);
    const auto response = wait(service.search(QStringLiteral("ab"), std::nullopt, kNow));
    // One bad week costs only its own rows: the valid week is still returned and the search does
    // not fail.
    QCOMPARE(textsOf(response.results), QStringList({"ab kept"}));
    QVERIFY(log.contains(QStringLiteral("\"2026-xx-09\"")));
    QVERIFY(log.contains(QStringLiteral("\"2026-03\"")));
  }

  void failedReadFailsTheSearch() {
    vt::test::SearchStore store;
    store.repo->failCycles = true;
    PlannerSearchService service(store.repo);
    // The error thrown while reading the cycles passes through the search task and comes out of
    // wait. A caller thus sees a failure and cannot mistake it for a search without hits.
    QVERIFY_THROWS_EXCEPTION(vt::Error, wait(service.search(QStringLiteral("ab"), 1, kNow)));
  }
};

// No window is needed, so the tests run with a core application only. As the test class is
// declared in a .cpp file, its generated moc code has to be included after it.
QTEST_GUILESS_MAIN(PlannerSearchServiceTest)
#include "planner_search_service_test.moc"
