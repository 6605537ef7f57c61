/*
 * Maps two identically shaped tables to and from C++ values. ItemValues carries data towards a
 * write, with validateIntegrity checking it and toColumns flattening it, while map and read each
 * rebuild an Item from a row. Both readers go by position, so a row must hold its columns in
 * kItemColumns order.
 */
#include "tests/sql/test_items_table.h"

#include "platform/sql/invalid_data_error.h"
#include "platform/sql/row_support.h"

namespace vt::test {

sql::ColumnValues ItemValues::toColumns() const {
  sql::ColumnValues out;
  sql::appendEntry(out, "id", id);
  sql::appendEntry(out, "label", label);
  sql::appendEntry(out, "amount", amount);
  sql::appendEntry(out, "note", note);
  return out;
}

// The static locals keep the returned reference valid after this ItemsTable is gone.
const sql::TableDef& ItemsTable::definition() const {
  static constexpr sql::TableDef items{"items", kItemColumns, kItemKey};
  static constexpr sql::TableDef others{"others", kItemColumns, kItemKey};
  return other_ ? others : items;
}

Item ItemsTable::map(const sql::ResultRow& row) const {
  Item item;
  item.id = sql::readText(row, kItemColumns[0], 0, {});
  item.label = sql::readText(row, kItemColumns[1], 1, {});
  item.amount = sql::readInteger(row, kItemColumns[2], 2, {});
  item.note = sql::readOptionalText(row, kItemColumns[3], 3, {});
  return item;
}

Item ItemsTable::read(const sql::StatementRow& row) const {
  // Braces fill Item in member declaration order, so reordering its fields breaks this.
  return Item{row.text(0, kItemColumns[0]), row.text(1, kItemColumns[1]),
              row.integer(2, kItemColumns[2]), row.optionalText(3, kItemColumns[3])};
}

void ItemsTable::validateIntegrity(const ItemValues& values, bool isInserting) const {
  // An update may leave columns out.
  if (!isInserting) return;
  QStringList missing;
  // Label has a default and note is nullable, so neither is required. Setting only label reports
  // both id and amount in one error.
  if (!values.id.present()) missing << QStringLiteral("id");
  if (!values.amount.present()) missing << QStringLiteral("amount");
  if (!missing.isEmpty()) throw sql::InvalidDataError(QStringLiteral("ItemValues"), missing);
}

ItemValues item(const QString& id, const QString& label, std::int64_t amount,
                std::optional<QString> note) {
  ItemValues v;
  v.id = id;
  v.label = label;
  v.amount = amount;
  v.note = std::move(note);
  return v;
}

}  // namespace vt::test
