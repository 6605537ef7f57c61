#pragma once

#include "platform/errors/error.h"

#include <QString>

namespace vt::sql {

// A failure reported by SQLite. resultCode() is SQLite's extended result code (for example
// 1555, SQLITE_CONSTRAINT_PRIMARYKEY); code() is its symbolic name
// ("SQLITE_CONSTRAINT_PRIMARYKEY"). The message is SQLite's own text, followed by the statement's
// SQL (which never holds values).
class SqlError : public vt::Error {
 public:
  SqlError(int extendedResultCode, const QString& sqliteMessage, const QString& sql = {});

  [[nodiscard]] int resultCode() const noexcept { return resultCode_; }
  [[nodiscard]] int primaryResultCode() const noexcept { return resultCode_ & 0xff; }

 private:
  int resultCode_;
};

// The symbolic name of an SQLite (extended) result code, e.g. "SQLITE_BUSY"; "SQLITE_<n>" for
// a code this build does not know.
[[nodiscard]] std::string sqliteCodeName(int resultCode);

// A file whose tables lack what the schema declares, found when the connection opens: `table`
// is missing, or (with a non-empty `column`) has no column of that name. Nothing is read or
// written through the instance until the file is mended; the next statement checks again.
class SchemaMismatchError : public vt::Error {
 public:
  SchemaMismatchError(const QString& table, const QString& column);

  [[nodiscard]] const QString& table() const noexcept { return table_; }
  [[nodiscard]] const QString& column() const noexcept { return column_; }

 private:
  QString table_;
  QString column_;
};

// A statement sent to a database instance after it was closed.
class DatabaseClosedError : public vt::Error {
 public:
  DatabaseClosedError();
};

}  // namespace vt::sql
