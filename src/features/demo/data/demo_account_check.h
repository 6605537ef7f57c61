#pragma once

#include <QCoro/QCoroTask>

#include <memory>

namespace vt {

namespace firebase {
class FirebaseAuth;
}

// The demo test of the migration gate and the sync controller: whether the account signed in to
// `auth` now is a demo account, that is a persona of the table (by e-mail and user id) or one
// whose ID token claims "demoReadOnly" as the boolean true. Unreadable claims count as none;
// false when nobody is signed in. UI thread.
[[nodiscard]] QCoro::Task<bool> isSignedInDemoAccount(std::shared_ptr<firebase::FirebaseAuth> auth);

}  // namespace vt
