#pragma once

#include "platform/json/json.h"
#include "platform/sql/column.h"
#include "platform/sql/column_def.h"
#include "platform/sql/invalid_data_error.h"
#include "platform/sql/result_row.h"
#include "platform/sql/row_support.h"
#include "platform/sql/sql_value.h"
#include "platform/sql/statement_row.h"
#include "platform/sql/table_def.h"
#include "platform/sql/value.h"

#include <QHashFunctions>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>

// A table family (table class, row type, value set) generated from one declarative column list.
//
// A column list is an X-macro that calls X once per column, in column order:
//   X(field, "sql_name", Kind, required | optional, defaultSql)
// `field` is the lower-camel-case field name, which must be the SQL name in lower camel case;
// Kind is Text, Integer, Real or OptionalText (a nullable text); `required` marks a column that
// an insert must give (not nullable, no default), `optional` any other; `defaultSql` is the SQL
// literal of the default, or nullptr. A list may give further arguments after these five for its
// own readers (the table family ignores them). Example:
//
//   #define VT_ITEMS_COLUMNS(X) X(id, "id", Text, required, nullptr)
//                                X(sortKey, "sort_key", Integer, optional, "0")
//                                X(note, "note", OptionalText, optional, nullptr)
//   (one macro: each line but the last ends in a backslash)
//
//   VT_SQL_COLUMNS(ItemsColumns, VT_ITEMS_COLUMNS)   // the ColumnDef array and column indexes
//   struct Item { VT_SQL_ROW(Item, ItemsColumns, VT_ITEMS_COLUMNS) };
//   struct ItemsCompanion { VT_SQL_VALUE_SET(ItemsCompanion, ItemsColumns, VT_ITEMS_COLUMNS) };
//   class ItemsTable {
//     VT_SQL_TABLE(ItemsTable, Item, ItemsCompanion, ItemsColumns, VT_ITEMS_COLUMNS, "items",
//                  kItemsKey, {})
//   };
//
// Everything below the macros is the generic code that the generated members call.

namespace vt::sql {

// What a column's Kind stands for: the field's C++ type, the type of its Column<T> handle, the
// SQL type and whether the column allows null.
namespace kind {
struct Text {
  using Field = QString;
  using Handle = QString;
  static constexpr SqlType type = SqlType::text;
  static constexpr bool nullable = false;
};
struct OptionalText {
  using Field = std::optional<QString>;
  using Handle = QString;
  static constexpr SqlType type = SqlType::text;
  static constexpr bool nullable = true;
};
struct Integer {
  using Field = std::int64_t;
  using Handle = std::int64_t;
  static constexpr SqlType type = SqlType::integer;
  static constexpr bool nullable = false;
};
struct Real {
  using Field = double;
  using Handle = double;
  static constexpr SqlType type = SqlType::real;
  static constexpr bool nullable = false;
};
}  // namespace kind

[[nodiscard]] constexpr bool noDefault(const char* defaultSql) { return defaultSql == nullptr; }

// Closes the generated parameter list of a value set's insert(); never passed.
struct InsertArgumentsEnd {};

// The field name that the naming rule gives `sqlName`: lower camel case of the snake-case name.
[[nodiscard]] constexpr bool isFieldNameOf(const char* field, const char* sqlName) {
  bool upper = false;
  for (; *sqlName != '\0'; ++sqlName) {
    if (*sqlName == '_') {
      upper = true;
      continue;
    }
    const char expected = upper && *sqlName >= 'a' && *sqlName <= 'z'
                              ? static_cast<char>(*sqlName - 'a' + 'A')
                              : *sqlName;
    if (*field++ != expected) return false;
    upper = false;
  }
  return *field == '\0';
}

namespace family {

inline void readField(QString& v, const StatementRow& row, int i, const ColumnDef& c) {
  v = row.text(i, c);
}
inline void readField(std::optional<QString>& v, const StatementRow& row, int i,
                      const ColumnDef& c) {
  v = row.optionalText(i, c);
}
inline void readField(std::int64_t& v, const StatementRow& row, int i, const ColumnDef& c) {
  v = row.integer(i, c);
}
inline void readField(double& v, const StatementRow& row, int i, const ColumnDef& c) {
  v = row.real(i, c);
}

inline void mapField(QString& v, const ResultRow& row, int i, const ColumnDef& c,
                     const QString& prefix) {
  v = readText(row, c, i, prefix);
}
inline void mapField(std::optional<QString>& v, const ResultRow& row, int i, const ColumnDef& c,
                     const QString& prefix) {
  v = readOptionalText(row, c, i, prefix);
}
inline void mapField(std::int64_t& v, const ResultRow& row, int i, const ColumnDef& c,
                     const QString& prefix) {
  v = readInteger(row, c, i, prefix);
}
inline void mapField(double& v, const ResultRow& row, int i, const ColumnDef& c,
                     const QString& prefix) {
  v = readReal(row, c, i, prefix);
}

// The field names mapped to the field values, in column order.
template <typename Row>
[[nodiscard]] Json rowJson(const Row& row, const JsonConverter& convert) {
  Json json = Json::object();
  int i = 0;
  Row::forEachField(row, [&](const auto& v) {
    Json value = fieldJson(v);
    json[Row::Columns::defs[i++].fieldName] = convert ? convert(value) : std::move(value);
  });
  return json;
}

// "Type(name: value, ...)".
template <typename Row>
[[nodiscard]] QString rowText(const Row& row) {
  QString text = QLatin1String(Row::typeName) + QLatin1Char('(');
  int i = 0;
  Row::forEachField(row, [&](const auto& v) {
    if (i > 0) text += QLatin1String(", ");
    text += QLatin1String(Row::Columns::defs[i++].fieldName) + QLatin1String(": ") + fieldText(v);
  });
  return text + QLatin1Char(')');
}

template <typename Row>
[[nodiscard]] std::size_t rowHash(const Row& row) {
  std::size_t seed = 0;
  Row::forEachField(row, [&](const auto& v) { seed = hashCombine(seed, fieldHash(v)); });
  return seed;
}

template <typename Row>
[[nodiscard]] Row readRow(const StatementRow& statementRow) {
  Row row;
  int i = 0;
  Row::forEachField(row, [&](auto& v) {
    readField(v, statementRow, i, Row::Columns::defs[i]);
    ++i;
  });
  return row;
}

template <typename Row>
[[nodiscard]] Row mapRow(const ResultRow& resultRow, const QString& prefix) {
  Row row;
  int i = 0;
  Row::forEachField(row, [&](auto& v) {
    mapField(v, resultRow, i, Row::Columns::defs[i], prefix);
    ++i;
  });
  return row;
}

// The present entries as parameters under their SQL names, in column order, rowid last.
template <typename ValueSet>
[[nodiscard]] ColumnValues valueSetColumns(const ValueSet& values) {
  ColumnValues out;
  out.reserve(ValueSet::Columns::count + 1);
  int i = 0;
  ValueSet::forEachEntry(values, [&](const auto& entry) {
    appendEntry(out, ValueSet::Columns::defs[i++].name, entry);
  });
  appendEntry(out, "rowid", values.rowid);
  return out;
}

// "Type(name: Value(...) or Value.absent(), ..., rowid: ...)".
template <typename ValueSet>
[[nodiscard]] QString valueSetText(const ValueSet& values) {
  QString text = QLatin1String(ValueSet::typeName) + QLatin1Char('(');
  int i = 0;
  ValueSet::forEachEntry(values, [&](const auto& entry) {
    text += QLatin1String(ValueSet::Columns::defs[i++].fieldName) + QLatin1String(": ") +
            entryText(entry) + QLatin1String(", ");
  });
  return text + QLatin1String("rowid: ") + entryText(values.rowid) + QLatin1Char(')');
}

// Throws InvalidDataError naming the required columns that an insert leaves absent.
template <typename ValueSet>
void checkValueSet(const ValueSet& values, bool isInserting) {
  if (!isInserting) return;
  QStringList missing;
  int i = 0;
  ValueSet::forEachEntry(values, [&](const auto& entry) {
    const ColumnDef& column = ValueSet::Columns::defs[i++];
    if (column.required() && !entry.present()) missing << QLatin1String(column.fieldName);
  });
  if (!missing.isEmpty()) throw InvalidDataError(QLatin1String(ValueSet::typeName), missing);
}

}  // namespace family
}  // namespace vt::sql

#define VT_SQL_KIND(Kind) ::vt::sql::kind::Kind

// One column's pieces, for the column list's X.
#define VT_SQL_COLUMN_DEF_(field, sqlName, Kind, requirement, defaultSql, ...)                \
  ::vt::sql::ColumnDef{sqlName, #field, VT_SQL_KIND(Kind)::type, VT_SQL_KIND(Kind)::nullable, \
                       defaultSql},
#define VT_SQL_COLUMN_INDEX_(field, ...) field,
#define VT_SQL_COLUMN_CHECK_(field, sqlName, Kind, requirement, defaultSql, ...)        \
  static_assert(::vt::sql::isFieldNameOf(#field, sqlName),                              \
                "the field name must be the SQL name in lower camel case: " #field);    \
  static_assert(VT_SQL_REQUIRED_##requirement ==                                        \
                    (!VT_SQL_KIND(Kind)::nullable && ::vt::sql::noDefault(defaultSql)), \
                "required means neither nullable nor defaulted: " #field);
#define VT_SQL_REQUIRED_required true
#define VT_SQL_REQUIRED_optional false
#define VT_SQL_FIELD_(field, sqlName, Kind, ...) VT_SQL_KIND(Kind)::Field field{};
#define VT_SQL_ENTRY_(field, sqlName, Kind, ...) ::vt::sql::Value<VT_SQL_KIND(Kind)::Field> field;
#define VT_SQL_CHANGE_(field, sqlName, Kind, ...) \
  std::optional<::vt::sql::Value<VT_SQL_KIND(Kind)::Field>> field;
#define VT_SQL_VISIT_(field, ...) f(self.field);
#define VT_SQL_APPLY_CHANGE_(field, ...) \
  if (changes.field) copy.field = *changes.field;
#define VT_SQL_INSERT_PARAM_(field, sqlName, Kind, requirement, ...) \
  VT_SQL_INSERT_PARAM_##requirement(field, Kind)
#define VT_SQL_INSERT_PARAM_required(field, Kind) const VT_SQL_KIND(Kind)::Field &field,
#define VT_SQL_INSERT_PARAM_optional(field, Kind)
#define VT_SQL_INSERT_OPTION_(field, sqlName, Kind, requirement, ...) \
  VT_SQL_INSERT_OPTION_##requirement(field, Kind)
#define VT_SQL_INSERT_OPTION_required(field, Kind)
#define VT_SQL_INSERT_OPTION_optional(field, Kind) \
  ::vt::sql::Value<VT_SQL_KIND(Kind)::Field> field = {},
#define VT_SQL_INSERT_ASSIGN_(field, ...) values.field = std::move(field);
#define VT_SQL_HANDLE_(field, sqlName, Kind, ...)                      \
  static constexpr ::vt::sql::Column<VT_SQL_KIND(Kind)::Handle> field{ \
      ColumnsOf::defs[ColumnsOf::field]};

// A struct `Name` with the table's column declarations: `defs` (the ColumnDef array in column
// order), one index constant per column, named after its field, and `count`.
#define VT_SQL_COLUMNS(Name, LIST)                                             \
  struct Name {                                                                \
    enum Index : int { LIST(VT_SQL_COLUMN_INDEX_) count };                     \
    static constexpr ::vt::sql::ColumnDef defs[] = {LIST(VT_SQL_COLUMN_DEF_)}; \
    LIST(VT_SQL_COLUMN_CHECK_)                                                 \
  };

// The members of a row type: one field per column in column order (optional exactly when the
// column allows null), toJson(), toString(), hash() and equality over every field.
#define VT_SQL_ROW(Type, ColumnsStruct, LIST)                                             \
  LIST(VT_SQL_FIELD_)                                                                     \
  /* The field names mapped to the field values in column order; an absent optional gives \
     null. `convert`, when given, is applied to every value. */                           \
  [[nodiscard]] ::vt::Json toJson(const ::vt::sql::JsonConverter& convert = {}) const {   \
    return ::vt::sql::family::rowJson(*this, convert);                                    \
  }                                                                                       \
  /* #Type "(" then "name: value" per field, separated by ", ", then ")". */              \
  [[nodiscard]] QString toString() const { return ::vt::sql::family::rowText(*this); }    \
  /* Combines all fields in column order. */                                              \
  [[nodiscard]] std::size_t hash() const { return ::vt::sql::family::rowHash(*this); }    \
  friend bool operator==(const Type&, const Type&) = default;                             \
  /* For the generic code: the columns, the type's name and a visit of the fields. */     \
  using Columns = ColumnsStruct;                                                          \
  static constexpr const char* typeName = #Type;                                          \
  template <typename Self, typename F>                                                    \
  static void forEachField(Self& self, F&& f) {                                           \
    LIST(VT_SQL_VISIT_)                                                                   \
  }

// The members of a value set: one entry per column (absent or present), then `rowid`;
// insert() with the required columns as plain arguments and the others optional; toColumns(),
// toString() and equality.
#define VT_SQL_VALUE_SET(Type, ColumnsStruct, LIST)                                               \
  LIST(VT_SQL_ENTRY_)                                                                             \
  ::vt::sql::Value<std::int64_t> rowid;                                                           \
  /* A value set for an insert: the required columns given, the others absent unless given. */    \
  [[nodiscard]] static Type insert(                                                               \
      LIST(VT_SQL_INSERT_PARAM_) LIST(VT_SQL_INSERT_OPTION_)::vt::sql::InsertArgumentsEnd = {}) { \
    Type values;                                                                                  \
    LIST(VT_SQL_INSERT_ASSIGN_)                                                                   \
    return values;                                                                                \
  }                                                                                               \
  /* The present entries as SQL column names with their values, in column order, rowid last.      \
   */                                                                                             \
  [[nodiscard]] ::vt::sql::ColumnValues toColumns() const {                                       \
    return ::vt::sql::family::valueSetColumns(*this);                                             \
  }                                                                                               \
  /* #Type "(" then "name: Value(...)" or "name: Value.absent()" per entry, rowid last. */        \
  [[nodiscard]] QString toString() const { return ::vt::sql::family::valueSetText(*this); }       \
  friend bool operator==(const Type&, const Type&) = default;                                     \
  using Columns = ColumnsStruct;                                                                  \
  static constexpr const char* typeName = #Type;                                                  \
  template <typename Self, typename F>                                                            \
  static void forEachEntry(Self& self, F&& f) {                                                   \
    LIST(VT_SQL_VISIT_)                                                                           \
  }

// copyWith() for a value set: `Changes` holds the entries to replace (rowid included); a copy
// in which every given entry replaces the old one.
#define VT_SQL_VALUE_SET_COPY_WITH(Type, LIST)                \
  struct Changes {                                            \
    LIST(VT_SQL_CHANGE_)                                      \
    std::optional<::vt::sql::Value<std::int64_t>> rowid;      \
  };                                                          \
  [[nodiscard]] Type copyWith(const Changes& changes) const { \
    Type copy = *this;                                        \
    LIST(VT_SQL_APPLY_CHANGE_)                                \
    if (changes.rowid) copy.rowid = *changes.rowid;           \
    return copy;                                              \
  }

// The members of a table class (see TableClass): Row and Companion, one Column handle per
// column, definition(), the SQL and alias names, map() and read() of rows, the value set check,
// createAlias(), hash() and equality (same alias name). `key` and `indexes` are static arrays
// of the key's column names and of the IndexDefs (or {} for none).
#define VT_SQL_TABLE(Type, RowType, CompanionType, ColumnsStruct, LIST, sqlName, key, indexes)    \
 public:                                                                                          \
  using Row = RowType;                                                                            \
  using Companion = CompanionType;                                                                \
  using ColumnsOf = ColumnsStruct;                                                                \
  /* The handle of the table itself, or (with `alias`) of the table under that alias. */          \
  explicit Type(QString alias = {})                                                               \
      : alias_(alias.isEmpty() ? actualTableName() : std::move(alias)) {}                         \
  LIST(VT_SQL_HANDLE_)                                                                            \
  [[nodiscard]] static const ::vt::sql::TableDef& definition() {                                  \
    static constexpr ::vt::sql::TableDef def{sqlName, ColumnsOf::defs, key, indexes};             \
    return def;                                                                                   \
  }                                                                                               \
  [[nodiscard]] static QString actualTableName() { return QStringLiteral(sqlName); }              \
  [[nodiscard]] const QString& aliasedName() const { return alias_; }                             \
  /* A row from a result row, each column taken under its SQL name (or `tablePrefix` + "." +      \
     the name). Throws sql::DataTypeError for a NULL in a non-null column or a value of           \
     another kind. */                                                                             \
  [[nodiscard]] Row map(const ::vt::sql::ResultRow& row, const QString& tablePrefix = {}) const { \
    return ::vt::sql::family::mapRow<Row>(row, tablePrefix);                                      \
  }                                                                                               \
  /* The same from a select of the table's columns in order, read in place. */                    \
  [[nodiscard]] Row read(const ::vt::sql::StatementRow& row) const {                              \
    return ::vt::sql::family::readRow<Row>(row);                                                  \
  }                                                                                               \
  /* Throws sql::InvalidDataError naming the missing required columns when `isInserting` and      \
     required entries are absent. Present entries are accepted as they are. */                    \
  void validateIntegrity(const Companion& values, bool isInserting) const {                       \
    ::vt::sql::family::checkValueSet(values, isInserting);                                        \
  }                                                                                               \
  /* The same table under another alias ("excluded" names the row an insert proposed). */         \
  [[nodiscard]] Type createAlias(const QString& alias) const { return Type(alias); }              \
  [[nodiscard]] std::size_t hash() const {                                                        \
    return ::vt::sql::hashCombine(qHash(alias_), qHash(actualTableName()));                       \
  }                                                                                               \
  friend bool operator==(const Type&, const Type&) = default;                                     \
                                                                                                  \
 private:                                                                                         \
  QString alias_;

// std::hash for a generated row type or table class (at global scope).
#define VT_SQL_STD_HASH(Type)                                                         \
  template <>                                                                         \
  struct std::hash<Type> {                                                            \
    std::size_t operator()(const Type& value) const noexcept { return value.hash(); } \
  };
