/*
 * Holds the signed-in session in memory, obtains its tokens over REST and mirrors it to a token
 * store. Sign-ins end in completeSignIn, which looks up the account, installs the session, informs
 * both streams and waits for the store; start() restores a saved session without an ID token,
 * which a refresh then obtains. Installing or ending a session raises nextSessionId_, so a
 * suspended refresh can tell that its session is gone. One refresh and one store writer run at a
 * time: later callers join the refresh, and later changes make the writer go round again.
 */
#include "platform/firebase/auth/rest_firebase_auth.h"

#include "platform/async/task.h"
#include "platform/async/thread_check.h"
#include "platform/firebase/auth/auth_error_mapping.h"
#include "platform/firebase/auth/firebase_auth_exception.h"
#include "platform/firebase/auth/id_token_decoder.h"
#include "platform/logging/log.h"

#include <QCoro/QCoroSignal>
#include <QDateTime>

#include <algorithm>
#include <limits>

namespace vt::firebase {
namespace {

// Between two ahead-of-time refreshes, and before retrying one that failed for a passing reason.
constexpr qint64 kMinRefreshGapMs = 1000;
constexpr qint64 kRetryDelayMs = 30 * 1000;
// QTimer takes its delay as an int, about 24.8 days at most. A longer wait is cut to this, and
// proactiveRefresh sets the timer again when it fires early.
constexpr qint64 kMaxTimerMs = std::numeric_limits<int>::max();

// parseStored drops a value with another version, so raising this number discards the sessions
// already saved.
constexpr int kStoredVersion = 1;

// An absent key and a value of another type both read as empty, so callers need just isEmpty() to
// reject a bad answer.
QString text(const Json& json, const char* key) {
  const auto it = json.find(key);
  if (it == json.end() || !it->is_string()) return {};
  return QString::fromStdString(it->get<std::string>());
}

// The service's millisecond texts ("1700000000000") and plain numbers.
std::optional<QDateTime> msTime(const Json& json, const char* key) {
  const auto it = json.find(key);
  if (it == json.end()) return std::nullopt;
  bool ok = false;
  qint64 ms = 0;
  if (it->is_string()) {
    ms = QString::fromStdString(it->get<std::string>()).toLongLong(&ok);
  } else if (it->is_number_integer()) {
    ms = it->get<qint64>();
    ok = true;
  }
  // Text that is no whole number, a fractional number or another type counts as no time, not as
  // 1970.
  if (!ok) return std::nullopt;
  return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

FirebaseAuthException noCurrentUser() {
  return FirebaseAuthException("no-current-user", QStringLiteral("No user is signed in."));
}

FirebaseAuthException malformedAnswer() {
  return FirebaseAuthException("internal-error",
                               QStringLiteral("The authentication service's answer lacks its "
                                              "tokens."));
}

// Reads the service's account record and, through userFromStored, the saved user as well, so the
// key names here must match those userToJson writes. Missing fields become empty, false or no
// time.
AuthUser userFromRecord(const Json& record) {
  AuthUser user;
  user.uid = text(record, "localId");
  user.email = text(record, "email");
  user.displayName = text(record, "displayName");
  const auto verified = record.find("emailVerified");
  user.emailVerified = verified != record.end() && verified->is_boolean() && verified->get<bool>();
  const auto providers = record.find("providerUserInfo");
  if (providers != record.end() && providers->is_array()) {
    for (const auto& provider : *providers) {
      // An entry that is not an object has no such key and yields an empty id, which is skipped.
      const QString id = text(provider, "providerId");
      if (!id.isEmpty() && !user.providerIds.contains(id)) user.providerIds << id;
    }
  }
  user.creationTime = msTime(record, "createdAt");
  user.lastSignInTime = msTime(record, "lastLoginAt");
  return user;
}

Json userToJson(const AuthUser& user) {
  Json providers = Json::array();
  for (const auto& id : user.providerIds) providers.push_back(id.toStdString());
  Json json = Json::object();
  json["localId"] = user.uid.toStdString();
  json["email"] = user.email.toStdString();
  json["displayName"] = user.displayName.toStdString();
  json["emailVerified"] = user.emailVerified;
  json["providerIds"] = providers;
  if (user.creationTime) json["createdAt"] = user.creationTime->toMSecsSinceEpoch();
  if (user.lastSignInTime) json["lastLoginAt"] = user.lastSignInTime->toMSecsSinceEpoch();
  return json;
}

// A saved user lists plain ids under "providerIds" and has no "providerUserInfo", so the list is
// still empty when the ids are added.
AuthUser userFromStored(const Json& json) {
  AuthUser user = userFromRecord(json);
  const auto providers = json.find("providerIds");
  if (providers != json.end() && providers->is_array()) {
    for (const auto& id : *providers) {
      if (id.is_string()) user.providerIds << QString::fromStdString(id.get<std::string>());
    }
  }
  return user;
}

// The ID token and its expiry are not saved; an empty idToken makes refreshDue() true after a
// restore.
struct StoredSession {
  AuthUser user;
  QString refreshToken;
};

// The session a stored value holds, or none when the value is damaged in any way.
std::optional<StoredSession> parseStored(const QByteArray& saved) {
  try {
    const Json json =
        Json::parse(saved.constData(), saved.constData() + saved.size(), nullptr, false);
    if (!json.is_object()) return std::nullopt;
    const auto version = json.find("version");
    if (version == json.end() || !version->is_number_integer() ||
        version->get<std::int64_t>() != kStoredVersion) {
      return std::nullopt;
    }
    const QString refreshToken = text(json, "refreshToken");
    const auto user = json.find("user");
    // Without a refresh token the session could never get an ID token, and without a uid later
    // answers could not be matched to it.
    if (refreshToken.isEmpty() || user == json.end() || !user->is_object() ||
        text(*user, "localId").isEmpty()) {
      return std::nullopt;
    }
    return StoredSession{userFromStored(*user), refreshToken};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

// api_ is built from values in config_, so the class must declare config_ before api_: members are
// initialised in declaration order.
RestFirebaseAuth::RestFirebaseAuth(Config config, QObject* parent)
    : QObject(parent),
      config_(std::move(config)),
      api_(&network_, config_.apiKey, config_.emulatorHost, config_.requestTimeoutMs) {
  refreshTimer_.setSingleShot(true);
  connect(&refreshTimer_, &QTimer::timeout, this, [this]() { spawn(proactiveRefresh()); });
}

RestFirebaseAuth::~RestFirebaseAuth() {
  authState_.close();
  idTokenState_.close();
}

QString RestFirebaseAuth::emulatorHostFromEnvironment() {
  return qEnvironmentVariable("FIREBASE_AUTH_EMULATOR_HOST").trimmed();
}

// Expiry times are compared with this value, so a configured clock must count milliseconds since
// the epoch.
qint64 RestFirebaseAuth::now() const {
  return config_.clock ? config_.clock() : QDateTime::currentMSecsSinceEpoch();
}

// With expiresAtMs 3,600,000 and a margin of 300,000, the token is due from 3,300,000 on, that
// moment included.
bool RestFirebaseAuth::refreshDue() const {
  return session_ &&
         (session_->idToken.isEmpty() || session_->expiresAtMs - config_.refreshMarginMs <= now());
}

QCoro::Task<> RestFirebaseAuth::start() {
  VT_ASSERT_UI_THREAD();
  // A second call returns at once, even while the first is still loading.
  if (started_) co_return;
  started_ = true;
  // installSession raises this counter, so an unchanged value after the load shows that no session
  // was installed meanwhile.
  const quint64 before = nextSessionId_;
  std::optional<QByteArray> saved;
  try {
    saved = co_await config_.tokenStore->load();
  } catch (const std::exception& e) {
    log::debug(QStringLiteral("FirebaseAuth: saved session unreadable: ") +
               QString::fromUtf8(e.what()));
  }
  // A sign-in or sign-out that finished meanwhile wins over the saved session.
  if (saved && nextSessionId_ == before) {
    std::optional<StoredSession> stored = parseStored(*saved);
    if (stored) {
      Session session;
      session.user = std::move(stored->user);
      session.refreshToken = stored->refreshToken;
      // Not persisted, since the store already holds this very session.
      installSession(std::move(session), false);
    } else {
      log::debug(QStringLiteral("FirebaseAuth: saved session unreadable; it is dropped"));
      // There is no session at this point, so the writer clears the damaged value from the store.
      schedulePersist();
    }
  }
  // Runs even when nothing was restored: listeners need a first state, and "nobody" is one.
  emitChanges();
  scheduleRefresh(0);
}

std::optional<AuthUser> RestFirebaseAuth::currentUser() const {
  if (!session_) return std::nullopt;
  return session_->user;
}

Stream<std::optional<AuthUser>> RestFirebaseAuth::authStateChanges() const {
  VT_ASSERT_UI_THREAD();
  return authState_.stream();
}

Stream<std::optional<AuthUser>> RestFirebaseAuth::idTokenChanges() const {
  VT_ASSERT_UI_THREAD();
  return idTokenState_.stream();
}

QCoro::Task<UserCredential> RestFirebaseAuth::createUserWithEmailAndPassword(QString email,
                                                                             QString password) {
  VT_ASSERT_UI_THREAD();
  Json body = Json::object();
  body["email"] = email.toStdString();
  body["password"] = password.toStdString();
  // Asks for the refresh token and lifetime that completeSignIn insists on.
  body["returnSecureToken"] = true;
  Json response = co_await api_.accounts(QStringLiteral("signUp"), std::move(body));
  co_return co_await completeSignIn(std::move(response), QStringLiteral("password"), true);
}

QCoro::Task<UserCredential> RestFirebaseAuth::signInWithEmailAndPassword(QString email,
                                                                         QString password) {
  VT_ASSERT_UI_THREAD();
  Json body = Json::object();
  body["email"] = email.toStdString();
  body["password"] = password.toStdString();
  body["returnSecureToken"] = true;
  Json response = co_await api_.accounts(QStringLiteral("signInWithPassword"), std::move(body));
  co_return co_await completeSignIn(std::move(response), QStringLiteral("password"), false);
}

QCoro::Task<UserCredential> RestFirebaseAuth::signInWithCustomToken(QString token) {
  VT_ASSERT_UI_THREAD();
  Json body = Json::object();
  body["token"] = token.toStdString();
  body["returnSecureToken"] = true;
  Json response = co_await api_.accounts(QStringLiteral("signInWithCustomToken"), std::move(body));
  const auto isNew = response.find("isNewUser");
  // Read out before `response` is moved below, which would leave the iterator unusable.
  const bool isNewUser = isNew != response.end() && isNew->is_boolean() && isNew->get<bool>();
  co_return co_await completeSignIn(std::move(response), QStringLiteral("custom"), isNewUser);
}

QCoro::Task<UserCredential> RestFirebaseAuth::reauthenticateWithCredential(
    EmailAuthCredential credential) {
  VT_ASSERT_UI_THREAD();
  if (!session_) throw noCurrentUser();
  // Copied, because session_ can be replaced or emptied while the request runs.
  const QString uid = session_->user.uid;
  Json body = Json::object();
  body["email"] = credential.email.toStdString();
  body["password"] = credential.password.toStdString();
  body["returnSecureToken"] = true;
  Json response = co_await api_.accounts(QStringLiteral("signInWithPassword"), std::move(body));
  // Without this check, an answer arriving after a sign-out would sign the account in again. The
  // uid is compared, not the session id, so a new sign-in to the same account does not fail the
  // call.
  if (!session_ || session_->user.uid != uid) throw noCurrentUser();
  // completeSignIn installs whatever account the answer names, so a mismatch has to stop here or
  // the user would be switched.
  if (text(response, "localId") != uid) {
    throw FirebaseAuthException("user-mismatch",
                                QStringLiteral("The credential belongs to another account than "
                                               "the signed-in user."));
  }
  co_return co_await completeSignIn(std::move(response),
                                    QString::fromLatin1(EmailAuthCredential::kProviderId), false);
}

QCoro::Task<> RestFirebaseAuth::updatePassword(QString newPassword) {
  VT_ASSERT_UI_THREAD();
  if (!session_) throw noCurrentUser();
  const QString uid = session_->user.uid;
  const QString idToken = co_await getIdToken(false);
  Json body = Json::object();
  body["idToken"] = idToken.toStdString();
  body["password"] = newPassword.toStdString();
  body["returnSecureToken"] = true;
  Json response = co_await api_.accounts(QStringLiteral("update"), std::move(body));
  // As in reauthenticateWithCredential, the answer must not revive a session that ended or changed
  // during the request.
  if (!session_ || session_->user.uid != uid) throw noCurrentUser();
  // A password change revokes the older tokens: continue with the ones it returned.
  (void)co_await completeSignIn(std::move(response), QStringLiteral("password"), false);
}

QCoro::Task<QString> RestFirebaseAuth::getIdToken(bool forceRefresh) {
  VT_ASSERT_UI_THREAD();
  if (!session_) throw noCurrentUser();
  if (forceRefresh || refreshDue()) co_await refreshTokens();
  // The wait may have seen the session end or be replaced, so what was checked before it no longer
  // counts.
  if (!session_ || session_->idToken.isEmpty()) throw noCurrentUser();
  co_return QString(session_->idToken);
}

QCoro::Task<IdTokenResult> RestFirebaseAuth::getIdTokenResult(bool forceRefresh) {
  VT_ASSERT_UI_THREAD();
  const QString token = co_await getIdToken(forceRefresh);
  co_return decodeIdToken(token);
}

QCoro::Task<> RestFirebaseAuth::signOut() {
  VT_ASSERT_UI_THREAD();
  refreshTimer_.stop();
  endSession();
  // Throws when the store fails, although the session in memory has already ended by then.
  co_await flushPersist();
}

// The common end of sign-in, re-authentication and password change. Nothing is changed before the
// lookup has succeeded, so a failure up to there leaves the earlier session as it was.
QCoro::Task<UserCredential> RestFirebaseAuth::completeSignIn(Json response, QString providerId,
                                                             bool isNewUser) {
  VT_ASSERT_UI_THREAD();
  Session session;
  session.idToken = text(response, "idToken");
  session.refreshToken = text(response, "refreshToken");
  // The lifetime comes as text in seconds: "3600" gives 3600, while absent or unparsable text
  // gives 0 and is rejected below.
  const qint64 expiresIn = text(response, "expiresIn").toLongLong();
  if (session.idToken.isEmpty() || session.refreshToken.isEmpty() || expiresIn <= 0) {
    throw malformedAnswer();
  }
  // A lifetime of 3600 received at 1,000,000 ms expires at 4,600,000 ms.
  session.expiresAtMs = now() + expiresIn * 1000;
  session.user = co_await lookupUser(session.idToken);
  // Copied before the move; session_ may also belong to someone else by the time the store has
  // finished.
  const AuthUser user = session.user;
  // Must come before emitChanges and scheduleRefresh, which both read session_.
  installSession(std::move(session), true);
  emitChanges();
  scheduleRefresh(0);
  try {
    co_await flushPersist();
  } catch (const std::exception&) {
    // Logged by the store writer; the session holds for this run.
  }
  co_return UserCredential{user, isNewUser, providerId};
}

QCoro::Task<AuthUser> RestFirebaseAuth::lookupUser(QString idToken) {
  VT_ASSERT_UI_THREAD();
  Json body = Json::object();
  body["idToken"] = idToken.toStdString();
  const Json response = co_await api_.accounts(QStringLiteral("lookup"), std::move(body));
  const auto users = response.find("users");
  // An answer without a usable first record is treated as a deleted account, not as a malformed
  // answer.
  if (users == response.end() || !users->is_array() || users->empty() ||
      !users->front().is_object()) {
    throw FirebaseAuthException("user-not-found",
                                QStringLiteral("The signed-in account does not exist."));
  }
  co_return userFromRecord(users->front());
}

QCoro::Task<> RestFirebaseAuth::refreshTokens() {
  VT_ASSERT_UI_THREAD();
  if (refreshing_) {
    // The outcome of the refresh joined here: the signal is queued, and a new refresh may have
    // started before this resumes.
    const std::shared_ptr<std::exception_ptr> outcome = refreshError_;
    co_await qCoro(this, &RestFirebaseAuth::refreshFinished);
    if (*outcome) std::rethrow_exception(*outcome);
    co_return;
  }
  if (!session_) throw noCurrentUser();
  refreshing_ = true;
  // Each refresh gets its own holder. Joined callers keep a pointer to theirs, so a later refresh
  // cannot overwrite the outcome they are about to read.
  refreshError_ = std::make_shared<std::exception_ptr>();
  const quint64 id = session_->id;
  const QString refreshToken = session_->refreshToken;
  bool ended = false;
  try {
    const Json response = co_await api_.refresh(refreshToken);
    const QString idToken = text(response, "id_token");
    const QString nextRefresh = text(response, "refresh_token");
    const qint64 expiresIn = text(response, "expires_in").toLongLong();
    if (idToken.isEmpty() || nextRefresh.isEmpty() || expiresIn <= 0) throw malformedAnswer();
    // If the session changed during the request, the new tokens are discarded rather than given to
    // another session; the refresh still counts as successful.
    if (session_ && session_->id == id) {
      session_->idToken = idToken;
      session_->refreshToken = nextRefresh;
      session_->expiresAtMs = now() + expiresIn * 1000;
      // The account is the same, so authState_ stays silent.
      idTokenState_.add(session_->user);
      // The answer's refresh token replaces the old one and has to reach the store, or the next
      // start would use the outdated one.
      schedulePersist();
    }
  } catch (const FirebaseAuthException& e) {
    *refreshError_ = std::current_exception();
    // Other errors, such as a lost connection, leave the session in place for a later attempt.
    if (endsSession(e.code()) && session_ && session_->id == id) {
      log::debug(QStringLiteral("FirebaseAuth: session ended by the service: [") +
                 QString::fromStdString(e.code()) + QStringLiteral("]"));
      ended = true;
    }
  } catch (...) {
    *refreshError_ = std::current_exception();
  }
  // Done before refreshFinished is emitted, so joined callers resume with the session already
  // gone.
  if (ended) {
    refreshTimer_.stop();
    endSession();
  }
  // Cleared before the signal, or a caller resumed by it would join a refresh that is over.
  refreshing_ = false;
  // Taken before the signal, because a refresh started in response would replace refreshError_.
  const std::exception_ptr error = *refreshError_;
  Q_EMIT refreshFinished();
  if (error) std::rethrow_exception(error);
}

QCoro::Task<> RestFirebaseAuth::proactiveRefresh() {
  VT_ASSERT_UI_THREAD();
  if (!session_) co_return;
  // True when the timer's delay was capped, or when getIdToken renewed the token in the meantime.
  if (!refreshDue()) {
    scheduleRefresh(0);
    co_return;
  }
  bool failed = false;
  try {
    co_await refreshTokens();
  } catch (const FirebaseAuthException& e) {
    failed = true;
    if (session_) {
      log::debug(QStringLiteral("FirebaseAuth: token refresh failed: [") +
                 QString::fromStdString(e.code()) + QStringLiteral("] ") + e.message());
    }
  } catch (const std::exception& e) {
    failed = true;
    log::debug(QStringLiteral("FirebaseAuth: token refresh failed: ") +
               QString::fromUtf8(e.what()));
  }
  // A session that ended during the refresh needs no further timer.
  if (!session_) co_return;
  if (failed) {
    refreshTimer_.start(static_cast<int>(kRetryDelayMs));
  } else {
    // Keeps a lifetime shorter than the margin from causing a tight loop: 60 s with a margin of
    // 300 s gives -240,000 ms, which is raised to 1000.
    scheduleRefresh(kMinRefreshGapMs);
  }
}

// Emits nothing itself; callers follow with emitChanges once session_ is set.
void RestFirebaseAuth::installSession(Session session, bool persist) {
  session.id = ++nextSessionId_;
  session_ = std::move(session);
  if (persist) schedulePersist();
}

void RestFirebaseAuth::endSession() {
  if (session_) {
    // Reset before emitting, so a listener that asks currentUser() already sees nobody.
    session_.reset();
    ++nextSessionId_;
    emitChanges();
  }
  // Also runs when nobody was signed in, which clears any value left in the store.
  schedulePersist();
}

void RestFirebaseAuth::emitChanges() {
  const std::optional<AuthUser> user = currentUser();
  const std::optional<QString> uid = user ? std::optional<QString>(user->uid) : std::nullopt;
  // The outer optional says whether anything was reported yet, the inner one whether a user was. A
  // first "nobody" is thus reported, a repeated one is not; going from uid "a" to "a" reaches
  // idTokenState_ alone.
  if (!lastReportedUid_ || *lastReportedUid_ != uid) {
    lastReportedUid_ = uid;
    authState_.add(user);
  }
  idTokenState_.add(user);
}

void RestFirebaseAuth::scheduleRefresh(qint64 minDelayMs) {
  if (!session_) {
    refreshTimer_.stop();
    return;
  }
  // With 3,600,000 ms left and a margin of 300,000 the timer runs for 3,300,000 ms, 55 minutes. An
  // overdue token gives a negative value, raised to minDelayMs.
  const qint64 delay =
      std::clamp(session_->expiresAtMs - config_.refreshMarginMs - now(), minDelayMs, kMaxTimerMs);
  refreshTimer_.start(static_cast<int>(delay));
}

// While a write is running, setting the flag is enough: the loop makes another pass, and several
// changes during one write share that pass.
void RestFirebaseAuth::schedulePersist() {
  persistDirty_ = true;
  if (!persisting_) spawn(persistLoop());
}

QCoro::Task<> RestFirebaseAuth::persistLoop() {
  VT_ASSERT_UI_THREAD();
  persisting_ = true;
  while (persistDirty_) {
    // Cleared before session_ is read, so a change made during the write sets it again; clearing
    // it afterwards would lose that change.
    persistDirty_ = false;
    std::optional<QByteArray> value;
    if (session_) {
      Json json = Json::object();
      json["version"] = kStoredVersion;
      json["refreshToken"] = session_->refreshToken.toStdString();
      json["user"] = userToJson(session_->user);
      value = QByteArray::fromStdString(json.dump());
    }
    try {
      if (value) {
        co_await config_.tokenStore->save(*value);
      } else {
        co_await config_.tokenStore->clear();
      }
      // A later success wipes an earlier failure, so flushPersist reports the outcome of the
      // latest write.
      persistError_ = nullptr;
    } catch (const std::exception& e) {
      // A failed write is not repeated until another change sets the flag.
      persistError_ = std::current_exception();
      log::debug(QStringLiteral("FirebaseAuth: session store failed: ") +
                 QString::fromUtf8(e.what()));
    }
  }
  // Must precede the signal, because flushPersist tests it again when it resumes.
  persisting_ = false;
  Q_EMIT persistFinished();
}

// Waits in a loop, since another writer may have started before this resumes, then rethrows the
// last write's error, if there is one.
QCoro::Task<> RestFirebaseAuth::flushPersist() {
  VT_ASSERT_UI_THREAD();
  while (persisting_) co_await qCoro(this, &RestFirebaseAuth::persistFinished);
  if (persistError_) std::rethrow_exception(persistError_);
}

}  // namespace vt::firebase
