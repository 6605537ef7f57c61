/*
 * Runs the account settings page and the pending-deletion screen inside a router over fake
 * services, and checks the texts shown, the documents stored, the number of commits and the route
 * reached. Each test builds its own Screen, which signs a user in and opens a start location. The
 * test then acts through the widgets or through the page's awaitable methods, and reads the
 * outcome back from the window, the fake cloud and the provider container. Replacement providers
 * have to be passed when the Screen is built, because the container is made with them. Much of the
 * work finishes in the event loop, so many checks poll until a value appears.
 */
#include "core/backend/cloud_backend.h"
#include "core/backend/cloud_backend_provider.h"
#include "core/locale/locale_notifier.h"
#include "core/locale/locale_provider.h"
#include "core/sync/sync_engine.h"
#include "core/sync/sync_providers.h"
#include "core/theme/app_fonts.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_scope.h"
#include "core/widgets/dialog_frame.h"
#include "core/widgets/message_bar.h"
#include "features/account/application/account_deletion_pending_provider.h"
#include "features/account/application/account_profile.h"
#include "features/account/application/deletion_request.h"
#include "features/account/presentation/account_settings_page.h"
#include "features/account/presentation/pending_deletion_screen.h"
#include "platform/logging/log.h"
#include "platform/router/router.h"
#include "platform/router/router_view.h"
#include "tests/composition/composition_fixture.h"
#include "tests/support/wait.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>

using namespace vt;
using namespace vt::test;

namespace {

// Types `text` into `widget` one character at a time, as a keyboard would (QTest::keyClicks
// takes Latin-1 only).
void type(QWidget* widget, const QString& text) {
  // The events go straight to the widget, so it needs no focus, and the text they carry decides
  // what is inserted, not the key code. A character outside the basic plane would arrive as two
  // halves; callers pass Latin letters, blanks and Hangul, which take one unit each.
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

// A backend that answers each function as the test says, recording the calls' names.
class FakeBackend final : public CloudBackend {
 public:
  // A function without an entry is answered with an empty object, which is how
  // "scheduleAccountDeletion" succeeds below without being listed.
  std::map<QString, Json> answers;
  QStringList calls;

  QCoro::Task<Json> callFunction(QString name, Json) override {
    // Recorded before the answer is looked up, so the list also holds functions without an entry,
    // in the order they were called.
    calls << name;
    auto a = answers.find(name);
    // The stored answer is copied, so it stays available for a repeated call.
    co_return a == answers.end() ? Json::object() : Json(a->second);
  }
};

// A mirror engine that counts its stops.
class CountingEngine final : public SyncEngine {
 public:
  // Scheduling a deletion has to stop the sync exactly once, which the test reads from here.
  int stops = 0;
  QCoro::Task<FirestoreToLocalSyncResult> downloadFirestoreToLocal(QString, Progress) override {
    co_return FirestoreToLocalSyncResult();
  }
  void startRealtimeSync(const QString&) override {}
  void stopRealtimeSync() override { ++stops; }
  [[nodiscard]] std::optional<QString> activeUid() const override { return std::nullopt; }
};

// A screen at `location` of a router with the account routes, over the composed fakes (and the
// providers `overrides` replaces).
struct Screen {
  // The order of these members matters, since they are destroyed in reverse: the scope goes before
  // the window, the window with its router view and pages before the router, and the composition
  // with the container last, as the pages refer to it.
  Composition c;
  std::unique_ptr<router::Router> router;
  QWidget window;
  ThemeScope scope{&window, AppTheme::lightTheme()};
  // Raised each time the router builds the account page, so a second navigation to it shows as 2
  // even if the location looks the same.
  int accountPages = 0;

  // Static because the constructor calls it while the first member is still being initialised,
  // before the rest of the object exists.
  static Composition::Options with(std::vector<Override> overrides) {
    Composition::Options options;
    options.overrides = std::move(overrides);
    return options;
  }

  Screen(const QString& uid, const QString& email, const QString& location,
         QStringList providers = {QStringLiteral("password")}, std::vector<Override> overrides = {})
      : c(with(std::move(overrides))) {
    // The language, the user and the sign-in providers are all set before the router exists, so
    // the first page it builds already finds them.
    wait(c.container->notifier(localeProvider)->setLocale(QStringLiteral("en")));
    c.signIn(uid, email);
    c.auth->setProviders(std::move(providers));
    // The route builders capture this pointer by value; it stays valid because the composition
    // outlives the router and the window.
    ProviderContainer* container = c.container.get();
    router::Router::Config config;
    config.initialLocation = location;
    // An empty widget is enough for the routes whose content no test looks at.
    const auto plain = [](const router::RouteState&) { return new QWidget(); };
    config.routes = {
        {QStringLiteral("/"), QStringLiteral("root"), plain, {}},
        {QStringLiteral("/home"), QStringLiteral("home"), plain, {}},
        {QStringLiteral("/login"), QStringLiteral("login"), plain, {}},
        {QStringLiteral("/integrations"), QStringLiteral("integrations"), plain, {}},
        {QStringLiteral("/account"),
         QStringLiteral("account"),
         [this, container](const router::RouteState&) -> QWidget* {
           ++accountPages;
           return new AccountSettingsPage(*container);
         },
         {}},
        {QStringLiteral("/pending-deletion"),
         QStringLiteral("pendingDeletion"),
         [container](const router::RouteState&) -> QWidget* {
           return new PendingDeletionScreen(*container);
         },
         {}},
    };
    router = std::make_unique<router::Router>(std::move(config));
    MessageBar::markHost(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new router::RouterView(*router, &window));
    window.resize(900, 900);
    window.show();
    // Runs the event loop briefly so that the window and its first page are up before a test looks
    // for widgets.
    QTest::qWait(20);
  }

  // Searches the whole window by object name, so it finds widgets of whichever page the router
  // shows; null when none has that name and type.
  template <typename T>
  T* find(const char* name) {
    return window.findChild<T*>(QString::fromLatin1(name));
  }
  // Looked up anew on each call, because the router decides when a page is built or replaced; null
  // if no account page is in the window.
  AccountSettingsPage* account() { return window.findChild<AccountSettingsPage*>(); }
  QString notice() {
    MessageBar* bar = MessageBar::current(&window);
    return bar ? bar->text() : QString();
  }
  void clearNotice() {
    MessageBar::hideCurrent(&window);
    QTest::qWait(5);
  }
  // What the fake cloud holds now, or nothing if there is no such document. It is a value, so a
  // test has to ask again after a later write.
  std::optional<firestore::ValueMap> userDoc(const QString& uid) {
    return c.cloud->document(QStringLiteral("users/") + uid);
  }
  // Tests poll this before they act, since the profile is read asynchronously and the fields
  // depend on it.
  bool profileLoaded() { return c.container->read(accountProfileProvider).hasValue(); }
  // Presses "Request Account Deletion" and returns the first dialog once it shows (or null).
  DialogFrame* openDeletion() {
    find<QPushButton>("account.deleteAccount")->click();
    const auto dialog = [this] {
      return window.findChild<DialogFrame*>(QStringLiteral("account.deleteDialog"));
    };
    // The dialog appears some time after the click, so it is looked for every 10 ms, up to 100
    // times, which is about one second before giving up with null.
    for (int i = 0; i < 100 && !dialog(); ++i) QTest::qWait(10);
    return dialog();
  }
};

}  // namespace

class AccountSettingsPageTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this once before the first test, so the personas are in place for every Screen of
  // this class.
  void initTestCase() { installDemoPersonas(); }

  void nicknamesAreSavedTrimmedAndRemovedByAnEmptyField() {
    Screen s(QStringLiteral("u1"), QStringLiteral("u1@example.com"), QStringLiteral("/account"));
    QTRY_VERIFY(s.profileLoaded());
    QLineEdit* field = s.find<QLineEdit>("account.nickname");
    // Inserting goes through the field's limit as typing does: of the 26 letters the first 24, a
    // to x, stay.
    field->insert(QStringLiteral("abcdefghijklmnopqrstuvwxyz"));
    QCOMPARE(field->text(), QStringLiteral("abcdefghijklmnopqrstuvwx"));
    const QString longest = QStringLiteral("abcdefghijklmnopqrstuvwx");
    // With its blanks the text has 26 characters, without them 22; the save goes by the trimmed
    // text and stores 22.
    field->setText(QStringLiteral("  ") + longest.left(22) + QStringLiteral("  "));
    wait(s.account()->saveNickname());
    QCOMPARE(s.notice(), QStringLiteral("Nickname saved."));
    auto doc = s.userDoc(QStringLiteral("u1"));
    QVERIFY(doc && doc->count("displayName"));
    QVERIFY(doc->at("displayName").toJson() == Json(longest.left(22).toStdString()));
    QVERIFY(doc->count("updatedAt"));

    // Exactly 24 characters is the longest nickname the save accepts.
    field->setText(longest);
    wait(s.account()->saveNickname());
    QVERIFY(s.userDoc(QStringLiteral("u1"))->at("displayName").toJson() ==
            Json(longest.toStdString()));

    // The same again writes nothing.
    const std::size_t commits = s.c.cloud->commits().size();
    wait(s.account()->saveNickname());
    QCOMPARE(s.notice(), QStringLiteral("No nickname changes to save."));
    QCOMPARE(s.c.cloud->commits().size(), commits);

    // An empty field removes the field itself.
    field->setText(QStringLiteral("   "));
    wait(s.account()->saveNickname());
    QCOMPARE(s.notice(), QStringLiteral("Nickname removed."));
    // The earlier copy still shows the old nickname, so the document is fetched again.
    doc = s.userDoc(QStringLiteral("u1"));
    QVERIFY(doc);
    QVERIFY(!doc->count("displayName"));
  }

  // The field takes 24 characters as a user sees them, whichever way they come, and never keeps
  // half of one; the save counts UTF-16 code units and refuses more than 24.
  void theFieldTakes24CharactersAndTheSave24Units_data() {
    QTest::addColumn<QString>("before");  // already in the field
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("how");  // "paste", "keys" or "commit" (an input method's)
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("saved");
    // One character to the user but two UTF-16 units, so the field and the save count it
    // differently.
    const QString emoji = QStringLiteral("\U0001F600");
    // Two regional indicator symbols of two units each: four units that show as a single flag.
    const QString flag = QStringLiteral("\U0001F1F0\U0001F1F7");
    QString jamo;  // nine decomposed Hangul syllables: 27 units
    // Each round adds a leading consonant, a vowel and a final consonant, three units that show as
    // one syllable. The field counts nine characters and keeps them all, while the save counts 27
    // units and refuses.
    for (int i = 0; i < 9; ++i) jamo += QStringLiteral("\u1112\u1161\u11AB");
    QTest::newRow("25 letters pasted")
        << QString() << QString(25, u'n') << "paste" << QString(24, u'n') << true;
    QTest::newRow("25 letters typed")
        << QString() << QString(25, u'n') << "keys" << QString(24, u'n') << true;
    QTest::newRow("25 Hangul syllables typed")
        << QString() << QString(25, u'가') << "keys" << QString(24, u'가') << true;
    // 23 syllables leave room for one more, so of the two committed together only the first is
    // kept, giving 24.
    QTest::newRow("Hangul committed over the limit")
        << QString(23, u'나') << QStringLiteral("한국") << "commit"
        << QString(23, u'나') + QStringLiteral("한") << true;
    // The field is full, so the emoji is dropped whole; cutting by units could have left half of
    // its surrogate pair.
    QTest::newRow("an emoji after 24 letters")
        << QString(24, u'a') << emoji << "paste" << QString(24, u'a') << true;
    // The field sees 23 + 1 = 24 characters and takes the emoji, but the save sees 23 + 2 = 25
    // units and refuses. The flag in the next row makes 23 + 4 = 27.
    QTest::newRow("an emoji after 23 letters: 25 units")
        << QString(23, u'a') << emoji << "paste" << QString(23, u'a') + emoji << false;
    QTest::newRow("a flag after 23 letters: 27 units")
        << QString(23, u'a') << flag << "commit" << QString(23, u'a') + flag << false;
    QTest::newRow("nine decomposed syllables: 27 units")
        << QString() << jamo << "paste" << jamo << false;
  }
  // Each row fills the field to its starting text, adds the input in one of three ways, and then
  // checks the field and the save separately, because the two limits count different things.
  void theFieldTakes24CharactersAndTheSave24Units() {
    QFETCH(QString, before);
    QFETCH(QString, input);
    QFETCH(QString, how);
    QFETCH(QString, kept);
    QFETCH(bool, saved);
    Screen s(QStringLiteral("u1"), QStringLiteral("u1@example.com"), QStringLiteral("/account"));
    QTRY_VERIFY(s.profileLoaded());
    QLineEdit* field = s.find<QLineEdit>("account.nickname");
    field->setFocus();
    // Leaves the cursor behind the text, so the input that follows is added at the end.
    field->insert(before);
    if (how == QLatin1String("paste")) {
      field->insert(input);
    } else if (how == QLatin1String("keys")) {
      type(field, input);
    } else {
      // An input method first shows the text as a composition, which is not yet part of text(),
      // and then commits it with a second event. Both are sent so that the limit is tried in the
      // state a real commit finds.
      QInputMethodEvent preedit(input, {});
      QApplication::sendEvent(field, &preedit);
      QInputMethodEvent commit;
      commit.setCommitString(input);
      QApplication::sendEvent(field, &commit);
    }
    QCOMPARE(field->text(), kept);
    // The cursor position counts UTF-16 units, like size(): after 23 letters and an emoji it is
    // 25.
    QCOMPARE(field->cursorPosition(), int(kept.size()));

    // Taken before the save, so that a refused save can be shown to have written nothing.
    const std::size_t commits = s.c.cloud->commits().size();
    wait(s.account()->saveNickname());
    if (saved) {
      QCOMPARE(s.notice(), QStringLiteral("Nickname saved."));
      QVERIFY(s.userDoc(QStringLiteral("u1"))->at("displayName").toJson() ==
              Json(kept.toStdString()));
    } else {
      // The refusal leaves the text in the field, where the user can shorten it.
      QCOMPARE(s.notice(), QStringLiteral("Nickname must be 24 characters or fewer."));
      QCOMPARE(s.c.cloud->commits().size(), commits);
      QCOMPARE(field->text(), kept);
    }
  }

  // A longer nickname stored by another device shows whole; saving it unchanged is refused.
  void aLongerStoredNicknameShowsWholeAndIsRefused() {
    Screen s(QStringLiteral("u1"), QStringLiteral("u1@example.com"), QStringLiteral("/account"));
    firestore::ValueMap doc;
    doc["displayName"] = firestore::Value(QString(30, u'z'));
    // Puts the document into the fake cloud as a change from elsewhere, so the 30 characters never
    // pass through this field's limit.
    s.c.cloud->deliverChange(QStringLiteral("users/u1"), doc);
    // The profile may have been read already, so it is dropped here to be read again with the new
    // document.
    s.c.container->invalidate(accountProfileProvider);
    QTRY_COMPARE(s.find<QLineEdit>("account.nickname")->text(), QString(30, u'z'));
    const std::size_t commits = s.c.cloud->commits().size();
    wait(s.account()->saveNickname());
    // The text equals the stored nickname, yet the answer is about its length and not "No nickname
    // changes to save.", so the length is checked first.
    QCOMPARE(s.notice(), QStringLiteral("Nickname must be 24 characters or fewer."));
    QCOMPARE(s.c.cloud->commits().size(), commits);
  }

  void oneNicknameWriteAtATime() {
    Screen s(QStringLiteral("u1"), QStringLiteral("u1@example.com"), QStringLiteral("/account"));
    QTRY_VERIFY(s.profileLoaded());
    const std::size_t commits = s.c.cloud->commits().size();
    s.find<QLineEdit>("account.nickname")->setText(QStringLiteral("Neo"));
    // Holds back the next cloud operation, which keeps the save in progress long enough to check
    // the buttons.
    s.c.cloud->delayNext(300);
    // A click returns at once, while waiting on saveNickname() here would only come back after the
    // busy state had passed.
    s.find<QPushButton>("account.saveNickname")->click();
    QTRY_COMPARE(s.find<QPushButton>("account.saveNickname")->text(), QStringLiteral("Saving..."));
    QVERIFY(!s.find<QPushButton>("account.saveNickname")->isEnabled());
    QVERIFY(!s.find<QPushButton>("account.removeNickname")->isEnabled());
    // Asked anyway, the other write does not start.
    wait(s.account()->removeNickname());
    wait(s.account()->saveNickname());
    QTRY_COMPARE(s.notice(), QStringLiteral("Nickname saved."));
    // Three writes were asked for, one by click and two by call, and only the first reached the
    // cloud.
    QCOMPARE(s.c.cloud->commits().size(), commits + 1);
    QVERIFY(s.userDoc(QStringLiteral("u1"))->at("displayName").toJson() == Json("Neo"));
    // The button has to come back once the write is done, or no further nickname could be saved.
    QVERIFY(s.find<QPushButton>("account.saveNickname")->isEnabled());
  }

  void removingNothingWritesNothing() {
    Screen s(QStringLiteral("u1"), QStringLiteral("u1@example.com"), QStringLiteral("/account"));
    QTRY_VERIFY(s.profileLoaded());
    const std::size_t commits = s.c.cloud->commits().size();
    // No nickname is stored and none is typed, so the request ends silently, unlike an unchanged
    // save, which shows a notice.
    wait(s.account()->removeNickname());
    QCOMPARE(s.c.cloud->commits().size(), commits);
    QVERIFY(s.notice().isEmpty());
  }

  void passwordChecksComeBeforeAnyCall_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<QString>("notice");
    // An empty new password is also shorter than six characters, so this row shows that the check
    // for missing input comes before the one for length.
    QTest::newRow("empty") << "old-secret"
                           << ""
                           << ""
                           << "Please enter current and new passwords.";
    // The current password counts as missing when only blanks are typed, although the new one is
    // valid and confirmed.
    QTest::newRow("blanks only") << "   "
                                 << "secret1"
                                 << "secret1"
                                 << "Please enter current and new passwords.";
    // Five characters is one below the minimum, and both entries agree, so only the length can be
    // refused.
    QTest::newRow("five characters") << "old-secret"
                                     << "abcde"
                                     << "abcde"
                                     << "New password must be at least 6 characters.";
    // Both entries have seven characters, so the length passes and the comparison decides.
    QTest::newRow("mismatch") << "old-secret"
                              << "secret1"
                              << "secret2"
                              << "New passwords do not match.";
  }
  void passwordChecksComeBeforeAnyCall() {
    QFETCH(QString, current);
    QFETCH(QString, next);
    QFETCH(QString, confirm);
    QFETCH(QString, notice);
    Screen s(QStringLiteral("u1"), QStringLiteral("u1@example.com"), QStringLiteral("/account"));
    QTRY_VERIFY(s.profileLoaded());
    // The Screen's default provider is "password", which is what makes the page show these fields.
    QVERIFY(s.find<QLineEdit>("account.currentPassword")->isVisible());
    s.find<QLineEdit>("account.currentPassword")->setText(current);
    s.find<QLineEdit>("account.newPassword")->setText(next);
    s.find<QLineEdit>("account.confirmPassword")->setText(confirm);
    wait(s.account()->changePassword());
    QCOMPARE(s.notice(), notice);
    // The fields keep what was typed.
    QCOMPARE(s.find<QLineEdit>("account.newPassword")->text(), next);
  }

  void aFailedProfileShowsTheFailureTextsAndTheOtherCardsStayUsable() {
    Screen s(QStringLiteral("u1"), QStringLiteral("u1@example.com"), QStringLiteral("/account"));
    QTRY_VERIFY(s.profileLoaded());
    // The failure has to be armed before the profile is dropped, since dropping it leads to the
    // read that should fail.
    s.c.cloud->failNextRead();
    s.c.container->invalidate(accountProfileProvider);
    QTRY_VERIFY(s.c.container->read(accountProfileProvider).hasError());
    // Each card that depends on the profile has its own failure text, paired here with the name of
    // its label.
    const std::pair<const char*, const char*> cards[] = {
        {"account.accountCard.failure", "Failed to load account details."},
        {"account.securityCard.failure", "Failed to load security settings."},
        {"account.connectedCard.failure", "Unable to check connection status."}};
    for (const auto& [name, failure] : cards) {
      QLabel* label = s.find<QLabel>(name);
      // The label's name is the failure message, so a failing round of the loop tells which card
      // it was.
      QVERIFY2(label, name);
      QTRY_VERIFY2(label->isVisible(), name);
      QCOMPARE(label->text(), QString::fromUtf8(failure));
    }
    // The contents of the failed cards must be hidden, so that the failure text does not stand
    // beside empty or outdated fields.
    QVERIFY(!s.find<QLineEdit>("account.nickname")->isVisible());
    QVERIFY(!s.find<QLineEdit>("account.currentPassword")->isVisible());
    QVERIFY(!s.find<QLabel>("account.socialNote")->isVisible());
    QVERIFY(!s.find<QLabel>("account.connected")->isVisible());
    QVERIFY(!s.find<QWidget>("account.accountCard.progress")->isVisible());
    // These buttons work without the profile and must stay visible and enabled when it fails.
    for (const char* name : {"account.openIntegrations", "account.terms", "account.privacy",
                             "account.deleteAccount", "account.signOut"}) {
      QVERIFY2(s.find<QPushButton>(name)->isVisible() && s.find<QPushButton>(name)->isEnabled(),
               name);
    }
    // The deletion needs the profile: it stops before any dialog.
    wait(s.account()->requestDeletion());
    QCOMPARE(s.notice(), QStringLiteral("Failed to load account info. Please try again."));
    // Searched without a name, so that neither the first dialog nor the summary can have opened.
    QVERIFY(!s.window.findChild<DialogFrame*>());
  }

  void aSocialAccountShowsTheNoteAndItsMethods() {
    Screen s(QStringLiteral("g1"), QStringLiteral("g1@example.com"), QStringLiteral("/account"),
             {QStringLiteral("google.com")});
    QTRY_VERIFY(s.profileLoaded());
    // The labels follow the profile a little later, so the first of them is polled; the ones below
    // are then expected to be up to date.
    QTRY_VERIFY(s.find<QLabel>("account.socialNote")->isVisible());
    // An account without the "password" provider has no password to change, so the note takes the
    // place of the fields.
    QVERIFY(!s.find<QLineEdit>("account.currentPassword")->isVisible());
    QCOMPARE(s.find<QLabel>("account.providers")->text(), QStringLiteral("Google"));
    QCOMPARE(s.find<QLabel>("account.connected")->text(), QStringLiteral("✓ Google connected"));
    QCOMPARE(s.find<QLabel>("account.email")->text(), QStringLiteral("g1@example.com"));
  }

  void aDemoAccountsWritesShowTheReadOnlyNotice() {
    // Signed in with the demo id and email, the page can be used as usual up to the point where
    // something would be written.
    Screen s(kDemoUid, kDemoEmail, QStringLiteral("/account"));
    QTRY_VERIFY(s.profileLoaded());
    const std::size_t commits = s.c.cloud->commits().size();
    s.find<QLineEdit>("account.nickname")->setText(QStringLiteral("Neo"));
    wait(s.account()->saveNickname());
    MessageBar* bar = MessageBar::current(&s.window);
    QVERIFY(bar);
    // A persistent bar stays, which gives the user time to use its sign-up button.
    QVERIFY(bar->persistent());
    QVERIFY(bar->text().startsWith(QStringLiteral("You are viewing the [")));
    QCOMPARE(bar->findChild<QPushButton*>(QStringLiteral("shell.messageBar.action"))->text(),
             QStringLiteral("Sign Up"));
    // The write is stopped before it reaches the cloud, not undone afterwards.
    QCOMPARE(s.c.cloud->commits().size(), commits);
    // The deletion does not start either.
    wait(s.account()->requestDeletion());
    QVERIFY(!s.window.findChild<DialogFrame*>());
  }

  void theDeletionConfirmationGatesTheDialog() {
    // The account has no sign-in provider at all; the dialog then offers the verification with
    // Apple.
    Screen s(QStringLiteral("a1"), QStringLiteral("a1@example.com"), QStringLiteral("/account"),
             QStringList{});
    QTRY_VERIFY(s.profileLoaded());
    DialogFrame* dialog = s.openDeletion();
    QVERIFY(dialog);
    auto* confirm = dialog->findChild<QLineEdit*>(QStringLiteral("account.deleteDialog.confirm"));
    auto* verify = dialog->findChild<QPushButton*>(QStringLiteral("account.deleteDialog.verify"));
    auto* next = dialog->findChild<QPushButton*>(QStringLiteral("account.deleteDialog.next"));
    QVERIFY(confirm && verify && next);
    QCOMPARE(verify->text(), QStringLiteral("Verify with Apple"));
    QVERIFY(!verify->isEnabled());
    // The word is compared with its case, so lower letters do not open the verification.
    confirm->setText(QStringLiteral("delete"));
    QVERIFY(!verify->isEnabled());
    // Blanks around the word are ignored.
    confirm->setText(QStringLiteral(" DELETE "));
    QVERIFY(verify->isEnabled());
    // The word alone is not enough: the next step also waits for a successful verification.
    QVERIFY(!next->isEnabled());
    // The desktop refuses the Apple and Google re-authentication.
    verify->click();
    auto* error = dialog->findChild<QLabel*>(QStringLiteral("account.deleteDialog.error"));
    QTRY_VERIFY(error->isVisible());
    // The error's code is shown as it is after the fixed text.
    QCOMPARE(error->text(), QStringLiteral("Auth failed: operation-not-allowed"));
    QVERIFY(!next->isEnabled());
    QVERIFY(dialog->isVisible());
    dialog->reject();
    // The dialog is removed through the event loop after it is rejected, so its absence is polled.
    QTRY_VERIFY(!s.account()->findChild<DialogFrame*>());
    // Leaving the dialog must not mark the account as waiting for deletion.
    QVERIFY(!s.c.container->read(accountDeletionPendingProvider));
  }

  // The desktop has no functions client: the preparation fails, and the notice names the cause
  // in the page's language while the failure's own (English) text goes to the log only.
  void theDesktopCannotPrepareAndSaysSoInTheLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("notice");
    QTest::newRow("Korean") << "ko"
                            << "삭제 준비 실패: 이 기기에서는 사용할 수 없는 기능입니다.";
    QTest::newRow("English") << "en"
                             << "Failed to prepare deletion: This feature is not available on "
                                "this device.";
  }
  void theDesktopCannotPrepareAndSaysSoInTheLanguage() {
    QFETCH(QString, locale);
    QFETCH(QString, notice);
    Screen s(QStringLiteral("u1"), QStringLiteral("u1@example.com"), QStringLiteral("/account"));
    // Changed after the Screen has set English and before the dialog opens, so both the dialog and
    // the notice use the row's language.
    wait(s.c.container->notifier(localeProvider)->setLocale(locale));
    // The right password lets the re-authentication pass, so the failure can only come from the
    // preparation that follows.
    s.c.auth->setPassword(QStringLiteral("secret1"));
    QTRY_VERIFY(s.profileLoaded());
    DialogFrame* dialog = s.openDeletion();
    QVERIFY(dialog);
    // The Latin word is accepted in both rows, whatever the language of the page.
    type(dialog->findChild<QLineEdit*>(QStringLiteral("account.deleteDialog.confirm")),
         QStringLiteral("DELETE"));
    type(dialog->findChild<QLineEdit*>(QStringLiteral("account.deleteDialog.password")),
         QStringLiteral("secret1"));
    // Created just before the click, so that it holds the lines of this attempt.
    vt::log::Capture log;
    dialog->findChild<QPushButton*>(QStringLiteral("account.deleteDialog.next"))->click();
    QTRY_COMPARE(s.notice(), notice);
    QVERIFY2(log.contains("AccountSettingsPage: prepareAccountDeletion failed: Cloud function "
                          "\"prepareAccountDeletion\" is not available in the desktop app."),
             qPrintable(log.lines().join('\n')));
    // The button has to be usable again after a failed preparation, and the account must not be
    // marked as pending.
    QVERIFY(s.find<QPushButton>("account.deleteAccount")->isEnabled());
    QVERIFY(!s.c.container->read(accountDeletionPendingProvider));
  }

  // Follows a deletion from the first dialog to the pending screen: a wrong password, the right
  // one, the summary, and the scheduling with all it leaves behind.
  void theRightPasswordAndTheSummaryLeadToThePendingScreen() {
    auto backend = std::make_shared<FakeBackend>();
    backend->answers[QStringLiteral("prepareAccountDeletion")] =
        Json{{"uid", "u1"},
             {"email", "u1@example.com"},
             {"scheduledDeleteAt", "2026-03-23T10:00:00Z"},
             {"canCancelUntil", "2026-03-22T10:00:00Z"},
             {"collectionCounts", {{"timeBlocks", 12}, {"cycles", 1}}}};
    auto engine = std::make_shared<CountingEngine>();
    std::vector<Override> overrides;
    // The provider holds the base type, so the pointer is converted here; the test keeps its own
    // pointer to the fake to read the calls.
    overrides.push_back(
        cloudBackendProvider.overrideWithValue(std::shared_ptr<CloudBackend>(backend)));
    // Replaces the sync engine of the controller, so that the stop at the end can be counted.
    overrides.push_back(
        syncControllerEngineProvider.overrideWithValue(std::shared_ptr<SyncEngine>(engine)));
    Screen s(QStringLiteral("u1"), QStringLiteral("u1@example.com"), QStringLiteral("/account"),
             {QStringLiteral("password")}, std::move(overrides));
    s.c.auth->setPassword(QStringLiteral("secret1"));
    QTRY_VERIFY(s.profileLoaded());
    DialogFrame* dialog = s.openDeletion();
    QVERIFY(dialog);
    auto* confirm = dialog->findChild<QLineEdit*>(QStringLiteral("account.deleteDialog.confirm"));
    auto* password = dialog->findChild<QLineEdit*>(QStringLiteral("account.deleteDialog.password"));
    auto* next = dialog->findChild<QPushButton*>(QStringLiteral("account.deleteDialog.next"));
    auto* error = dialog->findChild<QLabel*>(QStringLiteral("account.deleteDialog.error"));
    QVERIFY(confirm && password && next && error);
    QCOMPARE(password->echoMode(), QLineEdit::Password);

    // The Korean word is accepted as well, although the page is in English.
    type(confirm, QStringLiteral("삭제"));
    QVERIFY(!next->isEnabled());  // no password yet
    // The password goes as typed: the blank after it makes it wrong.
    type(password, QStringLiteral("secret1 "));
    // Any text in the password field opens the next step; whether it is right is found out only
    // after the click.
    QVERIFY(next->isEnabled());
    next->click();
    QTRY_VERIFY(error->isVisible());
    QCOMPARE(error->text(), QStringLiteral("Incorrect password."));
    QVERIFY(dialog->isVisible());
    // A wrong password has to stop the request before a cloud function is called.
    QVERIFY(backend->calls.isEmpty());

    // Typing left the cursor at the end, so this takes away just the trailing blank and leaves
    // "secret1".
    QTest::keyClick(password, Qt::Key_Backspace);
    next->click();
    QTRY_VERIFY(s.window.findChild<DialogFrame*>(QStringLiteral("account.summaryDialog")));
    // Counts both attempts, the refused one and the one that passed.
    QCOMPARE(s.c.auth->reauthentications(), 2);
    // Only the preparation has run so far; the scheduling waits until the user confirms the
    // summary.
    QCOMPARE(backend->calls, QStringList{QStringLiteral("prepareAccountDeletion")});
    QCOMPARE(s.router->location(), QStringLiteral("/account"));
    auto* summary = s.window.findChild<DialogFrame*>(QStringLiteral("account.summaryDialog"));
    QStringList lines;
    // Child widgets come back in the order they were added to their parent, which lets the check
    // below follow the order of the lines.
    for (QLabel* label : summary->findChildren<QLabel*>()) lines << label->text();
    const QStringList expected{QStringLiteral("Account: u1@example.com"),
                               QStringLiteral("UID: u1"),
                               QStringLiteral("Scheduled deletion: 2026-03-23T10:00:00Z"),
                               QStringLiteral("Cancel deadline: 2026-03-22T10:00:00Z"),
                               QStringLiteral("Data to be deleted:"),
                               QStringLiteral("  timeBlocks: 12"),
                               QStringLiteral("  cycles: 1")};
    // Each line has to stand after the one before it. Starting at -1 lets the first line be at
    // index 0, and a missing line also gives -1, which is never greater and so fails. timeBlocks
    // comes before cycles, as in the backend's answer and not by alphabet.
    qsizetype at = -1;
    for (const QString& line : expected) {
      const qsizetype found = lines.indexOf(line);
      QVERIFY2(found > at, qPrintable(line + QStringLiteral(" in ") + lines.join(u'|')));
      at = found;
    }
    // The button is found by its text and stays null if the summary has none with it, which the
    // check after the loop reports.
    QPushButton* schedule = nullptr;
    for (QPushButton* b : summary->findChildren<QPushButton*>()) {
      if (b->text() == QStringLiteral("Schedule 14-Day Deletion")) schedule = b;
    }
    QVERIFY(schedule);
    schedule->click();

    QTRY_COMPARE(s.router->location(), QStringLiteral("/pending-deletion"));
    // The whole list is compared, so neither function may have been called a second time.
    QCOMPARE(backend->calls, (QStringList{QStringLiteral("prepareAccountDeletion"),
                                          QStringLiteral("scheduleAccountDeletion")}));
    // The pending state is kept twice: in the container for the running app, and in the
    // preferences under a key of this user.
    QVERIFY(s.c.container->read(accountDeletionPendingProvider));
    QCOMPARE(s.c.prefs->getBool(deletionPendingKeyForUid(QStringLiteral("u1"))),
             std::optional<bool>(true));
    QCOMPARE(engine->stops, 1);
    QVERIFY(s.window.findChild<PendingDeletionScreen*>());
    // Gives a late redirect time to happen, since the location could be right for a moment and
    // then change.
    QTest::qWait(50);
    QCOMPARE(s.router->location(), QStringLiteral("/pending-deletion"));
  }
};

// These tests start on the pending screen, so the count of account pages begins at 0 and shows how
// often the screen leaves for it.
class PendingDeletionScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void showsTheDatesAndLeavesOnceWhenTheRequestGoes() {
    Screen s(QStringLiteral("u1"), QStringLiteral("u1@example.com"),
             QStringLiteral("/pending-deletion"));
    // Sets the state that a scheduled deletion leaves behind, so that its clearing can be checked
    // later.
    s.c.container->notifier(accountDeletionPendingProvider)->set(true);
    firestore::ValueMap request;
    request["status"] = firestore::Value("pending");
    // Half past midnight on 23 March at +09:00 is 15:30 on 22 March in UTC, so the status names
    // 2026-03-22 and not the date written here.
    request["scheduledDeleteAt"] = firestore::Value("2026-03-23T00:30:00+09:00");
    // This time has no offset and lies at noon, and the deadline shows the same day.
    request["canCancelUntil"] = firestore::Value("2026-03-22T12:00:00");
    request["uid"] = firestore::Value("u1");
    s.c.cloud->deliverChange(QStringLiteral("deletionRequests/u1"), request);
    QTRY_COMPARE(s.find<QLabel>("pendingDeletion.status")->text(),
                 QStringLiteral("Your account and all data will be permanently deleted on "
                                "2026-03-22."));
    QCOMPARE(s.find<QLabel>("pendingDeletion.deadline")->text(),
             QStringLiteral("You can cancel until: 2026-03-22"));
    // Waited for, so that the stored mark is there before the request disappears and its removal
    // means something.
    wait(s.c.prefs->setBool(deletionPendingKeyForUid(QStringLiteral("u1")), true));

    // The request vanishes from the cloud without any action on this screen, as when it is
    // cancelled on another device.
    s.c.cloud->deliverRemoval(QStringLiteral("deletionRequests/u1"));
    QTRY_COMPARE(s.router->location(), QStringLiteral("/account"));
    QVERIFY(!s.c.container->read(accountDeletionPendingProvider));
    // An optional is tested here, so the entry itself has to be gone; a stored false would still
    // count as present.
    QTRY_VERIFY(!s.c.prefs->getBool(deletionPendingKeyForUid(QStringLiteral("u1"))));
    // One page was built for the one departure. The same check after 50 ms catches a second
    // navigation that comes late.
    QCOMPARE(s.accountPages, 1);
    QTest::qWait(50);
    QCOMPARE(s.accountPages, 1);
  }

  void theDesktopCannotCancel() {
    Screen s(QStringLiteral("u1"), QStringLiteral("u1@example.com"),
             QStringLiteral("/pending-deletion"));
    s.c.container->notifier(accountDeletionPendingProvider)->set(true);
    auto* screen = s.window.findChild<PendingDeletionScreen*>();
    wait(screen->cancelDeletion());
    // Only the fixed beginning is compared; the cause follows it.
    QVERIFY(s.notice().startsWith(QStringLiteral("Cancel failed: ")));
    // A failed cancellation changes nothing: the account stays pending, the screen stays open and
    // the button can be pressed again.
    QVERIFY(s.c.container->read(accountDeletionPendingProvider));
    QCOMPARE(s.router->location(), QStringLiteral("/pending-deletion"));
    QVERIFY(s.find<QPushButton>("pendingDeletion.cancel")->isEnabled());
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  // Fonts can be registered only once the application object exists, and they are needed before
  // the first window is laid out.
  AppFonts::loadBundledFonts();
  // Each run returns its number of failed tests; the sum is the exit code, so a failure in either
  // class makes the program fail.
  int failures = 0;
  {
    // The block ends the first test object before the second class starts.
    AccountSettingsPageTest t;
    failures += QTest::qExec(&t, argc, argv);
  }
  {
    PendingDeletionScreenTest t;
    failures += QTest::qExec(&t, argc, argv);
  }
  return failures;
}

#include "account_screens_test.moc"
