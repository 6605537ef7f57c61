/*
 * Decides when the cloud mirror runs for the signed-in user and publishes its progress as
 * SyncState. Auth changes and the opening of the migration gate lead to onAccountStateChanged,
 * which starts the mirror: a full download, then the realtime listeners. A counter numbers the
 * sessions; stopSync raises it, so state updates from an overtaken coroutine are dropped instead
 * of shown. downloadFromCloud repeats the download on request and attaches the listeners again.
 * The automatic starts depend on attach having been called.
 */
#include "core/sync/sync_notifier.h"

#include "core/sync/migration_gate_ready_provider.h"
#include "data/services/cloud_client_providers.h"
#include "data/services/startup_repair.h"
#include "features/account/application/account_deletion_pending_provider.h"
#include "features/demo/data/demo_account_check.h"
#include "features/demo/data/demo_personas.h"
#include "platform/async/task.h"
#include "platform/errors/error.h"
#include "platform/firebase/auth/firebase_auth.h"
#include "platform/logging/log.h"

namespace vt {

namespace {

const QString kBlankLocalAtStart = QStringLiteral(
    "Cloud data exists but local planner rows are still empty after download. Retry sync repair "
    "before opening planner.");
const QString kBlankLocalAtRetry =
    QStringLiteral("Cloud data exists but local planner rows are still empty after download.");

void logLine(const QString& line) { log::debug(line); }

}  // namespace

// No last user counts as a switch, so the first sign-in also passes through stopSync.
bool didUserSwitch(const QString& uid, const std::optional<QString>& lastUid) {
  return !lastUid || *lastUid != uid;
}

// The counter catches a stop or a newer start, while comparing both user ids catches an auth
// client that changed user before its event was handled.
bool isSyncSessionCurrent(const std::optional<QString>& currentUid, std::uint64_t counter,
                          bool disposed, std::uint64_t session, const QString& uid,
                          const std::optional<QString>& lastUid, bool gateReady) {
  if (disposed || counter != session) return false;
  return lastUid && *lastUid == uid && currentUid && *currentUid == uid && gateReady;
}

SyncNotifier::SyncNotifier(Ref ref, std::shared_ptr<SyncEngine> engine,
                           std::shared_ptr<firebase::FirebaseAuth> auth)
    : StateNotifier<SyncState>(SyncState()),
      ref_(std::move(ref)),
      engine_(std::move(engine)),
      auth_(std::move(auth)) {}

void SyncNotifier::attach() {
  // weak_from_this needs an owning shared_ptr, so attach cannot be called from the constructor.
  // The listeners hold weak pointers and so do not keep the notifier alive.
  std::weak_ptr<SyncNotifier> weak = weak_from_this();
  ref_.listen(
      authStateProvider,
      [weak](const AsyncValue<std::optional<firebase::AuthUser>>& value) {
        auto self = weak.lock();
        // An auth state without a value is ignored, so it is not taken for a sign-out.
        if (!self || self->disposed_ || !value.hasValue()) return;
        self->onAccountStateChanged();
      },
      true, [](std::exception_ptr) {});
  ref_.listen(migrationGateReadyProvider, [weak](bool ready) {
    auto self = weak.lock();
    if (!self || self->disposed_ || !ready) return;
    // If the gate opens before auth has reported, nothing starts here; the auth listener makes the
    // call later.
    if (!self->ref_.read(authStateProvider).hasValue()) return;
    self->onAccountStateChanged();
  });
  realtimeErrors_ = engine_->realtimeErrorChanges().listen(
      [weak](const std::optional<QString>& error) {
        auto self = weak.lock();
        if (!self || self->disposed_ || !error) return;
        // An error is shown only over the syncing state, so a late one cannot cover a download's
        // progress or its failure.
        if (self->state().status != SyncStatus::syncing) return;
        self->setState(
            self->state().copyWith(SyncStatus::error, std::nullopt, std::nullopt, *error));
        logLine(QStringLiteral("SyncProvider: realtime sync failed: ") + *error);
      },
      [](std::exception_ptr) {});
  ref_.listen(
      accountDeletionPendingProvider,
      [weak](bool pending) {
        auto self = weak.lock();
        if (!self || self->disposed_ || !pending) return;
        self->onDeletionPending();
      },
      true);
}

std::optional<QString> SyncNotifier::signedInUid() const {
  const auto user = auth_ ? auth_->currentUser() : std::nullopt;
  if (!user) return std::nullopt;
  return user->uid;
}

bool SyncNotifier::gateReady() const {
  // Tested left to right: with a disposed notifier or an unmounted ref nothing is read, and the
  // gate counts as closed.
  return !disposed_ && ref_.mounted() && ref_.read(migrationGateReadyProvider);
}

bool SyncNotifier::deletionPending() const {
  return !disposed_ && ref_.mounted() && ref_.read(accountDeletionPendingProvider);
}

void SyncNotifier::onDeletionPending() {
  engine_->stopRealtimeSync();
  setState(SyncState());
  logLine(QStringLiteral("[SyncNotifier] Sync stopped: account deletion pending."));
}

void SyncNotifier::onAccountStateChanged() {
  const auto user = auth_ ? auth_->currentUser() : std::nullopt;
  if (!user) {
    started_ = false;
    lastUid_.reset();
    stopSync();
    return;
  }
  const QString uid = user->uid;
  // From user "a" to "b" the old mirror stops and started_ is cleared; another event for "b"
  // leaves a running mirror alone.
  if (didUserSwitch(uid, lastUid_)) {
    stopSync();
    started_ = false;
    lastUid_ = uid;
  }
  if (isDemoAccount(user->email, uid)) {
    started_ = false;
    lastUid_ = uid;
    stopSync();
    logLine(QStringLiteral("SyncProvider: sync disabled for demo account uid=") + uid);
    return;
  }
  // Nothing is lost by returning: lastUid_ is already recorded, and the gate listener calls again
  // when the gate opens.
  if (!gateReady()) return;
  if (deletionPending()) return;
  if (started_) return;
  // Set before the coroutine is spawned, so a second event during the download does not start
  // another. It stays set after a failed start, which leaves the retry to downloadFromCloud.
  started_ = true;
  spawn(startCloudMirror(shared_from_this(), uid));
}

// self is taken by value, so the coroutine frame owns the notifier across its awaits.
QCoro::Task<> SyncNotifier::startCloudMirror(std::shared_ptr<SyncNotifier> self, QString uid) {
  // Each start takes its own number. With counter_ at 4 this start is session 5; a sign-out during
  // the download makes it 6, and session 5 can no longer change the state.
  const std::uint64_t session = ++self->counter_;
  // The same demo test as the migration gate: a token that claims "demoReadOnly" makes a demo
  // account of a user the persona table does not know, and no mirror starts for it either.
  const bool demo = co_await isSignedInDemoAccount(self->auth_);
  if (demo) {
    logLine(QStringLiteral("SyncProvider: sync disabled for demo account uid=") + uid);
    co_return;
  }
  const bool downloaded = co_await downloadOnce(self, uid, session);
  // Deletion may have become pending while the download ran: the listeners must not start then.
  if (downloaded && self->isCurrentSession(uid, session) && !self->deletionPending()) {
    self->engine_->startRealtimeSync(uid);
    self->setForSession(session, self->state().copyWith(SyncStatus::syncing));
    logLine(QStringLiteral("SyncProvider: cloud mirror active for uid=") + uid);
  } else {
    logLine(QStringLiteral("SyncProvider: cloud mirror start abandoned for uid=") + uid);
  }
}

QCoro::Task<bool> SyncNotifier::downloadOnce(std::shared_ptr<SyncNotifier> self, QString uid,
                                             std::uint64_t session) {
  self->setForSession(session, self->state().copyWith(SyncStatus::downloading, 0, 0));
  std::weak_ptr<SyncNotifier> weak = self;
  auto progress = [weak, session](int done, int total) {
    auto notifier = weak.lock();
    if (!notifier) return;
    notifier->setForSession(session, notifier->state().copyWith(std::nullopt, done, total));
  };
  std::optional<FirestoreToLocalSyncResult> result;
  QString failure;
  try {
    auto download = self->engine_->downloadFirestoreToLocal(uid, std::move(progress));
    result = co_await std::move(download);
  } catch (...) {
    failure = describeError(std::current_exception());
  }
  if (!result) {
    self->setForSession(
        session, self->state().copyWith(SyncStatus::error, std::nullopt, std::nullopt, failure));
    logLine(QStringLiteral("SyncProvider: download failed: ") + failure);
    co_return false;
  }
  // A download can finish without an error and still leave the planner rows empty while the cloud
  // has data. That ends as an error, and the false result keeps the listeners from starting.
  if (decideStartupRepair(result->localAfter, result->serverCounts()) ==
      SyncRepairDecision::blockBlankLocal) {
    self->setForSession(session, self->state().copyWith(SyncStatus::error, std::nullopt,
                                                        std::nullopt, kBlankLocalAtStart));
    logLine(QStringLiteral("SyncProvider: blank-local guard blocked the start for uid=") + uid);
    co_return false;
  }
  self->setForSession(session, self->state().copyWith(SyncStatus::idle));
  logLine(QStringLiteral("SyncProvider: download completed for uid=") + uid);
  co_return true;
}

void SyncNotifier::setForSession(std::uint64_t session, SyncState next) {
  if (disposed_ || session != counter_) return;
  setState(std::move(next));
}

bool SyncNotifier::isCurrentSession(const QString& uid, std::uint64_t session) const {
  return isSyncSessionCurrent(signedInUid(), counter_, disposed_, session, uid, lastUid_,
                              gateReady());
}

void SyncNotifier::stopSync() {
  // Raised before the engine is stopped, so running sessions are already stale by then. A switch
  // to a demo account comes through here twice, which does no more than raise the number again,
  // since sessions are compared for equality.
  ++counter_;
  engine_->stopRealtimeSync();
  if (disposed_) return;
  setState(SyncState());
  logLine(QStringLiteral("SyncProvider: sync stopped"));
}

QCoro::Task<> SyncNotifier::downloadFromCloud() {
  auto self = shared_from_this();
  const auto user = auth_ ? auth_->currentUser() : std::nullopt;
  if (!user || disposed_) co_return;
  const QString uid = user->uid;
  const bool demo = co_await isSignedInDemoAccount(auth_);
  if (demo || disposed_) {
    if (demo) {
      logLine(QStringLiteral("SyncProvider: manual download skipped for demo account uid=") + uid);
    }
    co_return;
  }
  // A retry overtaken by a sign-out or a change of user shows nothing more.
  const std::uint64_t session = counter_;
  // The retry reads the counter without raising it, so it shares the current session's number and
  // is overtaken by the same events.
  setForSession(session, state().copyWith(SyncStatus::downloading, 0, 0));
  std::weak_ptr<SyncNotifier> weak = self;
  auto progress = [weak, session](int done, int total) {
    auto notifier = weak.lock();
    if (!notifier) return;
    notifier->setForSession(session, notifier->state().copyWith(std::nullopt, done, total));
  };
  std::optional<FirestoreToLocalSyncResult> result;
  QString failure;
  try {
    auto download = engine_->downloadFirestoreToLocal(uid, std::move(progress));
    result = co_await std::move(download);
  } catch (...) {
    failure = describeError(std::current_exception());
  }
  if (!result) {
    setForSession(session,
                  state().copyWith(SyncStatus::error, std::nullopt, std::nullopt, failure));
    co_return;
  }
  if (decideStartupRepair(result->localAfter, result->serverCounts()) ==
      SyncRepairDecision::blockBlankLocal) {
    setForSession(session, state().copyWith(SyncStatus::error, std::nullopt, std::nullopt,
                                            kBlankLocalAtRetry));
    co_return;
  }
  setForSession(session, state().copyWith(SyncStatus::idle));
  // The mirror runs again from here on: listeners attached (again) and the outbox sent.
  if (disposed_ || session != counter_ || deletionPending() || !gateReady()) co_return;
  // The download may have outlived its user: both the auth client and lastUid_ must still name uid
  // before listeners are attached.
  if (signedInUid() != std::optional<QString>(uid) || lastUid_ != std::optional<QString>(uid)) {
    co_return;
  }
  // Marks the mirror as started, so a later auth event for the same user does not launch a second
  // one.
  started_ = true;
  engine_->startRealtimeSync(uid);
  setState(state().copyWith(SyncStatus::syncing));
  logLine(QStringLiteral("SyncProvider: cloud mirror active after retry for uid=") + uid);
}

void SyncNotifier::dispose() {
  // Set first, so listeners and session checks that run from here on turn back. Unlike stopSync,
  // this publishes no reset state.
  disposed_ = true;
  realtimeErrors_.cancel();
  ++counter_;
  engine_->stopRealtimeSync();
}

}  // namespace vt
