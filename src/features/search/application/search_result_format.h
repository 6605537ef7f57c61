#pragma once

#include "features/search/application/search_notifier.h"
#include "features/search/domain/planner_search_result.h"
#include "platform/json/json.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <utility>

namespace vt {

// The texts, colours and targets of the search page, in Korean or English. Pure; any thread.
class SearchResultFormat {
 public:
  SearchResultFormat() = delete;

  // A title split around the first occurrence of the query (trimmed, lower-cased) in the
  // lower-cased text; without an occurrence, or for a query under two characters, all of the
  // text is in `before` and `bold` is empty.
  struct Highlight {
    QString before;
    QString bold;
    QString after;
  };
  [[nodiscard]] static Highlight highlight(const QString& text, const QString& query);

  [[nodiscard]] static QString typeLabel(PlannerSearchResultType type, bool korean);
  [[nodiscard]] static quint32 typeColor(PlannerSearchResultType type);
  // The category colour table; none for a key outside it.
  [[nodiscard]] static std::optional<quint32> categoryColor(const QString& key);

  // "M/D (weekday)".
  [[nodiscard]] static QString dateLine(const DateTime& date, bool korean);
  // The date part, the cycle title and the category label or type label, joined by " · ".
  [[nodiscard]] static QString metaLine(const PlannerSearchResult& result, bool korean,
                                        const Json& customNames);

  [[nodiscard]] static QString hint(bool korean);
  [[nodiscard]] static QString prompt(bool korean);
  [[nodiscard]] static QString failure(bool korean);
  [[nodiscard]] static QString noResults(const QString& query, bool korean);
  [[nodiscard]] static QString statsHeader(int total, int inCurrentCycle, bool korean);

  // What the result area shows for a state, the first that applies: the prompt while the query
  // is not searchable, the progress indicator while loading without a response, the failure,
  // the results, else the no-results text.
  enum class Area { prompt, loading, failure, results, noResults };
  [[nodiscard]] static Area area(const SearchState& state);

  // Where a tap on a result goes: a location the page pushes.
  [[nodiscard]] static QString targetLocation(const PlannerSearchResult& result);
};

}  // namespace vt
