/*
 * Turns one weekly template row into JSON, a one-line text and a hash, each going over the same
 * five fields in column order. The `data` field is treated like the others: nothing here parses or
 * checks its content.
 */
#include "data/local/local_weekly_template.h"

namespace vt {

Json LocalWeeklyTemplate::toJson(const sql::JsonConverter& convert) const {
  Json json = Json::object();
  auto put = [&](const char* name, Json value) {
    // The converter, when there is one, sees each value separately and without its name.
    json[name] = convert ? convert(value) : std::move(value);
  };
  put("id", sql::fieldJson(id));
  put("weekKey", sql::fieldJson(weekKey));
  put("data", sql::fieldJson(data));
  put("createdAt", sql::fieldJson(createdAt));
  put("updatedAt", sql::fieldJson(updatedAt));
  return json;
}

QString LocalWeeklyTemplate::toString() const {
  return QStringLiteral("LocalWeeklyTemplate(") + QStringLiteral("id: ") + sql::fieldText(id) +
         QStringLiteral(", weekKey: ") + sql::fieldText(weekKey) + QStringLiteral(", data: ") +
         sql::fieldText(data) + QStringLiteral(", createdAt: ") + sql::fieldText(createdAt) +
         QStringLiteral(", updatedAt: ") + sql::fieldText(updatedAt) + QStringLiteral(")");
}

// Covers the same fields as equality, so that equal rows hash alike.
std::size_t LocalWeeklyTemplate::hash() const {
  std::size_t seed = 0;
  seed = sql::hashCombine(seed, sql::fieldHash(id));
  seed = sql::hashCombine(seed, sql::fieldHash(weekKey));
  seed = sql::hashCombine(seed, sql::fieldHash(data));
  seed = sql::hashCombine(seed, sql::fieldHash(createdAt));
  seed = sql::hashCombine(seed, sql::fieldHash(updatedAt));
  return seed;
}

}  // namespace vt
