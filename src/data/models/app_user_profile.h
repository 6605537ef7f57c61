#pragma once

#include "core/utils/date_time.h"
#include "platform/json/json.h"

#include <QString>

namespace vt {

// The fixed shape of a new account's user document as the cloud starter data writes it.
struct AppUserProfile {
  QString uid;
  QString email;
  DateTime createdAt;
  DateTime updatedAt;

  // "uid", "email", "createdAt", "updatedAt" (texts), "seedVersion" (always 1),
  // "totalCyclesCreated" (always 0), in this order.
  [[nodiscard]] Json toMap() const;
};

}  // namespace vt
