/*
 * Runs typed reads and writes on one SQLite handle that is opened at first use. ensureOpen()
 * resolves the path, opens the file, brings the schema to its declared version, checks the tables
 * and renews stale indexes and derived objects. Table operations bind their values and take cached
 * statements from prepare(). Writes note their table in changed_; notifyWatchers() later re-runs
 * the watchers of those tables, outside a transaction. For followed tables, SQLite's update hook
 * and the key lookups in update() and remove() fill a change log that readers query by position.
 */
#include "platform/sql/connection.h"

#include "platform/async/ui_thread.h"
#include "platform/logging/log.h"
#include "platform/sql/migrator.h"
#include "platform/sql/sql_error.h"

#include <sqlite3.h>

#include <QFile>

#include <algorithm>
#include <cstring>

namespace vt::sql::detail {
namespace {

// Statements kept prepared; beyond this many distinct texts the cache starts over.
constexpr int kMaxCachedStatements = 128;

// How long a statement waits for another connection's lock on the same file before it fails
// with SQLITE_BUSY.
constexpr int kBusyTimeoutMs = 5000;

QString columnList(const TableDef& table) {
  QString sql;
  for (std::size_t i = 0; i < table.columns.size(); ++i) {
    if (i > 0) sql += QLatin1String(", ");
    sql += quoteIdentifier(table.columns[i].name);
  }
  return sql;
}

bool isKeyColumn(const TableDef& table, const char* name) {
  return std::any_of(table.primaryKey.begin(), table.primaryKey.end(),
                     [name](const char* key) { return std::strcmp(key, name) == 0; });
}

// Resets a cached statement when a use of it ends, however it ends.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
  ~StatementUse() {
    // A statement left in mid-step would hold its read or write open. The result is ignored,
    // because it would only repeat the error of the last step.
    sqlite3_reset(statement_);
    // bindOne() gives SQLite pointers into the caller's values; they must be gone before those
    // values are.
    sqlite3_clear_bindings(statement_);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* statement_;
};

}  // namespace

Connection::Connection(LazyConnection connection, Schema schema)
    : lazy_(std::move(connection)), schema_(std::move(schema)) {}

Connection::~Connection() { close(); }

// Always throws. With an open handle the message is that of the latest failed call on it, so call
// this before any other SQLite call; without one, only the general text for the code is known.
void Connection::fail(int code, const QString& sql) {
  const QString message = db_ != nullptr ? QString::fromUtf8(sqlite3_errmsg(db_))
                                         : QString::fromUtf8(sqlite3_errstr(code));
  throw SqlError(code, message, sql);
}

// The outcome is settled by the first call: a success keeps path_, a failure is stored and thrown
// again by each later call without asking the resolver a second time. With no resolver the
// database lives in memory.
void Connection::resolvePath() {
  if (pathError_) std::rethrow_exception(pathError_);
  if (pathResolved_) return;
  try {
    path_ = lazy_.resolvePath ? lazy_.resolvePath() : QStringLiteral(":memory:");
  } catch (...) {
    pathError_ = std::current_exception();
    throw;
  }
  pathResolved_ = true;
}

QString Connection::filePath() {
  if (closed_) throw DatabaseClosedError();
  resolvePath();
  return path_;
}

// Closes the handle and renames the database with its side files; the next use opens path_ again
// and creates a new file there. A missing side file is skipped. QFile::rename does not overwrite,
// so an existing target makes this throw, and files renamed before that stay at the target.
void Connection::moveFileAside(const QString& target) {
  if (closed_) throw DatabaseClosedError();
  if (inTransaction()) throw Error(QStringLiteral("The database file cannot move in a transaction"));
  resolvePath();
  // The cached statements belong to the handle that is about to close.
  finalizeAll();
  if (db_ != nullptr) {
    sqlite3_close_v2(db_);
    db_ = nullptr;
  }
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    const QString from = path_ + QLatin1String(suffix);
    if (!QFile::exists(from)) continue;
    if (!QFile::rename(from, target + QLatin1String(suffix))) {
      throw Error(QStringLiteral("Cannot move the database file ") + from +
                  QStringLiteral(" to ") + target + QLatin1String(suffix));
    }
  }
}

// Does nothing on an open handle, so each operation can call it first. If any step after opening
// fails, the handle is closed again and db_ is null, so the next call starts from the beginning.
void Connection::ensureOpen() {
  if (closed_) throw DatabaseClosedError();
  if (db_ != nullptr) return;
  resolvePath();
  sqlite3* handle = nullptr;
  const QByteArray path = path_.toUtf8();
  // Only the worker thread uses the handle, so SQLite's own per-call locking is not needed.
  const int rc =
      sqlite3_open_v2(path.constData(), &handle,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually returns a handle even when opening fails. It carries the detailed error and
    // still has to be closed; closing a null handle does nothing.
    const int code = handle != nullptr ? sqlite3_extended_errcode(handle) : rc;
    const QString message = handle != nullptr ? QString::fromUtf8(sqlite3_errmsg(handle))
                                              : QString::fromUtf8(sqlite3_errstr(rc));
    sqlite3_close_v2(handle);
    throw SqlError(code, message + QStringLiteral(": ") + path_);
  }
  // Set before the schema steps, because they call execute(), which calls ensureOpen() again and
  // must find the handle open.
  db_ = handle;
  // Another file may lie at the path now: what changed in between is not known.
  for (auto& [name, log] : changeLogs_) forgetChanges(log);
  sqlite3_update_hook(db_, &Connection::onRowChange, this);
  // From here on the result codes of steps carry the detailed reason, and these codes go into
  // SqlError.
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  // Without this, a double-quoted name that matches no column is read as a text literal, so a
  // statement on a table that lacks a column quietly compares against its name.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
  try {
    // The order matters: the tables are checked after the migration that may create them, and
    // indexes are made on tables known to have their columns.
    runSchemaStep();
    checkTables();
    ensureDerivedObjects();
  } catch (...) {
    finalizeAll();
    sqlite3_close_v2(db_);
    db_ = nullptr;
    transactionDepth_ = 0;
    throw;
  }
}

// A database that was never given a version reports 0, which runSchemaStep() takes as newly
// created.
int Connection::readUserVersion() {
  const QString sql = QStringLiteral("PRAGMA user_version");
  Prepared& p = prepare(sql);
  StatementUse use(p.statement);
  const int rc = sqlite3_step(p.statement);
  if (rc != SQLITE_ROW) fail(rc, sql);
  return sqlite3_column_int(p.statement, 0);
}

// The number changes when another connection commits to the file, not through writes made here. It
// can only be compared with earlier numbers from the same open handle.
std::int64_t Connection::dataVersion() {
  ensureOpen();
  const QString sql = QStringLiteral("PRAGMA data_version");
  Prepared& p = prepare(sql);
  StatementUse use(p.statement);
  const int rc = sqlite3_step(p.statement);
  if (rc != SQLITE_ROW) fail(rc, sql);
  return sqlite3_column_int64(p.statement, 0);
}

namespace {

// Entries kept per followed table: a reader further behind reads the table again.
constexpr std::size_t kKeptChanges = 1 << 17;

}  // namespace

// The lookup creates the log, so the first call for a table starts following it; until then
// onRowChange() ignores its rows. The position counts on across entries: with start 10 and 3
// entries it is 13.
std::uint64_t Connection::changePosition(const TableDef& table) {
  const ChangeLog& log = changeLogs_[table.name];
  return log.start + log.entries.size();
}

// Gives the changes from `position` on, or nullopt when the reader has to read the whole table
// again: the table is not followed, its record was dropped, or the position lies ahead of the log.
// With start 10 and 3 entries, position 11 yields the last two, position 13 an empty result and
// position 14 nullopt.
std::optional<Connection::RowChanges> Connection::changesSince(const TableDef& table,
                                                               std::uint64_t position) const {
  const auto it = changeLogs_.find(table.name);
  if (it == changeLogs_.end()) return std::nullopt;
  const ChangeLog& log = it->second;
  if (position < log.knownFrom || position > log.start + log.entries.size()) return std::nullopt;
  RowChanges changes;
  for (auto e = log.entries.begin() + std::ptrdiff_t(position - log.start); e != log.entries.end();
       ++e) {
    if (e->removedKey) {
      changes.removed.push_back(*e->removedKey);
    } else {
      changes.written.push_back(e->rowid);
    }
  }
  return changes;
}

void Connection::forgetChanges(ChangeLog& log) {
  // One position further, so that the position moves even without an entry.
  log.start += log.entries.size() + 1;
  log.knownFrom = log.start;
  log.entries.clear();
}

// SQLite calls this in the middle of a step, so it must not run statements on the connection; it
// only adds to the log. Inserts and updates are recorded by rowid. Tables that nobody asked
// changePosition() for are skipped.
void Connection::onRowChange(void* connection, int operation, const char* database,
                             const char* table, long long rowid) {
  auto* self = static_cast<Connection*>(connection);
  // Temporary and attached databases may have tables of the same name.
  if (std::strcmp(database, "main") != 0) return;
  const auto it = self->changeLogs_.find(table);
  if (it == self->changeLogs_.end()) return;
  ChangeLog& log = it->second;
  if (operation == SQLITE_DELETE) {
    // remove() recorded the keys of its rows; any other delete loses the record.
    if (self->removing_ == nullptr || std::strcmp(self->removing_->name, table) != 0) {
      forgetChanges(log);
    }
    return;
  }
  log.entries.push_back({rowid, std::nullopt});
  // The limit is 131072 entries. One more drops the whole record, not just its oldest part.
  if (log.entries.size() > kKeptChanges) forgetChanges(log);
}

// Reads the first primary key column as text. update() and remove() call it only for tables with a
// single key column, and before they write, while the rows can still be found by the condition. It
// does not open the database; the caller must have done so.
std::vector<QString> Connection::keysWhere(const TableDef& table, const Expr& where) {
  const QString sql = QLatin1String("SELECT ") + quoteIdentifier(table.primaryKey.front()) +
                      QLatin1String(" FROM ") + quoteIdentifier(table.name) +
                      QLatin1String(" WHERE ") + where.sql();
  Prepared& p = prepare(sql);
  StatementUse use(p.statement);
  bindAll(p.statement, where.params(), sql);
  std::vector<QString> keys;
  int rc = sqlite3_step(p.statement);
  for (; rc == SQLITE_ROW; rc = sqlite3_step(p.statement)) {
    // The text is fetched before its byte count, because the fetch may convert the value and the
    // count refers to the converted form.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(p.statement, 0));
    keys.push_back(QString::fromUtf8(text, sqlite3_column_bytes(p.statement, 0)));
  }
  if (rc != SQLITE_DONE) fail(rc, sql);
  return keys;
}

std::uint64_t Connection::writeCount(const TableDef& table) const {
  const auto it = writeCounts_.find(table.name);
  return it == writeCounts_.end() ? 0 : it->second;
}

// Runs the creation or upgrade and the new version number in one transaction, so a failure leaves
// the old version and the old tables. Version 0 means create; any other difference means upgrade,
// in a single call: stored 3 and declared 5 give onUpgrade(migrator, 3, 5).
void Connection::runSchemaStep() {
  // The usual case ends here without taking the write lock.
  if (readUserVersion() == schema_.version) return;
  execute(QStringLiteral("BEGIN IMMEDIATE"));
  transactionDepth_ = 1;
  try {
    // Read again under the write lock: another instance may have done the step meanwhile.
    const int stored = readUserVersion();
    if (stored != schema_.version) {
      Migrator migrator(*this);
      if (stored == 0) {
        if (schema_.onCreate) schema_.onCreate(migrator);
      } else if (schema_.onUpgrade) {
        schema_.onUpgrade(migrator, stored, schema_.version);
      }
      // The version is a declaration of the schema, not a value from outside.
      execute(QStringLiteral("PRAGMA user_version = ") + QString::number(schema_.version));
    }
    execute(QStringLiteral("COMMIT"));
    transactionDepth_ = 0;
  } catch (...) {
    // Some errors make SQLite roll back by itself, and a second ROLLBACK would then fail.
    // sqlite3_exec is called directly because execute() would throw and hide the error being
    // handled.
    if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    transactionDepth_ = 0;
    changed_.clear();
    throw;
  }
  // Creating or upgrading the schema is no write that live selects wait for.
  changed_.clear();
}

// Compares names only: each declared column must be present, while extra columns and differing
// types pass. A failure here makes ensureOpen() close the handle again.
void Connection::checkTables() {
  for (const TableDef* table : schema_.tables) {
    // The table's name is bound as a parameter of the table-valued pragma.
    const QString sql = QStringLiteral("SELECT name FROM pragma_table_info(?)");
    Prepared& p = prepare(sql);
    StatementUse use(p.statement);
    const int bound = sqlite3_bind_text(p.statement, 1, table->name, -1, SQLITE_STATIC);
    if (bound != SQLITE_OK) fail(bound, sql);
    std::vector<std::string> present;
    for (;;) {
      const int rc = sqlite3_step(p.statement);
      if (rc == SQLITE_DONE) break;
      if (rc != SQLITE_ROW) fail(rc, sql);
      const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(p.statement, 0));
      // Copied, because the next step overwrites the column's text.
      present.emplace_back(name != nullptr ? name : "");
    }
    if (present.empty()) throw SchemaMismatchError(QString::fromUtf8(table->name), {});
    for (const ColumnDef& column : table->columns) {
      if (std::find(present.begin(), present.end(), column.name) == present.end()) {
        throw SchemaMismatchError(QString::fromUtf8(table->name), QString::fromUtf8(column.name));
      }
    }
  }
}

namespace {

struct StoredObject {
  std::string type;
  QString sql;
};

}  // namespace

// Compares the stored SQL of each index and derived object with the declared SQL and renews those
// that differ, in one transaction. The comparison is by exact text, so declarations must be
// written the way SQLite stores them: an IF NOT EXISTS or a closing semicolon is not stored, and
// would cause a rebuild at each open.
void Connection::ensureDerivedObjects() {
  struct Wanted {
    std::string type;
    std::string name;
    QString sql;
    // Points into schema_, which outlives this call; indexes have none, since SQLite fills them
    // itself.
    const std::function<void(Migrator&)>* fill = nullptr;
  };
  std::vector<Wanted> wanted;
  for (const TableDef* table : schema_.tables) {
    for (const IndexDef& index : table->indexes) {
      wanted.push_back({"index", index.name, index.createSql(*table)});
    }
  }
  for (const DerivedObject& object : schema_.derived) {
    wanted.push_back({object.type, object.name, object.createSql, &object.fill});
  }
  if (wanted.empty()) return;

  const QString lookupSql = QStringLiteral("SELECT type, sql FROM sqlite_master WHERE name = ?");
  auto stored = [&](const std::string& name) -> std::optional<StoredObject> {
    Prepared& p = prepare(lookupSql);
    StatementUse use(p.statement);
    const int bound = sqlite3_bind_text(p.statement, 1, name.c_str(), static_cast<int>(name.size()),
                                        SQLITE_STATIC);
    if (bound != SQLITE_OK) fail(bound, lookupSql);
    const int rc = sqlite3_step(p.statement);
    if (rc == SQLITE_DONE) return std::nullopt;
    if (rc != SQLITE_ROW) fail(rc, lookupSql);
    const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(p.statement, 0));
    const auto* sql = reinterpret_cast<const char*>(sqlite3_column_text(p.statement, 1));
    return StoredObject{type != nullptr ? type : "", QString::fromUtf8(sql != nullptr ? sql : "")};
  };
  // An object is current if it exists with the same type and the same text.
  auto current = [&](const Wanted& w) {
    const std::optional<StoredObject> s = stored(w.name);
    return s && s->type == w.type && s->sql == w.sql;
  };
  // Checked without a lock first, so that opening an up-to-date file does not wait for writers.
  if (std::all_of(wanted.begin(), wanted.end(), current)) return;
  if (sqlite3_db_readonly(db_, "main") == 1) {
    vt::log::debug(QStringLiteral("SQL: the file is read-only; it is used without its indexes: ") +
                   path_);
    return;
  }

  execute(QStringLiteral("BEGIN IMMEDIATE"));
  transactionDepth_ = 1;
  try {
    // Checked again under the write lock: another instance may have mended them meanwhile.
    for (const Wanted& w : wanted) {
      const std::optional<StoredObject> s = stored(w.name);
      if (s && s->type == w.type && s->sql == w.sql) continue;
      const QString name = quoteIdentifier(w.name.c_str());
      // An object of another type is not dropped: it may be a table that holds data.
      if (s && s->type != w.type) {
        throw SqlError(SQLITE_ERROR,
                       QStringLiteral("The database has a ") + QString::fromStdString(s->type) +
                           QStringLiteral(" ") + name + QStringLiteral(" where its ") +
                           QString::fromStdString(w.type) + QStringLiteral(" belongs"));
      }
      // The old object must go first, as its name is still taken.
      if (s)
        execute(QStringLiteral("DROP ") + QString::fromStdString(w.type).toUpper() +
                QLatin1Char(' ') + name);
      execute(w.sql);
      // Filled in the same transaction as its creation, so no other connection sees the object
      // empty and a failed fill takes the object away again.
      if (w.fill != nullptr && *w.fill) {
        Migrator migrator(*this);
        (*w.fill)(migrator);
      }
    }
    execute(QStringLiteral("COMMIT"));
    transactionDepth_ = 0;
  } catch (...) {
    if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    transactionDepth_ = 0;
    changed_.clear();
    throw;
  }
  changed_.clear();
}

// Gives the one cached statement for this text. Two uses of the same text must not overlap, since
// they would share bindings and cursor. The reference is good until the next call of prepare(),
// which may move or clear the cache.
Connection::Prepared& Connection::prepare(const QString& sql) {
  auto it = cache_.find(sql);
  if (it != cache_.end()) return it.value();
  // At 128 texts all statements are finalized, including those still referred to, so a new text
  // must not be prepared while a row loop is running.
  if (cache_.size() >= kMaxCachedStatements) finalizeAll();
  const QByteArray text = sql.toUtf8();
  sqlite3_stmt* statement = nullptr;
  const int rc = sqlite3_prepare_v3(db_, text.constData(), static_cast<int>(text.size()),
                                    SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  if (rc != SQLITE_OK) {
    sqlite3_finalize(statement);
    fail(rc, sql);
  }
  Prepared p;
  p.statement = statement;
  return cache_.insert(sql, p).value();
}

namespace {

bool isHighSurrogate(char16_t c) { return (c & 0xFC00) == 0xD800; }
bool isLowSurrogate(char16_t c) { return (c & 0xFC00) == 0xDC00; }

// The place of the first surrogate that is not half of a pair, or -1.
qsizetype firstLoneSurrogate(const QString& s) {
  const auto* u = reinterpret_cast<const char16_t*>(s.utf16());
  const qsizetype n = s.size();
  for (qsizetype i = 0; i < n; ++i) {
    // The mask matches D800 to DFFF, both kinds of surrogate. In 0041 D83D DE00 the pair is
    // skipped and the result is -1; in 0041 D83D 0042 it is 1.
    if ((u[i] & 0xF800) != 0xD800) continue;
    if (isHighSurrogate(u[i]) && i + 1 < n && isLowSurrogate(u[i + 1])) {
      ++i;
      continue;
    }
    return i;
  }
  return -1;
}

// `s` with every lone surrogate replaced by U+FFFD. SQLite's UTF-16 decoding would otherwise
// pair a lone high surrogate with the character after it, losing that character.
QString withLoneSurrogatesReplaced(const QString& s, qsizetype first) {
  QString out = s;
  // data() detaches the copy, so the caller's string stays as it is.
  char16_t* u = reinterpret_cast<char16_t*>(out.data());
  const qsizetype n = out.size();
  for (qsizetype i = first; i < n; ++i) {
    if ((u[i] & 0xF800) != 0xD800) continue;
    if (isHighSurrogate(u[i]) && i + 1 < n && isLowSurrogate(u[i + 1])) {
      ++i;
      continue;
    }
    u[i] = 0xFFFD;
  }
  return out;
}

// Binds `v` to parameter `index`. Text is bound without a copy (unless it has to be mended):
// the value must outlive the statement's use.
int bindOne(sqlite3_stmt* statement, int index, const SqlValue& v) {
  int rc = SQLITE_OK;
  if (std::holds_alternative<std::nullptr_t>(v)) {
    rc = sqlite3_bind_null(statement, index);
  } else if (const auto* n = std::get_if<std::int64_t>(&v)) {
    rc = sqlite3_bind_int64(statement, index, *n);
  } else if (const auto* d = std::get_if<double>(&v)) {
    rc = sqlite3_bind_double(statement, index, *d);
  } else {
    // The parameter vector outlives the statement's step, so SQLite may keep the pointer.
    const QString& s = std::get<QString>(v);
    if (const qsizetype lone = firstLoneSurrogate(s); lone >= 0) {
      const QString mended = withLoneSurrogatesReplaced(s, lone);
      // `mended` ends with this block, so SQLite has to take its own copy. The length is in bytes:
      // 4 UTF-16 units give 8.
      return sqlite3_bind_text16(statement, index, mended.utf16(),
                                 static_cast<int>(mended.size() * sizeof(char16_t)),
                                 SQLITE_TRANSIENT);
    }
    rc = sqlite3_bind_text16(statement, index, s.utf16(),
                             static_cast<int>(s.size() * sizeof(char16_t)), SQLITE_STATIC);
  }
  return rc;
}

enum class WriteKind { insert, insertOrUpdate, update };

constexpr std::uint64_t kRowidBit = std::uint64_t{1} << 63;

// The set of `values`' columns as bits of their places in `table` (rowid as the top bit), or
// nullopt when a name is not declared or the columns are not in table order.
std::optional<std::uint64_t> columnSet(const TableDef& table, const ColumnValues& values) {
  std::uint64_t bits = 0;
  int last = -1;
  // Bit 63 stands for rowid, which leaves places 0 to 62. A column further on is not found, the
  // result is nullopt and the statement text is built anew for each write.
  const std::size_t declaredCount = std::min<std::size_t>(table.columns.size(), 63);
  const auto placeOf = [&](const char* name, std::size_t from) {
    for (std::size_t i = from; i < declaredCount; ++i) {
      const char* declared = table.columns[i].name;
      if (declared == name || std::strcmp(declared, name) == 0) return static_cast<int>(i);
    }
    return -1;
  };
  for (const auto& entry : values) {
    const char* name = entry.first;
    // Value sets list their columns in table order: the search starts after the last one found,
    // and only a column not found there is looked up from the start.
    const std::size_t next = last < 0 ? 0 : static_cast<std::size_t>(last) + 1;
    int place = placeOf(name, next);
    // This second search tells a column out of order from an unknown one. For columns a, b, c the
    // values a, c give binary 101; for c, a the search finds a at place 0, which is not after 2,
    // and the result is nullopt.
    if (place < 0 && next > 0) place = placeOf(name, 0);
    if (place < 0) {
      if (std::strcmp(name, "rowid") != 0 || (bits & kRowidBit) != 0) return std::nullopt;
      bits |= kRowidBit;
      // No place is greater than 63, so a column after rowid yields nullopt. The bits hold no
      // order, and two orders of the same columns need different texts.
      last = 63;
      continue;
    }
    if (place <= last) return std::nullopt;
    last = place;
    bits |= std::uint64_t{1} << place;
  }
  return bits;
}

}  // namespace

std::size_t Connection::WriteKeyHash::operator()(const WriteKey& k) const noexcept {
  return std::hash<const void*>{}(k.table) ^ (std::hash<std::uint64_t>{}(k.columns) * 31) ^
         static_cast<std::size_t>(k.kind);
}

void Connection::bindAll(sqlite3_stmt* statement, const std::vector<SqlValue>& params,
                         const QString& sql) {
  // SQLite numbers parameters from 1.
  for (std::size_t i = 0; i < params.size(); ++i) {
    const int rc = bindOne(statement, static_cast<int>(i) + 1, params[i]);
    if (rc != SQLITE_OK) fail(rc, sql);
  }
}

// Numbers the column values first and `extra` after them, as the marks stand in UPDATE: two set
// columns and one condition value become parameters 1, 2 and 3. The text must list the columns in
// the same order as `values`.
void Connection::bindValues(sqlite3_stmt* statement, const ColumnValues& values,
                            const std::vector<SqlValue>& extra, const QString& sql) {
  int index = 0;
  for (const auto& entry : values) {
    const int rc = bindOne(statement, ++index, entry.second);
    if (rc != SQLITE_OK) fail(rc, sql);
  }
  for (const SqlValue& v : extra) {
    const int rc = bindOne(statement, ++index, v);
    if (rc != SQLITE_OK) fail(rc, sql);
  }
}

// Returns the text for a kind of write, a table and a set of columns, calling `build` when it is
// not stored yet. Tables are told apart by address, so a TableDef must stay in place while the
// connection lives. A text without a column set goes to uncachedSql_, which the next such call
// overwrites.
const QString& Connection::writeSql(int kind, const TableDef& table, const ColumnValues& values,
                                    const std::function<QString()>& build) {
  const std::optional<std::uint64_t> columns = columnSet(table, values);
  if (!columns) {
    uncachedSql_ = build();
    return uncachedSql_;
  }
  const WriteKey key{kind, &table, *columns};
  auto it = writeSql_.find(key);
  if (it == writeSql_.end()) it = writeSql_.emplace(key, build()).first;
  return it->second;
}

// Counts each write, but lists the table once until the watchers have been notified. rollback()
// empties the list and leaves the counts as they are.
void Connection::markChanged(const TableDef& table) {
  ++writeCounts_[table.name];
  for (const std::string& name : changed_) {
    if (name == table.name) return;
  }
  changed_.emplace_back(table.name);
}

// Steps the statement to its end, as a write with RETURNING gives rows first. The result is the
// number of rows changed directly, without those changed by triggers.
std::int64_t Connection::runWrite(const QString& sql, const ColumnValues& values,
                                  const std::vector<SqlValue>& extra) {
  ensureOpen();
  Prepared& p = prepare(sql);
  StatementUse use(p.statement);
  bindValues(p.statement, values, extra, sql);
  int rc = sqlite3_step(p.statement);
  while (rc == SQLITE_ROW) rc = sqlite3_step(p.statement);
  if (rc != SQLITE_DONE) fail(rc, sql);
  return sqlite3_changes64(db_);
}

// Columns are named in the order of table.columns, so position i of a row is column i of the
// declaration.
const QString& Connection::selectPrefix(const TableDef& table) {
  auto it = selectSql_.find(&table);
  if (it == selectSql_.end()) {
    it = selectSql_
             .emplace(&table, QLatin1String("SELECT ") + columnList(table) +
                                  QLatin1String(" FROM ") + quoteIdentifier(table.name))
             .first;
  }
  return it->second;
}

void Connection::stepRows(const QString& sql, const std::vector<SqlValue>& params,
                          const std::function<void(const StatementRow&)>& onRow) {
  Prepared& p = prepare(sql);
  StatementUse use(p.statement);
  bindAll(p.statement, params, sql);
  // One row object serves the whole loop and shows the current row, so onRow must take what it
  // needs before it returns.
  const StatementRow row(p.statement);
  for (;;) {
    const int rc = sqlite3_step(p.statement);
    if (rc == SQLITE_DONE) break;
    if (rc != SQLITE_ROW) fail(rc, sql);
    onRow(row);
  }
}

void Connection::select(const TableDef& table, const Query& query,
                        const std::function<void(const StatementRow&)>& onRow) {
  ensureOpen();
  const QString sql = selectPrefix(table) + query.clausesSql();
  stepRows(sql, query.params(), onRow);
}

void Connection::selectColumn(const TableDef& table, const ColumnDef& column, const Query& query,
                              const std::function<void(const StatementRow&)>& onRow) {
  ensureOpen();
  const QString sql = QLatin1String("SELECT ") + quoteIdentifier(column.name) +
                      QLatin1String(" FROM ") + quoteIdentifier(table.name) + query.clausesSql();
  stepRows(sql, query.params(), onRow);
}

// COUNT of a column leaves out nulls: three rows of which one has a null in `column` give 2.
std::int64_t Connection::count(const TableDef& table, const ColumnDef& column,
                               const std::optional<Expr>& where) {
  ensureOpen();
  QString sql = QLatin1String("SELECT COUNT(") + quoteIdentifier(column.name) +
                QLatin1String(") FROM ") + quoteIdentifier(table.name);
  std::vector<SqlValue> params;
  if (where) {
    sql += QLatin1String(" WHERE ") + where->sql();
    params = where->params();
  }
  Prepared& p = prepare(sql);
  StatementUse use(p.statement);
  bindAll(p.statement, params, sql);
  const int rc = sqlite3_step(p.statement);
  if (rc != SQLITE_ROW) fail(rc, sql);
  return sqlite3_column_int64(p.statement, 0);
}

std::int64_t Connection::insert(const TableDef& table, const ColumnValues& values) {
  const QString& sql = writeSql(static_cast<int>(WriteKind::insert), table, values, [&]() {
    QString text = QLatin1String("INSERT INTO ") + quoteIdentifier(table.name);
    // An empty column list is not valid SQL.
    if (values.empty()) return text + QLatin1String(" DEFAULT VALUES");
    QString names;
    QString marks;
    for (const auto& entry : values) {
      if (!names.isEmpty()) {
        names += QLatin1String(", ");
        marks += QLatin1String(", ");
      }
      names += quoteIdentifier(entry.first);
      marks += QLatin1Char('?');
    }
    return text + QLatin1String(" (") + names + QLatin1String(") VALUES (") + marks +
           QLatin1Char(')');
  });
  runWrite(sql, values, {});
  markChanged(table);
  // markChanged() does not touch the database, so this is still the rowid of the row just
  // inserted.
  return sqlite3_last_insert_rowid(db_);
}

// Inserts the row or, if its primary key exists, overwrites the given columns that are not part of
// the key. For key id and values id and title, the end of the text is ON CONFLICT ("id") DO UPDATE
// SET "title" = excluded."title"; columns not given keep their stored values.
void Connection::insertOrUpdate(const TableDef& table, const ColumnValues& values) {
  const QString& sql = writeSql(static_cast<int>(WriteKind::insertOrUpdate), table, values, [&]() {
    QString names;
    QString marks;
    QString updates;
    for (const auto& entry : values) {
      const char* name = entry.first;
      if (!names.isEmpty()) {
        names += QLatin1String(", ");
        marks += QLatin1String(", ");
      }
      names += quoteIdentifier(name);
      marks += QLatin1Char('?');
      if (isKeyColumn(table, name) || std::strcmp(name, "rowid") == 0) continue;
      if (!updates.isEmpty()) updates += QLatin1String(", ");
      // "excluded" is SQLite's name for the row that the insert proposed.
      updates += quoteIdentifier(name) + QLatin1String(" = excluded.") + quoteIdentifier(name);
    }
    QString key;
    for (const char* k : table.primaryKey) {
      if (!key.isEmpty()) key += QLatin1String(", ");
      key += quoteIdentifier(k);
    }
    QString text = QLatin1String("INSERT INTO ") + quoteIdentifier(table.name) +
                   QLatin1String(" (") + names + QLatin1String(") VALUES (") + marks +
                   QLatin1String(") ON CONFLICT (") + key + QLatin1Char(')');
    // With nothing but key columns there is nothing to overwrite, and SET needs at least one
    // column.
    text += updates.isEmpty() ? QLatin1String(" DO NOTHING")
                              : QLatin1String(" DO UPDATE SET ") + updates;
    return text;
  });
  // DO NOTHING on an existing row changes 0 rows and must not wake the watchers.
  if (runWrite(sql, values, {}) > 0) markChanged(table);
}

std::int64_t Connection::update(const TableDef& table, const ColumnValues& values,
                                const std::optional<Expr>& where) {
  if (values.empty()) {
    ensureOpen();
    return 0;
  }
  // The hook reports a changed row by rowid alone, so a reader that holds rows by key would keep
  // the old one. Changing key "a" to "b" records "a" here, and the hook adds the rowid under which
  // "b" is found.
  if (const auto log = changeLogs_.find(table.name); log != changeLogs_.end()) {
    const bool setsKey = std::any_of(values.begin(), values.end(), [&](const auto& entry) {
      return std::strcmp(entry.first, table.primaryKey.front()) == 0;
    });
    // Without a condition, or with a key of several columns, the old keys are not collected and
    // readers start over.
    if (setsKey && (!where || table.primaryKey.size() != 1)) {
      forgetChanges(log->second);
    } else if (setsKey) {
      // The rows' keys before the update, to be looked at again as the keys of deleted rows are.
      ensureOpen();
      for (QString& key : keysWhere(table, *where)) {
        log->second.entries.push_back({0, std::move(key)});
      }
      if (log->second.entries.size() > kKeptChanges) forgetChanges(log->second);
    }
  }
  // A copy, because the condition is appended to it; appending to the stored text would spoil it
  // for the next update of these columns.
  QString sql = writeSql(static_cast<int>(WriteKind::update), table, values, [&]() {
    QString text = QLatin1String("UPDATE ") + quoteIdentifier(table.name) + QLatin1String(" SET ");
    bool first = true;
    for (const auto& entry : values) {
      if (!first) text += QLatin1String(", ");
      first = false;
      text += quoteIdentifier(entry.first) + QLatin1String(" = ?");
    }
    return text;
  });
  static const std::vector<SqlValue> kNoParams;
  if (where) sql += QLatin1String(" WHERE ") + where->sql();
  const std::int64_t changes = runWrite(sql, values, where ? where->params() : kNoParams);
  if (changes > 0) markChanged(table);
  return changes;
}

// Records the keys of the rows before deleting them, since the hook would report just their
// rowids, which no longer lead to a row. Keys recorded for a delete that then fails or is rolled
// back merely make readers look at those rows again.
std::int64_t Connection::remove(const TableDef& table, const std::optional<Expr>& where) {
  ensureOpen();
  if (const auto log = changeLogs_.find(table.name); log != changeLogs_.end()) {
    if (!where || table.primaryKey.size() != 1) {
      // A delete of every row runs without the update hook.
      forgetChanges(log->second);
    } else {
      for (QString& key : keysWhere(table, *where)) {
        log->second.entries.push_back({0, std::move(key)});
      }
      if (log->second.entries.size() > kKeptChanges) forgetChanges(log->second);
    }
  }
  QString sql = QLatin1String("DELETE FROM ") + quoteIdentifier(table.name);
  std::vector<SqlValue> params;
  if (where) {
    sql += QLatin1String(" WHERE ") + where->sql();
    params = where->params();
  }
  // Tells onRowChange() that the deletes in this table are already recorded. Deletes that this one
  // causes in other tables still drop the records of those.
  removing_ = &table;
  std::int64_t changes = 0;
  try {
    changes = runWrite(sql, {}, params);
  } catch (...) {
    // Otherwise a later delete by other means would pass as recorded.
    removing_ = nullptr;
    throw;
  }
  removing_ = nullptr;
  if (changes > 0) markChanged(table);
  return changes;
}

// Runs every statement in the text, without parameters or cache, so values from outside do not
// belong in it. Tables written this way are not marked as changed.
void Connection::execute(const QString& fixedSql) {
  ensureOpen();
  const QByteArray text = fixedSql.toUtf8();
  const int rc = sqlite3_exec(db_, text.constData(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) fail(sqlite3_extended_errcode(db_), fixedSql);
}

void Connection::begin() {
  // IMMEDIATE takes the write lock now, so waiting for another writer happens here and not at the
  // first write.
  execute(QStringLiteral("BEGIN IMMEDIATE"));
  transactionDepth_ = 1;
}

void Connection::commit() {
  // If this throws, transactionDepth_ stays 1 and the caller can still roll back.
  execute(QStringLiteral("COMMIT"));
  transactionDepth_ = 0;
}

// Does not open the database and reports no error, so it can be used while handling one. The
// tables marked so far are forgotten, as their writes are undone.
void Connection::rollback() {
  transactionDepth_ = 0;
  changed_.clear();
  if (db_ != nullptr && sqlite3_get_autocommit(db_) == 0) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

// Destroys the watcher on the UI thread, whatever thread calls this. The shared pointer makes the
// posted function copyable and keeps a single watcher behind it.
void Connection::release(Watcher watcher) {
  auto held = std::make_shared<Watcher>(std::move(watcher));
  postToUiThread([held = std::move(held)]() mutable { held.reset(); });
}

void Connection::startWatcher(Watcher watcher) {
  // The first run delivers the initial result. False means that the watcher has ended, and it is
  // not kept.
  if (watcher.run(*this)) {
    watchers_.push_back(std::move(watcher));
  } else {
    release(std::move(watcher));
  }
}

void Connection::removeWatcher(std::uint64_t id) {
  auto it = std::find_if(watchers_.begin(), watchers_.end(),
                         [id](const Watcher& w) { return w.id == id; });
  if (it == watchers_.end()) return;
  // Moved out before the erase, so that its contents are destroyed by release() on the UI thread
  // and not here. An unknown id is ignored.
  Watcher removed = std::move(*it);
  watchers_.erase(it);
  release(std::move(removed));
}

// Does nothing inside a transaction; the tables stay in changed_ until a call after the commit.
// Each watcher of a changed table runs once, however many writes there were.
void Connection::notifyWatchers() {
  if (inTransaction() || changed_.empty()) return;
  const std::vector<std::string> changed = std::move(changed_);
  // A moved-from vector has no promised content.
  changed_.clear();
  // A re-run may not add or remove watchers: jobs do that, one at a time.
  std::vector<std::uint64_t> ended;
  for (Watcher& w : watchers_) {
    if (std::find(changed.begin(), changed.end(), w.table) == changed.end()) continue;
    if (!w.run(*this)) ended.push_back(w.id);
  }
  // Removed after the loop, because erasing inside it would invalidate the iteration.
  for (std::uint64_t id : ended) removeWatcher(id);
  // Marks made during the re-runs are dropped and do not start another round.
  changed_.clear();
}

// No statement may be in use. Must come before the handle is closed.
void Connection::finalizeAll() {
  for (auto it = cache_.begin(); it != cache_.end(); ++it) sqlite3_finalize(it.value().statement);
  cache_.clear();
}

void Connection::close() {
  if (closed_) return;
  // Set first and never taken back: from here on ensureOpen() throws DatabaseClosedError, and a
  // second close() returns at once.
  closed_ = true;
  if (inTransaction()) rollback();
  finalizeAll();
  if (db_ != nullptr) {
    sqlite3_close_v2(db_);
    db_ = nullptr;
  }
  // Taken out of the member first, so that an end callback that removes a watcher finds an empty
  // list and does not disturb this loop.
  auto watchers = std::move(watchers_);
  watchers_.clear();
  for (Watcher& w : watchers) {
    if (w.end) w.end();
    release(std::move(w));
  }
}

}  // namespace vt::sql::detail
