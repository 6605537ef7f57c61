#pragma once

#include "data/services/sync_service_interface.h"

namespace vt {

// A mirror engine that never runs: isActiveForUid is false for everyone, so every hand-over is
// dropped and pushToFirestoreNow completes at once. What a desktop has while no mirror is
// started.
class InactiveSyncService final : public SyncServiceInterface {
 public:
  [[nodiscard]] bool isActiveForUid(const QString&) const override { return false; }
  void pushToFirestore(const QString&, const Json&, const QString&, const QString&) override {}
  QCoro::Task<void> pushToFirestoreNow(Json, QString, QString) override { co_return; }
  void pushUserDocToFirestore(const Json&, const QString&) override {}
};

}  // namespace vt
