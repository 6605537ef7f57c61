/*
 * Builds the plan page and draws it from its controller: cycle navigation, goal field, to-do card,
 * legend and a table of one row per week. Data flows one way: a controller change calls render(),
 * which refreshes the widgets, while edits go to the controller's save methods and return as a
 * later change. The table and its rows place their children by hand with PlanTableLayout, so
 * measuring, placing and painting must agree on the same columns. Fields are replaced when the
 * cycle they belong to changes and are otherwise updated in place.
 */
#include "features/twelve_plan/presentation/twelve_plan_page.h"

#include "core/locale/locale_notifier.h"
#include "core/locale/locale_provider.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_scope.h"
#include "core/utils/planner_date_utils.h"
#include "core/widgets/app_bar.h"
#include "core/widgets/cycle_nav_card.h"
#include "core/widgets/planner_sheet_widgets.h"
#include "data/repositories/planner_repository_providers.h"
#include "features/cycle/domain/cycle_sheet_rules.h"
#include "features/demo/presentation/sheet_page_demo_marks.h"
#include "features/twelve_plan/application/plan_table_layout.h"
#include "features/twelve_plan/application/twelve_plan_controller.h"
#include "features/twelve_plan/presentation/goal_todo_card.h"
#include "platform/async/task.h"
#include "platform/state/provider_container.h"
#include "platform/state/widget_subscription.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include <array>

namespace vt {

namespace {

// These colours are the same in light and dark themes. The accent marks the current week, the
// second colour the label of the last week, and the other two mark today, the pale one as a fill.
constexpr QRgb kAccent = 0xFF4F46E5u;
constexpr QRgb kReviewLabel = 0xFFBF6A00u;
constexpr QRgb kToday = 0xFFD81B60u;
constexpr QRgb kTodayLight = 0xFFFCE4ECu;
const QString kInter = QStringLiteral("Inter");

// The object name built from `key` is what TwelvePlanPage::field() searches for. The field starts
// without a save handler; the callers attach one with setOnSave().
InlineEditField* makeField(QWidget* parent, const QString& key, int pixelSize, int weight,
                           int maxLines, const QString& hint = {}) {
  InlineEditField::Options options;
  options.font = sheetFont(pixelSize, weight, kInter);
  options.minLines = 1;
  options.maxLines = maxLines;
  options.hint = hint;
  auto* field = new InlineEditField(QString(), {}, options, parent);
  field->setObjectName(QStringLiteral("twelvePlan.") + key);
  return field;
}

// A widget that places its children itself (place()) whenever it is resized or its children ask
// for a new layout, and whose height follows its width.
class PlacingWidget : public QWidget {
 public:
  // Tells the enclosing layout that the height depends on the width, so that it asks
  // heightForWidth() with the real width.
  explicit PlacingWidget(QWidget* parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
  }
  bool hasHeightForWidth() const override { return true; }
  // A hint needs some width to measure at, so 900 serves as the reference; the height actually
  // given follows from heightForWidth().
  QSize sizeHint() const override { return QSize(900, heightForWidth(900)); }

 protected:
  virtual void place() = 0;
  bool event(QEvent* event) override {
    // Qt sends this when a child without a surrounding layout reports a new size, for example a
    // cell whose text grew by a line. The children are placed again, and updateGeometry() then
    // passes the news one level up: from cell to row, from row to table, from table to the card's
    // layout.
    if (event->type() == QEvent::LayoutRequest) {
      place();
      updateGeometry();
    }
    return QWidget::event(event);
  }
  void resizeEvent(QResizeEvent*) override { place(); }
};

// One week row of the table: the week label (painted), seven day cells and the ONE THING cell.
// Cells are laid out from PlanTableLayout; the row is as tall as its tallest cell.
class PlanWeekRow final : public PlacingWidget {
 public:
  PlanWeekRow(TwelvePlanController& c, int week, QWidget* parent)
      : PlacingWidget(parent), c_(c), week_(week) {
    // `week` counts from 0 while the object name counts from 1: week 0 is "twelvePlan.week.1".
    setObjectName(QStringLiteral("twelvePlan.week.%1").arg(week + 1));
    // Dates enter the labels and object names here and are not renewed by refresh(), which is why
    // a change of cycle needs new rows.
    const QString weekKey = PlannerDateUtils::dateKey(c.weekStart(week));
    for (int day = 1; day <= 7; ++day) {
      auto* cell = new QWidget(this);
      auto* column = new QVBoxLayout(cell);
      column->setContentsMargins(6, 5, 6, 6);
      column->setSpacing(2);
      auto* date = new QLabel(cell);
      date->setText(CycleSheetRules::dateLabel(c.dayOf(week, day)));
      // The date is part of the key, so a day's field can be found without knowing its week or
      // column.
      auto* field =
          makeField(cell, QStringLiteral("appt_") + PlannerDateUtils::dateKey(c.dayOf(week, day)),
                    11, 400, 3);
      // The day is captured by value because the loop variable is gone when the field saves.
      // spawn() starts the write without waiting for it here.
      field->setOnSave(
          [this, day](const QString& text) { spawn(c_.saveDayFocus(week_, day, text)); });
      column->addWidget(date);
      column->addWidget(field);
      column->addStretch(1);
      // Days run from 1 to 7 and the arrays from 0, so Monday is at index 0 and Sunday at 6.
      dayCells_[static_cast<std::size_t>(day - 1)] = cell;
      dates_[static_cast<std::size_t>(day - 1)] = date;
      days_[static_cast<std::size_t>(day - 1)] = field;
    }
    oneCell_ = new QWidget(this);
    auto* column = new QVBoxLayout(oneCell_);
    column->setContentsMargins(8, 6, 8, 6);
    column->setSpacing(2);
    auto* first = new QHBoxLayout();
    first->setSpacing(0);
    oneLabel_ = new QLabel(QStringLiteral("ONE THING: "), oneCell_);
    QFont labelFont = sheetFont(10, 700, kInter);
    labelFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.2);
    oneLabel_->setFont(labelFont);
    one_ = makeField(oneCell_, QStringLiteral("one_") + weekKey, 11, 600, 2);
    one_->setOnSave([this](const QString& text) { spawn(c_.saveOneThing(week_, text)); });
    first->addWidget(oneLabel_, 0, Qt::AlignTop);
    first->addWidget(one_, 1);
    column->addLayout(first);
    column->addSpacing(6);
    // Three lines to match subGoals(), which gives exactly three texts. k is also the index that
    // saveSubGoal() replaces.
    for (int k = 0; k < 3; ++k) {
      auto* line = new QHBoxLayout();
      line->setSpacing(6);
      auto* dot = new QLabel(oneCell_);
      dot->setFixedSize(4, 4);
      auto* field =
          makeField(oneCell_, QStringLiteral("sub_%1_%2").arg(weekKey).arg(k), 10, 400, 2);
      field->setOnSave([this, k](const QString& text) { spawn(c_.saveSubGoal(week_, k, text)); });
      line->addWidget(dot, 0, Qt::AlignVCenter);
      line->addWidget(field, 1);
      column->addLayout(line);
      dots_[static_cast<std::size_t>(k)] = dot;
      subs_[static_cast<std::size_t>(k)] = field;
    }
    column->addStretch(1);
  }

  std::vector<InlineEditField*> fields() const {
    std::vector<InlineEditField*> out(days_.begin(), days_.end());
    out.push_back(one_);
    out.insert(out.end(), subs_.begin(), subs_.end());
    return out;
  }

  void setCompact(bool compact) {
    // This return stops a loop: PlanTable::place() calls setCompact(), whose updateGeometry()
    // makes the table place its rows again, and the second pass ends here because nothing changed.
    // Before the row's first placing the check lets the call through, so that the initial state is
    // applied even when it equals the default.
    if (compact == compact_ && laidOut_) return;
    compact_ = compact;
    for (QWidget* cell : dayCells_) cell->setVisible(!compact);
    updateGeometry();
  }

  // Texts and colours from the controller.
  void refresh(bool korean) {
    const bool current = c_.isCurrentWeek(week_);
    const AppSemanticColors& colors = semanticColors(this);
    for (int day = 1; day <= 7; ++day) {
      const auto i = static_cast<std::size_t>(day - 1);
      // Fields are filled from the controller on each refresh, so a value that arrives by stream
      // shows without a new row.
      days_[i]->setText(c_.dayFocus(week_, day));
      days_[i]->setStyle(sheetFont(11, 400, kInter), colors.textPrimary, false);
      const bool today = TwelvePlanController::isToday(c_.dayOf(week_, day));
      QColor dateColor = colors.textSecondary;
      // Later tests win: Sunday is red and Saturday blue, but a Saturday that is today gets the
      // today colour.
      if (day == 7) dateColor = QColor(0xFFEF5350u);
      if (day == 6) dateColor = QColor(0xFF42A5F5u);
      if (today) dateColor = QColor(kToday);
      QPalette p = dates_[i]->palette();
      p.setColor(QPalette::WindowText, dateColor);
      dates_[i]->setPalette(p);
      dates_[i]->setFont(sheetFont(10, today ? 800 : 500, kInter));
    }
    one_->setText(c_.oneThing(week_));
    one_->setHint(korean ? QStringLiteral("핵심 ONE THING") : QStringLiteral("Core ONE THING"));
    one_->setStyle(sheetFont(11, 600, kInter), current ? QColor(kAccent) : colors.textPrimary,
                   false);
    QPalette p = oneLabel_->palette();
    p.setColor(QPalette::WindowText, current ? QColor(kAccent) : colors.textSecondary);
    oneLabel_->setPalette(p);
    const QStringList subs = c_.subGoals(week_);
    for (int k = 0; k < 3; ++k) {
      const auto i = static_cast<std::size_t>(k);
      // value() gives an empty string for a missing index, where operator[] would not be allowed
      // to read.
      subs_[i]->setText(subs.value(k));
      subs_[i]->setHint((korean ? QStringLiteral("세부 목표 ") : QStringLiteral("Sub-goal ")) +
                        QString::number(k + 1));
      subs_[i]->setStyle(sheetFont(10, 400, kInter), colors.textSecondary, false);
      const QColor dot = current ? withAlpha(QColor(kAccent), 160) : colors.textMuted;
      // The colour is written with its alpha channel, since the accent dot is partly transparent
      // and a plain six-digit name would lose that.
      dots_[i]->setStyleSheet(
          QStringLiteral("background:%1;border-radius:2px;").arg(dot.name(QColor::HexArgb)));
    }
    // The week label, fills and lines are painted by the row itself, and changing the child
    // widgets does not repaint them.
    update();
  }

  int heightForWidth(int width) const override {
    // Measures with the width asked about, not the current one, because layouts try widths before
    // they assign them.
    const PlanTableLayout layout = PlanTableLayout::forWidth(width);
    int h = PlanTableLayout::kMinRowHeight;
    if (!layout.compact) {
      // Column 0 is the week label, so day index 0 is measured with the width of column 1. A cell
      // that has no height for a width answers -1, which the maximum ignores.
      for (int day = 0; day < 7; ++day)
        h = std::max(h, dayCells_[static_cast<std::size_t>(day)]->heightForWidth(
                            layout.widths[static_cast<std::size_t>(day + 1)]));
    }
    h = std::max(h, oneCell_->heightForWidth(layout.widths.back()));
    // The extra pixel holds the bottom line. If the tallest cell needs 70 and that is above the
    // minimum, the row is 71 high, and place() and paintEvent() take the pixel off again.
    return h + 1;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const AppSemanticColors& colors = semanticColors(this);
    const bool dark = sheetIsDark(this);
    const bool current = c_.isCurrentWeek(week_);
    const bool review = week_ == CycleSheetRules::kWeeks - 1;
    // The fills are in rising priority: alternating stripe, then last week, then current week. The
    // label colour below ranks the last two the other way round, so a last week that is also
    // current has the current fill with the review label colour.
    QColor fill = week_ % 2 == 0 ? colors.weekRowFill : colors.weekRowAltFill;
    if (review) fill = colors.strategyWeekFill;
    if (current) fill = colors.currentWeekFill;
    painter.fillRect(rect(), fill);
    const PlanTableLayout layout = PlanTableLayout::forWidth(width());
    const int h = height() - 1;
    // Week label cell.
    const QRect labelRect(0, 0, PlanTableLayout::kWeekColumnWidth, h);
    if (current) painter.fillRect(labelRect, withAlpha(QColor(kAccent), 18));
    const QColor labelColor =
        review ? QColor(kReviewLabel) : (current ? QColor(kAccent) : colors.textPrimary);
    int chipTop = 0;
    if (review) {
      painter.setFont(sheetFont(10, 700, kInter));
      painter.setPen(labelColor);
      // Centres the 16 px text, moved up by 6 when the chip has to fit below. With h = 60 the text
      // starts at 22, or at 16 for the current week; its bottom() is then 31 and the chip starts
      // at 34.
      const QRect text(0, h / 2 - (current ? 14 : 8), labelRect.width(), 16);
      painter.drawText(text, Qt::AlignCenter, QStringLiteral("Review"));
      chipTop = text.bottom() + 3;
    } else {
      painter.setFont(sheetFont(9, 500, kInter));
      painter.setPen(withAlpha(labelColor, 160));
      // "W" and the number form a block of 12 + 20 px. With h = 60 it starts at 14 and ends at 46,
      // centred on 30. For the current week it starts at 8, the chip sits at 42 and ends at 54, so
      // the whole group stays near the middle.
      const int top = h / 2 - (current ? 22 : 16);
      painter.drawText(QRect(0, top, labelRect.width(), 12), Qt::AlignCenter, QStringLiteral("W"));
      painter.setFont(sheetFont(14, current ? 900 : 700, kInter));
      painter.setPen(labelColor);
      const QRect number(0, top + 12, labelRect.width(), 20);
      painter.drawText(number, Qt::AlignCenter, QString::number(week_ + 1));
      chipTop = number.bottom() + 3;
    }
    if (current) {
      QFont chipFont = sheetFont(7, 800, kInter);
      chipFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
      // The chip is the text width plus 4 px on each side, measured with the letter spacing
      // already set on the font.
      const int chipWidth = QFontMetrics(chipFont).horizontalAdvance(QStringLiteral("NOW")) + 8;
      const QRectF chip((labelRect.width() - chipWidth) / 2.0, chipTop, chipWidth, 12);
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(kAccent));
      painter.drawRoundedRect(chip, 4, 4);
      painter.setFont(chipFont);
      painter.setPen(Qt::white);
      painter.drawText(chip, Qt::AlignCenter, QStringLiteral("NOW"));
    }
    const QPen hairline(colors.borderSubtle, 0.5);
    // Day cells.
    if (!layout.compact) {
      for (int day = 1; day <= 7; ++day) {
        // With the week label in column 0, the day number is also its column number.
        const auto column = static_cast<std::size_t>(day);
        const QRect cell(layout.x[column], 0, layout.widths[column], h);
        if (TwelvePlanController::isToday(c_.dayOf(week_, day))) {
          painter.fillRect(cell, dark ? withAlpha(QColor(kToday), 30) : QColor(kTodayLight));
          painter.setPen(QPen(QColor(kToday), 1.5));
          painter.setBrush(Qt::NoBrush);
          // The frame is inset by half of its 1.5 px pen, so the whole stroke stays inside the
          // cell and does not run into the neighbours.
          painter.drawRect(QRectF(cell).adjusted(0.75, 0.75, -0.75, -0.75));
          QFont marker = sheetFont(8, 700, kInter);
          marker.setLetterSpacing(QFont::AbsoluteSpacing, 0.2);
          painter.setFont(marker);
          painter.setPen(QColor(kToday));
          painter.drawText(cell.adjusted(0, 2, -3, 0), Qt::AlignRight | Qt::AlignTop,
                           QStringLiteral("Today"));
        } else if (day >= 6) {
          // Weekend shading is skipped for today, whose own fill and frame take its place. Black
          // at alpha 5 of 255 darkens the row fill by about two percent.
          painter.fillRect(cell, QColor(0, 0, 0, 5));
        }
      }
    }
    if (current) {
      // Painted outside the day branch, so the compact table has this tint as well.
      const auto column = static_cast<std::size_t>(layout.oneThingColumn());
      painter.fillRect(QRect(layout.x[column], 0, layout.widths[column], h),
                       withAlpha(QColor(kAccent), 12));
    }
    painter.setPen(hairline);
    // Lines come after the fills, which would otherwise cover them. The last column gets none on
    // its right. The 0.25 is half the pen width: a column from 0 to 50 has its line centred on
    // 49.75, which covers 49.5 to 50.
    for (std::size_t i = 0; i + 1 < layout.widths.size(); ++i) {
      const qreal x = layout.x[i] + layout.widths[i] - 0.25;
      painter.drawLine(QPointF(x, 0), QPointF(x, h));
    }
    painter.drawLine(QPointF(0, height() - 0.25), QPointF(width(), height() - 0.25));
  }

 private:
  void place() override {
    const PlanTableLayout layout = PlanTableLayout::forWidth(width());
    const int h = height() - 1;
    // Lets setCompact() skip repeated calls from now on.
    laidOut_ = true;
    if (!layout.compact) {
      for (int day = 0; day < 7; ++day) {
        // Here `day` counts from 0, so its column is one higher, unlike the painting loop where
        // both numbers are equal. The cells must get the same rectangles that paintEvent() fills
        // behind them.
        const auto column = static_cast<std::size_t>(day + 1);
        dayCells_[static_cast<std::size_t>(day)]->setGeometry(layout.x[column], 0,
                                                              layout.widths[column], h);
      }
    }
    oneCell_->setGeometry(layout.x.back(), 0, layout.widths.back(), h);
  }

  TwelvePlanController& c_;
  // Position in the shown cycle, from 0; the controller turns it into a date at each call.
  int week_;
  bool compact_ = false;
  bool laidOut_ = false;
  // Qt owns the widgets in these arrays through their parents. The three day arrays share the
  // index day - 1.
  std::array<QWidget*, 7> dayCells_{};
  std::array<QLabel*, 7> dates_{};
  std::array<InlineEditField*, 7> days_{};
  QWidget* oneCell_ = nullptr;
  QLabel* oneLabel_ = nullptr;
  InlineEditField* one_ = nullptr;
  std::array<QLabel*, 3> dots_{};
  std::array<InlineEditField*, 3> subs_{};
};

// The table inside its card: the header row and the 13 week rows, compact below 618 px.
class PlanTable final : public PlacingWidget {
 public:
  PlanTable(TwelvePlanController& c, QWidget* parent) : PlacingWidget(parent), c_(c) {
    setObjectName(QStringLiteral("twelvePlan.table"));
  }

  // Makes the rows of the shown cycle anew (new identity keys).
  void rebuild() {
    // Old rows are deleted once control is back in the event loop, so a row with a handler still
    // running is not destroyed under it. They leave rows_ at once and take no further part in
    // measuring or placing.
    for (PlanWeekRow* row : rows_) row->deleteLater();
    rows_.clear();
    for (int i = 0; i < CycleSheetRules::kWeeks; ++i) {
      auto* row = new PlanWeekRow(c_, i, this);
      row->setCompact(compact());
      // Children added to a parent that is already visible stay hidden until they are shown
      // explicitly.
      row->show();
      rows_.push_back(row);
    }
    // The table's own size may be unchanged after a rebuild, in which case no resize event would
    // come to give the new rows their geometry.
    place();
    updateGeometry();
  }

  void refresh(bool korean) {
    for (PlanWeekRow* row : rows_) row->refresh(korean);
    update();
  }

  [[nodiscard]] bool compact() const { return PlanTableLayout::forWidth(width()).compact; }
  [[nodiscard]] const std::vector<PlanWeekRow*>& rows() const { return rows_; }

  int heightForWidth(int width) const override {
    // Must add up the same heights as place(): the header, its 1 px line and the rows. A smaller
    // sum here would cut off the last row.
    int h = PlanTableLayout::kHeaderHeight + 1;
    for (const PlanWeekRow* row : rows_) h += row->heightForWidth(width);
    return h;
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const AppSemanticColors& colors = semanticColors(this);
    const PlanTableLayout layout = PlanTableLayout::forWidth(width());
    painter.fillRect(QRect(0, 0, width(), PlanTableLayout::kHeaderHeight), sheetHeaderBand(this));
    QFont font = sheetFont(11, 700, kInter);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.3);
    painter.setFont(font);
    static const std::array<const char*, 7> days = {"Mon", "Tue", "Wed", "Thu",
                                                    "Fri", "Sat", "Sun"};
    // The labels are indexed together with the layout's columns, so they need the same order and
    // count: nine when the days are shown, two in the compact table.
    std::vector<QString> labels{QStringLiteral("Week")};
    if (!layout.compact)
      for (const char* d : days) labels.push_back(QString::fromLatin1(d));
    labels.push_back(QStringLiteral("One Week One Goal"));
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const QRect cell(layout.x[i], 0, layout.widths[i], PlanTableLayout::kHeaderHeight);
      painter.setPen(Qt::white);
      painter.drawText(cell, Qt::AlignCenter, labels[i]);
      painter.setPen(QPen(withAlpha(Qt::white, 61), 0.5));
      // QRect::right() is the last pixel inside, one less than x + width. A cell from 0 to 50 has
      // right() = 49, which puts the line at 49.75, in step with the lines of the rows below.
      const qreal x = cell.right() + 0.75;
      painter.drawLine(QPointF(x, 0), QPointF(x, PlanTableLayout::kHeaderHeight));
    }
    painter.fillRect(QRect(0, PlanTableLayout::kHeaderHeight, width(), 1), colors.borderSubtle);
  }

 private:
  void place() override {
    const bool isCompact = compact();
    int y = PlanTableLayout::kHeaderHeight + 1;
    for (PlanWeekRow* row : rows_) {
      // Each row learns the mode before it gets its geometry, so the day cells are shown or hidden
      // to suit the width being laid out.
      row->setCompact(isCompact);
      const int h = row->heightForWidth(width());
      row->setGeometry(0, y, width(), h);
      // No gap is added, because a row's height already includes the pixel of its bottom line.
      y += h;
    }
    update();
  }

  TwelvePlanController& c_;
  std::vector<PlanWeekRow*> rows_;
};

}  // namespace

// The pointers refer to widgets that Qt owns through their parents; deleting this struct deletes
// none of them.
struct TwelvePlanPage::Widgets {
  CycleNavCard* nav = nullptr;
  SheetCard* goal = nullptr;
  QVBoxLayout* goalBody = nullptr;
  InlineEditField* goalField = nullptr;
  // The key the present goal field was made for; render() compares it to decide whether a new
  // field is needed.
  QString goalKey;
  GoalTodoCard* todos = nullptr;
  std::array<QLabel*, 3> legendLabels{};
  std::array<QLabel*, 3> legendSwatches{};
  SheetCard* tableCard = nullptr;
  PlanTable* table = nullptr;
  // The cycle start the table rows were built for, which tells render() when their dates are out
  // of date.
  DateTime tableStart;
};

TwelvePlanPage::TwelvePlanPage(ProviderContainer& container, RepositorySource repository,
                               QWidget* parent)
    : QWidget(parent), container_(container), w_(std::make_unique<Widgets>()) {
  setObjectName(QStringLiteral("twelvePlan.page"));
  setAutoFillBackground(true);
  // The default asks the container at each call instead of keeping one repository. It holds the
  // container by reference, so the container has to outlive the page.
  if (!repository) repository = [&container] { return container.read(plannerRepositoryProvider); };
  TwelvePlanController::Dependencies deps;
  deps.repository = std::move(repository);
  controller_ = new TwelvePlanController(std::move(deps), this);
  build();
  connect(controller_, &TwelvePlanController::changed, this, [this] { render(); });
  listenWhileAlive(this, container_, localeProvider, [this](const QString&) { retranslate(); });
  applyTheme();
  render();
  // Comes last so that a value delivered straight away meets finished widgets and a connected
  // render(). The render() before it has already drawn the state without data.
  controller_->start();
}

TwelvePlanPage::~TwelvePlanPage() {
  // The controller writes a waiting to-do list before its listeners go.
  delete controller_;
  controller_ = nullptr;
}

bool TwelvePlanPage::korean() const { return isKorean(container_.read(localeProvider)); }

bool TwelvePlanPage::compactTable() const { return w_->table->compact(); }

InlineEditField* TwelvePlanPage::field(const QString& key) const {
  // Gives null when no field has that key, such as a date outside the shown cycle.
  return findChild<InlineEditField*>(QStringLiteral("twelvePlan.") + key);
}

void TwelvePlanPage::build() {
  frame_ = SheetPageFrame::build(this, container_, QStringLiteral("twelvePlan"),
                                 sheetPageDemoMarks(container_));
  frame_.appBar->setBackIconSize(18);
  frame_.appBar->layout()->setSpacing(16);
  QFont titleFont = sheetFont(18, 700, kInter);
  titleFont.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
  frame_.appBar->titleLabel()->setFont(titleFont);
  QWidget* content = frame_.scroll->widget();
  QVBoxLayout* column = frame_.column;

  w_->nav = new CycleNavCard(QStringLiteral("twelvePlan"), 13, 8, content);
  column->addWidget(w_->nav);
  column->addSpacing(16);

  w_->goal = new SheetCard(content);
  w_->goal->setObjectName(QStringLiteral("twelvePlan.goal"));
  w_->goal->setHeader(QStringLiteral("flag"), QString(), QString());
  w_->goalBody = new QVBoxLayout();
  w_->goalBody->setContentsMargins(16, 12, 16, 14);
  w_->goal->body()->addLayout(w_->goalBody);
  column->addWidget(w_->goal);
  column->addSpacing(16);

  // The card keeps a reference to the controller's editor, so the controller has to exist before
  // build() runs.
  w_->todos = new GoalTodoCard(
      controller_->todos(), [this] { return korean(); }, content);
  column->addWidget(w_->todos);
  column->addSpacing(20);

  auto* legend = new QHBoxLayout();
  legend->setSpacing(16);
  // The entries are known by index alone: 0 is the current week, 1 the strategy week, 2 today.
  // retranslate() sets the texts and applyTheme() the colours in this same order.
  for (std::size_t i = 0; i < 3; ++i) {
    auto* item = new QHBoxLayout();
    item->setSpacing(5);
    w_->legendSwatches[i] = new QLabel(content);
    w_->legendSwatches[i]->setFixedSize(12, 12);
    w_->legendLabels[i] = new QLabel(content);
    w_->legendLabels[i]->setFont(sheetFont(11, 400, kInter));
    item->addWidget(w_->legendSwatches[i]);
    item->addWidget(w_->legendLabels[i]);
    legend->addLayout(item);
  }
  legend->addStretch(1);
  column->addLayout(legend);
  column->addSpacing(10);

  w_->tableCard = new SheetCard(content);
  w_->tableCard->setObjectName(QStringLiteral("twelvePlan.tableCard"));
  w_->table = new PlanTable(*controller_, w_->tableCard);
  w_->tableCard->body()->addWidget(w_->table);
  column->addWidget(w_->tableCard);
  frame_.finishColumn();

  connect(w_->nav, &CycleNavCard::moveRequested, this,
          [this](int delta) { controller_->moveCycle(delta); });
}

void TwelvePlanPage::render() {
  const TwelvePlanController& c = *controller_;
  const bool ko = korean();
  w_->nav->setTexts(c.title(), c.rangeLine(), c.currentWeek() > 0 ? c.weekLine() : QString());

  // Before a record is known the key is "goal_none". moveCycle() clears the record and emits, so a
  // move from cycle a to b goes through "goal_a", "goal_none" and "goal_b", with a new field at
  // each step.
  const QString goalKey =
      QStringLiteral("goal_") + (c.cycle() ? c.cycle()->id : QStringLiteral("none"));
  if (goalKey != w_->goalKey) {
    // The field is replaced, not refilled, so text being typed for one cycle cannot end up in
    // another's field. On the first render the pointer is null and the delete does nothing.
    delete w_->goalField;
    w_->goalField = makeField(w_->goal, goalKey, 16, 600, 3);
    w_->goalField->setText(c.cycle() ? c.cycle()->goal : QString());
    w_->goalField->setOnSave([this](const QString& text) { spawn(controller_->saveGoal(text)); });
    w_->goalBody->addWidget(w_->goalField);
    w_->goalKey = goalKey;
  }
  // Also needed while the key stays the same, since the stored goal can change within one cycle.
  w_->goalField->setText(c.cycle() ? c.cycle()->goal : QString());
  w_->goalField->setHint(ko ? QStringLiteral("예: 서비스 론칭 완료")
                            : QStringLiteral("e.g.: Launch the product and land its first "
                                             "paying customers"));
  w_->goalField->setStyle(sheetFont(16, 600, kInter), semanticColors(this).textPrimary, false);

  // Rows are rebuilt for a new start date or when there are none yet. Other changes, such as an
  // arriving template, go through refresh() alone, which keeps the fields and the place the user
  // is typing in.
  if (!(w_->tableStart == c.cycleStart()) || w_->table->rows().empty()) {
    w_->table->rebuild();
    w_->tableStart = c.cycleStart();
  }
  w_->table->refresh(ko);
}

void TwelvePlanPage::retranslate() {
  const bool ko = korean();
  frame_.appBar->setTitle(ko ? QStringLiteral("12주 계획") : QStringLiteral("Oblen Plan"));
  w_->nav->retranslate(ko);
  w_->goal->setHeaderTexts(ko ? QStringLiteral("핵심 목표") : QStringLiteral("Key Goal"),
                           ko ? QStringLiteral("이번 12주 사이클의 핵심 목표를 입력하세요")
                              : QStringLiteral("Enter the key goal for this 12-week cycle"));
  w_->legendLabels[0]->setText(ko ? QStringLiteral("현재 주") : QStringLiteral("Current Week"));
  w_->legendLabels[1]->setText(ko ? QStringLiteral("전략 주간 (13주)")
                                  : QStringLiteral("Strategy Week (W13)"));
  w_->legendLabels[2]->setText(ko ? QStringLiteral("오늘 (Today)") : QStringLiteral("Today"));
  // render() does not touch the to-do card, so it has to be told about the language separately.
  w_->todos->retranslate();
  // The hints of the goal and table fields are set in render() and take the new language from
  // there.
  render();
}

void TwelvePlanPage::applyTheme() {
  const AppSemanticColors& colors = frame_.applyTheme();
  QPalette text = palette();
  text.setColor(QPalette::WindowText, colors.textSecondary);
  for (QLabel* l : w_->legendLabels) l->setPalette(text);
  const std::array<QColor, 3> swatches = {colors.currentWeekFill, colors.strategyWeekFill,
                                          QColor(kTodayLight)};
  for (std::size_t i = 0; i < 3; ++i) {
    // The style sheet holds the colours as text, so it does not follow a palette change and is
    // written again on each theme pass.
    w_->legendSwatches[i]->setStyleSheet(
        QStringLiteral("background:%1;border:1px solid %2;border-radius:3px;")
            .arg(swatches[i].name(QColor::HexArgb), colors.borderSubtle.name(QColor::HexArgb)));
  }
}

void TwelvePlanPage::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Until build() has filled frame_ there is nothing to colour, and a palette event that arrives
  // earlier is passed over.
  if (event->type() == QEvent::PaletteChange && frame_.appBar) {
    applyTheme();
    // The goal field and table rows take their colours in render(), which applyTheme() does not
    // call.
    render();
  }
}

}  // namespace vt
