#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace vt {

class SharedPreferences;

// The per-user local-first flag: a preference that, once true, gives the account the local
// store with the cloud mirror. Nothing sets it back to false; the reset for a new database owner
// removes it. UI thread.

// "is_local_first_user_" + uid.
[[nodiscard]] QString localFirstKeyForUid(const QString& uid);

// The stored flag; false when absent.
[[nodiscard]] bool isUserLocalFirst(const SharedPreferences& prefs, const QString& uid);

// Stores true; completes when the store has written it (its write failure passes on). Does not
// rebuild the repository provider by itself.
[[nodiscard]] QCoro::Task<> setUserLocalFirst(SharedPreferences& prefs, QString uid);

}  // namespace vt
