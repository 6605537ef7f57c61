/*
 * Shows the state of a MigrationGateController in a stack of pages: progress while it runs, a
 * repair page when it is blocked, and the app's own screen once it is done. The run starts one
 * event-loop turn after construction, and from then on the changed signal drives render(), which
 * picks the page. The repair buttons feed back into the controller, except sign-out, which goes
 * straight to the account service. Texts and colours are refreshed separately by retranslate() and
 * applyTheme(), the first also on locale changes and the second on palette or style changes.
 */
#include "features/auth/presentation/migration_gate_page.h"

#include "core/locale/locale_notifier.h"
#include "core/locale/locale_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/theme_scope.h"
#include "features/auth/application/auth_service.h"
#include "features/auth/application/auth_service_provider.h"
#include "platform/async/task.h"
#include "platform/errors/error.h"
#include "platform/logging/log.h"
#include "platform/state/provider_container.h"
#include "platform/state/widget_subscription.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace vt {

namespace {

// The gate's two signal colours: the import's indigo and the repair's amber.
const QColor kMigrationAccent(0xFF4F46E5);
const QColor kRepairAccent(0xFFFF9F1C);
constexpr int kColumnWidth = 420;

// Also used for the two icons: applyTheme() puts a pixmap on those labels, and the pixel size then
// has no effect on them.
QLabel* label(QWidget* parent, const char* name, int pixelSize, bool bold = false) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setAlignment(Qt::AlignCenter);
  l->setWordWrap(true);
  QFont font = l->font();
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  l->setFont(font);
  return l;
}

// A column of at most kColumnWidth, centred in `page`.
QVBoxLayout* centredColumn(QWidget* page) {
  auto* outer = new QVBoxLayout(page);
  outer->setContentsMargins(24, 24, 24, 24);
  auto* column = new QWidget(page);
  column->setMaximumWidth(kColumnWidth);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(12);
  // The column takes the width up to its maximum; the rest goes to both sides.
  auto* row = new QHBoxLayout();
  row->addStretch(1);
  row->addWidget(column, 1000);
  row->addStretch(1);
  outer->addStretch(1);
  outer->addLayout(row);
  outer->addStretch(1);
  // The std::min keeps the minimum from rising above the maximum should kColumnWidth ever be set
  // below 280.
  column->setMinimumWidth(std::min(kColumnWidth, 280));
  return layout;
}

}  // namespace

// Pointers into the page's widget tree, which owns the widgets. `destination` stays null until the
// controller is done; the others are set in the constructor.
struct MigrationGatePage::Widgets {
  QStackedWidget* stack = nullptr;
  QWidget* migrating = nullptr;
  QLabel* migrateIcon = nullptr;
  QLabel* title = nullptr;
  QLabel* subtitle = nullptr;
  QProgressBar* spinner = nullptr;
  QProgressBar* progress = nullptr;
  QLabel* progressLabel = nullptr;
  QWidget* repair = nullptr;
  QLabel* repairIcon = nullptr;
  QLabel* repairTitle = nullptr;
  QLabel* repairBody = nullptr;
  QPushButton* retry = nullptr;
  QPushButton* moveAside = nullptr;
  QPushButton* signOut = nullptr;
  QWidget* destination = nullptr;
};

// `deps` moves into the controller, while `screens` is kept by the page because its factories are
// called only when the gate is done.
MigrationGatePage::MigrationGatePage(ProviderContainer& container, MigrationGateDependencies deps,
                                     GateScreens screens, QWidget* parent)
    : QWidget(parent), container_(container), screens_(std::move(screens)), w_(new Widgets) {
  setObjectName(QStringLiteral("migrationGate.page"));
  controller_ = new MigrationGateController(std::move(deps), this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  w_->stack = new QStackedWidget(this);
  layout->addWidget(w_->stack);

  w_->migrating = new QWidget(w_->stack);
  w_->migrating->setObjectName(QStringLiteral("migrationGate.migrating"));
  QVBoxLayout* m = centredColumn(w_->migrating);
  w_->migrateIcon = label(w_->migrating, "migrationGate.icon", 14);
  w_->title = label(w_->migrating, "migrationGate.title", 22, true);
  w_->subtitle = label(w_->migrating, "migrationGate.subtitle", 14);
  w_->spinner = new QProgressBar(w_->migrating);
  w_->spinner->setObjectName(QStringLiteral("migrationGate.spinner"));
  // An empty range turns the bar into a moving busy indicator, used while no step count is known.
  w_->spinner->setRange(0, 0);
  w_->spinner->setTextVisible(false);
  w_->spinner->setFixedHeight(6);
  w_->progress = new QProgressBar(w_->migrating);
  w_->progress->setObjectName(QStringLiteral("migrationGate.progress"));
  // Only a starting range; render() replaces it with the total of each progress report.
  w_->progress->setRange(0, 5);
  w_->progress->setTextVisible(false);
  w_->progress->setFixedHeight(6);
  w_->progressLabel = label(w_->migrating, "migrationGate.progressLabel", 13);
  // The list mixes QLabel and QProgressBar pointers, so its element type must be spelled out; a
  // bare braced list could not be deduced.
  for (QWidget* child :
       std::initializer_list<QWidget*>{w_->migrateIcon, w_->title, w_->subtitle, w_->spinner,
                                       w_->progress, w_->progressLabel}) {
    m->addWidget(child);
  }

  w_->repair = new QWidget(w_->stack);
  w_->repair->setObjectName(QStringLiteral("migrationGate.repair"));
  QVBoxLayout* r = centredColumn(w_->repair);
  w_->repairIcon = label(w_->repair, "migrationGate.repairIcon", 14);
  w_->repairTitle = label(w_->repair, "migrationGate.repairTitle", 22, true);
  w_->repairBody = label(w_->repair, "migrationGate.repairBody", 14);
  w_->retry = new QPushButton(w_->repair);
  w_->retry->setObjectName(QStringLiteral("migrationGate.retry"));
  w_->retry->setMinimumHeight(40);
  w_->retry->setMinimumWidth(180);
  w_->retry->setCursor(Qt::PointingHandCursor);
  w_->retry->setIconSize(QSize(18, 18));
  w_->moveAside = new QPushButton(w_->repair);
  w_->moveAside->setObjectName(QStringLiteral("migrationGate.moveAside"));
  w_->moveAside->setMinimumHeight(40);
  w_->moveAside->setMinimumWidth(180);
  w_->moveAside->setCursor(Qt::PointingHandCursor);
  w_->signOut = new QPushButton(w_->repair);
  w_->signOut->setObjectName(QStringLiteral("migrationGate.signOut"));
  w_->signOut->setMinimumHeight(36);
  w_->signOut->setCursor(Qt::PointingHandCursor);
  w_->signOut->setFlat(true);
  r->addWidget(w_->repairIcon);
  r->addWidget(w_->repairTitle);
  r->addWidget(w_->repairBody);
  r->addSpacing(8);
  r->addWidget(w_->retry, 0, Qt::AlignHCenter);
  r->addWidget(w_->moveAside, 0, Qt::AlignHCenter);
  r->addWidget(w_->signOut, 0, Qt::AlignHCenter);

  w_->stack->addWidget(w_->migrating);
  w_->stack->addWidget(w_->repair);

  connect(controller_, &MigrationGateController::changed, this, [this] { render(); });
  // Retry runs the same start() as the first attempt, so its outcome also arrives through the
  // changed signal and render().
  connect(w_->retry, &QPushButton::clicked, this, [this] { spawn(controller_->start()); });
  connect(w_->moveAside, &QPushButton::clicked, this,
          [this] { spawn(controller_->moveDamagedDatabaseAside()); });
  connect(w_->signOut, &QPushButton::clicked, this, [this] {
    // The auth gate replaces this page once the sign-out is through.
    w_->signOut->setEnabled(false);
    // The lambda has no captures because the closure is gone once this slot returns, while the
    // coroutine may still be suspended. Its parameters are copied into the coroutine frame and
    // stay valid. The shared pointer keeps the service alive across the wait, and the QPointer
    // turns null if the page and its button are deleted in the meantime.
    auto signOut = [](QPointer<QPushButton> button,
                      std::shared_ptr<AuthService> service) -> QCoro::Task<> {
      try {
        co_await service->signOut();
      } catch (...) {
        // A failure is logged and goes no further, so execution reaches the line that enables the
        // button again and the user can retry.
        log::debug(QStringLiteral("[MigrationGate] Sign-out failed: ") +
                   describeError(std::current_exception()));
      }
      if (button) button->setEnabled(true);
    };
    spawn(signOut(w_->signOut, container_.read(authServiceProvider)));
  });
  listenWhileAlive(this, container_, localeProvider, [this](const QString&) { retranslate(); });
  // Has to come before render(): it sets the button icons, and retranslate(), which render() may
  // call, measures the button widths with them.
  applyTheme();
  render();
  // Waits for the event loop so that the creator can first place and show the page. With `this` as
  // the context object, the start is dropped if the page is destroyed before that turn.
  QTimer::singleShot(0, this, [this] { spawn(controller_->start()); });
}

// Frees only the pointer struct; the widgets are destroyed later as children of the page.
MigrationGatePage::~MigrationGatePage() { delete w_; }

// Null until the gate is done and the following screen has been made.
QWidget* MigrationGatePage::destination() const { return w_->destination; }

bool MigrationGatePage::korean() const { return isKorean(container_.read(localeProvider)); }

// Checks the states in a fixed order: done wins over blocked, and blocked over progress. It may
// run any number of times for the same state.
void MigrationGatePage::render() {
  const MigrationGateController& c = *controller_;
  if (c.done()) {
    // The destination is built once, by the first render that finds the gate done, and
    // deletionPending() is consulted only then. Later renders reuse the widget, so whatever the
    // user does on it survives further signals. An unset factory gives a blank widget.
    if (!w_->destination) {
      const auto& make = c.deletionPending() ? screens_.pendingDeletion : screens_.home;
      w_->destination = make ? make() : new QWidget();
      w_->stack->addWidget(w_->destination);
    }
    w_->stack->setCurrentWidget(w_->destination);
    return;
  }
  if (c.blocked()) {
    const bool damaged =
        c.repairReason() == MigrationGateController::RepairReason::damagedDatabase;
    // Exactly one of the two is offered: moving the file aside for a damaged database, a retry for
    // the other reasons.
    w_->retry->setVisible(!damaged);
    w_->moveAside->setVisible(damaged);
    w_->moveAside->setEnabled(!c.running());
    w_->stack->setCurrentWidget(w_->repair);
    // The repair title and body depend on the reason, which may have changed since the texts were
    // last set.
    retranslate();
    return;
  }
  const std::optional<MigrationProgress>& p = c.progress();
  // The busy bar and the counted bar exclude each other, depending on whether a progress report
  // exists.
  w_->spinner->setVisible(!p);
  w_->progress->setVisible(p.has_value());
  w_->progressLabel->setVisible(p.has_value());
  if (p) {
    // The range must be set before the value, because QProgressBar ignores a value outside its
    // range: step 6 of 8 would be lost while the range still ended at 5. At step 2 of 5 the bar
    // stands at 40 % and the label text ends in " (2/5)".
    w_->progress->setRange(0, p->total);
    w_->progress->setValue(p->step);
    w_->progressLabel->setText(p->label + QStringLiteral(" (") + QString::number(p->step) +
                               QStringLiteral("/") + QString::number(p->total) +
                               QStringLiteral(")"));
  }
  w_->stack->setCurrentWidget(w_->migrating);
}

// Writes the texts of both the progress and the repair page, whichever is visible. The Korean
// repair texts are chosen here by reason; the English body is the controller's message, or empty
// when it has none.
void MigrationGatePage::retranslate() {
  const bool ko = korean();
  w_->title->setText(ko ? QStringLiteral("데이터 이전 중...")
                        : QStringLiteral("Migrating data..."));
  w_->subtitle->setText(ko ? QStringLiteral("기존 데이터를 로컬 저장소로 안전하게 옮기고 있습니다.")
                           : QStringLiteral("Safely transferring your data to local storage."));
  using Reason = MigrationGateController::RepairReason;
  const Reason reason = controller_->repairReason();
  if (reason == Reason::damagedDatabase) {
    w_->repairTitle->setText(ko ? QStringLiteral("로컬 데이터베이스 손상")
                                : QStringLiteral("Local Database Damaged"));
    w_->repairBody->setText(
        ko ? QStringLiteral("이 기기의 플래너 데이터베이스 파일을 읽을 수 없습니다 (%1). 파일을 "
                            "옆으로 옮기고(삭제하지 않고 보관합니다) 클라우드 데이터를 다시 "
                            "내려받거나, 로그아웃하세요.")
                 .arg(controller_->damagedFile())
           : controller_->message().value_or(QString()));
  } else {
    w_->repairTitle->setText(ko ? QStringLiteral("클라우드 데이터 복구 필요")
                                : QStringLiteral("Cloud Data Repair Needed"));
    // Only blankLocal has a wording of its own; any other reason that gets here is described as a
    // failed download.
    const QString koBody =
        reason == Reason::blankLocal
            ? QStringLiteral("서버에 데이터가 있지만 이 기기 로컬 저장소가 아직 비어 있습니다. "
                             "빈 플래너를 열기 전에 다시 동기화해야 합니다.")
            : QStringLiteral("이 계정의 클라우드 데이터를 내려받지 못했습니다. 플래너를 열기 "
                             "전에 다시 시도하세요.");
    w_->repairBody->setText(ko ? koBody : controller_->message().value_or(QString()));
  }
  w_->retry->setText(ko ? QStringLiteral("다시 동기화") : QStringLiteral("Retry Sync"));
  w_->moveAside->setText(ko ? QStringLiteral("옮기고 다시 내려받기")
                            : QStringLiteral("Move Aside and Download Again"));
  w_->signOut->setText(ko ? QStringLiteral("로그아웃") : QStringLiteral("Sign Out"));
  // Room for the text (and the icon) inside the button's frame in either language.
  for (QPushButton* button : {w_->retry, w_->moveAside}) {
    // With an 18 pixel icon this is 26. A text of 120 pixels then needs 120 + 26 + 40 = 186 and
    // widens the button, while one of 100 needs 166 and leaves it at the minimum of 180.
    const int iconRoom = button->icon().isNull() ? 0 : button->iconSize().width() + 8;
    button->setMinimumWidth(
        std::max(180, button->fontMetrics().horizontalAdvance(button->text()) + iconRoom + 40));
  }
}

// Icons are rendered in a fixed colour, and the buttons' icons use the theme's onPrimary, so they
// are made again on each theme change. Only children receive palettes here; setting the page's own
// would trigger changeEvent() again.
void MigrationGatePage::applyTheme() {
  const ThemeData& theme = ThemeScope::of(this);
  const AppSemanticColors& colors = theme.colors();
  w_->migrateIcon->setPixmap(AppIcons::pixmap(QStringLiteral("cloud_download"), kMigrationAccent,
                                              64, devicePixelRatioF()));
  w_->repairIcon->setPixmap(
      AppIcons::pixmap(QStringLiteral("sync_problem"), kRepairAccent, 64, devicePixelRatioF()));
  w_->retry->setIcon(AppIcons::icon(QStringLiteral("refresh"), theme.onPrimary, 18));
  QPalette secondary = palette();
  secondary.setColor(QPalette::WindowText, colors.textSecondary);
  w_->subtitle->setPalette(secondary);
  w_->repairBody->setPalette(secondary);
  w_->progressLabel->setPalette(secondary);
  QPalette filled = w_->retry->palette();
  filled.setColor(QPalette::Button, theme.primary);
  filled.setColor(QPalette::ButtonText, theme.onPrimary);
  w_->retry->setPalette(filled);
  w_->moveAside->setPalette(filled);
  w_->moveAside->setIcon(AppIcons::icon(QStringLiteral("cloud_download"), theme.onPrimary, 18));
  w_->moveAside->setIconSize(QSize(18, 18));
  QPalette bar = w_->progress->palette();
  // Highlight is the role that palette-based styles such as Fusion use for the filled part of a
  // progress bar. The spinner shares the palette, so both bars look alike when one takes over from
  // the other.
  bar.setColor(QPalette::Highlight, kMigrationAccent);
  w_->progress->setPalette(bar);
  w_->spinner->setPalette(bar);
}

// The base class handles the event first, then the colours are derived anew from the theme.
void MigrationGatePage::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) applyTheme();
}

}  // namespace vt
