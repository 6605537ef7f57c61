/*
 * Turns one queue row into JSON, debug text and a hash, each built field by field in column order.
 */
#include "data/local/local_external_sync_queue_data.h"

namespace vt {

Json LocalExternalSyncQueueData::toJson(const sql::JsonConverter& convert) const {
  Json json = Json::object();
  // Keys are the C++ field names, such as blockId, not the SQL name block_id. With an empty
  // converter the value from fieldJson is stored unchanged; otherwise the converter's result
  // replaces it.
  auto put = [&](const char* name, Json value) {
    json[name] = convert ? convert(value) : std::move(value);
  };
  put("blockId", sql::fieldJson(blockId));
  put("operation", sql::fieldJson(operation));
  put("enqueuedAt", sql::fieldJson(enqueuedAt));
  put("attempts", sql::fieldJson(attempts));
  put("lastError", sql::fieldJson(lastError));
  return json;
}

QString LocalExternalSyncQueueData::toString() const {
  return QStringLiteral("LocalExternalSyncQueueData(") + QStringLiteral("blockId: ") +
         sql::fieldText(blockId) + QStringLiteral(", operation: ") + sql::fieldText(operation) +
         QStringLiteral(", enqueuedAt: ") + sql::fieldText(enqueuedAt) +
         QStringLiteral(", attempts: ") + sql::fieldText(attempts) +
         QStringLiteral(", lastError: ") + sql::fieldText(lastError) + QStringLiteral(")");
}

// Folds in the same five fields that equality compares, so equal rows hash alike. A field that
// equality ignored would break that if added here.
std::size_t LocalExternalSyncQueueData::hash() const {
  std::size_t seed = 0;
  seed = sql::hashCombine(seed, sql::fieldHash(blockId));
  seed = sql::hashCombine(seed, sql::fieldHash(operation));
  seed = sql::hashCombine(seed, sql::fieldHash(enqueuedAt));
  seed = sql::hashCombine(seed, sql::fieldHash(attempts));
  seed = sql::hashCombine(seed, sql::fieldHash(lastError));
  return seed;
}

}  // namespace vt
