/*
 * Lays out, paints and handles the mouse for a day's grid of slots. refresh() turns the
 * controller's data and any running resize into tiles, and both painting and hit testing read
 * those tiles, so it has to run after the controller changes. Painting puts a kept picture of the
 * still content down first and draws the drag ghost, current-time line and empty-day hint over it.
 * A mouse press records what was hit, moves turn it into a drag or a resize, and the release
 * clears that state before it emits a signal.
 */
#include "features/daily/presentation/daily_time_grid.h"

#include "core/theme/theme_scope.h"
#include "core/utils/clock.h"
#include "features/daily/application/daily_page_controller.h"
#include "features/daily/domain/daily_rules.h"
#include "features/daily/presentation/kept_tile_painter.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace vt {

using namespace daily;

namespace {

// Both ends of each range are inclusive. These slots get the alternate row colour in place of the
// even and odd stripes.
bool bandSlot(int slot) {
  return (slot >= 16 && slot <= 31) || (slot >= 48 && slot <= 51) || (slot >= 68 && slot <= 95);
}

QColor alpha(QColor c, double a) {
  c.setAlphaF(static_cast<float>(a));
  return c;
}

// Compares fields that are not painted too, such as the notes: tiles carry copies of their blocks
// and the signals hand those copies out, so a field ignored here could reach a receiver with an
// old value.
bool sameBlock(const PlannerTimeBlock& a, const PlannerTimeBlock& b) {
  return a.blockId == b.blockId && a.title == b.title && a.category == b.category &&
         a.priority == b.priority && a.startAt == b.startAt && a.endAt == b.endAt &&
         a.status == b.status && a.notes == b.notes && a.externalEventId == b.externalEventId &&
         a.syncHash == b.syncHash;
}

// Two absent previews are equal; one absent and one present differ, which makes both the start and
// the end of a resize cause a new layout.
bool sameResize(const std::optional<ResizePreview>& a, const std::optional<ResizePreview>& b) {
  if (!a || !b) return !a && !b;
  return a->blockId == b->blockId && a->startSlot == b->startSlot && a->slotCount == b->slotCount;
}

// The order counts as well. The sizes are compared first because this form of std::equal reads as
// many elements from `b` as `a` has.
bool sameBlocks(const TimeBlockList& a, const TimeBlockList& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), sameBlock);
}

// The slot rows from `start` to `end` (those `shown`), each with its top line, and the side
// borders of a grid `width` wide and `height` high.
void drawRows(QPainter& p, const AppSemanticColors& c, int start, int end, double width,
              double height, const std::function<bool(int)>& shown) {
  for (int slot = start; slot < end; ++slot) {
    if (!shown(slot)) continue;
    // Rows are placed relative to `start`: with a start of 24, slot 26 begins two row heights
    // down.
    const QRectF row(0, (slot - start) * kSlotHeight, width, kSlotHeight);
    p.fillRect(row,
               bandSlot(slot) ? c.surfaceAlt : (slot % 2 == 0 ? c.insetSurface : c.backgroundBase));
    p.setPen(QPen(slot % 2 == 0 ? c.borderStrong : c.borderSubtle, slot % 2 == 0 ? 0.8 : 0.5));
    p.drawLine(row.topLeft(), row.topRight());
  }
  p.setPen(QPen(c.borderSubtle, 1));
  // Half a pixel inward, so the 1 pixel pen covers exactly the outermost column instead of being
  // half cut off.
  p.drawLine(QPointF(0.5, 0), QPointF(0.5, height));
  p.drawLine(QPointF(width - 0.5, 0), QPointF(width - 0.5, height));
}

// The rows and borders of a grid as one image. Only opaque rows at a whole pixel ratio are kept
// (then the image holds exactly what painting them over the page gives).
struct RowsImage {
  QImage image;
  QSize size;
  int start = 0;
  int end = 0;
  AppSemanticColors colours;

  [[nodiscard]] static bool keepable(const AppSemanticColors& c, qreal dpr) {
    return c.surfaceAlt.alpha() == 255 && c.insetSurface.alpha() == 255 &&
           c.backgroundBase.alpha() == 255 && dpr == std::floor(dpr);
  }
  [[nodiscard]] bool shows(const AppSemanticColors& c, int from, int to, QSize logical,
                           qreal dpr) const {
    // Everything that drawRows depends on must be compared here, or an image with old content
    // would be taken for a match.
    return size == logical && start == from && end == to && image.devicePixelRatio() == dpr &&
           colours == c;
  }
};

// The rows images of the last grids painted, shared by every daily grid of the process: a page
// paints its rows in the default visible hours first and in the user's once the settings are
// in, so a few sizes are kept, the least recently used going first.
class KeptRows {
 public:
  static constexpr std::size_t kKept = 4;

  // The returned reference points into the list, so it holds only until the next call of of() or
  // clear(); draw from it at once.
  const QImage& of(const AppSemanticColors& c, int from, int to, QSize logical, qreal dpr) {
    const auto hit = std::find_if(images_.begin(), images_.end(), [&](const RowsImage& r) {
      return r.shows(c, from, to, logical, dpr);
    });
    if (hit != images_.end()) {
      // Moves the hit to the front and shifts the ones before it back by one: A, B, C with a hit
      // on C becomes C, A, B. The order of the list is thus the order of last use.
      std::rotate(images_.begin(), hit, hit + 1);
      return images_.front().image;
    }
    RowsImage r;
    // The image is made in device pixels and then given the ratio, so drawing into it uses logical
    // coordinates: 240 by 960 at ratio 2 becomes 480 by 1920 pixels.
    r.image = QImage(logical * dpr, QImage::Format_ARGB32_Premultiplied);
    r.image.setDevicePixelRatio(dpr);
    // A new QImage holds undefined pixels until it is filled.
    r.image.fill(Qt::transparent);
    {
      // The inner scope ends this painter before the image is moved into the list; a painter must
      // not be active on an image that moves away. All rows are drawn, not just the exposed ones,
      // since later paints reuse the image.
      QPainter p(&r.image);
      drawRows(p, c, from, to, logical.width(), logical.height(), [](int) { return true; });
    }
    r.size = logical;
    r.start = from;
    r.end = to;
    r.colours = c;
    // The last entry is the least recently used one. Removing it before the insert keeps the list
    // at kKept images at most.
    if (images_.size() == kKept) images_.pop_back();
    images_.insert(images_.begin(), std::move(r));
    return images_.front().image;
  }
  void clear() { images_.clear(); }

 private:
  std::vector<RowsImage> images_;  // the most recently used first
};

// One instance for the process, made at first use. Access is not locked, so it belongs to the UI
// thread.
KeptRows& keptRows() {
  static KeptRows rows;
  return rows;
}

// The format of the image `p` paints into (a widget's backing store, an image or a pixmap), when
// it is one that a kept picture may take.
std::optional<QImage::Format> targetFormat(QPainter& p) {
  // Asks the paint engine for its device because p.device() would be the widget itself, which has
  // no pixel format.
  const QPaintDevice* device = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
  if (!device) return std::nullopt;
  QImage::Format format = QImage::Format_Invalid;
  if (device->devType() == QInternal::Image) {
    format = static_cast<const QImage*>(device)->format();
  } else if (device->devType() == QInternal::Pixmap) {
    format = static_cast<const QPixmap*>(device)->hasAlphaChannel()
                 ? QImage::Format_ARGB32_Premultiplied
                 : QImage::Format_RGB32;
  }
  if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
      format == QImage::Format_ARGB32_Premultiplied)
    return format;
  // Without a format the caller skips the kept picture and paints directly.
  return std::nullopt;
}

}  // namespace

// The controller is held by reference and must outlive the grid. Mouse tracking delivers moves
// without a pressed button, which the resize cursor over the handles needs; click focus lets a
// press bring the keyboard here, so that Escape can cancel the gesture.
DailyTimeGrid::DailyTimeGrid(DailyPageController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
  setObjectName(QStringLiteral("daily.grid"));
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  refresh();
}

QSize DailyTimeGrid::sizeHint() const {
  return {240, static_cast<int>((controller_.visibleEndSlot() - controller_.visibleStartSlot()) *
                                kSlotHeight)};
}

QSize DailyTimeGrid::minimumSizeHint() const { return {120, sizeHint().height()}; }

void DailyTimeGrid::refresh() {
  // Most state changes of the page (cycle, sleep, settings already applied) leave the tiles as
  // they are: lay out again only when an input differs, and split the blocks into the day's
  // segments again only when the blocks, the date or the resize preview differ (not for a new
  // width, template or visible hours). The controller's inputs are compared with the kept ones
  // before anything is copied.
  std::optional<ResizePreview> resize;
  // The preview takes part in the layout, so tiles follow the handle during a resize while the
  // controller's blocks stay unchanged.
  if (resize_) resize = resize_->preview();
  const bool sameSegments = laidOut_ && laidOut_->selectedDate == controller_.selectedDate() &&
                            sameResize(laidOut_->resize, resize) &&
                            sameBlocks(laidOut_->blocks, controller_.blocks());
  const bool sameTemplate = laidOut_ && laidOut_->tmpl == controller_.weeklyTemplate();
  // When nothing has been laid out yet, sameSegments is false and the test stops there, so
  // laidOut_ is not dereferenced while empty.
  if (!sameSegments || !sameTemplate ||
      laidOut_->visibleStartSlot != controller_.visibleStartSlot() ||
      laidOut_->visibleEndSlot != controller_.visibleEndSlot() || laidOut_->width != width()) {
    GridInputs in;
    if (sameSegments) {
      // Unchanged lists are moved out of the old inputs, not copied. This leaves laidOut_ partly
      // emptied until it is replaced below, so nothing in between may compare against it.
      in.blocks = std::move(laidOut_->blocks);
    } else {
      in.blocks = controller_.blocks();
    }
    in.selectedDate = controller_.selectedDate();
    in.visibleStartSlot = controller_.visibleStartSlot();
    in.visibleEndSlot = controller_.visibleEndSlot();
    in.width = width();
    if (sameTemplate) {
      in.tmpl = std::move(laidOut_->tmpl);
    } else {
      in.tmpl = controller_.weeklyTemplate();
    }
    in.resize = std::move(resize);
    if (!sameSegments) segments_ = daySegments(in);
    // Tiles are placed from the segments, which therefore have to be up to date first. This
    // replaces tiles_, and pointers from tileAt() or tileById() become invalid.
    tiles_ = placeTiles(segments_, in);
    laidOut_ = std::move(in);
  }
  const int height = sizeHint().height();
  // Setting a fixed height can trigger a resize event, which calls refresh() again; doing so only
  // on a difference lets that settle.
  if (minimumHeight() != height || maximumHeight() != height) setFixedHeight(height);
  // Runs even when the layout was kept, because sleep hours, language and other painted state are
  // not among the layout inputs.
  update();
}

void DailyTimeGrid::dropKeptPictures() {
  KeptGridPicture::drop();
  KeptTilePainter::drop();
  keptRows().clear();
}

int DailyTimeGrid::pictureDraws() { return KeptGridPicture::draws(); }

const GridTile* DailyTimeGrid::tileAt(const QPointF& point) const {
  // Searches from the back because later tiles are drawn over earlier ones, so the tile found is
  // the one the user sees.
  for (auto it = tiles_.rbegin(); it != tiles_.rend(); ++it) {
    if (it->rect.contains(point)) return &*it;
  }
  return nullptr;
}

const GridTile* DailyTimeGrid::tileById(const QString& id) const {
  for (const GridTile& t : tiles_) {
    if (t.id == id) return &t;
  }
  return nullptr;
}

int DailyTimeGrid::slotAt(double y) const {
  // Floor, unlike a plain cast, rounds negative heights down too. The clamp then puts points above
  // or below the grid on the first or last row, which requires at least one visible row. With a
  // start of 24, a point 2.5 rows down gives slot 26.
  const int slot = controller_.visibleStartSlot() + static_cast<int>(std::floor(y / kSlotHeight));
  return std::clamp(slot, controller_.visibleStartSlot(), controller_.visibleEndSlot() - 1);
}

// Unlike slotAt(), this rejects points outside the rows instead of clamping, so that a block let
// go beside the grid is not moved to an edge row.
std::optional<int> DailyTimeGrid::dropSlotAt(const QPointF& point) const {
  if (point.x() < 0 || point.x() >= width() || point.y() < 0) return std::nullopt;
  const int slot =
      controller_.visibleStartSlot() + static_cast<int>(std::floor(point.y() / kSlotHeight));
  if (slot >= controller_.visibleEndSlot()) return std::nullopt;
  return slot;
}

double DailyTimeGrid::rowTop(int slot) const {
  return (slot - controller_.visibleStartSlot()) * kSlotHeight;
}

bool DailyTimeGrid::copyModifier(Qt::KeyboardModifiers modifiers) {
  return modifiers & (Qt::AltModifier | Qt::MetaModifier);
}

std::vector<KeptGridPicture::TileLook> DailyTimeGrid::tileLooks() const {
  const bool korean = controller_.korean();
  std::vector<KeptGridPicture::TileLook> looks;
  looks.reserve(tiles_.size());
  for (const GridTile& tile : tiles_) {
    // Sleep tiles, managed or legacy, show a translated word in place of the title stored in the
    // block.
    looks.push_back({tile.rect, categoryColor(tile.block.category), tile.block.status,
                     tile.managed || tile.legacy
                         ? (korean ? QStringLiteral("수면") : QStringLiteral("Sleep"))
                         : tile.block.title,
                     tile.maxLines, tile.badge});
  }
  return looks;
}

void DailyTimeGrid::paintStill(QPainter& p, const QRectF& exposed,
                               const std::vector<SleepBox>& sleep,
                               const std::vector<KeptGridPicture::TileLook>& looks) {
  const ThemeData& theme = ThemeScope::of(this);
  const AppSemanticColors& c = theme.colors();
  const bool dark = theme.brightness == Brightness::dark;
  const int vs = controller_.visibleStartSlot();
  const int ve = controller_.visibleEndSlot();
  const double w = width();
  // A row counts as shown when any part of it overlaps the exposed area; merely touching its edge
  // is not enough.
  const auto rowShown = [&](int slot) {
    return rowTop(slot) < exposed.bottom() && rowTop(slot) + kSlotHeight > exposed.top();
  };

  const qreal dpr = p.device()->devicePixelRatioF();
  // The kept rows are drawn as one whole image. Where they can't be kept, just the exposed rows
  // are drawn one by one.
  if (RowsImage::keepable(c, dpr)) {
    p.drawImage(QPointF(0, 0), keptRows().of(c, vs, ve, size(), dpr));
  } else {
    drawRows(p, c, vs, ve, w, height(), rowShown);
  }

  QFont small = font();
  small.setPixelSize(10);
  p.setFont(small);
  p.setPen(c.textSecondary);
  for (int slot = vs; slot < ve; ++slot) {
    if (!rowShown(slot)) continue;
    const QString label = hourLabel(slot);
    if (!label.isEmpty())
      p.drawText(QRectF(2, rowTop(slot), 58, 14), Qt::AlignLeft | Qt::AlignTop, label);
  }

  p.setRenderHint(QPainter::Antialiasing);
  for (const SleepBox& box : sleep) {
    // `to` is exclusive: a box from slot 88 to 96 covers eight rows.
    const QRectF r(kTileLeft, rowTop(box.from), w - kTileLeft - kTileRightInset,
                   (box.to - box.from) * kSlotHeight);
    p.setPen(QPen(c.sleepAccent, 0.8));
    p.setBrush(alpha(c.sleepAccent, 0.35));
    p.drawRoundedRect(r, 4, 4);
    p.setPen(c.sleepText);
    p.drawText(r.adjusted(8, 1, -4, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Sleep"));
  }

  TimeBlockTilePainter& tilePainter = KeptTilePainter::forTheme(dark);
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    const GridTile& tile = tiles_[i];
    if (!tile.rect.intersects(exposed)) continue;
    // A dragged tile leaves a dashed outline at its old place. It is matched by id because
    // pressTile_ is a copy, not an element of tiles_.
    if (dragging_ && pressTile_ && pressTile_->id == tile.id) {
      p.setPen(QPen(categoryColor(tile.block.category), 1, Qt::DashLine));
      p.setBrush(Qt::NoBrush);
      p.drawRoundedRect(tile.rect.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
      continue;
    }
    // Looks and tiles share their index, so both must come from the same layout.
    const KeptGridPicture::TileLook& look = looks[i];
    TimeBlockTilePainter::Tile shown{look.color,  look.status,   look.title,
                                     c.blockText, look.maxLines, std::nullopt};
    if (!look.badge.isEmpty()) shown.priorityBadge = look.badge;
    tilePainter.paint(p, tile.rect, shown, dark);
  }
}

void DailyTimeGrid::paintEvent(QPaintEvent* event) {
  const ThemeData& theme = ThemeScope::of(this);
  const AppSemanticColors& c = theme.colors();
  const bool dark = theme.brightness == Brightness::dark;
  const bool korean = controller_.korean();
  const int vs = controller_.visibleStartSlot();
  const int ve = controller_.visibleEndSlot();
  const double w = width();
  QPainter p(this);
  std::vector<SleepBox> sleep =
      sleepBoxes(controller_.dayBlocks(), controller_.sleepHoursToday(),
                 controller_.sleepHoursTomorrow(), controller_.tomorrowFirstBlockStart(), vs, ve);
  std::vector<KeptGridPicture::TileLook> looks = tileLooks();
  const qreal dpr = devicePixelRatioF();
  const std::optional<QImage::Format> format = targetFormat(p);
  // The key says nothing about a drag, so a picture made during one would keep the dashed outline
  // and be shown again afterwards. Dragging therefore paints directly.
  if (!dragging_ && format && RowsImage::keepable(c, dpr)) {
    // Opaque rows: the picture holds exactly what painting over the page gives.
    KeptGridPicture::Key key{size(),
                             dpr,
                             *format,
                             p.device()->logicalDpiX(),
                             p.device()->logicalDpiY(),
                             c,
                             dark,
                             font(),
                             QGuiApplication::font(),
                             vs,
                             ve,
                             std::move(sleep),
                             std::move(looks)};
    // The sleep boxes and looks have been moved into the key, so the callback reads them back from
    // `drawn`. It paints the whole rect() and not the event's area, since the picture serves later
    // paints of other areas.
    const QImage& picture = KeptGridPicture::of(
        std::move(key), [this](QPainter& still, const KeptGridPicture::Key& drawn) {
          paintStill(still, rect(), drawn.sleepBoxes, drawn.tiles);
        });
    p.drawImage(QPointF(0, 0), picture);
  } else {
    // Only what the exposed area shows is drawn: in a scroll area that is a few hours of a day
    // that can hold hundreds of tiles. A tile's glow reaches kCullMargin beyond its rectangle.
    constexpr double kCullMargin = 32;
    paintStill(p, QRectF(event->rect()).adjusted(0, -kCullMargin, 0, kCullMargin), sleep, looks);
  }
  // Needed again here: with a kept picture, paintStill() set this on another painter or did not
  // run at all.
  p.setRenderHint(QPainter::Antialiasing);

  if (dragging_ && pressTile_) {
    // The row where the block will land; none outside the rows.
    if (const auto slot = dropSlotAt(dragPoint_))
      p.fillRect(QRectF(0, rowTop(*slot), w, kSlotHeight), QColor::fromRgba(0x663B82F6));
    const QColor colour = categoryColor(pressTile_->block.category);
    // Where inside the tile it was grabbed. Keeping this offset stops the ghost from jumping to
    // the pointer: a tile at (40, 100) pressed at (50, 110) gives (10, 10), and with the pointer
    // at (60, 210) the ghost sits at (50, 200).
    const QPointF grab = pressPoint_ - pressTile_->rect.topLeft();
    const QRectF ghost(dragPoint_.x() - grab.x(), dragPoint_.y() - grab.y(), w - 30,
                       pressTile_->rect.height());
    p.setPen(QPen(alpha(colour, 0.8), 1));
    p.setBrush(alpha(colour, 0.22));
    p.drawRoundedRect(ghost, 4, 4);
    QFont bold = font();
    bold.setPixelSize(11);
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(c.blockText);
    // The title is elided to twice the text width because it wraps over two lines: a ghost 212
    // wide allows 400 pixels of text.
    p.drawText(ghost.adjusted(8, 2, -4, -2), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
               QFontMetrics(bold).elidedText(pressTile_->block.title, Qt::ElideRight,
                                             int(2 * (ghost.width() - 12))));
  }

  if (const auto position = currentTimePosition(controller_.selectedDate(), Clock::now(), vs, ve)) {
    const double top = (*position - vs) * kSlotHeight - 6;
    const QColor colour = dark ? QColor(Qt::white) : QColor::fromRgba(0xFFF43F5E);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QRectF(0, top + 1, 11, 11));
    p.fillRect(QRectF(11, top + 5.5, w - 11, 2), colour);
  }

  if (controller_.dayBlocks().empty()) {
    QFont hint = font();
    hint.setPixelSize(11);
    p.setFont(hint);
    p.setPen(c.textSecondary);
    p.drawText(
        QRectF(14, 10, std::max(0.0, w - 28), 40), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
        korean ? QStringLiteral("빈 스케줄입니다. 시간 칸을 클릭해서 15분 블록을 추가하세요.")
               : QStringLiteral("Empty schedule. Click a time slot to add a 15-min block."));
  }
}

void DailyTimeGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QWidget::mousePressEvent(event);
    return;
  }
  // Must come before the hit test: ending a resize lays the tiles out again, which would
  // invalidate the pointer from tileAt().
  cancelGestures();
  pressPoint_ = event->position();
  pressSlot_ = slotAt(pressPoint_.y());
  const GridTile* tile = tileAt(pressPoint_);
  if (!tile) {
    press_ = Press::row;
    return;
  }
  // Kept as a copy, since a refresh during the gesture replaces the tiles.
  pressTile_ = *tile;
  if (tile->topHandleRect().contains(pressPoint_) ||
      tile->bottomHandleRect().contains(pressPoint_)) {
    // Where the two handles overlap, the top one wins.
    const bool fromTop = tile->topHandleRect().contains(pressPoint_);
    press_ = fromTop ? Press::topHandle : Press::bottomHandle;
    resizeTile_ = *tile;
    // Measured in global coordinates, which don't shift when the grid itself moves on the screen,
    // as in a scroll area.
    resize_.emplace(tile->block, fromTop, tile->segment, event->globalPosition().y(),
                    controller_.visibleStartSlot(), controller_.visibleEndSlot());
    // Replaces tiles_, so `tile` must not be used after this call.
    refresh();
    return;
  }
  press_ = Press::tile;
}

void DailyTimeGrid::mouseMoveEvent(QMouseEvent* event) {
  if (resize_) {
    // Lays out again only when the session's update returns true, not for every mouse move.
    if (resize_->update(event->globalPosition().y())) refresh();
    return;
  }
  const GridTile* hover = tileAt(event->position());
  if (hover && (hover->topHandleRect().contains(event->position()) ||
                hover->bottomHandleRect().contains(event->position()))) {
    setCursor(Qt::SizeVerCursor);
  } else {
    unsetCursor();
  }
  if (press_ != Press::tile || !pressTile_) return;
  if (!dragging_) {
    // A tile that can't be dragged, or a pointer still within the start distance, leaves the press
    // a tap.
    if (!pressTile_->draggable ||
        (event->position() - pressPoint_).manhattanLength() < QApplication::startDragDistance())
      return;
    dragging_ = true;
    dragCopy_ = copyModifier(event->modifiers());
  }
  dragPoint_ = event->position();
  update();
}

void DailyTimeGrid::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const Press press = press_;
  press_ = Press::none;
  if (resize_) {
    // Session and block are copied out first, because both members are cleared before the signal
    // goes out. The refresh without resize_ then removes the preview from the tiles.
    const daily::ResizeSession session = *resize_;
    const PlannerTimeBlock block = resizeTile_->block;
    resize_.reset();
    resizeTile_.reset();
    refresh();
    // A tap on a handle opens the block like a tap on its body: on a short tile the handles take
    // much of its height.
    if ((event->position() - pressPoint_).manhattanLength() < QApplication::startDragDistance()) {
      tapped(block, pressTile_ && pressTile_->managed);
      return;
    }
    pressTile_.reset();
    emit resizeFinished(block, session);
    return;
  }
  if (dragging_) {
    const PlannerTimeBlock block = pressTile_->block;
    // Holding the modifier at either end is enough: releasing it during the drag still copies, and
    // so does pressing it just before the drop.
    const bool copy = dragCopy_ || copyModifier(event->modifiers());
    // Only a drop on a row of the grid places the block; elsewhere it stays where it was.
    const auto slot = dropSlotAt(event->position());
    // The gesture is over before the signal is sent, so a receiver that refreshes the grid or
    // opens a dialog finds it idle.
    dragging_ = false;
    dragCopy_ = false;
    pressTile_.reset();
    update();
    if (slot) emit dropRequested(block, copy, *slot);
    return;
  }
  if (press == Press::tile && pressTile_) {
    // A copy is needed: tapped() takes the block by reference and resets pressTile_ first, which
    // would destroy a block passed straight from it.
    const GridTile tile = *pressTile_;
    tapped(tile.block, tile.managed);
    return;
  }
  // Uses the row that was pressed, even if the pointer has moved to another one since.
  if (press == Press::row) emit createRequested(pressSlot_);
}

void DailyTimeGrid::tapped(const PlannerTimeBlock& block, bool managed) {
  pressTile_.reset();
  // Only managed sleep leads to the sleep dialog. A legacy sleep tile looks the same but is edited
  // as an ordinary block.
  if (managed) {
    emit sleepRequested(true);
  } else {
    emit editRequested(block);
  }
}

void DailyTimeGrid::keyPressEvent(QKeyEvent* event) {
  // Escape is consumed only while a gesture runs; otherwise the base class gets it and it can go
  // on to the parent. The mouse release that follows a cancel finds no press and does nothing.
  if (event->key() == Qt::Key_Escape && (dragging_ || resize_)) {
    cancelGestures();
    return;
  }
  QWidget::keyPressEvent(event);
}

void DailyTimeGrid::cancelGestures() {
  // Read before the reset below. A resize has changed the tiles and needs a new layout, while a
  // drag affects just the painting.
  const bool hadResize = resize_.has_value();
  press_ = Press::none;
  dragging_ = false;
  dragCopy_ = false;
  pressTile_.reset();
  resize_.reset();
  resizeTile_.reset();
  if (hadResize) {
    refresh();
  } else {
    update();
  }
}

void DailyTimeGrid::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The width is one of the layout inputs, so the tiles have to be placed again.
  refresh();
}

void DailyTimeGrid::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Colours don't affect the layout, so a repaint is enough; the kept pictures are matched by
  // colour and drawn anew when it differs.
  if (event->type() == QEvent::PaletteChange) update();
}

}  // namespace vt
