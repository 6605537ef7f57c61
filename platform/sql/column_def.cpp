/*
 * Turns column declarations into the SQL text that names and defines them; definitionSql() joins
 * the quoted name, the type word, the null clause and, if there is one, the default.
 */
#include "platform/sql/column_def.h"

namespace vt::sql {

const char* sqlTypeName(SqlType type) {
  switch (type) {
    case SqlType::integer:
      return "INTEGER";
    case SqlType::real:
      return "REAL";
    case SqlType::text:
      return "TEXT";
  }
  return "TEXT";
}

QString quoteIdentifier(const char* name) {
  QString text = QString::fromUtf8(name);
  // A quote inside the name is doubled: a"b becomes "a""b".
  text.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + text + QLatin1Char('"');
}

QString ColumnDef::definitionSql() const {
  QString sql = quoteIdentifier(name) + QLatin1Char(' ') + QLatin1String(sqlTypeName(type)) +
                (nullable ? QLatin1String(" NULL") : QLatin1String(" NOT NULL"));
  if (defaultSql != nullptr) sql += QLatin1String(" DEFAULT ") + QString::fromUtf8(defaultSql);
  return sql;
}

}  // namespace vt::sql
