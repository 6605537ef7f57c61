/*
 * Writes a new account's profile as a JSON object, with seedVersion and totalCyclesCreated fixed
 * here rather than taken from fields.
 */
#include "data/models/app_user_profile.h"

namespace vt {

Json AppUserProfile::toMap() const {
  Json m = Json::object();
  m["uid"] = uid.toStdString();
  m["email"] = email.toStdString();
  m["createdAt"] = createdAt.toIso8601String().toStdString();
  m["updatedAt"] = updatedAt.toIso8601String().toStdString();
  m["seedVersion"] = 1;
  m["totalCyclesCreated"] = 0;
  return m;
}

}  // namespace vt
