/*
 * Shows one day of the planner as five cards (time grid, tasks, routine, sleep, reflection) and
 * passes the user's edits to DailyPageController. The controller holds the data: its `changed`
 * signal leads to render(), which reads it again and fills widgets that build() made. arrange()
 * moves the same cards between a three-column and a single-column layout. Fixed texts come from
 * retranslate(), colours from applyTheme(). The block and sleep dialogs run as coroutines that
 * mark the controller as modal while they wait for the user and check after each wait that the
 * page still exists. Pending edits are flushed on hide, deactivation and destruction.
 */
#include "features/daily/presentation/daily_page.h"

#include "core/locale/locale_notifier.h"
#include "core/locale/locale_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/theme_scope.h"
#include "core/widgets/app_bar.h"
#include "core/widgets/card_widgets.h"
#include "core/widgets/copyright_footer.h"
#include "core/widgets/message_bar.h"
#include "core/widgets/section_text_item.h"
#include "core/widgets/status_picker_menu.h"
#include "data/repositories/planner_repository_providers.h"
#include "data/services/cloud_client_providers.h"
#include "features/daily/application/daily_page_controller.h"
#include "features/daily/domain/daily_rules.h"
#include "features/daily/presentation/daily_dialogs.h"
#include "features/daily/presentation/daily_time_grid.h"
#include "features/daily/presentation/sleep_chart_painter.h"
#include "features/demo/application/demo_exit.h"
#include "features/demo/application/demo_write_guard.h"
#include "features/demo/data/demo_mode_provider.h"
#include "platform/async/task.h"
#include "platform/router/router.h"
#include "platform/state/provider_container.h"
#include "platform/state/widget_subscription.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace vt {

using namespace daily;
using namespace cards;

namespace {

QPushButton* textButton(QWidget* parent, const char* name) {
  auto* b = new QPushButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setFlat(true);
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

// Hands the content widget and its layout back through the reference parameters. The content's
// auto-fill is switched off after setWidget, because setWidget switches it on; in the other order
// the content would paint its own background over the page's.
QScrollArea* scrollArea(QWidget* parent, QWidget*& content, QVBoxLayout*& layout) {
  auto* area = new QScrollArea(parent);
  area->setFrameShape(QFrame::NoFrame);
  area->setWidgetResizable(true);
  area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  content = new QWidget(area);
  layout = new QVBoxLayout(content);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(16);
  area->setWidget(content);
  area->viewport()->setAutoFillBackground(false);
  content->setAutoFillBackground(false);
  return area;
}

// The ring of the seven-day average.
class AverageRing : public QWidget {
 public:
  explicit AverageRing(QWidget* parent) : QWidget(parent) { setFixedSize(50, 50); }
  void setValue(double average, const QString& caption) {
    average_ = average;
    caption_ = caption;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const AppSemanticColors& c = semanticColors(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Inset by half the pen width of 4, so the stroke fits the 50 pixel square without being cut.
    const QRectF r(2, 2, 46, 46);
    QColor track = c.sleepAccent;
    track.setAlphaF(0.15f);
    p.setPen(QPen(track, 4));
    p.drawEllipse(r);
    // Eight hours fill the ring and longer averages stay at full: 6 hours give 0.75.
    const double value = std::clamp(average_ / 8.0, 0.0, 1.0);
    p.setPen(QPen(c.sleepText, 4, Qt::SolidLine, Qt::RoundCap));
    // drawArc counts in sixteenths of a degree from three o'clock, counter-clockwise. The start of
    // 90 degrees is the top and the negative span runs clockwise, so 0.75 becomes -4320, three
    // quarters of a turn.
    p.drawArc(r, 90 * 16, -static_cast<int>(value * 360 * 16));
    QFont f = font();
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.setPen(c.textPrimary);
    p.drawText(QRectF(0, 12, 50, 14), Qt::AlignCenter, oneDecimalHours(average_));
    f.setPixelSize(8);
    f.setBold(false);
    p.setFont(f);
    p.setPen(c.textSecondary);
    p.drawText(QRectF(0, 26, 50, 12), Qt::AlignCenter, caption_);
  }

 private:
  double average_ = 0;
  QString caption_;
};

// The chart box.
class SleepChartView : public QWidget {
 public:
  // Taller than the 80 pixels that paintEvent hands to the chart by the 14 left for the second
  // label line.
  explicit SleepChartView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("daily.sleepChart"));
    setFixedHeight(94);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }
  void setData(std::vector<double> values, QStringList labels) {
    values_ = std::move(values);
    labels_ = std::move(labels);
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const AppSemanticColors& c = semanticColors(this);
    QPainter p(this);
    SleepChartStyle style;
    style.lineColor = c.sleepText;
    style.fillTop = c.sleepText;
    style.fillTop.setAlphaF(0.2f);
    style.fillBottom = c.sleepText;
    style.fillBottom.setAlphaF(0.0f);
    style.gridColor = c.borderSubtle;
    style.gridColor.setAlphaF(0.2f);
    // Half a label's width of room on both sides, so that the first and last labels show whole.
    p.translate(12, 0);
    // The chart is laid out 80 high; the second line of the last label runs below it.
    paintSleepChart(p, QSizeF(width() - 24, 80), values_, labels_, style);
  }

 private:
  std::vector<double> values_;
  QStringList labels_;
};

// One reflection question. `field` is the key for the controller's texts and part of the object
// name; `ko` and `en` are decoded as UTF-8, the epigraph as Latin-1, and a null epigraph adds no
// line above the question.
struct ReflectionField {
  QString field;
  const char* ko;
  const char* en;
  const char* epigraph;
};

// The order is relied on elsewhere: buildReflectionCard() places the expand button after index 4
// and hides index 5, and the labels and inputs in Widgets are matched to these entries by
// position.
const std::vector<ReflectionField>& reflectionFields() {
  static const std::vector<ReflectionField> fields = {
      {QStringLiteral("affirmation"), "오늘의 확언선언", "Today's Affirmation", nullptr},
      {QStringLiteral("thanks"), "오늘의 감사일기", "Today's Thanks Note", nullptr},
      {QStringLiteral("wins"), "오늘의 작은성공", "Today's Wins", nullptr},
      {QStringLiteral("choice"), "오늘 내가 고치고 싶은 감정이나 아쉬웠던 말·행동은?",
       "What emotion, word, or action from today would I like to heal?",
       "Quod hodie malum sanasti?"},
      {QStringLiteral("next"), "다음에 비슷한 상황이 오면, 나에게 해주고 싶은 조언 한마디는?",
       "If it happens again, what one piece of advice would I give myself?",
       "Cui vitio obstitisti?"},
      {QStringLiteral("growth"), "오늘 나는 어느 부분에서 더 나아졌나요?",
       "In what part am I better today?", "Qua parte melior es?"},
  };
  return fields;
}

// A missing key and a value that is not a string both give an empty text, so half-filled rows need
// no check by the caller.
QString rowText(const Json& row) {
  const auto it = row.find("text");
  return it != row.end() && it->is_string() ? QString::fromStdString(it->get<std::string>())
                                            : QString();
}

QString rowValue(const Json& row, const char* key) {
  const auto it = row.find(key);
  return it != row.end() && it->is_string() ? QString::fromStdString(it->get<std::string>())
                                            : QString();
}

// The text fields stay focusable while the template is awaited, so that a field focused across
// a date change keeps its focus; they take no typing until the sections may be edited.
void showRowText(SectionTextItem* item, const QString& text, bool fresh, bool enabled) {
  if (fresh) {
    item->resetText(text);
  } else {
    item->setText(text);
  }
  item->setReadOnly(!enabled);
}

// Setting a style sheet re-polishes the widget and its children, also for the same text.
void setStyleSheetIfChanged(QWidget* widget, const QString& style) {
  if (widget->styleSheet() != style) widget->setStyleSheet(style);
}

}  // namespace

// Pointers to the widgets the page works with. Qt's parent chain owns the widgets, so this struct
// deletes none of them; it also holds the small display state that render(), arrange() and
// applyTheme() carry from one call to the next.
struct DailyPage::Widgets {
  // App bar and mode switch.
  AppBar* appBar = nullptr;
  QToolButton* home = nullptr;
  QPushButton* today = nullptr;
  QPushButton* exitDemo = nullptr;
  QPushButton* weekly = nullptr;
  QToolButton* previous = nullptr;
  QToolButton* next = nullptr;
  // In the order all, first, second, daily, which retranslate() relies on for its labels.
  std::vector<QPushButton*> modes;
  // Layout.
  QWidget* body = nullptr;
  QHBoxLayout* wideLayout = nullptr;
  QScrollArea* columns[3] = {nullptr, nullptr, nullptr};
  QVBoxLayout* columnLayouts[3] = {nullptr, nullptr, nullptr};
  QScrollArea* single = nullptr;
  QVBoxLayout* singleLayout = nullptr;
  // Narrow layout: a row with the grid card on the left and narrowRight, which stacks the task and
  // routine cards, on the right.
  QWidget* narrowRow = nullptr;
  QHBoxLayout* narrowRowLayout = nullptr;
  QWidget* narrowRight = nullptr;
  QVBoxLayout* narrowRightLayout = nullptr;
  // Empty until the first arrange(), so that call always lays the cards out.
  std::optional<bool> wide;
  // Grid card.
  RoundedBox* gridCard = nullptr;
  QLabel* gridTitle = nullptr;
  QPushButton* sleepChip = nullptr;
  // The colour the chip's icon was last drawn in; empty before the first applyTheme().
  std::optional<QRgb> sleepChipInk;
  DailyTimeGrid* grid = nullptr;
  // Task card.
  RoundedBox* taskCard = nullptr;
  QLabel* taskTitle = nullptr;
  QLabel* taskDate = nullptr;
  SectionTextItem* focus = nullptr;
  std::vector<StatusCircle*> circles;
  std::vector<SectionTextItem*> actions;
  std::vector<QLabel*> actionBadges;
  QLabel* priorityHeading = nullptr;
  PriorityRow* priorities[3] = {nullptr, nullptr, nullptr};
  // Routine card.
  RoundedBox* routineCard = nullptr;
  QLabel* routineTitle = nullptr;
  QVBoxLayout* habitLayout = nullptr;
  // These three vectors run in step: index i is the same habit in each, and renderRoutine() grows
  // and shrinks them together.
  std::vector<HabitBox*> habitBoxes;
  std::vector<SectionTextItem*> habitNames;
  std::vector<QWidget*> habitRows;
  // Sleep card.
  RoundedBox* sleepCard = nullptr;
  QLabel* sleepTitle = nullptr;
  TimeButton* bedtime = nullptr;
  TimeButton* waketime = nullptr;
  QLabel* arrow = nullptr;
  QWidget* napRows = nullptr;
  QLabel* nightLabel = nullptr;
  QLabel* nightValue = nullptr;
  QLabel* napLabel = nullptr;
  QLabel* napValue = nullptr;
  QLabel* totalLabel = nullptr;
  QLabel* totalValue = nullptr;
  AverageRing* ring = nullptr;
  SleepChartView* chart = nullptr;
  // Reflection card.
  RoundedBox* reflectionCard = nullptr;
  QLabel* reflectionTitle = nullptr;
  QLabel* reflectionCaption = nullptr;
  std::vector<QLabel*> reflectionLabels;
  std::vector<GrowingTextEdit*> reflectionInputs;
  QWidget* deeperField = nullptr;
  QPushButton* deeper = nullptr;
  bool showDeeper = false;
  // The date the section fields stand for, and whether they have yet to show its stored texts
  // (until the template of its week has arrived).
  std::optional<DateTime> shownDate;
  bool fresh = true;
  // Timer and footer.
  QTimer* refresh = nullptr;
  CopyrightFooter* footer = nullptr;
  // The window that carries this page's event filter. It is a QPointer because the window is not
  // owned here and can be destroyed first.
  QPointer<QWidget> watchedWindow;
};

// The order matters: the controller exists before build(), because the grid and the callbacks use
// it, and applyTheme(), retranslate() and render() come last, because they write into the widgets
// build() has made.
DailyPage::DailyPage(ProviderContainer& container, std::optional<DateTime> date,
                     DailyNavigationSource from, QWidget* parent)
    : QWidget(parent), container_(container), from_(from), w_(std::make_unique<Widgets>()) {
  setObjectName(QStringLiteral("daily.page"));
  setAutoFillBackground(true);
  DailyPageController::Dependencies deps;
  deps.repository = [&container] { return container.read(plannerRepositoryProvider); };
  deps.signedIn = [&container] {
    return container.read(firebaseAuthProvider)->currentUser().has_value();
  };
  deps.demoGuard = [this] { return demoGuard(); };
  deps.korean = [this] { return korean(); };
  // A message that arrives after the page is gone is dropped through this pointer.
  QPointer<DailyPage> self(this);
  deps.showMessage = [self](const QString& text, int ms) {
    if (self) MessageBar::show(self, text, ms);
  };
  controller_ = new DailyPageController(date, std::move(deps), this);
  // The first reads run on the database's thread while the widgets are built; their answers
  // arrive as events, after this constructor.
  controller_->start();
  build();
  // A frame of the page before its data would be painted again at once (and hold up the data's
  // later reads, which the UI thread dispatches).
  setUpdatesEnabled(false);
  // Whichever comes first shows the page: the first data or the time limit, so slow reads cannot
  // keep it blank for good.
  connect(controller_, &DailyPageController::firstDataArrived, this, [this] { reveal(); });
  QTimer::singleShot(kFirstFrameBoundMs, this, [this] { reveal(); });
  // Covers data that was in before the signal was connected.
  if (controller_->firstDataIn()) reveal();
  connect(controller_, &DailyPageController::changed, this, [this] { render(); });
  // An edit typed in a row belongs to the date shown while it was typed, also when the row is
  // still focused as the date moves on (the chevrons take no focus).
  connect(controller_, &DailyPageController::aboutToChangeDate, this, [this] {
    for (SectionTextItem* item : findChildren<SectionTextItem*>()) item->commitEdit();
  });
  // Both are needed: retranslate() sets the fixed texts, while render() writes those that mix
  // language and data, such as the priority prompts and the clock times.
  listenWhileAlive(this, container_, localeProvider, [this](const QString&) {
    retranslate();
    render();
  });
  // Of what this page draws itself, the demo state affects the exit button, which retranslate()
  // shows or hides, so no render follows.
  listenWhileAlive(this, container_, demoModeProvider,
                   [this](const AsyncValue<DemoModeState>&) { retranslate(); });
  // Pending edits are written as soon as the application loses the active state, not left to a
  // later save.
  connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
    if (s != Qt::ApplicationActive) controller_->flushPendingSaves();
  });
  w_->refresh = new QTimer(this);
  w_->refresh->setInterval(kRefreshMs);
  connect(w_->refresh, &QTimer::timeout, this, [this] { onRefreshTick(); });
  w_->refresh->start();
  applyTheme();
  retranslate();
  render();
}

// findChildren returns a list of its own, so deleting during the loop does not disturb it. The
// fields' callbacks use controller_, which still exists here, because members and child objects
// are destroyed after this body.
DailyPage::~DailyPage() {
  // The fields hand over what they hold before the controller writes everything pending.
  for (SectionTextItem* item : findChildren<SectionTextItem*>()) delete item;
  controller_->flushPendingSaves();
}

DailyTimeGrid& DailyPage::grid() const { return *w_->grid; }

bool DailyPage::wideLayout() const { return w_->wide.value_or(false); }

// The page's updates flag doubles as the record of the reveal; there is no separate member.
bool DailyPage::revealed() const { return updatesEnabled(); }

// Called by the data signal, the timer and the constructor; once updates are on, a further call
// does nothing.
void DailyPage::reveal() {
  if (!updatesEnabled()) setUpdatesEnabled(true);
}

// Read from the provider at each call, so there is no copy to keep in step with a language change.
bool DailyPage::korean() const { return isKorean(container_.read(localeProvider)); }

QCoro::Task<bool> DailyPage::demoGuard() {
  co_return co_await showDemoReadOnlyDialog(this, container_);
}

// --- Building ----------------------------------------------------------------------------

void DailyPage::build() {
  // The cards are made before the layouts exist and start as children of the page; arrange() at
  // the end puts them in place. It must therefore run after the columns, the single area and the
  // narrow row have been made.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  buildAppBar();
  layout->addWidget(w_->appBar);

  auto* modeRow = new QWidget(this);
  auto* modes = new QHBoxLayout(modeRow);
  modes->setContentsMargins(16, 8, 16, 8);
  modes->setSpacing(0);
  // These values go into the /weekly?mode= route and the object names; daily is this page itself.
  const char* values[] = {"all", "first", "second", "daily"};
  for (const char* value : values) {
    auto* b = new QPushButton(modeRow);
    b->setObjectName(QStringLiteral("daily.mode.") + QString::fromLatin1(value));
    b->setCheckable(true);
    b->setChecked(QString::fromLatin1(value) == QLatin1String("daily"));
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(32);
    const QString mode = QString::fromLatin1(value);
    connect(b, &QPushButton::clicked, this, [this, b, mode] {
      // A click has already toggled the button when this runs, so its state is put back first:
      // daily stays checked and the others stay unchecked, also when no router is found and the
      // page remains.
      b->setChecked(mode == QLatin1String("daily"));
      if (mode == QLatin1String("daily")) return;
      if (router::Router* router = router::Router::of(this))
        router->go(QStringLiteral("/weekly?mode=") + mode);
    });
    modes->addWidget(b, 1);
    w_->modes.push_back(b);
  }
  layout->addWidget(modeRow);

  buildGridCard();
  buildTaskCard();
  buildRoutineCard();
  buildSleepCard();
  buildReflectionCard();

  w_->body = new QWidget(this);
  auto* bodyLayout = new QVBoxLayout(w_->body);
  bodyLayout->setContentsMargins(16, 0, 16, 12);
  bodyLayout->setSpacing(0);
  // wideBox and the single scroll area sit in the same body, and arrange() shows one of them at a
  // time.
  auto* wideBox = new QWidget(w_->body);
  w_->wideLayout = new QHBoxLayout(wideBox);
  w_->wideLayout->setContentsMargins(0, 0, 0, 0);
  w_->wideLayout->setSpacing(16);
  for (int i = 0; i < 3; ++i) {
    QWidget* content = nullptr;
    w_->columns[i] = scrollArea(wideBox, content, w_->columnLayouts[i]);
    w_->wideLayout->addWidget(w_->columns[i], 1);
  }
  QWidget* singleContent = nullptr;
  w_->single = scrollArea(w_->body, singleContent, w_->singleLayout);
  w_->singleLayout->setSpacing(12);
  w_->narrowRow = new QWidget(singleContent);
  w_->narrowRowLayout = new QHBoxLayout(w_->narrowRow);
  w_->narrowRowLayout->setContentsMargins(0, 0, 0, 0);
  w_->narrowRowLayout->setSpacing(12);
  w_->narrowRight = new QWidget(w_->narrowRow);
  w_->narrowRightLayout = new QVBoxLayout(w_->narrowRight);
  w_->narrowRightLayout->setContentsMargins(0, 0, 0, 0);
  w_->narrowRightLayout->setSpacing(12);
  bodyLayout->addWidget(wideBox, 1);
  bodyLayout->addWidget(w_->single, 1);
  layout->addWidget(w_->body, 1);
  // The grid card lives in the first column or in the single area, so these two viewports are the
  // ones eventFilter() has to hold still during a resize.
  for (QScrollArea* area : {w_->columns[0], w_->single}) area->viewport()->installEventFilter(this);

  w_->footer = new CopyrightFooter(container_, this);
  layout->addWidget(w_->footer);
  // The width at this point may be provisional; resizeEvent() calls arrange() again with each new
  // one.
  arrange(width() >= kWideLayoutWidth);
}

void DailyPage::buildAppBar() {
  w_->appBar = new AppBar(QStringLiteral("daily"), this);
  w_->appBar->layout()->setContentsMargins(8, 0, 8, 0);
  w_->appBar->layout()->setSpacing(4);
  w_->appBar->setBackIconSize(22);
  w_->exitDemo = textButton(w_->appBar, "daily.exitDemo");
  w_->appBar->insertLeading(0, w_->exitDemo);
  w_->home = w_->appBar->addLeadingButton(QStringLiteral("daily.home"), QStringLiteral("home"));
  w_->today = textButton(w_->appBar, "daily.today");
  w_->appBar->insertLeading(-1, w_->today);
  // A page with a navigation source gets the back button; otherwise home and today take its place.
  const bool pushed = from_ != DailyNavigationSource::none;
  w_->appBar->backButton()->setVisible(pushed);
  w_->home->setVisible(!pushed);
  w_->today->setVisible(!pushed);
  setLabelFont(w_->appBar->titleLabel(), 18, true);
  w_->appBar->titleLabel()->setMinimumWidth(40);
  w_->weekly = textButton(w_->appBar, "daily.weekly");
  w_->appBar->addAction(w_->weekly);
  w_->previous =
      w_->appBar->addActionButton(QStringLiteral("daily.previous"), QStringLiteral("chevron_left"));
  w_->next =
      w_->appBar->addActionButton(QStringLiteral("daily.next"), QStringLiteral("chevron_right"));

  connect(w_->home, &QToolButton::clicked, this, [this] {
    if (router::Router* router = router::Router::of(this)) router->go(QStringLiteral("/home"));
  });
  connect(w_->weekly, &QPushButton::clicked, this, [this] {
    if (router::Router* router = router::Router::of(this)) router->go(QStringLiteral("/weekly"));
  });
  connect(w_->today, &QPushButton::clicked, this, [this] { controller_->goToday(); });
  connect(w_->previous, &QToolButton::clicked, this, [this] { controller_->previousDay(); });
  connect(w_->next, &QToolButton::clicked, this, [this] { controller_->nextDay(); });
  connect(w_->exitDemo, &QPushButton::clicked, this,
          [this] { spawn(runDemoExit(this, container_, false)); });
}

void DailyPage::buildGridCard() {
  w_->gridCard = new RoundedBox(RoundedBox::Kind::card, this);
  w_->gridCard->setObjectName(QStringLiteral("daily.gridCard"));
  auto* layout = new QVBoxLayout(w_->gridCard);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(8);
  w_->gridTitle = makeLabel(w_->gridCard, {}, 14, true);
  layout->addWidget(w_->gridTitle);
  w_->sleepChip = new QPushButton(w_->gridCard);
  w_->sleepChip->setObjectName(QStringLiteral("daily.sleepChip"));
  w_->sleepChip->setFixedHeight(28);
  w_->sleepChip->setCursor(Qt::PointingHandCursor);
  layout->addWidget(w_->sleepChip, 0, Qt::AlignLeft);
  w_->grid = new DailyTimeGrid(*controller_, w_->gridCard);
  layout->addWidget(w_->grid);
  connect(w_->sleepChip, &QPushButton::clicked, this, [this] { spawn(openSleepDialog()); });
  // The grid reports requests and this page starts the matching coroutine: create, edit and sleep
  // open a dialog, while drop and resize go straight to the controller.
  connect(w_->grid, &DailyTimeGrid::createRequested, this,
          [this](int slot) { spawn(openCreateDialog(slot)); });
  connect(w_->grid, &DailyTimeGrid::editRequested, this,
          [this](const PlannerTimeBlock& block) { spawn(openEditDialog(block)); });
  connect(w_->grid, &DailyTimeGrid::sleepRequested, this,
          [this](bool) { spawn(openSleepDialog()); });
  connect(w_->grid, &DailyTimeGrid::dropRequested, this,
          [this](const PlannerTimeBlock& block, bool copy, int slot) {
            spawn(controller_->placeBlockAtSlot(block, copy, slot));
          });
  connect(w_->grid, &DailyTimeGrid::resizeFinished, this,
          [this](const PlannerTimeBlock& block, const ResizeSession& session) {
            spawn(controller_->finishResize(block, session));
          });
}

void DailyPage::buildTaskCard() {
  w_->taskCard = new RoundedBox(RoundedBox::Kind::card, this);
  w_->taskCard->setObjectName(QStringLiteral("daily.taskCard"));
  auto* layout = new QVBoxLayout(w_->taskCard);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(8);
  w_->taskTitle = makeLabel(w_->taskCard, {}, 14, true);
  layout->addWidget(w_->taskTitle);
  auto* inset = new RoundedBox(RoundedBox::Kind::inset, w_->taskCard);
  auto* box = new QVBoxLayout(inset);
  box->setContentsMargins(10, 8, 10, 10);
  box->setSpacing(6);
  w_->taskDate = makeLabel(inset, QStringLiteral("daily.taskDate"), 9, false, TextRole::secondary);
  w_->taskDate->setAlignment(Qt::AlignRight);
  box->addWidget(w_->taskDate);
  QLabel* focusHeading = makeLabel(inset, {}, 10, true);
  focusHeading->setText(QStringLiteral("Focus"));
  box->addWidget(focusHeading);
  auto* focusRow = new QHBoxLayout();
  // editRowText takes false for the focus row and true for an action row, followed by the row's
  // index.
  w_->focus = new SectionTextItem(
      QString(), [this](const QString& text) { controller_->editRowText(false, 0, text); }, {},
      inset);
  w_->focus->setObjectName(QStringLiteral("daily.focus"));
  focusRow->addWidget(w_->focus, 1);
  focusRow->addWidget(
      makeBadge(inset, QStringLiteral("P1"), QColor::fromRgba(0xFFFF5722), Qt::white));
  box->addLayout(focusRow);
  box->addWidget(makeDivider(inset));
  QLabel* actionsHeading = makeLabel(inset, {}, 10, true);
  actionsHeading->setText(QStringLiteral("Actions"));
  box->addWidget(actionsHeading);
  // Six rows with a fixed index: the same i names the action row in the controller, the status
  // circle, the text item and the badge, and openStatusMenu() and renderTask() count on it.
  for (int i = 0; i < 6; ++i) {
    auto* row = new QHBoxLayout();
    row->setSpacing(6);
    auto* circle = new StatusCircle(inset);
    circle->setObjectName(QStringLiteral("daily.status.%1").arg(i));
    connect(circle, &QAbstractButton::clicked, this, [this, i] { openStatusMenu(i); });
    auto* item = new SectionTextItem(
        QString(), [this, i](const QString& text) { controller_->editRowText(true, i, text); }, {},
        inset);
    item->setObjectName(QStringLiteral("daily.action.%1").arg(i));
    // Empty and hidden until renderTask() gives the row a rank.
    auto* badge = makeBadge(inset, QString(), Qt::transparent, Qt::white);
    badge->hide();
    row->addWidget(circle);
    row->addWidget(item, 1);
    row->addWidget(badge);
    box->addLayout(row);
    w_->circles.push_back(circle);
    w_->actions.push_back(item);
    w_->actionBadges.push_back(badge);
  }
  layout->addWidget(inset);
  w_->priorityHeading = makeLabel(w_->taskCard, {}, 13, true);
  layout->addWidget(w_->priorityHeading);
  const QRgb colours[] = {0xFFFF5722, 0xFFFFC107, 0xFF4CAF50};
  for (int i = 0; i < 3; ++i) {
    w_->priorities[i] = new PriorityRow(QStringLiteral("P%1").arg(i + 1),
                                        QColor::fromRgba(colours[i]), w_->taskCard);
    w_->priorities[i]->setObjectName(QStringLiteral("daily.priority.%1").arg(i + 1));
    layout->addWidget(w_->priorities[i]);
  }
}

// Makes the frame and the heading; the habit rows are added to habitLayout by renderRoutine(),
// because their number depends on the data.
void DailyPage::buildRoutineCard() {
  w_->routineCard = new RoundedBox(RoundedBox::Kind::card, this);
  w_->routineCard->setObjectName(QStringLiteral("daily.routineCard"));
  auto* layout = new QVBoxLayout(w_->routineCard);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(8);
  w_->routineTitle = makeLabel(w_->routineCard, {}, 14, true);
  layout->addWidget(w_->routineTitle);
  auto* inset = new RoundedBox(RoundedBox::Kind::inset, w_->routineCard);
  w_->habitLayout = new QVBoxLayout(inset);
  w_->habitLayout->setContentsMargins(10, 8, 10, 10);
  w_->habitLayout->setSpacing(6);
  QLabel* heading = makeLabel(inset, {}, 11, true);
  heading->setText(QStringLiteral("Habit Tracker"));
  w_->habitLayout->addWidget(heading);
  layout->addWidget(inset);
}

void DailyPage::buildSleepCard() {
  w_->sleepCard = new RoundedBox(RoundedBox::Kind::card, this);
  w_->sleepCard->setObjectName(QStringLiteral("daily.sleepCard"));
  auto* layout = new QVBoxLayout(w_->sleepCard);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(10);
  w_->sleepTitle = makeLabel(w_->sleepCard, {}, 14, true);
  layout->addWidget(w_->sleepTitle);
  auto* inset = new RoundedBox(RoundedBox::Kind::sleep, w_->sleepCard);
  auto* box = new QVBoxLayout(inset);
  box->setContentsMargins(10, 10, 10, 10);
  box->setSpacing(6);
  auto* times = new QHBoxLayout();
  w_->bedtime = new TimeButton(inset);
  w_->bedtime->setObjectName(QStringLiteral("daily.bedtime"));
  w_->waketime = new TimeButton(inset);
  w_->waketime->setObjectName(QStringLiteral("daily.waketime"));
  w_->arrow = makeLabel(inset, {}, 14, false, TextRole::secondary);
  w_->arrow->setText(QStringLiteral("→"));
  times->addWidget(w_->bedtime, 1);
  times->addWidget(w_->arrow);
  times->addWidget(w_->waketime, 1);
  box->addLayout(times);
  // Night and nap share one widget, so renderSleep() can hide the breakdown in one step on a day
  // without a nap; the total row then stands alone.
  w_->napRows = new QWidget(inset);
  auto* naps = new QGridLayout(w_->napRows);
  naps->setContentsMargins(0, 0, 0, 0);
  w_->nightLabel = makeLabel(w_->napRows, {}, 12, false, TextRole::secondary);
  w_->nightValue = makeLabel(w_->napRows, QStringLiteral("daily.nightSleep"), 12);
  w_->napLabel = makeLabel(w_->napRows, {}, 12, false, TextRole::secondary);
  w_->napValue = makeLabel(w_->napRows, QStringLiteral("daily.nap"), 12);
  naps->addWidget(w_->nightLabel, 0, 0);
  naps->addWidget(w_->nightValue, 0, 1, Qt::AlignRight);
  naps->addWidget(w_->napLabel, 1, 0);
  naps->addWidget(w_->napValue, 1, 1, Qt::AlignRight);
  naps->addWidget(makeDivider(w_->napRows), 2, 0, 1, 2);
  box->addWidget(w_->napRows);
  auto* total = new QHBoxLayout();
  w_->totalLabel = makeLabel(inset, {}, 12, true);
  w_->totalValue = makeLabel(inset, QStringLiteral("daily.totalSleep"), 14, true, TextRole::sleep);
  total->addWidget(w_->totalLabel);
  total->addStretch(1);
  total->addWidget(w_->totalValue);
  box->addLayout(total);
  layout->addWidget(inset);
  auto* chartRow = new QHBoxLayout();
  chartRow->setSpacing(12);
  w_->ring = new AverageRing(w_->sleepCard);
  w_->ring->setObjectName(QStringLiteral("daily.sleepAverage"));
  w_->chart = new SleepChartView(w_->sleepCard);
  chartRow->addWidget(w_->ring, 0, Qt::AlignVCenter);
  chartRow->addWidget(w_->chart, 1);
  layout->addLayout(chartRow);
  connect(w_->bedtime, &QAbstractButton::clicked, this, [this] { spawn(pickBedtime()); });
  connect(w_->waketime, &QAbstractButton::clicked, this, [this] { spawn(pickWakeTime()); });
}

void DailyPage::buildReflectionCard() {
  w_->reflectionCard = new RoundedBox(RoundedBox::Kind::card, this);
  w_->reflectionCard->setObjectName(QStringLiteral("daily.reflectionCard"));
  auto* layout = new QVBoxLayout(w_->reflectionCard);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->setSpacing(12);
  auto* head = new QVBoxLayout();
  head->setSpacing(2);
  w_->reflectionTitle = makeLabel(w_->reflectionCard, {}, 14, true);
  w_->reflectionCaption = makeLabel(w_->reflectionCard, {}, 10, false, TextRole::secondary);
  w_->reflectionCaption->setWordWrap(true);
  head->addWidget(w_->reflectionTitle);
  head->addWidget(w_->reflectionCaption);
  layout->addLayout(head);
  const auto& fields = reflectionFields();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    auto* fieldBox = new QWidget(w_->reflectionCard);
    auto* column = new QVBoxLayout(fieldBox);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (fields[i].epigraph) {
      QLabel* epigraph = makeLabel(fieldBox, {}, 10, false, TextRole::accent);
      QFont f = epigraph->font();
      f.setItalic(true);
      epigraph->setFont(f);
      epigraph->setText(QString::fromLatin1(fields[i].epigraph));
      column->addWidget(epigraph);
    }
    QLabel* label = makeLabel(fieldBox, {}, 10, false, TextRole::secondary);
    label->setWordWrap(true);
    column->addWidget(label);
    column->addSpacing(6);
    auto* input = new GrowingTextEdit(2, fieldBox);
    input->setObjectName(QStringLiteral("daily.reflection.") + fields[i].field);
    const QString field = fields[i].field;
    connect(input, &QPlainTextEdit::textChanged, this,
            [this, input, field] { controller_->editReflection(field, input->toPlainText()); });
    column->addWidget(input);
    w_->reflectionLabels.push_back(label);
    w_->reflectionInputs.push_back(input);
    // Index 5 is the optional question: it starts hidden, matching showDeeper, and joins the
    // layout after the loop, below the button.
    if (i == 5) {
      w_->deeperField = fieldBox;
      fieldBox->hide();
    } else {
      layout->addWidget(fieldBox);
    }
    if (i == 4) {
      w_->deeper = textButton(w_->reflectionCard, "daily.deeper");
      layout->addWidget(w_->deeper, 0, Qt::AlignLeft);
      connect(w_->deeper, &QPushButton::clicked, this, [this] {
        w_->showDeeper = !w_->showDeeper;
        w_->deeperField->setVisible(w_->showDeeper);
        // The button's own text depends on showDeeper and is set there.
        retranslate();
      });
    }
  }
  layout->addWidget(w_->deeperField);
}

// Moves the five cards into the layout for the given width. addWidget takes a widget out of its
// former layout and gives it the new parent, so the cards and what is typed in them are kept.
void DailyPage::arrange(bool wide) {
  // An unset optional equals neither true nor false, so the first call passes; after that, a
  // resize that stays within the same layout ends here.
  if (w_->wide == wide) return;
  w_->wide = wide;
  QVBoxLayout* layouts[] = {w_->columnLayouts[0], w_->columnLayouts[1], w_->columnLayouts[2],
                            w_->singleLayout, w_->narrowRightLayout};
  // Removes the stretches of the previous arrangement, which would otherwise pile up with each
  // switch. Counting down keeps the remaining indexes valid while items are taken out; takeAt
  // gives up ownership, hence the delete.
  for (QVBoxLayout* l : layouts) {
    for (int i = l->count() - 1; i >= 0; --i) {
      if (l->itemAt(i)->spacerItem()) delete l->takeAt(i);
    }
  }
  if (wide) {
    w_->columnLayouts[0]->addWidget(w_->gridCard);
    w_->columnLayouts[1]->addWidget(w_->taskCard);
    w_->columnLayouts[1]->addWidget(w_->routineCard);
    w_->columnLayouts[2]->addWidget(w_->sleepCard);
    w_->columnLayouts[2]->addWidget(w_->reflectionCard);
    for (QVBoxLayout* l : w_->columnLayouts) l->addStretch(1);
  } else {
    w_->narrowRowLayout->addWidget(w_->gridCard, 1, Qt::AlignTop);
    w_->narrowRightLayout->addWidget(w_->taskCard);
    w_->narrowRightLayout->addWidget(w_->routineCard);
    w_->narrowRightLayout->addStretch(1);
    // narrowRight stays in this row while the wide layout is in use, so it is added again after
    // the grid card; otherwise the grid card would end up on its right.
    w_->narrowRowLayout->addWidget(w_->narrowRight, 1);
    w_->singleLayout->addWidget(w_->narrowRow);
    w_->singleLayout->addWidget(w_->sleepCard);
    w_->singleLayout->addWidget(w_->reflectionCard);
    w_->singleLayout->addStretch(1);
  }
  // A widget given a new parent is hidden by Qt and has to be shown again.
  for (QWidget* card :
       {w_->gridCard, w_->taskCard, w_->routineCard, w_->sleepCard, w_->reflectionCard})
    card->show();
  w_->columns[0]->parentWidget()->setVisible(wide);
  w_->single->setVisible(!wide);
}

// --- Rendering -----------------------------------------------------------------------------

void DailyPage::render() {
  const DateTime day = controller_->selectedDate();
  w_->appBar->setTitle(QStringLiteral("Daily Planner · ") + dateLabel(day));
  const auto today = controller_->sleepHoursToday();
  w_->sleepChip->setText(QStringLiteral("  ") +
                         (today ? formatSleepHours(*today) : QStringLiteral("-")));
  w_->grid->refresh();
  // A new date marks the fields as fresh: the row items are then reset rather than updated.
  if (!(w_->shownDate == day)) {
    w_->shownDate = day;
    w_->fresh = true;
  }
  // The flag is copied before it is cleared, so the first render with enabled sections still
  // resets the fields to the stored texts. While a date change waits for its template, renders
  // keep passing true; the first one with enabled sections passes true once more, and those after
  // it pass false.
  const bool fresh = w_->fresh;
  if (controller_->sectionsEnabled()) w_->fresh = false;
  renderTask(fresh);
  renderRoutine(fresh);
  renderSleep();
  renderReflection(fresh);
}

// focusRows() has to give at least one row and actionRows() at least six, as the rows are indexed
// without a check.
void DailyPage::renderTask(bool fresh) {
  const bool enabled = controller_->sectionsEnabled();
  w_->taskDate->setText(dateLabel(controller_->selectedDate()));
  const SectionRows focus = controller_->focusRows();
  const QString focusText = rowText(focus.front());
  showRowText(w_->focus, focusText, fresh, enabled);
  const SectionRows actions = controller_->actionRows();
  std::vector<int> important;
  for (int i = 0; i < 6; ++i) {
    // The circle shows the effective status, while the choice of important rows goes by the stored
    // one.
    const QString status = WeeklyTemplateRecord::effectiveRowStatus(rowValue(actions[i], "status"));
    w_->circles[i]->setStatus(status);
    w_->circles[i]->setEnabled(enabled);
    showRowText(w_->actions[i], rowText(actions[i]), fresh, enabled);
    if (isImportantStatus(rowValue(actions[i], "status"))) important.push_back(i);
  }
  // The first two important rows carry "P2" and "P3"; a badge's text, style and visibility are
  // set only when they change (each style sheet set re-polishes the label).
  for (int i = 0; i < 6; ++i) {
    QLabel* badge = w_->actionBadges[i];
    // The rank is the row's place among the important ones. With rows 1, 3 and 4 important, row 1
    // gets rank 0 and P2, row 3 rank 1 and P3, and row 4 rank 2, which hides its badge.
    const auto at = std::find(important.begin(), important.end(), i);
    const auto rank = at - important.begin();
    if (at == important.end() || rank > 1) {
      // isHidden() is the badge's own flag; isVisible() would also be false while the page itself
      // is not shown.
      if (!badge->isHidden()) badge->hide();
      continue;
    }
    const QString text = rank == 0 ? QStringLiteral("P2") : QStringLiteral("P3");
    const QString style = rank == 0 ? QStringLiteral(
                                          "QLabel { background: #ccffc107; color: black; "
                                          "border-radius: 3px; padding: 1px 4px; }")
                                    : QStringLiteral(
                                          "QLabel { background: #cc009688; color: white; "
                                          "border-radius: 3px; padding: 1px 4px; }");
    if (badge->text() != text) badge->setText(text);
    setStyleSheetIfChanged(badge, style);
    if (badge->isHidden()) badge->show();
  }
  const bool ko = korean();
  // P1 is the focus text. The second argument is true for a prompt and false for the user's own
  // text.
  if (focusText.isEmpty()) {
    w_->priorities[0]->setText(
        ko ? QStringLiteral("Focus를 설정해 주세요") : QStringLiteral("Please set a Focus"), true);
  } else {
    w_->priorities[0]->setText(focusText, false);
  }
  // P2 and P3 are the same first two important rows that carry the badges. An important row
  // without text passes an empty text with the flag set, not the prompt.
  for (int k = 0; k < 2; ++k) {
    if (static_cast<int>(important.size()) > k) {
      const QString text = rowText(actions[important[k]]);
      w_->priorities[k + 1]->setText(text, text.isEmpty());
    } else {
      w_->priorities[k + 1]->setText(ko ? QStringLiteral("중요 Action을 지정해 주세요")
                                        : QStringLiteral("Please set an important Action"),
                                     true);
    }
  }
}

// Brings the number of row widgets in line with the number of habits and then fills them. Existing
// rows are reused, so a render does not take the focus from a row that remains.
void DailyPage::renderRoutine(bool fresh) {
  const SectionRows rows = controller_->habitRows();
  const bool enabled = controller_->sectionsEnabled();
  // Deleting the row also deletes its box and name, which are its children, so their pointers are
  // just dropped.
  while (w_->habitRows.size() > rows.size()) {
    delete w_->habitRows.back();
    w_->habitRows.pop_back();
    w_->habitBoxes.pop_back();
    w_->habitNames.pop_back();
  }
  QWidget* inset = w_->habitLayout->parentWidget();
  while (w_->habitRows.size() < rows.size()) {
    // Captured by the callbacks below. It stays right because rows are added and removed at the
    // end alone.
    const int i = static_cast<int>(w_->habitRows.size());
    auto* row = new QWidget(inset);
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(8);
    auto* box = new HabitBox(row);
    box->setObjectName(QStringLiteral("daily.habit.%1").arg(i));
    connect(box, &QAbstractButton::clicked, this, [this, box, i] {
      box->setChecked(!box->isChecked());  // the written template decides what it shows
      controller_->toggleHabit(i);
    });
    auto* name = new SectionTextItem(
        QString(), [this, i](const QString& text) { spawn(controller_->renameHabit(i, text)); }, {},
        row);
    name->setObjectName(QStringLiteral("daily.habitName.%1").arg(i));
    line->addWidget(box);
    line->addWidget(name, 1);
    w_->habitLayout->addWidget(row);
    w_->habitRows.push_back(row);
    w_->habitBoxes.push_back(box);
    w_->habitNames.push_back(name);
  }
  // The tick of a day sits under the key d plus the weekday number: weekday 3 reads d3, and x
  // means ticked.
  const QString mark = QStringLiteral("d%1").arg(controller_->weekday());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    w_->habitBoxes[i]->setChecked(rowValue(rows[i], mark.toLatin1().constData()) == "x");
    w_->habitBoxes[i]->setEnabled(enabled);
    showRowText(w_->habitNames[i], rowText(rows[i]), fresh, enabled);
  }
}

void DailyPage::renderSleep() {
  const bool ko = korean();
  const auto [bed, wake] = controller_->computeBedWake();
  const QLocale locale(ko ? QLocale::Korean : QLocale::English,
                       ko ? QLocale::SouthKorea : QLocale::UnitedStates);
  // Shows a time in the short clock format of the language. Text that cannot be parsed is shown as
  // it stands, and parsed parts are held to 0 to 23 and 0 to 59, since an invalid QTime would
  // print as nothing.
  const auto shown = [&locale](const QString& text) {
    const auto t = parseTimeText(text);
    if (!t) return text;
    return locale.toString(QTime(std::clamp(t->first, 0, 23), std::clamp(t->second, 0, 59)),
                           QLocale::ShortFormat);
  };
  w_->bedtime->setTime(shown(bed));
  w_->waketime->setTime(shown(wake));
  const DateTime day = controller_->selectedDate();
  const double fromTimes = nightFromTimes(bed, wake, day);
  // The day's sleep hours, when there are any, take precedence over the span between bedtime and
  // wake time. With 7 hours there and a nap of 0.5 the total is 7.5, whatever the two times say.
  const double night = controller_->sleepHoursToday().value_or(fromTimes);
  const double nap = napHours(controller_->blocks(), day);
  // The night row is hidden along with the nap row, as it would then equal the total.
  w_->napRows->setVisible(nap > 0);
  w_->nightValue->setText(oneDecimalHours(night));
  w_->napValue->setText(oneDecimalHours(nap));
  w_->totalValue->setText(oneDecimalHours(night + nap));
  w_->ring->setValue(controller_->sleepAverage(),
                     ko ? QStringLiteral("평균") : QStringLiteral("Avg"));
  w_->chart->setData(controller_->sleepSeries(), chartLabels(day));
}

void DailyPage::renderReflection(bool fresh) {
  const auto& fields = reflectionFields();
  const bool enabled = controller_->sectionsEnabled();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    GrowingTextEdit* input = w_->reflectionInputs[i];
    // Without this the loaded text would come back through textChanged and reach editReflection()
    // as if the user had typed it.
    const QSignalBlocker blocker(input);
    input->setExternalText(controller_->reflectionText(fields[i].field), fresh);
    // In later renders of the same date the cursor is not moved here, so typing goes on where it
    // was.
    if (fresh) input->moveCursor(QTextCursor::End);
    // Equal means out of step here, as read-only has to be the opposite of enabled; the setter
    // then runs just on a change.
    if (input->isReadOnly() == enabled) input->setReadOnly(!enabled);
  }
}

// Sets the texts that depend on the language, the demo state and showDeeper but not on the day's
// data. It runs from the constructor, on a change of language or demo state and from the expand
// button, and must follow build().
void DailyPage::retranslate() {
  const bool ko = korean();
  w_->today->setText(QStringLiteral("Today"));
  w_->weekly->setText(QStringLiteral("Weekly"));
  const AsyncValue<DemoModeState> demo = container_.read(demoModeProvider);
  // A demo state without a value, such as one still loading, counts as not read-only, so the exit
  // button stays hidden.
  const bool readOnly = demo.hasValue() && demo.value().isReadOnly;
  w_->exitDemo->setVisible(readOnly);
  w_->exitDemo->setText(ko ? QStringLiteral("돌아가기") : QStringLiteral("Exit Demo"));
  // One label for each button of `modes`, in the same order; they are English in both languages.
  const char* labels[] = {"Week", "Mon-Wed", "Thu-Sun", "Daily"};
  for (std::size_t i = 0; i < w_->modes.size(); ++i)
    w_->modes[i]->setText(QString::fromLatin1(labels[i]));
  w_->gridTitle->setText(ko ? QStringLiteral("타임블럭") : QStringLiteral("Time Blocks"));
  w_->taskTitle->setText(ko ? QStringLiteral("오늘의 할 일") : QStringLiteral("Daily Task"));
  w_->priorityHeading->setText(ko ? QStringLiteral("우선순위") : QStringLiteral("PRIORITY"));
  w_->routineTitle->setText(ko ? QStringLiteral("오늘의 루틴") : QStringLiteral("Daily Routine"));
  w_->sleepTitle->setText(ko ? QStringLiteral("수면 모니터") : QStringLiteral("Sleep Monitor"));
  w_->bedtime->setLabel(ko ? QStringLiteral("취침 시간") : QStringLiteral("Bedtime"));
  w_->waketime->setLabel(ko ? QStringLiteral("기상 시간") : QStringLiteral("Wake Time"));
  w_->nightLabel->setText(ko ? QStringLiteral("수면 (야간)") : QStringLiteral("Sleep (Night)"));
  w_->napLabel->setText(ko ? QStringLiteral("낮잠") : QStringLiteral("Nap"));
  w_->totalLabel->setText(ko ? QStringLiteral("총 수면량") : QStringLiteral("Total Sleep"));
  w_->reflectionTitle->setText(ko ? QStringLiteral("오늘 하루 돌아보기")
                                  : QStringLiteral("Daily Reflection"));
  w_->reflectionCaption->setText(
      ko ? QStringLiteral("고대 철학자가 매일 밤 스스로에게 던졌던 질문으로 하루를 돌아봅니다.")
         : QStringLiteral("Questions from an ancient philosopher's nightly self-examination."));
  const auto& fields = reflectionFields();
  for (std::size_t i = 0; i < fields.size(); ++i)
    w_->reflectionLabels[i]->setText(ko ? QString::fromUtf8(fields[i].ko)
                                        : QString::fromUtf8(fields[i].en));
  w_->deeper->setText((w_->showDeeper ? QStringLiteral("▴  ") : QStringLiteral("▾  ")) +
                      (w_->showDeeper ? (ko ? QStringLiteral("접기") : QStringLiteral("Collapse"))
                                      : (ko ? QStringLiteral("더 깊이 회고하기 (선택)")
                                            : QStringLiteral("Reflect deeper (optional)"))));
}

// Runs once from the constructor and on each palette change. Style sheets are compared before they
// are set, so a palette event with the same colours re-polishes none of these buttons.
void DailyPage::applyTheme() {
  const ThemeData& theme = ThemeScope::of(this);
  const AppSemanticColors& c = theme.colors();
  // The glyph is drawn again only for another colour.
  if (w_->sleepChipInk != c.sleepText.rgba()) {
    w_->sleepChipInk = c.sleepText.rgba();
    w_->sleepChip->setIcon(AppIcons::icon(QStringLiteral("bedtime"), c.sleepText, 16));
  }
  // HexArgb keeps the alpha channel in the style sheet; the default form of name() drops it.
  setStyleSheetIfChanged(
      w_->sleepChip,
      QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %3; "
                     "border-radius: 14px; padding: 0 12px; font-weight: 600; }")
          .arg(c.sleepSurface.name(QColor::HexArgb), c.sleepText.name(QColor::HexArgb),
               c.sleepAccent.name(QColor::HexArgb)));
  QColor tint = theme.primary;
  tint.setAlphaF(0.14f);
  const QString modeStyle =
      QStringLiteral(
          "QPushButton { border: 1px solid %1; padding: 4px 10px; color: %2; "
          "background: transparent; } QPushButton:checked { background: %3; color: %4; "
          "border-color: %4; font-weight: 600; }")
          .arg(c.borderSubtle.name(QColor::HexArgb), c.textSecondary.name(QColor::HexArgb),
               tint.name(QColor::HexArgb), theme.primary.name(QColor::HexArgb));
  for (QPushButton* b : w_->modes) setStyleSheetIfChanged(b, modeStyle);
  const QString flat = QStringLiteral(
                           "QPushButton { color: %1; border: none; padding: 6px 10px; "
                           "font-weight: 600; }")
                           .arg(theme.primary.name(QColor::HexArgb));
  for (QPushButton* b : {w_->today, w_->weekly, w_->exitDemo, w_->deeper})
    setStyleSheetIfChanged(b, flat);
  applyCardColours(this);
  update();
}

// --- Lifecycle -----------------------------------------------------------------------------

void DailyPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  arrange(width() >= kWideLayoutWidth);
}

void DailyPage::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) applyTheme();
}

void DailyPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The page may be shown in another window than before, so the filter moves along. Removing it
  // from the old window keeps that one from flushing this page's edits; the QPointer is null when
  // the old window no longer exists.
  if (w_->watchedWindow != window()) {
    if (w_->watchedWindow) w_->watchedWindow->removeEventFilter(this);
    w_->watchedWindow = window();
    w_->watchedWindow->installEventFilter(this);
  }
}

void DailyPage::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  controller_->flushPendingSaves();
}

// Deactivation of the window flushes the pending edits and then passes on as usual. Wheel events
// over the grid's scroll area are swallowed while a block is being resized, because scrolling
// would move the grid under the pointer.
bool DailyPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == w_->watchedWindow && event->type() == QEvent::WindowDeactivate)
    controller_->flushPendingSaves();
  if (event->type() == QEvent::Wheel && w_->grid->resizing() &&
      (watched == w_->columns[0]->viewport() || watched == w_->single->viewport()))
    return true;
  return QWidget::eventFilter(watched, event);
}

// Repaints the grid when the selected day is today and asks for no data. A tick is skipped while a
// dialog or menu marks the controller as modal or a text field has the focus; with no focused
// widget both casts give null, so the tick goes on.
void DailyPage::onRefreshTick() {
  if (controller_->modalOpen()) return;
  QWidget* focused = QApplication::focusWidget();
  if (qobject_cast<QLineEdit*>(focused) || qobject_cast<QPlainTextEdit*>(focused)) return;
  if (controller_->isToday()) w_->grid->update();
}

// --- Dialogs -------------------------------------------------------------------------------

// The block dialogs stay open while their answer is written: a failed write leaves the dialog
// open with what was typed and the cause of the failure. Once an answer is handed over, the page is
// no longer held still for the dialog, so the write's own reloads show.
QCoro::Task<> DailyPage::openCreateDialog(int slot) {
  // The controller is marked modal before the dialog opens and unmarked after it ends. The submit
  // function unmarks it earlier, for the duration of the write, and marks it again when the write
  // failed and the dialog stays open.
  QPointer<DailyPage> self(this);
  controller_->setModalOpen(true);
  // An empty result means the dialog may close, a text is the error to show. The page can be
  // destroyed during the write, so `self` is checked again before the controller is touched; a
  // page that is gone gives an empty result.
  Submit<CreateAnswer> submit = [self](CreateAnswer answer) -> QCoro::Task<std::optional<QString>> {
    if (!self) co_return std::nullopt;
    self->controller_->setModalOpen(false);
    const bool written = co_await self->controller_->createBlock(
        answer.title, answer.category, answer.startSlot, answer.slotCount);
    if (!self || written) co_return std::nullopt;
    self->controller_->setModalOpen(true);
    co_return self->controller_->lastWriteFailure();
  };
  co_await askCreateBlock(this, slot, controller_->visibleStartSlot(),
                          controller_->visibleEndSlot(), std::move(submit));
  // The coroutine can resume after the page is destroyed; then its members must not be touched.
  if (!self) co_return;
  controller_->setModalOpen(false);
}

QCoro::Task<> DailyPage::openEditDialog(PlannerTimeBlock block) {
  QPointer<DailyPage> self(this);
  controller_->setModalOpen(true);
  const QString id = block.blockId;
  Submit<EditAnswer> submit = [self, id](EditAnswer answer) -> QCoro::Task<std::optional<QString>> {
    if (!self) co_return std::nullopt;
    // The write goes to the block as it is now (a sync may have changed it meanwhile); a block
    // that is gone is not written again.
    DailyPageController& c = *self->controller_;
    const auto current = std::find_if(c.blocks().begin(), c.blocks().end(),
                                      [&](const PlannerTimeBlock& b) { return b.blockId == id; });
    // The dialog then closes as after a successful write; the modal mark stays set until the end
    // of the outer coroutine.
    if (current == c.blocks().end()) co_return std::nullopt;
    // Copied out of the list, because the list may change while the write is awaited and the
    // iterator would then dangle.
    const PlannerTimeBlock now = *current;
    c.setModalOpen(false);
    bool written = false;
    if (answer.remove) {
      written = co_await c.deleteBlock(now);
    } else {
      written = co_await c.updateBlock(now, answer.title, answer.category, answer.date,
                                       answer.startSlot, answer.slotCount);
    }
    if (!self || written) co_return std::nullopt;
    self->controller_->setModalOpen(true);
    co_return self->controller_->lastWriteFailure();
  };
  co_await askEditBlock(this, block, controller_->visibleStartSlot(), controller_->visibleEndSlot(),
                        std::move(submit));
  if (!self) co_return;
  controller_->setModalOpen(false);
}

// Like the block dialogs, the sleep dialog stays open while its answer is written.
QCoro::Task<> DailyPage::openSleepDialog() {
  QPointer<DailyPage> self(this);
  controller_->setModalOpen(true);
  Submit<SleepAnswer> submit = [self](SleepAnswer answer) -> QCoro::Task<std::optional<QString>> {
    if (!self) co_return std::nullopt;
    DailyPageController& c = *self->controller_;
    c.setModalOpen(false);
    const bool written = answer.remove ? co_await c.deleteManagedSleepForDay(c.selectedDate())
                                       : co_await c.saveSleepHours(answer.hours);
    if (!self || written) co_return std::nullopt;
    self->controller_->setModalOpen(true);
    co_return self->controller_->lastWriteFailure();
  };
  // Without sleep hours for the day the slider starts at 7.
  co_await askSleepHours(this, controller_->sleepHoursToday().value_or(7.0), korean(),
                         std::move(submit));
  if (!self) co_return;
  controller_->setModalOpen(false);
}

// Offers the current bedtime and writes the picked one. A cancelled picker leaves without a write,
// and so does a page destroyed meanwhile, as `picked` and `self` are both checked.
QCoro::Task<> DailyPage::pickBedtime() {
  QPointer<DailyPage> self(this);
  const bool ko = korean();
  const auto picked =
      co_await askTime(this, ko ? QStringLiteral("취침 시간") : QStringLiteral("Bedtime"),
                       controller_->computeBedWake().first, ko);
  if (!self || !picked) co_return;
  co_await controller_->setBedtime(*picked);
}

// Mirror of pickBedtime() for the second of the two computed times.
QCoro::Task<> DailyPage::pickWakeTime() {
  QPointer<DailyPage> self(this);
  const bool ko = korean();
  const auto picked =
      co_await askTime(this, ko ? QStringLiteral("기상 시간") : QStringLiteral("Wake Time"),
                       controller_->computeBedWake().second, ko);
  if (!self || !picked) co_return;
  co_await controller_->setWakeTime(*picked);
}

// Opens the menu for one action row and returns while it is still open, as popup() does not wait;
// the choice arrives later through `picked`.
void DailyPage::openStatusMenu(int index) {
  if (!controller_->sectionsEnabled() || index < 0 || index >= 6) return;
  const bool ko = korean();
  // The menu marks the stored status; a row without one is marked as none.
  const QString current =
      rowValue(controller_->actionRows()[static_cast<std::size_t>(index)], "status");
  std::vector<StatusPickerMenu::Entry> entries;
  for (const QString& status : menuStatuses()) {
    const bool important = status.startsWith(QLatin1String("important"));
    entries.push_back(
        {status, statusLabel(status, ko), statusSymbol(status), important ? 2.2 : 1.0});
  }
  auto* menu = new StatusPickerMenu(QStringLiteral("daily.statusMenu"), std::move(entries),
                                    current.isEmpty() ? QStringLiteral("none") : current, this);
  // A new menu is made at each opening, so it deletes itself on closing.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  connect(menu, &StatusPickerMenu::picked, this,
          [this, index](const QString& status) { controller_->setRowStatus(index, status); });
  controller_->setModalOpen(true);
  QPointer<DailyPage> self(this);
  // aboutToHide comes for a choice as well as for a dismissal, so the modal mark is cleared either
  // way.
  connect(menu, &QMenu::aboutToHide, this, [self] {
    if (self) self->controller_->setModalOpen(false);
  });
  QWidget* anchor = w_->circles[static_cast<std::size_t>(index)];
  menu->popup(anchor->mapToGlobal(QPoint(0, anchor->height())));
}

}  // namespace vt
