#include "tests/composition/composition_fakes.h"

#include "core/external_sync/external_sync_payload_mapper.h"
#include "data/repositories/planner_repository_interface.h"
#include "platform/errors/error.h"

#include <QCoroTimer>

#include <chrono>

namespace vt::test {

void FakeSyncService::pushToFirestore(const QString& collection, const Json& fields,
                                      const QString& docId, const QString& uid) {
  handOvers_.push_back({QStringLiteral("push"), collection, docId, uid, fields});
}

QCoro::Task<void> FakeSyncService::pushToFirestoreNow(Json fields, QString blockId, QString uid) {
  // Recorded before the hold, so a test can see the hand-over while the write is still pending.
  handOvers_.push_back(
      {QStringLiteral("pushNow"), QStringLiteral("timeBlocks"), blockId, uid, std::move(fields)});
  running_ = true;
  while (held_) co_await QCoro::sleepFor(std::chrono::milliseconds(5));
  // Cleared before a failure is thrown, so a failed write does not look as if it were still
  // running.
  running_ = false;
  // Read after the hold ends, so a failure requested while the write is held still hits it. The
  // exchange empties the request, and the following write succeeds.
  if (failNext_) {
    const QString message = *std::exchange(failNext_, std::nullopt);
    throw Error(message);
  }
}

void FakeSyncService::pushUserDocToFirestore(const Json& fields, const QString& uid) {
  handOvers_.push_back({QStringLiteral("userDoc"), QStringLiteral("users"), uid, uid, fields});
}

QCoro::Task<bool> FakeCalendarAdapter::connect() { co_return true; }

QCoro::Task<bool> FakeCalendarAdapter::syncTimeBlock(PlannerTimeBlock block,
                                                     PlannerRepositoryInterface& repository) {
  exported_.push_back(block);
  // Taking the error out while rethrowing it limits the failure to one export.
  if (failNext_) std::rethrow_exception(std::exchange(failNext_, nullptr));
  // A deleted block reports true whether or not there was an event to clear.
  if (block.status == QLatin1String("deleted")) {
    if (block.externalEventId) {
      auto clear =
          repository.updateTimeBlockExternalSync(block.blockId, std::nullopt, std::nullopt);
      co_await std::move(clear);
    }
    co_return true;
  }
  const auto& mapper = ExternalSyncPayloadMapper::instance();
  const QString hash = mapper.computePayloadHash(mapper.mapTimeBlockToDraft(block));
  // Exporting block "b1" first stores "event-b1" with its hash and returns true. Exporting it
  // again with those two stored values and unchanged content returns false and writes nothing. A
  // matching hash without an event id still exports.
  if (block.syncHash == hash && block.externalEventId) co_return false;
  auto store = repository.updateTimeBlockExternalSync(
      block.blockId, QStringLiteral("event-") + block.blockId, hash);
  co_await std::move(store);
  co_return true;
}

// Counts one save per snapshot by its sign-in flag, so snapshots saved with any other flag value
// are left out.
int FakeHomeWidgetBridge::snapshotsWritten() const {
  int count = 0;
  for (const auto& save : saves_) {
    if (save.key == QLatin1String("is_signed_in") && save.value == QStringLiteral("true")) ++count;
  }
  return count;
}

std::optional<QString> FakeHomeWidgetBridge::lastTodayBlocks() const {
  // Searches from the newest save backwards. The result is also none when the newest save of this
  // key had no value.
  for (auto it = saves_.rbegin(); it != saves_.rend(); ++it) {
    if (it->key == QLatin1String("today_blocks")) return it->value;
  }
  return std::nullopt;
}

QCoro::Task<> FakeHomeWidgetBridge::saveWidgetData(QString key, std::optional<QString> value) {
  // Thrown before recording, so a failed save leaves no entry.
  if (failSaves_) throw Error(QStringLiteral("no tile host"));
  saves_.push_back({std::move(key), std::move(value)});
  co_return;
}

QCoro::Task<> FakeHomeWidgetBridge::updateWidget(QString, QString) {
  ++redraws_;
  co_return;
}

QCoro::Task<std::optional<QString>> FakeHomeWidgetBridge::initiallyLaunchedFromHomeWidget() {
  co_return std::nullopt;
}

Stream<std::optional<QString>> FakeHomeWidgetBridge::widgetClicked() {
  return Stream<std::optional<QString>>::empty();
}

// Publishes on every call, even for the same uid, which lets a test announce new claims for the
// current user. User and claims are set before the event, so a listener reading them sees the new
// ones.
void FakeTokenAuth::signIn(const QString& uid, const QString& email, Json claims) {
  firebase::AuthUser user;
  user.uid = uid;
  user.email = email;
  user_ = user;
  claims_ = std::move(claims);
  tokens_.add(user_);
}

// Publishes even when nobody was signed in, and drops the claims with the user.
void FakeTokenAuth::signOutNow() {
  user_.reset();
  claims_ = Json::object();
  tokens_.add(std::nullopt);
}

namespace {
[[noreturn]] void notOffered() { throw Error(QStringLiteral("not offered by the fake")); }
}  // namespace

QCoro::Task<firebase::UserCredential> FakeTokenAuth::createUserWithEmailAndPassword(QString,
                                                                                    QString) {
  notOffered();
  co_return firebase::UserCredential{};
}
QCoro::Task<firebase::UserCredential> FakeTokenAuth::signInWithEmailAndPassword(QString, QString) {
  notOffered();
  co_return firebase::UserCredential{};
}
QCoro::Task<firebase::UserCredential> FakeTokenAuth::signInWithCustomToken(QString) {
  notOffered();
  co_return firebase::UserCredential{};
}
QCoro::Task<firebase::UserCredential> FakeTokenAuth::reauthenticateWithCredential(
    firebase::EmailAuthCredential) {
  notOffered();
  co_return firebase::UserCredential{};
}
QCoro::Task<> FakeTokenAuth::updatePassword(QString) {
  notOffered();
  co_return;
}
QCoro::Task<QString> FakeTokenAuth::getIdToken(bool) {
  notOffered();
  co_return QString();
}
QCoro::Task<firebase::IdTokenResult> FakeTokenAuth::getIdTokenResult(bool) {
  // Answered on a later turn, as a real token read is.
  co_await QCoro::sleepFor(std::chrono::milliseconds(1));
  // Checked after the pause, so a sign-out or a failure switched on meanwhile makes the read fail,
  // and claims changed meanwhile are the ones returned.
  if (failTokenResults_ || !user_) throw Error(QStringLiteral("token unavailable"));
  firebase::IdTokenResult result;
  result.claims = claims_;
  co_return result;
}
QCoro::Task<> FakeTokenAuth::signOut() {
  signOutNow();
  co_return;
}

}  // namespace vt::test
