/*
 * Shows one planning cycle as a column of cards: navigation, visible hours, category labels,
 * habits and a grid of weeks. User input goes to the controller; its `changed` signal comes back
 * through render(), which fills the navigation, grid and habits, and `settingsChanged` through
 * renderSettings(), which fills the hours and labels. build() creates the widgets once and must
 * run before any of these. Habit rows alone come and go later, and renderHabits() ends in
 * applyTheme() because new rows start without colours or icons.
 */
#include "features/cycle/presentation/cycle_page.h"

#include "core/locale/locale_notifier.h"
#include "core/locale/locale_provider.h"
#include "core/services/category_names_service.h"
#include "core/services/shared_prefs_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_scope.h"
#include "core/widgets/app_bar.h"
#include "core/widgets/cycle_nav_card.h"
#include "core/widgets/message_bar.h"
#include "core/widgets/planner_sheet_widgets.h"
#include "core/widgets/sheet_page_frame.h"
#include "data/repositories/planner_repository_providers.h"
#include "features/cycle/application/cycle_page_controller.h"
#include "features/cycle/application/week_grid_layout.h"
#include "features/demo/application/demo_write_guard.h"
#include "features/demo/data/demo_mode_provider.h"
#include "features/demo/presentation/sheet_page_demo_marks.h"
#include "platform/async/task.h"
#include "platform/router/router.h"
#include "platform/state/provider_container.h"
#include "platform/state/widget_subscription.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace vt {

namespace {

constexpr QRgb kAccent = 0xFF4F46E5u;

// One category: `key` names it towards the controller and CategoryNamesService and ends the
// field's object name; `swatch` is the ARGB colour shown beside the field.
struct CategoryRow {
  const char* key;
  QRgb swatch;
};
// The order is the order on screen and also the index into labelFields and labelCaptions. Nine
// entries fill three rows of three; a twelfth (index 11) would land on row 3, column 2, where
// build() puts the save button.
constexpr std::array<CategoryRow, 9> kCategoryRows = {{{"impact_direct", 0xFFFF9F1Cu},
                                                       {"impact_indirect", 0xFFA458ECu},
                                                       {"growth", 0xFF00E5FFu},
                                                       {"life", 0xFF00BFA5u},
                                                       {"relationship", 0xFF4F46E5u},
                                                       {"dream", 0xFFFF4081u},
                                                       {"dark_gray", 0xFF2A4856u},
                                                       {"brown_mocha", 0xFF8D6E63u},
                                                       {"sleep", 0xFF6D79BEu}}};

// Returns an empty string when the key is missing or its value is not a string, so callers need no
// type check before showing stored data.
QString jsonText(const Json& row, const char* key) {
  return row.contains(key) && row[key].is_string()
             ? QString::fromStdString(row[key].get<std::string>())
             : QString();
}

QToolButton* iconButton(QWidget* parent, const QString& name, int size = 40) {
  auto* b = new QToolButton(parent);
  b->setObjectName(name);
  b->setAutoRaise(true);
  b->setFixedSize(size, size);
  b->setCursor(Qt::PointingHandCursor);
  return b;
}

QPushButton* headerButton(QWidget* parent, const QString& name) {
  auto* b = new QPushButton(parent);
  b->setObjectName(name);
  b->setFlat(true);
  b->setCursor(Qt::PointingHandCursor);
  b->setFont(sheetFont(12, 700));
  b->setStyleSheet(
      QStringLiteral("QPushButton{color:white;border:1px solid rgba(255,255,255,90);"
                     "border-radius:6px;padding:4px 10px;}QPushButton:hover{"
                     "background:rgba(255,255,255,30);}"));
  return b;
}

}  // namespace

// CycleWeekGrid -----------------------------------------------------------------------------

CycleWeekGrid::CycleWeekGrid(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("cycle.weekGrid"));
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  // The number of blocks in a row depends on the width, so the layout has to ask heightForWidth()
  // instead of relying on one fixed height.
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  setCursor(Qt::PointingHandCursor);
}

// A new block count can change the number of rows, so the layout is told through updateGeometry();
// update() repaints even when only texts or flags changed.
void CycleWeekGrid::setBlocks(std::vector<Block> blocks) {
  blocks_ = std::move(blocks);
  updateGeometry();
  update();
}

// Uses the same width and block count as paintEvent(), so a tap is matched against the rectangles
// that are drawn. The gaps between blocks give -1.
int CycleWeekGrid::hitTest(const QPoint& point) const {
  return WeekGridLayout::hitTest(width(), point, static_cast<int>(blocks_.size()));
}

// An index outside the current blocks gives a null rectangle.
QRect CycleWeekGrid::blockRect(int i) const {
  const auto rects = WeekGridLayout::blocks(width(), static_cast<int>(blocks_.size()));
  return i >= 0 && i < static_cast<int>(rects.size()) ? rects[static_cast<std::size_t>(i)]
                                                      : QRect();
}

int CycleWeekGrid::heightForWidth(int width) const {
  return WeekGridLayout::height(width, static_cast<int>(blocks_.size()));
}

// At 760 wide, (760 + 8) / 108 puts seven blocks in a row, so 13 blocks take two rows and 84 + 8 +
// 84 = 176 pixels. With no blocks set the height is 0.
QSize CycleWeekGrid::sizeHint() const { return QSize(760, heightForWidth(760)); }

void CycleWeekGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const AppSemanticColors& colors = semanticColors(this);
  const auto rects = WeekGridLayout::blocks(width(), static_cast<int>(blocks_.size()));
  for (std::size_t i = 0; i < blocks_.size(); ++i) {
    const Block& b = blocks_[i];
    // A pen is centred on its outline. The inset of 0.75 is half the widest border (1.5), which
    // keeps the stroke of the current week inside its block.
    const QRectF r = QRectF(rects[i]).adjusted(0.75, 0.75, -0.75, -0.75);
    QColor fill = colors.cardSurface;
    QColor label = colors.textPrimary;
    QColor border = colors.borderSubtle;
    qreal borderWidth = 1.0;
    // `current` is tested first, so a week that is both current and a review week gets the accent
    // look and not the review colours.
    if (b.current) {
      fill = withAlpha(QColor(kAccent), 20);
      label = QColor(kAccent);
      border = QColor(kAccent);
      borderWidth = 1.5;
    } else if (b.review) {
      fill = colors.strategyWeekFill;
      label = QColor(0xFFBF6A00u);
      border = QColor(0xFFFFB300u);
    }
    painter.setPen(QPen(border, borderWidth));
    painter.setBrush(fill);
    painter.drawRoundedRect(r, 10, 10);
    const QRectF inner = r.adjusted(10, 8, -8, -8);
    QFont labelFont = sheetFont(14, 800, QStringLiteral("Inter"));
    painter.setFont(labelFont);
    painter.setPen(label);
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignTop, b.label);
    if (b.current) {
      // The tag follows the label on the same line, so its place depends on the label's width in
      // the label's own font. It starts 6 pixels after the text, and the extra 8 in its width
      // leaves 4 on each side of "NOW".
      const int labelWidth = QFontMetrics(labelFont).horizontalAdvance(b.label);
      QFont tagFont = sheetFont(8, 800, QStringLiteral("Inter"));
      const QRectF tag(inner.left() + labelWidth + 6, inner.top() + 3,
                       QFontMetrics(tagFont).horizontalAdvance(QStringLiteral("NOW")) + 8, 13);
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(kAccent));
      painter.drawRoundedRect(tag, 4, 4);
      painter.setFont(tagFont);
      painter.setPen(Qt::white);
      painter.drawText(tag, Qt::AlignCenter, QStringLiteral("NOW"));
    }
    painter.setFont(sheetFont(11, 500, QStringLiteral("Inter")));
    // The dates and the link line below reuse the label colour with less opacity, so they follow
    // the current and review colours without cases of their own.
    painter.setPen(withAlpha(label, 180));
    painter.drawText(inner.adjusted(0, 24, 0, 0), Qt::AlignLeft | Qt::AlignTop, b.dates);
    painter.setPen(withAlpha(label, 120));
    painter.setFont(sheetFont(10, 600, QStringLiteral("Inter")));
    painter.drawText(inner, Qt::AlignLeft | Qt::AlignBottom,
                     QString(QChar(0x2192)) + QStringLiteral(" Weekly"));
  }
}

// The block under the pointer at release is the one reported. Other buttons and releases over a
// gap emit nothing.
void CycleWeekGrid::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int i = hitTest(event->position().toPoint());
  if (i >= 0) emit tapped(i);
}

// CyclePage ---------------------------------------------------------------------------------

struct CyclePage::Widgets {
  // These pointers are for access only: the widgets belong to the Qt parent tree. build() sets
  // them all, and the render, translate and theme methods use them without null checks.
  CycleNavCard* nav = nullptr;
  SheetCard* rangeCard = nullptr;
  // Page 0 is the busy bar and page 1 the controls, as in labelsBody; renderSettings() picks the
  // page by that number.
  QStackedWidget* rangeBody = nullptr;
  QLabel* startLabel = nullptr;
  QLabel* endLabel = nullptr;
  QComboBox* start = nullptr;
  QComboBox* end = nullptr;
  QPushButton* saveRange = nullptr;
  SheetCard* labelsCard = nullptr;
  QStackedWidget* labelsBody = nullptr;
  // Filled in the order of kCategoryRows, so entry i belongs to category i. renderSettings()
  // depends on this.
  std::vector<QLineEdit*> labelFields;
  std::vector<QLabel*> labelCaptions;
  QPushButton* saveLabels = nullptr;
  SheetCard* habits = nullptr;
  QPushButton* addHabit = nullptr;
  ReorderList* habitList = nullptr;
  SheetCard* weeks = nullptr;
  CycleWeekGrid* grid = nullptr;
};

// The order matters: the widgets exist before the first render, and the controller starts last,
// when both of its signals already have their slots. The container is kept by reference and read
// again later, so it must outlive the page.
CyclePage::CyclePage(ProviderContainer& container, RepositorySource repository, QWidget* parent)
    : QWidget(parent), container_(container), w_(std::make_unique<Widgets>()) {
  setObjectName(QStringLiteral("cycle.page"));
  setAutoFillBackground(true);
  // Without a source from the caller, the repository is looked up in the container each time the
  // controller asks for it, not once here.
  if (!repository) repository = [&container] { return container.read(plannerRepositoryProvider); };
  CyclePageController::Dependencies deps;
  deps.repository = std::move(repository);
  deps.preferences = [&container] { return container.read(sharedPrefsProvider); };
  // The controller gets the dialog as a callback, so it can ask for it without knowing about
  // widgets.
  deps.demoGuard = [this] { return demoGuard(); };
  controller_ = new CyclePageController(std::move(deps), this);
  build();
  connect(controller_, &CyclePageController::changed, this, [this] { render(); });
  connect(controller_, &CyclePageController::settingsChanged, this, [this] { renderSettings(); });
  listenWhileAlive(this, container_, localeProvider, [this](const QString&) { retranslate(); });
  applyTheme();
  render();
  renderSettings();
  controller_->start();
}

// Deleting the controller here, and not leaving it to the QObject parent, matters because children
// are deleted only after the page's own members, such as w_, are gone. The controller's callbacks
// and signal handlers go through the page and need those members.
CyclePage::~CyclePage() {
  // The controller writes a waiting habit list as it goes.
  delete controller_;
  controller_ = nullptr;
}

CycleWeekGrid* CyclePage::weekGrid() const { return w_->grid; }

bool CyclePage::korean() const { return isKorean(container_.read(localeProvider)); }

void CyclePage::build() {
  // The frame supplies the app bar, the scroll area and the column; the cards below are added to
  // that column in the order they appear on screen.
  frame_ = SheetPageFrame::build(this, container_, QStringLiteral("cycle"),
                                 sheetPageDemoMarks(container_));
  frame_.appBar->setBackIconSize(22);
  QWidget* content = frame_.scroll->widget();
  QVBoxLayout* column = frame_.column;

  // Cycle navigation.
  w_->nav = new CycleNavCard(QStringLiteral("cycle"), 15, 10, content);
  column->addWidget(w_->nav);
  column->addSpacing(20);

  // Time Block Range.
  w_->rangeCard = new SheetCard(content);
  w_->rangeCard->setObjectName(QStringLiteral("cycle.range"));
  w_->rangeCard->setHeader(QStringLiteral("schedule"), QString(), QString());
  w_->rangeBody = new QStackedWidget(w_->rangeCard);
  auto* rangeLoading = new QProgressBar();
  rangeLoading->setObjectName(QStringLiteral("cycle.range.loading"));
  // A range of 0 to 0 turns a QProgressBar into a busy indicator without a percentage.
  rangeLoading->setRange(0, 0);
  rangeLoading->setTextVisible(false);
  rangeLoading->setMaximumHeight(6);
  auto* rangeContent = new QWidget();
  auto* rangeRow = new QGridLayout(rangeContent);
  rangeRow->setContentsMargins(16, 14, 16, 16);
  rangeRow->setHorizontalSpacing(16);
  w_->startLabel = new QLabel(rangeContent);
  w_->endLabel = new QLabel(rangeContent);
  w_->start = new QComboBox(rangeContent);
  w_->start->setObjectName(QStringLiteral("cycle.range.start"));
  for (int h = 0; h <= 23; ++h) w_->start->addItem(CyclePageController::hourText(h), h);
  w_->end = new QComboBox(rangeContent);
  w_->end->setObjectName(QStringLiteral("cycle.range.end"));
  // The end list starts at 1 and reaches 24, so a day can end at midnight. An entry's position is
  // therefore not its hour (hour 24 is at index 23), which is why each item carries the hour as
  // its data.
  for (int h = 1; h <= 24; ++h) w_->end->addItem(CyclePageController::hourText(h), h);
  w_->saveRange = new QPushButton(rangeContent);
  w_->saveRange->setObjectName(QStringLiteral("cycle.range.save"));
  w_->saveRange->setMinimumHeight(36);
  rangeRow->addWidget(w_->startLabel, 0, 0);
  rangeRow->addWidget(w_->endLabel, 0, 1);
  rangeRow->addWidget(w_->start, 1, 0);
  rangeRow->addWidget(w_->end, 1, 1);
  rangeRow->addWidget(w_->saveRange, 1, 2);
  rangeRow->setColumnStretch(0, 1);
  rangeRow->setColumnStretch(1, 1);
  // The order fixes the page numbers: loading is 0, content is 1. Adding them also gives both
  // widgets, created without a parent, to the stack.
  w_->rangeBody->addWidget(rangeLoading);
  w_->rangeBody->addWidget(rangeContent);
  w_->rangeCard->body()->addWidget(w_->rangeBody);
  column->addWidget(w_->rangeCard);
  column->addSpacing(20);

  // Category Labels.
  w_->labelsCard = new SheetCard(content);
  w_->labelsCard->setObjectName(QStringLiteral("cycle.labels"));
  w_->labelsCard->setHeader(QStringLiteral("palette"), QString(), QString());
  w_->labelsBody = new QStackedWidget(w_->labelsCard);
  auto* labelsLoading = new QProgressBar();
  labelsLoading->setObjectName(QStringLiteral("cycle.labels.loading"));
  labelsLoading->setRange(0, 0);
  labelsLoading->setTextVisible(false);
  labelsLoading->setMaximumHeight(6);
  auto* labelsContent = new QWidget();
  auto* labelsGrid = new QGridLayout(labelsContent);
  labelsGrid->setContentsMargins(16, 14, 16, 16);
  labelsGrid->setHorizontalSpacing(16);
  labelsGrid->setVerticalSpacing(10);
  // Each cell has the caption above the field and the swatch to the field's left. The cells run
  // row by row: index 7 goes to row 2, column 1.
  for (std::size_t i = 0; i < kCategoryRows.size(); ++i) {
    const QString key = QString::fromLatin1(kCategoryRows[i].key);
    auto* cell = new QWidget(labelsContent);
    auto* cellGrid = new QGridLayout(cell);
    cellGrid->setContentsMargins(0, 0, 0, 0);
    cellGrid->setHorizontalSpacing(8);
    cellGrid->setVerticalSpacing(2);
    auto* swatch = new QLabel(cell);
    swatch->setFixedSize(16, 16);
    swatch->setStyleSheet(QStringLiteral("background:%1;border-radius:4px;")
                              .arg(QColor(kCategoryRows[i].swatch).name()));
    auto* caption = new QLabel(cell);
    caption->setFont(sheetFont(11, 500));
    // The result is dereferenced directly, so each key in kCategoryRows must have a default name
    // in the service.
    caption->setText(*CategoryNamesService::defaultName(key));
    auto* field = new QLineEdit(cell);
    field->setObjectName(QStringLiteral("cycle.label.") + key);
    field->setMinimumHeight(32);
    cellGrid->addWidget(caption, 0, 1);
    cellGrid->addWidget(swatch, 1, 0);
    cellGrid->addWidget(field, 1, 1);
    labelsGrid->addWidget(cell, static_cast<int>(i / 3), static_cast<int>(i % 3));
    w_->labelFields.push_back(field);
    w_->labelCaptions.push_back(caption);
    // textEdited is emitted for typing but not for setText(), so filling the fields in
    // renderSettings() does not send the labels back to the controller. The key is captured by
    // value because it lives for one pass of the loop.
    connect(field, &QLineEdit::textEdited, this,
            [this, key](const QString& text) { controller_->setLabel(key, text); });
  }
  for (int c = 0; c < 3; ++c) labelsGrid->setColumnStretch(c, 1);
  w_->saveLabels = new QPushButton(labelsContent);
  w_->saveLabels->setObjectName(QStringLiteral("cycle.labels.save"));
  w_->saveLabels->setMinimumHeight(36);
  labelsGrid->addWidget(w_->saveLabels, 3, 2);
  // Same page order as in the range card, since renderSettings() gives both stacks one index.
  w_->labelsBody->addWidget(labelsLoading);
  w_->labelsBody->addWidget(labelsContent);
  w_->labelsCard->body()->addWidget(w_->labelsBody);
  column->addWidget(w_->labelsCard);
  column->addSpacing(20);

  // Habit Tracker.
  w_->habits = new SheetCard(content);
  w_->habits->setObjectName(QStringLiteral("cycle.habits"));
  w_->habits->setHeader(QStringLiteral("checklist"), QString(), QString());
  w_->addHabit = headerButton(w_->habits, QStringLiteral("cycle.habits.add"));
  w_->habits->headerTrailing()->addWidget(w_->addHabit);
  w_->habitList = new ReorderList(w_->habits, 6);
  w_->habitList->setObjectName(QStringLiteral("cycle.habits.list"));
  auto* habitWrap = new QVBoxLayout();
  habitWrap->setContentsMargins(12, 10, 12, 12);
  habitWrap->addWidget(w_->habitList);
  w_->habits->body()->addLayout(habitWrap);
  column->addWidget(w_->habits);
  column->addSpacing(20);

  // 12+1 Week Schedule.
  w_->weeks = new SheetCard(content);
  w_->weeks->setObjectName(QStringLiteral("cycle.weeks"));
  w_->weeks->setHeader(QStringLiteral("calendar_view_week"), QString(), QString());
  w_->grid = new CycleWeekGrid(w_->weeks);
  auto* gridWrap = new QVBoxLayout();
  gridWrap->setContentsMargins(16, 14, 16, 16);
  gridWrap->addWidget(w_->grid);
  w_->weeks->body()->addLayout(gridWrap);
  column->addWidget(w_->weeks);
  frame_.finishColumn();

  connect(w_->nav, &CycleNavCard::moveRequested, this,
          [this](int delta) { controller_->moveCycle(delta); });
  // The week index goes into the link together with the start of the cycle shown at the time of
  // the tap. Without a router for this widget the tap does nothing.
  connect(w_->grid, &CycleWeekGrid::tapped, this, [this](int i) {
    if (router::Router* r = router::Router::of(this))
      r->go(CyclePageController::weeklyLink(controller_->cycleStart(), i));
  });
  // `activated` reports choices by the user and not setCurrentIndex(), so rendering cannot trigger
  // it. By now the box already shows the picked hour; when the controller answers false,
  // renderSettings() sets it back to the hour the controller holds.
  connect(w_->start, &QComboBox::activated, this, [this](int index) {
    if (!controller_->chooseStartHour(w_->start->itemData(index).toInt())) renderSettings();
  });
  connect(w_->end, &QComboBox::activated, this, [this](int index) {
    if (!controller_->chooseEndHour(w_->end->itemData(index).toInt())) renderSettings();
  });
  // Both save buttons run the same save(), so either one stores the settings of both cards.
  // spawn() starts the coroutine because a slot cannot await it.
  connect(w_->saveRange, &QPushButton::clicked, this, [this] { spawn(save()); });
  connect(w_->saveLabels, &QPushButton::clicked, this, [this] { spawn(save()); });
  connect(w_->addHabit, &QPushButton::clicked, this, [this] { spawn(controller_->addHabit()); });
  connect(w_->habitList, &ReorderList::moved, this,
          [this](int from, int to) { spawn(controller_->moveHabit(from, to)); });
}

// Handles what depends on the chosen cycle; hours and labels are left to renderSettings(). When
// today is outside the cycle, currentWeek() is not positive and the navigation card gets an empty
// week line.
void CyclePage::render() {
  const CyclePageController& c = *controller_;
  w_->nav->setTexts(c.title(), c.rangeLine(), c.currentWeek() > 0 ? c.weekLine() : QString());
  std::vector<CycleWeekGrid::Block> blocks;
  for (const auto& b : c.weekBlocks()) blocks.push_back({b.label, b.dates, b.current, b.review});
  w_->grid->setBlocks(std::move(blocks));
  renderHabits();
}

// Without a cycle the card is hidden and its rows stay as they were. Otherwise the row widgets are
// first matched to the stored rows, then numbered and filled, and themed last.
void CyclePage::renderHabits() {
  const auto& cycle = controller_->cycle();
  w_->habits->setVisible(cycle.has_value());
  if (!cycle) return;
  const Json& rows = controller_->habitRows();
  std::vector<QString> keys;
  // The cycle id is part of the key so that equal row ids in two cycles stay apart. makeHabitRow()
  // takes the key apart again.
  for (const Json& row : rows) keys.push_back(cycle->id + QLatin1Char('|') + jsonText(row, "id"));
  w_->habitList->sync(keys, [this](const QString& key) { return makeHabitRow(key); });
  const bool ko = korean();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    QWidget* row = w_->habitList->row(keys[i]);
    if (!row) continue;
    // The number has to be found by name because the drag handle is a QLabel too. The field and
    // the delete button can be found by type, as makeHabitRow() creates one of each.
    row->findChild<QLabel*>(row->objectName() + QStringLiteral(".number"))
        ->setText(QString::number(i + 1));
    auto* field = row->findChild<QLineEdit*>();
    const QString text = jsonText(rows[i], "text");
    // A field with focus is left alone so that a render during typing does not replace the user's
    // text. The comparison avoids needless setText() calls, which would move the cursor to the end
    // and drop the undo history.
    if (!field->hasFocus() && field->text() != text) field->setText(text);
    field->setPlaceholderText(ko ? QStringLiteral("습관을 입력하세요")
                                 : QStringLiteral("Enter a habit"));
    row->findChild<QToolButton*>()->setToolTip(ko ? QStringLiteral("삭제")
                                                  : QStringLiteral("Delete"));
  }
  // Rows just created have no badge colours, delete icon or handle picture until this runs.
  applyTheme();
}

// Builds the widget for one key and returns it without a parent to the list that asked for it.
// Texts, number and icons are left empty here; renderHabits() and applyTheme() fill them.
QWidget* CyclePage::makeHabitRow(const QString& key) {
  const QString cycleId = key.section(QLatin1Char('|'), 0, 0);
  // Takes everything after the first "|": "c1|[#0a1b2]" gives cycle "c1" and row "[#0a1b2]". A
  // further "|" would stay in the row id.
  const QString id = key.section(QLatin1Char('|'), 1);
  auto* row = new QWidget();
  row->setObjectName(QStringLiteral("cycle.habit.") + id);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(8);
  auto* number = new QLabel(row);
  number->setObjectName(row->objectName() + QStringLiteral(".number"));
  number->setFixedSize(24, 24);
  number->setAlignment(Qt::AlignCenter);
  number->setFont(sheetFont(11, 700, QStringLiteral("Inter")));
  auto* field = new QLineEdit(row);
  field->setObjectName(QStringLiteral("cycle.habit_") + cycleId + QLatin1Char('_') + id);
  field->setMinimumHeight(34);
  releaseFocusOnOutsidePress(field);
  auto* remove = iconButton(row, row->objectName() + QStringLiteral(".delete"), 32);
  auto* handle = new QLabel(row);
  handle->setObjectName(row->objectName() + QStringLiteral(".handle"));
  handle->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(number);
  layout->addWidget(field, 1);
  layout->addWidget(remove);
  layout->addWidget(handle);
  w_->habitList->attachHandle(handle, key);
  // The controller works with positions, but moving or deleting rows shifts them. The lambda
  // therefore keeps the key and looks up the position when an event arrives; it gives -1 once the
  // key is no longer in the list.
  const auto indexOf = [this, key] {
    const auto& ids = w_->habitList->ids();
    const auto it = std::find(ids.begin(), ids.end(), key);
    return it == ids.end() ? -1 : static_cast<int>(it - ids.begin());
  };
  // Typing is passed on at each change, while setText() in renderHabits() does not emit this
  // signal and so causes no loop.
  connect(field, &QLineEdit::textEdited, this,
          [this, indexOf](const QString& text) { controller_->editHabitText(indexOf(), text); });
  // Qt emits this on Enter and when the field loses focus, so the controller learns that typing
  // has ended in both cases.
  connect(field, &QLineEdit::editingFinished, this, [this] { controller_->finishHabitEdit(); });
  connect(remove, &QToolButton::clicked, this,
          [this, indexOf] { spawn(controller_->deleteHabit(indexOf())); });
  return row;
}

// Shows the controller's settings, and also undoes a refused choice in an hour box. Both cards
// switch between busy bar and controls together.
void CyclePage::renderSettings() {
  const CyclePageController& c = *controller_;
  const int page = c.settingsLoading() ? 0 : 1;
  w_->rangeBody->setCurrentIndex(page);
  w_->labelsBody->setCurrentIndex(page);
  // Looks the item up by its stored hour, not by position. An hour missing from the list gives -1,
  // which leaves the box without a selection.
  w_->start->setCurrentIndex(w_->start->findData(c.visibleStartHour()));
  w_->end->setCurrentIndex(w_->end->findData(c.visibleEndHour()));
  for (std::size_t i = 0; i < kCategoryRows.size(); ++i) {
    QLineEdit* field = w_->labelFields[i];
    const QString label = c.labelFor(QString::fromLatin1(kCategoryRows[i].key));
    // The field is compared trimmed, so "Work " counts as the label "Work" and is not rewritten
    // just for its spaces. As with habits, a field with focus is not touched.
    if (!field->hasFocus() && field->text().trimmed() != label) field->setText(label);
  }
}

// Sets the texts that build() left empty, such as the card headers, which had only their icon so
// far.
void CyclePage::retranslate() {
  const bool ko = korean();
  frame_.appBar->setTitle(ko ? QStringLiteral("사이클 설정") : QStringLiteral("Cycle Settings"));
  w_->nav->retranslate(ko);
  w_->rangeCard->setHeaderTexts(
      ko ? QStringLiteral("타임블록 표시 시간") : QStringLiteral("Time Block Range"),
      ko ? QStringLiteral("주간 플래너에서 보이는 하루 시간 범위")
         : QStringLiteral("Daily hour range in weekly planner"));
  w_->startLabel->setText(ko ? QStringLiteral("시작 시간") : QStringLiteral("Start"));
  w_->endLabel->setText(ko ? QStringLiteral("종료 시간") : QStringLiteral("End"));
  const QString save = ko ? QStringLiteral("저장") : QStringLiteral("Save");
  w_->saveRange->setText(save);
  w_->saveLabels->setText(save);
  w_->labelsCard->setHeaderTexts(
      ko ? QStringLiteral("카테고리 색상 라벨") : QStringLiteral("Category Labels"),
      ko ? QStringLiteral("Time Record에 표시되는 이름")
         : QStringLiteral("Name shown in Time Record"));
  w_->habits->setHeaderTexts(
      ko ? QStringLiteral("Habit Tracker 목록") : QStringLiteral("Habit Tracker List"),
      ko ? QStringLiteral("루틴으로 만들고 싶은 습관 목록")
         : QStringLiteral("Habits you want to build into routines"));
  w_->addHabit->setText(ko ? QStringLiteral("추가") : QStringLiteral("Add"));
  w_->weeks->setHeaderTexts(
      ko ? QStringLiteral("12+1 주간 일정") : QStringLiteral("12+1 Week Schedule"),
      ko ? QStringLiteral("주 블럭을 탭하면 해당 주 Weekly 페이지로 이동")
         : QStringLiteral("Tap a week to go to its Weekly page"));
  // The placeholders and tooltips of the habit rows also depend on the language, and they are set
  // in renderHabits().
  renderHabits();
}

// Applies the frame's colours first and uses the returned set for the rest. It can run repeatedly,
// as it only overwrites palettes, style sheets and icons.
void CyclePage::applyTheme() {
  const AppSemanticColors& colors = frame_.applyTheme();
  QPalette text = palette();
  text.setColor(QPalette::WindowText, colors.textSecondary);
  for (QLabel* l : w_->labelCaptions) l->setPalette(text);
  w_->startLabel->setPalette(text);
  w_->endLabel->setPalette(text);
  for (const QString& key : w_->habitList->ids()) {
    QWidget* row = w_->habitList->row(key);
    if (!row) continue;
    auto* number = row->findChild<QLabel*>(row->objectName() + QStringLiteral(".number"));
    // The radius is half the badge's fixed size of 24, which makes it round. HexArgb is needed for
    // the background because the plain name() drops the alpha and would give a solid accent
    // colour.
    number->setStyleSheet(
        QStringLiteral("color:%1;background:%2;border-radius:12px;")
            .arg(QColor(kAccent).name(), withAlpha(QColor(kAccent), 28).name(QColor::HexArgb)));
    row->findChild<QToolButton*>()->setIcon(
        AppIcons::icon(QStringLiteral("delete_outline"), colors.textSecondary, 18));
    row->findChild<QLabel*>(row->objectName() + QStringLiteral(".handle"))
        ->setPixmap(AppIcons::pixmap(QStringLiteral("drag_indicator"), colors.textSecondary, 18,
                                     devicePixelRatioF()));
  }
}

void CyclePage::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // A palette change can arrive before build() has filled the frame; the app bar pointer tells
  // whether there is something to theme.
  if (event->type() == QEvent::PaletteChange && frame_.appBar) applyTheme();
}

// Passes the dialog's answer on unchanged to the controller, which received this method as its
// demoGuard.
QCoro::Task<bool> CyclePage::demoGuard() {
  co_return co_await showDemoReadOnlyDialog(this, container_);
}

QCoro::Task<> CyclePage::save() {
  // The page can be deleted while the save is awaited. The QPointer lives in the coroutine and
  // turns null then, so it has to be checked before `this` is used again.
  QPointer<CyclePage> self(this);
  const bool saved = co_await controller_->saveSettings();
  // A save that returns false ends here without the confirmation message.
  if (!self || !saved) co_return;
  MessageBar::show(this, QStringLiteral("Settings saved."), 1000);
}

}  // namespace vt
