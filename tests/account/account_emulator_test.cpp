// The account settings page in the app's own wiring (the state container over the Firebase
// plug-ins, as AppDevice builds it) against the Authentication and Firestore emulators that
// scripts/test.sh starts: the nickname written to and removed from the user's document, and the
// password change with its messages, then signing in with the new password.
// Without the emulators the test is skipped (exit code 77), or fails under CI=true.

#include "core/locale/locale_notifier.h"
#include "core/locale/locale_provider.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_scope.h"
#include "core/widgets/message_bar.h"
#include "features/account/application/account_profile.h"
#include "features/account/presentation/account_settings_page.h"
#include "platform/firebase/auth/firebase_auth_exception.h"
#include "platform/firebase/firestore/document_reference.h"
#include "platform/firebase/firestore/firestore.h"
#include "platform/state/provider_container.h"
#include "tests/app_sync/app_device.h"
#include "tests/support/service_gate.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>

using vt::AccountSettingsPage;
using vt::Json;
using vt::test::AppDevice;
using vt::test::wait;

namespace {

// Every account that init() signs up starts with this password. The password test replaces it with
// "secret2" and then expects a sign-in with this one to fail.
const QString kPassword = QStringLiteral("secret1");

// The page in a window that hosts the message bar, over the device's container.
struct PageHost {
  QWidget window;
  // Declared after the window because it is built from its address: members are constructed in
  // this order and destroyed in reverse, so the scope is gone before the window.
  vt::ThemeScope scope{&window, vt::AppTheme::lightTheme()};
  // The window owns the page as its parent, so this pointer is never deleted here and holds only
  // as long as the host lives.
  AccountSettingsPage* page;

  explicit PageHost(vt::ProviderContainer& container) {
    vt::MessageBar::markHost(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    page = new AccountSettingsPage(container, &window);
    layout->addWidget(page);
    window.resize(900, 900);
    window.show();
  }
  // Looks a field up by its object name. The result is null when nothing matches and the tests use
  // it unchecked, so the names must stay in step with those the page sets.
  QLineEdit* field(const char* name) {
    return window.findChild<QLineEdit*>(QString::fromLatin1(name));
  }
  // With no bar showing this gives an empty string, so a test that expects a notice fails on the
  // comparison instead of reading through a null pointer.
  QString notice() {
    vt::MessageBar* bar = vt::MessageBar::current(&window);
    return bar ? bar->text() : QString();
  }
};

// Reads the document from Firestore itself, past the page and its providers, so the tests compare
// what was really stored. A document that does not exist gives a default Json.
Json userDocument(AppDevice& device, const QString& uid) {
  const auto snapshot = wait(device.firestore()->doc(QStringLiteral("users/") + uid).get());
  return snapshot.exists() ? snapshot.dataJson() : Json();
}

QString signInFailure(AppDevice& device, const QString& email, const QString& password) {
  try {
    (void)device.signIn(email, password);
  } catch (const vt::firebase::FirebaseAuthException& e) {
    // The code is handed back for comparison. A sign-in that succeeds falls through to the empty
    // string below, and an exception of another type is not caught.
    return QString::fromStdString(e.code());
  }
  return {};
}

}  // namespace

// Qt Test calls init() before and cleanup() after each test function and each data row, so every
// run has a device and a user document of its own.
class AccountEmulatorTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<AppDevice> device_;
  QString email_;
  QString uid_;

 private slots:
  void init() {
    device_ = std::make_unique<AppDevice>();
    device_->start();
    // The notices are compared with their English texts, so the language is set before a page is
    // built.
    wait(device_->container().notifier(vt::localeProvider)->setLocale(QStringLiteral("en")));
    email_ = vt::test::freshEmail(QStringLiteral("account"));
    // The document below is stored under this id, so the sign-up has to come first.
    uid_ = device_->signUp(email_, kPassword);
    // Fields of the document that no nickname write may touch.
    const Json kept = {{"uid", uid_.toStdString()},
                       {"email", email_.toStdString()},
                       {"createdAt", "2026-03-01T09:00:00.000Z"},
                       {"settings", {{"visibleStartHour", 6}}}};
    wait(device_->firestore()
             ->doc(QStringLiteral("users/") + uid_)
             .set(vt::firestore::Value::mapFromJson(kept)));
  }
  // The page host is a local of the test function and is already destroyed here, so no page
  // outlives the container it refers to.
  void cleanup() { device_.reset(); }

  void aNicknameIsWrittenTrimmedAndItsRemovalDeletesTheField_data() {
    // Both rows save the same nickname first and differ only in how it is removed.
    QTest::addColumn<bool>("byEmptyField");
    QTest::newRow("Remove Nickname") << false;
    QTest::newRow("saving an empty field") << true;
  }
  void aNicknameIsWrittenTrimmedAndItsRemovalDeletesTheField() {
    QFETCH(bool, byEmptyField);
    PageHost host(device_->container());
    QTRY_VERIFY_WITH_TIMEOUT(device_->container().read(vt::accountProfileProvider).hasValue(),
                             10000);
    // The document from init() has no displayName, so the loaded field starts empty.
    QCOMPARE(host.field("account.nickname")->text(), QString());

    host.field("account.nickname")->setText(QStringLiteral("  Neo Kim  "));
    wait(host.page->saveNickname());
    QCOMPARE(host.notice(), QStringLiteral("Nickname saved."));
    Json doc = userDocument(*device_, uid_);
    QCOMPARE(QString::fromStdString(doc.value("displayName", std::string())),
             QStringLiteral("Neo Kim"));
    // Kept for the comparison after the removal. The closing Z marks a UTC time, and UTC times in
    // one ISO format sort as plain strings.
    const std::string savedAt = doc.value("updatedAt", std::string());
    QVERIFY2(!savedAt.empty() && savedAt.back() == 'Z', savedAt.c_str());
    QCOMPARE(doc["settings"]["visibleStartHour"].get<int>(), 6);
    QCOMPARE(doc["createdAt"].get<std::string>(), std::string("2026-03-01T09:00:00.000Z"));
    // The profile read back from the document shows the nickname.
    QTRY_VERIFY_WITH_TIMEOUT(
        device_->container().read(vt::accountProfileProvider).hasValue() &&
            device_->container().read(vt::accountProfileProvider).value().displayName ==
                std::optional<QString>(QStringLiteral("Neo Kim")),
        10000);

    if (byEmptyField) {
      // Three blanks are trimmed to nothing, so this save takes the same way as a removal.
      host.field("account.nickname")->setText(QStringLiteral("   "));
      wait(host.page->saveNickname());
    } else {
      wait(host.page->removeNickname());
    }
    QCOMPARE(host.notice(), QStringLiteral("Nickname removed."));
    QCOMPARE(host.field("account.nickname")->text(), QString());
    doc = userDocument(*device_, uid_);
    // The key itself must be gone; a null or an empty string left under it would fail here.
    QVERIFY2(!doc.contains("displayName"), doc.dump().c_str());
    // Equal times are allowed because both writes may fall within one tick of the clock. A missing
    // updatedAt reads as an empty string, which sorts before savedAt and fails.
    QVERIFY(doc.value("updatedAt", std::string()) >= savedAt);
    QCOMPARE(doc["uid"].get<std::string>(), uid_.toStdString());
    QCOMPARE(doc["settings"]["visibleStartHour"].get<int>(), 6);
    QTRY_VERIFY_WITH_TIMEOUT(
        device_->container().read(vt::accountProfileProvider).hasValue() &&
            !device_->container().read(vt::accountProfileProvider).value().displayName,
        10000);

    // Nothing stored and nothing typed: nothing is written.
    const Json before = userDocument(*device_, uid_);
    wait(host.page->removeNickname());
    const Json after = userDocument(*device_, uid_);
    // The whole documents are compared, so a write that only moved updatedAt would show as well.
    QVERIFY2(after == before, after.dump().c_str());
  }

  void thePasswordChangeNeedsTheCurrentPasswordAndThenTheNewOneSignsIn() {
    PageHost host(device_->container());
    QTRY_VERIFY_WITH_TIMEOUT(device_->container().read(vt::accountProfileProvider).hasValue(),
                             10000);
    QLineEdit* current = host.field("account.currentPassword");
    QLineEdit* next = host.field("account.newPassword");
    QLineEdit* confirm = host.field("account.confirmPassword");
    QVERIFY(current->isVisible());

    // The new password is long enough and confirmed, so only the current one can be the reason for
    // the refusal.
    current->setText(QStringLiteral("wrong-1"));
    next->setText(QStringLiteral("secret2"));
    confirm->setText(QStringLiteral("secret2"));
    wait(host.page->changePassword());
    QCOMPARE(host.notice(), QStringLiteral("Current password is incorrect."));
    // A refused change leaves the typed passwords in place and the user signed in.
    QCOMPARE(current->text(), QStringLiteral("wrong-1"));
    QCOMPARE(next->text(), QStringLiteral("secret2"));
    QCOMPARE(device_->uid(), std::optional<QString>(uid_));

    // Blanks around the passwords are dropped before they are sent.
    current->setText(QStringLiteral(" ") + kPassword + QStringLiteral(" "));
    // As typed, "secret2 " and " secret2" differ; they match only because both are trimmed before
    // the comparison.
    next->setText(QStringLiteral("secret2 "));
    confirm->setText(QStringLiteral(" secret2"));
    wait(host.page->changePassword());
    QCOMPARE(host.notice(), QStringLiteral("Password has been updated."));
    QVERIFY(current->text().isEmpty() && next->text().isEmpty() && confirm->text().isEmpty());
    QCOMPARE(device_->uid(), std::optional<QString>(uid_));

    // The session survived the change, so it is ended first; the sign-ins below then depend on the
    // password alone.
    device_->signOut();
    const QString old = signInFailure(*device_, email_, kPassword);
    // Firebase reports a wrong password under either code, depending on whether the project
    // protects against email enumeration.
    QVERIFY2(old == QStringLiteral("wrong-password") || old == QStringLiteral("invalid-credential"),
             qPrintable(old));
    // The same id shows that the new password opens the same account.
    QCOMPARE(device_->signIn(email_, QStringLiteral("secret2")), uid_);
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // Asked before any test object exists, so without the emulators no device is built and the
  // helper's result becomes the exit code.
  if (const QString missing = vt::test::emulatorsMissing(); !missing.isEmpty()) {
    return vt::test::withoutService(missing);
  }
  AccountEmulatorTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "account_emulator_test.moc"
