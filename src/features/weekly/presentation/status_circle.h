#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace vt::weekly {

// The 13 x 13 status circle of a section row: the status's symbol and border (see
// rowStatusLook). A left press calls `onTap` with the circle. UI thread only.
class StatusCircle : public QWidget {
 public:
  StatusCircle(std::function<void(StatusCircle*)> onTap, QWidget* parent);

  void setStatus(const QString& status);
  [[nodiscard]] const QString& status() const { return status_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  std::function<void(StatusCircle*)> onTap_;
  QString status_ = QStringLiteral("none");
};

}  // namespace vt::weekly
