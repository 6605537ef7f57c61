/*
 * Maps a query text to an enum value and the value to a text of another form, so what toText gives
 * is read back by fromQuery as none.
 */
#include "core/utils/daily_navigation_source.h"

namespace vt {

DailyNavigationSource DailyNavigationSourceParsing::fromQuery(const std::optional<QString>& from) {
  if (from == QLatin1String("weekly")) return DailyNavigationSource::weekly;
  if (from == QLatin1String("search")) return DailyNavigationSource::search;
  return DailyNavigationSource::none;
}

QString DailyNavigationSourceParsing::toText(DailyNavigationSource source) {
  switch (source) {
    case DailyNavigationSource::weekly:
      return QStringLiteral("DailyNavigationSource.weekly");
    case DailyNavigationSource::search:
      return QStringLiteral("DailyNavigationSource.search");
    case DailyNavigationSource::none:
      break;
  }
  // Reached for none, and for a number outside the enum's values.
  return QStringLiteral("DailyNavigationSource.none");
}

}  // namespace vt
