// The demo session page in the gallery: the loading blueprint while the backend has not
// answered, and the error view the desktop build shows (it has no callable functions).
#include "tests/gallery/gallery.h"

#include "core/backend/cloud_backend.h"
#include "core/backend/cloud_backend_provider.h"
#include "core/services/shared_prefs_provider.h"
#include "core/widgets/dialog_frame.h"
#include "features/demo/presentation/demo_session_page.h"
#include "platform/state/provider_container.h"
#include "tests/home/home_world.h"

#include <QCoro/QCoroSignal>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

using vt::gallery::Fixture;

namespace {

// A backend that never answers while the picture is taken.
class SilentBackend final : public vt::CloudBackend {
 public:
  QCoro::Task<vt::Json> callFunction(QString, vt::Json) override {
    // Never started: the call waits for as long as the gallery runs.
    static QTimer* never = new QTimer();
    co_await qCoro(never, &QTimer::timeout);
    co_return vt::Json::object();
  }
};

// The page over a container of its own whose backend never answers; the page goes first.
class LoadingScreen : public QWidget {
 public:
  explicit LoadingScreen(Fixture& f) {
    std::vector<vt::Override> overrides;
    overrides.push_back(
        vt::sharedPrefsProvider.overrideWithValue(f.container.read(vt::sharedPrefsProvider)));
    overrides.push_back(vt::cloudBackendProvider.overrideWithValue(
        std::shared_ptr<vt::CloudBackend>(std::make_shared<SilentBackend>())));
    container_ = std::make_unique<vt::ProviderContainer>(std::move(overrides));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    page_ = new vt::DemoSessionPage(*container_, QStringLiteral("developer"), {}, this);
    layout->addWidget(page_);
  }
  ~LoadingScreen() override { delete page_; }

 private:
  std::unique_ptr<vt::ProviderContainer> container_;
  QPointer<vt::DemoSessionPage> page_;
};

// The page opened by a signed-in real account: its switch dialog with "Sign Out & View Demo", laid
// into the picture over the page.
class SwitchScreen : public QWidget {
 public:
  explicit SwitchScreen(Fixture& f) : world_(f.container.read(vt::sharedPrefsProvider)) {
    world_.signIn(QStringLiteral("galleryUser"), QStringLiteral("mina.park@vantrel.test"));
    world_.setDemo(vt::DemoModeState::signedOut());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    page_ = new vt::DemoSessionPage(*world_.container, QStringLiteral("developer"), {}, this);
    layout->addWidget(page_);
    // The page asks after its first frame: look for the dialog until it is there.
    auto* poll = new QTimer(this);
    poll->setInterval(5);
    connect(poll, &QTimer::timeout, this, [this, poll] {
      auto* dialog =
          page_ ? page_->findChild<vt::DialogFrame*>(QStringLiteral("demo.switchDialog")) : nullptr;
      if (!dialog) return;
      poll->stop();
      dialog->setParent(this, Qt::Widget);
      dialog->adjustSize();
      dialog->move((width() - dialog->width()) / 2, 120);
      dialog->show();
      dialog->raise();
    });
    poll->start();
  }
  ~SwitchScreen() override { delete page_; }

 private:
  vt::test::HomeWorld world_;
  QPointer<vt::DemoSessionPage> page_;
};

}  // namespace

VT_GALLERY_SCREEN("demo", "switchDialog", [](Fixture& f) { return new SwitchScreen(f); });

VT_GALLERY_SCREEN("demo", "loading", [](Fixture& f) { return new LoadingScreen(f); });

VT_GALLERY_SCREEN("demo", "error", [](Fixture& f) {
  return new vt::DemoSessionPage(f.container, QStringLiteral("kr-developer"), {});
});
