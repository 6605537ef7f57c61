#pragma once

#include "core/external_sync/google_sign_in.h"
#include "data/local/app_database.h"
#include "tests/calendar/fake_calendar_server.h"
#include "tests/calendar/fake_google_sign_in.h"
#include "tests/composition/composition_fixture.h"

#include <memory>
#include <vector>

namespace vt::test {

// The composed app state (Composition, clock fixed at 2026-03-09 10:00 local, cloud client
// started) whose calendar adapters are real ones over the fake calendar server. They sign in
// through `signInClient`: the fake Google sign-in `google` unless a test puts the desktop's
// client (which has no native side) there. `signInUser` signs in a local-first app user.
// UI thread only.
class IntegrationsRig {
 public:
  IntegrationsRig();
  ~IntegrationsRig();

  static constexpr const char* kUid = "userA";
  static constexpr const char* kEmail = "a@vantrel.test";

  void signInUser();
  void signInDemo();
  // The Google account already connected for the user: signed in, linked, switch on.
  void connectGoogle();
  // A block today (2026-03-09) at `hour` through the composed repository; returns its id.
  QString createBlock(const QString& title, int hour, int dayOffset = 0);
  [[nodiscard]] LocalTimeBlock row(const QString& id);
  void enqueue(const QString& id);

  [[nodiscard]] bool connectedPref();
  [[nodiscard]] bool reconnectPref();
  [[nodiscard]] bool connectedState();
  [[nodiscard]] bool reconnectState();

  FakeCalendarServer server;
  std::shared_ptr<FakeGoogleSignIn> google = std::make_shared<FakeGoogleSignIn>();
  std::shared_ptr<GoogleSignInInterface> signInClient = google;
  std::unique_ptr<Composition> c;
};

}  // namespace vt::test
