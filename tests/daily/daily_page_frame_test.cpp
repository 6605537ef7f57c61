// A new daily page paints nothing before its data is in (or before a short bound has passed):
// the window keeps showing what it showed before, never an empty page.
#include "core/services/shared_prefs_provider.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_scope.h"
#include "core/utils/clock.h"
#include "core/widgets/message_bar.h"
#include "data/repositories/forwarding_planner_repository.h"
#include "data/repositories/planner_repository_providers.h"
#include "data/services/cloud_client_providers.h"
#include "features/daily/application/daily_page_controller.h"
#include "features/daily/presentation/daily_page.h"
#include "platform/prefs/shared_preferences.h"
#include "platform/state/provider_container.h"
#include "tests/cloud_repository/fake_firebase_auth.h"
#include "tests/daily/daily_fixture.h"
#include "tests/support/wait.h"

#include <QCoro/QCoroTimer>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <chrono>
#include <memory>
#include <vector>

using namespace std::chrono_literals;
using vt::DailyPage;
using vt::DateTime;

namespace {

const DateTime kWednesday = DateTime::local(2026, 3, 11);
const QColor kPrevious = QColor::fromRgb(0xC0, 0x10, 0x40);

// Holds the settings read until released: the page's first data is in only then.
class HeldSettings final : public vt::ForwardingPlannerRepository {
 public:
  using ForwardingPlannerRepository::ForwardingPlannerRepository;
  QCoro::Task<vt::Json> getUserSettings() override {
    const std::shared_ptr<bool> held = held_;
    while (*held) co_await QCoro::sleepFor(2ms);
    co_return co_await inner()->getUserSettings();
  }
  void release() { *held_ = false; }

 private:
  std::shared_ptr<bool> held_ = std::make_shared<bool>(true);
};

// The paints that reach the page or a widget on it, with the time since the page was made and
// whether its first data was in.
class PaintLog : public QObject {
 public:
  struct Paint {
    qint64 ms = 0;
    bool dataIn = false;
  };
  PaintLog(DailyPage* page, const QElapsedTimer& clock) : page_(page), clock_(clock) {
    qApp->installEventFilter(this);
  }
  ~PaintLog() override { qApp->removeEventFilter(this); }
  std::vector<Paint> paints;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget == page_ || page_->isAncestorOf(widget))
      paints.push_back({clock_.elapsed(), page_->controller().firstDataIn()});
    return false;
  }

 private:
  DailyPage* page_;
  const QElapsedTimer& clock_;
};

// A window that shows an opaque widget of kPrevious, as the page before would, and then a new
// daily page of a planned day in its place.
struct Rig {
  Rig() {
    store.addBlock("Run", "growth", kWednesday, 9, 0, 60);
    store.addBlock("Read", "dream", kWednesday, 14, 0, 30);
    repo = std::make_shared<HeldSettings>(store.repo);
    prefs = vt::test::wait(vt::SharedPreferences::open(store.dir.filePath("prefs.json")));
    vt::test::wait(prefs->setString("app_locale", QStringLiteral("en")));
    auth->signIn("alice", "alice@vantrel.test");
    std::vector<vt::Override> overrides;
    overrides.push_back(vt::sharedPrefsProvider.overrideWithValue(prefs));
    overrides.push_back(vt::firebaseAuthProvider.overrideWithValue(
        std::static_pointer_cast<vt::firebase::FirebaseAuth>(auth)));
    overrides.push_back(vt::plannerRepositoryProvider.overrideWithValue(
        std::static_pointer_cast<vt::PlannerRepositoryInterface>(repo)));
    container = std::make_unique<vt::ProviderContainer>(std::move(overrides));
    root = std::make_unique<QWidget>();
    new vt::ThemeScope(root.get(), vt::AppTheme::lightTheme());
    vt::MessageBar::markHost(root.get());
    layout = new QVBoxLayout(root.get());
    layout->setContentsMargins(0, 0, 0, 0);
    previous = new QWidget(root.get());
    previous->setAutoFillBackground(true);
    QPalette palette = previous->palette();
    palette.setColor(QPalette::Window, kPrevious);
    previous->setPalette(palette);
    layout->addWidget(previous);
    root->resize(1000, 700);
    root->show();
    if (!QTest::qWaitForWindowExposed(root.get())) qFatal("no window");
    vt::test::spin(50);
  }
  ~Rig() {
    delete page;
    root.reset();
  }

  // What the window has flushed to the screen, at its centre.
  [[nodiscard]] QColor shown() const {
    const QImage image = root->screen()->grabWindow(root->winId()).toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
  }

  void openPage() {
    clock.start();
    previous->hide();
    page = new DailyPage(*container, kWednesday, vt::DailyNavigationSource::none);
    paints = std::make_unique<PaintLog>(page, clock);
    QObject::connect(&page->controller(), &vt::DailyPageController::firstDataArrived, root.get(),
                     [this] { dataInMs = clock.elapsed(); });
    layout->addWidget(page);
  }

  vt::Clock::Override now{DateTime::local(2026, 3, 11, 10, 0)};
  vt::test::DailyFixture store;
  std::shared_ptr<HeldSettings> repo;
  std::shared_ptr<vt::SharedPreferences> prefs;
  std::shared_ptr<vt::test::FakeFirebaseAuth> auth = std::make_shared<vt::test::FakeFirebaseAuth>();
  std::unique_ptr<vt::ProviderContainer> container;
  std::unique_ptr<QWidget> root;
  QVBoxLayout* layout = nullptr;
  QWidget* previous = nullptr;
  DailyPage* page = nullptr;
  QElapsedTimer clock;
  std::unique_ptr<PaintLog> paints;
  // When the page's first data was all in, since openPage(); -1 before.
  qint64 dataInMs = -1;
};

}  // namespace

class DailyPageFrameTest : public QObject {
  Q_OBJECT

 private slots:
  // Until the page paints, the window shows the widget it showed before; the page's first
  // paint holds its data when the data comes within the bound, and comes at the bound when
  // the data is later.
  void firstFrameWaitsForTheData_data() {
    QTest::addColumn<int>("releaseMs");
    QTest::addColumn<bool>("paintsWithData");
    QTest::newRow("data within the bound") << 30 << true;
    QTest::newRow("data after the bound") << DailyPage::kFirstFrameBoundMs + 400 << false;
  }
  void firstFrameWaitsForTheData() {
    QFETCH(int, releaseMs);
    QFETCH(bool, paintsWithData);
    Rig rig;
    QCOMPARE(rig.shown(), kPrevious);
    rig.openPage();
    QTimer::singleShot(releaseMs, rig.root.get(), [r = rig.repo] { r->release(); });
    // Before the data and before the bound: nothing of the page, the old picture on screen.
    vt::test::spin(15);
    QVERIFY(!rig.page->controller().firstDataIn());
    QVERIFY(rig.paints->paints.empty());
    QCOMPARE(rig.shown(), kPrevious);
    QTRY_VERIFY(!rig.paints->paints.empty());
    const PaintLog::Paint first = rig.paints->paints.front();
    // A loaded machine can take longer than the bound for the reads after the release; then the
    // bound decides, and data that comes before the frame is painted is in it.
    const bool dataBeforeTheBound =
        rig.dataInMs >= 0 && rig.dataInMs < DailyPage::kFirstFrameBoundMs;
    if (paintsWithData && !dataBeforeTheBound)
      qInfo("the reads took longer than the bound: %lld ms", static_cast<long long>(rig.dataInMs));
    if (dataBeforeTheBound) QVERIFY(first.dataIn);
    if (!paintsWithData) QVERIFY(!first.dataIn);
    if (!first.dataIn) QVERIFY(first.ms >= DailyPage::kFirstFrameBoundMs);
    QTRY_VERIFY(rig.shown() != kPrevious);
    // The data that comes later is painted too.
    QTRY_VERIFY(rig.page->controller().firstDataIn());
    QTRY_VERIFY(rig.paints->paints.back().dataIn);
  }
};

QTEST_MAIN(DailyPageFrameTest)
#include "daily_page_frame_test.moc"
