#pragma once

#include "core/utils/date_time.h"
#include "data/models/weekly_template_record.h"

#include <QFrame>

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
// page's controller. Object names "weekly.section.checkHabit", fields
// "weekly.section.checkHabit.<row>", circles "weekly.status.checkHabit.<row>", day marks
// "weekly.habit.<row>.<day>" (day 1 Monday to 7). UI thread only; the page must outlive the
// box.
class WeeklyHabitBox : public QFrame {
 public:
  WeeklyHabitBox(WeeklyPage* page, int count, DateTime weekStart, QWidget* parent);

  // Shows the habits' names, statuses and marks, with the day initials in the language.
  void setRows(const SectionRows& rows, bool korean);
  [[nodiscard]] int count() const { return count_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void openStatusMenu(int row, StatusCircle* from);

  WeeklyPage* page_;
  int count_;
  std::vector<StatusCircle*> circles_;
  std::vector<SectionTextItem*> fields_;
  std::vector<std::vector<DayMark*>> marks_;
};

}  // namespace weekly
}  // namespace vt
