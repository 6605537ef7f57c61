/*
 * Finds a row's value by column name, trying the hinted index first and scanning the names only if
 * that fails.
 */
#include "platform/sql/result_row.h"

#include "platform/sql/data_type_error.h"

namespace vt::sql {

const SqlValue* ResultRow::find(const std::string& columnName, int hint) const {
  const auto& names = *names_;
  if (hint >= 0 && hint < static_cast<int>(names.size()) && names[hint] == columnName) {
    return &values_[hint];
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    // With duplicate names the leftmost column wins, unless the hint already matched another.
    if (names[i] == columnName) return &values_[i];
  }
  return nullptr;
}

const SqlValue& ResultRow::value(const std::string& columnName, int hint) const {
  const SqlValue* v = find(columnName, hint);
  if (v == nullptr) {
    throw DataTypeError(QStringLiteral("Result has no column ") +
                        QString::fromStdString(columnName));
  }
  return *v;
}

}  // namespace vt::sql
