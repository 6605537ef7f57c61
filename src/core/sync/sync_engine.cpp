/*
 * Adapts SyncService to the SyncEngine interface by passing calls straight through, with no state
 * beyond the shared service. Results and errors come back as the service gives them.
 */
#include "core/sync/sync_engine.h"

#include "data/services/sync_service.h"

namespace vt {

namespace {

class SyncServiceEngine final : public SyncEngine {
 public:
  explicit SyncServiceEngine(std::shared_ptr<SyncService> service) : service_(std::move(service)) {}

  QCoro::Task<FirestoreToLocalSyncResult> downloadFirestoreToLocal(QString uid,
                                                                   Progress progress) override {
    return service_->downloadFirestoreToLocal(std::move(uid), std::move(progress));
  }
  void startRealtimeSync(const QString& uid) override { service_->startRealtimeSync(uid); }
  void stopRealtimeSync() override { service_->stopRealtimeSync(); }
  std::optional<QString> activeUid() const override { return service_->activeUid(); }
  // Without this override the base class would report a single none, and listener failures would
  // not reach the sync controller.
  Stream<std::optional<QString>> realtimeErrorChanges() const override {
    return service_->realtimeErrorChanges();
  }

 private:
  std::shared_ptr<SyncService> service_;
};

}  // namespace

std::shared_ptr<SyncEngine> makeSyncEngine(std::shared_ptr<SyncService> service) {
  return std::make_shared<SyncServiceEngine>(std::move(service));
}

}  // namespace vt
