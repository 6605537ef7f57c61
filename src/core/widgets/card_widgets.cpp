#include "core/widgets/card_widgets.h"

#include "core/theme/theme_scope.h"
#include "core/utils/row_status.h"

#include <QAbstractTextDocumentLayout>
#include <QInputMethodEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QTextBlock>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vt::cards {

namespace {

constexpr const char* kRoleProperty = "vtTextRole";
constexpr const char* kDividerProperty = "vtDivider";

QColor alpha(QColor c, double a) {
  c.setAlphaF(static_cast<float>(c.alphaF() * a));
  return c;
}

// How a rounded box is drawn: its fill, then its outline.
struct BoxLook {
  QColor fill;
  QColor outline;
  qreal outlineWidth = 1;
  qreal radius = 0;
  bool operator==(const BoxLook&) const = default;
};

void drawBox(QPainter& p, const QRectF& r, const BoxLook& look, bool fill, bool outline) {
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(outline ? QPen(look.outline, look.outlineWidth) : QPen(Qt::NoPen));
  p.setBrush(fill && look.fill.alpha() > 0 ? QBrush(look.fill) : QBrush(Qt::NoBrush));
  p.drawRoundedRect(r, look.radius, look.radius);
}

// The pictures of a box of a look at a whole pixel ratio, rendered once at the least size that
// holds its corners and one pixel of its straight sides: its fill, and its outline alone. A
// larger box is drawn from them in nine slices, the corners as they are and the middle row and
// column stretched: a rounded rectangle's fill, and its outline between the corners, are the
// same along its straight sides, and blending a pixel of such a picture over a background gives
// what filling or stroking the shape there gives. Only the outline's corners are stroked (the
// stroker blends a few pixels there twice, which a picture cannot hold); the stroke under a clip
// gives the pixels of the whole stroke there.
struct BoxPictures {
  BoxLook look;
  qreal dpr = 1;
  QImage fill;
  QImage outline;
};

// The logical size of a corner slice of a look's pictures.
int cornerSize(const BoxLook& look) { return static_cast<int>(std::ceil(look.radius)) + 2; }

QImage boxPicture(const BoxLook& look, qreal dpr, bool fill) {
  const int side = 2 * cornerSize(look) + 1;
  QImage image(QSize(side, side) * static_cast<int>(dpr), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(dpr);
  image.fill(Qt::transparent);
  QPainter p(&image);
  drawBox(p, QRectF(0, 0, side, side).adjusted(0.5, 0.5, -0.5, -0.5), look, fill, !fill);
  return image;
}

const BoxPictures& boxPictures(const BoxLook& look, qreal dpr) {
  // The few looks of the theme's boxes in both brightnesses and a pixel ratio or two.
  static constexpr std::size_t kKept = 16;
  static auto* kept = new std::vector<BoxPictures>;  // the most recently used first
  const auto hit = std::find_if(kept->begin(), kept->end(), [&](const BoxPictures& b) {
    return b.look == look && b.dpr == dpr;
  });
  if (hit != kept->end()) {
    std::rotate(kept->begin(), hit, hit + 1);
    return kept->front();
  }
  BoxPictures b{look, dpr, boxPicture(look, dpr, true), boxPicture(look, dpr, false)};
  if (kept->size() == kKept) kept->pop_back();
  kept->insert(kept->begin(), std::move(b));
  return kept->front();
}

// Draws `source` of `picture` (device pixels) stretched over `target` (logical), in bands of a
// few rows: a raster fill of many rows is split over the GUI thread pool, whose hand-over costs
// more than blending these rows, and the pixels do not depend on the split.
void drawSlice(QPainter& p, const QRect& target, const QImage& picture, const QRectF& source) {
  static constexpr int kBandRows = 32;
  for (int top = target.top(); top <= target.bottom(); top += kBandRows) {
    const int rows = std::min(kBandRows, target.bottom() + 1 - top);
    p.drawImage(QRectF(target.left(), top, target.width(), rows), picture, source);
  }
}

}  // namespace

void fillInBands(QPainter& p, const QRect& bounds, qreal dpr, const std::function<void()>& fill) {
  static constexpr int kBandDeviceRows = 16;
  if (dpr != std::floor(dpr) || dpr < 1 || dpr > kBandDeviceRows) {
    fill();
    return;
  }
  const int rows = kBandDeviceRows / static_cast<int>(dpr);
  for (int top = bounds.top(); top <= bounds.bottom(); top += rows) {
    p.save();
    const QRect band(bounds.left(), top, bounds.width(), std::min(rows, bounds.bottom() + 1 - top));
    p.setClipRect(band, p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    fill();
    p.restore();
  }
}

namespace {

// Draws the box of `look` filling `size` (its outline centred half a pixel inside), as drawing
// the rounded rectangle with its pen and brush does: the fill, then the outline.
void paintBox(QPainter& p, const QSize& size, const BoxLook& look, qreal dpr) {
  const QRectF r = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5);
  const int k = cornerSize(look);
  if (dpr != std::floor(dpr) || size.width() < 2 * k + 1 || size.height() < 2 * k + 1) {
    drawBox(p, r, look, true, true);
    return;
  }
  const BoxPictures& pictures = boxPictures(look, dpr);
  const int w = size.width();
  const int h = size.height();
  // Target columns and rows (logical) and the matching ones of the pictures.
  const int xs[] = {0, k, w - k, w};
  const int ys[] = {0, k, h - k, h};
  const int ss[] = {0, k, k + 1, 2 * k + 1};
  const auto slice = [&](const QImage& picture, int col, int row) {
    const QRect target(xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]);
    const QRectF source(ss[col] * dpr, ss[row] * dpr, (ss[col + 1] - ss[col]) * dpr,
                        (ss[row + 1] - ss[row]) * dpr);
    drawSlice(p, target, picture, source);
  };
  if (look.fill.alpha() > 0) {
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) slice(pictures.fill, col, row);
    }
  }
  // An outline thinner than a pixel is stroked whole: under a clip its corners blend otherwise.
  if (look.outlineWidth != 1) {
    drawBox(p, r, look, false, true);
    return;
  }
  // The outline's straight sides from its picture, its corners stroked under a clip.
  slice(pictures.outline, 1, 0);
  slice(pictures.outline, 1, 2);
  slice(pictures.outline, 0, 1);
  slice(pictures.outline, 2, 1);
  for (int row : {0, 2}) {
    for (int col : {0, 2}) {
      p.setClipRect(QRect(xs[col], ys[row], k, k));
      drawBox(p, r, look, false, true);
    }
  }
  p.setClipping(false);
}

}  // namespace

void paintRoundedBox(QPainter& painter, const QSize& size, const QColor& fill,
                     const QColor& outline, qreal outlineWidth, qreal radius, qreal dpr) {
  paintBox(painter, size, BoxLook{fill, outline, outlineWidth, radius}, dpr);
}

void setLabelFont(QLabel* label, int pixelSize, bool bold) {
  QFont f = label->font();
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  label->setFont(f);
}

QLabel* makeLabel(QWidget* parent, const QString& name, int pixelSize, bool bold, TextRole role) {
  auto* label = new QLabel(parent);
  if (!name.isEmpty()) label->setObjectName(name);
  setLabelFont(label, pixelSize, bold);
  label->setProperty(kRoleProperty, static_cast<int>(role));
  return label;
}

void applyLabelColours(QWidget* root) {
  const ThemeData& theme = ThemeScope::of(root);
  const AppSemanticColors& c = theme.colors();
  for (QLabel* label : root->findChildren<QLabel*>()) {
    const QVariant role = label->property(kRoleProperty);
    if (!role.isValid()) continue;
    QColor colour = c.textPrimary;
    switch (static_cast<TextRole>(role.toInt())) {
      case TextRole::primary:
        colour = c.textPrimary;
        break;
      case TextRole::secondary:
        colour = c.textSecondary;
        break;
      case TextRole::muted:
        colour = c.textMuted;
        break;
      case TextRole::sleep:
        colour = c.sleepText;
        break;
      case TextRole::accent:
        colour = theme.primary;
        break;
    }
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
  }
}

QWidget* makeDivider(QWidget* parent) {
  auto* line = new QWidget(parent);
  line->setFixedHeight(1);
  line->setAutoFillBackground(true);
  line->setProperty(kDividerProperty, true);
  return line;
}

void applyCardColours(QWidget* root) {
  const QColor border = ThemeScope::of(root).colors().borderSubtle;
  for (QWidget* line : root->findChildren<QWidget*>()) {
    if (!line->property(kDividerProperty).toBool()) continue;
    QPalette p = line->palette();
    p.setColor(QPalette::Window, border);
    line->setPalette(p);
  }
  applyLabelColours(root);
  for (GrowingTextEdit* edit : root->findChildren<GrowingTextEdit*>()) edit->applyFrame();
}

RoundedBox::RoundedBox(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {}

void RoundedBox::paintEvent(QPaintEvent*) {
  const AppSemanticColors& c = semanticColors(this);
  BoxLook look;
  switch (kind_) {
    case Kind::card:
      look = {c.cardSurface, c.borderSubtle, 1, 12};
      break;
    case Kind::inset:
      look = {alpha(c.insetSurface, 0.5), c.borderSubtle, 1, 8};
      break;
    case Kind::sleep:
      look = {alpha(c.sleepSurface, 0.3), alpha(c.sleepAccent, 0.5), 1, 8};
      break;
    case Kind::chip:
      look = {c.sleepSurface, c.sleepAccent, 0.8, 14};
      break;
  }
  QPainter p(this);
  // The pixel ratio of the device painted (a render into an image may differ from the screen's).
  paintBox(p, size(), look, p.paintEngine()->paintDevice()->devicePixelRatio());
}

StatusCircle::StatusCircle(QWidget* parent) : QAbstractButton(parent) {
  setFixedSize(14, 14);
  setCursor(Qt::PointingHandCursor);
}

void StatusCircle::setStatus(const QString& status) {
  if (status_ == status) return;
  status_ = status;
  update();
}

void StatusCircle::paintEvent(QPaintEvent*) {
  const AppSemanticColors& c = semanticColors(this);
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const double border = isImportantStatus(status_) ? 2.2 : 1.0;
  p.setPen(QPen(isEnabled() ? c.textPrimary : c.textMuted, border));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2));
  const QString symbol = statusSymbol(status_);
  if (!symbol.isEmpty()) {
    QFont f = font();
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.drawText(rect(), Qt::AlignCenter, symbol);
  }
}

HabitBox::HabitBox(QWidget* parent) : QAbstractButton(parent) {
  setCheckable(true);
  setFixedSize(14, 14);
  setCursor(Qt::PointingHandCursor);
}

void HabitBox::paintEvent(QPaintEvent*) {
  const AppSemanticColors& c = semanticColors(this);
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  if (isChecked()) {
    p.setPen(QPen(c.textPrimary, 2));
    p.setBrush(alpha(c.textPrimary, 0.15));
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
    p.setPen(QPen(c.textPrimary, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF points[] = {{3.5, 7.2}, {6.0, 9.8}, {10.6, 4.4}};
    p.drawPolyline(points, 3);
  } else {
    p.setPen(QPen(c.textSecondary, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  }
}

QLabel* makeBadge(QWidget* parent, const QString& text, QColor background, QColor foreground) {
  auto* badge = new QLabel(text, parent);
  QFont f = badge->font();
  f.setPixelSize(9);
  f.setBold(true);
  badge->setFont(f);
  background.setAlphaF(0.8f);
  badge->setStyleSheet(
      QStringLiteral("QLabel { background: %1; color: %2; border-radius: 3px; "
                     "padding: 1px 4px; }")
          .arg(background.name(QColor::HexArgb), foreground.name(QColor::HexArgb)));
  return badge;
}

PriorityRow::PriorityRow(QString label, QColor colour, QWidget* parent)
    : QWidget(parent), label_(std::move(label)), colour_(std::move(colour)) {
  setMinimumHeight(32);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PriorityRow::setText(const QString& text, bool dim) {
  if (text_ == text && dim_ == dim) return;
  text_ = text;
  dim_ = dim;
  update();
}

void PriorityRow::paintEvent(QPaintEvent*) {
  const AppSemanticColors& c = semanticColors(this);
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  p.setPen(QPen(c.borderSubtle, 1));
  p.setBrush(c.cardSurface);
  p.drawRoundedRect(r, 6, 6);
  const QRectF cell(r.left(), r.top(), 38, r.height());
  p.setPen(Qt::NoPen);
  p.setBrush(alpha(colour_, 0.15));
  p.drawRect(cell.adjusted(1, 1, 0, -1));
  p.fillRect(QRectF(cell.right() - 3, cell.top() + 1, 3, cell.height() - 2), colour_);
  QFont f = font();
  f.setPixelSize(14);
  f.setBold(true);
  p.setFont(f);
  p.setPen(colour_);
  p.drawText(cell, Qt::AlignCenter, label_);
  QFont t = font();
  t.setPixelSize(12);
  t.setItalic(dim_);
  t.setWeight(dim_ ? QFont::Normal : QFont::Medium);
  p.setFont(t);
  p.setPen(dim_ ? c.textSecondary : c.textPrimary);
  const QRectF textBox = r.adjusted(48, 0, -8, 0);
  p.drawText(textBox, Qt::AlignVCenter | Qt::AlignLeft,
             QFontMetrics(t).elidedText(text_, Qt::ElideRight, int(textBox.width())));
}

TimeButton::TimeButton(QWidget* parent) : QAbstractButton(parent) {
  setCursor(Qt::PointingHandCursor);
  setMinimumHeight(44);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void TimeButton::setLabel(const QString& label) {
  label_ = label;
  update();
}

void TimeButton::setTime(const QString& shown) {
  time_ = shown;
  update();
}

void TimeButton::paintEvent(QPaintEvent*) {
  const AppSemanticColors& c = semanticColors(this);
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(c.borderSubtle, 1));
  p.setBrush(c.cardSurface);
  p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
  QFont small = font();
  small.setPixelSize(9);
  p.setFont(small);
  p.setPen(c.textSecondary);
  const QRectF inner = QRectF(rect()).adjusted(6, 6, -6, -6);
  p.drawText(QRectF(inner.left(), inner.top(), inner.width(), 12), Qt::AlignCenter, label_);
  QFont big = font();
  big.setPixelSize(12);
  big.setBold(true);
  p.setFont(big);
  p.setPen(c.textPrimary);
  p.drawText(QRectF(inner.left(), inner.top() + 13, inner.width(), inner.height() - 13),
             Qt::AlignCenter, time_);
}

GrowingTextEdit::GrowingTextEdit(int minLines, QWidget* parent)
    : QPlainTextEdit(parent), minLines_(minLines) {
  QFont f = font();
  f.setPixelSize(12);
  setFont(f);
  setTabChangesFocus(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  connect(this, &QPlainTextEdit::textChanged, this, [this] { fit(); });
  applyFrame();
  fit();
}

QSize GrowingTextEdit::sizeHint() const {
  const QFontMetrics m(font());
  const int lines = std::max(minLines_, static_cast<int>(document()->size().height()));
  return {200, lines * m.lineSpacing() + 16};
}

void GrowingTextEdit::fit() {
  const int h = sizeHint().height();
  if (height() != h) setFixedHeight(h);
}

void GrowingTextEdit::setExternalText(const QString& text, bool force) {
  if (toPlainText() == text) return;
  if (!force && (hasFocus() || composing_)) return;
  const int caret = textCursor().position();
  const QSignalBlocker blocker(this);
  setPlainText(text);
  QTextCursor cursor = textCursor();
  cursor.setPosition(std::clamp(caret, 0, static_cast<int>(text.size())));
  setTextCursor(cursor);
  fit();
}

void GrowingTextEdit::inputMethodEvent(QInputMethodEvent* event) {
  composing_ = !event->preeditString().isEmpty();
  QPlainTextEdit::inputMethodEvent(event);
}

void GrowingTextEdit::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  fit();
}

void GrowingTextEdit::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  applyFrame();
}

void GrowingTextEdit::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  applyFrame();
}

void GrowingTextEdit::changeEvent(QEvent* event) {
  QPlainTextEdit::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) applyFrame();
}

void GrowingTextEdit::applyFrame() {
  const ThemeData& theme = ThemeScope::of(this);
  const AppSemanticColors& c = theme.colors();
  const QString style =
      QStringLiteral(
          "QPlainTextEdit { background: %1; color: %2; border: 1px solid %3; "
          "border-radius: 8px; padding: 2px 4px; }")
          .arg(c.cardSurface.name(QColor::HexArgb), c.textPrimary.name(QColor::HexArgb),
               (hasFocus() ? theme.primary : c.borderSubtle).name(QColor::HexArgb));
  if (styleSheet() != style) setStyleSheet(style);
}

}  // namespace vt::cards
