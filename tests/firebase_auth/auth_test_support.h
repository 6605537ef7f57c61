#pragma once

#include "platform/firebase/auth/auth_user.h"
#include "platform/json/json.h"

#include <QString>

#include <optional>
#include <vector>

namespace vt::test {

// An unsigned JSON web token with `payload` (what the emulator accepts as a custom token, and
// what the fake server hands out as an ID token).
[[nodiscard]] QString unsignedJwt(const Json& payload);

// "127.0.0.1:<port>" of a loopback port that nobody listens on (a service that is down).
[[nodiscard]] QString closedPortHost();

// Records what a sign-in state stream delivered.
struct StateLog {
  std::vector<std::optional<firebase::AuthUser>> events;

  [[nodiscard]] QString lastUid() const {
    if (events.empty() || !events.back()) return {};
    return events.back()->uid;
  }
};

}  // namespace vt::test
