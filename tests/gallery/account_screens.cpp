// The account screens in the gallery: the settings page of an e-mail account, and the
// pending-deletion screen with a scheduled request and its dates.
#include "tests/gallery/gallery.h"

#include "features/account/application/account_profile.h"
#include "features/account/application/deletion_request.h"
#include "features/account/presentation/account_settings_page.h"
#include "features/account/presentation/pending_deletion_screen.h"
#include "platform/state/provider_container.h"

#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <vector>

using vt::gallery::Fixture;

namespace {

// Replaces the deletion request provider with a stream built from one fixed value, so the screen
// shows the same request on each run, whoever is signed in.
std::vector<vt::Override> scheduledRequest() {
  vt::DeletionRequestState request;
  request.status = QStringLiteral("pending");
  // Both parse results are dereferenced without a check, so these literals must stay valid dates.
  // Cancelling ends at 23:59:59 on the 17th, nine hours and one second before the deletion at
  // 09:00 on the 18th.
  request.scheduledDeleteAt = *vt::DateTime::tryParse(QStringLiteral("2026-03-18T09:00:00Z"));
  request.canCancelUntil = *vt::DateTime::tryParse(QStringLiteral("2026-03-17T23:59:59Z"));
  std::vector<vt::Override> overrides;
  // The request is captured by value because the callback can run after this function has
  // returned.
  overrides.push_back(vt::deletionRequestProvider.overrideWith([request](vt::Ref&) {
    return vt::Stream<std::optional<vt::DeletionRequestState>>::value(request);
  }));
  return overrides;
}

}  // namespace

VT_GALLERY_SCREEN_WITH(
    "pending_deletion", "scheduled",
    [](Fixture& f) { return new vt::PendingDeletionScreen(f.container); }, scheduledRequest);

namespace {

std::vector<vt::Override> profile() {
  std::vector<vt::Override> overrides;
  overrides.push_back(
      vt::accountProfileProvider.overrideWith([](vt::Ref) -> QCoro::Task<vt::AccountProfileData> {
        vt::AccountProfileData data;
        data.email = QStringLiteral("minji@example.com");
        data.displayName = QStringLiteral("Minji");
        // The only sign-in provider listed is the password one, which makes this an e-mail
        // account.
        data.providerIds = {QStringLiteral("password")};
        data.createdAt = QStringLiteral("2025-11-02T09:00:00Z");
        co_return data;
      }));
  return overrides;
}

}  // namespace

VT_GALLERY_SCREEN_WITH(
    "account", "password",
    [](Fixture& f) {
      auto* page = new vt::AccountSettingsPage(f.container);
      return page;
    },
    profile);

VT_GALLERY_SCREEN_WITH(
    "account", "lower-cards",
    [](Fixture& f) {
      auto* page = new vt::AccountSettingsPage(f.container);
      QPointer<vt::AccountSettingsPage> guard(page);
      // The scroll range is known only once the page has been laid out, so the jump to the bottom
      // waits 20 ms. With the page as context, the timer dies with it.
      QTimer::singleShot(20, page, [guard] {
        if (!guard) return;
        if (auto* scroll = guard->findChild<QScrollArea*>()) {
          scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        }
      });
      return page;
    },
    profile);
