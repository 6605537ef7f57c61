/*
 * Keeps a local-first flag per user in the shared preferences. Reading and writing build the same
 * key, "is_local_first_user_u1" for uid u1, and a user without an entry counts as false.
 */
#include "data/repositories/local_first.h"

#include "platform/prefs/shared_preferences.h"

namespace vt {

QString localFirstKeyForUid(const QString& uid) {
  return QStringLiteral("is_local_first_user_") + uid;
}

bool isUserLocalFirst(const SharedPreferences& prefs, const QString& uid) {
  return prefs.getBool(localFirstKeyForUid(uid)).value_or(false);
}

QCoro::Task<> setUserLocalFirst(SharedPreferences& prefs, QString uid) {
  co_await prefs.setBool(localFirstKeyForUid(uid), true);
}

}  // namespace vt
