#pragma once

#include "features/home/application/home_content.h"
#include "platform/firebase/auth/auth_user.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <optional>

namespace vt::home {

// The home hub's asynchronous actions over what the page gives them, so they are tested without
// widgets. Every part is required. UI thread.

struct SampleFlowParts {
  // The signed-in user as the sign-in state holds it now (none while loading).
  std::function<std::optional<firebase::AuthUser>()> signedInUser;
  // The confirmation that the current account is signed out first: true to go on.
  std::function<QCoro::Task<bool>()> confirmSignOut;
  std::function<QCoro::Task<>()> signOut;
  // Whether the section that started the flow is still on screen.
  std::function<bool()> stillShown;
  // The router's go. It must not depend on the section: the sign-out replaces the page that
  // shows it (the auth gate shows the landing page in its place) before the flow goes on.
  std::function<void(QString location)> go;
};

// Opens a sample routine: a signed-in account that is not a demo account must confirm and is
// signed out first (a refusal, or the section gone before the answer, stops; a failed sign-out
// reaches the caller), and then the flow goes to the sample's demo location in the language
// whatever became of the section; without that sign-out it goes there while the section is still
// shown.
[[nodiscard]] QCoro::Task<> openSample(InspirationSample sample, bool isKo, SampleFlowParts parts);

struct SignOutFlowParts {
  std::function<QCoro::Task<>()> signOut;
  std::function<bool()> stillShown;
  std::function<void(QString location)> go;
  // Shows a transient message bar.
  std::function<void(QString text)> showMessage;
};

// The account menu's sign-out: on success goes to "/" while still shown; on failure shows the
// failure text with the error while still shown. Never fails.
[[nodiscard]] QCoro::Task<> handleSignOut(bool isKo, SignOutFlowParts parts);

}  // namespace vt::home
