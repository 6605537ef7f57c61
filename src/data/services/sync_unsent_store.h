#pragma once

#include "data/local/sync_outbox.h"
#include "data/services/sync_documents.h"
#include "platform/json/json.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace vt {

class SyncPushQueue;
class SyncRunContext;

// The mirror engine's side of the unsent writes: the outbox (SyncOutbox, a local table written
// in the transaction of each local change) and the hand-overs an older version of the app kept
// in the preference store ("sync_unsent_writes_" + uid), which are moved into the outbox once per
// user and process, and the preference removed.
//
// Thread: UI thread only. Lifetime: a part of SyncService, living as long as its context.
class SyncUnsentStore {
 public:
  SyncUnsentStore(SyncRunContext& context, SyncPushQueue& pushes);
  SyncUnsentStore(const SyncUnsentStore&) = delete;
  SyncUnsentStore& operator=(const SyncUnsentStore&) = delete;

  // Moves the older preference-store hand-overs of `uid` into the outbox (once); fields the
  // outbox holds already are newer and stay.
  [[nodiscard]] QCoro::Task<> importLegacy(QString uid);
  // Sends every document the outbox of `uid` holds when it starts through the push queue (the
  // user document soon, the others in batch commits, a page of them read at a time and started as
  // it is read), unless or until the mirror session `generation` has ended or does not run for
  // `uid`; completes when the last page has started. A failed read is logged.
  [[nodiscard]] QCoro::Task<> sendAll(QString uid, std::uint64_t generation);
  // A document something was recorded for, with its waiting fields as they then stood.
  struct Recorded {
    QString id;
    SyncOutbox::Waiting waiting;
  };

  // Records local documents that the cloud lacks (per document id, all its fields) in the outbox,
  // in one transaction, without replacing fields recorded already; a failure passes on. Then
  // sends what it recorded as send() does (the user document is left to the caller).
  [[nodiscard]] QCoro::Task<> recordMissing(QString uid, QString collection,
                                            std::vector<std::pair<QString, Json>> documents);
  // Reads the rows of `collection` with these ids as their documents and records their fields
  // the outbox lacks, in one transaction on the database's thread, so that no local change can
  // end between the read and the record (a row gone or no document is left out). Starts the
  // transaction when called; a failure passes on.
  [[nodiscard]] QCoro::Task<std::vector<Recorded>> recordRows(QString uid,
                                                              sync::Collection collection,
                                                              std::vector<QString> ids);
  // While the mirror runs for `uid`, starts sending the recorded documents of `collection` in
  // batch commits (SyncPushQueue::startBatch, with the fields as recorded) and completes when
  // the last has started, waiting while a few are on their way.
  [[nodiscard]] QCoro::Task<> send(QString uid, QString collection,
                                   std::vector<Recorded> recorded);
  // The number of outbox fields of `uid` not yet confirmed by the service.
  [[nodiscard]] QCoro::Task<int> size(QString uid);

 private:
  SyncRunContext& context_;
  SyncPushQueue& pushes_;
  std::set<QString> legacyImported_;  // users whose preference-store hand-overs were moved
};

}  // namespace vt
