#include "data/local/sync_outbox.h"

#include <map>

namespace vt {

namespace {

using Outbox = LocalSyncOutboxTable;
using Versions = LocalSyncVersionsTable;

sql::Expr documentIs(const QString& uid, const QString& collection, const QString& docId) {
  return Outbox::ownerUid == uid && Outbox::collection == collection && Outbox::docId == docId;
}

sql::Expr versionIs(const QString& uid, const QString& collection, const QString& docId) {
  return Versions::ownerUid == uid && Versions::collection == collection &&
         Versions::docId == docId;
}

std::int64_t nextSequence(sql::Transaction& tx, const Outbox& table) {
  sql::Query q;
  q.orderBy(Outbox::seq.desc()).limit(1);
  const auto last = tx.selectOne(table, q);
  return last ? last->seq + 1 : 1;
}

Json parseValue(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  Json value = Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
  return value.is_discarded() ? Json(nullptr) : value;
}

void recordFields(sql::Transaction& tx, const QString& uid, const QString& collection,
                  const QString& docId, const Json& fields, const QString& now, bool onlyMissing) {
  if (!fields.is_object() || fields.empty()) return;
  const Outbox table;
  std::int64_t seq = nextSequence(tx, table);
  for (auto it = fields.begin(); it != fields.end(); ++it) {
    const QString field = QString::fromStdString(it.key());
    if (onlyMissing) {
      sql::Query q;
      q.where(documentIs(uid, collection, docId) && Outbox::field == field);
      if (tx.selectOne(table, q)) continue;
    }
    tx.insertOrUpdate(table, LocalSyncOutboxCompanion::insert(
                                 uid, collection, docId, field,
                                 QString::fromStdString(it.value().dump()), seq++, now));
  }
}

}  // namespace

void SyncOutbox::record(sql::Transaction& tx, const QString& uid, const QString& collection,
                        const QString& docId, const Json& fields, const QString& now) {
  recordFields(tx, uid, collection, docId, fields, now, false);
}

void SyncOutbox::recordMissing(sql::Transaction& tx, const QString& uid, const QString& collection,
                               const QString& docId, const Json& fields, const QString& now) {
  recordFields(tx, uid, collection, docId, fields, now, true);
}

SyncOutbox::Waiting SyncOutbox::waiting(sql::Transaction& tx, const QString& uid,
                                        const QString& collection, const QString& docId) {
  sql::Query q;
  q.where(documentIs(uid, collection, docId)).orderBy(Outbox::seq.asc());
  Waiting result;
  for (const auto& row : tx.select(Outbox(), q)) {
    result.fields[row.field.toStdString()] = parseValue(row.value);
    result.sequence.emplace_back(row.field, row.seq);
  }
  return result;
}

std::vector<SyncOutbox::Document> SyncOutbox::documents(sql::Transaction& tx, const QString& uid) {
  sql::Query q;
  q.where(Outbox::ownerUid == uid).orderBy(Outbox::seq.asc());
  std::vector<Document> docs;
  std::map<Document, bool> seen;
  for (const auto& row : tx.select(Outbox(), q)) {
    Document doc{row.collection, row.docId};
    if (seen.emplace(doc, true).second) docs.push_back(std::move(doc));
  }
  return docs;
}

int SyncOutbox::confirm(sql::Transaction& tx, const QString& uid, const QString& collection,
                        const QString& docId,
                        const std::vector<std::pair<QString, std::int64_t>>& sent) {
  int removed = 0;
  for (const auto& [field, seq] : sent) {
    removed +=
        static_cast<int>(tx.remove(Outbox(), documentIs(uid, collection, docId) &&
                                                 Outbox::field == field && Outbox::seq == seq));
  }
  return removed;
}

void SyncOutbox::drop(sql::Transaction& tx, const QString& uid, const QString& collection,
                      const QString& docId) {
  tx.remove(Outbox(), documentIs(uid, collection, docId));
}

std::optional<std::int64_t> SyncOutbox::version(sql::Transaction& tx, const QString& uid,
                                                const QString& collection, const QString& docId) {
  sql::Query q;
  q.where(versionIs(uid, collection, docId));
  const auto row = tx.selectOne(Versions(), q);
  if (!row) return std::nullopt;
  return row->updateTime;
}

void SyncOutbox::setVersion(sql::Transaction& tx, const QString& uid, const QString& collection,
                            const QString& docId, std::int64_t updateTime) {
  tx.insertOrUpdate(Versions(),
                    LocalSyncVersionsCompanion::insert(uid, collection, docId, updateTime));
}

void SyncOutbox::removeVersion(sql::Transaction& tx, const QString& uid, const QString& collection,
                               const QString& docId) {
  tx.remove(Versions(), versionIs(uid, collection, docId));
}

void SyncOutbox::clearVersions(sql::Transaction& tx, const QString& uid) {
  tx.remove(Versions(), Versions::ownerUid == uid);
}

}  // namespace vt
