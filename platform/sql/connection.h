#pragma once

#include "platform/sql/expr.h"
#include "platform/sql/query.h"
#include "platform/sql/sql_value.h"
#include "platform/sql/statement_row.h"
#include "platform/sql/table_def.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace vt::sql {

class Migrator;

// Where a database's file is: `resolvePath` is called once, on the worker thread, at the first
// statement; when it throws, that statement and every later one fail with its error.
struct LazyConnection {
  std::function<QString()> resolvePath;
};

// A schema object that the file keeps beside the versioned tables but outside the schema
// version, derived from the tables' rows: an index, a trigger, a virtual table. `type` and
// `name` are as sqlite_master names it ("index", "trigger", "table"); `createSql` is the exact
// statement SQLite keeps for it there (CREATE ... without IF NOT EXISTS); `fill`, when given,
// runs after the object was created (to fill a table built from the rows). Fixed declarations,
// never built from values.
struct DerivedObject {
  std::string type;
  std::string name;
  QString createSql;
  std::function<void(Migrator&)> fill;
};

// The schema a database keeps in its file, with its version in SQLite's user version. Before
// the first statement the connection runs `onCreate` for a file without a version (0), or
// `onUpgrade(from, version)` for any other version than `version`, then stores `version`. The
// step and the version update run in one transaction: when the step fails, the file is left as
// it was. The callbacks run on the worker thread.
//
// After the step, at every opening, each of `tables` must exist in the file with every declared
// column (extra columns are allowed); otherwise the opening fails with SchemaMismatchError
// naming the table and the first missing column, and the next statement opens and checks again.
//
// Then the declared indexes of `tables` and the `derived` objects are checked against the
// file's own record of them: one that is missing, or whose stored statement differs from the
// declared one, is dropped and created again (and filled), all in one transaction, so a file
// written by an older version of the app gains them and a stale one is never used. An object
// of the same name but another type is an error (SqlError); it is never dropped. A file that
// SQLite opened read-only is used without the missing objects.
struct Schema {
  int version = 1;
  std::function<void(Migrator&)> onCreate;
  std::function<void(Migrator&, int from, int to)> onUpgrade;
  std::vector<const TableDef*> tables;
  std::vector<DerivedObject> derived;
};

namespace detail {

// The SQLite connection of one database instance. Used only on its worker thread. Opens
// lazily at the first statement; every statement method throws SqlError on SQLite's failures
// and DatabaseClosedError after close().
class Connection {
 public:
  // A live select registered on the connection. `run` re-runs the select and delivers its
  // result; it returns false when the live select has ended (cancelled or failed). `end` is
  // called when the connection closes.
  struct Watcher {
    std::uint64_t id = 0;
    std::string table;
    std::function<bool(Connection&)> run;
    std::function<void()> end;
  };

  Connection(LazyConnection connection, Schema schema);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // The select of `table`'s columns, in declared order, with `query`: calls `onRow` with each
  // result row in place, while the statement steps.
  void select(const TableDef& table, const Query& query,
              const std::function<void(const StatementRow&)>& onRow);
  // The select of `column` of `table` alone with `query`: calls `onRow` with each result row in
  // place, its one column at index 0. The other columns are not read.
  void selectColumn(const TableDef& table, const ColumnDef& column, const Query& query,
                    const std::function<void(const StatementRow&)>& onRow);
  [[nodiscard]] std::int64_t count(const TableDef& table, const ColumnDef& column,
                                   const std::optional<Expr>& where);
  // Returns the new row's rowid.
  std::int64_t insert(const TableDef& table, const ColumnValues& values);
  // Inserts, or on a conflict on the primary key sets only the given non-key columns.
  void insertOrUpdate(const TableDef& table, const ColumnValues& values);
  // Returns the number of changed rows; runs nothing (and returns 0) for empty `values`.
  std::int64_t update(const TableDef& table, const ColumnValues& values,
                      const std::optional<Expr>& where);
  // Returns the number of deleted rows; no condition deletes every row.
  std::int64_t remove(const TableDef& table, const std::optional<Expr>& where);
  // Runs fixed SQL text without parameters (schema statements). Never pass text built from values.
  void execute(const QString& fixedSql);

  void begin();
  void commit();
  void rollback();
  [[nodiscard]] bool inTransaction() const { return transactionDepth_ > 0; }

  // PRAGMA data_version: a number that differs from an earlier reading on this connection
  // exactly when another connection has committed to the file in between.
  [[nodiscard]] std::int64_t dataVersion();
  // How many writes through this connection have changed rows of `table` (the methods above,
  // rolled-back ones included; not execute()). Grows only.
  [[nodiscard]] std::uint64_t writeCount(const TableDef& table) const;

  // The changes of a followed table through this connection (see changePosition).
  struct RowChanges {
    // The rowids of rows inserted or updated, in the order written (repeats possible).
    std::vector<std::int64_t> written;
    // The key values (as text) of rows deleted by remove().
    std::vector<QString> removed;
  };
  // Where the record of the changes of `table` (a table with a one-column key) through this
  // connection stands; the record starts at the first call. Rolled-back writes stay recorded:
  // reading the recorded rows again shows they did not change.
  [[nodiscard]] std::uint64_t changePosition(const TableDef& table);
  // The changes of `table` recorded after `position` (a value of changePosition), or none when
  // they are no longer known: more changes than the record keeps, every row deleted at once, rows
  // deleted other than by remove() with a condition, or the file reopened. An update() that sets
  // the key records the keys the rows had before as removed. Not execute().
  [[nodiscard]] std::optional<RowChanges> changesSince(const TableDef& table,
                                                       std::uint64_t position) const;

  // Runs `watcher` once and keeps it while it goes on.
  void startWatcher(Watcher watcher);
  void removeWatcher(std::uint64_t id);
  // Re-runs the live selects that read a table written since the last call (outside a
  // transaction only). Called by the worker after each job.
  void notifyWatchers();

  // Finalizes every statement, closes the file, ends the live selects. Later statements fail.
  void close();

  // The file's path, resolved as the first statement resolves it.
  [[nodiscard]] QString filePath();
  // Closes the file (the live selects stay) and renames it and its journal files to `target`;
  // the next statement opens a new file at the old path. Not inside a transaction.
  void moveFileAside(const QString& target);

 private:
  struct Prepared {
    sqlite3_stmt* statement = nullptr;
  };

  void ensureOpen();
  void resolvePath();
  void runSchemaStep();
  void checkTables();
  void ensureDerivedObjects();
  [[nodiscard]] int readUserVersion();
  Prepared& prepare(const QString& sql);
  // "SELECT <columns> FROM <table>", built once per table.
  const QString& selectPrefix(const TableDef& table);
  void bindAll(sqlite3_stmt* statement, const std::vector<SqlValue>& params, const QString& sql);
  // Runs a select with `params` bound, calling `onRow` for each row.
  void stepRows(const QString& sql, const std::vector<SqlValue>& params,
                const std::function<void(const StatementRow&)>& onRow);
  [[noreturn]] void fail(int code, const QString& sql);
  void finalizeAll();
  void markChanged(const TableDef& table);
  // Hands a dropped watcher to the UI thread to be destroyed there: its closures own the
  // listener's state, which must not end on the worker.
  static void release(Watcher watcher);
  // The SQL text of a write of `kind` with the columns of `values`, built by `build` once per
  // table and column set.
  const QString& writeSql(int kind, const TableDef& table, const ColumnValues& values,
                          const std::function<QString()>& build);
  void bindValues(sqlite3_stmt* statement, const ColumnValues& values,
                  const std::vector<SqlValue>& extra, const QString& sql);
  // Steps a statement that returns no rows, with `values` then `extra` bound; returns
  // sqlite3_changes().
  std::int64_t runWrite(const QString& sql, const ColumnValues& values,
                        const std::vector<SqlValue>& extra);

  struct ChangeLog {
    struct Entry {
      std::int64_t rowid = 0;
      std::optional<QString> removedKey;
    };
    std::uint64_t start = 0;      // the position of entries.front()
    std::uint64_t knownFrom = 0;  // the changes before this position are not known
    std::vector<Entry> entries;
  };
  // Drops what `log` holds: the changes up to now are no longer known.
  static void forgetChanges(ChangeLog& log);
  // SQLite's update hook: records the insert or update of a followed table's row.
  static void onRowChange(void* connection, int operation, const char* database, const char* table,
                          long long rowid);
  // The keys of the rows of `table` that match `where`.
  std::vector<QString> keysWhere(const TableDef& table, const Expr& where);

  LazyConnection lazy_;
  Schema schema_;
  sqlite3* db_ = nullptr;
  bool closed_ = false;
  bool pathResolved_ = false;
  QString path_;
  std::exception_ptr pathError_;
  int transactionDepth_ = 0;
  QHash<QString, Prepared> cache_;
  std::vector<std::string> changed_;
  std::unordered_map<std::string, std::uint64_t> writeCounts_;
  std::unordered_map<std::string, ChangeLog> changeLogs_;
  // The table a remove() is deleting from (its rows' keys are recorded before).
  const TableDef* removing_ = nullptr;
  struct WriteKey {
    int kind;
    const TableDef* table;
    std::uint64_t columns;
    friend bool operator==(const WriteKey&, const WriteKey&) = default;
  };
  struct WriteKeyHash {
    std::size_t operator()(const WriteKey& k) const noexcept;
  };
  std::unordered_map<WriteKey, QString, WriteKeyHash> writeSql_;
  QString uncachedSql_;
  std::unordered_map<const TableDef*, QString> selectSql_;
  std::vector<Watcher> watchers_;

  friend class vt::sql::Migrator;
};

}  // namespace detail
}  // namespace vt::sql
