#include "features/weekly/presentation/weekly_grid_widget.h"

#include "core/theme/theme_scope.h"
#include "core/utils/clock.h"
#include "core/utils/planner_date_utils.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace vt {

WeeklyGridWidget::WeeklyGridWidget(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("weekly.grid"));
  setMouseTracking(true);
  QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  // The tiles' title layouts and the hour labels were shaped in the fonts before the change.
  connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, [this] {
    painter_.clear();
    prepared_.clear();
    rowsKey_.clear();
    invalidateLayer();
  });
}

WeeklyGridWidget::~WeeklyGridWidget() = default;

namespace {

bool sameLook(const ThemeData& theme, const QFont& font, const QPalette& palette,
              const ThemeData& otherTheme, const QFont& otherFont, const QPalette& otherPalette) {
  return theme == otherTheme && font == otherFont && palette == otherPalette;
}

// The time a preparation step may take before it hands the event loop back, and the blocks a
// step of the layout adds.
constexpr qint64 kPrepareSliceNs = 3'000'000;
constexpr size_t kPrepareBlocksPerStep = 250;

}  // namespace

WeeklyGridWidget::Look WeeklyGridWidget::currentLook() const {
  return Look{ThemeScope::of(this), font(), palette()};
}

bool WeeklyGridWidget::preparedFits(const Prepared& p) const {
  if (!drawnLook_) return false;
  const Look now = currentLook();
  const bool dark = now.theme.brightness == Brightness::dark;
  // Drawn in the look of the grid now, over rows of the same hours and number of days.
  return p.width == width() && p.dark == dark && p.dark == layerDark_ && p.dpr == layerDpr_ &&
         sameLook(p.look.theme, p.look.font, p.look.palette, now.theme, now.font, now.palette) &&
         sameLook(drawnLook_->theme, drawnLook_->font, drawnLook_->palette, now.theme, now.font,
                  now.palette) &&
         p.data.days.size() == data_.days.size() &&
         p.data.visibleStartHour == data_.visibleStartHour &&
         p.data.visibleEndHour == data_.visibleEndHour && p.data.compact == data_.compact &&
         p.data.korean == data_.korean;
}

void WeeklyGridWidget::prepareWeeks(const std::vector<Week>& weeks) {
  if (layer_.isNull() || !drawnLook_) return;
  std::vector<std::unique_ptr<Prepared>> kept;
  for (const Week& week : weeks) {
    if (!week.blocks || week.days.empty() || week.days == data_.days) continue;
    const auto it = std::find_if(prepared_.begin(), prepared_.end(), [&](const auto& p) {
      return p && p->data.days == week.days && preparedFits(*p);
    });
    if (it != prepared_.end()) {
      kept.push_back(std::move(*it));
      continue;
    }
    auto p = std::make_unique<Prepared>();
    p->data.blocks = week.blocks;
    p->data.days = week.days;
    p->data.visibleStartHour = data_.visibleStartHour;
    p->data.visibleEndHour = data_.visibleEndHour;
    p->data.weekTemplate = week.weekTemplate ? *week.weekTemplate : Json::object();
    p->data.compact = data_.compact;
    p->data.korean = data_.korean;
    p->look = currentLook();
    p->dark = p->look.theme.brightness == Brightness::dark;
    p->dpr = layerDpr_;
    p->width = width();
    kept.push_back(std::move(p));
  }
  prepared_ = std::move(kept);
  if (weeksToPrepare() == 0) return;
  if (!prepareTimer_) {
    prepareTimer_ = new QTimer(this);
    prepareTimer_->setInterval(0);
    connect(prepareTimer_, &QTimer::timeout, this, [this] {
      if (!prepareStep()) prepareTimer_->stop();
    });
  }
  prepareTimer_->start();
}

int WeeklyGridWidget::weeksToPrepare() const {
  return static_cast<int>(
      std::count_if(prepared_.begin(), prepared_.end(), [](const auto& p) { return !p->drawn; }));
}

bool WeeklyGridWidget::prepareStep() {
  // What no longer fits the grid (another width or look) is dropped.
  std::erase_if(prepared_, [this](const auto& p) { return !preparedFits(*p); });
  const auto it =
      std::find_if(prepared_.begin(), prepared_.end(), [](const auto& p) { return !p->drawn; });
  if (it == prepared_.end()) return false;
  Prepared& p = **it;
  if (!p.laidOut) {
    // Laid out a part of the blocks at a time: the layouter adds the next blocks (by start,
    // a day or so) to what it laid out, and the last step, over all of them, gives the layout
    // of the whole week.
    static const std::vector<PlannerTimeBlock> kNone;
    const std::vector<PlannerTimeBlock>& all = p.data.blocks ? *p.data.blocks : kNone;
    const size_t next = std::min(all.size(), p.laidOutBlocks + kPrepareBlocksPerStep);
    weekly::GridInput in = inputFor(p.data);
    std::vector<PlannerTimeBlock> part;
    if (next < all.size()) {
      part.assign(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(next));
      in.blocks = &part;
    }
    (void)p.layouter.update(in, p.layout, std::nullopt);
    p.laidOutBlocks = next;
    p.laidOut = next == all.size();
    return true;
  }
  // The picture is drawn as fillLayer draws a whole layer (rows, overlays, then the tiles in
  // order), over several turns.
  QElapsedTimer slice;
  slice.start();
  if (p.layer.isNull()) {
    const QSize pixels = (QSizeF(size()) * p.dpr).toSize();
    p.layer = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    p.layer.setDevicePixelRatio(p.dpr);
    const QImage& rows = rowsImage(p.dpr);
    QPainter lp(&p.layer);
    lp.setCompositionMode(QPainter::CompositionMode_Source);
    lp.drawImage(QPointF(0, 0), rows);
    lp.setCompositionMode(QPainter::CompositionMode_SourceOver);
    paintOverlays(lp, p.layout, p.data.korean, nullptr);
    return true;
  }
  QPainter lp(&p.layer);
  const size_t total = p.layout.tiles.size();
  while (p.nextTile < total && slice.nsecsElapsed() < kPrepareSliceNs) {
    const size_t to = std::min(total, p.nextTile + 8);
    paintTiles(lp, p.layout, p.dark, nullptr, p.nextTile, to);
    p.nextTile = to;
  }
  if (p.nextTile >= total) p.drawn = true;
  return true;
}

void WeeklyGridWidget::takePreparedWeek(const Data& next) {
  if (prepared_.empty() || dirty_ || layoutWidth_ != width() || resize_) {
    return;
  }
  const auto it = std::find_if(prepared_.begin(), prepared_.end(), [&](const auto& p) {
    return p->laidOut && p->data.days == next.days && preparedFits(*p) &&
           p->data.korean == next.korean && p->data.compact == next.compact &&
           p->data.visibleStartHour == next.visibleStartHour &&
           p->data.visibleEndHour == next.visibleEndHour;
  });
  if (it == prepared_.end()) return;
  std::unique_ptr<Prepared> taken = std::move(*it);
  // The week shown now stays prepared, with its picture when the layer holds all of it.
  auto shown = std::make_unique<Prepared>();
  shown->data = std::move(data_);
  shown->layouter = std::move(layouter_);
  shown->layout = std::move(layout_);
  shown->laidOut = true;
  shown->look = taken->look;
  shown->dark = taken->dark;
  shown->dpr = taken->dpr;
  shown->width = taken->width;
  const bool whole = drawnLook_ && layerDark_ == taken->dark &&
                     sameLook(drawnLook_->theme, drawnLook_->font, drawnLook_->palette,
                              taken->look.theme, taken->look.font, taken->look.palette) &&
                     layerValid_ == QRegion(rect());
  if (whole) {
    shown->layer = std::move(layer_);
    shown->nextTile = shown->layout.tiles.size();
    shown->drawn = true;
  }
  *it = std::move(shown);
  // Only the new week's neighbours stay prepared.
  std::erase_if(prepared_, [&next](const auto& p) {
    const DateTime& first = p->data.days.front();
    return !(first == PlannerDateUtils::localMidnightPlusDays(next.days.front(), -7)) &&
           !(first == PlannerDateUtils::localMidnightPlusDays(next.days.front(), 7));
  });

  data_ = std::move(taken->data);
  layouter_ = std::move(taken->layouter);
  layout_ = std::move(taken->layout);
  dirty_ = false;
  layoutWidth_ = width();
  drawnLook_ = taken->look;
  if (taken->drawn) {
    layer_ = std::move(taken->layer);
    layerValid_ = QRegion(rect());
  } else {
    if (whole) layer_ = QImage();
    layerValid_ = QRegion();
  }
  update();
}

void WeeklyGridWidget::setData(Data data) {
  // The same frame (days, hours, width and texts of the layer's rows): the layer keeps what is
  // drawn alike.
  if (data.days != data_.days) {
    // Another week: its own work comes first; the page asks for the weeks next to it later.
    if (prepareTimer_) prepareTimer_->stop();
    takePreparedWeek(data);
  }
  const bool sameFrame = !dirty_ && layoutWidth_ == width() && data.days == data_.days &&
                         data.visibleStartHour == data_.visibleStartHour &&
                         data.visibleEndHour == data_.visibleEndHour && data.korean == data_.korean;
  // Nothing the layout reads changed (the same shared block list; a template delivery that
  // leaves the badges alone): the layout and the layer stay as they are.
  const bool sameInput = sameFrame && data.blocks == data_.blocks &&
                         data.compact == data_.compact &&
                         data.sleepHoursByDate == data_.sleepHoursByDate &&
                         weekly::GridLayouter::sameBadges(data.weekTemplate, data_.weekTemplate);
  data_ = std::move(data);
  if (sameInput) {
    layout_.timeMarker =
        weekly::timeMarkerFor(data_.days, layout_.visibleStartSlot, layout_.visibleEndSlot,
                              layout_.dayWidth, Clock::now());
    return;
  }
  if (sameFrame) {
    replaceLayout();
  } else {
    dirty_ = true;
    invalidateLayer();
  }
  // The height follows the visible hours only: the page's layout runs again only when they change.
  if (const int height = heightForWidth(width()); minimumHeight() != height) {
    setMinimumHeight(height);
    updateGeometry();
  }
}

void WeeklyGridWidget::setResizePreview(std::optional<weekly::ResizePreview> preview) {
  resize_ = std::move(preview);
  if (!dirty_ && layoutWidth_ == width()) {
    replaceLayout();
  } else {
    dirty_ = true;
    invalidateLayer();
  }
}

void WeeklyGridWidget::setDropLayer(bool shown, std::optional<std::pair<int, int>> hover) {
  dropLayer_ = shown;
  dropHover_ = hover;
  update();
}

weekly::GridInput WeeklyGridWidget::inputFor(const Data& data) const {
  weekly::GridInput in;
  static const std::vector<PlannerTimeBlock> kNone;
  in.blocks = data.blocks ? data.blocks.get() : &kNone;
  in.days = data.days;
  in.visibleStartHour = data.visibleStartHour;
  in.visibleEndHour = data.visibleEndHour;
  in.sleepHoursByDate = &data.sleepHoursByDate;
  in.weekTemplate = &data.weekTemplate;
  in.width = width();
  in.compact = data.compact;
  in.korean = data.korean;
  in.now = Clock::now();
  return in;
}

std::optional<std::vector<QRectF>> WeeklyGridWidget::updateLayout() const {
  weekly::GridInput in = inputFor(data_);
  in.resize = resize_;
  return layouter_.update(in, layout_, TimeBlockTilePainter::glowMargin() + 1);
}

void WeeklyGridWidget::relayout() const {
  if (!dirty_ && layoutWidth_ == width()) return;
  (void)updateLayout();
  layoutWidth_ = width();
  dirty_ = false;
}

void WeeklyGridWidget::replaceLayout() {
  const auto area = updateLayout();
  if (!area) {
    invalidateLayer();
    return;
  }
  QRegion changed;
  for (const QRectF& r : *area) changed += r.toAlignedRect();
  changed &= rect();
  if (changed.isEmpty()) return;
  layerValid_ -= changed;
  update(changed);
}

void WeeklyGridWidget::invalidateLayer() {
  layerValid_ = QRegion();
  update();
}

const weekly::GridLayout& WeeklyGridWidget::layout() const {
  relayout();
  return layout_;
}

const weekly::GridTile* WeeklyGridWidget::tile(const QString& key) const {
  return layout().tile(key);
}

QSize WeeklyGridWidget::sizeHint() const { return QSize(600, heightForWidth(600)); }

int WeeklyGridWidget::heightForWidth(int) const {
  const int rows = std::max(0, data_.visibleEndHour - data_.visibleStartHour) * 4;
  return static_cast<int>(std::ceil(rows * weekly::kRowHeight));
}

WeeklyGridWidget::Hit WeeklyGridWidget::hitTest(const QPointF& point) const {
  const weekly::GridLayout& l = layout();
  Hit hit;
  if (data_.days.empty() || l.dayWidth <= 0) return hit;
  const int column = static_cast<int>(std::floor(point.x() / l.dayWidth));
  const int slot =
      l.visibleStartSlot + static_cast<int>(std::floor(point.y() / weekly::kRowHeight));
  hit.slot = slot;
  if (column >= 0 && column < static_cast<int>(data_.days.size())) {
    hit.dayIndex = column;
    hit.day = data_.days[static_cast<size_t>(column)];
  }
  // Tiles, top-most first.
  for (auto it = l.tiles.rbegin(); it != l.tiles.rend(); ++it) {
    if (!it->rect.contains(point)) continue;
    hit.tileKey = it->key;
    hit.dayIndex = it->dayIndex;
    hit.day = it->day;
    const qreal h = it->handleHeight;
    if (it->hasTopHandle && point.y() < it->rect.top() + h) {
      hit.kind = Hit::Kind::topHandle;
    } else if (it->hasBottomHandle && point.y() >= it->rect.bottom() - h) {
      hit.kind = Hit::Kind::bottomHandle;
    } else {
      hit.kind = Hit::Kind::tile;
    }
    return hit;
  }
  if (hit.dayIndex >= 0 && slot >= l.visibleStartSlot && slot < l.visibleEndSlot &&
      point.y() >= 0) {
    hit.kind = Hit::Kind::cell;
  }
  return hit;
}

void WeeklyGridWidget::paintFrame(QPainter& p, bool dark) { paintFrame(p, dark, QRegion(rect())); }

void WeeklyGridWidget::paintFrame(QPainter& p, bool dark, const QRegion& exposed) {
  relayout();
  const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
  fillLayer(exposed, dark, dpr);
  if (exposed.rectCount() > 1 && dpr == std::floor(dpr)) {
    // Under a clip of several rectangles the raster engine blends the layer span by span, and
    // hands a paint of more than about a hundred spans to the GUI thread pool and waits for it;
    // each rectangle on its own is one plain copy of the same pixels.
    p.save();
    for (const QRect& part : exposed) {
      p.setClipRect(part);
      p.drawImage(QPointF(0, 0), layer_);
    }
    p.restore();
  } else {
    p.drawImage(QPointF(0, 0), layer_);
  }
  paintOverlay(p, dark);
}

void WeeklyGridWidget::fillLayer(const QRegion& needed, bool dark, qreal dpr) {
  const ThemeData& theme = ThemeScope::of(this);
  if (!drawnLook_ || !(drawnLook_->theme == theme) || drawnLook_->font != font() ||
      drawnLook_->palette != palette()) {
    // What the painter keeps of another look is not drawn again.
    if (drawnLook_) painter_.clear();
    drawnLook_ = Look{theme, font(), palette()};
    rowsKey_.clear();
    layerValid_ = QRegion();
  }
  const QSize pixels = (QSizeF(size()) * dpr).toSize();
  if (layerDark_ != dark || layer_.size() != pixels || layer_.devicePixelRatio() != dpr) {
    layer_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    layer_.setDevicePixelRatio(dpr);
    layerValid_ = QRegion();
    layerDark_ = dark;
    layerDpr_ = dpr;
  }
  const QRegion missing = needed.intersected(rect()).subtracted(layerValid_);
  if (missing.isEmpty()) return;
  // Drawing under a clip blends the edges of antialiased shapes a little differently, so a part
  // is drawn unclipped: the whole layer at once, or what reaches the missing part into a
  // scratch image of the layer's size, from which only that part is copied. At a fractional
  // scale a part's edges fall inside device pixels: the whole layer then.
  const QImage& rows = rowsImage(dpr);
  if (missing == QRegion(rect()) || dpr != std::floor(dpr)) {
    QPainter lp(&layer_);
    lp.setCompositionMode(QPainter::CompositionMode_Source);
    lp.drawImage(QPointF(0, 0), rows);
    lp.setCompositionMode(QPainter::CompositionMode_SourceOver);
    paintContent(lp, dark);
    layerValid_ = QRegion(rect());
    // The scratch of later partial repaints is made with the whole layer, not at the first edit.
    if (dpr == std::floor(dpr)) (void)scratchFor(QSize(1, 1), dpr);
    return;
  }
  // The scratch covers the missing part's bounds only (the grid moved by whole pixels onto it)
  // and is kept for the next part, so a repaint neither allocates nor faults in a layer's worth
  // of memory.
  const QRect bounds = missing.boundingRect();
  QImage& scratch = scratchFor(bounds.size(), dpr);
  {
    QPainter sp(&scratch);
    sp.translate(-bounds.topLeft());
    sp.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& part : missing) {
      sp.drawImage(part, rows, QRect(part.topLeft() * dpr, part.size() * dpr));
    }
    sp.setCompositionMode(QPainter::CompositionMode_SourceOver);
    paintContent(sp, dark, &missing);
  }
  QPainter lp(&layer_);
  lp.setCompositionMode(QPainter::CompositionMode_Source);
  for (const QRect& part : missing) {
    lp.drawImage(part, scratch,
                 QRect((part.topLeft() - bounds.topLeft()) * dpr, part.size() * dpr));
  }
  layerValid_ += missing;
}

QImage& WeeklyGridWidget::scratchFor(const QSize& size, qreal dpr) {
  const QSize pixels = (QSizeF(size) * dpr).toSize();
  const bool sameScale = !scratch_.isNull() && scratch_.devicePixelRatio() == dpr;
  if (!sameScale || scratch_.width() < pixels.width() || scratch_.height() < pixels.height()) {
    // At least a day's column of the whole grid with the tiles' glow on both sides: the strip
    // a drop or an edit repaints fits.
    const qreal days = std::max<qreal>(1, static_cast<qreal>(data_.days.size()));
    const qreal reach = 2 * (TimeBlockTilePainter::glowMargin() + 2);
    const QSize column = (QSizeF(width() / days + reach, height()) * dpr).toSize();
    QSize made = pixels.expandedTo(column);
    if (sameScale) made = made.expandedTo(scratch_.size());
    scratch_ = QImage(made, QImage::Format_ARGB32_Premultiplied);
    scratch_.setDevicePixelRatio(dpr);
    // Written once now, so its pages are resident before a repaint draws into them.
    scratch_.fill(Qt::transparent);
  }
  return scratch_;
}

const QImage& WeeklyGridWidget::rowsImage(qreal dpr) {
  const weekly::GridLayout& l = layout();
  const QSize pixels = (QSizeF(size()) * dpr).toSize();
  const QString key = QStringLiteral("%1x%2@%3:%4:%5-%6:%7")
                          .arg(pixels.width())
                          .arg(pixels.height())
                          .arg(dpr)
                          .arg(layerDark_ ? 1 : 0)
                          .arg(l.visibleStartSlot)
                          .arg(l.visibleEndSlot)
                          .arg(data_.days.size());
  if (key != rowsKey_) {
    rows_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
    rows_.setDevicePixelRatio(dpr);
    rows_.fill(Qt::transparent);
    QPainter rp(&rows_);
    paintRows(rp);
    rowsKey_ = key;
  }
  return rows_;
}

void WeeklyGridWidget::paintRows(QPainter& p) {
  const weekly::GridLayout& l = layout();
  const AppSemanticColors& c = semanticColors(this);
  const int vs = l.visibleStartSlot;
  const int ve = l.visibleEndSlot;
  const qreal dw = l.dayWidth;
  const int days = static_cast<int>(data_.days.size());
  const qreal w = dw * days;

  // Rows: fills, then borders and labels.
  for (int s = vs; s < ve; ++s) {
    const qreal y = (s - vs) * weekly::kRowHeight;
    const weekly::RowFill fill = weekly::rowFill(s);
    const QColor colour = fill == weekly::RowFill::band  ? c.surfaceAlt
                          : fill == weekly::RowFill::odd ? c.backgroundBase
                                                         : c.insetSurface;
    p.fillRect(QRectF(0, y, w, weekly::kRowHeight), colour);
  }
  p.setRenderHint(QPainter::Antialiasing, false);
  for (int s = vs; s < ve; ++s) {
    const qreal y = (s - vs) * weekly::kRowHeight;
    p.setPen(s % 2 ? QPen(c.borderSubtle, 0.5) : QPen(c.borderStrong, 0.8));
    p.drawLine(QPointF(0, y), QPointF(w, y));
  }
  p.setPen(QPen(c.borderSubtle, 1));
  for (int i = 0; i <= days; ++i) p.drawLine(QPointF(i * dw, 0), QPointF(i * dw, l.height));
  QFont label = font();
  label.setPixelSize(8);
  p.setFont(label);
  p.setPen(c.textSecondary);
  for (int s = vs; s < ve; s += 1) {
    const QString text = weekly::timeLabel(s);
    if (text.isEmpty()) continue;
    const qreal y = (s - vs) * weekly::kRowHeight;
    for (int i = 0; i < days; ++i) {
      p.drawText(QRectF(i * dw + 2, y, 16, weekly::kRowHeight), Qt::AlignLeft | Qt::AlignTop, text);
    }
  }
}

void WeeklyGridWidget::paintContent(QPainter& p, bool dark, const QRegion* area) {
  const weekly::GridLayout& l = layout();
  paintOverlays(p, l, data_.korean, area);
  paintTiles(p, l, dark, area, 0, l.tiles.size());
}

void WeeklyGridWidget::paintOverlays(QPainter& p, const weekly::GridLayout& l, bool korean,
                                     const QRegion* area) {
  const AppSemanticColors& c = semanticColors(this);
  p.setRenderHint(QPainter::Antialiasing, true);
  QFont overlayFont = font();
  overlayFont.setPixelSize(9);
  overlayFont.setWeight(QFont::DemiBold);
  const QString sleepText = korean ? QStringLiteral("수면") : QStringLiteral("Sleep");
  for (const weekly::GridOverlay& o : l.overlays) {
    if (area && !area->intersects(o.rect.adjusted(-2, -2, 2, 2).toAlignedRect())) continue;
    QColor fill = c.sleepAccent;
    fill.setAlphaF(0.35f);
    p.setPen(QPen(c.sleepAccent, 0.5));
    p.setBrush(fill);
    p.drawRoundedRect(o.rect, 5, 5);
    p.setFont(overlayFont);
    p.setPen(c.sleepText);
    p.drawText(o.rect.adjusted(7, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, sleepText);
  }
}

void WeeklyGridWidget::paintTiles(QPainter& p, const weekly::GridLayout& l, bool dark,
                                  const QRegion* area, size_t from, size_t to) {
  const AppSemanticColors& c = semanticColors(this);
  const qreal reach = TimeBlockTilePainter::glowMargin() + 1;
  p.setRenderHint(QPainter::Antialiasing, true);
  for (size_t i = from; i < to; ++i) {
    const weekly::GridTile& t = l.tiles[i];
    if (area && !area->intersects(t.rect.adjusted(-reach, -reach, reach, reach).toAlignedRect())) {
      continue;
    }
    ++layerTilePaints_;
    const TimeBlockTilePainter::Tile tile{t.color,     t.block.status, t.title,
                                          c.blockText, t.maxLines,     t.badge};
    painter_.paint(p, t.rect, tile, dark);
  }
}

void WeeklyGridWidget::paintOverlay(QPainter& p, bool dark) {
  const weekly::GridLayout& l = layout();
  const int vs = l.visibleStartSlot;
  const qreal dw = l.dayWidth;
  p.setRenderHint(QPainter::Antialiasing, true);
  // The current-time marker, at the time of this paint.
  if (const auto marker =
          weekly::timeMarkerFor(data_.days, vs, l.visibleEndSlot, dw, Clock::now())) {
    const QRectF m = *marker;
    const QColor colour = dark ? QColor(Qt::white) : QColor(0xF4, 0x3F, 0x5E);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(m.left(), m.top() + 1, 11, 11));
    p.fillRect(QRectF(m.left() + 11, m.center().y() - 1, m.width() - 11, 2), colour);
  }

  // The drop layer.
  if (dropLayer_ && dropHover_) {
    const auto [day, slot] = *dropHover_;
    p.fillRect(QRectF(day * dw, (slot - vs) * weekly::kRowHeight, dw, weekly::kRowHeight),
               QColor::fromRgba(0x663B82F6));
  }
}

void WeeklyGridWidget::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  paintFrame(p, ThemeScope::of(this).brightness == Brightness::dark, event->region());
}

void WeeklyGridWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  dirty_ = true;
  layerValid_ = QRegion();
  scratch_ = QImage();
  prepared_.clear();
}

void WeeklyGridWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The next paint compares the look with the one the layer was drawn in (fillLayer): moving
  // the grid into a new parent of the same look keeps what is drawn.
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
    // The weeks prepared in another look are of no use any more.
    const Look now = currentLook();
    std::erase_if(prepared_, [&now](const auto& p) {
      return !sameLook(p->look.theme, p->look.font, p->look.palette, now.theme, now.font,
                       now.palette);
    });
    update();
  }
}

void WeeklyGridWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
  press_ = hitTest(event->position());
  pressPos_ = event->position();
  dragging_ = false;
  emit pressed(*press_, event->position(), event->modifiers());
}

void WeeklyGridWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!press_) {
    // Both handles show the vertical-resize pointer.
    const Hit hover = hitTest(event->position());
    const bool handle = hover.kind == Hit::Kind::topHandle || hover.kind == Hit::Kind::bottomHandle;
    if (handle) {
      setCursor(Qt::SizeVerCursor);
    } else {
      unsetCursor();
    }
    return QWidget::mouseMoveEvent(event);
  }
  if ((event->position() - pressPos_).manhattanLength() > 4) dragging_ = true;
  emit moved(event->position());
}

void WeeklyGridWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !press_) return QWidget::mouseReleaseEvent(event);
  const Hit start = *press_;
  press_.reset();
  const Hit end = hitTest(event->position());
  emit released(end, event->position());
  if (dragging_) return;
  if (start.kind == Hit::Kind::cell && end.kind == Hit::Kind::cell &&
      start.dayIndex == end.dayIndex && start.slot == end.slot) {
    emit emptySlotClicked(start.day, start.slot);
    return;
  }
  // A tap anywhere on a tile, its handles included, opens it: on a short tile the handles take
  // much of its height.
  const auto onTile = [](const Hit& h) {
    return h.kind == Hit::Kind::tile || h.kind == Hit::Kind::topHandle ||
           h.kind == Hit::Kind::bottomHandle;
  };
  if (onTile(start) && onTile(end) && start.tileKey == end.tileKey) {
    const weekly::GridTile* t = tile(start.tileKey);
    if (!t) return;
    if (t->managedSleep) {
      emit sleepTileClicked(PlannerDateUtils::toLocalCalendarDate(t->block.startAt));
    } else {
      emit tileClicked(start.tileKey);
    }
  }
}

}  // namespace vt
