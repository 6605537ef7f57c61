/*
 * Shows the waiting and error screens of a demo start and connects its controller to the app. The
 * constructor packs container reads, navigation, notices and dialogs into callbacks, builds both
 * screens, renders once and queues the controller's run on the event loop. After that, controller
 * changes, language changes and palette changes all end in render(), which derives texts, colours
 * and the visible screen anew. The waiting screen carries an animated drawing that runs only while
 * it is visible.
 */
#include "features/demo/presentation/demo_session_page.h"

#include "core/locale/locale_notifier.h"
#include "core/locale/locale_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/theme_scope.h"
#include "core/widgets/app_bar.h"
#include "core/widgets/dialog_frame.h"
#include "core/widgets/message_bar.h"
#include "data/services/cloud_client_providers.h"
#include "features/demo/application/demo_session_controller.h"
#include "features/demo/application/demo_session_service.h"
#include "platform/async/task.h"
#include "platform/router/router.h"
#include "platform/state/provider_container.h"
#include "platform/state/widget_subscription.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace vt {
namespace {

QColor faded(QColor color, double factor) {
  // Scales the alpha the colour already has: 0.5 faded by 0.5 gives 0.25.
  color.setAlphaF(color.alphaF() * factor);
  return color;
}

// A planner being assembled, with a light band sweeping across it every 1,450 ms.
class Blueprint : public QWidget {
 public:
  static constexpr int kSweepMs = 1450;

  explicit Blueprint(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("demo.blueprint"));
    setFixedHeight(196);
    sweep_ = new QVariantAnimation(this);
    sweep_->setDuration(kSweepMs);
    sweep_->setStartValue(0.0);
    sweep_->setEndValue(1.0);
    // -1 repeats the sweep until stop() is called.
    sweep_->setLoopCount(-1);
    connect(sweep_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
      // One value from 0 to 1 drives both the light band and the spinner.
      t_ = v.toDouble();
      update();
    });
  }

  [[nodiscard]] bool sweeping() const { return sweep_->state() == QAbstractAnimation::Running; }

 protected:
  // Tied to visibility so that no timer or repaint runs behind the error screen. Starting a
  // stopped animation begins again at 0.
  void showEvent(QShowEvent*) override { sweep_->start(); }
  void hideEvent(QHideEvent*) override { sweep_->stop(); }

  void paintEvent(QPaintEvent*) override {
    const ThemeData& theme = ThemeScope::of(this);
    const AppSemanticColors& colors = theme.colors();
    const bool dark = theme.brightness == Brightness::dark;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards, so the 1-pixel outline is not cut off at the widget's edge.
    const QRectF card = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(card, 18, 18);
    painter.fillPath(shape, colors.cardSurface);
    painter.setPen(QPen(colors.borderSubtle, 1));
    painter.drawPath(shape);

    // At the fixed height of 196 the card is 195 high and this area 159.
    const QRectF inner = card.adjusted(18, 18, -18, -18);
    // Header: the sparkle, two bars and a small spinner.
    const QRectF icon(inner.left(), inner.top(), 36, 36);
    QPainterPath square;
    square.addRoundedRect(icon, 10, 10);
    painter.fillPath(square, faded(theme.primary, 0.14));
    painter.drawPixmap(
        icon.center() - QPointF(10, 10),
        AppIcons::pixmap(QStringLiteral("auto_awesome"), theme.primary, 20, devicePixelRatioF()));
    const double barsLeft = icon.right() + 12;
    // The 28 leaves room for the 18-wide spinner and a gap of 10.
    const double barsWidth = inner.right() - 28 - barsLeft;
    const auto bar = [&painter](const QRectF& box, const QColor& color) {
      QPainterPath path;
      // A radius of half the height gives fully round ends.
      path.addRoundedRect(box, box.height() / 2, box.height() / 2);
      painter.fillPath(path, color);
    };
    bar(QRectF(barsLeft, icon.top() + 4, barsWidth * 0.64, 12), faded(theme.primary, 0.8));
    bar(QRectF(barsLeft, icon.top() + 24, barsWidth * 0.42, 8), colors.borderStrong);
    painter.setPen(QPen(theme.primary, 2, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise, so the negative start
    // turns the arc clockwise: at t_ = 0.25 it is -1440, that is -90 degrees. The span of 270
    // degrees leaves a quarter open. One sweep is exactly one turn, so the repeat shows no jump.
    painter.drawArc(QRectF(inner.right() - 18, icon.center().y() - 9, 18, 18), int(-t_ * 360 * 16),
                    270 * 16);
    // Three rows of blocks 3 : 5 : 4.
    const QColor tints[] = {theme.primary, theme.secondary,
                            theme.tertiary.isValid() ? theme.tertiary : theme.secondary};
    const double rowsTop = icon.bottom() + 18;
    const double gap = 8;
    // Three rows share what is left after two gaps: (105 - 16) / 3, about 29.7 pixels each.
    const double rowHeight = (inner.bottom() - rowsTop - 2 * gap) / 3;
    // The 12 is the sum of the parts 3, 5 and 4, so each row ends at the right edge. An inner
    // width of 316 gives a unit of 25 and blocks of 75, 125 and 100. Changing the parts means
    // changing this divisor.
    const double unit = (inner.width() - 2 * gap) / 12;
    for (int row = 0; row < 3; ++row) {
      double x = inner.left();
      const double y = rowsTop + row * (rowHeight + gap);
      const int parts[] = {3, 5, 4};
      for (int i = 0; i < 3; ++i) {
        const double w = parts[i] * unit;
        QPainterPath block;
        block.addRoundedRect(QRectF(x, y, w, rowHeight), 8, 8);
        painter.fillPath(block, faded(tints[i], 0.18));
        x += w + gap;
      }
    }
    // The sweeping band, always left to right.
    painter.save();
    // Cuts the rectangular band at the card's rounded corners; restore() lifts the clip again.
    painter.setClipPath(shape);
    const double bandWidth = card.width() * 0.35;
    // The band starts just left of the card and ends just past its right side: at a card width of
    // 400 it is 140 wide and moves from -140 to 400. It is out of sight at both ends, which hides
    // the restart.
    const double left = -bandWidth + t_ * (card.width() + bandWidth);
    QLinearGradient band(QPointF(left, 0), QPointF(left + bandWidth, 0));
    // Much fainter on a dark card, where white stands out more.
    const QColor light(255, 255, 255, dark ? 22 : 90);
    band.setColorAt(0, QColor(255, 255, 255, 0));
    band.setColorAt(0.5, light);
    band.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(QRectF(left, card.top(), bandWidth, card.height()), band);
    painter.restore();
  }

 private:
  QVariantAnimation* sweep_;
  double t_ = 0;
};

// `name` becomes the object name and is read as Latin-1. Plain text keeps persona names and error
// messages from being interpreted as markup.
QLabel* centredLabel(QWidget* parent, const char* name, int pixelSize, QFont::Weight weight) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  label->setTextFormat(Qt::PlainText);
  QFont font = label->font();
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  label->setFont(font);
  return label;
}

}  // namespace

// Plain pointers for render() to reach the widgets. Qt's parent-child tree owns the widgets; the
// page owns only this struct.
struct DemoSessionPage::Widgets {
  AppBar* appBar = nullptr;
  QStackedWidget* body = nullptr;
  QWidget* loading = nullptr;
  Blueprint* blueprint = nullptr;
  QLabel* loadingTitle = nullptr;
  QLabel* loadingText = nullptr;
  QWidget* error = nullptr;
  QLabel* errorTitle = nullptr;
  QLabel* errorText = nullptr;
  QPushButton* back = nullptr;
};

DemoSessionPage::DemoSessionPage(ProviderContainer& container, std::optional<QString> persona,
                                 std::function<QCoro::Task<>()> signOut, QWidget* parent)
    : QWidget(parent), container_(container), w_(new Widgets) {
  setObjectName(QStringLiteral("demo.page"));
  setAutoFillBackground(true);

  // The controller receives functions instead of widgets, so everything it shows or opens goes
  // through this page.
  DemoSessionController::Dependencies deps;
  // Copied into the callbacks, which then need neither the page nor a reference to this parameter.
  ProviderContainer* c = &container;
  deps.korean = [this] { return korean(); };
  deps.currentUser = [c] { return c->read(firebaseAuthProvider)->currentUser(); };
  deps.signOut = std::move(signOut);
  deps.startSession = [c](QString slug) -> QCoro::Task<> {
    // The captured pointer is read only before the first suspension; after it the coroutine relies
    // on its own locals, and `service` keeps the session service alive until the start has
    // finished.
    std::shared_ptr<DemoSessionService> service = c->read(demoSessionServiceProvider);
    // The value of the start is discarded; the controller learns only that it completed, or gets
    // the exception.
    auto start = service->start(std::move(slug));
    (void)co_await std::move(start);
  };
  deps.notice = [this](QString text) { MessageBar::show(this, text); };
  deps.confirmSwitch = [this](QString name, bool ko) { return confirmSwitch(std::move(name), ko); };
  deps.showInfo = [this](QString name, bool ko) { return showInfo(std::move(name), ko); };
  deps.go = [this](QString location) { go(location); };
  controller_ = new DemoSessionController(std::move(persona), std::move(deps), this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  w_->appBar = new AppBar(QStringLiteral("demo"), this);
  layout->addWidget(w_->appBar);

  w_->body = new QStackedWidget(this);
  // Gives a screen a centred column at most 420 wide and returns its layout. The column's stretch
  // of 1000 against 1 on each side lets it take nearly all the width of a narrow window; beyond
  // 420 the sides share the rest.
  const auto column = [this](QWidget* page) {
    auto* outer = new QHBoxLayout(page);
    outer->setContentsMargins(24, 24, 24, 24);
    outer->addStretch(1);
    auto* inner = new QWidget(page);
    inner->setMaximumWidth(420);
    inner->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    outer->addWidget(inner, 1000);
    outer->addStretch(1);
    auto* v = new QVBoxLayout(inner);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(14);
    // The upper half of the vertical centring; the caller has to add a matching stretch after its
    // last widget.
    v->addStretch(1);
    return v;
  };
  w_->loading = new QWidget(w_->body);
  QVBoxLayout* loading = column(w_->loading);
  w_->blueprint = new Blueprint(w_->loading);
  loading->addWidget(w_->blueprint);
  loading->addSpacing(8);
  w_->loadingTitle = centredLabel(w_->loading, "demo.loadingTitle", 16, QFont::Bold);
  loading->addWidget(w_->loadingTitle);
  w_->loadingText = centredLabel(w_->loading, "demo.loadingText", 13, QFont::Normal);
  loading->addWidget(w_->loadingText);
  loading->addStretch(1);

  w_->error = new QWidget(w_->body);
  QVBoxLayout* error = column(w_->error);
  w_->errorTitle = centredLabel(w_->error, "demo.error", 18, QFont::Bold);
  error->addWidget(w_->errorTitle);
  w_->errorText = centredLabel(w_->error, "demo.errorText", 13, QFont::Normal);
  error->addWidget(w_->errorText);
  w_->back = new QPushButton(w_->error);
  w_->back->setObjectName(QStringLiteral("demo.backToLanding"));
  w_->back->setMinimumHeight(40);
  w_->back->setCursor(Qt::PointingHandCursor);
  error->addWidget(w_->back, 0, Qt::AlignHCenter);
  error->addStretch(1);
  // A stacked widget shows the page added first until told otherwise, so the waiting screen goes
  // in before the error screen.
  w_->body->addWidget(w_->loading);
  w_->body->addWidget(w_->error);
  layout->addWidget(w_->body, 1);

  connect(w_->back, &QPushButton::clicked, this, [this] { go(QStringLiteral("/")); });
  // Connected before the run is queued, so no change of the controller goes unseen.
  connect(controller_, &DemoSessionController::changed, this, [this] { render(); });
  listenWhileAlive(this, container_, localeProvider, [this](const QString&) { render(); });
  // Fills in the texts and colours before the first frame, without waiting for a change.
  render();
  // The start waits for the first frame.
  QTimer::singleShot(0, this, [this] { spawn(controller_->run()); });
}

DemoSessionPage::~DemoSessionPage() { delete w_; }

// Looked up on each call instead of stored, so a controller still at work follows a language
// change.
bool DemoSessionPage::korean() const { return isKorean(container_.read(localeProvider)); }

void DemoSessionPage::go(const QString& location) {
  // Outside a router there is nowhere to go, and the request is ignored.
  if (router::Router* router = router::Router::of(this)) router->go(location);
}

// Sets everything from the current state and keeps nothing of its own, so it may be called
// repeatedly and in any order.
void DemoSessionPage::render() {
  const bool ko = korean();
  const AppSemanticColors& colors = semanticColors(this);
  w_->appBar->setTitle(ko ? QStringLiteral("샘플 준비 중") : QStringLiteral("Starting Demo"));
  router::Router* router = router::Router::of(this);
  // The back arrow shows only when the router has an earlier page to return to.
  w_->appBar->backButton()->setVisible(router && router->canPop());
  const QString name = controller_->displayName(ko);
  w_->loadingTitle->setText(DemoSessionController::loadingTitle(name, ko));
  w_->loadingText->setText(ko ? QStringLiteral("읽기 전용 세션을 안전하게 준비하고 있습니다.")
                              : QStringLiteral("Preparing a safe read-only session."));
  w_->errorTitle->setText(ko ? QStringLiteral("샘플 진입에 실패했습니다.")
                             : QStringLiteral("Could not start demo."));
  w_->back->setText(ko ? QStringLiteral("랜딩으로 돌아가기") : QStringLiteral("Back to Landing"));
  const ThemeData& theme = ThemeScope::of(this);
  w_->back->setStyleSheet(
      QStringLiteral("QPushButton { color: %1; background: %2; border: none; "
                     "border-radius: 20px; padding: 8px 20px; "
                     "font-weight: 600; }")
          .arg(theme.onPrimary.name(QColor::HexArgb), theme.primary.name(QColor::HexArgb)));
  // Starts from the page's palette so that only the text colour differs. It is set on the two
  // labels, not on the page, which would bring another PaletteChange and a further render().
  QPalette secondary = palette();
  secondary.setColor(QPalette::WindowText, colors.textSecondary);
  w_->loadingText->setPalette(secondary);
  w_->errorText->setPalette(secondary);
  // The error text alone picks the screen: a value shows the error, and clearing it brings the
  // waiting screen back.
  if (const std::optional<QString>& error = controller_->errorText()) {
    w_->errorText->setText(*error);
    w_->body->setCurrentWidget(w_->error);
  } else {
    w_->body->setCurrentWidget(w_->loading);
  }
}

void DemoSessionPage::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) render();
}

// The arguments are owned by the coroutine, since the dialog stays open across the await.
QCoro::Task<bool> DemoSessionPage::confirmSwitch(QString name, bool ko) {
  auto* dialog = new DialogFrame(this, ko ? QStringLiteral("샘플 모드로 전환할까요?")
                                          : QStringLiteral("Switch to Demo Mode?"));
  dialog->setObjectName(QStringLiteral("demo.switchDialog"));
  auto* icon = new QLabel(dialog);
  icon->setPixmap(AppIcons::pixmap(QStringLiteral("verified_user"), ThemeScope::of(this).primary,
                                   32, devicePixelRatioF()));
  dialog->contentLayout()->addWidget(icon, 0, Qt::AlignHCenter);
  dialog->setMessage(DemoSessionController::switchBody(name, ko));
  dialog->addButton(ko ? QStringLiteral("취소") : QStringLiteral("Cancel"),
                    DialogFrame::Role::cancel);
  QPushButton* confirm = dialog->addButton(
      ko ? QStringLiteral("로그아웃 후 보기") : QStringLiteral("Sign Out & View Demo"),
      DialogFrame::Role::accept);
  confirm->setIcon(AppIcons::icon(QStringLiteral("logout"), ThemeScope::of(this).primary, 18));
  const int result = co_await DialogFrame::run(dialog);
  // Every result other than Accepted counts as a refusal. Nothing of the page or the dialog is
  // used after the await.
  co_return result == QDialog::Accepted;
}

// Completes once the dialog has closed. There is one button and the result is dropped, so the way
// it was closed makes no difference.
QCoro::Task<> DemoSessionPage::showInfo(QString name, bool ko) {
  auto* dialog = new DialogFrame(
      this, ko ? name + QStringLiteral(" 샘플 모드") : name + QStringLiteral(" Demo"));
  dialog->setObjectName(QStringLiteral("demo.infoDialog"));
  auto* icon = new QLabel(dialog);
  icon->setPixmap(AppIcons::pixmap(QStringLiteral("visibility"), ThemeScope::of(this).primary, 32,
                                   devicePixelRatioF()));
  dialog->contentLayout()->addWidget(icon, 0, Qt::AlignHCenter);
  dialog->setMessage(DemoSessionController::infoBody(name, ko));
  dialog->addButton(ko ? QStringLiteral("둘러보기") : QStringLiteral("Explore"),
                    DialogFrame::Role::accept);
  (void)co_await DialogFrame::run(dialog);
}

}  // namespace vt
