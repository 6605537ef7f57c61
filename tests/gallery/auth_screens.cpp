// The account screens in the gallery: the login page (sign-in, sign-up, busy, an error), the
// backend setup page with the start-up's last error, and the migration gate's progress and
// repair views.
#include "tests/gallery/gallery.h"

#include "core/locale/locale_notifier.h"
#include "core/services/shared_prefs_provider.h"
#include "data/services/async_gate.h"
#include "data/services/firebase_bootstrap.h"
#include "features/auth/presentation/login_page.h"
#include "features/auth/presentation/migration_gate_page.h"
#include "platform/sql/sql_error.h"
#include "features/setup/presentation/firebase_setup_page.h"
#include "platform/async/task.h"
#include "platform/firebase/auth/firebase_auth_exception.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/state/provider_container.h"
#include "tests/support/wait.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using vt::gallery::Fixture;

namespace {

// Services that answer `error`, or never answer while `hold` stays closed.
vt::LoginController::Dependencies loginFakes(Fixture& f, std::exception_ptr error = {},
                                             std::shared_ptr<vt::AsyncGate> hold = {}) {
  // With neither argument, each sign-in succeeds at once with an empty credential. The language
  // follows the fixture's locale, read once here.
  vt::LoginController::Dependencies d;
  const bool ko = vt::isKorean(f.locale);
  d.backendReady = [] { return true; };
  d.korean = [ko] { return ko; };
  // One coroutine stands in for all four sign-in calls. It waits for the gate before it looks at
  // the error, so with both given the error surfaces only after the gate opens. The captures are
  // copies, which the stored functions keep alive.
  auto answer = [error, hold](QString, QString) -> QCoro::Task<vt::firebase::UserCredential> {
    if (hold) co_await hold->opened();
    if (error) std::rethrow_exception(error);
    co_return vt::firebase::UserCredential{};
  };
  d.signInWithEmail = answer;
  d.signUpWithEmail = answer;
  // The Google and Apple calls take no arguments, so they pass two empty strings to the shared
  // answer, which ignores them.
  d.signInWithGoogle = [answer] { return answer({}, {}); };
  d.signInWithApple = [answer] { return answer({}, {}); };
  return d;
}

// The name must be the object name of a line edit inside the page: the lookup result is used
// without a null check.
void fill(QWidget* page, const char* name, const QString& text) {
  page->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
}

// The flag becomes the answer to whether the migration is complete. False leaves the migration
// still to run, and it then halts partway; true claims it is done while the local counts stay at
// their defaults and the server reports 1 cycle and 24 time blocks, the mismatch behind the repair
// view.
vt::MigrationGateDependencies gateFakes(Fixture& f, bool blankLocal) {
  vt::MigrationGateDependencies d;
  d.prefs = f.container.read(vt::sharedPrefsProvider);
  d.currentUid = [] { return std::optional<QString>(QStringLiteral("u1")); };
  d.isDemoAccount = []() -> QCoro::Task<bool> { co_return false; };
  d.readDeletionStatus = [](QString) -> QCoro::Task<std::optional<QString>> {
    co_return std::nullopt;
  };
  d.resetLocalPlanner = [](QString) -> QCoro::Task<> { co_return; };
  d.isMigrationComplete = [blankLocal](const QString&) { return blankLocal; };
  // Only the migrate function holds this gate and nothing opens it, so the migration stays
  // suspended after its last progress report, at 3 of 5.
  auto never = std::make_shared<vt::AsyncGate>();
  d.migrate = [never](QString, vt::MigrationService::ProgressCallback progress)
      -> QCoro::Task<vt::FirestoreToLocalSyncResult> {
    progress(vt::MigrationProgress{1, 5, QStringLiteral("Cycles")});
    progress(vt::MigrationProgress{2, 5, QStringLiteral("Weekly Templates")});
    progress(vt::MigrationProgress{3, 5, QStringLiteral("Time Blocks")});
    co_await never->opened();
    co_return vt::FirestoreToLocalSyncResult{};
  };
  d.readLocalCounts = []() -> QCoro::Task<vt::PlannerDataCounts> { co_return {}; };
  d.readServerCounts = [](QString) -> QCoro::Task<vt::PlannerDataCounts> {
    co_return vt::PlannerDataCounts{.cycles = 1, .timeBlocks = 24};
  };
  d.diagnostics = [](QString) -> QCoro::Task<> { co_return; };
  return d;
}

}  // namespace

VT_GALLERY_SCREEN("login", "signIn", [](Fixture& f) {
  auto* page = new vt::LoginPage(f.container, loginFakes(f));
  fill(page, "login.email", QStringLiteral("mina@example.com"));
  return page;
});

VT_GALLERY_SCREEN("login", "signUp", [](Fixture& f) {
  auto* page = new vt::LoginPage(f.container, loginFakes(f));
  page->controller().toggleMode();
  fill(page, "login.email", QStringLiteral("mina@example.com"));
  fill(page, "login.password", QStringLiteral("secret1"));
  fill(page, "login.confirm", QStringLiteral("secret1"));
  return page;
});

VT_GALLERY_SCREEN("login", "busy", [](Fixture& f) {
  // No reference to the gate is kept outside the fakes, so it stays closed and the submitted
  // sign-in never completes.
  auto* page = new vt::LoginPage(f.container, loginFakes(f, {}, std::make_shared<vt::AsyncGate>()));
  fill(page, "login.email", QStringLiteral("mina@example.com"));
  fill(page, "login.password", QStringLiteral("secret1"));
  // Spawned rather than waited for: the task cannot finish, so a wait here would not see it end.
  vt::spawn(page->controller().submitEmail());
  return page;
});

VT_GALLERY_SCREEN("login", "error", [](Fixture& f) {
  // The exception is stored in the fakes and rethrown each time a sign-in is tried, so the page
  // meets it through its normal submit path.
  auto* page = new vt::LoginPage(
      f.container, loginFakes(f, std::make_exception_ptr(vt::firebase::FirebaseAuthException(
                                     "wrong-password", QStringLiteral("The password is wrong.")))));
  fill(page, "login.email", QStringLiteral("mina@example.com"));
  fill(page, "login.password", QStringLiteral("secret9"));
  // Once the page sits in its window, so that the notice has its host.
  QTimer::singleShot(0, page, [page] { vt::spawn(page->controller().submitEmail()); });
  return page;
});

VT_GALLERY_SCREEN("setup", "lastError", [](Fixture&) {
  // The bootstrap state is static and shared with other screens, so it is cleared before the
  // failing backend is installed and again at the end.
  vt::FirebaseBootstrap::resetForTesting();
  vt::FirebaseBootstrap::Backend backend;
  backend.hasDefaultApp = [] { return false; };
  backend.initializeDefaultApp = []() -> QCoro::Task<> {
    throw vt::Error(std::string("Firebase options are missing: data/config/firebase_options.json"));
    // Never reached, but its presence makes the lambda a coroutine, so the exception is delivered
    // through the task instead of leaving the call itself.
    co_return;
  };
  backend.applyDocumentSettings = []() -> QCoro::Task<> { co_return; };
  vt::FirebaseBootstrap::setBackend(backend);
  // Start-up has to run to its failure before the page is built, since the page is to show that
  // error.
  vt::test::wait(vt::FirebaseBootstrap::ensureInitialized());
  auto* page = new vt::FirebaseSetupPage();
  // Cleared only after the page has been constructed, while the last error was still in place.
  vt::FirebaseBootstrap::resetForTesting();
  return page;
});

VT_GALLERY_SCREEN("migration", "progress", [](Fixture& f) {
  return new vt::MigrationGatePage(f.container, gateFakes(f, false), {});
});

VT_GALLERY_SCREEN("migration", "repair", [](Fixture& f) {
  return new vt::MigrationGatePage(f.container, gateFakes(f, true), {});
});

// A database file that cannot be read: the view names it and offers to move it aside.
VT_GALLERY_SCREEN("migration", "damagedDatabase", [](Fixture& f) {
  // Starts from the completed-migration fakes and replaces the local count, so reading the local
  // data fails instead of returning zeros.
  vt::MigrationGateDependencies d = gateFakes(f, true);
  d.readLocalCounts = []() -> QCoro::Task<vt::PlannerDataCounts> {
    throw vt::sql::SqlError(26, QStringLiteral("file is not a database"));
    // As in the setup screen, this unreachable statement turns the lambda into a coroutine, so the
    // error arrives when the task is awaited.
    co_return {};
  };
  // The shared fakes leave this function unset; it is given here because this view names the file.
  // The path is only text, and nothing here opens it.
  d.databasePath = []() -> QCoro::Task<QString> {
    co_return QStringLiteral("/home/mina/Documents/vantrel.sqlite");
  };
  return new vt::MigrationGatePage(f.container, std::move(d), {});
});
