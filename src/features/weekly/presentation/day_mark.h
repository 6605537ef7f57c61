#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace vt::weekly {

// A habit's 16 x 16 day box: the day's initial, marked with an X. A left press calls `onTap`.
// UI thread only.
class DayMark : public QWidget {
 public:
  DayMark(QString initial, std::function<void()> onTap, QWidget* parent);

  void setMarked(bool marked);
  void setInitial(const QString& initial);
  [[nodiscard]] bool marked() const { return marked_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  QString initial_;
  std::function<void()> onTap_;
  bool marked_ = false;
};

}  // namespace vt::weekly
