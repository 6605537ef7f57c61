/*
 * Brings unsent writes into the local outbox and passes them on to the push queue. Writes enter
 * from the preference store, from documents the cloud lacks and from rows read by id; each is
 * recorded in a database transaction, and the coroutine then works with what the transaction
 * returned. recordRows() stops at recording and returns a list in the form send() takes, while
 * recordMissing() does both steps. Coroutines that use members after a suspension keep a copy of
 * the context's alive flag and leave once it is false, because this object may be gone by then.
 */
#include "data/services/sync_unsent_store.h"

#include "data/local/app_database.h"
#include "data/local/sync_outbox.h"
#include "data/services/sync_push_queue.h"
#include "data/services/sync_run_context.h"
#include "platform/firebase/firestore/firestore.h"
#include "platform/logging/log.h"
#include "platform/prefs/shared_preferences.h"

#include <algorithm>
#include <optional>

namespace vt {

namespace {
// The uid follows directly. Changing this text would leave hand-overs already stored on devices
// unfound.
constexpr const char* kUnsentKeyPrefix = "sync_unsent_writes_";
}  // namespace

SyncUnsentStore::SyncUnsentStore(SyncRunContext& context, SyncPushQueue& pushes)
    : context_(context), pushes_(pushes) {}

QCoro::Task<> SyncUnsentStore::sendAll(QString uid, std::uint64_t generation) {
  std::shared_ptr<bool> alive = context_.alive;
  // What is recorded after the first read is sent by whoever recorded it.
  std::int64_t after = 0;
  // Empty until the first page's transaction reads the outbox's last sequence; later pages reuse
  // it, so the loop ends even while new writes are being recorded. If the first read gives 1200, a
  // row recorded later as 1201 is left out.
  std::optional<std::int64_t> upTo;
  std::size_t sent = 0;
  for (;;) {
    SyncOutbox::DocumentPage page;
    try {
      // The captures are copies, so the bound found inside the transaction has to travel back in
      // the returned pair.
      auto read = context_.db->transaction([uid, after, upTo](sql::Transaction& tx) {
        const std::int64_t last = upTo ? *upTo : SyncOutbox::lastSequence(tx);
        SyncOutbox::DocumentPage docs =
            SyncOutbox::documentPage(tx, uid, after, last, firestore::kMaxWritesPerBatch);
        return std::make_pair(last, std::move(docs));
      });
      auto [last, docs] = co_await std::move(read);
      upTo = last;
      page = std::move(docs);
    } catch (...) {
      if (*alive) {
        log::debug(QStringLiteral("SyncService: outbox read failed for uid=") + uid +
                   QStringLiteral(": ") + SyncRunContext::errorText(std::current_exception()));
      }
      // Pages started before the failed read stay with the push queue, and the caller sees a
      // normal completion.
      co_return;
    }
    // The session can end during the read, so it is checked again before anything of this page is
    // handed over.
    if (!*alive || !context_.isCurrent(generation) || !context_.isActiveForUid(uid)) co_return;
    // With 1200 documents and pages of 500, the reads give 500, 500 and 200; a fourth, empty one
    // ends the loop.
    if (page.docs.empty()) break;
    after = page.lastSeq;
    sent += page.docs.size();
    // A change made while the mirror was off may be newer than what a write on its way read:
    // those are sent again after it (sendSoon, sendBatch).
    std::vector<SyncPushTarget> targets;
    for (const SyncOutbox::Document& doc : page.docs) {
      // The user document never joins a batch; a page holding nothing else leaves `targets` empty,
      // and no batch is started for it.
      if (doc.collection == QLatin1String(SyncOutbox::kUserDocCollection)) {
        pushes_.sendSoon(SyncPushTarget::userDocument(uid));
      } else {
        targets.push_back(SyncPushTarget::document(uid, doc.collection, doc.docId));
      }
    }
    if (!targets.empty()) {
      auto start = pushes_.startBatch(std::move(targets));
      // Waits for the batch to start, not for its confirmation, which holds back the next page
      // read while the queue is busy.
      co_await std::move(start);
      if (!*alive) co_return;
    }
  }
  if (sent > 0) {
    log::debug(QStringLiteral("SyncService: sending ") + QString::number(sent) +
               QStringLiteral(" documents kept in the outbox for uid=") + uid);
  }
}

QCoro::Task<> SyncUnsentStore::recordMissing(QString uid, QString collection,
                                             std::vector<std::pair<QString, Json>> documents) {
  std::shared_ptr<bool> alive = context_.alive;
  const QString now = SyncRunContext::nowText();
  const bool userDoc = collection == QLatin1String(SyncOutbox::kUserDocCollection);
  auto record = context_.db->transaction(
      [uid, collection, documents = std::move(documents), now, userDoc](sql::Transaction& tx) {
        std::vector<Recorded> recorded;
        for (const auto& [id, fields] : documents) {
          SyncOutbox::Waiting waiting;
          // The waiting fields are asked for only when they will be sent from here. A document
          // whose fields were all in the outbox already yields false and is not sent again.
          if (SyncOutbox::recordMissing(tx, uid, collection, id, fields, now,
                                        userDoc ? nullptr : &waiting)) {
            recorded.push_back({id, std::move(waiting)});
          }
        }
        return recorded;
      });
  std::vector<Recorded> recorded = co_await std::move(record);
  if (!*alive || userDoc) co_return;
  auto sending = send(std::move(uid), std::move(collection), std::move(recorded));
  co_await std::move(sending);
}

QCoro::Task<std::vector<SyncUnsentStore::Recorded>> SyncUnsentStore::recordRows(
    QString uid, sync::Collection collection, std::vector<QString> ids) {
  // No ids means no transaction at all.
  if (ids.empty()) co_return std::vector<Recorded>();
  auto record = context_.db->transaction(
      [database = context_.db.get(), uid, collection, ids = std::move(ids),
       now = SyncRunContext::nowText()](sql::Transaction& tx) {
        const QString name = QLatin1String(sync::collectionName(collection));
        std::vector<Recorded> recorded;
        for (const sync::LocalDocument& doc :
             sync::localDocumentsWithIds(tx, *database, collection, ids)) {
          Json fields;
          try {
            fields = firestore::Value::mapToJson(doc.fields);
          } catch (...) {
            // A document that cannot be turned into JSON is left out alone; letting the exception
            // escape would fail the record of all the others.
            continue;
          }
          SyncOutbox::Waiting waiting;
          if (SyncOutbox::recordMissing(tx, uid, name, doc.id, fields, now, &waiting)) {
            recorded.push_back({doc.id, std::move(waiting)});
          }
        }
        return recorded;
      });
  co_return co_await std::move(record);
}

QCoro::Task<> SyncUnsentStore::send(QString uid, QString collection,
                                    std::vector<Recorded> recorded) {
  std::shared_ptr<bool> alive = context_.alive;
  // Sent with the fields just recorded (the commit reads again only a document changed since); a
  // caller recording page after page waits here while a few commits are on their way.
  for (std::size_t start = 0; start < recorded.size() && context_.isActiveForUid(uid);
       start += firestore::kMaxWritesPerBatch) {
    // For 1200 recorded documents the slices are 0 to 500, 500 to 1000 and 1000 to 1200. If the
    // mirror stops for this user in between, the remaining documents are still in the outbox.
    const std::size_t end = std::min(recorded.size(), start + firestore::kMaxWritesPerBatch);
    std::vector<SyncPushTarget> targets;
    std::vector<SyncOutbox::Waiting> fields;
    targets.reserve(end - start);
    fields.reserve(end - start);
    for (std::size_t i = start; i < end; ++i) {
      // Targets and fields are matched by position, so both lists must grow together.
      targets.push_back(SyncPushTarget::document(uid, collection, recorded[i].id));
      fields.push_back(std::move(recorded[i].waiting));
    }
    auto sending = pushes_.startBatch(std::move(targets), std::move(fields));
    co_await std::move(sending);
    if (!*alive) co_return;
  }
}

QCoro::Task<int> SyncUnsentStore::size(QString uid) {
  // Counts fields, not documents: one document with three waiting fields adds 3.
  auto count = context_.db->transaction(
      [uid](sql::Transaction& tx) { return SyncOutbox::fieldCount(tx, uid); });
  co_return static_cast<int>(co_await std::move(count));
}

QCoro::Task<> SyncUnsentStore::importLegacy(QString uid) {
  // The user is marked before the first suspension, so an overlapping call returns at once instead
  // of moving the same entries twice. Without a preference store nothing is marked.
  if (!context_.prefs || !legacyImported_.insert(uid).second) co_return;
  std::shared_ptr<bool> alive = context_.alive;
  std::shared_ptr<SharedPreferences> prefs = context_.prefs;
  const QString prefKey = QLatin1String(kUnsentKeyPrefix) + uid;
  const auto text = prefs->getString(prefKey);
  if (!text) co_return;
  const QByteArray bytes = text->toUtf8();
  // Parsing does not throw here: malformed text gives a value that is no object, so no entries are
  // collected.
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
      // An entry without "fields" gets an empty object and is dropped by the next check.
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
  // Removed only after the transaction has succeeded; a failure leaves through the await above and
  // keeps the stored text.
  co_await prefs->remove(prefKey);
}

}  // namespace vt
