/*
 * Builds the column values for writing a weekly template and lists them under their SQL names, or
 * as text for display. insert() fills the entries and toColumns() pairs them with column names.
 */
#include "data/local/local_weekly_templates_companion.h"

#include "platform/sql/row_support.h"

#include <utility>

namespace vt {

// `data` is the one column an insert may leave out, so it comes as an sql::Value and may be
// absent. The four plain parameters always become present entries, which is what
// LocalWeeklyTemplatesTable::validateIntegrity requires.
LocalWeeklyTemplatesCompanion LocalWeeklyTemplatesCompanion::insert(const QString& id,
                                                                    const QString& weekKey,
                                                                    const QString& createdAt,
                                                                    const QString& updatedAt,
                                                                    sql::Value<QString> data) {
  LocalWeeklyTemplatesCompanion values;
  values.id = id;
  values.weekKey = weekKey;
  values.data = std::move(data);
  values.createdAt = createdAt;
  values.updatedAt = updatedAt;
  return values;
}

sql::ColumnValues LocalWeeklyTemplatesCompanion::toColumns() const {
  sql::ColumnValues out;
  // Five table columns plus rowid.
  out.reserve(6);
  // The names are the SQL ones, such as week_key, not the member names that toString() prints.
  sql::appendEntry(out, "id", id);
  sql::appendEntry(out, "week_key", weekKey);
  sql::appendEntry(out, "data", data);
  sql::appendEntry(out, "created_at", createdAt);
  sql::appendEntry(out, "updated_at", updatedAt);
  sql::appendEntry(out, "rowid", rowid);
  return out;
}

QString LocalWeeklyTemplatesCompanion::toString() const {
  return QStringLiteral("LocalWeeklyTemplatesCompanion(") + QStringLiteral("id: ") +
         sql::entryText(id) + QStringLiteral(", weekKey: ") + sql::entryText(weekKey) +
         QStringLiteral(", data: ") + sql::entryText(data) + QStringLiteral(", createdAt: ") +
         sql::entryText(createdAt) + QStringLiteral(", updatedAt: ") + sql::entryText(updatedAt) +
         QStringLiteral(", rowid: ") + sql::entryText(rowid) + QStringLiteral(")");
}

}  // namespace vt
