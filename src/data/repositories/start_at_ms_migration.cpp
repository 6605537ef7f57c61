/*
 * Wraps a cloud repair in a per-user flag that is tested before the work and set only after it has
 * succeeded.
 */
#include "data/repositories/start_at_ms_migration.h"

#include "data/repositories/planner_repository.h"
#include "platform/errors/error.h"
#include "platform/logging/log.h"
#include "platform/prefs/shared_preferences.h"

namespace vt {

QString StartAtMsMigration::preferenceKey(const QString& uid) {
  return QString::fromLatin1(kPreferencePrefix) + uid;
}

QCoro::Task<> StartAtMsMigration::runOnce(std::shared_ptr<firebase::FirebaseAuth> auth,
                                          std::shared_ptr<firestore::Firestore> firestore,
                                          std::shared_ptr<SharedPreferences> prefs) {
  const std::optional<firebase::AuthUser> user = auth->currentUser();
  if (!user) co_return;
  // Built before any wait, so the flag is stored for the user who was signed in at the start, even
  // if the account changes meanwhile.
  const QString key = preferenceKey(user->uid);
  if (prefs->getBool(key).value_or(false)) co_return;
  try {
    // Lives in the coroutine's frame and thereby outlasts the task awaited next.
    PlannerRepository repository(auth, firestore);
    co_await repository.migrateTimeBlocksStartAtMs();
    co_await prefs->setBool(key, true);
  } catch (...) {
    log::debug(QStringLiteral("timeBlock migration skipped: ") +
               describeError(std::current_exception()));
  }
}

}  // namespace vt
