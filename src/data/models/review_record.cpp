/*
 * Reads review records leniently: a record of the wrong shape gives zeros or empty texts, where
 * the optional readers of json_fields would throw. weeklyAchievement and reflections size their
 * result independently of the stored list, so callers can index it by position. reflections and
 * text convert stored values through valueAsText.
 */
#include "data/models/review_record.h"

#include "data/models/json_fields.h"

#include <cmath>
#include <limits>

namespace vt {

std::vector<int> ReviewRecord::weeklyAchievement(const Json& record) {
  // The zeros come first, so an entry skipped below leaves 0 at its own week and later weeks keep
  // their place.
  std::vector<int> values(kWeeks, 0);
  if (!record.is_object()) return values;
  auto it = record.find(kWeeklyAchievement);
  if (it == record.end() || !it->is_array()) return values;
  for (int i = 0; i < kWeeks && i < static_cast<int>(it->size()); ++i) {
    const Json& v = (*it)[static_cast<std::size_t>(i)];
    if (v.is_number_unsigned()) {
      const auto u = v.get<std::uint64_t>();
      if (u <= std::uint64_t(std::numeric_limits<int>::max())) {
        values[static_cast<std::size_t>(i)] = static_cast<int>(u);
      }
    } else if (v.is_number_integer()) {
      const auto n = v.get<std::int64_t>();
      if (std::numeric_limits<int>::min() <= n && n <= std::numeric_limits<int>::max()) {
        values[static_cast<std::size_t>(i)] = static_cast<int>(n);
      }
    } else if (v.is_number_float()) {
      // 79.9 becomes 79 and -0.5 becomes 0. The range is checked before the cast, because casting
      // a double outside the int range is undefined behaviour.
      const double d = std::trunc(v.get<double>());
      if (std::isfinite(d) && std::abs(d) < std::numeric_limits<int>::max()) {
        values[static_cast<std::size_t>(i)] = static_cast<int>(d);
      }
    }
  }
  return values;
}

QStringList ReviewRecord::reflections(const Json& record, int count) {
  QStringList texts;
  const Json* list = nullptr;
  if (record.is_object()) {
    auto it = record.find(kReflections);
    if (it != record.end() && it->is_array()) list = &*it;
  }
  // A longer list is cut and a shorter one padded: with a count of 3 and two stored answers, the
  // third text is empty.
  for (int i = 0; i < count; ++i) {
    if (list && i < static_cast<int>(list->size())) {
      texts.append(json_fields::valueAsText((*list)[static_cast<std::size_t>(i)]));
    } else {
      texts.append(QString());
    }
  }
  return texts;
}

QString ReviewRecord::text(const Json& record, const char* key) {
  if (!record.is_object()) return QString();
  auto it = record.find(key);
  return it == record.end() ? QString() : json_fields::valueAsText(*it);
}

}  // namespace vt
