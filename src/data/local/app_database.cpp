#include "data/local/app_database.h"

#include "platform/errors/error.h"
#include "platform/sql/migrator.h"

#include <QDir>
#include <QStandardPaths>

namespace vt {

AppDatabase::AppDatabase() : AppDatabase(openConnection()) {}

AppDatabase::AppDatabase(sql::LazyConnection connection)
    : sql::Database(std::move(connection), migration()) {}

sql::LazyConnection AppDatabase::openConnection() {
  return sql::LazyConnection{[]() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) {
      throw Error(std::string("The documents folder could not be found"), "documents_folder");
    }
    return QDir::toNativeSeparators(QDir(documents).filePath(QString::fromLatin1(fileName)));
  }};
}

sql::LazyConnection AppDatabase::openConnectionAt(QString path) {
  return sql::LazyConnection{[path]() { return path; }};
}

const std::array<const sql::TableDef*, 6>& AppDatabase::allTables() {
  static const std::array<const sql::TableDef*, 6> tables = {
      &LocalCyclesTable::definition(),     &LocalWeeklyTemplatesTable::definition(),
      &LocalTimeBlocksTable::definition(), &LocalSleepTable::definition(),
      &LocalReviewsTable::definition(),    &LocalExternalSyncQueueTable::definition()};
  return tables;
}

sql::Schema AppDatabase::migration() {
  sql::Schema schema;
  schema.version = schemaVersion;
  schema.onCreate = [](sql::Migrator& m) {
    for (const sql::TableDef* table : allTables()) m.createTable(*table);
  };
  schema.onUpgrade = [](sql::Migrator& m, int from, int /*to*/) {
    if (from < 2) {
      const sql::TableDef& blocks = LocalTimeBlocksTable::definition();
      m.addColumn(blocks, LocalTimeBlocksTable::notes.def());
      m.addColumn(blocks, LocalTimeBlocksTable::externalEventId.def());
      m.addColumn(blocks, LocalTimeBlocksTable::syncHash.def());
    }
    if (from < 3) m.createTable(LocalExternalSyncQueueTable::definition());
  };
  return schema;
}

}  // namespace vt
