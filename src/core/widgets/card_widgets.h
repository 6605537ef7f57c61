#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QLabel>
#include <QPlainTextEdit>
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QPainter;

namespace vt::cards {

// Small painted pieces of the planner cards (daily and review pages); all take their colours from
// the theme of the widget tree when they paint. UI thread.

// The colour role a label takes from the semantic colours (applyLabelColours).
enum class TextRole { primary, secondary, muted, sleep, accent };
// The label's own font at `pixelSize`, bold or not.
void setLabelFont(QLabel* label, int pixelSize, bool bold = false);
QLabel* makeLabel(QWidget* parent, const QString& name, int pixelSize, bool bold = false,
                  TextRole role = TextRole::primary);
// Sets the text colour of every label below `root` made by makeLabel from its role.
void applyLabelColours(QWidget* root);
// A one-pixel horizontal rule in borderSubtle (coloured by applyCardColours).
QWidget* makeDivider(QWidget* parent);
// The theme's colours for every piece below `root` made here: label colours, dividers and the
// frames of the growing text fields.
void applyCardColours(QWidget* root);

// Draws a box filling `size` (its outline centred half a pixel inside) as drawing the rounded
// rectangle with a pen of `outline` at `outlineWidth` and a brush of `fill` in one go does, pixel
// for pixel, mostly from pictures kept per look; a transparent `fill` fills nothing. `dpr` is the
// pixel ratio of the device painted. UI thread.
void paintRoundedBox(QPainter& painter, const QSize& size, const QColor& fill,
                     const QColor& outline, qreal outlineWidth, qreal radius, qreal dpr);

// Runs `fill` once for each band of at most 16 device rows of `bounds` (logical, whole pixels),
// under a clip of that band within the painter's own clip, when `dpr` is a whole number; else
// once as it is. For fills of shapes (paths, rounded rectangles, ellipses) that reach past
// `bounds` nowhere: the raster engine hands a fill of more than about 96 spans to the GUI
// thread pool and waits for it, and a band's clip drops only the spans of other rows, so every
// pixel blends as filling the shape at once blends it. Not for strokes of pens a pixel wide or
// thinner (their lines are cut at the clip, which moves where they start). UI thread.
void fillInBands(QPainter& painter, const QRect& bounds, qreal dpr,
                 const std::function<void()>& fill);

// A rounded box: a card (cardSurface, borderSubtle, radius 12), an inner box (insetSurface at
// 50 %), or the sleep box (sleepSurface at 30 %, sleepAccent at 50 %).
class RoundedBox : public QWidget {
 public:
  enum class Kind { card, inset, sleep, chip };
  RoundedBox(Kind kind, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Kind kind_;
};

// The 14 x 14 circle of an Actions row with the status symbol; thick border when important.
class StatusCircle : public QAbstractButton {
 public:
  explicit StatusCircle(QWidget* parent = nullptr);
  void setStatus(const QString& status);
  [[nodiscard]] const QString& status() const { return status_; }
  [[nodiscard]] QSize sizeHint() const override { return {14, 14}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString status_ = QStringLiteral("none");
};

// The 14 x 14 habit box.
class HabitBox : public QAbstractButton {
 public:
  explicit HabitBox(QWidget* parent = nullptr);
  [[nodiscard]] QSize sizeHint() const override { return {14, 14}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// A small coloured badge ("P1" on 0xFFFF5722 ...).
QLabel* makeBadge(QWidget* parent, const QString& text, QColor background, QColor foreground);

// One line of the priority summary: a label cell in the colour, then the text (dimmed and italic
// for a placeholder or an empty text).
class PriorityRow : public QWidget {
 public:
  PriorityRow(QString label, QColor colour, QWidget* parent = nullptr);
  void setText(const QString& text, bool dim);
  [[nodiscard]] QString text() const { return text_; }
  [[nodiscard]] bool dim() const { return dim_; }
  [[nodiscard]] QSize sizeHint() const override { return {200, 32}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString label_;
  QColor colour_;
  QString text_;
  bool dim_ = true;
};

// A tappable box with a small label above a time.
class TimeButton : public QAbstractButton {
 public:
  TimeButton(QWidget* parent = nullptr);
  void setLabel(const QString& label);
  void setTime(const QString& shown);
  [[nodiscard]] QSize sizeHint() const override { return {96, 44}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString label_;
  QString time_;
};

// A multi-line field of at least `minLines` lines that grows with its text. setExternalText
// replaces the text unless the field has the focus, an input method is composing, or the text is
// already the same; the caret keeps its offset (clamped).
class GrowingTextEdit : public QPlainTextEdit {
 public:
  GrowingTextEdit(int minLines, QWidget* parent = nullptr);
  void setExternalText(const QString& text, bool force = false);
  [[nodiscard]] bool composing() const { return composing_; }
  // Takes the frame colours of the theme in force again.
  void applyFrame();
  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void inputMethodEvent(QInputMethodEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void fit();
  int minLines_;
  bool composing_ = false;
};

}  // namespace vt::cards
