#pragma once

#include "platform/firebase/auth/firebase_auth.h"
#include "platform/firebase/firestore/firestore.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <memory>

namespace vt {

class SharedPreferences;

// The start-up's one-time repair of the signed-in user's cloud time blocks
// (PlannerRepository::migrateTimeBlocksStartAtMs), remembered per user and device in the
// preference "timeblock_startatms_migration_complete_" + user id.
class StartAtMsMigration {
 public:
  StartAtMsMigration() = delete;

  // Does nothing while nobody is signed in or when the user's preference is true. Otherwise runs
  // the repair on a cloud store of its own and then sets the preference to true. A failure (of
  // the repair or of storing the preference) is logged as "timeBlock migration skipped: " + the
  // error's text; after a failed repair the preference stays unset, so the next start runs it
  // again (documents repaired before the failure are skipped then). The task itself never fails.
  // Meant to be started without waiting (vt::spawn); holds what it uses.
  [[nodiscard]] static QCoro::Task<> runOnce(std::shared_ptr<firebase::FirebaseAuth> auth,
                                             std::shared_ptr<firestore::Firestore> firestore,
                                             std::shared_ptr<SharedPreferences> prefs);

  [[nodiscard]] static QString preferenceKey(const QString& uid);

  static constexpr const char* kPreferencePrefix = "timeblock_startatms_migration_complete_";
};

}  // namespace vt
