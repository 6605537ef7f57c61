#include "core/widgets/time_block_tile_painter.h"

#include "core/theme/app_theme.h"
#include "core/widgets/card_widgets.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vt {
namespace {

const QColor kAmber(0xFF, 0x9F, 0x1C);
const QColor kLightAmber(0xFF, 0xB7, 0x4D);
constexpr qreal kRadius = 4.0;
// The rounding of a glow's corner is taken off at the nearest quarter of a device pixel.
constexpr int kCornerPhases = 4;

QColor withAlpha(QColor c, qreal alpha) {
  c.setAlphaF(static_cast<float>(alpha));
  return c;
}

// The colour with its HSL lightness lowered by `by`, clamped to 0.1..0.9.
QColor darker(const QColor& c, qreal by) {
  float h = 0, s = 0, l = 0, a = 0;
  c.toHsl().getHslF(&h, &s, &l, &a);
  const float lightness = std::clamp(l - static_cast<float>(by), 0.1f, 0.9f);
  return QColor::fromHslF(h, s, lightness, a).toRgb();
}

QColor desaturated(const QColor& c, qreal lightness) {
  float h = 0, s = 0, l = 0, a = 0;
  c.toHsl().getHslF(&h, &s, &l, &a);
  return QColor::fromHslF(h, 0.15f, static_cast<float>(lightness), a).toRgb();
}

qreal pick(bool isDark, qreal dark, qreal light) { return isDark ? dark : light; }

// One horizontal and one vertical box-blur pass over the alpha of a premultiplied image whose
// colour is uniform (the glow), so blurring the alpha and scaling the colour is exact.
void boxBlurAlpha(std::vector<float>& a, int w, int h, int radius) {
  if (radius <= 0) return;
  std::vector<float> tmp(a.size());
  const float norm = 1.0f / static_cast<float>(2 * radius + 1);
  for (int y = 0; y < h; ++y) {
    float sum = 0;
    const float* row = &a[static_cast<size_t>(y) * w];
    for (int x = -radius; x <= radius; ++x) sum += row[std::clamp(x, 0, w - 1)];
    for (int x = 0; x < w; ++x) {
      tmp[static_cast<size_t>(y) * w + x] = sum * norm;
      sum += row[std::min(x + radius + 1, w - 1)] - row[std::max(x - radius, 0)];
    }
  }
  for (int x = 0; x < w; ++x) {
    float sum = 0;
    for (int y = -radius; y <= radius; ++y)
      sum += tmp[static_cast<size_t>(std::clamp(y, 0, h - 1)) * w + x];
    for (int y = 0; y < h; ++y) {
      a[static_cast<size_t>(y) * w + x] = sum * norm;
      sum += tmp[static_cast<size_t>(std::min(y + radius + 1, h - 1)) * w + x] -
             tmp[static_cast<size_t>(std::max(y - radius, 0)) * w + x];
    }
  }
}

// The radii of three box blurs approximating a Gaussian of `sigma` device pixels (the usual
// formula for the box widths).
std::array<int, 3> boxRadii(double sigma) {
  const double ideal = std::sqrt(12.0 * sigma * sigma / 3.0 + 1.0);
  int wl = static_cast<int>(std::floor(ideal));
  if (wl % 2 == 0) --wl;
  const int wu = wl + 2;
  const double mIdeal =
      (12.0 * sigma * sigma - 3.0 * wl * wl - 12.0 * wl - 9.0) / (-4.0 * wl - 4.0);
  const int m = static_cast<int>(std::lround(mIdeal));
  std::array<int, 3> radii{};
  for (int i = 0; i < 3; ++i) radii[i] = ((i < m ? wl : wu) - 1) / 2;
  return radii;
}

// How far the three box blurs of `radii` carry a pixel's alpha.
int reach(const std::array<int, 3>& radii) { return radii[0] + radii[1] + radii[2]; }

// The three box blurs of `radii` over a mask's alpha. The mask keeps `reach(radii)` pixels clear
// along its edges, so that the edge pixels the passes repeat outwards stay clear.
std::vector<float> blurredAlpha(const QImage& mask, const std::array<int, 3>& radii) {
  const int w = mask.width();
  const int h = mask.height();
  std::vector<float> alpha(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const uchar* line = mask.constScanLine(y);
    for (int x = 0; x < w; ++x) alpha[static_cast<size_t>(y) * w + x] = line[x] / 255.0f;
  }
  for (const int radius : radii) boxBlurAlpha(alpha, w, h, radius);
  return alpha;
}

// The same three box blurs along one line of `n` pixels, clear at both ends.
void blurLine(std::vector<float>& a, const std::array<int, 3>& radii) {
  const int n = static_cast<int>(a.size());
  std::vector<float> tmp(a.size());
  for (const int radius : radii) {
    if (radius <= 0) continue;
    const float norm = 1.0f / static_cast<float>(2 * radius + 1);
    float sum = 0;
    for (int x = -radius; x <= radius; ++x) sum += a[std::clamp(x, 0, n - 1)];
    for (int x = 0; x < n; ++x) {
      tmp[x] = sum * norm;
      sum += a[std::min(x + radius + 1, n - 1)] - a[std::max(x - radius, 0)];
    }
    a.swap(tmp);
  }
}

// How much of pixel `i` (from i to i + 1) lies in [from, to].
float coverage(int i, double from, double to) {
  return static_cast<float>(
      std::clamp(std::min(i + 1.0, to) - std::max<double>(i, from), 0.0, 1.0));
}

// The glow's colour: a pixel of alpha `a` (before the colour's own) is the colour scaled by it.
struct GlowInk {
  explicit GlowInk(const QColor& color)
      : r(static_cast<float>(color.redF())),
        g(static_cast<float>(color.greenF())),
        b(static_cast<float>(color.blueF())),
        a(static_cast<float>(color.alphaF())) {}
  void write(QRgb* line, const float* alpha, int n) const {
    for (int x = 0; x < n; ++x) {
      const float v = std::clamp(alpha[x] * a, 0.0f, 1.0f);
      line[x] =
          qRgba(qRound(r * v * 255), qRound(g * v * 255), qRound(b * v * 255), qRound(v * 255));
    }
  }
  float r, g, b, a;
};

// The antialiased coverage of a rounded rect (logical units, corner radius `radius`) in a mask
// of `size` device pixels.
QImage roundedMask(const QSize& size, const QRectF& shape, qreal radius, qreal dpr) {
  QImage mask(size, QImage::Format_Alpha8);
  mask.fill(0);
  QPainter p(&mask);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(dpr, dpr);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::black);
  p.drawRoundedRect(shape, radius, radius);
  return mask;
}

// A Gaussian blur of `sigma` approximated by three box blurs.
QImage blurredShape(const QSizeF& size, qreal grow, qreal sigma, const QColor& color, qreal dpr,
                    QPointF* origin) {
  const qreal margin = grow + std::ceil(3 * sigma);
  const int w = static_cast<int>(std::ceil((size.width() + 2 * margin) * dpr));
  const int h = static_cast<int>(std::ceil((size.height() + 2 * margin) * dpr));
  *origin = QPointF(-margin, -margin);
  if (w <= 0 || h <= 0) return {};
  const QImage mask = roundedMask(
      QSize(w, h),
      QRectF(margin - grow, margin - grow, size.width() + 2 * grow, size.height() + 2 * grow),
      kRadius + grow, dpr);
  const std::vector<float> alpha = blurredAlpha(mask, boxRadii(sigma * dpr));
  QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
  const GlowInk ink(color);
  for (int y = 0; y < h; ++y) {
    ink.write(reinterpret_cast<QRgb*>(out.scanLine(y)), &alpha[static_cast<size_t>(y) * w], w);
  }
  out.setDevicePixelRatio(dpr);
  return out;
}

// The body into (0, 0, size). `inBands`: its fills in bands of rows (cards::fillInBands), as
// filled at once; the outline is stroked at once either way.
void drawBody(QPainter& p, const QSizeF& size, const TimeBlockTilePainter::Colours& c,
              bool inBands) {
  const qreal w = size.width();
  const qreal h = size.height();
  const QRectF base(0, 0, w, h);
  p.setRenderHint(QPainter::Antialiasing);
  const QRect bounds(0, 0, static_cast<int>(std::ceil(w)) + 1, static_cast<int>(std::ceil(h)) + 1);
  const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
  auto fillShape = [&](const std::function<void()>& fill) {
    if (inBands) {
      cards::fillInBands(p, bounds, dpr, fill);
    } else {
      fill();
    }
  };

  QLinearGradient fill(0, 0, 0, h);
  fill.setColorAt(0, c.fillTop);
  fill.setColorAt(1, c.fillBottom);
  p.setPen(Qt::NoPen);
  p.setBrush(c.fillTop == c.fillBottom ? QBrush(c.fillTop) : QBrush(fill));
  fillShape([&] { p.drawRoundedRect(base, kRadius, kRadius); });

  QPen outline(c.outline, 1.0);
  if (c.dashedOutline) outline.setDashPattern({4.0, 3.0});
  p.setPen(outline);
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(base, kRadius, kRadius);

  // Accent bar: left corners rounded, right corners square.
  const qreal b = TimeBlockTilePainter::accentBarWidth(w);
  QPainterPath bar;
  const qreal r = std::min({kRadius, b, h / 2});
  bar.moveTo(b, 0);
  bar.lineTo(r, 0);
  bar.arcTo(QRectF(0, 0, 2 * r, 2 * r), 90, 90);
  bar.lineTo(0, h - r);
  bar.arcTo(QRectF(0, h - 2 * r, 2 * r, 2 * r), 180, 90);
  bar.lineTo(b, h);
  bar.closeSubpath();
  QLinearGradient barFill(0, 0, 0, h);
  barFill.setColorAt(0, c.barTop);
  barFill.setColorAt(1, c.barBottom);
  p.setPen(Qt::NoPen);
  p.setBrush(c.barTop == c.barBottom ? QBrush(c.barTop) : QBrush(barFill));
  fillShape([&] { p.drawPath(bar); });

  if (c.checkDisc) {
    const qreal d = TimeBlockTilePainter::checkMarkDiameter(w);
    const QPointF centre(w - 3 - d / 2, 3 + d / 2);
    p.setBrush(*c.checkDisc);
    p.drawEllipse(centre, d / 2, d / 2);
    const qreal x0 = w - d - 3;
    QPen tick(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(tick);
    p.setBrush(Qt::NoBrush);
    const QPointF points[] = {
        {x0 + 0.25 * d, 3 + 0.5 * d}, {x0 + 0.45 * d, 3 + 0.7 * d}, {x0 + 0.75 * d, 3 + 0.3 * d}};
    p.drawPolyline(points, 3);
  }
  if (c.strikeLine) {
    p.setPen(QPen(*c.strikeLine, 1.5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(b + 4, h / 2), QPointF(w - 4, h / 2));
  }
}

// A cache key of the exact bits of `numbers` followed by `text`: equal for equal inputs only.
QString bitsKey(std::initializer_list<double> numbers, QStringView text = {}) {
  QString key;
  key.reserve(static_cast<qsizetype>(numbers.size()) * 4 + text.size());
  for (const double number : numbers) {
    quint64 bits = 0;
    std::memcpy(&bits, &number, sizeof bits);
    for (int i = 0; i < 4; ++i) key.append(QChar(static_cast<char16_t>(bits >> (16 * i))));
  }
  key.append(text);
  return key;
}

}  // namespace

TimeBlockTilePainter::TimeBlockTilePainter()
    : roundings_(8 * 1024), backgrounds_(32 * 1024), titles_(8192), lines_(8192) {}
TimeBlockTilePainter::~TimeBlockTilePainter() = default;

void TimeBlockTilePainter::clear() {
  roundings_.clear();
  backgrounds_.clear();
  uncached_.reset();
  titles_.clear();
  lines_.clear();
  titleFonts_.clear();
}

TimeBlockTilePainter::StatusGroup TimeBlockTilePainter::statusGroup(const QString& status) {
  if (status == QLatin1String("planned") || status == QLatin1String("none")) {
    return StatusGroup::unconfirmed;
  }
  if (status == QLatin1String("done")) return StatusGroup::done;
  if (status == QLatin1String("important")) return StatusGroup::important;
  if (status == QLatin1String("important_done")) return StatusGroup::importantDone;
  if (status == QLatin1String("canceled") || status == QLatin1String("deferred")) {
    return StatusGroup::muted;
  }
  return StatusGroup::other;
}

TimeBlockTilePainter::Colours TimeBlockTilePainter::colours(const QColor& color,
                                                            const QString& status, bool isDark) {
  const StatusGroup group = statusGroup(status);
  const bool importantish = group == StatusGroup::important || group == StatusGroup::importantDone;
  const bool done = group == StatusGroup::done;
  Colours c;
  if (importantish) {
    c.glow = withAlpha(kAmber, 0.45);
    c.glowSigma = 8;
    c.glowGrow = 2;
  } else if (group != StatusGroup::muted) {
    c.glow = withAlpha(color, pick(isDark, 0.3, 0.2));
    c.glowSigma = 4;
    c.glowGrow = 1;
  }

  if (done || group == StatusGroup::importantDone) {
    const QColor top = group == StatusGroup::importantDone ? kLightAmber : color;
    const QColor bottom = group == StatusGroup::importantDone ? kAmber : darker(color, 0.15);
    c.fillTop = withAlpha(top, pick(isDark, 0.85, 0.75));
    c.fillBottom = withAlpha(bottom, pick(isDark, 0.7, 0.6));
  } else if (group == StatusGroup::important) {
    c.fillTop = withAlpha(kAmber, pick(isDark, 0.4, 0.3));
    c.fillBottom = withAlpha(kAmber, pick(isDark, 0.25, 0.18));
  } else if (group == StatusGroup::muted) {
    c.fillTop = c.fillBottom = withAlpha(desaturated(color, pick(isDark, 0.25, 0.85)), 0.5);
  } else {
    c.fillTop = withAlpha(color, pick(isDark, 0.22, 0.15));
    c.fillBottom = withAlpha(color, pick(isDark, 0.12, 0.08));
  }

  if (group == StatusGroup::unconfirmed) {
    c.outline = withAlpha(color, pick(isDark, 0.5, 0.4));
    c.dashedOutline = true;
  } else if (importantish) {
    c.outline = withAlpha(kAmber, pick(isDark, 0.8, 0.65));
  } else if (group == StatusGroup::muted) {
    c.outline = withAlpha(color, 0.2);
  } else {
    c.outline = withAlpha(color, pick(isDark, 0.6, 0.45));
  }

  if (importantish) {
    c.barTop = kLightAmber;
    c.barBottom = kAmber;
  } else if (group == StatusGroup::muted) {
    c.barTop = c.barBottom = withAlpha(color, 0.25);
  } else {
    c.barTop = withAlpha(color, done ? 1.0 : 0.8);
    c.barBottom = withAlpha(darker(color, 0.1), done ? 0.9 : 0.6);
  }

  if (done) c.checkDisc = withAlpha(color, 0.8);
  if (group == StatusGroup::importantDone) c.checkDisc = withAlpha(kAmber, 0.9);
  if (status == QLatin1String("canceled")) c.strikeLine = withAlpha(color, 0.35);
  return c;
}

qreal TimeBlockTilePainter::accentBarWidth(qreal width) { return width > 30 ? 4.0 : 3.0; }

qreal TimeBlockTilePainter::checkMarkDiameter(qreal width) {
  return std::clamp(0.18 * width, 6.0, 12.0);
}

std::optional<QColor> TimeBlockTilePainter::badgeColor(const std::optional<QString>& badge) {
  if (!badge) return std::nullopt;
  if (*badge == QLatin1String("P1")) return QColor(0xFF, 0x57, 0x22);
  if (*badge == QLatin1String("P2")) return QColor(0xFF, 0xC1, 0x07);
  if (*badge == QLatin1String("P3")) return QColor(0x4C, 0xAF, 0x50);
  return std::nullopt;
}

QColor TimeBlockTilePainter::titleColor(const QColor& textColor, const QString& status) {
  if (status == QLatin1String("canceled")) return withAlpha(textColor, 0.4);
  if (status == QLatin1String("done") || status == QLatin1String("important_done")) {
    return withAlpha(textColor, 0.85);
  }
  return textColor;
}

QRectF TimeBlockTilePainter::titleRect(const QSizeF& size, bool badgeShown) {
  const qreal right = badgeShown ? 18 : 4;
  return QRectF(8, 2, std::max(0.0, size.width() - 8 - right), std::max(0.0, size.height() - 4));
}

QFont TimeBlockTilePainter::titleFont() {
  QFont font(QString::fromLatin1(AppTheme::kFontFamily));
  // 10.5 logical pixels at the 96 dpi of the app's logical coordinates.
  font.setPointSizeF(10.5 * 72.0 / 96.0);
  font.setWeight(QFont::DemiBold);
  return font;
}

namespace {
QFont badgeFont() {
  QFont font(QString::fromLatin1(AppTheme::kFontFamily));
  font.setPointSizeF(8.0 * 72.0 / 96.0);
  font.setWeight(QFont::Black);
  return font;
}
}  // namespace

QRectF TimeBlockTilePainter::badgeRect(qreal width, const QString& badge) {
  static const QFontMetricsF metrics(badgeFont());
  // The three badges a tile shows, measured once.
  static const std::array<std::pair<QString, qreal>, 3> shown = [] {
    std::array<std::pair<QString, qreal>, 3> texts{
        {{QStringLiteral("P1"), 0}, {QStringLiteral("P2"), 0}, {QStringLiteral("P3"), 0}}};
    for (auto& [text, advance] : texts) advance = metrics.horizontalAdvance(text);
    return texts;
  }();
  const auto known = std::find_if(shown.begin(), shown.end(),
                                  [&badge](const auto& entry) { return entry.first == badge; });
  const qreal textWidth =
      known != shown.end() ? known->second : metrics.horizontalAdvance(badge);
  const qreal w = textWidth + 6;
  const qreal h = 8.0 + 2;
  return QRectF(width - 2 - w, 2, w, h);
}

qreal TimeBlockTilePainter::glowMargin() { return 2 + 3 * 8; }

void TimeBlockTilePainter::paintBackground(QPainter& painter, const QSizeF& size,
                                           const QColor& color, const QString& status,
                                           bool isDark) {
  const Colours c = colours(color, status, isDark);
  if (c.glow) {
    QPointF origin;
    const QImage glow =
        blurredShape(size, c.glowGrow, c.glowSigma, *c.glow,
                     painter.device() ? painter.device()->devicePixelRatioF() : 1, &origin);
    painter.drawImage(origin, glow);
  }
  painter.save();
  drawBody(painter, size, c, false);
  painter.restore();
}

const TimeBlockTilePainter::RoundingPatch& TimeBlockTilePainter::roundingPatch(
    const QString& key, const QSize& size, const QRectF& shape, const QRect& roundings, qreal sigma,
    qreal grow, qreal dpr) {
  if (RoundingPatch* hit = roundings_.object(key)) return *hit;
  const QImage mask =
      roundedMask(size, QRectF(shape.topLeft() / dpr, shape.size() / dpr), kRadius + grow, dpr);
  auto* made = new RoundingPatch;
  made->width = size.width();
  made->height = size.height();
  made->alpha.assign(static_cast<size_t>(made->width) * made->height, 0.0f);
  for (int y = roundings.top(); y <= roundings.bottom(); ++y) {
    const uchar* line = mask.constScanLine(y);
    const float down = coverage(y, shape.top(), shape.bottom());
    float* out = &made->alpha[static_cast<size_t>(y) * made->width];
    for (int x = roundings.left(); x <= roundings.right(); ++x) {
      out[x] = coverage(x, shape.left(), shape.right()) * down - line[x] / 255.0f;
    }
  }
  for (const int r : boxRadii(sigma * dpr)) boxBlurAlpha(made->alpha, made->width, made->height, r);
  roundings_.insert(key, made,
                    std::max<qsizetype>(1, qsizetype(made->width) * made->height * 4 / 1024));
  return *roundings_.object(key);
}

void TimeBlockTilePainter::renderGlow(QImage& image, const QSizeF& size, const Colours& look,
                                      int offset, qreal dpr) {
  const int w = image.width();
  const int h = image.height();
  const GlowInk ink(*look.glow);
  const qreal sigma = look.glowSigma;
  const qreal grow = look.glowGrow;
  const std::array<int, 3> radii = boxRadii(sigma * dpr);
  const qreal radius = (kRadius + grow) * dpr;
  // The grown shape in the picture's device pixels.
  const double left = offset - grow * dpr;
  const double top = left;
  const double right = offset + (size.width() + grow) * dpr;
  const double bottom = offset + (size.height() + grow) * dpr;
  const bool wide = right - left >= 2 * radius;
  const bool high = bottom - top >= 2 * radius;
  if (!wide && !high) {
    // Smaller than its roundings both ways: the whole shape blurred.
    const QImage mask = roundedMask(
        QSize(w, h),
        QRectF(left / dpr, top / dpr, size.width() + 2 * grow, size.height() + 2 * grow),
        kRadius + grow, dpr);
    const std::vector<float> alpha = blurredAlpha(mask, radii);
    for (int y = 0; y < h; ++y) {
      ink.write(reinterpret_cast<QRgb*>(image.scanLine(y)), &alpha[static_cast<size_t>(y) * w], w);
    }
    return;
  }
  // The blurs are linear and separable: the blurred sharp rectangle is the product of its
  // blurred spans across and down, and the blurred roundings (the sharp rectangle's pixels less
  // the rounded shape's) are taken off where they lie. Each rounding is kept for the nearest
  // quarter-pixel place of its sharp corner: one per corner, or where the shape is narrower (or
  // lower) than its two roundings, one for both ends of each edge.
  std::vector<float> across(static_cast<size_t>(w));
  for (int x = 0; x < w; ++x) across[x] = coverage(x, left, right);
  blurLine(across, radii);
  std::vector<float> down(static_cast<size_t>(h));
  for (int y = 0; y < h; ++y) down[y] = coverage(y, top, bottom);
  blurLine(down, radii);

  // Along one axis, a patch's pixel i is the picture's pixel `first + step * i`; a rounding's
  // sharp edge lies `pad` plus `phase` quarter pixels into its patch, the shape after it (the
  // right and bottom edges are mirrored).
  const int pad = reach(radii) + 1;
  const int rounding = static_cast<int>(std::ceil(radius)) + 2;
  const int side = 2 * pad + rounding;
  struct Axis {
    int first = 0;
    int step = 1;
    int phase = 0;
    int pad = 0;
    [[nodiscard]] double edge() const { return pad + static_cast<double>(phase) / kCornerPhases; }
  };
  const auto axis = [pad](double edge, bool mirrored) {
    const double at = mirrored ? -edge : edge;
    int whole = static_cast<int>(std::floor(at));
    int phase = static_cast<int>(std::lround((at - whole) * kCornerPhases));
    if (phase == kCornerPhases) {
      phase = 0;
      ++whole;
    }
    // Mirrored, the patch's pixel p (from p to p + 1) is the picture's -p - 1.
    return mirrored ? Axis{pad - whole - 1, -1, phase, pad} : Axis{whole - pad, 1, phase, pad};
  };
  const Axis whole{0, 1, 0, 0};
  struct Placed {
    const RoundingPatch* patch;
    Axis x, y;
  };
  std::array<Placed, 4> placed{};
  size_t count = 0;
  if (wide && high) {
    for (int i = 0; i < 4; ++i) {
      const bool mirrorX = i & 1;
      const bool mirrorY = i & 2;
      const Axis ax = axis(mirrorX ? right : left, mirrorX);
      const Axis ay = axis(mirrorY ? bottom : top, mirrorY);
      const QString key =
          bitsKey({sigma, grow, dpr, static_cast<double>(ax.phase * kCornerPhases + ay.phase)});
      const RoundingPatch& patch = roundingPatch(
          key, QSize(side, side), QRectF(ax.edge(), ay.edge(), 2.0 * side, 2.0 * side),
          QRect(pad, pad, rounding, rounding), sigma, grow, dpr);
      placed[count++] = {&patch, ax, ay};
    }
  } else if (high) {
    // The top and bottom edges with their roundings, as wide as the picture.
    for (const bool mirrorY : {false, true}) {
      const Axis ay = axis(mirrorY ? bottom : top, mirrorY);
      const QString key =
          bitsKey({sigma, grow, dpr, static_cast<double>(ay.phase), size.width()}, u"across");
      const RoundingPatch& patch =
          roundingPatch(key, QSize(w, side), QRectF(left, ay.edge(), right - left, 2.0 * side),
                        QRect(0, pad, w, rounding), sigma, grow, dpr);
      placed[count++] = {&patch, whole, ay};
    }
  } else {
    // The left and right edges with their roundings, as high as the picture.
    for (const bool mirrorX : {false, true}) {
      const Axis ax = axis(mirrorX ? right : left, mirrorX);
      const QString key =
          bitsKey({sigma, grow, dpr, static_cast<double>(ax.phase), size.height()}, u"down");
      const RoundingPatch& patch =
          roundingPatch(key, QSize(side, h), QRectF(ax.edge(), top, 2.0 * side, bottom - top),
                        QRect(pad, 0, rounding, h), sigma, grow, dpr);
      placed[count++] = {&patch, ax, whole};
    }
  }
  std::vector<float> row(static_cast<size_t>(w));
  for (int y = 0; y < h; ++y) {
    const float d = down[y];
    for (int x = 0; x < w; ++x) row[x] = across[x] * d;
    for (size_t k = 0; k < count; ++k) {
      const Placed& c = placed[k];
      const int j = (y - c.y.first) * c.y.step;
      if (j < 0 || j >= c.patch->height) continue;
      const float* patchRow = &c.patch->alpha[static_cast<size_t>(j) * c.patch->width];
      for (int i = 0; i < c.patch->width; ++i) {
        const int x = c.x.first + c.x.step * i;
        if (x >= 0 && x < w) row[x] -= patchRow[i];
      }
    }
    ink.write(reinterpret_cast<QRgb*>(image.scanLine(y)), row.data(), w);
  }
}

TimeBlockTilePainter::Background TimeBlockTilePainter::renderBackground(
    const QSizeF& size, const QColor& color, const QString& status, bool isDark, qreal dpr) {
  ++backgroundRenders_;
  const Colours look = colours(color, status, isDark);
  // The tile's top left sits on a whole device pixel of the picture, so that the picture drawn at
  // a whole device pixel puts the body where a body drawn on its own lands (at the rounded
  // device place of the tile).
  const qreal margin = look.glow ? look.glowGrow + std::ceil(3 * look.glowSigma) : 0;
  const int offset = static_cast<int>(std::ceil(margin * dpr));
  const int bodyWidth = static_cast<int>(std::ceil(size.width() * dpr)) + 1;
  const int bodyHeight = static_cast<int>(std::ceil(size.height() * dpr)) + 1;
  QImage body(bodyWidth, bodyHeight, QImage::Format_ARGB32_Premultiplied);
  body.fill(Qt::transparent);
  body.setDevicePixelRatio(dpr);
  {
    QPainter p(&body);
    drawBody(p, size, look, true);
  }
  if (offset == 0) return {body, 0};
  // The glow reaches `margin` past the tile, no more than `offset` device pixels.
  QImage image(bodyWidth + 2 * offset, bodyHeight + 2 * offset,
               QImage::Format_ARGB32_Premultiplied);
  renderGlow(image, size, look, offset, dpr);
  image.setDevicePixelRatio(dpr);
  {
    QPainter p(&image);
    // The body is blended over the glow as one picture, as it is over a glow drawn apart.
    p.drawImage(QPointF(offset / dpr, offset / dpr), body);
  }
  return {image, offset};
}

const TimeBlockTilePainter::Background& TimeBlockTilePainter::background(const QSizeF& size,
                                                                         const QColor& color,
                                                                         const QString& status,
                                                                         bool isDark, qreal dpr) {
  const BackgroundKey key{size.width(), size.height(), dpr, color.rgba(), isDark, status};
  if (Background* hit = backgrounds_.object(key)) return *hit;
  auto* made = new Background(renderBackground(size, color, status, isDark, dpr));
  // Cost in kilobytes; a picture larger than the whole cache is kept alone until the next one.
  const qsizetype cost =
      std::max<qsizetype>(1, qsizetype(made->image.width()) * made->image.height() * 4 / 1024);
  if (cost > backgrounds_.maxCost()) {
    uncached_.reset(made);
    return *uncached_;
  }
  backgrounds_.insert(key, made, cost);
  return *backgrounds_.object(key);
}

void TimeBlockTilePainter::drawBackground(QPainter& painter, const QRectF& rect,
                                          const QColor& color, const QString& status, bool isDark,
                                          qreal dpr) {
  const Background& drawn = background(rect.size(), color, status, isDark, dpr);
  const qreal margin = drawn.offset / dpr;
  QPointF corner = rect.topLeft();
  const QTransform& toDevice = painter.deviceTransform();
  if (toDevice.type() <= QTransform::TxScale && toDevice.m11() > 0 && toDevice.m22() > 0) {
    // The tile's corner on the device pixel the raster engine rounds the tile's top left to, so
    // the picture's copy is not resampled where the painter's scale is the pixel ratio.
    const QPointF device = toDevice.map(corner);
    corner = QPointF((qRound(device.x()) - toDevice.dx()) / toDevice.m11(),
                     (qRound(device.y()) - toDevice.dy()) / toDevice.m22());
  }
  painter.drawImage(corner - QPointF(margin, margin), drawn.image);
}

namespace {

// The height of a title line: 1.2 times the title font's pixel size.
constexpr qreal kTitleLineHeight = 10.5 * 1.2;

// Text that drawing as text lays out as one left-to-right run of its own characters: no line or
// paragraph breaks, no control characters, no right-to-left base direction.
bool drawnAsPlainRun(const QString& text) {
  if (text.isRightToLeft()) return false;
  return std::none_of(text.begin(), text.end(), [](QChar c) {
    return c.unicode() < 0x20 || c.unicode() == 0x7F || c == QChar::LineSeparator ||
           c == QChar::ParagraphSeparator;
  });
}

// The glyphs of a laid-out line, moved so that the baseline is at y = 0.
QList<QGlyphRun> baselineGlyphs(const QTextLine& line) {
  QList<QGlyphRun> runs = line.glyphRuns();
  const qreal shift = line.y() + line.ascent();
  for (QGlyphRun& run : runs) {
    QList<QPointF> positions = run.positions();
    for (QPointF& point : positions) point.ry() -= shift;
    run.setPositions(positions);
  }
  return runs;
}

// A length in the 1/64 units text layouts measure in (the measures read back are exact).
qint64 inUnits(qreal x) { return std::llround(x * 64); }

// Text that cursor positions measure as Qt's eliding measures it. Eliding gives a ligature's
// whole advance to its first grapheme where a cursor position inside it is interpolated, so
// only scripts without ligatures across graphemes are taken (Latin, Hangul, Han and the common
// and inherited characters), and no "f" before a letter (the title font's f-ligatures). No
// format or control characters either (bidi marks, joiners and soft hyphens keep rules of
// their own there), and no trailing white space (the end of a line measures it apart).
bool measuredAsElided(const QString& text) {
  if (text.isEmpty() || text.back().isSpace()) return false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    const QChar::Category category = c.category();
    if (category == QChar::Other_Control || category == QChar::Other_Format) return false;
    if (c == u'f' && i + 1 < text.size() && text[i + 1].isLetter()) return false;
    char32_t code = c.unicode();
    if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      code = QChar::surrogateToUcs4(c, text[++i]);
    }
    switch (QChar::script(code)) {
      case QChar::Script_Common:
      case QChar::Script_Inherited:
      case QChar::Script_Latin:
      case QChar::Script_Hangul:
      case QChar::Script_Han:
        break;
      default:
        return false;
    }
  }
  return true;
}

// The text of `layout` from `from` on cut at the right to `width` with an ellipsis, as
// QFontMetricsF::elidedText cuts it (whole graphemes while their advances stay below the width
// less the ellipsis; the whole text when its advances fit), measured on the glyphs `line` was
// shaped with. `line`, the layout's last line, starts at `from` and is laid out again over the
// rest of the text. None when that cannot be measured so.
std::optional<QString> elidedFromLayout(const QTextLayout& layout, QTextLine& line, int from,
                                        qreal width, const QFontMetricsF& metrics) {
  const QString& text = layout.text();
  const QString rest = text.mid(from);
  if (line.textStart() != from || !measuredAsElided(rest) || !metrics.inFont(QChar(0x2026))) {
    return std::nullopt;
  }
  line.setLineWidth(1e9);
  if (line.textStart() + line.textLength() != text.size()) return std::nullopt;
  const qreal origin = line.cursorToX(from);
  auto advance = [&](int to) { return inUnits(line.cursorToX(to) - origin); };
  // The width as a 26.6 fixed-point number, truncated as Qt converts it.
  const qint64 whole = static_cast<qint64>(width * 64);
  if (advance(static_cast<int>(text.size())) <= whole || rest.size() <= 1) return rest;
  const qint64 available = whole - inUnits(metrics.horizontalAdvance(QChar(0x2026)));
  if (available < 0) return QString();
  int pos = from;
  int next = from;
  do {
    pos = next;
    next = layout.nextCursorPosition(pos);
  } while (next < text.size() && advance(next) < available);
  return text.mid(from, pos - from) + QChar(0x2026);
}

// A character that is a grapheme and a glyph cluster of its own in the title font whatever
// follows it, with an advance: an ASCII letter or digit other than "f" (which starts the font's
// ligatures), or a precomposed Hangul syllable (no conjoining jamo joins one that follows it).
bool standsAlone(QChar c) {
  const char16_t u = c.unicode();
  return (u < 0x80 && u != u'f' && c.isLetterOrNumber()) || (u >= 0xAC00 && u <= 0xD7A3);
}

// The lines of `title` wrapped into a box of no width, found from its characters alone where
// they follow from them: the first line holds its first character, and the last line, cut, holds
// nothing (no ellipsis fits), as wrapping and cutting the shaped text give. That needs one or
// two lines, a title of at least three characters that starts with two that stand alone, and a
// rest that the cut measures on the wrapping's glyphs (elidedFromLayout) and that no forced
// break ends early. None otherwise.
std::optional<QStringList> linesInNoRoom(const QString& title, qreal width, int maxLines,
                                         const QFontMetricsF& metrics) {
  const int lines = std::max(1, maxLines);
  if (!(width <= 0) || lines > 2 || title.size() < 3 || !standsAlone(title[0]) ||
      !standsAlone(title[1])) {
    return std::nullopt;
  }
  const QString rest = lines == 1 ? title : title.mid(1);
  const bool forcedBreak = std::any_of(title.begin(), title.end(), [](QChar c) {
    return c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
  });
  if (forcedBreak || !measuredAsElided(rest) || !metrics.inFont(QChar(0x2026))) {
    return std::nullopt;
  }
  return lines == 1 ? QStringList{QString()} : QStringList{title.left(1), QString()};
}

}  // namespace

const TimeBlockTilePainter::TitleFont& TimeBlockTilePainter::titleFontFor(
    const QPaintDevice* device) {
  const int dpi = device ? device->logicalDpiY() : 0;
  for (const std::unique_ptr<TitleFont>& f : titleFonts_) {
    if (f->dpi == dpi) return *f;
  }
  // The font of a device carries its dpi, so that the layouts and metrics made from it share
  // one resolved font instead of resolving a copy each.
  const QFont font = device ? QFont(titleFont(), device) : titleFont();
  const QFontMetricsF metrics(font, device);
  titleFonts_.push_back(std::make_unique<TitleFont>(
      TitleFont{dpi, font, metrics, (kTitleLineHeight - metrics.height()) / 2, metrics.ascent(),
                metrics.strikeOutPos()}));
  return *titleFonts_.back();
}

const QList<QGlyphRun>& TimeBlockTilePainter::shapedLine(const QString& line, const TitleFont& font,
                                                         const QPaintDevice* device) {
  const QString key = bitsKey({static_cast<double>(font.dpi)}, line);
  if (QList<QGlyphRun>* hit = lines_.object(key)) return *hit;
  auto* glyphs = new QList<QGlyphRun>;
  QTextLayout layout(line, font.font, device);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  option.setTextDirection(Qt::LeftToRight);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine shaped = layout.createLine();
  layout.endLayout();
  if (shaped.isValid()) *glyphs = baselineGlyphs(shaped);
  lines_.insert(key, glyphs);
  return *lines_.object(key);
}

TimeBlockTilePainter::TitleLayout& TimeBlockTilePainter::titleLayout(const QString& title,
                                                                     qreal width, int maxLines,
                                                                     const QPaintDevice* device) {
  const int dpi = device ? device->logicalDpiY() : 0;
  const TitleKey key{dpi, width, maxLines, title};
  if (TitleLayout* hit = titles_.object(key)) return *hit;
  auto* layout = new TitleLayout;
  const TitleFont& fonts = titleFontFor(device);
  const QFont& font = fonts.font;
  const QFontMetricsF& metrics = fonts.metrics;
  // Most tiles of a crowded week leave their title no room: those lines need no shaping.
  if (std::optional<QStringList> lines = linesInNoRoom(title, width, maxLines, metrics)) {
    layout->lines = std::move(*lines);
    if (device) {
      for (const QString& line : layout->lines) {
        layout->glyphs.push_back(shapedLine(line, fonts, device));
      }
    }
    titles_.insert(key, layout);
    return *titles_.object(key);
  }
  QTextLayout text(title, font, device);
  // A word wider than the line is broken across lines; only the last line ends in an ellipsis.
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  text.setTextOption(option);
  text.beginLayout();
  int start = 0;
  for (int line = 0; line < std::max(1, maxLines); ++line) {
    QTextLine l = text.createLine();
    if (!l.isValid()) break;
    l.setLineWidth(std::max(0.0, width));
    start = l.textStart();
    const int length = l.textLength();
    const bool last = line == std::max(1, maxLines) - 1;
    if (last && start + length < title.size()) {
      // Cut from the wrapping's own glyphs; the text is shaped again only where those cannot
      // give the same cut.
      const std::optional<QString> cut = elidedFromLayout(text, l, start, width, metrics);
      layout->lines << (cut ? *cut : metrics.elidedText(title.mid(start), Qt::ElideRight, width));
    } else {
      const QString piece = title.mid(start, length).trimmed();
      // A glyph wider than the line is cut too, so no text runs past the tile; eliding keeps a
      // text of one character whole, so that one is not measured.
      layout->lines << (piece.size() > 1 && metrics.horizontalAdvance(piece) > width
                            ? metrics.elidedText(piece, Qt::ElideRight, width)
                            : piece);
    }
  }
  text.endLayout();
  const bool plain = std::all_of(layout->lines.begin(), layout->lines.end(), drawnAsPlainRun);
  if (device && plain) {
    // Each line is shaped on its own, as text drawn line by line is; a title drawn whole on one
    // line has its glyphs from the wrapping already.
    if (layout->lines.size() == 1 && layout->lines.front() == title && text.lineCount() > 0) {
      layout->glyphs.push_back(baselineGlyphs(text.lineAt(0)));
    } else {
      for (const QString& line : layout->lines) {
        layout->glyphs.push_back(shapedLine(line, fonts, device));
      }
    }
  }
  titles_.insert(key, layout);
  return *titles_.object(key);
}

void TimeBlockTilePainter::paint(QPainter& painter, const QRectF& rect, const Tile& tile,
                                 bool isDark) {
  const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  const QSizeF size = rect.size();
  if (!(size.width() > 0) || !(size.height() > 0)) return;
  drawBackground(painter, rect, tile.color, tile.status, isDark, dpr);

  const std::optional<QColor> badge = badgeColor(tile.priorityBadge);
  const QRectF titleBox = titleRect(size, badge.has_value()).translated(rect.topLeft());
  TitleLayout& layout = titleLayout(tile.title, titleBox.width(), tile.maxLines, painter.device());
  const TitleFont& plain = titleFontFor(nullptr);
  const QFontMetricsF& metrics = plain.metrics;
  const QColor titleColour = titleColor(tile.textColor, tile.status);
  // The same pen object while the colour stays: the painter then takes it without a change.
  if (titlePen_.color() != titleColour) titlePen_ = QPen(titleColour);
  painter.setPen(titlePen_);
  qreal y = titleBox.top();
  const bool strike = tile.status == QLatin1String("canceled");
  // The glyphs are those of a left-to-right line, as text draws without a right-to-left base.
  // They carry their font; text drawn as text takes the painter's.
  const bool fromGlyphs = layout.glyphs.size() == static_cast<size_t>(layout.lines.size()) &&
                          painter.layoutDirection() != Qt::RightToLeft;
  if (!fromGlyphs) painter.setFont(plain.font);
  if (strike && layout.advances.size() != static_cast<size_t>(layout.lines.size())) {
    layout.advances.clear();
    for (const QString& line : layout.lines) {
      layout.advances.push_back(metrics.horizontalAdvance(line));
    }
  }
  for (qsizetype i = 0; i < layout.lines.size(); ++i) {
    const qreal baseline = y + plain.lead + plain.ascent;
    const QPointF origin(titleBox.left(), baseline);
    if (fromGlyphs) {
      for (const QGlyphRun& run : layout.glyphs[static_cast<size_t>(i)]) {
        painter.drawGlyphRun(origin, run);
      }
    } else {
      painter.drawText(origin, layout.lines[i]);
    }
    if (strike) {
      painter.save();
      painter.setPen(QPen(withAlpha(tile.textColor, 0.3), 1.0));
      const qreal sy = baseline - plain.strikeOut;
      painter.drawLine(QPointF(titleBox.left(), sy),
                       QPointF(titleBox.left() + layout.advances[static_cast<size_t>(i)], sy));
      painter.restore();
    }
    y += kTitleLineHeight;
  }

  if (badge) {
    const QRectF box = badgeRect(size.width(), *tile.priorityBadge).translated(rect.topLeft());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(*badge);
    painter.drawRoundedRect(box, 3, 3);
    painter.setFont(badgeFont());
    painter.setPen(Qt::white);
    painter.drawText(box, Qt::AlignCenter, *tile.priorityBadge);
    painter.restore();
  }
}

}  // namespace vt
