/*
 * Tells the engine's parts whether a run may still write and whether the mirror runs for a user,
 * and reads and stores the resume tokens. Both checks look at the auth client, the preferences or
 * the session fields afresh at each call, so an answer obtained before a suspension says nothing
 * about the time after it. Tokens are read in a transaction of their own but stored in the
 * caller's.
 */
#include "data/services/sync_run_context.h"

#include "core/utils/clock.h"
#include "data/local/app_database.h"
#include "data/local/sync_resume_points.h"
#include "platform/errors/error.h"
#include "platform/firebase/auth/firebase_auth.h"
#include "platform/logging/log.h"
#include "platform/prefs/shared_preferences.h"

namespace vt {

namespace {
constexpr const char* kOwnerKey = "current_db_owner_uid";
}  // namespace

SyncRunContext::SyncRunContext(std::shared_ptr<AppDatabase> database,
                               std::shared_ptr<firestore::Firestore> firestoreClient,
                               std::shared_ptr<firebase::FirebaseAuth> authClient,
                               std::shared_ptr<SharedPreferences> preferences)
    : db(std::move(database)),
      firestore(std::move(firestoreClient)),
      auth(std::move(authClient)),
      prefs(std::move(preferences)) {}

bool SyncRunContext::runMayWrite(const QString& uid) const {
  // Without an auth client nobody counts as signed in and the run may not write, whereas a missing
  // preference store only drops the owner check.
  const auto user = auth ? auth->currentUser() : std::nullopt;
  if (!user || user->uid != uid) return false;
  if (!prefs) return true;
  return prefs->getString(QString::fromLatin1(kOwnerKey)) == uid;
}

bool SyncRunContext::isActiveForUid(const QString& uid) const {
  return active && activeUid && *activeUid == uid;
}

QString SyncRunContext::userPath(const QString& uid) { return QStringLiteral("users/") + uid; }

QString SyncRunContext::collectionPath(const QString& uid, sync::Collection collection) {
  return userPath(uid) + QLatin1Char('/') + QLatin1String(sync::collectionName(collection));
}

QString SyncRunContext::nowText() { return Clock::nowUtc().toIso8601String(); }

QString SyncRunContext::errorText(const std::exception_ptr& error) { return describeError(error); }

QCoro::Task<std::vector<std::string>> SyncRunContext::readResumeTokens(QString uid) const {
  auto read = [uid](sql::Transaction& tx) {
    std::vector<std::string> tokens;
    for (sync::Collection collection : sync::kAllCollections) {
      // A missing token still takes its place as an empty string, since callers match tokens to
      // collections by position alone.
      tokens.push_back(
          SyncResumePoints::token(tx, uid, QLatin1String(sync::collectionName(collection)))
              .value_or(std::string()));
    }
    return tokens;
  };
  auto pending = db->transaction(std::move(read));
  co_return co_await std::move(pending);
}

bool SyncRunContext::storeResumeToken(sql::Transaction& tx, const QString& uid,
                                      const QString& collection, const std::string& token) {
  // The exception must end here: leaving this function, it would reach the caller's transaction,
  // whose rows are to be kept even without the new point.
  try {
    SyncResumePoints::setToken(tx, uid, collection, token);
    return true;
  } catch (const std::exception& error) {
    log::debug(QStringLiteral("SyncService: storing the resume point failed for ") +
               userPath(uid) + QLatin1Char('/') + collection + QStringLiteral(": ") +
               QString::fromUtf8(error.what()));
    return false;
  }
}

}  // namespace vt
