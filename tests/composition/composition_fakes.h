#pragma once

#include "core/external_sync/google_calendar_adapter_interface.h"
#include "core/external_sync/google_calendar_sync_worker_interface.h"
#include "core/widget_bridge/home_widget_bridge.h"
#include "data/services/sync_service_interface.h"
#include "platform/firebase/auth/firebase_auth.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace vt::test {

// One hand-over the fake engine received.
struct HandOver {
  QString kind;  // "push", "pushNow" or "userDoc"
  QString collection;
  QString docId;
  QString uid;
  Json fields;
};

// A mirror engine that records hand-overs. It is active for no one until setActiveUid; verbs
// hold the immediate write open or make it fail. UI thread only.
class FakeSyncService final : public SyncServiceInterface {
 public:
  void setActiveUid(std::optional<QString> uid) { activeUid_ = std::move(uid); }
  // The next pushToFirestoreNow waits until releasePushNow().
  void holdPushNow() { held_ = true; }
  void releasePushNow() { held_ = false; }
  void failNextPushNow(QString message) { failNext_ = std::move(message); }

  [[nodiscard]] const std::vector<HandOver>& handOvers() const { return handOvers_; }
  void clear() { handOvers_.clear(); }
  // Whether a pushToFirestoreNow has started and not yet completed.
  [[nodiscard]] bool pushNowRunning() const { return running_; }

  [[nodiscard]] bool isActiveForUid(const QString& uid) const override {
    return activeUid_ && *activeUid_ == uid;
  }
  void pushToFirestore(const QString& collection, const Json& fields, const QString& docId,
                       const QString& uid) override;
  QCoro::Task<void> pushToFirestoreNow(Json fields, QString blockId, QString uid) override;
  void pushUserDocToFirestore(const Json& fields, const QString& uid) override;

 private:
  std::optional<QString> activeUid_;
  std::vector<HandOver> handOvers_;
  bool held_ = false;
  bool running_ = false;
  std::optional<QString> failNext_;
};

// A calendar adapter without a calendar: records every export and, like the real one, stores
// "event-" + block id and the block's fingerprint through the given repository (or clears them
// for a deleted block that had an event). Verbs make the next export fail. UI thread only.
class FakeCalendarAdapter final : public GoogleCalendarAdapterInterface {
 public:
  void failNextWith(std::exception_ptr error) { failNext_ = std::move(error); }

  [[nodiscard]] const std::vector<PlannerTimeBlock>& exported() const { return exported_; }

  QCoro::Task<bool> connect() override;
  QCoro::Task<bool> syncTimeBlock(PlannerTimeBlock block,
                                  PlannerRepositoryInterface& repository) override;

 private:
  std::vector<PlannerTimeBlock> exported_;
  std::exception_ptr failNext_;
};

// A queue worker that counts its flushes.
class FakeSyncWorker final : public GoogleCalendarSyncWorkerInterface {
 public:
  [[nodiscard]] int flushes() const { return flushes_; }
  QCoro::Task<> flushQueue() override {
    ++flushes_;
    co_return;
  }

 private:
  int flushes_ = 0;
};

// A tile host that records what is saved and each redraw; `failSaves` makes saves fail as the
// desktop's missing bridge does.
class FakeHomeWidgetBridge final : public HomeWidgetBridge {
 public:
  struct Save {
    QString key;
    std::optional<QString> value;
  };

  void setFailSaves(bool fail) { failSaves_ = fail; }
  [[nodiscard]] const std::vector<Save>& saves() const { return saves_; }
  [[nodiscard]] int redraws() const { return redraws_; }
  // How many snapshots were written ("is_signed_in" saved as "true").
  [[nodiscard]] int snapshotsWritten() const;
  // The last "today_blocks" text saved, or none.
  [[nodiscard]] std::optional<QString> lastTodayBlocks() const;
  void clear() {
    saves_.clear();
    redraws_ = 0;
  }

  QCoro::Task<> saveWidgetData(QString key, std::optional<QString> value) override;
  QCoro::Task<> updateWidget(QString androidName, QString iOSName) override;
  QCoro::Task<std::optional<QString>> initiallyLaunchedFromHomeWidget() override;
  Stream<std::optional<QString>> widgetClicked() override;

 private:
  std::vector<Save> saves_;
  int redraws_ = 0;
  bool failSaves_ = false;
};

// An authentication client whose ID token carries claims the test sets: signIn and
// refreshToken announce a token change; `failTokenResults` makes reading the token fail. Other
// operations fail. UI thread only.
class FakeTokenAuth final : public firebase::FirebaseAuth {
 public:
  FakeTokenAuth() { tokens_.add(std::nullopt); }

  void signIn(const QString& uid, const QString& email, Json claims = Json::object());
  void signOutNow();
  void setFailTokenResults(bool fail) { failTokenResults_ = fail; }

  [[nodiscard]] std::optional<firebase::AuthUser> currentUser() const override { return user_; }
  [[nodiscard]] Stream<std::optional<firebase::AuthUser>> authStateChanges() const override {
    return tokens_.stream();
  }
  [[nodiscard]] Stream<std::optional<firebase::AuthUser>> idTokenChanges() const override {
    return tokens_.stream();
  }
  QCoro::Task<firebase::UserCredential> createUserWithEmailAndPassword(QString, QString) override;
  QCoro::Task<firebase::UserCredential> signInWithEmailAndPassword(QString, QString) override;
  QCoro::Task<firebase::UserCredential> signInWithCustomToken(QString) override;
  QCoro::Task<firebase::UserCredential> reauthenticateWithCredential(
      firebase::EmailAuthCredential) override;
  QCoro::Task<> updatePassword(QString) override;
  QCoro::Task<QString> getIdToken(bool) override;
  QCoro::Task<firebase::IdTokenResult> getIdTokenResult(bool) override;
  QCoro::Task<> signOut() override;

 private:
  std::optional<firebase::AuthUser> user_;
  Json claims_ = Json::object();
  bool failTokenResults_ = false;
  mutable BroadcastController<std::optional<firebase::AuthUser>> tokens_{true};
};

}  // namespace vt::test
