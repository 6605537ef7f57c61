#pragma once

#include "core/utils/date_time.h"
#include "data/models/weekly_template_record.h"

#include <QFrame>
#include <QString>

#include <memory>
#include <vector>

class QLabel;

namespace vt {

class SectionTextItem;
class WeeklyPage;

namespace weekly {

class StatusCircle;

// One titled box of `count` rows of the template section `key` of the week of `weekStart`: a
// status circle and a text field per row (`rows`), one larger field (`oneThing`, "ONE THING"),
// or the day's compact focus line without circles (`focus`). An edit writes its row to the week
// of `weekStart` through the page's controller, also when the page has moved on; a circle opens
// the status picker. The box can be handed another week (setWeekStart). Object names
// "weekly.section.<key>", row fields "weekly.section.<key>.<row>", circles
// "weekly.status.<key>.<row>". UI thread only; the page must outlive the box.
class WeeklySectionBox : public QFrame {
 public:
  enum class Kind { rows, oneThing, focus };

  WeeklySectionBox(WeeklyPage* page, Kind kind, QString key, int count, QString title,
                   DateTime weekStart, QWidget* parent);

  // Shows the rows' texts and statuses (a focused field keeps its caret). After setWeekStart the
  // first call shows the new week's rows at once, in every field (rows missing: empty, "none").
  void setRows(const SectionRows& rows);
  // The box now stands for the week of `weekStart`: an unfinished edit is handed over to the old
  // week first, and a focused field loses the focus. Nothing changes for the same week.
  void setWeekStart(DateTime weekStart);
  [[nodiscard]] const QString& key() const { return key_; }
  [[nodiscard]] int count() const { return count_; }
  [[nodiscard]] Kind kind() const { return kind_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void openStatusMenu(int row, StatusCircle* from);

  WeeklyPage* page_;
  Kind kind_;
  QString key_;
  int count_;
  // Shared with the fields' save handlers, which may run as the box is destroyed.
  std::shared_ptr<DateTime> weekStart_;
  bool resetOnRows_ = false;
  QLabel* title_;
  std::vector<StatusCircle*> circles_;
  std::vector<SectionTextItem*> fields_;
};

// The status picker of row `row` of the section `key` (`count` rows), opened just below `from`
// as a child of `box`: the row's status (or "none" when it has none) is checked, and a choice
// sets it through the page's controller. The page counts as showing a modal meanwhile.
void openStatusPicker(WeeklyPage* owner, QWidget* box, QWidget* from, const QString& key, int count,
                      int row);

}  // namespace weekly
}  // namespace vt
