/*
 * Turns one review row into JSON, debug text and a hash, each built field by field in column
 * order.
 */
#include "data/local/local_review.h"

namespace vt {

Json LocalReview::toJson(const sql::JsonConverter& convert) const {
  Json json = Json::object();
  // The optional converter sees each value after fieldJson has made it. The data text goes the
  // same way as the other fields; nothing here parses it.
  auto put = [&](const char* name, Json value) {
    json[name] = convert ? convert(value) : std::move(value);
  };
  put("id", sql::fieldJson(id));
  put("cycleKey", sql::fieldJson(cycleKey));
  put("data", sql::fieldJson(data));
  put("updatedAt", sql::fieldJson(updatedAt));
  return json;
}

QString LocalReview::toString() const {
  return QStringLiteral("LocalReview(") + QStringLiteral("id: ") + sql::fieldText(id) +
         QStringLiteral(", cycleKey: ") + sql::fieldText(cycleKey) + QStringLiteral(", data: ") +
         sql::fieldText(data) + QStringLiteral(", updatedAt: ") + sql::fieldText(updatedAt) +
         QStringLiteral(")");
}

// Covers the four fields that equality compares, which keeps equal rows on equal hashes.
std::size_t LocalReview::hash() const {
  std::size_t seed = 0;
  seed = sql::hashCombine(seed, sql::fieldHash(id));
  seed = sql::hashCombine(seed, sql::fieldHash(cycleKey));
  seed = sql::hashCombine(seed, sql::fieldHash(data));
  seed = sql::hashCombine(seed, sql::fieldHash(updatedAt));
  return seed;
}

}  // namespace vt
