/*
 * Drives account deletion against a scripted backend, then checks the rules and texts of the
 * account screens as plain functions. A deletion test scripts replies or errors by function name,
 * calls the service, and then compares the recorded calls and the pending flag left in the
 * preferences. The rule and text tests are mostly tables: Qt Test runs a slot once per row of the
 * slot with the same name plus "_data". The program's exit code adds up the failures of both test
 * classes.
 */
#include "core/backend/cloud_backend.h"
#include "features/account/application/account_deletion_pending_provider.h"
#include "features/account/application/account_deletion_service.h"
#include "features/account/application/account_settings_rules.h"
#include "features/account/application/account_texts.h"
#include "platform/prefs/shared_preferences.h"
#include "tests/cloud_repository/fake_firebase_auth.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace vt;
using namespace vt::test;

namespace {

// A backend that answers each function as the test says, recording the calls.
class FakeBackend final : public CloudBackend {
 public:
  // A function with no entry here answers with an empty object, so a test scripts only the replies
  // it reads.
  std::map<QString, Json> answers;
  // A failure wins over an answer of the same name. A null pointer counts as no failure.
  std::map<QString, std::exception_ptr> failures;
  std::vector<std::pair<QString, Json>> calls;

  // The co_return makes this a coroutine, so the rethrown exception is kept in the task and
  // reaches whoever awaits it, as a real failed call would.
  QCoro::Task<Json> callFunction(QString name, Json data) override {
    // Recorded before the failure check, so calls that fail are counted as well.
    calls.emplace_back(name, data);
    if (auto f = failures.find(name); f != failures.end() && f->second)
      std::rethrow_exception(f->second);
    auto a = answers.find(name);
    co_return a == answers.end() ? Json::object() : Json(a->second);
  }
};

// Member order matters. The folder must exist before the preferences open a file in it, and the
// service is built from the three members above it. Destruction runs in reverse, so the folder
// goes last.
struct Rig {
  QTemporaryDir dir;
  std::shared_ptr<SharedPreferences> prefs = wait(SharedPreferences::open(dir.filePath("p.json")));
  std::shared_ptr<FakeFirebaseAuth> auth = std::make_shared<FakeFirebaseAuth>();
  std::shared_ptr<FakeBackend> backend = std::make_shared<FakeBackend>();
  AccountDeletionService service{backend, auth, prefs};

  // The uid must be the one pending() looks up, because the flag is stored under a key made from
  // the uid.
  Rig() { auth->signIn(QStringLiteral("u1"), QStringLiteral("u1@example.com")); }
  // Has no value while the key is not stored, which differs from a stored false. The checks
  // written as !r.pending() test for a value, so they pass only when the key is absent; a stored
  // false would fail them.
  [[nodiscard]] std::optional<bool> pending() {
    return prefs->getBool(deletionPendingKeyForUid(QStringLiteral("u1")));
  }
};

}  // namespace

// Every slot opens a fresh preference file in its own temporary folder, so a flag set by one test
// can't reach another.
class AccountDeletionServiceTest : public QObject {
  Q_OBJECT

 private slots:
  void prepareAsksForADryRun() {
    Rig r;
    r.backend->answers["prepareAccountDeletion"] = Json::parse(
        R"({"uid":"u1","email":"u1@example.com","scheduledDeleteAt":"2026-03-23T00:00:00Z",
            "canCancelUntil":"2026-03-22T23:59:59Z","collectionCounts":{"timeBlocks":3}})");
    const Json summary = wait(r.service.prepareAccountDeletion());
    QCOMPARE(r.backend->calls.size(), std::size_t(1));
    QCOMPARE(r.backend->calls[0].first, QStringLiteral("prepareAccountDeletion"));
    // The dry run is requested by this argument alone, so the whole object is compared: an extra
    // or missing field fails too.
    QVERIFY(r.backend->calls[0].second == Json::parse(R"({"dryRun":true})"));
    QVERIFY(summary["collectionCounts"]["timeBlocks"] == Json(3));
    // Preparing only asks for a summary, so it must leave no pending flag behind.
    QVERIFY(!r.pending());
  }

  // One rig goes through a failed call and then a successful one. The flag must be absent after
  // the first and true after the second, which shows that it is written after the backend's answer
  // and not before the call.
  void scheduleSetsThePreferenceOnlyAfterSuccess() {
    Rig r;
    r.backend->failures["scheduleAccountDeletion"] =
        std::make_exception_ptr(CloudFunctionsError(QStringLiteral("internal"), QString()));
    QVERIFY_THROWS_EXCEPTION(CloudFunctionsError, wait(r.service.scheduleAccountDeletion()));
    QVERIFY(!r.pending());
    // Without this the second call would throw again; now it gets the default empty answer.
    r.backend->failures.clear();
    (void)wait(r.service.scheduleAccountDeletion());
    // The failed call was recorded too, so back() is the second one. Scheduling sends an empty
    // object, unlike the dry run of prepare.
    QVERIFY(r.backend->calls.back().second == Json::object());
    QCOMPARE(r.pending(), std::optional<bool>(true));
  }

  void cancelTreatsNotFoundAsDone_data() {
    QTest::addColumn<QString>("code");  // empty: the call succeeds
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("cancelled") << "" << true;
    QTest::newRow("already gone") << "not-found" << true;
    QTest::newRow("backend failure") << "unavailable" << false;
    QTest::newRow("the desktop has no functions") << "unimplemented" << false;
  }
  // Every row starts with the flag set. With "not-found" the backend throws, yet the service
  // returns normally and removes the flag, since there is nothing left to cancel. With
  // "unavailable" the error reaches the caller and the flag stays true, so the deletion is still
  // shown as pending locally.
  void cancelTreatsNotFoundAsDone() {
    QFETCH(QString, code);
    QFETCH(bool, succeeds);
    Rig r;
    // Written straight to the preferences, so the test doesn't depend on scheduling and can tell a
    // removed flag from one that was never set.
    wait(r.prefs->setBool(deletionPendingKeyForUid(QStringLiteral("u1")), true));
    if (!code.isEmpty()) {
      r.backend->failures["cancelAccountDeletion"] =
          std::make_exception_ptr(CloudFunctionsError(code, QString()));
    }
    if (succeeds) {
      wait(r.service.cancelAccountDeletion());
      QVERIFY(!r.pending());
    } else {
      QVERIFY_THROWS_EXCEPTION(CloudFunctionsError, wait(r.service.cancelAccountDeletion()));
      QCOMPARE(r.pending(), std::optional<bool>(true));
    }
  }

  // Uses the real desktop backend in place of the fake. A try block is used because the error's
  // code has to be read, not just its type.
  void theDesktopCannotPrepare() {
    QTemporaryDir dir;
    auto prefs = wait(SharedPreferences::open(dir.filePath("p.json")));
    auto auth = std::make_shared<FakeFirebaseAuth>();
    auth->signIn(QStringLiteral("u1"));
    AccountDeletionService service(std::make_shared<DesktopCloudBackend>(), auth, prefs);
    try {
      (void)wait(service.prepareAccountDeletion());
      // Reached only if the call returned without throwing.
      QFAIL("prepared on the desktop");
    } catch (const CloudFunctionsError& e) {
      QCOMPARE(e.functionCode(), QStringLiteral("unimplemented"));
    }
  }

  void clearingWithoutAUserDoesNothing() {
    Rig r;
    wait(r.prefs->setBool(deletionPendingKeyForUid(QStringLiteral("u1")), true));
    // Signing out comes after the flag is stored. pending() still finds it because it looks up u1
    // by name and not the current user.
    r.auth->signOutNow();
    wait(r.service.clearLocalPendingFlag());
    QCOMPARE(r.pending(), std::optional<bool>(true));
  }
};

// The account screens' rules and texts.
class AccountTextsTest : public QObject {
  Q_OBJECT

 private slots:
  // The checks before a password change: trimmed fields, the shortest password and the
  // confirmation, each with its message.
  void passwordChangeChecks_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<bool>("ko");
    QTest::addColumn<QString>("refusal");  // empty: it may be sent
    const QString missing = QStringLiteral("Please enter current and new passwords.");
    const QString shortOne = QStringLiteral("New password must be at least 6 characters.");
    const QString differs = QStringLiteral("New passwords do not match.");
    // The values must be streamed in the order the columns were added. Passing {} as the refusal
    // gives an empty string, which stands for no refusal.
    const auto row = [](const char* name, const QString& current, const QString& next,
                        const QString& confirm, bool ko, const QString& refusal) {
      QTest::newRow(name) << current << next << confirm << ko << refusal;
    };
    row("all given", "old", "secret", "secret", false, {});
    row("no current", "", "secret", "secret", false, missing);
    row("blank current", "   ", "secret", "secret", false, missing);
    row("no new", "old", "", "secret", false, missing);
    row("no confirmation", "old", "secret", "", false, missing);
    row("five characters", "old", "12345", "12345", false, shortOne);
    // Seven characters are typed, but the length is taken after trimming: 5 is below 6.
    row("five after trimming", "old", " 12345 ", "12345", false, shortOne);
    row("six characters", "old", "123456", "123456", false, {});
    row("confirmation differs", "old", "secret", "secreT", false, differs);
    // Both fields trim to "secret", so they match.
    row("differs only in blanks", "old", "secret ", " secret", false, {});
    // Breaks both rules at once and fixes their order: the length message comes before the
    // mismatch.
    row("short before mismatch", "old", "123", "456", false, shortOne);
    row("Korean", "old", "12345", "12345", true,
        QStringLiteral("새 비밀번호는 6자 이상이어야 합니다."));
  }
  void passwordChangeChecks() {
    QFETCH(QString, current);
    QFETCH(QString, next);
    QFETCH(QString, confirm);
    QFETCH(bool, ko);
    QFETCH(QString, refusal);
    const account_rules::PasswordChange change =
        account_rules::checkPasswordChange(current, next, confirm, ko);
    QCOMPARE(change.refusal.value_or(QString()), refusal);
    // The trimmed fields are filled in for refused rows as well, not only when the change may be
    // sent.
    QCOMPARE(change.current, current.trimmed());
    QCOMPARE(change.next, next.trimmed());
  }

  // The checks before a nickname save: the trimmed name, its length in UTF-16 code units and
  // whether it changes the stored one.
  void nicknameSaveChecks_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("ko");
    QTest::addColumn<QString>("name");  // empty: none (removes it)
    QTest::addColumn<QString>("refusal");
    const QString tooLong = QStringLiteral("Nickname must be 24 characters or fewer.");
    const QString unchanged = QStringLiteral("No nickname changes to save.");
    const QString of24 = QString(24, QLatin1Char('a'));
    const QString of25 = QString(25, QLatin1Char('a'));
    // 12 emoji: 12 characters, 24 code units; 13 are 26 code units.
    QString emoji12;
    for (int i = 0; i < 12; ++i) emoji12 += QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString emoji13 = emoji12 + QString::fromUtf8("\xF0\x9F\x98\x80");
    const auto row = [](const char* name, const QString& typed, const QString& stored, bool ko,
                        const QString& saved, const QString& refusal) {
      QTest::newRow(name) << typed << stored << ko << saved << refusal;
    };
    row("new name", " Mina ", "", false, "Mina", {});
    row("renamed", "Mina", "Jun", false, "Mina", {});
    row("24 long", of24, "", false, of24, {});
    // The name is still returned alongside the refusal; it isn't cut to 24.
    row("25 long", of25, "", false, of25, tooLong);
    row("24 long with blanks", " " + of24 + " ", "", false, of24, {});
    row("12 emoji", emoji12, "", false, emoji12, {});
    // Refused although it is only 13 characters to a reader: 26 code units exceed 24.
    row("13 emoji", emoji13, "", false, emoji13, tooLong);
    row("same as stored", "Jun ", "Jun", false, "Jun", unchanged);
    // Blanks trim to no name. With nothing stored that changes nothing, while in the next row the
    // same input removes "Jun" and is allowed.
    row("blank without a stored one", "  ", "", false, "", unchanged);
    row("blank over a stored one", "  ", "Jun", false, "", {});
    row("Korean", "Jun", "Jun", true, "Jun", QStringLiteral("변경된 닉네임이 없습니다."));
  }
  void nicknameSaveChecks() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(bool, ko);
    QFETCH(QString, name);
    QFETCH(QString, refusal);
    const account_rules::NicknameSave save = account_rules::checkNicknameSave(typed, stored, ko);
    QCOMPARE(save.name.value_or(QString()), name);
    // The comparison above can't tell a missing name from an empty one. A blank entry must give no
    // value at all, since that is what means removal.
    QCOMPARE(save.name.has_value(), !name.isEmpty());
    QCOMPARE(save.refusal.value_or(QString()), refusal);
  }

  // Removal has nothing to write only when no name is stored and the typed text is blank. Typed
  // text counts even if it was never saved.
  void nicknameRemoval_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("writes");
    const auto row = [](const char* name, const QString& stored, const QString& typed,
                        bool writes) { QTest::newRow(name) << stored << typed << writes; };
    row("nothing", "", "", false);
    row("only blanks typed", "", "   ", false);
    row("typed, none stored", "", "Mina", true);
    row("stored", "Jun", "", true);
  }

  void nicknameRemoval() {
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, writes);
    // The stored name comes first here but second in checkNicknameSave. Both are strings, so a
    // swap would still compile.
    QCOMPARE(account_rules::nicknameRemovalWrites(stored, typed), writes);
  }

  // Surrounding blanks are ignored, but case and extra characters are not. The check takes no
  // language, so the English and the Korean word are both accepted whatever the user's language
  // is.
  void deletionConfirmation_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("holds");
    QTest::newRow("DELETE") << "DELETE" << true;
    QTest::newRow(" DELETE ") << " DELETE " << true;
    QTest::newRow("삭제") << "삭제" << true;
    QTest::newRow("delete") << "delete" << false;
    QTest::newRow("DELETE!") << "DELETE!" << false;
    QTest::newRow("empty") << "" << false;
  }
  void deletionConfirmation() {
    QFETCH(QString, text);
    QFETCH(bool, holds);
    QCOMPARE(account_texts::deletionConfirmed(text), holds);
  }

  // The text is what the field holds after an edit, with the cursor behind what was inserted. The
  // excess is taken from just before the cursor, so new input gives way and older text stays. The
  // limit counts whole characters, while cursors count UTF-16 code units.
  void limitCharacters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("keptCursor");
    const QString emoji = QStringLiteral("\U0001F600");
    const QString accented = QStringLiteral("e\u0301");  // one character, two units
    // A limit of 4 throughout.
    QTest::newRow("within the limit") << "abcd" << 2 << "abcd" << 2;
    QTest::newRow("inserted at the end") << "abcdef" << 6 << "abcd" << 4;
    // Six characters are two over the limit, so the two before the cursor, "XY", go and the cursor
    // moves from 4 to 2.
    QTest::newRow("inserted in the middle") << "abXYcd" << 4 << "abcd" << 2;
    // Five characters but six code units: dropping one character moves the cursor back by two.
    QTest::newRow("an emoji goes whole") << "abcd" + emoji << 6 << "abcd" << 4;
    QTest::newRow("emoji count as one")
        << emoji + emoji + emoji + emoji << 8 << emoji + emoji + emoji + emoji << 8;
    // Five characters in six units. Only "x" goes, leaving four characters in five units with the
    // cursor at 5.
    QTest::newRow("a combining mark stays with its letter")
        << "abc" + accented + "x" << 6 << "abc" + accented << 5;
    // Two must go but only "a" stands before the cursor. It is removed, which puts the cursor at
    // 0, and the second one, "f", comes off the end.
    QTest::newRow("more over the limit than before the cursor") << "abcdef" << 1 << "bcde" << 0;
  }
  void limitCharacters() {
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, kept);
    QFETCH(int, keptCursor);
    const account_texts::EditedText limited = account_texts::limitCharacters(text, cursor, 4);
    QCOMPARE(limited.text, kept);
    QCOMPARE(limited.cursor, keptCursor);
    QVERIFY(account_texts::characterCount(limited.text) <= 4);
  }

  void pendingDates_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("date");
    // Written in Seoul (TZ of the three-zone runs does not matter: no conversion happens).
    QTest::newRow("zoned: its UTC date") << "2026-03-22T23:30:00Z"
                                         << "2026-03-22";
    // 01:30 at +09:00 is 16:30 UTC on the day before, hence the 22nd.
    QTest::newRow("offset: its UTC date") << "2026-03-23T01:30:00+09:00"
                                          << "2026-03-22";
    QTest::newRow("unzoned: as written") << "2026-03-23T01:30:00"
                                         << "2026-03-23";
    // Only the year loses its leading zero; month and day keep two digits.
    QTest::newRow("year not padded") << "0987-01-05T00:00:00Z"
                                     << "987-01-05";
  }
  void pendingDates() {
    QFETCH(QString, text);
    QFETCH(QString, date);
    const std::optional<DateTime> parsed = DateTime::tryParse(text);
    QVERIFY(parsed);
    QCOMPARE(account_texts::pendingDate(*parsed), date);
  }

  void joinedDate() {
    QCOMPARE(account_texts::joinedDateText(std::nullopt, std::nullopt, false),
             QStringLiteral("Unavailable"));
    QCOMPARE(account_texts::joinedDateText(std::nullopt, QStringLiteral("   "), true),
             QStringLiteral("확인 불가"));
    // Text that doesn't parse as a date is treated like a missing one and isn't shown.
    QCOMPARE(account_texts::joinedDateText(std::nullopt, QStringLiteral("yesterday"), false),
             QStringLiteral("Unavailable"));
    QCOMPARE(
        account_texts::joinedDateText(std::nullopt, QStringLiteral("2025-07-01T12:00:00"), false),
        QStringLiteral("2025-07-01"));
    // Noon keeps the date the same in local time and in UTC for offsets under twelve hours, so the
    // expected text doesn't hang on the machine's zone.
    const QDateTime created = QDateTime(QDate(2025, 2, 3), QTime(12, 0), Qt::LocalTime);
    // Both sources are given with different dates: the creation time wins over the text.
    QCOMPARE(account_texts::joinedDateText(created, QStringLiteral("2020-01-01T00:00:00"), false),
             QStringLiteral("2025-02-03"));
  }

  void providerLabels() {
    QCOMPARE(account_texts::providerLabel(QStringLiteral("password"), true),
             QStringLiteral("이메일/비밀번호"));
    QCOMPARE(account_texts::providerLabel(QStringLiteral("password"), false),
             QStringLiteral("Email/Password"));
    QCOMPARE(account_texts::providerLabel(QStringLiteral("google.com"), false),
             QStringLiteral("Google"));
    QCOMPARE(account_texts::providerLabel(QStringLiteral("apple.com"), true),
             QStringLiteral("Apple"));
    // An id without a label of its own is shown as it is.
    QCOMPARE(account_texts::providerLabel(QStringLiteral("github.com"), false),
             QStringLiteral("github.com"));
  }

  // Each code goes through both message functions, because the two screens word the same failure
  // differently. A code that a function has no text for falls back to a general message ending in
  // the code: "weak-password" has its own text for a password change but gives "Auth failed:
  // weak-password" for a deletion.
  void errorMessages_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("deletion");
    QTest::newRow("wrong-password") << "wrong-password"
                                    << "Current password is incorrect."
                                    << "Incorrect password.";
    QTest::newRow("invalid-credential") << "invalid-credential"
                                        << "Current password is incorrect."
                                        << "Incorrect password.";
    QTest::newRow("weak-password") << "weak-password"
                                   << "New password is too weak."
                                   << "Auth failed: weak-password";
    QTest::newRow("too-many-requests") << "too-many-requests"
                                       << "Too many attempts. Please try again later."
                                       << "Too many attempts. Try again later.";
    // Neither function has a text for this code, so the row shows both fallbacks side by side.
    QTest::newRow("operation-not-allowed") << "operation-not-allowed"
                                           << "Password change failed: operation-not-allowed"
                                           << "Auth failed: operation-not-allowed";
    QTest::newRow("no-current-user") << "no-current-user"
                                     << "No active login session found."
                                     << "Auth failed: no-current-user";
  }
  void errorMessages() {
    QFETCH(QString, code);
    QFETCH(QString, password);
    QFETCH(QString, deletion);
    QCOMPARE(account_texts::passwordChangeError(code, false), password);
    QCOMPARE(account_texts::deletionAuthError(code, false), deletion);
  }
};

// Written by hand because two test classes share one program. The blocks destroy the first test
// object before the second is created.
int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int failures = 0;
  {
    AccountDeletionServiceTest t;
    // qExec returns the number of failed tests, so the sum is zero only if both classes pass.
    failures += QTest::qExec(&t, argc, argv);
  }
  {
    AccountTextsTest t;
    failures += QTest::qExec(&t, argc, argv);
  }
  return failures;
}

#include "account_test.moc"
