/*
 * Lays the screen out once in the constructor and afterwards only refills it. A click goes to the
 * controller, whose changed signal runs render(), and render() copies the controller's position,
 * summary and body state into the widgets. Colours take a separate path through applyTheme(),
 * which runs at construction and again on palette or style changes. The week picker runs as a
 * coroutine that hands its result to the controller once the dialog has closed. The controller is
 * started last, when the widgets and connections it reports to exist.
 */
#include "features/stats/presentation/stats_page.h"

#include "core/theme/app_icons.h"
#include "core/theme/theme_scope.h"
#include "core/widgets/copyright_footer.h"
#include "core/widgets/dialog_frame.h"
#include "data/repositories/planner_repository_providers.h"
#include "data/services/cloud_client_providers.h"
#include "features/demo/presentation/demo_mode_leading.h"
#include "features/stats/application/stats_page_controller.h"
#include "features/stats/presentation/stats_chart_view.h"
#include "platform/async/task.h"
#include "platform/firebase/auth/firebase_auth.h"
#include "platform/router/router.h"
#include "platform/state/provider_container.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt {

namespace {

// Opaque accent colour in 0xAARRGGBB order, as QColor::fromRgba expects. The translucent tints
// further down repeat its 4F, 46, E5 channels by hand, so a new accent has to be entered there
// too.
constexpr quint32 kIndigo = 0xFF4F46E5;

// The 10-point fill-rate bar on its track.
class FillBar : public QWidget {
 public:
  explicit FillBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("stats.fillBar"));
    setFixedHeight(10);
  }
  // Input outside 0 to 1 is clamped: 1.2 draws a full bar and -0.1 an empty track. A repaint is
  // enough, since the widget's size does not depend on the fraction.
  void setFraction(double fraction) {
    fraction_ = std::clamp(fraction, 0.0, 1.0);
    update();
  }
  [[nodiscard]] double fraction() const { return fraction_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    const QRectF r = rect();
    // The track colour is looked up at each paint instead of being stored, so applyTheme() has
    // nothing to set on this widget.
    p.setBrush(semanticColors(this).borderSubtle);
    p.drawRoundedRect(r, 5, 5);
    // Zero leaves the bare track. Any larger value gets a fill at least as wide as the bar is
    // high, because two 5-point corners need 10 points: on a 300-point bar 0.01 would give 3 and
    // is widened to 10, while 0.5 gives 150.
    if (fraction_ > 0) {
      p.setBrush(QColor::fromRgba(kIndigo));
      QRectF fill = r;
      fill.setWidth(std::max(r.height(), r.width() * fraction_));
      p.drawRoundedRect(fill, 5, 5);
    }
  }

 private:
  double fraction_ = 0;
};

// The weight is on Qt's 100 to 900 scale. The parent may be null for a label that centred() adopts
// afterwards. Text colour is left to applyTheme().
QLabel* label(QWidget* parent, const char* name, int pixels, int weight = 400) {
  auto* l = new QLabel(parent);
  l->setObjectName(QString::fromLatin1(name));
  QFont f = l->font();
  f.setPixelSize(pixels);
  f.setWeight(static_cast<QFont::Weight>(weight));
  l->setFont(f);
  return l;
}

// The button has no icon yet; applyTheme() sets it, because the icon is drawn in a theme colour.
// The fixed 40-point square keeps the click area larger than the 22-point icon.
QToolButton* iconButton(QWidget* parent, const char* name) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoRaise(true);
  b->setIconSize(QSize(22, 22));
  b->setFixedSize(40, 40);
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

// Equal stretches above and below keep the child in the vertical middle at its own width. The
// child is moved under the new page, so the returned page is what belongs in the stack, while the
// child's pointer remains useful for styling.
QWidget* centred(QWidget* parent, QWidget* child) {
  auto* page = new QWidget(parent);
  auto* layout = new QVBoxLayout(page);
  layout->addStretch(1);
  child->setParent(page);
  layout->addWidget(child, 0, Qt::AlignHCenter);
  layout->addStretch(1);
  return page;
}

}  // namespace

// Plain pointers for render() and applyTheme() to reach; the widgets belong to their Qt parents.
// The signed-out and empty states have two entries each: the label, which gets its colour, and the
// page around it, which the stack switches to.
struct StatsPage::Widgets {
  QWidget* appBar = nullptr;
  QToolButton* home = nullptr;
  QLabel* title = nullptr;
  QToolButton* segments[3] = {nullptr, nullptr, nullptr};
  QToolButton* previous = nullptr;
  QPushButton* navLabel = nullptr;
  QToolButton* next = nullptr;
  QLabel* periodLabel = nullptr;
  QLabel* totalLabel = nullptr;
  QLabel* fillTitle = nullptr;
  QLabel* fillRate = nullptr;
  FillBar* fillBar = nullptr;
  QWidget* divider = nullptr;
  QStackedWidget* body = nullptr;
  QWidget* loading = nullptr;
  QLabel* signedOut = nullptr;
  QLabel* empty = nullptr;
  QScrollArea* scroll = nullptr;
  StatsChartView* chart = nullptr;
  QWidget* signedOutPage = nullptr;
  QWidget* emptyPage = nullptr;
};

StatsPage::StatsPage(ProviderContainer& container, QWidget* parent)
    : QWidget(parent), container_(container), w_(new Widgets) {
  setObjectName(QStringLiteral("stats.page"));
  setAutoFillBackground(true);

  StatsPageController::Dependencies deps;
  // Both dependencies read the container when called, not here, so the controller gets the current
  // repository and sign-in state at each use. They hold the container by reference, so it must
  // outlive the controller.
  deps.repository = [&container] { return container.read(plannerRepositoryProvider); };
  deps.signedIn = [&container] {
    return container.read(firebaseAuthProvider)->currentUser().has_value();
  };
  controller_ = new StatsPageController(std::move(deps), this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  // App bar: the home button in a 180-point leading area, the title.
  w_->appBar = new QWidget(this);
  w_->appBar->setObjectName(QStringLiteral("stats.appBar"));
  w_->appBar->setAutoFillBackground(true);
  w_->appBar->setFixedHeight(56);
  auto* bar = new QHBoxLayout(w_->appBar);
  bar->setContentsMargins(8, 0, 8, 0);
  auto* leading = new QWidget(w_->appBar);
  leading->setFixedWidth(180);
  auto* leadingLayout = new QHBoxLayout(leading);
  leadingLayout->setContentsMargins(0, 0, 0, 0);
  w_->home = iconButton(nullptr, "stats.home");
  w_->home->setToolTip(QStringLiteral("Home"));
  leadingLayout->addWidget(new DemoModeLeading(container, w_->home, std::nullopt, leading));
  leadingLayout->addStretch(1);
  bar->addWidget(leading);
  w_->title = label(w_->appBar, "stats.title", 20, 600);
  w_->title->setText(QStringLiteral("Time Record"));
  bar->addWidget(w_->title, 1);
  layout->addWidget(w_->appBar);

  auto* header = new QWidget(this);
  auto* head = new QVBoxLayout(header);
  head->setContentsMargins(16, 12, 16, 8);
  head->setSpacing(10);

  // Period segments.
  auto* segmentRow = new QHBoxLayout();
  segmentRow->setSpacing(0);
  auto* group = new QButtonGroup(this);
  group->setExclusive(true);
  const char* names[] = {"stats.segment.week", "stats.segment.month", "stats.segment.twelveWeeks"};
  // The index serves as button id, as position in segments and, after a cast, as StatsPeriod
  // value. The order of the names must therefore match the enum, as must the texts in render() and
  // the icons in applyTheme().
  for (int i = 0; i < 3; ++i) {
    auto* b = new QToolButton(header);
    b->setObjectName(QString::fromLatin1(names[i]));
    b->setCheckable(true);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Expanding policy, equal stretch and no minimum width let the three segments share the row
    // evenly, whatever the length of their texts.
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    b->setMinimumWidth(0);
    b->setFixedHeight(40);
    b->setCursor(Qt::PointingHandCursor);
    group->addButton(b, i);
    segmentRow->addWidget(b, 1);
    w_->segments[i] = b;
  }
  head->addLayout(segmentRow);

  // Previous, the period's pill, Next.
  auto* navRow = new QHBoxLayout();
  navRow->addStretch(1);
  w_->previous = iconButton(header, "stats.previous");
  w_->previous->setToolTip(QStringLiteral("Previous"));
  w_->navLabel = new QPushButton(header);
  w_->navLabel->setObjectName(QStringLiteral("stats.navLabel"));
  w_->navLabel->setCursor(Qt::PointingHandCursor);
  w_->navLabel->setFlat(true);
  w_->next = iconButton(header, "stats.next");
  w_->next->setToolTip(QStringLiteral("Next"));
  navRow->addWidget(w_->previous);
  navRow->addWidget(w_->navLabel);
  navRow->addWidget(w_->next);
  navRow->addStretch(1);
  head->addLayout(navRow);

  // Period and total labels.
  auto* labelRow = new QHBoxLayout();
  w_->periodLabel = label(header, "stats.periodLabel", 13);
  w_->periodLabel->setMinimumWidth(0);
  // Ignoring the text's width keeps a long period from widening the page; the label takes what the
  // total leaves over and may be cut off, which is why render() repeats the text as a tooltip.
  w_->periodLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  w_->totalLabel = label(header, "stats.totalLabel", 13, 600);
  labelRow->addWidget(w_->periodLabel, 1);
  labelRow->addWidget(w_->totalLabel);
  head->addLayout(labelRow);

  // Fill rate.
  auto* fillRow = new QHBoxLayout();
  w_->fillTitle = label(header, "stats.fillTitle", 14, 600);
  w_->fillTitle->setText(QStringLiteral("Schedule Fill Rate"));
  w_->fillRate = label(header, "stats.fillRate", 13, 600);
  fillRow->addWidget(w_->fillTitle);
  fillRow->addStretch(1);
  fillRow->addWidget(w_->fillRate);
  head->addLayout(fillRow);
  w_->fillBar = new FillBar(header);
  head->addWidget(w_->fillBar);
  layout->addWidget(header);

  w_->divider = new QWidget(this);
  w_->divider->setAutoFillBackground(true);
  w_->divider->setFixedHeight(1);
  layout->addWidget(w_->divider);

  // Body.
  w_->body = new QStackedWidget(this);
  auto* spinner = new QProgressBar();
  spinner->setObjectName(QStringLiteral("stats.loading"));
  // An empty range turns the progress bar into a busy indicator, as the load reports no
  // percentage.
  spinner->setRange(0, 0);
  spinner->setTextVisible(false);
  spinner->setFixedWidth(160);
  w_->loading = centred(w_->body, spinner);
  w_->signedOut = label(nullptr, "stats.signedOut", 14);
  w_->signedOut->setText(QStringLiteral("Please sign in."));
  w_->signedOutPage = centred(w_->body, w_->signedOut);
  w_->empty = label(nullptr, "stats.empty", 14);
  w_->empty->setText(QStringLiteral("No blocks in this period."));
  w_->emptyPage = centred(w_->body, w_->empty);
  w_->scroll = new QScrollArea(w_->body);
  w_->scroll->setFrameShape(QFrame::NoFrame);
  // The chart follows the viewport's width, so there is nothing to scroll to sideways and the
  // horizontal bar stays off.
  w_->scroll->setWidgetResizable(true);
  w_->scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  w_->chart = new StatsChartView();
  w_->scroll->setWidget(w_->chart);
  // The order of the pages carries no meaning, because render() selects them by pointer. The cast
  // gives the list a single element type, without which the loop would not compile.
  for (QWidget* page :
       {w_->loading, w_->signedOutPage, static_cast<QWidget*>(w_->scroll), w_->emptyPage}) {
    w_->body->addWidget(page);
  }
  layout->addWidget(w_->body, 1);
  layout->addWidget(new CopyrightFooter(container, this));

  connect(w_->home, &QToolButton::clicked, this, [this] {
    // Without a router above this page the click does nothing.
    if (router::Router* router = router::Router::of(this)) router->go(QStringLiteral("/home"));
  });
  // idClicked fires for user clicks only, so the setChecked() call in render() does not come back
  // here as a new selection.
  connect(group, &QButtonGroup::idClicked, this,
          [this](int id) { controller_->selectPeriod(static_cast<StatsPeriod>(id)); });
  connect(w_->previous, &QToolButton::clicked, this, [this] { controller_->previous(); });
  connect(w_->next, &QToolButton::clicked, this, [this] { controller_->next(); });
  // The pill acts as a button in the week period only; in the other periods it is just a label,
  // and render() gives it the arrow cursor to match.
  connect(w_->navLabel, &QPushButton::clicked, this, [this] {
    if (controller_->position().period == StatsPeriod::week) pickWeek();
  });
  connect(controller_, &StatsPageController::changed, this, [this] { render(); });
  // Only a change from not active to active counts as a resume. The flag lives in the lambda and
  // starts as true, so an active notice at launch is ignored; inactive followed by active calls
  // resumed() once, and a repeated active does nothing.
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
          [this, wasActive = true](Qt::ApplicationState state) mutable {
            const bool active = state == Qt::ApplicationActive;
            if (active && !wasActive) controller_->resumed();
            wasActive = active;
          });

  // Colours and first texts are in place before start(), so any change signal it causes finds a
  // page that is ready to be redrawn.
  applyTheme();
  render();
  controller_->start();
}

// Frees only the struct of pointers; the widgets are deleted by their Qt parents.
StatsPage::~StatsPage() { delete w_; }

StatsChartView& StatsPage::chart() const { return *w_->chart; }

// Rewrites the whole visible state from the controller, so it can run at any time and any number
// of times without knowing what changed.
void StatsPage::render() {
  const StatsPageController& c = *controller_;
  const StatsPosition& position = c.position();
  w_->segments[0]->setText(statsWeekSegmentLabel(position));
  w_->segments[1]->setText(QStringLiteral("This Month"));
  w_->segments[2]->setText(QStringLiteral("12 Weeks"));
  // The controller's position decides which segment is lit; the exclusive group unchecks the other
  // two.
  w_->segments[static_cast<int>(position.period)]->setChecked(true);
  w_->navLabel->setText(statsNavLabel(position));
  w_->navLabel->setCursor(position.period == StatsPeriod::week ? Qt::PointingHandCursor
                                                               : Qt::ArrowCursor);
  w_->periodLabel->setText(statsPeriodLabel(position));
  w_->periodLabel->setToolTip(w_->periodLabel->text());
  w_->totalLabel->setText(statsPeriodTotalLabel(position));
  // One summary serves the fill rate, the bar and the chart, so the three agree within a render.
  const StatsSummary summary = c.summary();
  w_->fillRate->setText(summary.fillRateText());
  // The percentage becomes a fraction here, for example 45 to 0.45; anything above 100 is drawn as
  // a full bar by the clamp in setFraction().
  w_->fillBar->setFraction(summary.fillRatePercent / 100);
  switch (c.body()) {
    case StatsPageController::Body::loading:
      w_->body->setCurrentWidget(w_->loading);
      break;
    case StatsPageController::Body::signedOut:
      w_->body->setCurrentWidget(w_->signedOutPage);
      break;
    case StatsPageController::Body::list:
      // The chart gets its data before its page comes to the front. The other states leave it
      // alone, so it keeps the rows of the last list while hidden.
      w_->chart->setData(summary, c.customNames());
      w_->body->setCurrentWidget(w_->scroll);
      break;
    case StatsPageController::Body::empty:
      w_->body->setCurrentWidget(w_->emptyPage);
      break;
  }
}

// Returns as soon as the dialog has been started; the choice arrives later in the coroutine below.
// The week number itself is the dialog's result code, which is how it travels from a chip to the
// controller.
void StatsPage::pickWeek() {
  auto* dialog = new DialogFrame(this, QStringLiteral("Select Week"));
  dialog->setObjectName(QStringLiteral("stats.weekPicker"));
  auto* chips = new QWidget(dialog);
  auto* grid = new QGridLayout(chips);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(8);
  const int current = controller_->position().weekNumber;
  // The accent at alpha 51 of 255, one fifth, so the chip's text stays readable on it.
  const QColor selected = QColor::fromRgba(qRgba(0x4F, 0x46, 0xE5, 51));
  const AppSemanticColors& colors = semanticColors(this);
  for (int week = 1; week <= 13; ++week) {
    auto* chip = new QPushButton(QStringLiteral("W") + QString::number(week), chips);
    chip->setObjectName(QStringLiteral("stats.week.") + QString::number(week));
    chip->setCursor(Qt::PointingHandCursor);
    chip->setCheckable(true);
    chip->setChecked(week == current);
    chip->setMinimumSize(56, 32);
    chip->setStyleSheet(
        QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 8px; padding: 4px 10px;"
                       " background: transparent; color: %2; }"
                       "QPushButton:checked { background: %3; border-color: %4; }")
            .arg(colors.borderSubtle.name(QColor::HexArgb), colors.textPrimary.name(),
                 selected.name(QColor::HexArgb), QColor::fromRgba(kIndigo).name()));
    // Five chips to a row: week 5 lands in row 0, column 4, week 6 in row 1, column 0, and week 13
    // in row 2, column 2.
    grid->addWidget(chip, (week - 1) / 5, (week - 1) % 5);
    connect(chip, &QPushButton::clicked, dialog, [dialog, week] { dialog->done(week); });
  }
  dialog->contentLayout()->addWidget(chips);
  // Set before the dialog runs and cleared when it ends, so the controller knows about the picker
  // for the whole time it is open.
  controller_->setPickerOpen(true);
  QPointer<StatsPage> self(this);
  // The page and the dialog are passed as parameters, not captured. A coroutine copies its
  // parameters into its own frame, whereas captures would stay in this local lambda, which is gone
  // once pickWeek() returns and the dialog is still open.
  auto wait = [](QPointer<StatsPage> page, DialogFrame* d) -> QCoro::Task<> {
    const int result = co_await DialogFrame::run(d);
    // The page can be destroyed while the dialog is open. The QPointer is then null, and the
    // controller, a child of the page, must not be touched.
    if (!page) co_return;
    page->controller_->setPickerOpen(false);
    // A result outside 1 to 13 means no week was chosen and is reported as nullopt, so the
    // controller hears about a cancelled picker as well.
    page->controller_->pickWeek(result >= 1 && result <= 13 ? std::optional<int>(result)
                                                            : std::nullopt);
  };
  spawn(wait(self, dialog));
}

// Icons, style sheets and palettes receive fixed colours here and do not follow the theme by
// themselves, so a new themed widget needs its line in this method.
void StatsPage::applyTheme() {
  const ThemeData& theme = ThemeScope::of(this);
  const AppSemanticColors& colors = theme.colors();
  QPalette barPalette = palette();
  barPalette.setColor(QPalette::Window, theme.appBar);
  // Shows only because the bar fills its own background; the divider below relies on the same
  // setting.
  w_->appBar->setPalette(barPalette);
  w_->home->setIcon(AppIcons::icon(QStringLiteral("home"), colors.textPrimary, 24));
  w_->previous->setIcon(AppIcons::icon(QStringLiteral("chevron_left"), colors.textPrimary, 24));
  w_->next->setIcon(AppIcons::icon(QStringLiteral("chevron_right"), colors.textPrimary, 24));
  const char* icons[] = {"view_week", "calendar_month", "loop"};
  for (int i = 0; i < 3; ++i) {
    w_->segments[i]->setIcon(AppIcons::icon(QString::fromLatin1(icons[i]), colors.textPrimary, 18));
    // The checked segment uses the accent at alpha 40 of 255, a light tint that leaves text and
    // icon legible, with the full accent as its border.
    w_->segments[i]->setStyleSheet(
        QStringLiteral("QToolButton { border: 1px solid %1; padding: 4px 8px; color: %2; }"
                       "QToolButton:checked { background: %3; border-color: %4; }")
            .arg(colors.borderSubtle.name(QColor::HexArgb), colors.textPrimary.name(),
                 QColor::fromRgba(qRgba(0x4F, 0x46, 0xE5, 40)).name(QColor::HexArgb),
                 QColor::fromRgba(kIndigo).name()));
  }
  w_->navLabel->setStyleSheet(
      QStringLiteral("QPushButton { background: %1; color: white; font-weight: 700;"
                     " border: none; border-radius: 15px; padding: 6px 18px; min-height: 18px; }")
          .arg(QColor::fromRgba(kIndigo).name()));
  QPalette secondary = palette();
  secondary.setColor(QPalette::WindowText, colors.textSecondary);
  for (QLabel* l : {w_->periodLabel, w_->empty, w_->signedOut}) l->setPalette(secondary);
  QPalette primary = palette();
  primary.setColor(QPalette::WindowText, colors.textPrimary);
  for (QLabel* l : {w_->totalLabel, w_->fillTitle, w_->fillRate, w_->title}) l->setPalette(primary);
  QPalette dividerPalette = w_->divider->palette();
  dividerPalette.setColor(QPalette::Window, colors.borderSubtle);
  w_->divider->setPalette(dividerPalette);
}

// applyTheme() changes child widgets only, not the page's own palette or style, so it does not
// trigger this handler again.
void StatsPage::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) applyTheme();
}

}  // namespace vt
