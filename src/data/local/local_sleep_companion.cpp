/*
 * Holds the values of a write to local_sleep and lists them by SQL column name, with absent
 * entries marking columns the caller did not set.
 */
#include "data/local/local_sleep_companion.h"

#include "platform/sql/row_support.h"

#include <utility>

namespace vt {

// hours comes last because it alone may be absent; its column declares 0.0 as the SQL default. An
// absent value is therefore distinct from a present 0.0.
LocalSleepCompanion LocalSleepCompanion::insert(const QString& id, const QString& date,
                                                const QString& updatedAt,
                                                sql::Value<double> hours) {
  LocalSleepCompanion values;
  values.id = id;
  values.date = date;
  values.hours = std::move(hours);
  values.updatedAt = updatedAt;
  return values;
}

sql::ColumnValues LocalSleepCompanion::toColumns() const {
  sql::ColumnValues out;
  // Four declared columns plus rowid.
  out.reserve(5);
  sql::appendEntry(out, "id", id);
  sql::appendEntry(out, "date", date);
  sql::appendEntry(out, "hours", hours);
  sql::appendEntry(out, "updated_at", updatedAt);
  sql::appendEntry(out, "rowid", rowid);
  return out;
}

QString LocalSleepCompanion::toString() const {
  return QStringLiteral("LocalSleepCompanion(") + QStringLiteral("id: ") + sql::entryText(id) +
         QStringLiteral(", date: ") + sql::entryText(date) + QStringLiteral(", hours: ") +
         sql::entryText(hours) + QStringLiteral(", updatedAt: ") + sql::entryText(updatedAt) +
         QStringLiteral(", rowid: ") + sql::entryText(rowid) + QStringLiteral(")");
}

}  // namespace vt
