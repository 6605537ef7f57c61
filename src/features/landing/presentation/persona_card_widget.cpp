/*
 * Paints one persona card by hand and handles the pointer over its button. layoutFor does the
 * measuring for heightForWidth, buttonRect and paintEvent alike, so wrapped texts, fitted label
 * and clickable box agree. No layout is kept between calls, so a change of size or font needs no
 * invalidation here. Enter and leave events feed the motion object, its changed signal asks for a
 * repaint, and the paint reads the hover value and look back from it.
 */
#include "features/landing/presentation/persona_card_widget.h"

#include "core/theme/app_icons.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_scope.h"
#include "features/landing/application/landing_motion.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace vt {
namespace {

using namespace landing;

QColor faded(QColor color, double factor) {
  color.setAlphaF(color.alphaF() * factor);
  return color;
}

QFont sized(QFont font, int pixelSize, QFont::Weight weight) {
  font.setPixelSize(pixelSize);
  font.setWeight(weight);
  return font;
}

// The height `text` takes wrapped at `width` in `font`.
double wrappedHeight(const QFont& font, const QString& text, double width) {
  // The 10000 height only keeps the box from limiting the text. The flags wrap as paintEvent's
  // drawText calls do; if they differed, the measured box would not fit the painted text.
  return QFontMetricsF(font)
      .boundingRect(QRectF(0, 0, width, 10000), Qt::AlignLeft | Qt::TextWordWrap, text)
      .height();
}

}  // namespace

PersonaCardWidget::PersonaCardWidget(const PersonaCard& card, bool korean, bool animate,
                                     Background background, std::function<void()> onOpen,
                                     QWidget* parent)
    : QWidget(parent),
      card_(card),
      korean_(korean),
      background_(std::move(background)),
      onOpen_(std::move(onOpen)),
      motion_(new PersonaCardMotion(animate, this)) {
  // The returned picture is dropped: this asks for it early, with the card as waiter, and
  // paintEvent asks again.
  if (background_) background_(this);
  setObjectName(QStringLiteral("landing.persona.") + card.slug);
  // Without tracking, move events come only while a button is held, and the hand cursor would not
  // follow a plain hover.
  setMouseTracking(true);
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  setAccessibleName(label());
  motion_->setObjectName(objectName() + QStringLiteral(".motion"));
  connect(motion_, &PersonaCardMotion::changed, this, [this] { update(); });
}

QString PersonaCardWidget::label() const { return personaButtonLabel(card_, korean_); }

PersonaCardWidget::Layout PersonaCardWidget::layoutFor(int width, int height) const {
  Layout out;
  const QFont base = font();
  out.nameFont = sized(base, 18, QFont::Bold);
  out.taglineFont = sized(base, 14, QFont::Bold);
  out.focusFont = sized(base, 12, QFont::Normal);
  const double contentWidth = std::max(0, width - 2 * kInset);
  const double textWidth = personaTextWidth(contentWidth);
  // The fit measures in the same DemiBold weight labelFont is given below, so the widths it
  // decides on are those painted.
  out.label = fitPersonaLabel(label(), textWidth, [&base](const QString& text, int px) {
    return QFontMetricsF(sized(base, px, QFont::DemiBold)).horizontalAdvance(text);
  });
  out.labelFont = sized(base, out.label.pixelSize, QFont::DemiBold);
  const double buttonNeeded = personaButtonHeight(static_cast<int>(out.label.lines.size()),
                                                  QFontMetricsF(out.labelFont).height());
  // Works on the content box, without the inset: a 316 by 240 widget passes 300 and 224. A height
  // of 0 stays 0 and asks for the natural height; so does one of 16 or less, clamped here.
  out.geometry = personaCardGeometry(
      contentWidth,
      wrappedHeight(out.taglineFont, korean_ ? card_.taglineKo : card_.taglineEn, textWidth),
      wrappedHeight(out.focusFont, korean_ ? card_.focusKo : card_.focusEn, textWidth),
      buttonNeeded, height > 0 ? std::max(0, height - 2 * kInset) : 0);
  return out;
}

// Leaves the height out, so the answer never depends on the card's current height. Rounding up
// keeps a fractional last pixel: a content height of 210.2 gives 211 + 16 = 227.
int PersonaCardWidget::heightForWidth(int width) const {
  return static_cast<int>(std::ceil(layoutFor(width).geometry.height)) + 2 * kInset;
}

QSize PersonaCardWidget::sizeHint() const {
  const int width = 300 + 2 * kInset;
  return {width, heightForWidth(width)};
}

QRectF PersonaCardWidget::contentRect() const {
  return QRectF(rect()).adjusted(kInset, kInset, -kInset, -kInset);
}

QRectF PersonaCardWidget::buttonRect() const {
  const PersonaCardGeometry g = layout().geometry;
  const QRectF c = contentRect();
  return QRectF(c.left() + g.textLeft, c.top() + g.buttonTop, g.textWidth, g.buttonHeight);
}

void PersonaCardWidget::open() {
  if (onOpen_) onOpen_();
}

void PersonaCardWidget::enterEvent(QEnterEvent* e) {
  motion_->setHovered(true);
  QWidget::enterEvent(e);
}

void PersonaCardWidget::leaveEvent(QEvent* e) {
  motion_->setHovered(false);
  // No move event follows once the pointer is outside, so the hand cursor has to be reset here.
  setCursor(Qt::ArrowCursor);
  QWidget::leaveEvent(e);
}

void PersonaCardWidget::mouseMoveEvent(QMouseEvent* e) {
  setCursor(buttonRect().contains(e->position()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void PersonaCardWidget::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && buttonRect().contains(e->position())) open();
}

void PersonaCardWidget::paintEvent(QPaintEvent*) {
  const ThemeData& theme = ThemeScope::of(this);
  const AppSemanticColors& colors = theme.colors();
  const bool dark = theme.brightness == Brightness::dark;
  const Layout layout = this->layout();
  const PersonaCardGeometry& g = layout.geometry;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QRectF c = contentRect();
  const double hover = motion_->hover();
  const PersonaCardLook look = motion_->look();
  // Scales about the content's centre; without the two translations the card would grow away from
  // the widget's top-left corner. At a scale of 1.02, a 300 wide content box reaches 3 px further
  // on each side, inside the 8 px inset.
  painter.translate(c.center());
  painter.scale(look.scale, look.scale);
  painter.translate(-c.center());

  QPainterPath shape;
  shape.addRoundedRect(c, 18, 18);
  // Shadow, stronger on hover.
  for (int i = 1; i <= 4; ++i) {
    // The filled shapes overlap, so the shade deepens towards the card, and the 2 px offset drops
    // it downwards. In the light theme at rest the alphas are 6, 3, 2 and 1 (1.5 truncated); a
    // hover of 1 makes them 12, 6, 4 and 3.
    QPainterPath ring;
    ring.addRoundedRect(c.adjusted(-i, -i + 2, i, i + 2), 18 + i, 18 + i);
    painter.fillPath(ring, QColor(0, 0, 0, int((dark ? 10 : 6) * (1 + hover) / i)));
  }
  painter.fillPath(shape, colors.cardSurface);
  const QPixmap soft = background_ ? background_(this) : QPixmap();
  if (!soft.isNull()) {
    // The save and restore confine the clip and the low opacity to the picture; otherwise the veil
    // and all texts would be drawn just as faintly.
    painter.save();
    painter.setClipPath(shape);
    painter.setOpacity(dark ? 0.13 : 0.18);
    painter.drawPixmap(c, soft, QRectF(soft.rect()));
    painter.restore();
    // The veil thickens from 0.86 to 0.97 down the card, so the picture shows least towards the
    // bottom.
    QLinearGradient veil(c.topLeft(), c.bottomLeft());
    veil.setColorAt(0, faded(colors.cardSurface, 0.86));
    veil.setColorAt(1, faded(colors.cardSurface, 0.97));
    painter.fillPath(shape, veil);
  }
  // Any hover above 0 switches the border from the neutral colour to the accent, whose alpha
  // factor then climbs from 0.25 to 0.6 at a hover of 1.
  painter.setPen(QPen(hover > 0 ? faded(card_.accent, 0.25 + 0.35 * hover) : colors.borderSubtle,
                      look.borderWidth));
  painter.drawPath(shape);

  // Icon in a tinted square.
  const QRectF icon(c.left() + kPersonaPadding, c.top() + kPersonaPadding, kPersonaIcon,
                    kPersonaIcon);
  QPainterPath square;
  square.addRoundedRect(icon, 12, 12);
  painter.fillPath(square, faded(card_.accent, 0.14));
  painter.drawPixmap(icon.center() - QPointF(12, 12),
                     AppIcons::pixmap(card_.icon, card_.accent, 24, devicePixelRatioF()));

  const double left = c.left() + g.textLeft;
  painter.setFont(layout.nameFont);
  painter.setPen(colors.textPrimary);
  painter.drawText(QRectF(left, c.top() + g.nameTop, g.textWidth, kPersonaNameHeight),
                   Qt::AlignLeft | Qt::AlignVCenter, korean_ ? card_.nameKo : card_.nameEn);
  painter.setFont(layout.taglineFont);
  painter.drawText(QRectF(left, c.top() + g.taglineTop, g.textWidth, g.taglineHeight),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   korean_ ? card_.taglineKo : card_.taglineEn);
  painter.setFont(layout.focusFont);
  painter.setPen(colors.textSecondary);
  painter.drawText(QRectF(left, c.top() + g.focusTop, g.textWidth, g.focusHeight),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   korean_ ? card_.focusKo : card_.focusEn);

  // The button with its glow.
  const QRectF button(left, c.top() + g.buttonTop, g.textWidth, g.buttonHeight);
  const double glow = look.glowOpacity;
  const int spread = look.glowSpread;
  // Each halo carries an equal share of the glow, and they pile up towards the button: a glow of
  // 0.4 over a spread of 10 adds 0.04 per step. A spread of 0 skips the loop, and with it the
  // division.
  for (int i = spread; i >= 1; --i) {
    QPainterPath halo;
    halo.addRoundedRect(button.adjusted(-i, -i + 3, i, i + 3), 12 + i, 12 + i);
    painter.fillPath(halo, faded(card_.accent, glow / spread));
  }
  QPainterPath pill;
  pill.addRoundedRect(button, 12, 12);
  painter.fillPath(pill, card_.accent);

  // The icon and the lines, centred as one block; each line centred in the block.
  painter.setFont(layout.labelFont);
  const QFontMetricsF metrics(layout.labelFont);
  const double room = personaLabelRoom(button.width());
  QStringList lines;
  double blockWidth = 0;
  for (const QString& line : layout.label.lines) {
    // Eliding keeps a line that is still too wide inside the button. The block is measured from
    // the elided lines, so the centring matches what is drawn.
    lines << metrics.elidedText(line, Qt::ElideRight, room);
    blockWidth = std::max(blockWidth, metrics.horizontalAdvance(lines.last()));
  }
  const double start = button.center().x() - (kPersonaPlayIcon + kPersonaPlayGap + blockWidth) / 2;
  painter.drawPixmap(QPointF(start, button.center().y() - kPersonaPlayIcon / 2),
                     AppIcons::pixmap(QStringLiteral("play_arrow"), Qt::white,
                                      int(kPersonaPlayIcon), devicePixelRatioF()));
  painter.setPen(Qt::white);
  const double textLeft = start + kPersonaPlayIcon + kPersonaPlayGap;
  const double lineHeight = metrics.height();
  double top = button.center().y() - lineHeight * lines.size() / 2;
  for (const QString& line : lines) {
    painter.drawText(QRectF(textLeft, top, blockWidth + 1, lineHeight),
                     Qt::AlignHCenter | Qt::AlignVCenter, line);
    top += lineHeight;
  }
}

}  // namespace vt
