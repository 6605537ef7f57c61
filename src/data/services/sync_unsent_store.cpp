#include "data/services/sync_unsent_store.h"

#include "data/local/app_database.h"
#include "data/local/sync_outbox.h"
#include "data/services/sync_push_queue.h"
#include "data/services/sync_run_context.h"
#include "platform/logging/log.h"
#include "platform/prefs/shared_preferences.h"

namespace vt {

namespace {
constexpr const char* kUnsentKeyPrefix = "sync_unsent_writes_";
}  // namespace

SyncUnsentStore::SyncUnsentStore(SyncRunContext& context, SyncPushQueue& pushes)
    : context_(context), pushes_(pushes) {}

QCoro::Task<> SyncUnsentStore::sendAll(QString uid, std::uint64_t generation) {
  std::shared_ptr<bool> alive = context_.alive;
  std::vector<SyncOutbox::Document> docs;
  try {
    auto read = context_.db->transaction(
        [uid](sql::Transaction& tx) { return SyncOutbox::documents(tx, uid); });
    docs = co_await std::move(read);
  } catch (...) {
    if (*alive) {
      log::debug(QStringLiteral("SyncService: outbox read failed for uid=") + uid +
                 QStringLiteral(": ") + SyncRunContext::errorText(std::current_exception()));
    }
    co_return;
  }
  if (!*alive || !context_.isCurrent(generation) || !context_.isActiveForUid(uid)) co_return;
  if (!docs.empty()) {
    log::debug(QStringLiteral("SyncService: sending ") + QString::number(docs.size()) +
               QStringLiteral(" documents kept in the outbox for uid=") + uid);
  }
  // A change made while the mirror was off may be newer than what a write on its way read: those
  // are sent again after it (sendSoon, sendBatch).
  std::vector<std::pair<QString, QString>> documents;
  for (auto& doc : docs) {
    if (doc.collection == QLatin1String(SyncOutbox::kUserDocCollection)) {
      pushes_.sendSoon(SyncPushTarget::userDocument(uid));
    } else {
      documents.emplace_back(std::move(doc.collection), std::move(doc.docId));
    }
  }
  docs.clear();
  if (documents.empty()) co_return;
  SyncRunContext* context = &context_;
  auto send = pushes_.sendDocuments(uid, std::move(documents), [context, uid, generation]() {
    return context->isCurrent(generation) && context->isActiveForUid(uid);
  });
  co_await std::move(send);
}

QCoro::Task<> SyncUnsentStore::recordMissing(QString uid, QString collection,
                                             std::vector<std::pair<QString, Json>> documents) {
  const QString now = SyncRunContext::nowText();
  auto record = context_.db->transaction([uid, collection, documents, now](sql::Transaction& tx) {
    for (const auto& [id, fields] : documents) {
      SyncOutbox::recordMissing(tx, uid, collection, id, fields, now);
    }
  });
  co_await std::move(record);
}

QCoro::Task<int> SyncUnsentStore::size(QString uid) {
  auto count =
      context_.db->count(context_.db->localSyncOutbox(), LocalSyncOutboxTable::ownerUid == uid);
  co_return static_cast<int>(co_await std::move(count));
}

QCoro::Task<> SyncUnsentStore::importLegacy(QString uid) {
  if (!context_.prefs || !legacyImported_.insert(uid).second) co_return;
  std::shared_ptr<bool> alive = context_.alive;
  std::shared_ptr<SharedPreferences> prefs = context_.prefs;
  const QString prefKey = QLatin1String(kUnsentKeyPrefix) + uid;
  const auto text = prefs->getString(prefKey);
  if (!text) co_return;
  const QByteArray bytes = text->toUtf8();
  const Json stored =
      Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
  struct Entry {
    QString collection;
    QString docId;
    Json fields;
  };
  std::vector<Entry> entries;
  if (stored.is_object()) {
    for (auto it = stored.begin(); it != stored.end(); ++it) {
      const Json& entry = it.value();
      if (!entry.is_object() || !entry.contains("collection") || !entry.contains("id") ||
          !entry["collection"].is_string() || !entry["id"].is_string()) {
        continue;
      }
      Json fields = entry.value("fields", Json::object());
      if (!fields.is_object() || fields.empty()) continue;
      entries.push_back({QString::fromStdString(entry["collection"].get<std::string>()),
                         QString::fromStdString(entry["id"].get<std::string>()),
                         std::move(fields)});
    }
  }
  const QString now = SyncRunContext::nowText();
  // Changes recorded since (by this version of the app) are newer: only missing fields move.
  auto move = context_.db->transaction([uid, entries, now](sql::Transaction& tx) {
    for (const auto& e : entries) {
      SyncOutbox::recordMissing(tx, uid, e.collection, e.docId, e.fields, now);
    }
  });
  co_await std::move(move);
  if (!*alive) co_return;
  log::debug(QStringLiteral("SyncService: moved ") + QString::number(entries.size()) +
             QStringLiteral(" unsent documents of uid=") + uid +
             QStringLiteral(" from the preferences into the outbox"));
  co_await prefs->remove(prefKey);
}

}  // namespace vt
