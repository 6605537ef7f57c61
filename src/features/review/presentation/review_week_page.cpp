/*
 * Builds the review page once and keeps it in step with a ReviewWeekController. Edits in the
 * sliders and text fields call the controller's setters; its changed signal runs render, and
 * textsLoaded copies loaded texts into the editors. When the page itself writes to a slider or
 * editor it blocks that widget's signals, so showing a value is not taken for an edit. Fixed words
 * come from retranslate and fixed colours from applyTheme, while whatever depends on the review's
 * values is set by render. All of them use the widgets that build creates, so build has to run
 * first.
 */
#include "features/review/presentation/review_week_page.h"

#include "core/locale/locale_notifier.h"
#include "core/locale/locale_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/theme_scope.h"
#include "core/utils/cycle_position.h"
#include "core/widgets/app_bar.h"
#include "core/widgets/card_widgets.h"
#include "core/widgets/copyright_footer.h"
#include "core/widgets/message_bar.h"
#include "data/repositories/planner_repository_providers.h"
#include "features/demo/application/demo_exit.h"
#include "features/demo/application/demo_write_guard.h"
#include "features/demo/data/demo_mode_provider.h"
#include "features/review/application/review_week_controller.h"
#include "features/review/domain/review_rules.h"
#include "platform/async/task.h"
#include "platform/router/router.h"
#include "platform/state/provider_container.h"
#include "platform/state/widget_subscription.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace vt {

using namespace cards;
using Text = ReviewWeekController::Text;

namespace {

// One question in both languages, held as UTF-8 literals that retranslate decodes.
struct Question {
  const char* ko;
  const char* en;
};

// The position in this list is also the index of the stored answer, so reordering the questions
// would put saved answers under the wrong ones. The list must have as many entries as the
// controller's kQuestions, because retranslate looks up one for each question label.
const Question kQuestions[] = {
    {"이번 12주 사이클에서 가장 큰 성과는 무엇인가요?",
     "What was your biggest achievement in this 12-week cycle?"},
    {"목표 대비 부족했던 부분은 무엇이며, 원인은 무엇이라고 생각하나요?",
     "What fell short of your goals, and what do you think caused it?"},
    {"매주 ONE THING을 얼마나 일관되게 실행했나요? 방해 요인은 무엇이었나요?",
     "How consistently did you execute your weekly ONE THING? What were the obstacles?"},
    {"시간 배분(Time Record)을 돌아볼 때, 개선할 점이 있나요?",
     "Looking back at your time allocation, is there anything to improve?"},
    {"다음 사이클에서 반드시 바꾸고 싶은 습관이나 루틴은 무엇인가요?",
     "What habit or routine do you definitely want to change next cycle?"},
    {"이번 사이클에서 배운 가장 중요한 교훈은 무엇인가요?",
     "What is the most important lesson you learned this cycle?"},
};

// The bar of the average card.
class AverageBar : public QWidget {
 public:
  explicit AverageBar(QWidget* parent) : QWidget(parent) { setFixedHeight(8); }
  // Expects a fraction from 0 to 1; the painting does not limit it, so render clamps it
  // beforehand.
  void set(double fraction, QColor colour) {
    fraction_ = fraction;
    colour_ = std::move(colour);
    update();
  }

 protected:
  // Paints the track over the full width and then the filled part on top: a fraction of 0.7 on a
  // 300 pixel bar fills 210. The radius of 4 is half the fixed height, which makes the ends round.
  void paintEvent(QPaintEvent*) override {
    const AppSemanticColors& c = semanticColors(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(c.borderSubtle);
    p.drawRoundedRect(rect(), 4, 4);
    p.setBrush(colour_);
    p.drawRoundedRect(QRectF(0, 0, width() * fraction_, height()), 4, 4);
  }

 private:
  double fraction_ = 0;
  QColor colour_;
};

// The widgets of one week's line. The pointers do not own anything: Qt's parent chain deletes the
// widgets, and a copy of this struct refers to the same ones.
struct WeekRow {
  QWidget* row = nullptr;
  QLabel* label = nullptr;
  QLabel* date = nullptr;
  QLabel* oneThing = nullptr;
  QLabel* value = nullptr;
  QSlider* slider = nullptr;
};

}  // namespace

// Gives the other methods access to what build created. The page's widget tree owns the widgets,
// not this struct. The vectors are indexed from 0 by week or question, and questions and answers
// must stay equally long because retranslate walks both with one index.
struct ReviewWeekPage::Widgets {
  AppBar* appBar = nullptr;
  QLabel* range = nullptr;
  QStackedWidget* body = nullptr;
  QWidget* progress = nullptr;
  QScrollArea* scroll = nullptr;
  QLabel* demoBanner = nullptr;
  QPushButton* createPlanner = nullptr;
  QPushButton* exitDemo = nullptr;
  QToolButton* previous = nullptr;
  QToolButton* next = nullptr;
  QLabel* cycleTitle = nullptr;
  QLabel* cycleRange = nullptr;
  QLabel* weekMark = nullptr;
  QWidget* loadError = nullptr;
  QLabel* loadErrorText = nullptr;
  QPushButton* retry = nullptr;
  QPushButton* report = nullptr;
  QLabel* goalSection = nullptr;
  QLabel* goalLabel = nullptr;
  QLabel* goal = nullptr;
  QLabel* weeksSection = nullptr;
  QLabel* weeksNote = nullptr;
  std::vector<WeekRow> weeks;
  QLabel* averageTitle = nullptr;
  QLabel* average = nullptr;
  AverageBar* averageBar = nullptr;
  QLabel* questionsSection = nullptr;
  QLabel* questionsNote = nullptr;
  std::vector<QLabel*> questions;
  std::vector<GrowingTextEdit*> answers;
  QLabel* overallSection = nullptr;
  GrowingTextEdit* overall = nullptr;
  QLabel* planSection = nullptr;
  QLabel* planNote = nullptr;
  QLabel* nextGoalHeading = nullptr;
  GrowingTextEdit* nextGoal = nullptr;
  QLabel* nextActionsHeading = nullptr;
  GrowingTextEdit* nextActions = nullptr;
  CopyrightFooter* footer = nullptr;
};

// The steps depend on each other: the controller must exist before render reads it, the widgets
// before anything fills them, and the signal connections before start, so that no result of the
// load is missed.
ReviewWeekPage::ReviewWeekPage(ProviderContainer& container, ReportPageBuilder reportPage,
                               QWidget* parent)
    : QWidget(parent),
      container_(container),
      reportPage_(std::move(reportPage)),
      w_(std::make_unique<Widgets>()) {
  setObjectName(QStringLiteral("review.page"));
  setAutoFillBackground(true);
  ReviewWeekController::Dependencies deps;
  // Reads the provider at each call instead of keeping one repository. The container is captured
  // by reference and therefore has to outlive the controller.
  deps.repository = [&container] { return container.read(plannerRepositoryProvider); };
  QPointer<ReviewWeekPage> self(this);
  // Once the page is gone no dialog can be shown on it; the answer false lets the save go ahead,
  // so an edit still pending when the page closes gets written.
  deps.demoGuard = [self]() -> QCoro::Task<bool> {
    if (!self) co_return false;
    co_return co_await self->demoGuard();
  };
  // Searches the page's children instead of naming the nine editors, so an editor added later is
  // covered too. While one of them is composing, scheduleSave starts no timer.
  deps.composing = [self] {
    if (!self) return false;
    for (GrowingTextEdit* edit : self->findChildren<GrowingTextEdit*>()) {
      if (edit->composing()) return true;
    }
    return false;
  };
  controller_ = new ReviewWeekController(std::move(deps), this);
  build();
  connect(controller_, &ReviewWeekController::changed, this, [this] { render(); });
  connect(controller_, &ReviewWeekController::textsLoaded, this, [this] { applyLoadedTexts(); });
  // Needs both calls: retranslate sets the fixed words, but the text shown for a missing goal also
  // depends on the language and is written by render.
  listenWhileAlive(this, container_, localeProvider, [this](const QString&) {
    retranslate();
    render();
  });
  // The banner and the two demo buttons are handled in retranslate, so a change of the demo state
  // needs no render.
  listenWhileAlive(this, container_, demoModeProvider,
                   [this](const AsyncValue<DemoModeState>&) { retranslate(); });
  applyTheme();
  retranslate();
  controller_->start();
  // Shows the opening state, with the cycle's title and the progress indicator, while the load
  // waits for its data.
  render();
}

// Defined here because the unique_ptr needs the complete Widgets type to delete it, and the header
// only declares that type.
ReviewWeekPage::~ReviewWeekPage() = default;

bool ReviewWeekPage::korean() const { return isKorean(container_.read(localeProvider)); }

// The result controls the controller's save: true makes it return without writing.
QCoro::Task<bool> ReviewWeekPage::demoGuard() {
  co_return co_await showDemoReadOnlyDialog(this, container_);
}

// Waits for the pending write before navigating. The page can be destroyed during that wait, so
// self is tested before any member is used again.
QCoro::Task<> ReviewWeekPage::goBack() {
  QPointer<ReviewWeekPage> self(this);
  co_await controller_->flush();
  if (!self) co_return;
  if (router::Router* router = router::Router::of(this)) router->go(QStringLiteral("/home"));
}

// Creates each widget once, mostly without text, and connects the edit signals. The app bar and
// the footer stay in place around a stack of two views, the progress indicator and the scrolling
// review; render picks the one to show.
void ReviewWeekPage::build() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  w_->appBar = new AppBar(QStringLiteral("review"), this);
  // Leaving is left to goBack, connected to backRequested below, which must first write the
  // pending edits.
  w_->appBar->setPopsOnBack(false);
  w_->exitDemo = new QPushButton(w_->appBar);
  w_->exitDemo->setObjectName(QStringLiteral("review.exitDemo"));
  w_->exitDemo->setFlat(true);
  w_->appBar->insertLeading(0, w_->exitDemo);
  connect(w_->exitDemo, &QPushButton::clicked, this,
          [this] { spawn(runDemoExit(this, container_, false)); });
  setLabelFont(w_->appBar->titleLabel(), 18, true);
  w_->range = makeLabel(w_->appBar, QStringLiteral("review.range"), 13, false, TextRole::secondary);
  w_->appBar->addAction(w_->range);
  layout->addWidget(w_->appBar);
  connect(w_->appBar, &AppBar::backRequested, this, [this] { spawn(goBack()); });

  w_->body = new QStackedWidget(this);
  w_->progress = new QWidget(w_->body);
  auto* progressLayout = new QVBoxLayout(w_->progress);
  auto* spinner = new QProgressBar(w_->progress);
  spinner->setObjectName(QStringLiteral("review.progress"));
  // An empty range turns the bar into a busy indicator, since the length of the load is not known.
  spinner->setRange(0, 0);
  spinner->setTextVisible(false);
  spinner->setFixedWidth(160);
  progressLayout->addStretch(1);
  progressLayout->addWidget(spinner, 0, Qt::AlignHCenter);
  progressLayout->addStretch(1);
  w_->body->addWidget(w_->progress);

  w_->scroll = new QScrollArea(w_->body);
  w_->scroll->setFrameShape(QFrame::NoFrame);
  w_->scroll->setWidgetResizable(true);
  auto* content = new QWidget(w_->scroll);
  auto* outer = new QHBoxLayout(content);
  outer->setContentsMargins(16, 12, 16, 24);
  auto* columnBox = new QWidget(content);
  columnBox->setMaximumWidth(860);
  auto* column = new QVBoxLayout(columnBox);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(12);
  // Centres the column. With stretches of 1, 100 and 1 it takes nearly the full width until it
  // reaches its maximum of 860; beyond that the sides share the rest, so 1000 pixels leave 70 on
  // either side.
  outer->addStretch(1);
  outer->addWidget(columnBox, 100);
  outer->addStretch(1);
  w_->scroll->setWidget(content);
  w_->body->addWidget(w_->scroll);
  layout->addWidget(w_->body, 1);

  w_->demoBanner = makeLabel(columnBox, QStringLiteral("review.demoBanner"), 12);
  w_->demoBanner->setWordWrap(true);
  column->addWidget(w_->demoBanner);
  w_->createPlanner = new QPushButton(columnBox);
  w_->createPlanner->setObjectName(QStringLiteral("review.createPlanner"));
  column->addWidget(w_->createPlanner, 0, Qt::AlignLeft);
  connect(w_->createPlanner, &QPushButton::clicked, this,
          [this] { spawn(runDemoExit(this, container_, true)); });

  auto* nav = new QHBoxLayout();
  w_->previous = new QToolButton(columnBox);
  w_->previous->setObjectName(QStringLiteral("review.previous"));
  w_->next = new QToolButton(columnBox);
  w_->next->setObjectName(QStringLiteral("review.next"));
  for (QToolButton* b : {w_->previous, w_->next}) {
    b->setAutoRaise(true);
    b->setIconSize(QSize(26, 26));
    b->setFixedSize(40, 40);
  }
  auto* centre = new QVBoxLayout();
  centre->setSpacing(2);
  w_->cycleTitle = makeLabel(columnBox, QStringLiteral("review.cycleTitle"), 16, true);
  w_->cycleRange = makeLabel(columnBox, {}, 12, false, TextRole::secondary);
  w_->weekMark =
      makeLabel(columnBox, QStringLiteral("review.weekMark"), 12, true, TextRole::accent);
  for (QLabel* l : {w_->cycleTitle, w_->cycleRange, w_->weekMark}) {
    l->setAlignment(Qt::AlignCenter);
    centre->addWidget(l);
  }
  nav->addWidget(w_->previous);
  nav->addLayout(centre, 1);
  nav->addWidget(w_->next);
  column->addLayout(nav);
  // No flush is needed before moving, because moveCycle saves the pending edits to the old cycle
  // itself.
  connect(w_->previous, &QToolButton::clicked, this, [this] { controller_->moveCycle(-1); });
  connect(w_->next, &QToolButton::clicked, this, [this] { controller_->moveCycle(1); });

  // Shown by render only after a failed load. It sits above the fields, which stay visible but
  // closed for editing until a retry succeeds.
  w_->loadError = new RoundedBox(RoundedBox::Kind::inset, columnBox);
  w_->loadError->setObjectName(QStringLiteral("review.loadError"));
  auto* errorRow = new QHBoxLayout(w_->loadError);
  errorRow->setContentsMargins(12, 8, 12, 8);
  w_->loadErrorText = makeLabel(w_->loadError, {}, 12);
  w_->loadErrorText->setWordWrap(true);
  w_->retry = new QPushButton(w_->loadError);
  w_->retry->setObjectName(QStringLiteral("review.retry"));
  errorRow->addWidget(w_->loadErrorText, 1);
  errorRow->addWidget(w_->retry);
  column->addWidget(w_->loadError);
  // A second click while the load is running does nothing: retry returns at once unless the last
  // load failed.
  connect(w_->retry, &QPushButton::clicked, this, [this] { spawn(controller_->retry()); });

  w_->report = new QPushButton(columnBox);
  w_->report->setObjectName(QStringLiteral("review.report"));
  w_->report->setMinimumHeight(40);
  column->addWidget(w_->report);
  connect(w_->report, &QPushButton::clicked, this, [this] {
    router::Router* router = router::Router::of(this);
    // Without a router or a report builder the click has no effect.
    if (!router || !reportPage_) return;
    const DateTime start = controller_->cycleStart();
    // The builder and the cycle start are captured by value, so the report keeps the cycle shown
    // at the click and does not depend on this page staying alive.
    router->pushWidget([build = reportPage_, start] { return build(start); },
                       QStringLiteral("cycleReport"));
  });

  // Appends a heading, and a note when a place for one is passed. The heading parameter is a
  // reference to the pointer in w_, so the new label is stored there for retranslate. Each call
  // adds to the column at once, which makes the order of calls the order on the page.
  const auto section = [&](QLabel*& heading, QLabel** note) {
    heading = makeLabel(columnBox, {}, 16, true);
    column->addSpacing(8);
    column->addWidget(heading);
    if (note) {
      *note = makeLabel(columnBox, {}, 12, false, TextRole::secondary);
      (*note)->setWordWrap(true);
      column->addWidget(*note);
    }
  };

  section(w_->goalSection, nullptr);
  auto* goalCard = new RoundedBox(RoundedBox::Kind::card, columnBox);
  auto* goalLayout = new QVBoxLayout(goalCard);
  goalLayout->setContentsMargins(16, 12, 16, 12);
  w_->goalLabel = makeLabel(goalCard, {}, 11, true, TextRole::secondary);
  w_->goal = makeLabel(goalCard, QStringLiteral("review.goal"), 15, true);
  w_->goal->setWordWrap(true);
  goalLayout->addWidget(w_->goalLabel);
  goalLayout->addWidget(w_->goal);
  column->addWidget(goalCard);

  section(w_->weeksSection, &w_->weeksNote);
  auto* weeksCard = new RoundedBox(RoundedBox::Kind::card, columnBox);
  auto* weeksLayout = new QVBoxLayout(weeksCard);
  weeksLayout->setContentsMargins(8, 8, 8, 8);
  weeksLayout->setSpacing(2);
  for (int i = 0; i < ReviewWeekController::kWeeks; ++i) {
    WeekRow r;
    r.row = new QWidget(weeksCard);
    // The row's tint is set as its Window colour, which is painted only when the background is
    // filled.
    r.row->setAutoFillBackground(true);
    auto* line = new QHBoxLayout(r.row);
    line->setContentsMargins(8, 4, 8, 4);
    auto* labels = new QVBoxLayout();
    labels->setSpacing(0);
    r.label = makeLabel(r.row, {}, 13, true);
    r.date = makeLabel(r.row, {}, 10, false, TextRole::secondary);
    r.label->setFixedWidth(44);
    labels->addWidget(r.label);
    labels->addWidget(r.date);
    line->addLayout(labels);
    r.oneThing = makeLabel(r.row, {}, 12);
    r.oneThing->setWordWrap(true);
    // A long text is cut off at this height instead of stretching its row.
    r.oneThing->setMaximumHeight(34);
    line->addWidget(r.oneThing, 1);
    auto* valueBox = new QVBoxLayout();
    valueBox->setSpacing(0);
    r.value = makeLabel(r.row, QStringLiteral("review.value.%1").arg(i), 13, true);
    r.value->setAlignment(Qt::AlignRight);
    r.slider = new QSlider(Qt::Horizontal, r.row);
    r.slider->setObjectName(QStringLiteral("review.slider.%1").arg(i));
    // Eleven positions in steps of 10 %: position 7 is passed to the controller as 70, and render
    // converts it back.
    r.slider->setRange(0, 10);
    r.slider->setPageStep(1);
    r.slider->setFixedWidth(150);
    valueBox->addWidget(r.value);
    valueBox->addWidget(r.slider);
    line->addLayout(valueBox);
    weeksLayout->addWidget(r.row);
    // The index is captured by value because the loop variable is gone when the slider moves. Each
    // step makes the controller emit changed, so the percentage, colours and average follow the
    // drag.
    connect(r.slider, &QSlider::valueChanged, this,
            [this, i](int v) { controller_->setAchievement(i, v * 10); });
    w_->weeks.push_back(r);
  }
  column->addWidget(weeksCard);

  auto* averageCard = new RoundedBox(RoundedBox::Kind::card, columnBox);
  auto* averageLayout = new QVBoxLayout(averageCard);
  averageLayout->setContentsMargins(16, 12, 16, 12);
  auto* averageRow = new QHBoxLayout();
  w_->averageTitle = makeLabel(averageCard, {}, 13, true);
  w_->average = makeLabel(averageCard, QStringLiteral("review.average"), 20, true);
  averageRow->addWidget(w_->averageTitle, 1);
  averageRow->addWidget(w_->average);
  averageLayout->addLayout(averageRow);
  w_->averageBar = new AverageBar(averageCard);
  averageLayout->addWidget(w_->averageBar);
  column->addWidget(averageCard);

  section(w_->questionsSection, &w_->questionsNote);
  for (int i = 0; i < ReviewWeekController::kQuestions; ++i) {
    auto* card = new RoundedBox(RoundedBox::Kind::card, columnBox);
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(14, 12, 14, 12);
    cardLayout->setSpacing(8);
    auto* head = new QHBoxLayout();
    QLabel* badge = makeLabel(card, {}, 11, true, TextRole::accent);
    // Reads the same in both languages, so it is set here once and not kept in w_.
    badge->setText(QStringLiteral("Q%1").arg(i + 1));
    QLabel* question = makeLabel(card, QStringLiteral("review.question.%1").arg(i), 13, true);
    question->setWordWrap(true);
    head->addWidget(badge, 0, Qt::AlignTop);
    head->addWidget(question, 1);
    cardLayout->addLayout(head);
    auto* answer = new GrowingTextEdit(2, card);
    answer->setObjectName(QStringLiteral("review.answer.%1").arg(i));
    cardLayout->addWidget(answer);
    // Sends the whole text on each change, not the difference. The controller stores it without
    // emitting changed, so typing does not run render.
    connect(answer, &QPlainTextEdit::textChanged, this,
            [this, i, answer] { controller_->setReflection(i, answer->toPlainText()); });
    column->addWidget(card);
    // Both are appended in the same pass, which keeps a question and its answer at the same index.
    w_->questions.push_back(question);
    w_->answers.push_back(answer);
  }

  section(w_->overallSection, nullptr);
  w_->overall = new GrowingTextEdit(3, columnBox);
  w_->overall->setObjectName(QStringLiteral("review.overall"));
  column->addWidget(w_->overall);
  connect(w_->overall, &QPlainTextEdit::textChanged, this,
          [this] { controller_->setText(Text::overall, w_->overall->toPlainText()); });

  section(w_->planSection, &w_->planNote);
  auto* planCard = new RoundedBox(RoundedBox::Kind::card, columnBox);
  auto* planLayout = new QVBoxLayout(planCard);
  planLayout->setContentsMargins(14, 12, 14, 12);
  planLayout->setSpacing(8);
  w_->nextGoalHeading = makeLabel(planCard, {}, 13, true);
  w_->nextGoal = new GrowingTextEdit(2, planCard);
  w_->nextGoal->setObjectName(QStringLiteral("review.nextGoal"));
  w_->nextActionsHeading = makeLabel(planCard, {}, 13, true);
  w_->nextActions = new GrowingTextEdit(3, planCard);
  w_->nextActions->setObjectName(QStringLiteral("review.nextActions"));
  planLayout->addWidget(w_->nextGoalHeading);
  planLayout->addWidget(w_->nextGoal);
  planLayout->addWidget(makeDivider(planCard));
  planLayout->addWidget(w_->nextActionsHeading);
  planLayout->addWidget(w_->nextActions);
  column->addWidget(planCard);
  connect(w_->nextGoal, &QPlainTextEdit::textChanged, this,
          [this] { controller_->setText(Text::nextGoal, w_->nextGoal->toPlainText()); });
  connect(w_->nextActions, &QPlainTextEdit::textChanged, this,
          [this] { controller_->setText(Text::nextActions, w_->nextActions->toPlainText()); });
  // Takes up spare height at the bottom, so the cards do not spread apart in a tall window.
  column->addStretch(1);

  w_->footer = new CopyrightFooter(container_, this);
  // Added to the page's layout and not to the column, so the footer stays visible while the review
  // scrolls.
  layout->addWidget(w_->footer);
}

// Copies the controller's nine texts into the editors. This is kept apart from render, which runs
// on each slider step and would otherwise replace text while the user works in a field.
void ReviewWeekPage::applyLoadedTexts() {
  const auto apply = [](GrowingTextEdit* edit, const QString& text) {
    // Replacing the text now would break the input method's unfinished composition, so this editor
    // keeps what it has.
    if (edit->composing()) return;
    // The controller is already open for editing when a successful load sends textsLoaded.
    // Unblocked, the textChanged signal would hand the loaded text back as an edit and schedule a
    // needless save.
    const QSignalBlocker blocker(edit);
    edit->setExternalText(text, true);
  };
  for (int i = 0; i < ReviewWeekController::kQuestions; ++i)
    apply(w_->answers[static_cast<std::size_t>(i)],
          controller_->reflections()[static_cast<std::size_t>(i)]);
  apply(w_->overall, controller_->text(Text::overall));
  apply(w_->nextGoal, controller_->text(Text::nextGoal));
  apply(w_->nextActions, controller_->text(Text::nextActions));
}

// Writes the controller's whole state into the widgets, whatever changed, so it can be called at
// any time after build. It leaves the editors' texts alone and only sets whether they accept
// input.
void ReviewWeekPage::render() {
  // Rows exist only after build; before that there is nothing to fill in.
  if (w_->weeks.empty()) return;
  const ReviewWeekController& c = *controller_;
  const ThemeData& theme = ThemeScope::of(this);
  const AppSemanticColors& colours = theme.colors();
  const bool ko = korean();
  // Depends on loading alone: after a failed load the review view returns, now with the error box
  // in it.
  w_->body->setCurrentWidget(c.loading() ? w_->progress : static_cast<QWidget*>(w_->scroll));
  const DateTime start = c.cycleStart();
  w_->range->setText(review::cycleRange(start, QStringLiteral("–")));
  w_->cycleTitle->setText(review::cycleTitle(start));
  w_->cycleRange->setText(review::cycleRange(start, QStringLiteral(" – ")));
  // The number is -1 when the shown cycle does not hold today, and hiding the label keeps "W-1 /
  // 13" off the page.
  w_->weekMark->setVisible(c.currentWeekNum() > 0);
  w_->weekMark->setText(QStringLiteral("W%1 / 13").arg(c.currentWeekNum()));
  w_->loadError->setVisible(c.loadFailed());
  const bool editable = c.editable();
  w_->goal->setText(c.goal().isEmpty() ? (ko ? QStringLiteral("(목표가 아직 입력되지 않았습니다)")
                                             : QStringLiteral("(Goal has not been entered yet)"))
                                       : c.goal());
  // Changes one role in a copy of the label's palette, which preserves its other colours. The same
  // pattern is used for the widgets below.
  QPalette goalPalette = w_->goal->palette();
  goalPalette.setColor(QPalette::WindowText,
                       c.goal().isEmpty() ? colours.textMuted : colours.textPrimary);
  w_->goal->setPalette(goalPalette);
  const QColor indigo(0x4F, 0x46, 0xE5);
  const QColor amber(0xFF, 0xA0, 0x00);
  for (int i = 0; i < ReviewWeekController::kWeeks; ++i) {
    WeekRow& r = w_->weeks[static_cast<std::size_t>(i)];
    const int value = c.achievement()[static_cast<std::size_t>(i)];
    // Rows count from 0 and weeks from 1. With a week number of -1 no row matches, so none is
    // highlighted.
    const bool current = i + 1 == c.currentWeekNum();
    // The thirteenth row is labelled "R" instead of "W13" and has its own colour.
    const bool breakWeek = i == 12;
    r.label->setText(breakWeek ? QStringLiteral("R") : QStringLiteral("W%1").arg(i + 1));
    r.date->setText(review::monthDay(CyclePosition::weekStart(start, i + 1)));
    const QString oneThing = c.oneThings()[static_cast<std::size_t>(i)];
    r.oneThing->setText(oneThing.isEmpty() ? QStringLiteral("—") : oneThing);
    QPalette oneThingPalette = r.oneThing->palette();
    oneThingPalette.setColor(QPalette::WindowText,
                             oneThing.isEmpty() ? colours.textMuted : colours.textPrimary);
    r.oneThing->setPalette(oneThingPalette);
    r.value->setText(QStringLiteral("%1%").arg(value));
    // A value of 0 has no band and falls back to the muted text colour. The value label and the
    // slider share the result.
    const QColor band = review::achievementBand(value).value_or(colours.textMuted);
    QPalette valuePalette = r.value->palette();
    valuePalette.setColor(QPalette::WindowText, band);
    r.value->setPalette(valuePalette);
    {
      // The slider knows only tens, so a stored 74 puts it at 7. Without the blocker that move
      // would come back through setAchievement as 70, overwrite the stored value and call render
      // again from within itself.
      const QSignalBlocker blocker(r.slider);
      r.slider->setValue(static_cast<int>(std::lround(value / 10.0)));
    }
    r.slider->setEnabled(editable);
    QPalette sliderPalette = r.slider->palette();
    sliderPalette.setColor(QPalette::Highlight, band);
    r.slider->setPalette(sliderPalette);
    QPalette rowPalette = r.row->palette();
    // The current week's colour takes precedence when the thirteenth week is also the current one.
    // Other rows get a fully transparent tint, which also clears a highlight left from the cycle
    // shown before.
    QColor tint = current ? indigo : (breakWeek ? amber : QColor(Qt::transparent));
    tint.setAlphaF(current || breakWeek ? 0.08f : 0.0f);
    rowPalette.setColor(QPalette::Window, tint);
    r.row->setPalette(rowPalette);
    QPalette labelPalette = r.label->palette();
    labelPalette.setColor(QPalette::WindowText,
                          current ? indigo : (breakWeek ? amber : colours.textPrimary));
    r.label->setPalette(labelPalette);
  }
  const double average = c.average();
  w_->average->setText(QString::number(average, 'f', 1) + QLatin1Char('%'));
  // The band is chosen from the rounded average, so 79.6 counts as 80 and turns green while the
  // label still reads 79.6%.
  const QColor averageBand =
      review::achievementBand(static_cast<int>(std::lround(average))).value_or(colours.textMuted);
  QPalette averagePalette = w_->average->palette();
  averagePalette.setColor(QPalette::WindowText, averageBand);
  w_->average->setPalette(averagePalette);
  // Loaded values are not limited to 100 as edits are, so an average of 120 is cut to a full bar.
  w_->averageBar->set(std::clamp(average / 100.0, 0.0, 1.0), averageBand);
  // Read-only rather than disabled, so the text can still be selected and copied while editing is
  // closed.
  for (GrowingTextEdit* edit : w_->answers) edit->setReadOnly(!editable);
  for (GrowingTextEdit* edit : {w_->overall, w_->nextGoal, w_->nextActions})
    edit->setReadOnly(!editable);
}

// Sets the words that depend only on the language, and shows or hides the demo widgets. It runs at
// construction and again when the language or the demo state changes. The goal, the values and the
// dates are left to render.
void ReviewWeekPage::retranslate() {
  const bool ko = korean();
  w_->appBar->setTitle(ko ? QStringLiteral("전략 주간") : QStringLiteral("Strategy Week"));
  w_->previous->setToolTip(ko ? QStringLiteral("이전 사이클") : QStringLiteral("Previous cycle"));
  w_->next->setToolTip(ko ? QStringLiteral("다음 사이클") : QStringLiteral("Next cycle"));
  w_->report->setText(ko ? QStringLiteral("이번 사이클 리포트 만들기")
                         : QStringLiteral("Create this cycle's report"));
  w_->loadErrorText->setText(ko ? QStringLiteral("회고를 불러오지 못했습니다. 다시 시도해주세요.")
                                : QStringLiteral("Could not load the review. Please try again."));
  w_->retry->setText(ko ? QStringLiteral("다시 시도") : QStringLiteral("Retry"));
  w_->goalSection->setText(ko ? QStringLiteral("핵심 목표") : QStringLiteral("Key Goal"));
  w_->goalLabel->setText(QStringLiteral("My 12-Week Goal"));
  w_->weeksSection->setText(ko ? QStringLiteral("주간 ONE THING 달성률")
                               : QStringLiteral("Weekly ONE THING Achievement"));
  w_->weeksNote->setText(
      ko ? QStringLiteral("각 주의 ONE THING 달성 정도를 0~100%로 평가하세요.")
         : QStringLiteral("Rate each week's ONE THING achievement from 0–100%."));
  w_->averageTitle->setText(ko ? QStringLiteral("전체 사이클 평균 달성률")
                               : QStringLiteral("Overall Cycle Average Achievement"));
  w_->questionsSection->setText(ko ? QStringLiteral("성찰 질문 (Self-Reflection)")
                                   : QStringLiteral("Self-Reflection Questions"));
  w_->questionsNote->setText(ko ? QStringLiteral("12주 사이클 방법론에 기반한 성찰 질문입니다.")
                                : QStringLiteral("Reflection questions based on the 12-week cycle "
                                                 "methodology."));
  // One index picks the question's label, its answer field and its entry in kQuestions.
  for (std::size_t i = 0; i < w_->questions.size(); ++i) {
    w_->questions[i]->setText(ko ? QString::fromUtf8(kQuestions[i].ko)
                                 : QString::fromUtf8(kQuestions[i].en));
    w_->answers[i]->setPlaceholderText(ko ? QStringLiteral("답변을 입력하세요...")
                                          : QStringLiteral("Enter your answer..."));
  }
  w_->overallSection->setText(ko ? QStringLiteral("전체 사이클 소감")
                                 : QStringLiteral("Overall Cycle Impressions"));
  w_->overall->setPlaceholderText(
      ko ? QStringLiteral("이번 12주 사이클 전체에 대한 소감을 자유롭게 적어주세요...")
         : QStringLiteral("Freely write your thoughts about the entire 12-week cycle..."));
  w_->planSection->setText(ko ? QStringLiteral("다음 사이클 계획")
                              : QStringLiteral("Next Cycle Plan"));
  w_->planNote->setText(
      ko ? QStringLiteral("다음 12주에 달성하고 싶은 목표와 핵심 실행 계획을 미리 정리하세요.")
         : QStringLiteral("Organize the goals and key action plans for the next 12 weeks."));
  w_->nextGoalHeading->setText(QStringLiteral("🎯 ") + (ko ? QStringLiteral("다음 12주 목표")
                                                          : QStringLiteral("Next 12-Week Goal")));
  w_->nextGoal->setPlaceholderText(
      ko ? QStringLiteral("다음 사이클의 12주 목표를 적어주세요...")
         : QStringLiteral("Write the 12-week goal for the next cycle..."));
  w_->nextActionsHeading->setText(
      QStringLiteral("📋 ") +
      (ko ? QStringLiteral("핵심 실행 계획 (Key Actions)") : QStringLiteral("Key Action Plans")));
  w_->nextActions->setPlaceholderText(
      ko ? QStringLiteral("목표 달성을 위한 핵심 액션들을 적어주세요...\n예: 매일 1시간 독서, 주 "
                          "3회 운동, 매주 블로그 1편")
         : QStringLiteral("Write your key actions to achieve the goal...\ne.g.: Read 1hr daily, "
                          "exercise 3x/week, 1 blog post/week"));
  const AsyncValue<DemoModeState> demo = container_.read(demoModeProvider);
  // The value is read only once there is one; until then the page counts as not read-only and the
  // demo widgets stay hidden.
  const bool readOnly = demo.hasValue() && demo.value().isReadOnly;
  w_->demoBanner->setVisible(readOnly);
  w_->createPlanner->setVisible(readOnly);
  w_->exitDemo->setVisible(readOnly);
  w_->createPlanner->setText(ko ? QStringLiteral("내 플래너 만들기")
                                : QStringLiteral("Create Planner"));
  w_->exitDemo->setText(ko ? QStringLiteral("돌아가기") : QStringLiteral("Exit Demo"));
  // The message comes from the demo state's value, so it can be built only in this case. Otherwise
  // the hidden banner keeps its old text.
  if (readOnly) {
    w_->demoBanner->setText(
        demo.value().readOnlyMessage(ko) +
        (ko ? QStringLiteral(
                  " 이 기능은 내 플래너 만들기(회원가입) 후에 직접 사용해 보실 수 있습니다.")
            : QStringLiteral(" Create your own planner to try editing directly.")));
  }
}

// The icons and style sheets contain the colours as fixed values and do not follow a palette by
// themselves, so they are made anew for each theme.
void ReviewWeekPage::applyTheme() {
  const ThemeData& theme = ThemeScope::of(this);
  const AppSemanticColors& c = theme.colors();
  w_->previous->setIcon(AppIcons::icon(QStringLiteral("chevron_left"), c.textPrimary, 26));
  w_->next->setIcon(AppIcons::icon(QStringLiteral("chevron_right"), c.textPrimary, 26));
  QColor tint = theme.primaryContainer;
  // The HexArgb form keeps the colour's alpha; a plain name() would drop it and make a translucent
  // tint opaque.
  w_->demoBanner->setStyleSheet(
      QStringLiteral("QLabel { background: %1; border: 1px solid %2; border-radius: 10px; "
                     "padding: 10px; }")
          .arg(tint.name(QColor::HexArgb), theme.primary.name(QColor::HexArgb)));
  w_->report->setStyleSheet(
      QStringLiteral("QPushButton { background: %1; color: %2; border: none; "
                     "border-radius: 10px; font-weight: 600; padding: 0 16px; }")
          .arg(theme.primary.name(QColor::HexArgb), theme.onPrimary.name(QColor::HexArgb)));
  applyCardColours(this);
  // Comes last so that colours depending on the values, such as the bands and row tints, are set
  // after the general card colours.
  render();
}

// Follows a theme change through the page's own palette event. The palettes that render sets
// belong to child widgets, whose change events go to those widgets and do not start this again.
void ReviewWeekPage::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) applyTheme();
}

}  // namespace vt
