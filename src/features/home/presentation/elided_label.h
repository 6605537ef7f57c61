#pragma once

#include <QColor>
#include <QWidget>

namespace vt::home {

// A plain text wrapped to at most `maxLines` lines, the last one ending in an ellipsis when the
// text does not fit. Height for width follows the wrapped lines. Mouse presses pass to the
// parent. UI thread only.
class ElidedLabel : public QWidget {
  Q_OBJECT

 public:
  ElidedLabel(int maxLines, QWidget* parent = nullptr);

  void setText(const QString& text);
  [[nodiscard]] const QString& text() const { return text_; }
  void setColor(const QColor& color);
  void setMaxLines(int maxLines);
  void setAlignment(Qt::Alignment alignment);

  // The lines as drawn at `width` (the last one elided when cut).
  [[nodiscard]] QStringList linesAt(int width) const;

  [[nodiscard]] bool hasHeightForWidth() const override { return true; }
  [[nodiscard]] int heightForWidth(int width) const override;
  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  [[nodiscard]] QStringList layoutLines(int width, bool* elided) const;

  QString text_;
  QColor color_;
  int maxLines_;
  Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
};

}  // namespace vt::home
