/*
 * Gives a cycle row its JSON, text and hash forms. Each method walks the same eleven fields in
 * column order and leaves the handling of a single value to the sql::field helpers. The struct's
 * fields come from the column list, but the names here are written out by hand, so a new column
 * must be added to all three methods.
 */
#include "data/local/local_cycle.h"

namespace vt {

Json LocalCycle::toJson(const sql::JsonConverter& convert) const {
  Json json = Json::object();
  auto put = [&](const char* name, Json value) {
    // An empty converter is allowed and leaves the value as fieldJson made it. The keys are the
    // field names, such as cycleIndex, not the SQL name cycle_index.
    json[name] = convert ? convert(value) : std::move(value);
  };
  put("id", sql::fieldJson(id));
  put("cycleIndex", sql::fieldJson(cycleIndex));
  put("title", sql::fieldJson(title));
  put("startDate", sql::fieldJson(startDate));
  put("endDate", sql::fieldJson(endDate));
  put("status", sql::fieldJson(status));
  put("goal", sql::fieldJson(goal));
  put("goalTodos", sql::fieldJson(goalTodos));
  put("habitItems", sql::fieldJson(habitItems));
  put("createdAt", sql::fieldJson(createdAt));
  put("updatedAt", sql::fieldJson(updatedAt));
  return json;
}

QString LocalCycle::toString() const {
  return QStringLiteral("LocalCycle(") + QStringLiteral("id: ") + sql::fieldText(id) +
         QStringLiteral(", cycleIndex: ") + sql::fieldText(cycleIndex) +
         QStringLiteral(", title: ") + sql::fieldText(title) + QStringLiteral(", startDate: ") +
         sql::fieldText(startDate) + QStringLiteral(", endDate: ") + sql::fieldText(endDate) +
         QStringLiteral(", status: ") + sql::fieldText(status) + QStringLiteral(", goal: ") +
         sql::fieldText(goal) + QStringLiteral(", goalTodos: ") + sql::fieldText(goalTodos) +
         QStringLiteral(", habitItems: ") + sql::fieldText(habitItems) +
         QStringLiteral(", createdAt: ") + sql::fieldText(createdAt) +
         QStringLiteral(", updatedAt: ") + sql::fieldText(updatedAt) + QStringLiteral(")");
}

// The seed is threaded through the fields one after another. Rows that are equal must hash
// equally, so nothing outside the compared fields may be mixed in.
std::size_t LocalCycle::hash() const {
  std::size_t seed = 0;
  seed = sql::hashCombine(seed, sql::fieldHash(id));
  seed = sql::hashCombine(seed, sql::fieldHash(cycleIndex));
  seed = sql::hashCombine(seed, sql::fieldHash(title));
  seed = sql::hashCombine(seed, sql::fieldHash(startDate));
  seed = sql::hashCombine(seed, sql::fieldHash(endDate));
  seed = sql::hashCombine(seed, sql::fieldHash(status));
  seed = sql::hashCombine(seed, sql::fieldHash(goal));
  seed = sql::hashCombine(seed, sql::fieldHash(goalTodos));
  seed = sql::hashCombine(seed, sql::fieldHash(habitItems));
  seed = sql::hashCombine(seed, sql::fieldHash(createdAt));
  seed = sql::hashCombine(seed, sql::fieldHash(updatedAt));
  return seed;
}

}  // namespace vt
