/*
 * Turns one time block row into JSON, a one-line text and a hash. The three methods go over the
 * same 14 fields in column order and only read them, so a new column has to be added to each by
 * hand. JSON and text both use the camelCase member names, not the snake_case names of the
 * columns.
 */
#include "data/local/local_time_block.h"

namespace vt {

// The optional converter is applied to each field value in turn, not to the finished object, and
// it is not told which field the value belongs to.
Json LocalTimeBlock::toJson(const sql::JsonConverter& convert) const {
  Json json = Json::object();
  auto put = [&](const char* name, Json value) {
    // `convert` may be empty, so it is tested before the call; without it the value goes in just
    // as fieldJson made it.
    json[name] = convert ? convert(value) : std::move(value);
  };
  put("id", sql::fieldJson(id));
  put("title", sql::fieldJson(title));
  put("category", sql::fieldJson(category));
  put("priority", sql::fieldJson(priority));
  put("startAt", sql::fieldJson(startAt));
  put("endAt", sql::fieldJson(endAt));
  put("startAtMs", sql::fieldJson(startAtMs));
  put("endAtMs", sql::fieldJson(endAtMs));
  put("status", sql::fieldJson(status));
  put("createdAt", sql::fieldJson(createdAt));
  put("updatedAt", sql::fieldJson(updatedAt));
  put("notes", sql::fieldJson(notes));
  put("externalEventId", sql::fieldJson(externalEventId));
  put("syncHash", sql::fieldJson(syncHash));
  return json;
}

QString LocalTimeBlock::toString() const {
  return QStringLiteral("LocalTimeBlock(") + QStringLiteral("id: ") + sql::fieldText(id) +
         QStringLiteral(", title: ") + sql::fieldText(title) + QStringLiteral(", category: ") +
         sql::fieldText(category) + QStringLiteral(", priority: ") + sql::fieldText(priority) +
         QStringLiteral(", startAt: ") + sql::fieldText(startAt) + QStringLiteral(", endAt: ") +
         sql::fieldText(endAt) + QStringLiteral(", startAtMs: ") + sql::fieldText(startAtMs) +
         QStringLiteral(", endAtMs: ") + sql::fieldText(endAtMs) + QStringLiteral(", status: ") +
         sql::fieldText(status) + QStringLiteral(", createdAt: ") + sql::fieldText(createdAt) +
         QStringLiteral(", updatedAt: ") + sql::fieldText(updatedAt) + QStringLiteral(", notes: ") +
         sql::fieldText(notes) + QStringLiteral(", externalEventId: ") +
         sql::fieldText(externalEventId) + QStringLiteral(", syncHash: ") +
         sql::fieldText(syncHash) + QStringLiteral(")");
}

// Folds the hash of each field into a seed that starts at 0. These are the fields that equality
// compares, so equal rows get equal hashes; hashing something that equality ignores would break
// lookups in hashed containers.
std::size_t LocalTimeBlock::hash() const {
  std::size_t seed = 0;
  seed = sql::hashCombine(seed, sql::fieldHash(id));
  seed = sql::hashCombine(seed, sql::fieldHash(title));
  seed = sql::hashCombine(seed, sql::fieldHash(category));
  seed = sql::hashCombine(seed, sql::fieldHash(priority));
  seed = sql::hashCombine(seed, sql::fieldHash(startAt));
  seed = sql::hashCombine(seed, sql::fieldHash(endAt));
  seed = sql::hashCombine(seed, sql::fieldHash(startAtMs));
  seed = sql::hashCombine(seed, sql::fieldHash(endAtMs));
  seed = sql::hashCombine(seed, sql::fieldHash(status));
  seed = sql::hashCombine(seed, sql::fieldHash(createdAt));
  seed = sql::hashCombine(seed, sql::fieldHash(updatedAt));
  seed = sql::hashCombine(seed, sql::fieldHash(notes));
  seed = sql::hashCombine(seed, sql::fieldHash(externalEventId));
  seed = sql::hashCombine(seed, sql::fieldHash(syncHash));
  return seed;
}

}  // namespace vt
