#pragma once

#include "core/utils/date_time.h"
#include "data/models/weekly_template_record.h"

#include <QFrame>

#include <memory>
#include <vector>

namespace vt {

class SectionTextItem;
class WeeklyPage;

namespace weekly {

class DayMark;
class StatusCircle;

// The habit tracker box of the week of `weekStart`: `count` habits, each a status circle, its
// name field and its seven day marks. A rename is written only while the page still shows that
// week; a day mark toggles the habit's day and a circle opens the status picker, through the
// page's controller. The box can be handed another week (setWeekStart). Object names
// "weekly.section.checkHabit", fields "weekly.section.checkHabit.<row>", circles
// "weekly.status.checkHabit.<row>", day marks "weekly.habit.<row>.<day>" (day 1 Monday to 7). UI
// thread only; the page must outlive the box.
class WeeklyHabitBox : public QFrame {
 public:
  WeeklyHabitBox(WeeklyPage* page, int count, DateTime weekStart, QWidget* parent);

  // Shows the habits' names, statuses and marks, with the day initials in the language. After
  // setWeekStart the first call shows the new week's names at once, in every field.
  void setRows(const SectionRows& rows, bool korean);
  // The box now stands for the week of `weekStart`: an unfinished rename is handed over first
  // (written only while the page still shows the old week), and a focused field loses the
  // focus. Nothing changes for the same week.
  void setWeekStart(DateTime weekStart);
  [[nodiscard]] int count() const { return count_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void openStatusMenu(int row, StatusCircle* from);

  WeeklyPage* page_;
  int count_;
  // Shared with the fields' save handlers, which may run as the box is destroyed.
  std::shared_ptr<DateTime> weekStart_;
  bool resetOnRows_ = false;
  std::vector<StatusCircle*> circles_;
  std::vector<SectionTextItem*> fields_;
  std::vector<std::vector<DayMark*>> marks_;
};

}  // namespace weekly
}  // namespace vt
