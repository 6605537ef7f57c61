#pragma once

#include "platform/sql/column.h"
#include "platform/sql/column_def.h"
#include "platform/sql/result_row.h"
#include "platform/sql/sql_value.h"
#include "platform/sql/statement_row.h"
#include "platform/sql/table_def.h"
#include "platform/sql/value.h"

#include <QString>

#include <cstdint>
#include <optional>

// Small declared tables for the query layer's tests: items and others, each (id TEXT key, label
// TEXT NOT NULL DEFAULT 'none', amount INTEGER NOT NULL, note TEXT NULL).
namespace vt::test {

struct Item {
  QString id;
  QString label;
  std::int64_t amount = 0;
  std::optional<QString> note;
  friend bool operator==(const Item&, const Item&) = default;
};

struct ItemValues {
  sql::Value<QString> id;
  sql::Value<QString> label;
  sql::Value<std::int64_t> amount;
  sql::Value<std::optional<QString>> note;

  [[nodiscard]] sql::ColumnValues toColumns() const;
};

inline constexpr sql::ColumnDef kItemColumns[] = {
    {"id", "id", sql::SqlType::text, false, nullptr},
    {"label", "label", sql::SqlType::text, false, "'none'"},
    {"amount", "amount", sql::SqlType::integer, false, nullptr},
    {"note", "note", sql::SqlType::text, true, nullptr},
};
inline constexpr const char* kItemKey[] = {"id"};

class ItemsTable {
 public:
  using Row = Item;
  using Companion = ItemValues;

  // The table "items", or with `other` the table "others" of the same columns.
  explicit ItemsTable(bool other = false) : other_(other) {}

  static constexpr sql::Column<QString> id{kItemColumns[0]};
  static constexpr sql::Column<QString> label{kItemColumns[1]};
  static constexpr sql::Column<std::int64_t> amount{kItemColumns[2]};
  static constexpr sql::Column<QString> note{kItemColumns[3]};

  [[nodiscard]] const sql::TableDef& definition() const;
  [[nodiscard]] Item map(const sql::ResultRow& row) const;
  [[nodiscard]] Item read(const sql::StatementRow& row) const;
  void validateIntegrity(const ItemValues& values, bool isInserting) const;

 private:
  bool other_;
};

// An item value set with every column present.
[[nodiscard]] ItemValues item(const QString& id, const QString& label, std::int64_t amount,
                              std::optional<QString> note = std::nullopt);

}  // namespace vt::test
