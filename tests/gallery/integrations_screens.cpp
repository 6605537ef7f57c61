// The integrations screen in the gallery: switched on for an ordinary account, the demo
// account's notice, and the notice after an export found the connection gone.
#include "tests/gallery/gallery.h"

#include "core/external_sync/google_calendar_reconnect_store.h"
#include "core/services/shared_prefs_provider.h"
#include "core/widgets/message_bar.h"
#include "data/services/cloud_client_providers.h"
#include "features/demo/data/demo_persona_table.h"
#include "features/integrations/application/integrations_texts.h"
#include "features/integrations/presentation/integrations_settings_page.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/state/provider_container.h"
#include "tests/cloud_repository/fake_firebase_auth.h"
#include "tests/support/wait.h"

#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using vt::gallery::Fixture;

namespace {

const QString kDemoUid = QStringLiteral("GalleryDemoPersonaUid00000001");
const QString kDemoEmail = QStringLiteral("developer@demo.vantrel.test");

// The page over a container of its own in which `uid` is signed in (the gallery's container has
// nobody). The container outlives the page: the page goes first.
class SignedInScreen : public QWidget {
 public:
  SignedInScreen(Fixture& f, const QString& uid, const QString& email) {
    auth_->signIn(uid, email);
    std::vector<vt::Override> overrides;
    overrides.push_back(
        vt::sharedPrefsProvider.overrideWithValue(f.container.read(vt::sharedPrefsProvider)));
    overrides.push_back(vt::firebaseAuthProvider.overrideWithValue(
        std::shared_ptr<vt::firebase::FirebaseAuth>(auth_)));
    container_ = std::make_unique<vt::ProviderContainer>(std::move(overrides));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    page_ = new vt::IntegrationsSettingsPage(*container_, this);
    layout->addWidget(page_);
  }
  ~SignedInScreen() override { delete page_; }

  [[nodiscard]] vt::IntegrationsSettingsPage* page() const { return page_; }

 private:
  std::shared_ptr<vt::test::FakeFirebaseAuth> auth_ =
      std::make_shared<vt::test::FakeFirebaseAuth>();
  std::unique_ptr<vt::ProviderContainer> container_;
  QPointer<vt::IntegrationsSettingsPage> page_;
};

SignedInScreen* connectedScreen(Fixture& f) {
  auto prefs = f.container.read(vt::sharedPrefsProvider);
  vt::test::wait(
      prefs->setBool(vt::googleCalendarConnectedKeyForUid(QStringLiteral("galleryUser")), true));
  return new SignedInScreen(f, QStringLiteral("galleryUser"), QStringLiteral("me@vantrel.test"));
}

}  // namespace

VT_GALLERY_SCREEN("integrations", "connected", [](Fixture& f) { return connectedScreen(f); });

VT_GALLERY_SCREEN("integrations", "demo", [](Fixture& f) {
  vt::Json config = vt::Json::object();
  config["personas"]["developer"]["email"] = kDemoEmail.toStdString();
  config["personas"]["developer"]["uid"] = kDemoUid.toStdString();
  vt::DemoPersonaTable::install(vt::DemoPersonaTable::fromConfig(config));
  return new SignedInScreen(f, kDemoUid, kDemoEmail);
});

VT_GALLERY_SCREEN("integrations", "reconnect", [](Fixture& f) {
  SignedInScreen* screen = connectedScreen(f);
  const bool korean = f.locale == QLatin1String("ko");
  QPointer<vt::IntegrationsSettingsPage> page = screen->page();
  // Once the screen sits in the window, as after an export without a Google account.
  QTimer::singleShot(0, page, [page, korean] {
    vt::SyncTodayBlocksResult result;
    result.failed = 3;
    const vt::IntegrationsTexts texts{korean};
    vt::MessageBar::showPersistent(page, texts.syncNeedsReconnect(result), texts.reconnectAction(),
                                   [] {});
  });
  return screen;
});
