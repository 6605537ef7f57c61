/*
 * Shows one child widget at a time and swaps it when AuthGateController reports a different view.
 * The constructor gathers the controller's inputs, connects its changed signal to render() and
 * then renders once itself. render() decides whether the child has to be replaced and show()
 * replaces it. The view and gate run on screen are remembered, so a repeated signal leaves the
 * child and its state alone.
 */
#include "features/auth/presentation/auth_gate_page.h"

#include "data/services/cloud_client_providers.h"
#include "data/services/firebase_bootstrap.h"
#include "features/auth/presentation/migration_gate_page.h"
#include "platform/state/provider_container.h"

#include <QProgressBar>
#include <QVBoxLayout>

namespace vt {

namespace {

QWidget* loadingPage() {
  auto* page = new QWidget();
  page->setObjectName(QStringLiteral("authGate.loading"));
  auto* layout = new QVBoxLayout(page);
  auto* spinner = new QProgressBar(page);
  spinner->setRange(0, 0);
  spinner->setTextVisible(false);
  spinner->setFixedSize(160, 6);
  layout->addStretch(1);
  layout->addWidget(spinner, 0, Qt::AlignHCenter);
  layout->addStretch(1);
  return page;
}

}  // namespace

AuthGatePage::AuthGatePage(ProviderContainer& container, GateScreens screens, QWidget* parent,
                           std::chrono::milliseconds fallback)
    : QWidget(parent), container_(container), screens_(std::move(screens)) {
  setObjectName(QStringLiteral("authGate.page"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  AuthGateController::Inputs inputs;
  inputs.backendReady = FirebaseBootstrap::initialized();
  inputs.fallback = fallback;
  // Without a started backend the auth provider is not read, and the controller gets neither a
  // state stream nor a current-user callback.
  if (inputs.backendReady) {
    std::shared_ptr<firebase::FirebaseAuth> auth = container.read(firebaseAuthProvider);
    inputs.authStates = auth->authStateChanges();
    inputs.currentUser = [auth]() { return auth->currentUser(); };
  }
  controller_ = new AuthGateController(std::move(inputs), this);
  connect(controller_, &AuthGateController::changed, this, [this] { render(); });
  render();
}

MigrationGatePage* AuthGatePage::migrationGate() const {
  return qobject_cast<MigrationGatePage*>(current_);
}

void AuthGatePage::render() {
  using View = AuthGateController::View;
  const View view = controller_->view();
  // The run counts only for the migration gate: with run 1 on screen and run 2 reported, a new
  // gate is built although the view is the same. current_ is null on the first call, so that call
  // builds a widget even though shownView_ starts as loading.
  if (current_ && view == shownView_ &&
      (view != View::migrationGate || controller_->gateRun() == shownRun_)) {
    return;
  }
  shownView_ = view;
  shownRun_ = controller_->gateRun();
  switch (view) {
    case View::setup:
      show(screens_.setup ? screens_.setup() : new QWidget());
      break;
    case View::loading:
      show(loadingPage());
      break;
    case View::landing:
      show(screens_.landing ? screens_.landing() : new QWidget());
      break;
    case View::migrationGate:
      show(new MigrationGatePage(container_, appMigrationGateDependencies(container_), screens_));
      break;
  }
}

void AuthGatePage::show(QWidget* widget) {
  // Deleted at once: a gate that left the screen must not mark anything on a later turn.
  delete current_;
  current_ = widget;
  widget->setParent(this);
  layout()->addWidget(widget);
  widget->show();
}

}  // namespace vt
