/*
 * Keeps binary resume tokens in a text column as Base64, in a row found by owner and collection.
 * setToken encodes and token decodes, so the two must keep the same encoding. Both work inside the
 * caller's transaction, so a token can be committed together with the rows it covers.
 */
#include "data/local/sync_resume_points.h"

#include <QByteArray>

namespace vt {

namespace {

using Resume = LocalSyncResumeTable;

}  // namespace

std::optional<std::string> SyncResumePoints::token(sql::Transaction& tx, const QString& uid,
                                                   const QString& collection) {
  sql::Query q;
  q.where(Resume::ownerUid == uid && Resume::collection == collection);
  const auto row = tx.selectOne(Resume(), q);
  if (!row) return std::nullopt;
  const QByteArray token = QByteArray::fromBase64(row->resumeToken.toLatin1());
  // Text that decodes to nothing counts as no token, the same answer as a missing row.
  if (token.isEmpty()) return std::nullopt;
  return token.toStdString();
}

void SyncResumePoints::setToken(sql::Transaction& tx, const QString& uid, const QString& collection,
                                const std::string& token) {
  if (token.empty()) {
    tx.remove(Resume(), Resume::ownerUid == uid && Resume::collection == collection);
    return;
  }
  const QString text = QString::fromLatin1(
      QByteArray(token.data(), static_cast<qsizetype>(token.size())).toBase64());
  tx.insertOrUpdate(Resume(), LocalSyncResumeCompanion::insert(uid, collection, text));
}

}  // namespace vt
