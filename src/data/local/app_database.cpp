#include "data/local/app_database.h"

#include "platform/errors/error.h"
#include "platform/sql/migrator.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vt {
namespace {

// Creates `folder` and its missing parents, each readable by the owner only. Throws when a
// folder cannot be created (a file is in the way, a parent is not writable).
void ensureFolder(const QString& folder) {
  const QString path = QDir::cleanPath(QDir(folder).absolutePath());
  QStringList missing;
  for (QString at = path; !QFileInfo(at).exists();) {
    missing.prepend(at);
    const QString parent = QFileInfo(at).path();
    if (parent == at) break;
    at = parent;
  }
  const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
  for (const QString& at : missing) {
    if (!QDir().mkdir(at, ownerOnly) && !QFileInfo(at).isDir()) break;
  }
  if (!QFileInfo(path).isDir()) {
    throw Error(QStringLiteral("The documents folder could not be created: ") +
                    QDir::toNativeSeparators(path),
                "documents_folder");
  }
}

}  // namespace

AppDatabase::AppDatabase() : AppDatabase(openConnection()) {}

AppDatabase::AppDatabase(sql::LazyConnection connection)
    : sql::Database(std::move(connection), migration()) {}

sql::LazyConnection AppDatabase::openConnection() {
  return sql::LazyConnection{[]() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) {
      throw Error(std::string("The documents folder could not be found"), "documents_folder");
    }
    ensureFolder(documents);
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
  schema.tables.assign(allTables().begin(), allTables().end());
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
  // Kept as SQLite stores a table's statement (without IF NOT EXISTS).
  auto localOnly = [](const sql::TableDef& table) {
    QString sql = table.createSql();
    sql.replace(QStringLiteral("CREATE TABLE IF NOT EXISTS "), QStringLiteral("CREATE TABLE "));
    return sql::DerivedObject{"table", table.name, sql, {}};
  };
  // The outbox once kept a row per field (local_sync_outbox): its rows move into the row per
  // document when that table is made, values that are not JSON as null, as they were read.
  sql::DerivedObject outbox = localOnly(LocalSyncOutboxTable::definition());
  outbox.fill = [](sql::Migrator& m) {
    m.execute(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS local_sync_outbox (owner_uid TEXT NOT NULL, collection TEXT "
        "NOT NULL, doc_id TEXT NOT NULL, field TEXT NOT NULL, value TEXT NOT NULL, seq INTEGER "
        "NOT NULL, recorded_at TEXT NOT NULL, PRIMARY KEY (owner_uid, collection, doc_id, "
        "field));"
        "INSERT INTO local_sync_outbox_documents (owner_uid, collection, doc_id, fields, seqs, "
        "seq, recorded_at) SELECT owner_uid, collection, doc_id, json_group_object(field, CASE "
        "WHEN json_valid(value) THEN json(value) ELSE NULL END), json_group_object(field, seq), "
        "max(seq), max(recorded_at) FROM local_sync_outbox GROUP BY owner_uid, collection, "
        "doc_id;"
        "DROP TABLE local_sync_outbox;"));
  };
  schema.derived.push_back(std::move(outbox));
  schema.derived.push_back(localOnly(LocalSyncVersionsTable::definition()));
  schema.derived.push_back(localOnly(LocalSyncResumeTable::definition()));
  // Each change takes the next sequence number: the newest is found without a scan.
  schema.derived.push_back(sql::DerivedObject{
      "index",
      "local_sync_outbox_documents_seq",
      QStringLiteral("CREATE INDEX local_sync_outbox_documents_seq ON "
                     "local_sync_outbox_documents(seq)"),
      {}});
  return schema;
}

}  // namespace vt
