// The account state views: the profile from the authentication user and the user document, the
// deletion request read from its document (every ISO-8601 form the date parser accepts), and
// both providers while nobody is signed in.
#include "data/services/cloud_client_providers.h"
#include "features/account/application/account_profile.h"
#include "features/account/application/deletion_request.h"
#include "platform/state/provider_container.h"
#include "tests/support/wait.h"

#include <QTest>

using vt::AccountProfileData;
using vt::DateTime;
using vt::DeletionRequestState;
using vt::firestore::DocumentSnapshot;
using vt::firestore::Timestamp;
using vt::firestore::Value;
using vt::firestore::ValueMap;

namespace {

// Builds a snapshot of a document that exists. The tests get a missing one from the
// DocumentSnapshot constructor that takes only a path. Both times are the same fixed value because
// no check here compares them.
DocumentSnapshot document(const char* path, ValueMap fields) {
  return DocumentSnapshot(QString::fromLatin1(path), std::move(fields), Timestamp{1, 0},
                          Timestamp{1, 0});
}

// Fields of a deletion request for u1. A null argument leaves its key out altogether, so a row can
// test an absent field rather than an empty one; uid and email are there in either case.
ValueMap request(const char* status, const char* scheduled, const char* cancelUntil) {
  ValueMap fields{{"uid", "u1"}, {"email", "u1@example.com"}};
  if (status) fields.emplace("status", status);
  if (scheduled) fields.emplace("scheduledDeleteAt", scheduled);
  if (cancelUntil) fields.emplace("canCancelUntil", cancelUntil);
  return fields;
}

}  // namespace

// Each test builds its own user, document or container, so nothing carries over from one to the
// next. The document tests call the conversion functions directly and need no event loop; only
// signedOutViews goes through the providers and has to wait for them.
class AccountStateTest : public QObject {
  Q_OBJECT

 private slots:
  void deletionRequestFromItsDocument_data() {
    QTest::addColumn<QString>("status");  // "-" absent
    QTest::addColumn<QString>("scheduled");
    QTest::addColumn<QString>("cancelUntil");
    QTest::addColumn<bool>("pending");
    QTest::addColumn<qint64>("scheduledMs");
    // 2026-03-18 is day 20530 since the epoch: 20530 * 86400 + 9 * 3600 = 1773824400 seconds,
    // given here in milliseconds.
    QTest::newRow("pending, UTC") << "pending"
                                  << "2026-03-18T09:00:00Z"
                                  << "2026-03-17T09:00:00Z" << true << qint64(1773824400000);
    // 18:00:00.250 at +09:00 is 09:00:00.250 UTC, so the expected value is that of the first row
    // plus 250. A parser that dropped the offset or the fraction would fail here.
    QTest::newRow("pending, offset and fraction")
        << "pending"
        << "2026-03-18T18:00:00.250+09:00"
        << "2026-03-17T09:00:00.000Z" << true << qint64(1773824400250);
    // Both dates are valid, so the status alone makes this no request. The 0 is a filler: the time
    // is compared only in pending rows.
    QTest::newRow("cancelled") << "cancelled"
                               << "2026-03-18T09:00:00Z"
                               << "2026-03-17T09:00:00Z" << false << qint64(0);
    QTest::newRow("no status") << "-"
                               << "2026-03-18T09:00:00Z"
                               << "2026-03-17T09:00:00Z" << false << qint64(0);
    // An absent date gives an empty result, while a date that is present but unreadable throws
    // (see unreadableRequestFails).
    QTest::newRow("pending without a cancel date") << "pending"
                                                   << "2026-03-18T09:00:00Z"
                                                   << "-" << false << qint64(0);
  }
  void deletionRequestFromItsDocument() {
    QFETCH(QString, status);
    QFETCH(QString, scheduled);
    QFETCH(QString, cancelUntil);
    QFETCH(bool, pending);
    QFETCH(qint64, scheduledMs);
    const auto opt = [](const QString& s) -> std::string { return s.toStdString(); };
    const std::string st = opt(status), sc = opt(scheduled), cu = opt(cancelUntil);
    // "-" in the table becomes a null pointer and so an absent field. The other pointers point
    // into st, sc and cu, which live to the end of the test.
    const ValueMap fields = request(status == QLatin1String("-") ? nullptr : st.c_str(),
                                    scheduled == QLatin1String("-") ? nullptr : sc.c_str(),
                                    cancelUntil == QLatin1String("-") ? nullptr : cu.c_str());
    const std::optional<DeletionRequestState> state =
        vt::deletionRequestFromSnapshot(document("deletionRequests/u1", fields));
    // QCOMPARE leaves the test when it fails, so the state is dereferenced below only when it
    // holds a value.
    QCOMPARE(state.has_value(), pending);
    if (pending) {
      QCOMPARE(state->status, QStringLiteral("pending"));
      QCOMPARE(state->scheduledDeleteAt.millisecondsSinceEpoch(), scheduledMs);
    }
  }

  // A snapshot without a document must give an empty optional, not an error: having no request is
  // the normal case.
  void missingDocumentIsNoRequest() {
    QVERIFY(
        !vt::deletionRequestFromSnapshot(DocumentSnapshot(QStringLiteral("deletionRequests/u1"))));
  }

  void unreadableRequestFails_data() {
    QTest::addColumn<QString>("field");
    QTest::newRow("date that is not ISO-8601") << "scheduledDeleteAt";
    QTest::newRow("uid that is not a text") << "uid";
  }
  // Starts from a request that would be read as pending and spoils one field, so the exception can
  // come only from that field.
  void unreadableRequestFails() {
    QFETCH(QString, field);
    ValueMap fields = request("pending", "2026-03-18T09:00:00Z", "2026-03-17T09:00:00Z");
    // Overwrites the valid entry: the uid becomes an integer, the date a text that no ISO-8601
    // form matches.
    fields[field.toStdString()] =
        field == QLatin1String("uid") ? Value(std::int64_t(7)) : Value("next Tuesday");
    // The cast to void marks the result as dropped on purpose. An exception of a type not derived
    // from vt::Error fails the test too.
    QVERIFY_THROWS_EXCEPTION(
        vt::Error, (void)vt::deletionRequestFromSnapshot(document("deletionRequests/u1", fields)));
  }

  void profileFromUserAndDocument() {
    vt::firebase::AuthUser user;
    user.uid = QStringLiteral("u1");
    user.email = QStringLiteral("u1@example.com");
    // Unsorted and with a duplicate: the profile must list each provider once, in sorted order.
    user.providerIds = {QStringLiteral("password"), QStringLiteral("google.com"),
                        QStringLiteral("password")};
    user.creationTime = QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC);
    // The nickname is trimmed to "Mina". 1772582400 seconds is 2026-03-04T00:00:00Z, and 500000000
    // nanoseconds add the ".500" of the expected text.
    const AccountProfileData profile = vt::accountProfileFrom(
        user, document("users/u1", ValueMap{{"displayName", "  Mina  "},
                                            {"createdAt", Timestamp{1772582400, 500000000}}}));
    QCOMPARE(profile.providerIds,
             (QStringList{QStringLiteral("google.com"), QStringLiteral("password")}));
    QVERIFY(profile.isGoogleLinked());
    QVERIFY(profile.hasPasswordProvider());
    QCOMPARE(profile.displayName, std::optional<QString>(QStringLiteral("Mina")));
    QCOMPARE(profile.createdAt, std::optional<QString>(QStringLiteral("2026-03-04T00:00:00.500Z")));
    // Two separate dates: creationTime comes from the authentication user, createdAt from the user
    // document.
    QCOMPARE(profile.creationTime, user.creationTime);
  }

  void profileFieldsThatAreNotThere_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QString>("displayName");  // "-" absent
    QTest::newRow("no user document") << false << "-";
    QTest::newRow("blank nickname") << true << "   ";
    QTest::newRow("no nickname") << true << "-";
  }
  // The expectations are the same for each row: a missing document, a blank nickname and an absent
  // one all leave the optional fields empty instead of failing.
  void profileFieldsThatAreNotThere() {
    QFETCH(bool, exists);
    QFETCH(QString, displayName);
    vt::firebase::AuthUser user;
    user.uid = QStringLiteral("u1");
    // A value of the wrong type is ignored here, unlike in the deletion request, where it throws.
    // The row without a document does not use these fields.
    ValueMap fields{{"createdAt", 5}};  // neither a text nor a timestamp
    if (displayName != QLatin1String("-")) fields.emplace("displayName", displayName.toStdString());
    const DocumentSnapshot doc =
        exists ? document("users/u1", fields) : DocumentSnapshot(QStringLiteral("users/u1"));
    const AccountProfileData profile = vt::accountProfileFrom(user, doc);
    QCOMPARE(profile.email, QString());
    QVERIFY(!profile.displayName);
    QVERIFY(!profile.createdAt);
    QVERIFY(!profile.isGoogleLinked());
  }

  // A createdAt stored as text passes through unparsed and keeps its +09:00 offset, whereas a
  // Timestamp is written out in UTC.
  void createdAtTextIsKeptAsItIs() {
    vt::firebase::AuthUser user;
    user.uid = QStringLiteral("u1");
    const AccountProfileData profile = vt::accountProfileFrom(
        user, document("users/u1", ValueMap{{"createdAt", "2025-01-02T03:04:05+09:00"}}));
    QCOMPARE(profile.createdAt,
             std::optional<QString>(QStringLiteral("2025-01-02T03:04:05+09:00")));
  }

  void signedOutViews() {
    vt::ProviderContainer container;  // the clients of a backend that never started: nobody
    // The provider loads asynchronously; QTRY_VERIFY keeps the event loop turning until it has
    // settled. The value is read again afterwards for the checks.
    QTRY_VERIFY(!container.read(vt::deletionRequestProvider).isLoading());
    const auto request = container.read(vt::deletionRequestProvider);
    QVERIFY(request.hasValue());
    // hasValue() says that the load succeeded; the optional inside it says whether there is a
    // request. Signed out means success with no request.
    QVERIFY(!request.value().has_value());
    QTRY_VERIFY(!container.read(vt::accountProfileProvider).isLoading());
    const auto profile = container.read(vt::accountProfileProvider);
    // The profile, by contrast, ends in an error when nobody is signed in.
    QVERIFY(profile.hasError());
    try {
      // The error is held as an exception pointer, so it has to be rethrown to reach its message.
      // Another exception type would escape the catch and fail the test.
      std::rethrow_exception(profile.error());
    } catch (const vt::Error& e) {
      QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("No authenticated user"));
    }
  }
};

// Creates a QCoreApplication, which gives signedOutViews its event loop without needing a display.
QTEST_GUILESS_MAIN(AccountStateTest)
#include "account_state_test.moc"
