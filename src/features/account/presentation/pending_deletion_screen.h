#pragma once

#include <QCoro/QCoroTask>
#include <QWidget>

namespace vt {

class ProviderContainer;

// The screen while the account's deletion is scheduled (no app bar): the deletion dates from
// deletionRequestProvider, "Cancel Account Deletion" and "Sign out". When the request disappears
// after it was seen, the screen clears the pending state once and opens "/account".
//
// Reads deletionRequestProvider, accountDeletionPendingProvider, accountDeletionServiceProvider,
// authServiceProvider and localeProvider. Object names: "pendingDeletion.page",
// "pendingDeletion.title", "pendingDeletion.progress", "pendingDeletion.status",
// "pendingDeletion.deadline", "pendingDeletion.note", "pendingDeletion.cancel",
// "pendingDeletion.signOut". UI thread only; `container` must outlive the screen.
class PendingDeletionScreen : public QWidget {
  Q_OBJECT

 public:
  explicit PendingDeletionScreen(ProviderContainer& container, QWidget* parent = nullptr);
  ~PendingDeletionScreen() override;

  QCoro::Task<> cancelDeletion();
  QCoro::Task<> signOut();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void render();
  void go(const QString& location);
  [[nodiscard]] bool korean() const;

  ProviderContainer& container_;
  bool cancelling_ = false;
  bool signingOut_ = false;
  bool seen_ = false;
  bool handled_ = false;
  struct Widgets;
  Widgets* w_;
};

}  // namespace vt
