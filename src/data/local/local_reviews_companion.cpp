/*
 * Holds the values of a write to local_reviews and lists them by SQL column name, with absent
 * entries marking columns the caller did not set.
 */
#include "data/local/local_reviews_companion.h"

#include "platform/sql/row_support.h"

#include <utility>

namespace vt {

// Required values come first, so updatedAt precedes data in the arguments although data is the
// earlier column. An absent data stays absent, and the column declares '{}' as its SQL default.
LocalReviewsCompanion LocalReviewsCompanion::insert(const QString& id, const QString& cycleKey,
                                                    const QString& updatedAt,
                                                    sql::Value<QString> data) {
  LocalReviewsCompanion values;
  values.id = id;
  values.cycleKey = cycleKey;
  values.data = std::move(data);
  values.updatedAt = updatedAt;
  return values;
}

sql::ColumnValues LocalReviewsCompanion::toColumns() const {
  sql::ColumnValues out;
  // Four declared columns plus rowid.
  out.reserve(5);
  sql::appendEntry(out, "id", id);
  sql::appendEntry(out, "cycle_key", cycleKey);
  sql::appendEntry(out, "data", data);
  sql::appendEntry(out, "updated_at", updatedAt);
  sql::appendEntry(out, "rowid", rowid);
  return out;
}

QString LocalReviewsCompanion::toString() const {
  return QStringLiteral("LocalReviewsCompanion(") + QStringLiteral("id: ") + sql::entryText(id) +
         QStringLiteral(", cycleKey: ") + sql::entryText(cycleKey) + QStringLiteral(", data: ") +
         sql::entryText(data) + QStringLiteral(", updatedAt: ") + sql::entryText(updatedAt) +
         QStringLiteral(", rowid: ") + sql::entryText(rowid) + QStringLiteral(")");
}

}  // namespace vt
