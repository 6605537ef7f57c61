// The cloud store against the Authentication and Firestore emulators named by
// FIREBASE_AUTH_EMULATOR_HOST and FIRESTORE_EMULATOR_HOST (scripts/test.sh starts both): the
// repository contract, each case as a freshly signed-up user, and live views across a change of
// user. Without the emulators the test is skipped (exit code 77), or fails under CI=true.

#include "core/utils/planner_date_utils.h"
#include "data/repositories/planner_repository.h"
#include "platform/firebase/auth/file_token_store.h"
#include "platform/firebase/auth/rest_firebase_auth.h"
#include "platform/firebase/firestore/grpc_firestore.h"
#include "tests/cloud_repository/stream_recorder.h"
#include "tests/repository/planner_repository_contract.h"
#include "tests/support/service_gate.h"
#include "tests/support/wait.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <memory>

using vt::DateTime;
using vt::Json;
using vt::PlannerRepository;
using vt::TimeBlockList;
using vt::firebase::AuthUser;
using vt::firebase::RestFirebaseAuth;
using vt::firestore::Firestore;
using vt::firestore::ValueMap;
using vt::test::at;
using vt::test::StreamRecorder;
using vt::test::titles;
using vt::test::wait;

namespace {

// Shared by every account the tests create, so a case can sign back in as an earlier user knowing
// only that user's email. Its seven characters meet the six-character minimum of Firebase
// Authentication.
const QString kPassword = QStringLiteral("secret1");

// Gives the database client its token, or an empty string when nobody is signed in. The shared
// pointer is taken by value so that the coroutine frame keeps the authentication client alive
// while the token request is suspended.
QCoro::Task<QString> idTokenOf(std::shared_ptr<RestFirebaseAuth> auth, bool forceRefresh) {
  if (!auth->currentUser()) co_return QString();
  co_return co_await auth->getIdToken(forceRefresh);
}

// One authentication client and one database client on the emulators, shared by every case.
struct EmulatorBackend {
  // Declared first and therefore destroyed last: the directory holding the session file is removed
  // only after this struct has let go of both clients.
  QTemporaryDir dir;
  std::shared_ptr<RestFirebaseAuth> auth;
  std::shared_ptr<Firestore> db;

  EmulatorBackend() {
    RestFirebaseAuth::Config config;
    config.apiKey = QStringLiteral("demo-api-key");
    config.emulatorHost = RestFirebaseAuth::emulatorHostFromEnvironment();
    config.tokenStore = std::make_shared<vt::firebase::FileTokenStore>(
        dir.filePath(QStringLiteral("session.json")));
    config.requestTimeoutMs = 10000;
    auth = std::make_shared<RestFirebaseAuth>(std::move(config));
    // Must finish before the database client is created, whose token callback relies on a started
    // authentication client.
    wait(auth->start());
    // The callback captures this copy rather than the struct, so the authentication client lives
    // for as long as the callback does.
    auto tokens = auth;
    db = vt::firestore::createGrpcFirestore(vt::firestore::FirestoreSettings::forProject(
        QStringLiteral("demo-vantrel"),
        [tokens](bool forceRefresh) { return idTokenOf(tokens, forceRefresh); }));
  }

  // Signs up a new account, which is then the signed-in user.
  AuthUser signUp() {
    // A random UUID in each address keeps sign-ups from colliding, also with accounts an emulator
    // still holds from an earlier run.
    const QString email = QStringLiteral("cloud-") + QUuid::createUuid().toString(QUuid::Id128) +
                          QStringLiteral("@example.com");
    return wait(auth->createUserWithEmailAndPassword(email, kPassword)).user;
  }
};

// Not owned: points at the local in main, which sets it before anything below uses it. It is
// global because the test slots and the contract's store factory take no arguments through which
// it could be passed.
EmulatorBackend* backend = nullptr;

class CloudContractStore final : public vt::test::ContractStore {
 public:
  // uid_ is declared before repo_, so the sign-up completes first and the repository is built with
  // the new account signed in. Swapping the two members would reverse that order.
  CloudContractStore() : uid_(backend->signUp().uid), repo_(backend->auth, backend->db) {}

  vt::PlannerRepositoryInterface& repository() override { return repo_; }

  // Writes the document through the database client, bypassing the repository, so the field names
  // and formats here must stay in step with what the repository reads. Each time is stored twice,
  // as UTC text and as epoch milliseconds; both come from the same instant and must agree.
  void insertBlockWithNotes(const QString& title, const QString& notes, const DateTime& start,
                            const DateTime& end) override {
    const QString id = QStringLiteral("notes-") + QUuid::createUuid().toString(QUuid::Id128);
    ValueMap fields{{"blockId", id},
                    {"title", title},
                    {"category", "growth"},
                    {"priority", 1},
                    {"startAt", start.toUtc().toIso8601String()},
                    {"endAt", end.toUtc().toIso8601String()},
                    {"startAtMs", start.millisecondsSinceEpoch()},
                    {"endAtMs", end.millisecondsSinceEpoch()},
                    {"status", "planned"},
                    {"notes", notes}};
    // Waits for the write to complete, so a case can read the block as soon as this returns. The
    // path uses this store's own uid_, whoever is signed in at the time.
    wait(backend->db->doc(PlannerRepository::userPath(uid_) + QStringLiteral("/timeBlocks/") + id)
             .set(std::move(fields)));
  }

 private:
  QString uid_;
  PlannerRepository repo_;
};

// Probes both services with real requests: the sign-up needs the authentication emulator, the read
// the Firestore one, within 5000 ms. An empty result means both answered; otherwise the text
// carries the exception's message. The probe's account stays signed in, which does no harm because
// the cases sign up their own.
QString emulatorsSilent() {
  try {
    const AuthUser user = backend->signUp();
    (void)wait(backend->db->doc(PlannerRepository::userPath(user.uid)).get(), 5000);
  } catch (const std::exception& error) {
    return QStringLiteral("the emulators do not answer: ") + QString::fromUtf8(error.what());
  }
  return {};
}

}  // namespace

// Live views across sign-in changes on one authentication client.
class CloudLiveViewTest : public QObject {
  Q_OBJECT

 private slots:
  // Both views are opened once, while A is signed in, and are never reopened. The same two
  // subscriptions must then show A's data, B's data after the switch, and an empty value after
  // sign-out.
  void liveViewsFollowTheSignedInUser() {
    // B's data, written while B is signed in; then A signs up and is signed in.
    const AuthUser b = backend->signUp();
    // One repository serves both users. It is built while B is signed in, yet must write A's block
    // and note under A after the next sign-up, so it has to follow the current user rather than
    // remember the first.
    PlannerRepository repo(backend->auth, backend->db);
    const DateTime day = at(2026, 3, 9);
    // 9 March 2026 is a Monday, so the same date serves as the watched day and as the start of the
    // week.
    const DateTime week = at(2026, 3, 9);
    wait(repo.createTimeBlock(
        vt::TimeBlockFields{"B block", "growth", 1, at(2026, 3, 9, 9), at(2026, 3, 9, 10)}));
    wait(repo.saveWeeklyTemplateField("dontForget", "B note", week));
    const AuthUser a = backend->signUp();
    wait(repo.createTimeBlock(
        vt::TimeBlockFields{"A block", "growth", 1, at(2026, 3, 9, 11), at(2026, 3, 9, 12)}));
    wait(repo.saveWeeklyTemplateField("dontForget", "A note", week));

    // The one-day range covers B's block at 9:00, A's at 11:00 and the late one at 13:00. A block
    // missing from the view is therefore missing because of its user, not its time.
    StreamRecorder<TimeBlockList> blocks(repo.watchTimeBlocksForRange(day, day.addCalendarDays(1)));
    StreamRecorder<Json> weekly(repo.watchWeeklyTemplate(week));
    QVERIFY(
        blocks.waitForLatest([](const auto& l) { return titles(l) == QStringList{"A block"}; }));
    QVERIFY(
        weekly.waitForLatest([](const Json& r) { return r.value("dontForget", "") == "A note"; }));

    (void)wait(backend->auth->signInWithEmailAndPassword(b.email, kPassword));
    // Values recorded up to here may rightly be A's, so the loops below start at these counts.
    // With two values recorded at this point, checking begins at index 2, the third value.
    const std::size_t blocksAtSwitch = blocks.values().size();
    const std::size_t weeklyAtSwitch = weekly.values().size();
    QVERIFY(
        blocks.waitForLatest([](const auto& l) { return titles(l) == QStringList{"B block"}; }));
    QVERIFY(
        weekly.waitForLatest([](const Json& r) { return r.value("dontForget", "") == "B note"; }));

    // A's documents change after the switch (another device of A): nothing of A arrives.
    const QString aBlocks = PlannerRepository::userPath(a.uid) + QStringLiteral("/timeBlocks/late");
    // Falls inside the watched range and has a title starting with "A", so a listener still
    // attached to A's data would deliver it and the loop below would catch it.
    ValueMap late{{"title", "A later"},
                  {"startAt", at(2026, 3, 9, 13).toUtc().toIso8601String()},
                  {"startAtMs", at(2026, 3, 9, 13).millisecondsSinceEpoch()}};
    // Written through the database client with A's uid in the path, because the repository would
    // now write for B.
    wait(backend->db->doc(aBlocks).set(std::move(late)));
    ValueMap laterNote{{"dontForget", "A changed"}};
    wait(backend->db
             ->doc(PlannerRepository::userPath(a.uid) + QStringLiteral("/weeklyTemplates/") +
                   vt::PlannerDateUtils::dateKey(week))
             .set(std::move(laterNote), vt::firestore::SetMode::merge));
    // The absence of a value cannot be waited for with a condition, so the event loop runs for a
    // fixed time in which a stray update could arrive. Without this pause the loops could pass
    // before such an update was delivered.
    vt::test::spin(800);
    for (std::size_t i = blocksAtSwitch; i < blocks.values().size(); ++i) {
      for (const auto& block : blocks.values()[i]) {
        QVERIFY2(!block.title.startsWith(QLatin1Char('A')), qPrintable(block.title));
      }
    }
    // Stricter than the block check: every weekly value since the switch must hold B's note, so an
    // empty one fails here, whereas an empty block list passes above.
    for (std::size_t i = weeklyAtSwitch; i < weekly.values().size(); ++i) {
      QCOMPARE(weekly.values()[i].value("dontForget", ""), std::string("B note"));
    }

    // Signed out: one empty value each.
    wait(backend->auth->signOut());
    // The latest values were B's until now, so these waits succeed only if each view delivers a
    // new, empty value; falling silent is not enough.
    QVERIFY(blocks.waitForLatest([](const auto& l) { return l.empty(); }));
    QVERIFY(weekly.waitForLatest([](const Json& r) { return r.empty(); }));
    // Checked last because the recorder keeps an error once it has come, so this covers the whole
    // run, including both user changes.
    QVERIFY2(!blocks.failed(), qPrintable(blocks.errorText()));
    QVERIFY2(!weekly.failed(), qPrintable(weekly.errorText()));
  }
};

// The order matters: the application object must exist before any wait runs the event loop, and
// the variables are checked before the backend is built from them. The backend outlives both test
// objects, which reach it through the global pointer.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QString missing =
      vt::test::unsetVariable({"FIREBASE_AUTH_EMULATOR_HOST", "FIRESTORE_EMULATOR_HOST"});
  if (!missing.isEmpty()) return vt::test::withoutService(missing);
  EmulatorBackend emulators;
  backend = &emulators;
  if (const QString silent = emulatorsSilent(); !silent.isEmpty()) {
    return vt::test::withoutService(silent);
  }
  int failures = 0;
  {
    // The factory builds a new store, and with it a new account, each time the contract calls it,
    // so no data carries over between stores. The traits tell the shared contract which behaviour
    // to expect from this one.
    vt::test::PlannerRepositoryContract contract(
        [] { return std::make_unique<CloudContractStore>(); },
        vt::test::ContractTraits{.settingsMergedOnSave = true,
                                 .templateCreatedAtKept = false,
                                 .unknownCycleSavesCreateNothing = false,
                                 .mapKeyOrderKept = false});
    failures += QTest::qExec(&contract, argc, argv);
  }
  {
    CloudLiveViewTest live;
    failures += QTest::qExec(&live, argc, argv);
  }
  // Sum of the failed test functions of both runs, so the process exits with 0 only when neither
  // had a failure.
  return failures;
}

#include "cloud_planner_repository_test.moc"
