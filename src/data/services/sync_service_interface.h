#pragma once

#include "platform/json/json.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace vt {

// What the planner stores hand to the cloud mirror engine. The engine (`SyncService`) implements
// it; the synced repository and the account pages call it; tests use a fake.
//
// Every call names the user the caller's chain was built for; the engine drops a hand-over unless
// its realtime mirror runs for that user. `fields` is a JSON object of cloud document fields.
//
// Thread: UI thread only. Lifetime: one engine for the app, owned by its provider.
class SyncServiceInterface {
 public:
  SyncServiceInterface() = default;
  virtual ~SyncServiceInterface() = default;
  SyncServiceInterface(const SyncServiceInterface&) = delete;
  SyncServiceInterface& operator=(const SyncServiceInterface&) = delete;

  // True while the realtime mirror runs and was started for `uid`.
  [[nodiscard]] virtual bool isActiveForUid(const QString& uid) const = 0;

  // Merges `fields` into the pending write of users/{uid}/{collection}/{docId} and writes it 500 ms
  // after the last hand-over for that document. Returns at once; never fails for the caller.
  virtual void pushToFirestore(const QString& collection, const Json& fields, const QString& docId,
                               const QString& uid) = 0;

  // Writes a time block's document now (merged over its pending write) and completes when the
  // write has; a write the service refuses as invalid fails, one that failed otherwise is kept
  // and sent again, and does not fail. Completes at once without writing when not active for
  // `uid`.
  virtual QCoro::Task<void> pushToFirestoreNow(Json fields, QString blockId, QString uid) = 0;

  // Merges `fields` into the pending write of the user document users/{uid}; written 500 ms after
  // the last hand-over. Returns at once; never fails for the caller.
  virtual void pushUserDocToFirestore(const Json& fields, const QString& uid) = 0;
};

}  // namespace vt
