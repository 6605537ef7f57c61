#pragma once

#include "data/services/firestore_to_local_sync_result.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>

namespace vt {

class SyncListeners;
class SyncRunContext;
class SyncUnsentStore;

// The mirror engine's full download (operation "sync_download"): every collection of the user
// and the user document's settings written into the local tables by the rules of
// sync::planUpsert, in slices of one transaction. Moves the older preference-store hand-overs
// into the outbox first. Before each write it checks that its user may still write
// (SyncRunContext::runMayWrite) and otherwise throws SyncRunAbandoned.
//
// While the mirror does not run, the collections are read at once through the listeners the
// mirror's start then takes over (SyncListeners::readForStart): their first snapshots are the
// download, so the start reads nothing again. While it runs, each collection is read on its own.
//
// Thread: UI thread only. Lifetime: a part of SyncService, living as long as its context.
class SyncDownload {
 public:
  using Progress = std::function<void(int done, int total)>;

  SyncDownload(SyncRunContext& context, SyncUnsentStore& unsent, SyncListeners& listeners);
  SyncDownload(const SyncDownload&) = delete;
  SyncDownload& operator=(const SyncDownload&) = delete;

  // See SyncService::downloadFirestoreToLocal.
  [[nodiscard]] QCoro::Task<FirestoreToLocalSyncResult> run(QString uid, Progress progress);

 private:
  SyncRunContext& context_;
  SyncUnsentStore& unsent_;
  SyncListeners& listeners_;
};

}  // namespace vt
