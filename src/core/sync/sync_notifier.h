#pragma once

#include "core/sync/sync_engine.h"
#include "core/sync/sync_state.h"
#include "platform/state/ref.h"
#include "platform/state/state_notifier.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace vt {

namespace firebase {
class FirebaseAuth;
}

// True when `uid` and `lastUid` differ (also when there is no last user).
[[nodiscard]] bool didUserSwitch(const QString& uid, const std::optional<QString>& lastUid);

// Whether a start of the mirror for `uid` numbered `session` is still the live one: false when
// the controller is disposed or a later session began; otherwise true only when the last
// evaluated user and the signed-in user are both `uid` and the migration gate is ready.
[[nodiscard]] bool isSyncSessionCurrent(const std::optional<QString>& currentUid,
                                        std::uint64_t counter, bool disposed, std::uint64_t session,
                                        const QString& uid, const std::optional<QString>& lastUid,
                                        bool gateReady);

// The app-wide controller of the cloud mirror. Once per signed-in user that is not a demo
// account (isSignedInDemoAccount: a persona, or a token that claims "demoReadOnly"), after the
// migration gate let the user in and while no account deletion is pending, it runs one full
// download, applies the start-up repair rule and, when both succeed, starts the engine's realtime
// listeners. Its state (SyncState) is what the home hub shows; on `error` the hub's Retry calls
// downloadFromCloud. A listener of the engine that fails for good while the mirror runs sets
// `error` with its message; a Retry that succeeds starts (or attaches again) the listeners and
// sets `syncing`.
//
// Triggers (registered by attach()): the signed-in user stream (its current value at once, then
// every value), the migration gate turning ready, and deletion pending (at once and on every
// change: stops the engine, without advancing the session, so the mirror is not started again
// for that user).
//
// Sessions: a sign-out, a change of user, a demo account or disposal advance the session counter.
// A start whose session was overtaken starts no listener, and none of its state changes (its
// progress, its idle or error) are shown: they could otherwise undo the state of the newer
// session. A start also starts no listener when deletion became pending during its download.
//
// Thread: UI thread only. Created by syncProvider; lives for the process. Non-copyable.
class SyncNotifier : public StateNotifier<SyncState>,
                     public std::enable_shared_from_this<SyncNotifier> {
 public:
  SyncNotifier(Ref ref, std::shared_ptr<SyncEngine> engine,
               std::shared_ptr<firebase::FirebaseAuth> auth);

  // Registers the triggers; call once, right after creation, from the provider's builder.
  void attach();

  // The manual repair download (the home hub's Retry): downloads and applies the repair rule;
  // when both succeed for the signed-in user while the gate is ready and no deletion is
  // pending, starts the listeners (attaching failed ones again). Never fails.
  [[nodiscard]] QCoro::Task<> downloadFromCloud();

  // For tests: the number of the latest session.
  [[nodiscard]] std::uint64_t sessionCounter() const { return counter_; }

 protected:
  void dispose() override;

 private:
  void onAccountStateChanged();
  void onDeletionPending();
  [[nodiscard]] static QCoro::Task<> startCloudMirror(std::shared_ptr<SyncNotifier> self,
                                                      QString uid);
  [[nodiscard]] static QCoro::Task<bool> downloadOnce(std::shared_ptr<SyncNotifier> self,
                                                      QString uid, std::uint64_t session);
  void stopSync();
  [[nodiscard]] bool isCurrentSession(const QString& uid, std::uint64_t session) const;
  [[nodiscard]] std::optional<QString> signedInUid() const;
  [[nodiscard]] bool gateReady() const;
  [[nodiscard]] bool deletionPending() const;
  // Sets the state unless disposed or `session` was overtaken.
  void setForSession(std::uint64_t session, SyncState next);

  Ref ref_;
  std::shared_ptr<SyncEngine> engine_;
  std::shared_ptr<firebase::FirebaseAuth> auth_;
  std::uint64_t counter_ = 0;
  bool disposed_ = false;
  std::optional<QString> lastUid_;
  bool started_ = false;
  Subscription realtimeErrors_;
};

}  // namespace vt
