/*
 * Lays out the weekly planner and keeps it in step with its controller. User actions call the
 * controller, and its changed signal leads to render(). There a key made of mode, compactness and
 * habit row count decides: a new key rebuilds the widgets under the scroll area, the same key only
 * moves the existing ones to the week shown. After either, the section rows, sleep texts and grid
 * data are filled in and the neighbouring weeks are scheduled for preparation. The widget pointers
 * shared by these steps sit in Private and are cleared before the widgets they name are deleted.
 */
#include "features/weekly/presentation/weekly_page.h"

#include "core/locale/locale_provider.h"
#include "core/theme/app_fonts.h"
#include "core/theme/theme_scope.h"
#include "core/widgets/copyright_footer.h"
#include "core/widgets/dialog_frame.h"
#include "core/widgets/message_bar.h"
#include "core/widgets/section_text_item.h"
#include "data/repositories/planner_repository_providers.h"
#include "data/services/cloud_client_providers.h"
#include "data/services/firebase_bootstrap.h"
#include "features/demo/application/demo_write_guard.h"
#include "features/demo/presentation/demo_exit_button.h"
#include "features/weekly/application/weekly_grid_layout.h"
#include "features/weekly/presentation/day_column_frame.h"
#include "features/weekly/presentation/sleep_hours_dialog.h"
#include "features/weekly/presentation/sleep_row.h"
#include "features/weekly/presentation/weekly_grid_editing.h"
#include "features/weekly/presentation/weekly_grid_widget.h"
#include "features/weekly/presentation/weekly_habit_box.h"
#include "features/weekly/presentation/weekly_section_box.h"
#include "features/weekly/presentation/weekly_section_look.h"
#include "features/weekly/presentation/weekly_settings_dialog.h"
#include "platform/async/task.h"
#include "platform/state/provider_container.h"
#include "platform/state/widget_subscription.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace vt {

using weekly::DayColumnFrame;
using weekly::pxFont;
using weekly::SleepRow;
using weekly::WeeklyHabitBox;
using weekly::WeeklySectionBox;
using Rows = SectionRows;

// The widgets belong to their Qt parents, so these are plain pointers. Those into the scrolled
// content go stale whenever the content is replaced, and rebuildStructure resets them first.
struct WeeklyPage::Private {
  Options options;
  // Owns the controller; the page's controller_ is a plain pointer to the same object.
  std::unique_ptr<WeeklyPageController> controller;
  // App bar.
  QWidget* appBar = nullptr;
  // Either back is built, or home and today are; the ones not built stay null for the life of the
  // page.
  QToolButton* back = nullptr;
  QToolButton* home = nullptr;
  QPushButton* today = nullptr;
  QLabel* title = nullptr;
  QPushButton* chip = nullptr;
  QToolButton* settings = nullptr;
  QToolButton* previous = nullptr;
  QToolButton* next = nullptr;
  // Body.
  QProgressBar* progress = nullptr;
  // Keyed by the mode's name, which render() compares with the controller's mode name to check the
  // right button.
  std::map<QString, QPushButton*> modeButtons;
  QToolButton* panel = nullptr;
  QScrollArea* scroll = nullptr;
  QWidget* content = nullptr;
  std::vector<WeeklySectionBox*> boxes;
  WeeklyHabitBox* habits = nullptr;
  // The day columns' labels, in the order of the shown days.
  std::vector<QLabel*> dayLabels;
  SleepRow* sleepRow = nullptr;
  WeeklyGridWidget* grid = nullptr;
  // The grid's gestures and dialogs; outlives the grids that rebuilds replace.
  WeeklyGridEditing* editing = nullptr;
  // The key of the structure last built. It starts empty, and a real key has its separators, so
  // the first render() that gets that far builds the content.
  QString structure;
  QTimer* refreshTimer = nullptr;
  // Set at the first resize with a positive width, so the width picks the initial mode only once.
  bool modeResolved = false;
  // Old widgets are being destroyed: their last edits must not redraw the page.
  bool rebuilding = false;
  // The open panel sheet's boxes (refreshed while it is open).
  std::vector<WeeklySectionBox*> sheetBoxes;
  WeeklyHabitBox* sheetHabits = nullptr;
  // What the section and habit boxes show the rows of (none: boxes not filled yet); a render
  // with the same fills them again only when it changed.
  struct SectionsShown {
    quint64 revision = 0;
    DateTime weekStart;
    bool korean = false;
    bool operator==(const SectionsShown&) const = default;
  };
  std::optional<SectionsShown> sectionsShown;
  // The week whose neighbours were last asked for, and the pause before their preparation.
  std::optional<DateTime> neighboursOf;
  QTimer* neighbourTimer = nullptr;
  int lastStep = -1;  // the direction of the last week step
};

WeeklyPage::WeeklyPage(ProviderContainer& container, Options options, QWidget* parent)
    : QWidget(parent), container_(container), d_(std::make_unique<Private>()) {
  setObjectName(QStringLiteral("weekly.page"));
  d_->options = std::move(options);
  // Comes before the builders, since buildBody hands the controller to the grid editing object by
  // reference.
  createController();
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(0, 0, 0, 0);
  root->setSpacing(0);
  root->addWidget(buildAppBar());
  root->addWidget(buildBody(), 1);
  root->addWidget(new CopyrightFooter(container_, this));
  connectController();
  startRefreshTimer();
  // Started after connectController(), so a change it signals from here on reaches render(). The
  // app bar and the scroll area exist by then, and render() uses both.
  controller_->start();
  applyTheme();
  render();
}

// Fills in only the dependencies that the options leave unset, so a caller can replace one and
// keep the others' defaults. The defaults read the container at each call instead of storing a
// value, which means the container must outlive the controller.
void WeeklyPage::createController() {
  WeeklyPageController::Deps deps = d_->options.deps;
  ProviderContainer* c = &container_;
  if (!deps.repository) deps.repository = [c] { return c->read(plannerRepositoryProvider); };
  if (!deps.korean) deps.korean = [c] { return isKorean(c->read(localeProvider)); };
  if (!deps.currentUserId) {
    // Yields no id both when there is no auth service and when nobody is signed in, so the
    // controller need not tell the two apart.
    deps.currentUserId = [c]() -> std::optional<QString> {
      auto auth = c->read(firebaseAuthProvider);
      if (!auth) return std::nullopt;
      auto user = auth->currentUser();
      if (!user) return std::nullopt;
      return user->uid;
    };
  }
  if (!deps.backendReady) deps.backendReady = [] { return FirebaseBootstrap::initialized(); };
  if (!deps.readOnlyGuard) {
    QPointer<WeeklyPage> self(this);
    deps.readOnlyGuard = [c, self]() -> QCoro::Task<bool> {
      // With the page gone there is no parent for a dialog, so the answer comes straight from the
      // demo state.
      if (!self) co_return demoWriteGuardState(*c).isReadOnly;
      co_return co_await showDemoReadOnlyDialog(self, *c);
    };
  }
  d_->controller = std::make_unique<WeeklyPageController>(std::move(deps), d_->options.route);
  controller_ = d_->controller.get();
}

// The app bar: the demo exit, back (a pushed page) or home and Today, the title, the week chip,
// the settings and the week arrows.
QWidget* WeeklyPage::buildAppBar() {
  d_->appBar = new QWidget(this);
  d_->appBar->setObjectName(QStringLiteral("weekly.appBar"));
  d_->appBar->setAutoFillBackground(true);
  auto* bar = new QHBoxLayout(d_->appBar);
  bar->setContentsMargins(8, 6, 8, 6);
  bar->setSpacing(4);
  auto iconButton = [this](const QString& icon, const QString& name, const QString& tip) {
    auto* b = new QToolButton(d_->appBar);
    b->setObjectName(name);
    b->setFont(AppFonts::iconFont(20));
    b->setText(icon);
    b->setToolTip(tip);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
  };
  // In read-only demo mode the exit control stands before the page's own leading controls.
  bar->addWidget(new DemoExitButton(container_, std::nullopt, d_->appBar));
  // A page opened from the weekly view or from search lies on top of another one and gets a back
  // button that pops it. Any other origin gets home and Today.
  const bool pushed = d_->options.from == DailyNavigationSource::weekly ||
                      d_->options.from == DailyNavigationSource::search;
  if (pushed) {
    d_->back = iconButton(QStringLiteral("arrow_back"), QStringLiteral("weekly.back"),
                          QStringLiteral("Back"));
    connect(d_->back, &QToolButton::clicked, this, [this] {
      // Without a router around the page the click does nothing.
      if (auto* r = router::Router::of(this)) r->pop();
    });
    bar->addWidget(d_->back);
  } else {
    d_->home =
        iconButton(QStringLiteral("home"), QStringLiteral("weekly.home"), QStringLiteral("Home"));
    connect(d_->home, &QToolButton::clicked, this, [this] {
      if (auto* r = router::Router::of(this)) r->go(QStringLiteral("/home"));
    });
    bar->addWidget(d_->home);
    d_->today = new QPushButton(QStringLiteral("Today"), d_->appBar);
    d_->today->setObjectName(QStringLiteral("weekly.today"));
    d_->today->setFlat(true);
    connect(d_->today, &QPushButton::clicked, this, [this] { controller_->goToday(); });
    bar->addWidget(d_->today);
  }
  d_->title = new QLabel(QStringLiteral("Weekly Planner"), d_->appBar);
  d_->title->setFont(pxFont(18, QFont::DemiBold));
  bar->addWidget(d_->title);
  bar->addSpacing(8);
  d_->chip = new QPushButton(d_->appBar);
  d_->chip->setObjectName(QStringLiteral("weekly.weekChip"));
  d_->chip->setCursor(Qt::PointingHandCursor);
  connect(d_->chip, &QPushButton::clicked, this, [this] { spawn(pickWeekNumber()); });
  bar->addWidget(d_->chip);
  bar->addStretch(1);
  d_->settings = iconButton(QStringLiteral("settings"), QStringLiteral("weekly.settings"),
                            QStringLiteral("Week settings"));
  // Replaces the size of 20 that iconButton gave, so this icon is a little smaller than the
  // others.
  d_->settings->setFont(AppFonts::iconFont(18));
  connect(d_->settings, &QToolButton::clicked, this, [this] { spawn(openWeeklySettingsDialog()); });
  bar->addWidget(d_->settings);
  d_->previous = iconButton(QStringLiteral("chevron_left"), QStringLiteral("weekly.previous"),
                            QStringLiteral("Previous week"));
  connect(d_->previous, &QToolButton::clicked, this, [this] { controller_->moveWeek(-1); });
  bar->addWidget(d_->previous);
  d_->next = iconButton(QStringLiteral("chevron_right"), QStringLiteral("weekly.next"),
                        QStringLiteral("Next week"));
  connect(d_->next, &QToolButton::clicked, this, [this] { controller_->moveWeek(1); });
  bar->addWidget(d_->next);
  return d_->appBar;
}

// The body: the loading line, the mode segments with the panel button and the scrolling
// content that rebuildStructure fills.
QWidget* WeeklyPage::buildBody() {
  auto* body = new QWidget(this);
  auto* bodyLayout = new QVBoxLayout(body);
  bodyLayout->setContentsMargins(10, 8, 10, 10);
  bodyLayout->setSpacing(0);
  d_->progress = new QProgressBar(body);
  d_->progress->setObjectName(QStringLiteral("weekly.progress"));
  // An empty range turns the bar into Qt's busy indicator, as there is no known amount of work to
  // show.
  d_->progress->setRange(0, 0);
  d_->progress->setFixedHeight(2);
  d_->progress->setTextVisible(false);
  bodyLayout->addWidget(d_->progress);
  auto* modes = new QHBoxLayout;
  modes->setSpacing(0);
  // The first text is the mode's name, used for the object name, the map key and parseMode; the
  // second is only the label.
  const std::pair<const char*, const char*> segments[] = {
      {"all", "Week"}, {"first", "Mon-Wed"}, {"second", "Thu-Sun"}, {"daily", "Daily"}};
  for (const auto& [name, label] : segments) {
    auto* b = new QPushButton(QString::fromLatin1(label), body);
    b->setObjectName(QStringLiteral("weekly.mode.") + QString::fromLatin1(name));
    // Daily is a way to another page and not a mode, so it never stays checked. render()
    // recognises it by this property and leaves it alone.
    b->setCheckable(QLatin1String(name) != QLatin1String("daily"));
    b->setCursor(Qt::PointingHandCursor);
    const QString mode = QString::fromLatin1(name);
    connect(b, &QPushButton::clicked, this, [this, mode] {
      if (mode == QLatin1String("daily")) {
        if (auto* r = router::Router::of(this)) r->push(WeeklyPageController::dailyLocation());
        render();
        return;
      }
      if (auto m = WeeklyPageController::parseMode(mode)) controller_->setMode(*m);
    });
    d_->modeButtons[mode] = b;
    modes->addWidget(b, 1);
  }
  d_->panel = new QToolButton(body);
  d_->panel->setObjectName(QStringLiteral("weekly.panel"));
  d_->panel->setFont(AppFonts::iconFont(20));
  d_->panel->setText(QStringLiteral("menu_book"));
  d_->panel->setToolTip(QStringLiteral("Panel"));
  d_->panel->setAutoRaise(true);
  connect(d_->panel, &QToolButton::clicked, this, [this] { spawn(openPanelSheet()); });
  modes->addWidget(d_->panel);
  bodyLayout->addSpacing(2);
  bodyLayout->addLayout(modes);
  bodyLayout->addSpacing(8);
  d_->scroll = new QScrollArea(body);
  d_->scroll->setWidgetResizable(true);
  d_->scroll->setFrameShape(QFrame::NoFrame);
  d_->scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  bodyLayout->addWidget(d_->scroll, 1);
  // Created once per page, after the scroll area it is given. The grid is missing at this point;
  // rebuildStructure hands it over with setGrid.
  d_->editing = new WeeklyGridEditing(this, *controller_);
  d_->editing->setScrollArea(d_->scroll);
  return body;
}

void WeeklyPage::connectController() {
  // The one path from controller state to the widgets: handlers change the controller and leave
  // the redrawing to this signal.
  connect(controller_, &WeeklyPageController::changed, this, [this] { render(); });
  // A neighbour whose data came in after the pause is prepared when it comes.
  connect(controller_, &WeeklyPageController::neighbourChanged, this, [this] {
    // A timer already running will pick up the new data when it fires, so it is not restarted;
    // otherwise a run of deliveries could keep pushing the preparation back. Without neighboursOf
    // no week has been scheduled yet.
    if (d_->neighbourTimer && !d_->neighbourTimer->isActive() && d_->neighboursOf) {
      d_->neighbourTimer->start(kNeighbourPauseMs);
    }
  });
  // A row edit belongs to the week shown while it was typed, also when its field still has the
  // focus as the week moves on.
  connect(controller_, &WeeklyPageController::aboutToChangeWeek, this, [this] {
    // The search goes through all levels of children, so fields nested in section boxes and in the
    // habit box are reached too. It has to happen before the week changes, because the save
    // handlers of the habit fields drop text once the controller shows another week.
    for (SectionTextItem* item : findChildren<SectionTextItem*>()) item->commitEdit();
  });
  connect(controller_, &WeeklyPageController::messageRequested, this,
          [this](const QString& text, int ms) { MessageBar::show(this, text, ms); });
  // The language is part of SectionsShown, so the render() after a switch fills the boxes again,
  // day initials included, even with unchanged rows.
  listenWhileAlive(
      this, container_, localeProvider, [this](const QString&) { render(); }, false);
}

// Every 30 s the grid repaints for the current time marker, unless a text is being edited.
void WeeklyPage::startRefreshTimer() {
  d_->refreshTimer = new QTimer(this);
  d_->refreshTimer->setInterval(30'000);
  connect(d_->refreshTimer, &QTimer::timeout, this, [this] {
    if (!isVisible()) return;
    QWidget* focus = QApplication::focusWidget();
    // The text edit classes are matched by name, which also covers their subclasses. The result
    // goes to shouldRepaint, which has the last word on the repaint.
    const bool editing =
        focus && (qobject_cast<QLineEdit*>(focus) || focus->inherits("QPlainTextEdit") ||
                  focus->inherits("QTextEdit"));
    // The marker is drawn at the time of each paint; the grid's kept layer stays.
    if (controller_->shouldRepaint(editing) && d_->grid) d_->grid->update();
  });
  d_->refreshTimer->start();
}

// The order of the steps matters. Each member is set to null before its object is deleted, so code
// called back during the deletion finds null and not a half destroyed widget.
WeeklyPage::~WeeklyPage() {
  // Open dialogs end without writing once their gestures' owner is gone.
  delete std::exchange(d_->editing, nullptr);
  // The fields hand over unsaved edits as they go; then the pending sections are written.
  QScrollArea* scroll = std::exchange(d_->scroll, nullptr);
  // These all point into the content that goes with the scroll area, so they are dropped before
  // the delete.
  d_->boxes.clear();
  d_->habits = nullptr;
  d_->sleepRow = nullptr;
  d_->grid = nullptr;
  // Edits handed over during the delete can make the controller signal a change; render() returns
  // at this flag.
  d_->rebuilding = true;
  delete scroll;
  // Has to follow the delete, or edits that the fields hand over while being destroyed would miss
  // this flush. The controller is still alive, as d_ goes only after this body.
  d_->controller->flushPendingSectionSaves();
}

WeeklyGridWidget* WeeklyPage::grid() const { return d_->grid; }

WeeklyGridEditing* WeeklyPage::gridEditing() const { return d_->editing; }

// The limit itself counts as wide: only a smaller width is compact.
bool WeeklyPage::compact() const { return width() < WeeklyPageController::kCompactWidth; }

void WeeklyPage::routeChanged(const router::RouteState& state) {
  controller_->routeChanged(state.query(QStringLiteral("mode")));
}

void WeeklyPage::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  render();
}

void WeeklyPage::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The page has no useful width until it is first laid out, so the initial mode waits for this
  // event. Later resizes leave the mode as the user set it.
  if (!d_->modeResolved && width() > 0) {
    d_->modeResolved = true;
    controller_->resolveInitialMode(width());
  }
  // Compactness is part of the structure key, so a resize across kCompactWidth rebuilds the
  // content here, while other resizes only refresh it.
  render();
}

void WeeklyPage::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // applyTheme sets palettes on child widgets and not on the page, so it does not bring this event
  // back to the page.
  if (event->type() == QEvent::PaletteChange) applyTheme();
}

void WeeklyPage::applyTheme() {
  const ThemeData& theme = ThemeScope::of(this);
  const AppSemanticColors& c = semanticColors(this);
  QPalette bar = d_->appBar->palette();
  bar.setColor(QPalette::Window, theme.appBar);
  d_->appBar->setPalette(bar);
  d_->chip->setStyleSheet(
      QStringLiteral("QPushButton { border: 1px solid %1; border-radius: 8px; padding: 2px 8px;"
                     " font-size: 13px; background: transparent; color: %2; }")
          .arg(c.borderStrong.name(QColor::HexArgb), c.textPrimary.name(QColor::HexArgb)));
  QColor fill = theme.primary;
  // The checked segment is filled with the primary colour at 15 % opacity, so the text in the full
  // colour stays readable on it.
  fill.setAlphaF(0.15f);
  const QString segment =
      QStringLiteral(
          "QPushButton { border: 1px solid %1; padding: 5px 8px; background: transparent;"
          " color: %4; }"
          "QPushButton:checked { border: 2px solid %2; color: %2; background: %3; }")
          .arg(c.borderSubtle.name(QColor::HexArgb), theme.primary.name(QColor::HexArgb),
               fill.name(QColor::HexArgb), c.textPrimary.name(QColor::HexArgb));
  for (auto& [name, b] : d_->modeButtons) b->setStyleSheet(segment);
  QPalette page = d_->scroll->palette();
  page.setColor(QPalette::Window, theme.scaffold);
  d_->scroll->setPalette(page);
  // The viewport paints its palette's window colour only with auto fill on; without it the
  // scaffold colour would not show behind the content.
  d_->scroll->viewport()->setAutoFillBackground(true);
  d_->scroll->viewport()->setPalette(page);
  update();
}

// Names everything that decides which widgets exist. A mode named "first" on a wide page with 5
// habit rows gives "first|0|5". The week is left out on purpose of the key's use: a week step
// keeps the widgets and goes through showWeek().
QString WeeklyPage::structureKey() const {
  return QStringLiteral("%1|%2|%3")
      .arg(WeeklyPageController::modeName(controller_->mode()))
      .arg(compact() ? 1 : 0)
      .arg(controller_->habitRowCount());
}

// Can be called at any time and any number of times; it does nothing while old content is being
// deleted or once the scroll area is gone.
void WeeklyPage::render() {
  if (!d_->scroll || d_->rebuilding) return;
  auto& c = *controller_;
  d_->chip->setText(QStringLiteral("W%1  ▾").arg(c.currentWeek()));
  // On a compact page the title needs an app bar wider than 460: at 500 the rest is 240 and it
  // shows, at 460 the rest is exactly 200 and it hides. A wide page shows it regardless.
  d_->title->setVisible(d_->appBar->width() - 260 > 200 || !compact());
  for (auto& [name, b] : d_->modeButtons) {
    if (!b->isCheckable()) continue;
    b->setChecked(name == WeeklyPageController::modeName(c.mode()));
  }
  // The panel button stands in for the boxes a compact page leaves out: ONE THING, Key Meetings
  // and the habits.
  d_->panel->setVisible(compact());
  d_->progress->setVisible(c.waitingForData());
  d_->scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  const QString key = structureKey();
  if (key != d_->structure) {
    // Stored before the rebuild, so a render() reached from inside it finds the key unchanged and
    // does not start a second rebuild.
    d_->structure = key;
    rebuildStructure();
  } else {
    showWeek();
  }
  // Runs after the boxes have their week: setWeekStart arms the habit box's reset, and the setRows
  // called from here uses it.
  refreshContents();
  scheduleNeighbours();
}

void WeeklyPage::scheduleNeighbours() {
  auto& c = *controller_;
  // Neighbours wait until the shown week has its own data, so they do not compete with it.
  if (!d_->grid || c.waitingForData()) return;
  // The neighbours' data is read and followed at once; their pictures wait for a pause.
  c.followNeighbours();
  const DateTime week = c.weekStart();
  // render() runs often for one week, and without this return each call would restart the pause.
  if (d_->neighboursOf && d_->neighboursOf->isAtSameMomentAs(week)) return;
  // Going from one week to a later one gives 1, to an earlier one -1. The first week has nothing
  // to compare with and keeps the initial -1.
  if (d_->neighboursOf) d_->lastStep = week.isBefore(*d_->neighboursOf) ? -1 : 1;
  d_->neighboursOf = week;
  if (!d_->neighbourTimer) {
    d_->neighbourTimer = new QTimer(this);
    d_->neighbourTimer->setSingleShot(true);
    connect(d_->neighbourTimer, &QTimer::timeout, this, [this] { prepareNeighbours(); });
  }
  // After the week's first frames, when the user looks at it.
  d_->neighbourTimer->start(kNeighbourPauseMs);
}

void WeeklyPage::prepareNeighbours() {
  auto& c = *controller_;
  // Tested again because the page can have begun to wait for data during the pause.
  if (!d_->grid || c.waitingForData()) return;
  std::vector<WeeklyGridWidget::Week> weeks;
  // The week in the direction of the last step first.
  for (const int step : {d_->lastStep, -d_->lastStep}) {
    // A neighbour without data yet is skipped; the neighbourChanged handler starts the timer again
    // when its data comes.
    const std::optional<WeeklyPageController::Neighbour> n = c.neighbour(step);
    if (!n) continue;
    weeks.push_back({n->blocks, n->days, n->weekTemplate});
  }
  d_->grid->prepareWeeks(weeks);
}

// Used when the key is unchanged, so the boxes and columns already fit the mode. The day boxes
// keep their keys, which depend on the weekday alone, and just the dates on the labels need new
// text.
void WeeklyPage::showWeek() {
  auto& c = *controller_;
  const DateTime ws = c.weekStart();
  for (WeeklySectionBox* b : d_->boxes) b->setWeekStart(ws);
  if (d_->habits) d_->habits->setWeekStart(ws);
  const auto days = c.shownDays();
  for (size_t i = 0; i < d_->dayLabels.size() && i < days.size(); ++i) {
    d_->dayLabels[i]->setText(weekly::dayLabel(days[i]));
  }
}

void WeeklyPage::rebuildStructure() {
  auto& c = *controller_;
  const bool isCompact = compact();
  const DateTime ws = c.weekStart();
  // All of these point into the old content, so they are cleared before it is deleted below.
  d_->boxes.clear();
  d_->dayLabels.clear();
  d_->habits = nullptr;
  d_->sleepRow = nullptr;
  // The new boxes start empty. With the old value kept, refreshContents would see nothing changed
  // and leave them so.
  d_->sectionsShown.reset();
  // The grid outlives the structure: its tile caches serve the next week as well.
  WeeklyGridWidget* grid = std::exchange(d_->grid, nullptr);
  // Taken out of the content first, or deleting its parent would delete the grid with it.
  if (grid) grid->setParent(nullptr);
  if (d_->content) {
    // Unsaved edits of the old fields are handed over (to their own week) as they go.
    d_->scroll->takeWidget();
    // Edits handed over by dying fields may signal a change while the members above are already
    // reset; the flag keeps render() out for just that time.
    d_->rebuilding = true;
    delete d_->content;
    d_->rebuilding = false;
  }
  d_->content = new QWidget;
  d_->content->setObjectName(QStringLiteral("weeklyContent"));
  auto* col = new QVBoxLayout(d_->content);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(0);
  // Registers each box in d_->boxes, which is how showWeek and refreshContents reach it later.
  auto box = [&](WeeklySectionBox::Kind kind, const char* key, int count, const char* title) {
    auto* b = new WeeklySectionBox(this, kind, QString::fromLatin1(key), count,
                                   QString::fromUtf8(title), ws, d_->content);
    b->setProperty("sectionKey", QString::fromLatin1(key));
    d_->boxes.push_back(b);
    return b;
  };

  // Top row: ONE THING (wide) and the goal boxes of the mode.
  auto* top = new QHBoxLayout;
  top->setSpacing(10);
  if (!isCompact) {
    auto* one = box(WeeklySectionBox::Kind::oneThing, "dontForget", 1, "ONE THING");
    one->setFixedWidth(160);
    top->addWidget(one);
  }
  struct Goal {
    const char* key;
    const char* title;
    int weight;
  };
  std::vector<Goal> goals;
  const auto mode = c.mode();
  // Mode second drops the first half's goals and mode first the second half's, so any other mode
  // shows all five boxes. Their stretch weights are then 3, 3, 3, 3 and 2, which gives the last
  // box 2 parts of 14.
  if (mode != WeeklyPageController::Mode::second) {
    goals.push_back({"businessObjectiveFirstHalf", "Work Goals (Mon-Wed)", 3});
    goals.push_back({"personalObjectiveFirstHalf", "Life Goals (Mon-Wed)", 3});
  }
  if (mode != WeeklyPageController::Mode::first) {
    goals.push_back({"businessObjectiveSecondHalf", "Work Goals (Thu-Sun)", 3});
    goals.push_back({"personalObjectiveSecondHalf", "Life Goals (Thu-Sun)", 3});
    goals.push_back({"studyBook", "Learning & Growth", 2});
  }
  for (const Goal& g : goals) {
    top->addWidget(box(WeeklySectionBox::Kind::rows, g.key, 3, g.title), g.weight);
  }
  col->addLayout(top);
  col->addSpacing(8);

  // Board: Key Meetings and the day columns.
  auto* board = new QHBoxLayout;
  board->setSpacing(10);
  if (!isCompact) {
    auto* meetings = box(WeeklySectionBox::Kind::rows, "weeklyMeeting", 9, "Key Meetings");
    meetings->setFixedWidth(160);
    board->addWidget(meetings);
  }
  auto* days = new QHBoxLayout;
  days->setSpacing(0);
  // Labels are added in the order of shownDays(), and showWeek relies on that when it pairs them
  // by index.
  for (const DateTime& day : c.shownDays()) {
    auto* column = new DayColumnFrame(d_->content);
    column->setObjectName(QStringLiteral("dayColumn"));
    auto* dayLayout = new QVBoxLayout(column);
    dayLayout->setContentsMargins(4, 4, 4, 4);
    dayLayout->setSpacing(4);
    auto* label = new QLabel(weekly::dayLabel(day), column);
    label->setFont(pxFont(11, QFont::Bold));
    d_->dayLabels.push_back(label);
    dayLayout->addWidget(label);
    const int d = day.weekday();
    // Built directly and not through the helper above, because its parent is the day column and
    // its key comes from the weekday.
    auto* focus = new WeeklySectionBox(this, WeeklySectionBox::Kind::focus,
                                       WeeklyTemplateRecord::dayEventKey(d), 1,
                                       QStringLiteral("Focus"), ws, column);
    d_->boxes.push_back(focus);
    dayLayout->addWidget(focus);
    auto* actions = new WeeklySectionBox(this, WeeklySectionBox::Kind::rows,
                                         WeeklyTemplateRecord::dayTodoKey(d), 6,
                                         QStringLiteral("Actions"), ws, column);
    d_->boxes.push_back(actions);
    dayLayout->addWidget(actions, 1);
    days->addWidget(column, 1);
  }
  board->addLayout(days, 1);
  col->addLayout(board);
  col->addSpacing(6);

  auto* sleepLine = new QHBoxLayout;
  // On a wide page 170 is the 160 of the habit box plus the spacing of 10 in the row below, so the
  // sleep cells start at the grid's left edge. Change these widths together.
  sleepLine->setContentsMargins(isCompact ? 0 : 170, 0, 0, 0);
  QPointer<WeeklyPage> self(this);
  d_->sleepRow = new SleepRow(
      [self](const DateTime& day) {
        if (self) spawn(self->openSleepEditDialog(day));
      },
      d_->content);
  sleepLine->addWidget(d_->sleepRow);
  col->addLayout(sleepLine);
  col->addSpacing(2);

  auto* lower = new QHBoxLayout;
  lower->setSpacing(10);
  if (!isCompact) {
    // The box keeps its number of rows for life. A different habit row count changes the structure
    // key, which replaces the box.
    d_->habits = new WeeklyHabitBox(this, c.habitRowCount(), ws, d_->content);
    d_->habits->setFixedWidth(160);
    lower->addWidget(d_->habits, 0, Qt::AlignTop);
  }
  // Only the first build makes a grid and connects it. Connecting again on each rebuild would open
  // the sleep dialog several times for one click.
  if (!grid) {
    grid = new WeeklyGridWidget;
    connect(grid, &WeeklyGridWidget::sleepTileClicked, this,
            [this](const DateTime& day) { spawn(openSleepEditDialog(day)); });
  }
  d_->grid = grid;
  lower->addWidget(grid, 1, Qt::AlignTop);
  // A gesture on the grid of the old structure ends without writing.
  d_->editing->setGrid(nullptr);
  d_->editing->setGrid(grid);
  col->addLayout(lower);
  col->addStretch(1);

  d_->scroll->setWidget(d_->content);
  // Taking the grid out of its old parent hid it, and Qt does not show it again by itself after a
  // new parent is set.
  grid->show();
}

void WeeklyPage::refreshContents() {
  auto& c = *controller_;
  const bool ko = c.korean();
  // The rows are read out of the template again only when what they come from changed: a
  // delivery of the week's blocks leaves them as they are.
  const Private::SectionsShown sections{c.sectionsRevision(), c.weekStart(), ko};
  // An empty optional differs from any value, so a reset always leads to a fill.
  if (d_->sectionsShown != sections) {
    d_->sectionsShown = sections;
    auto refreshBox = [&c](WeeklySectionBox* b) {
      // Focus boxes take their rows from a different controller call than the other kinds.
      const Rows rows = b->kind() == WeeklySectionBox::Kind::focus
                            ? c.latestSectionItems(b->key(), b->count())
                            : c.sectionItems(b->key(), b->count());
      b->setRows(rows);
    };
    for (WeeklySectionBox* b : d_->boxes) refreshBox(b);
    for (WeeklySectionBox* b : d_->sheetBoxes) refreshBox(b);
    if (d_->habits) d_->habits->setRows(c.habitRows(), ko);
    // The open sheet is not rebuilt with the page, so its box can have an outdated number of rows;
    // it is then left as it is.
    if (d_->sheetHabits && d_->sheetHabits->count() == c.habitRowCount()) {
      d_->sheetHabits->setRows(c.habitRows(), ko);
    }
  }
  // Unlike the section rows, the sleep texts and the grid data are passed on at every render.
  // Cells and texts are paired by index, so both come from the same list of days.
  if (d_->sleepRow) {
    std::vector<QString> texts;
    const auto days = c.shownDays();
    for (const DateTime& day : days) texts.push_back(weekly::sleepHoursText(c.sleepHoursFor(day)));
    d_->sleepRow->setCells(days, texts);
  }
  if (d_->grid) {
    WeeklyGridWidget::Data data;
    data.blocks = c.sharedBlocks();
    data.days = c.shownDays();
    data.visibleStartHour = c.visibleStartHour();
    data.visibleEndHour = c.visibleEndHour();
    data.sleepHoursByDate = c.sleepHoursByDate();
    data.weekTemplate = c.weekTemplate();
    data.compact = compact();
    data.korean = ko;
    d_->grid->setData(std::move(data));
  }
}

// ---- Dialogs.

QCoro::Task<> WeeklyPage::openSleepEditDialog(DateTime day) {
  co_await weekly::runSleepHoursDialog(this, *controller_, day);
}

QCoro::Task<> WeeklyPage::openWeeklySettingsDialog() {
  co_await weekly::runWeeklySettingsDialog(this, *controller_);
}

QCoro::Task<> WeeklyPage::pickWeekNumber() {
  QPointer<WeeklyPage> self(this);
  auto& c = *controller_;
  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("weekly.weekPicker"));
  // The menu deletes itself on closing, which happens after this coroutine has ended, so nothing
  // here may keep a pointer to it.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const AppSemanticColors& colours = semanticColors(this);
  menu->setStyleSheet(QStringLiteral("QMenu::item { padding: 8px 12px; font-size: 13px; }"
                                     "QMenu::item:checked { font-weight: bold; background: %1; }")
                          .arg(colours.currentWeekFill.name(QColor::HexArgb)));
  for (int w = 1; w <= 13; ++w) {
    QAction* action = menu->addAction(QStringLiteral("Week %1").arg(w));
    action->setCheckable(true);
    // Only one entry can match, so the current week is the one shown checked.
    action->setChecked(w == c.currentWeek());
    connect(action, &QAction::triggered, menu, [self, w] {
      if (self) self->controller().pickWeek(w);
    });
  }
  c.setModalOpen(true);
  connect(menu, &QMenu::aboutToHide, menu, [self] {
    // Qt hides a menu before it triggers the chosen action. Waiting for the next turn of the event
    // loop lets pickWeek run while the controller still counts the menu as open.
    QTimer::singleShot(0, self, [self] {
      if (self) self->controller().setModalOpen(false);
    });
  });
  // popup() returns at once, unlike exec(), so the coroutine ends with the menu still open, 4
  // pixels below the chip.
  menu->popup(d_->chip->mapToGlobal(QPoint(0, d_->chip->height() + 4)));
  co_return;
}

QCoro::Task<> WeeklyPage::openPanelSheet() {
  QPointer<WeeklyPage> self(this);
  auto& c = *controller_;
  // Set before the dialog is built and taken back after it has closed; the two calls must stay
  // paired.
  c.setModalOpen(true);
  auto* dialog = new DialogFrame(this, QStringLiteral("Panel"));
  dialog->setObjectName(QStringLiteral("weekly.panelSheet"));
  const DateTime ws = c.weekStart();
  auto* one =
      new WeeklySectionBox(this, WeeklySectionBox::Kind::oneThing, QStringLiteral("dontForget"), 1,
                           QStringLiteral("ONE THING"), ws, dialog);
  auto* meetings =
      new WeeklySectionBox(this, WeeklySectionBox::Kind::rows, QStringLiteral("weeklyMeeting"), 9,
                           QStringLiteral("Key Meetings"), ws, dialog);
  auto* habits = new WeeklyHabitBox(this, c.habitRowCount(), ws, dialog);
  dialog->contentLayout()->addWidget(one);
  dialog->contentLayout()->addSpacing(12);
  dialog->contentLayout()->addWidget(meetings);
  dialog->contentLayout()->addSpacing(12);
  dialog->contentLayout()->addWidget(habits);
  dialog->addButton(QStringLiteral("Close"), DialogFrame::Role::cancel);
  // While the sheet is open, refreshContents fills these boxes along with the page's own.
  d_->sheetBoxes = {one, meetings};
  d_->sheetHabits = habits;
  // The rows themselves have not changed, so without the reset the next call would skip the new,
  // still empty boxes.
  d_->sectionsShown.reset();
  refreshContents();
  auto run = DialogFrame::run(dialog);
  co_await std::move(run);
  // The page can be destroyed while the dialog is open. c and d_ are gone with it, so nothing
  // below may run then.
  if (!self) co_return;
  // From here on refreshContents must not reach the boxes of a closed sheet.
  d_->sheetBoxes.clear();
  d_->sheetHabits = nullptr;
  c.setModalOpen(false);
}

}  // namespace vt
