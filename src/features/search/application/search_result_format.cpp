/*
 * Turns search state and results into what the page shows: which area is visible, the texts and
 * colours of a result row, and the route a result opens. The functions keep no state of their own
 * and take the language as a flag where they produce text. Labels and colours of result types come
 * from one table, so a new type needs a row there as well as a decision about its route.
 */
#include "features/search/application/search_result_format.h"

#include "core/services/category_names_service.h"
#include "core/utils/planner_date_utils.h"
#include "features/search/domain/planner_search_query.h"

#include <QStringList>

namespace vt {

namespace {

using Type = PlannerSearchResultType;

struct TypeInfo {
  Type type;
  const char* korean;
  const char* english;
  // Laid out as 0xAARRGGBB; each row of the table is fully opaque.
  quint32 color;
};

// Linear lookup by type. The table is static, so the returned reference stays valid after the
// call.
const TypeInfo& infoOf(Type type) {
  static const TypeInfo table[] = {
      {Type::timeBlock, "일정", "Block", 0xFF6D28D9},
      {Type::dailyTodo, "일일 할 일", "Daily todo", 0xFF7C3AED},
      {Type::dailyEvent, "일일 포커스", "Daily focus", 0xFF7C3AED},
      {Type::weeklyOneThing, "ONE THING", "ONE THING", 0xFFBE185D},
      {Type::weeklyMeeting, "핵심 회의", "Key Meetings", 0xFF0891B2},
      {Type::weeklyWorkGoal, "업무 목표", "Work Goals", 0xFF1D4ED8},
      {Type::weeklyLifeGoal, "라이프 목표", "Life Goals", 0xFF7C3AED},
      {Type::weeklyGrowthGoal, "학습·성장", "Learning & Growth", 0xFF059669},
      {Type::weeklySubgoal, "주간 서브목표", "Weekly subgoal", 0xFF0891B2},
      {Type::cycleGoal, "12주 목표", "12-week goal", 0xFF4338CA},
      {Type::goalTodo, "목표 할 일", "Goal todo", 0xFF4338CA},
      {Type::habitItem, "습관", "Habit", 0xFF6D28D9},
  };
  for (const TypeInfo& info : table) {
    if (info.type == type) return info;
  }
  // A type without a row borrows the label and colour of the first one, so the order of the table
  // matters here.
  return table[0];
}

QString monthSlashDay(const DateTime& d) {
  return QString::number(d.month()) + QLatin1Char('/') + QString::number(d.day());
}

// Pads both parts to two digits, so 9:05 gives "09:05"; monthSlashDay leaves its numbers unpadded.
QString hourMinute(const DateTime& d) {
  return QStringLiteral("%1:%2")
      .arg(d.hour(), 2, 10, QLatin1Char('0'))
      .arg(d.minute(), 2, 10, QLatin1Char('0'));
}

const QString kSeparator = QStringLiteral(" · ");

}  // namespace

// Splits the text around the first match only. A query that normalizes to "sync" cuts "Team Sync"
// at 5 into "Team ", "Sync" and an empty tail. A query that is too short or not found returns the
// whole text as the first piece.
SearchResultFormat::Highlight SearchResultFormat::highlight(const QString& text,
                                                            const QString& query) {
  const QString q = PlannerSearchQuery::normalize(query);
  if (q.size() < PlannerSearchQuery::kMinLength) return {text, {}, {}};
  // The lowercase copy only locates the match; the pieces are cut from the original text, so its
  // capitals survive.
  const qsizetype at = text.toLower().indexOf(q);
  if (at < 0) return {text, {}, {}};
  return {text.left(at), text.mid(at, q.size()), text.mid(at + q.size())};
}

QString SearchResultFormat::typeLabel(Type type, bool korean) {
  const TypeInfo& info = infoOf(type);
  return QString::fromUtf8(korean ? info.korean : info.english);
}

quint32 SearchResultFormat::typeColor(Type type) { return infoOf(type).color; }

// The three sleep keys share one colour. An unknown key gives no value, which leaves the fallback
// to the caller.
std::optional<quint32> SearchResultFormat::categoryColor(const QString& key) {
  static const std::pair<const char*, quint32> table[] = {
      {"impact_direct", 0xFFFF9F1C}, {"impact_indirect", 0xFFA458EC},
      {"growth", 0xFF00E5FF},        {"life", 0xFF00BFA5},
      {"relationship", 0xFF4F46E5},  {"dream", 0xFFFF4081},
      {"dark_gray", 0xFF2A4856},     {"brown_mocha", 0xFF8D6E63},
      {"sleep", 0xFF6D79BE},         {"_managed_sleep_", 0xFF6D79BE},
      {"_auto_sleep_", 0xFF6D79BE},
  };
  for (const auto& [k, argb] : table) {
    if (key == QLatin1String(k)) return argb;
  }
  return std::nullopt;
}

QString SearchResultFormat::dateLine(const DateTime& date, bool korean) {
  static const char* const ko[] = {"월", "화", "수", "목", "금", "토", "일"};
  static const char* const en[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  const DateTime d = date.toLocal();
  // weekday() counts from Monday as 1, while the arrays start at 0: a Wednesday is 3 and picks
  // index 2, so 5 March on a Wednesday reads "3/5 (Wed)".
  const int w = d.weekday() - 1;
  return monthSlashDay(d) + QStringLiteral(" (") + QString::fromUtf8(korean ? ko[w] : en[w]) +
         QLatin1Char(')');
}

// Joins three parts: when, the cycle title, and the category or type. A time block lacking its
// start or end, or a weekly item lacking its week start, falls back to the plain date.
QString SearchResultFormat::metaLine(const PlannerSearchResult& r, bool korean,
                                     const Json& customNames) {
  QStringList parts;
  if (r.type == Type::timeBlock && r.start && r.end) {
    parts << dateLine(*r.start, korean) + QLatin1Char(' ') + hourMinute(r.start->toLocal()) +
                 QChar(0x2013) + hourMinute(r.end->toLocal());
  } else if (r.isWeeklyPlannerItem() && r.weekStart) {
    // The week is shown by its first and last day, so the end is six days on: a start of 3 March
    // gives "3/3–3/9".
    const DateTime first = r.weekStart->toLocal();
    const QString span = monthSlashDay(first) + QChar(0x2013) +
                         monthSlashDay(PlannerDateUtils::localMidnightPlusDays(first, 6));
    parts << (korean ? span + QStringLiteral(" 주간") : QStringLiteral("Week ") + span);
  } else {
    parts << dateLine(r.date, korean);
  }
  parts << r.cycleTitle;
  // A category takes precedence and goes through the user's custom names; the type label appears
  // only without one.
  parts << (r.category ? CategoryNamesService::displayLabel(*r.category, customNames)
                       : typeLabel(r.type, korean));
  return parts.join(kSeparator);
}

QString SearchResultFormat::hint(bool korean) {
  return korean ? QStringLiteral("일정·목표 검색") : QStringLiteral("Search blocks & goals");
}

QString SearchResultFormat::prompt(bool korean) {
  return korean ? QStringLiteral("일정 제목, 메모, 목표를 검색하세요.\n(2글자 이상 입력)")
                : QStringLiteral(
                      "Search schedule titles, notes, and goals.\n(Type at least 2 characters)");
}

QString SearchResultFormat::failure(bool korean) {
  return korean ? QStringLiteral("검색 중 오류가 발생했습니다.") : QStringLiteral("Search failed.");
}

// The query is joined by concatenation, so a typed "%1" appears as it is and is not taken for a
// placeholder.
QString SearchResultFormat::noResults(const QString& query, bool korean) {
  return korean ? QStringLiteral("'") + query + QStringLiteral("'에 맞는 일정·목표가 없습니다.")
                : QStringLiteral("No results for '") + query + QStringLiteral("'.");
}

QString SearchResultFormat::statsHeader(int total, int inCurrentCycle, bool korean) {
  return korean ? QStringLiteral("총 %1건 · 이번 사이클 %2건").arg(total).arg(inCurrentCycle)
                : QStringLiteral("%1 results · %2 in current cycle").arg(total).arg(inCurrentCycle);
}

// The order of the tests decides. Loading wins only without a response, so earlier results stay
// visible while a new search waits or runs. An error is tested before the results and hides them.
SearchResultFormat::Area SearchResultFormat::area(const SearchState& state) {
  if (!PlannerSearchQuery::isSearchable(state.query)) return Area::prompt;
  if (state.loading && !state.response) return Area::loading;
  if (state.error) return Area::failure;
  if (state.response && !state.response->results.empty()) return Area::results;
  return Area::noResults;
}

// Daily items open their navigation date and weekly ones their week, both marked as coming from
// search; goals and habits open a page without a date. An empty string means there is no target,
// as for a weekly item without a week start.
QString SearchResultFormat::targetLocation(const PlannerSearchResult& r) {
  switch (r.type) {
    case Type::timeBlock:
    case Type::dailyTodo:
    case Type::dailyEvent:
      return QStringLiteral("/daily?date=") + PlannerDateUtils::formatRouteDate(r.navigationDate) +
             QStringLiteral("&from=search");
    case Type::cycleGoal:
    case Type::goalTodo:
      return QStringLiteral("/twelve-plan");
    case Type::habitItem:
      return QStringLiteral("/cycle");
    default:
      break;
  }
  if (r.isWeeklyPlannerItem() && r.weekStart) {
    return QStringLiteral("/weekly?weekStart=") + PlannerDateUtils::formatRouteDate(*r.weekStart) +
           QStringLiteral("&from=search");
  }
  return {};
}

}  // namespace vt
