#pragma once

#include "platform/firebase/auth/auth_user.h"
#include "platform/firebase/firestore/firestore.h"

#include <QCoro/QCoroTask>

#include <memory>

namespace vt {

// Writes a signed-in account's cloud starter data once: the profile fields of "users/{uid}"
// ("seedVersion" 1), the first cycle "cycle_1" ("active", from local midnight of the calendar
// date that now has in UTC, for 90 calendar days) with its 13 week documents, and one starter
// block "starter_" + the local date-time text of its start (09:00 to 09:30 local on that date,
// local texts without millisecond fields). All sixteen merge writes go into one batch, so either
// all of them land or none.
//
// Thread: the UI thread. Lifetime: holds the database client by shared ownership. Non-copyable.
class PlannerSeedRepository {
 public:
  explicit PlannerSeedRepository(std::shared_ptr<firestore::Firestore> firestore);
  PlannerSeedRepository(const PlannerSeedRepository&) = delete;
  PlannerSeedRepository& operator=(const PlannerSeedRepository&) = delete;

  // Reads the user document and writes nothing when its "seedVersion" is 1 or more (a missing
  // document, field or null counts as 0). A text "createdAt" of the existing document is kept;
  // the user's e-mail is written as it is (empty when the account has none). Fails with
  // TypeError when "seedVersion" is present but not an integer or "createdAt" present but not a
  // text, and with the cloud's failures; nothing is written then.
  [[nodiscard]] QCoro::Task<> ensureInitialData(firebase::AuthUser user);

  static constexpr int kSeedVersion = 1;

 private:
  std::shared_ptr<firestore::Firestore> db_;
};

}  // namespace vt
