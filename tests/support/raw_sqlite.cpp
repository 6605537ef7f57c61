/*
 * Opens a separate SQLite connection for each call and closes it before returning, so tests can
 * prepare or inspect a database file without going through the app's store.
 */
#include "tests/support/raw_sqlite.h"

#include <QtGlobal>

#include <sqlite3.h>

namespace vt::test {

bool rawExec(const QString& path, const char* sql) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open(path.toUtf8().constData(), &db) == SQLITE_OK;
  char* message = nullptr;
  if (ok && sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    qWarning("fixture SQL failed: %s", message);
    ok = false;
  }
  // Both calls accept null, so success and failure share this cleanup. A failed open can still
  // leave a handle that has to be closed.
  sqlite3_free(message);
  sqlite3_close(db);
  return ok;
}

QStringList rawRows(const QString& path, const QString& sql) {
  sqlite3* db = nullptr;
  QStringList rows;
  if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return {QStringLiteral("<cannot open>")};
  }
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) == SQLITE_OK) {
    while (sqlite3_step(statement) == SQLITE_ROW) {
      QStringList columns;
      for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
        // SQLite returns a null pointer for a NULL column, so an empty string stays empty: 1, NULL
        // and '' give "1|NULL|".
        columns << (text ? QString::fromUtf8(text) : QStringLiteral("NULL"));
      }
      rows << columns.join(QLatin1Char('|'));
    }
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return rows;
}

}  // namespace vt::test
