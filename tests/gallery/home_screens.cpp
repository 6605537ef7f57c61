// The home hub in the gallery: a signed-in account at the top and at the bottom of its body, the
// account menu open, and a demo account with the reconnect and sync-error banners.
#include "tests/gallery/gallery.h"

#include "core/locale/locale_notifier.h"
#include "core/services/shared_prefs_provider.h"
#include "core/widgets/dialog_frame.h"
#include "features/home/application/home_content.h"
#include "features/home/presentation/home_page.h"
#include "features/home/presentation/popup_menu_button.h"
#include "platform/async/task.h"
#include "platform/state/provider_container.h"
#include "tests/home/home_world.h"

#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

using vt::gallery::Fixture;

namespace {

// The page over a world of its own; the world's container outlives the page.
class HomeScreen : public QWidget {
 public:
  explicit HomeScreen(Fixture& f) : world_(f.container.read(vt::sharedPrefsProvider)) {}
  ~HomeScreen() override { delete page_; }

  vt::test::HomeWorld& world() { return world_; }
  vt::HomePage* build() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    page_ = new vt::HomePage(*world_.container, this);
    layout->addWidget(page_);
    return page_;
  }

 private:
  vt::test::HomeWorld world_;
  QPointer<vt::HomePage> page_;
};

HomeScreen* signedIn(Fixture& f) {
  auto* screen = new HomeScreen(f);
  screen->world().signIn(QStringLiteral("galleryUser"), QStringLiteral("mina.park@vantrel.test"),
                         vt::isKorean(f.locale) ? QStringLiteral("민아") : QStringLiteral("Mina"));
  screen->world().setDemo(vt::DemoModeState::signedOut());
  screen->build();
  return screen;
}

}  // namespace

VT_GALLERY_SCREEN("home", "signedIn", [](Fixture& f) { return signedIn(f); });

// A sample routine tapped by a signed-in account: the confirmation with "Sign Out & View", laid
// into the picture over the hub.
VT_GALLERY_SCREEN("home", "sampleDialog", [](Fixture& f) {
  HomeScreen* screen = signedIn(f);
  QPointer<HomeScreen> guard(screen);
  QTimer::singleShot(20, screen, [guard] {
    if (!guard) return;
    auto* page = guard->findChild<vt::HomePage*>();
    if (!page) return;
    vt::spawn(page->openSample(vt::home::inspirationSamples().front()));
    auto* dialog = page->findChild<vt::DialogFrame*>(QStringLiteral("home.sampleDialog"));
    if (!dialog) return;
    dialog->setParent(guard, Qt::Widget);
    dialog->adjustSize();
    dialog->move((guard->width() - dialog->width()) / 2, 120);
    dialog->show();
    dialog->raise();
  });
  return screen;
});

VT_GALLERY_SCREEN("home", "bottom", [](Fixture& f) {
  HomeScreen* screen = signedIn(f);
  QPointer<HomeScreen> guard(screen);
  QTimer::singleShot(30, screen, [guard] {
    if (!guard) return;
    if (auto* scroll = guard->findChild<QScrollArea*>(QStringLiteral("home.scroll"))) {
      scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    }
  });
  return screen;
});

VT_GALLERY_SCREEN("home", "accountMenu", [](Fixture& f) {
  HomeScreen* screen = signedIn(f);
  QPointer<HomeScreen> guard(screen);
  QTimer::singleShot(20, screen, [guard] {
    if (!guard) return;
    if (auto* page = guard->findChild<vt::HomePage*>()) page->accountMenuButton()->click();
  });
  return screen;
});

VT_GALLERY_SCREEN("home", "demo", [](Fixture& f) {
  vt::test::installHomeDemoPersona();
  auto* screen = new HomeScreen(f);
  screen->world().signIn(vt::test::kHomeDemoUid, vt::test::kHomeDemoEmail);
  screen->world().setDemo(vt::test::homeDemoState());
  screen->world().setReconnect(true);
  vt::SyncState error;
  error.status = vt::SyncStatus::error;
  error.errorMessage = QStringLiteral(
      "Cloud data exists but local planner rows are still empty "
      "after download.");
  screen->world().setSync(error);
  screen->build();
  return screen;
});
