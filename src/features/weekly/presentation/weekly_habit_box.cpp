/*
 * Builds a fixed number of habit rows and keeps three parallel vectors, circles_, fields_ and
 * marks_, that share the row index. User edits leave through the page and its controller, and
 * values come back only through setRows. setWeekStart arms resetOnRows_, and the next setRows uses
 * it up. The rename handlers read the shared week when they run, so one assignment moves them all
 * to the new week.
 */
#include "features/weekly/presentation/weekly_habit_box.h"

#include "core/widgets/section_text_item.h"
#include "features/weekly/presentation/day_mark.h"
#include "features/weekly/presentation/status_circle.h"
#include "features/weekly/presentation/weekly_page.h"
#include "features/weekly/presentation/weekly_section_box.h"
#include "features/weekly/presentation/weekly_section_look.h"
#include "platform/async/task.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <string>
#include <utility>

namespace vt::weekly {

WeeklyHabitBox::WeeklyHabitBox(WeeklyPage* page, int count, DateTime weekStart, QWidget* parent)
    : QFrame(parent),
      page_(page),
      count_(count),
      weekStart_(std::make_shared<DateTime>(weekStart)) {
  setObjectName(QStringLiteral("weekly.section.checkHabit"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->setSpacing(6);
  auto* title = new QLabel(QStringLiteral("Habit Tracker"), this);
  title->setFont(pxFont(11, QFont::Bold));
  layout->addWidget(title);
  QPointer<WeeklyPage> guard(page);
  for (int i = 0; i < count; ++i) {
    auto* row = new QVBoxLayout;
    row->setSpacing(3);
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    auto* circle =
        new StatusCircle([this, i](StatusCircle* from) { openStatusMenu(i, from); }, this);
    circle->setObjectName(QStringLiteral("weekly.status.checkHabit.%1").arg(i));
    circles_.push_back(circle);
    line->addWidget(circle, 0, Qt::AlignVCenter);
    auto* field = new SectionTextItem(
        QString(),
        [guard, week = weekStart_, i](const QString& text) {
          // A row index names a habit only within one week. Text typed for one week and handed
          // over when the controller already shows another is dropped here, as it would rename row
          // i of the wrong week.
          if (!guard || !(guard->controller().weekStart() == *week)) return;
          spawn(guard->controller().renameHabit(i, text));
        },
        {}, this);
    field->setObjectName(QStringLiteral("weekly.section.checkHabit.%1").arg(i));
    fields_.push_back(field);
    line->addWidget(field, 1);
    row->addLayout(line);
    auto* marks = new QHBoxLayout;
    marks->setSpacing(3);
    std::vector<DayMark*> dayMarks;
    // Days count from 1 in the object names and for the controller but from 0 in marks_, so day 1
    // sits at marks_[i][0].
    for (int d = 1; d <= 7; ++d) {
      auto* mark = new DayMark(
          QString(),
          [guard, i, d] {
            if (guard) guard->controller().toggleHabitDay(i, d);
          },
          this);
      mark->setObjectName(QStringLiteral("weekly.habit.%1.%2").arg(i).arg(d));
      dayMarks.push_back(mark);
      marks->addWidget(mark);
    }
    marks->addStretch(1);
    marks_.push_back(dayMarks);
    row->addLayout(marks);
    layout->addLayout(row);
  }
  layout->addStretch(1);
}

void WeeklyHabitBox::setRows(const SectionRows& rows, bool korean) {
  static const char* ko[] = {"월", "화", "수", "목", "금", "토", "일"};
  static const char* en[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
  const bool reset = std::exchange(resetOnRows_, false);
  const Json none = Json::object();
  for (int i = 0; i < count_; ++i) {
    const bool given = i < static_cast<int>(rows.size());
    // Without a reset, rows past the given ones keep what they show. After a week change they are
    // filled from the empty object instead: with count_ 5 and 3 rows, rows 3 and 4 must not keep
    // the old week's names.
    if (!given && !reset) break;
    const Json& row = given ? rows[static_cast<size_t>(i)] : none;
    if (reset) {
      fields_[static_cast<size_t>(i)]->resetText(rowString(row, "text"));
    } else {
      fields_[static_cast<size_t>(i)]->setText(rowString(row, "text"));
    }
    circles_[static_cast<size_t>(i)]->setStatus(
        WeeklyTemplateRecord::effectiveRowStatus(rowString(row, "status")));
    for (int d = 0; d < 7; ++d) {
      DayMark* mark = marks_[static_cast<size_t>(i)][static_cast<size_t>(d)];
      mark->setInitial(QString::fromUtf8(korean ? ko[d] : en[d]));
      // The keys run from "d1" to "d7", so index 0 reads "d1". Only the exact text "x" counts as
      // marked.
      mark->setMarked(rowString(row, ("d" + std::to_string(d + 1)).c_str()) == QLatin1String("x"));
    }
  }
}

void WeeklyHabitBox::setWeekStart(DateTime weekStart) {
  if (*weekStart_ == weekStart) return;
  // Must run before the assignment below: the handlers compare the page's week with *weekStart_,
  // and with the new value in place the old text would pass as the new week's.
  commitEditsAndReleaseFocus(fields_);
  *weekStart_ = weekStart;
  resetOnRows_ = true;
}

void WeeklyHabitBox::paintEvent(QPaintEvent*) { paintSectionBox(this, 8); }

void WeeklyHabitBox::openStatusMenu(int row, StatusCircle* from) {
  openStatusPicker(page_, this, from, QString::fromLatin1(WeeklyTemplateRecord::kCheckHabit),
                   count_, row);
}

}  // namespace vt::weekly
