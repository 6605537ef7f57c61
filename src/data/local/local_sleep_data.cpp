/*
 * Turns one sleep row into JSON, debug text and a hash, each built field by field in column order.
 */
#include "data/local/local_sleep_data.h"

namespace vt {

Json LocalSleepData::toJson(const sql::JsonConverter& convert) const {
  Json json = Json::object();
  // Stores each value under its C++ field name, so updated_at appears as updatedAt, and passes it
  // through the converter only when one was given.
  auto put = [&](const char* name, Json value) {
    json[name] = convert ? convert(value) : std::move(value);
  };
  put("id", sql::fieldJson(id));
  put("date", sql::fieldJson(date));
  put("hours", sql::fieldJson(hours));
  put("updatedAt", sql::fieldJson(updatedAt));
  return json;
}

QString LocalSleepData::toString() const {
  return QStringLiteral("LocalSleepData(") + QStringLiteral("id: ") + sql::fieldText(id) +
         QStringLiteral(", date: ") + sql::fieldText(date) + QStringLiteral(", hours: ") +
         sql::fieldText(hours) + QStringLiteral(", updatedAt: ") + sql::fieldText(updatedAt) +
         QStringLiteral(")");
}

// Uses the four fields that equality compares; a change to one set needs the same change to the
// other.
std::size_t LocalSleepData::hash() const {
  std::size_t seed = 0;
  seed = sql::hashCombine(seed, sql::fieldHash(id));
  seed = sql::hashCombine(seed, sql::fieldHash(date));
  seed = sql::hashCombine(seed, sql::fieldHash(hours));
  seed = sql::hashCombine(seed, sql::fieldHash(updatedAt));
  return seed;
}

}  // namespace vt
