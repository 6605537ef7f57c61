/*
 * Checks the functions that turn a search result into what the page shows and where a tap leads,
 * with no store, provider or widget involved. The builders below fill a result record, the _data
 * methods put records and expected strings into tables, and the test of the same name runs once
 * for each row. Dates are fixed, so weekday names and week ranges can be worked out by hand.
 */
#include "features/search/application/search_result_format.h"

#include <QTest>

using vt::DateTime;
using vt::Json;
using vt::PlannerSearchResult;
using vt::SearchResultFormat;
using Type = vt::PlannerSearchResultType;

// Test columns keep their values in a QVariant, which needs the type to be declared. The macro
// must stand outside every namespace and before the first use in addColumn or QFETCH.
Q_DECLARE_METATYPE(PlannerSearchResult)

namespace {

// A record of cycle 1 with date and navigationDate equal. Start, end, category and weekStart keep
// their defaults, so a test of a type that needs them adds them through blockResult or weekly.
PlannerSearchResult result(Type type, const DateTime& date) {
  PlannerSearchResult r;
  r.type = type;
  r.text = QStringLiteral("text");
  r.date = date;
  r.navigationDate = date;
  r.cycleIndex = 1;
  r.cycleTitle = QStringLiteral("2026 Cycle 1");
  return r;
}

PlannerSearchResult blockResult() {
  PlannerSearchResult r = result(Type::timeBlock, DateTime::local(2026, 3, 5));
  r.start = DateTime::local(2026, 3, 5, 9);
  r.end = DateTime::local(2026, 3, 5, 10, 30);
  r.category = QStringLiteral("growth");
  return r;
}

// The tests pass a Monday here; a week's line then runs from that day to six days later.
PlannerSearchResult weekly(Type type, const DateTime& week) {
  PlannerSearchResult r = result(type, week);
  r.weekStart = week;
  return r;
}

}  // namespace

// The search page's texts: the bold span, the meta lines in both languages, the header and each
// result's target.
class SearchResultFormatTest : public QObject {
  Q_OBJECT

 private slots:
  // The parts are the text before the bold span, the span, and the rest; joined they give the text
  // back. "  ab " is trimmed and found at index 1 of "TABS", and the bold part keeps the capitals
  // of the text.
  void highlight_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("parts");
    QTest::newRow("padded query, upper-case text") << "TABS"
                                                   << "  ab " << QStringList({"T", "AB", "S"});
    // Only the first match is bold; the second "ab" stays in the rest.
    QTest::newRow("first occurrence") << "abab"
                                      << "ab" << QStringList({"", "ab", "ab"});
    // A result can match through its notes. Its text then has no match, so it comes back whole as
    // the first part with an empty bold span.
    QTest::newRow("found by notes") << "Weekly sync"
                                    << "agenda" << QStringList({"Weekly sync", "", ""});
    // Trimmed, the query is one letter, too short to search, so nothing is bold although the text
    // starts with it.
    QTest::newRow("short query") << "a plan"
                                 << " a " << QStringList({"a plan", "", ""});
    QTest::newRow("korean") << "주간 회의 준비"
                            << "회의" << QStringList({"주간 ", "회의", " 준비"});
  }
  void highlight() {
    QFETCH(QString, text);
    QFETCH(QString, query);
    QFETCH(QStringList, parts);
    const auto h = SearchResultFormat::highlight(text, query);
    QCOMPARE(QStringList({h.before, h.bold, h.after}), parts);
  }

  void metaLine_data() {
    QTest::addColumn<PlannerSearchResult>("r");
    QTest::addColumn<bool>("korean");
    QTest::addColumn<QString>("line");
    const QString dash = QString(QChar(0x2013));
    // No custom names are passed in this table, so growth shows its built-in name, which is the
    // same in both languages.
    QTest::newRow("block en") << blockResult() << false
                              << "3/5 (Thu) 09:00" + dash + "10:30 · 2026 Cycle 1 · Cyber Cyan";
    QTest::newRow("block ko") << blockResult() << true
                              << "3/5 (목) 09:00" + dash + "10:30 · 2026 Cycle 1 · Cyber Cyan";
    QTest::newRow("one thing en") << weekly(Type::weeklyOneThing, DateTime::local(2026, 3, 2))
                                  << false << "Week 3/2" + dash + "3/8 · 2026 Cycle 1 · ONE THING";
    // Seven days from 30 March end on 30 + 6 - 31 = 5 April, so the end needs its own month.
    QTest::newRow("meeting ko, across months")
        << weekly(Type::weeklyMeeting, DateTime::local(2026, 3, 30)) << true
        << "3/30" + dash + "4/5 주간 · 2026 Cycle 1 · 핵심 회의";
    // weekStart is set here too, yet the line shows a single day: the type decides between day and
    // week, not the presence of weekStart.
    QTest::newRow("habit row of a week") << weekly(Type::habitItem, DateTime::local(2026, 3, 2))
                                         << false << "3/2 (Mon) · 2026 Cycle 1 · Habit";
    QTest::newRow("day todo ko") << result(Type::dailyTodo, DateTime::local(2026, 3, 8)) << true
                                 << "3/8 (일) · 2026 Cycle 1 · 일일 할 일";
    QTest::newRow("goal en") << result(Type::cycleGoal, DateTime::local(2026, 1, 5)) << false
                             << "1/5 (Mon) · 2026 Cycle 1 · 12-week goal";
    // The week from 28 December ends on 3 January of the next year; the line shows no year.
    QTest::newRow("growth goal ko")
        << weekly(Type::weeklyGrowthGoal, DateTime::local(2026, 12, 28)) << true
        << "12/28" + dash + "1/3 주간 · 2026 Cycle 1 · 학습·성장";
  }
  void metaLine() {
    QFETCH(PlannerSearchResult, r);
    QFETCH(bool, korean);
    QFETCH(QString, line);
    QCOMPARE(SearchResultFormat::metaLine(r, korean, Json::object()), line);
  }

  void customCategoryName() {
    const PlannerSearchResult r = blockResult();
    // A custom name comes before the built-in one. A category with neither shows its id, and it
    // has no colour either, so the colour must be tested before it is dereferenced.
    QVERIFY(SearchResultFormat::metaLine(r, false, Json{{"growth", "Study"}}).endsWith(" · Study"));
    PlannerSearchResult other = r;
    other.category = QStringLiteral("mystery");
    QVERIFY(SearchResultFormat::metaLine(other, false, Json::object()).endsWith(" · mystery"));
    QVERIFY(!SearchResultFormat::categoryColor(QStringLiteral("mystery")));
    QCOMPARE(*SearchResultFormat::categoryColor(QStringLiteral("growth")), quint32(0xFF00E5FF));
  }

  void texts() {
    // The English wording keeps the plural for one result.
    QCOMPARE(SearchResultFormat::statsHeader(1, 1, false),
             QStringLiteral("1 results · 1 in current cycle"));
    QCOMPARE(SearchResultFormat::statsHeader(12, 3, true),
             QStringLiteral("총 12건 · 이번 사이클 3건"));
    // The query is quoted as typed, with its leading space and capitals, although the search trims
    // it.
    QCOMPARE(SearchResultFormat::noResults(QStringLiteral(" Ab"), false),
             QStringLiteral("No results for ' Ab'."));
    QCOMPARE(SearchResultFormat::noResults(QStringLiteral("회의"), true),
             QStringLiteral("'회의'에 맞는 일정·목표가 없습니다."));
  }

  // The type picks the page. Day and week locations carry a date and from=search, while the goal
  // and habit pages are opened by their bare path, even for a habit row that belongs to a week.
  void targets_data() {
    QTest::addColumn<PlannerSearchResult>("r");
    QTest::addColumn<QString>("location");
    QTest::newRow("block") << blockResult() << "/daily?date=2026-03-05&from=search";
    QTest::newRow("day todo") << result(Type::dailyTodo, DateTime::local(2026, 3, 8))
                              << "/daily?date=2026-03-08&from=search";
    QTest::newRow("day focus") << result(Type::dailyEvent, DateTime::local(2026, 11, 1))
                               << "/daily?date=2026-11-01&from=search";
    QTest::newRow("work goal") << weekly(Type::weeklyWorkGoal, DateTime::local(2026, 3, 2))
                               << "/weekly?weekStart=2026-03-02&from=search";
    QTest::newRow("sub-goal") << weekly(Type::weeklySubgoal, DateTime::local(2026, 3, 9))
                              << "/weekly?weekStart=2026-03-09&from=search";
    QTest::newRow("cycle goal") << result(Type::cycleGoal, DateTime::local(2026, 1, 5))
                                << "/twelve-plan";
    QTest::newRow("goal todo") << result(Type::goalTodo, DateTime::local(2026, 1, 5))
                               << "/twelve-plan";
    QTest::newRow("habit") << result(Type::habitItem, DateTime::local(2026, 1, 5)) << "/cycle";
    QTest::newRow("habit row of a week")
        << weekly(Type::habitItem, DateTime::local(2026, 3, 2)) << "/cycle";
  }
  void targets() {
    QFETCH(PlannerSearchResult, r);
    QFETCH(QString, location);
    QCOMPARE(SearchResultFormat::targetLocation(r), location);
  }
};

QTEST_GUILESS_MAIN(SearchResultFormatTest)
#include "search_result_format_test.moc"
