#pragma once

#include "data/services/firestore_to_local_sync_result.h"
#include "platform/async/stream.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace vt {

class SyncService;

// What the sync controller drives of the cloud mirror engine: the full download and the realtime
// listeners. The app's implementation forwards to SyncService; tests use a fake.
// Thread: UI thread only.
class SyncEngine {
 public:
  using Progress = std::function<void(int done, int total)>;

  SyncEngine() = default;
  virtual ~SyncEngine() = default;
  SyncEngine(const SyncEngine&) = delete;
  SyncEngine& operator=(const SyncEngine&) = delete;

  // The full download; fails with SyncDownloadException when documents failed to write, or with
  // the error that stopped it.
  [[nodiscard]] virtual QCoro::Task<FirestoreToLocalSyncResult> downloadFirestoreToLocal(
      QString uid, Progress progress) = 0;
  virtual void startRealtimeSync(const QString& uid) = 0;
  virtual void stopRealtimeSync() = 0;
  // The user the listeners run for, or none.
  [[nodiscard]] virtual std::optional<QString> activeUid() const = 0;
  // The failure of a listener that ended for good (none when there is none), now and on every
  // change; startRealtimeSync attaches the listeners again. By default there is none.
  [[nodiscard]] virtual Stream<std::optional<QString>> realtimeErrorChanges() const {
    return Stream<std::optional<QString>>::value(std::nullopt);
  }
};

// The engine of the app: SyncService.
[[nodiscard]] std::shared_ptr<SyncEngine> makeSyncEngine(std::shared_ptr<SyncService> service);

}  // namespace vt
