#pragma once

#include "core/utils/date_time.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

namespace vt::weekly {

// The row of sleep cells under the day columns, 28 high: one cell per day with the bed icon
// and the day's text. A left press on a cell calls `onTap` with its day. Object name
// "weekly.sleepRow". UI thread only.
class SleepRow : public QWidget {
 public:
  SleepRow(std::function<void(const DateTime&)> onTap, QWidget* parent);

  // The days and their texts, as many of each.
  void setCells(std::vector<DateTime> days, std::vector<QString> texts);
  [[nodiscard]] const std::vector<QString>& texts() const { return texts_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  std::function<void(const DateTime&)> onTap_;
  std::vector<DateTime> days_;
  std::vector<QString> texts_;
};

}  // namespace vt::weekly
