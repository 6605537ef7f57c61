// The session store against the real system keychain (libsecret over D-Bus), in two runs: inside
// a private keyring session (VT_SECRET_SERVICE=present), and with no session bus at all
// (VT_SECRET_SERVICE=absent), where the app must fall back to its owner-only file.

#include "platform/firebase/auth/keychain_token_store.h"
#include "platform/firebase/auth/file_token_store.h"
#include "platform/firebase/auth/system_token_store.h"
#include "tests/support/wait.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using vt::firebase::FileTokenStore;
using vt::firebase::KeychainTokenStore;
using vt::firebase::KeychainUnavailable;
using vt::firebase::SystemTokenStore;
using vt::test::wait;

namespace {

const QString kService = QStringLiteral("vantrel-firebase-auth-test");

// A session text with the bytes a text-only store would mangle.
QByteArray awkwardSession() {
  QByteArray bytes = QByteArrayLiteral("{\"refreshToken\":\"r\\u00e9\"}");
  bytes.append('\0');
  bytes.append(char(0xff));
  bytes.append("\xed\x95\x9c", 3);  // a Korean syllable
  return bytes;
}

}  // namespace

class KeychainTokenStoreTest : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  bool present_ = false;

 private slots:
  void initTestCase() {
    const QString mode = qEnvironmentVariable("VT_SECRET_SERVICE");
    QVERIFY2(mode == "present" || mode == "absent", "VT_SECRET_SERVICE must be present or absent");
    present_ = mode == QLatin1String("present");
    QStandardPaths::setTestModeEnabled(true);
  }

  void keychainKeepsTheSessionBytesPerKey() {
    if (!present_) QSKIP("no secret service in this run");
    KeychainTokenStore first(kService, QStringLiteral("project-a/[DEFAULT]"));
    KeychainTokenStore second(kService, QStringLiteral("project-b/[DEFAULT]"));
    QVERIFY(!wait(first.load()));
    wait(first.clear());  // nothing saved: not an error

    wait(first.save(QByteArrayLiteral("old")));
    wait(first.save(awkwardSession()));
    wait(second.save(QByteArrayLiteral("other project")));
    QCOMPARE(*wait(first.load()), awkwardSession());
    // A new store object on the same entry, as after a restart.
    QCOMPARE(*wait(KeychainTokenStore(kService, QStringLiteral("project-a/[DEFAULT]")).load()),
             awkwardSession());

    wait(first.clear());
    QVERIFY(!wait(first.load()));
    QCOMPARE(*wait(second.load()), QByteArrayLiteral("other project"));
    wait(second.clear());
  }

  void withoutServiceTheKeychainReportsItselfUnavailable() {
    if (present_) QSKIP("a secret service runs in this run");
    KeychainTokenStore store(kService, QStringLiteral("p/[DEFAULT]"));
    QVERIFY_THROWS_EXCEPTION(KeychainUnavailable, wait(store.load()));
    QVERIFY_THROWS_EXCEPTION(KeychainUnavailable, wait(store.save(QByteArrayLiteral("s"))));
  }

  void systemStoreUsesTheKeychainWhereOneRuns() {
    const QString path = dir_.filePath(QStringLiteral("session.json"));
    wait(FileTokenStore(path).save(QByteArrayLiteral("saved without keychain")));
    SystemTokenStore store(std::make_unique<KeychainTokenStore>(kService, QStringLiteral("s")),
                           std::make_unique<FileTokenStore>(path));

    QCOMPARE(*wait(store.load()), QByteArrayLiteral("saved without keychain"));
    wait(store.save(awkwardSession()));
    QCOMPARE(store.usingFile(), !present_);
    // With a keychain the session leaves the file; without one the file holds it.
    QCOMPARE(QFile::exists(path), !present_);
    QCOMPARE(*wait(store.load()), awkwardSession());
    if (present_) {
      QCOMPARE(*wait(KeychainTokenStore(kService, QStringLiteral("s")).load()), awkwardSession());
    }
    wait(store.clear());
    QVERIFY(!wait(store.load()));
    QVERIFY(!QFile::exists(path));
  }
};

QTEST_GUILESS_MAIN(KeychainTokenStoreTest)
#include "keychain_token_store_test.moc"
