/*
 * Paints the search results as one widget and turns pointer positions back into result indexes.
 * setResults replaces the data and drops the cached layout; relayout rebuilds the tiles for one
 * width, and sizing, painting and hit testing read them. The cache holds a single width, and
 * heightForWidth or sizeHint may fill it for a width other than the widget's own, so the code that
 * reads tiles_ calls relayout(width()) first. Tile i belongs to results_[i], so a tile index
 * doubles as the result index given to the activation handler.
 */
#include "features/search/presentation/search_result_list.h"

#include "core/theme/app_icons.h"
#include "core/theme/theme_scope.h"
#include "features/search/application/search_result_format.h"
#include "features/search/application/search_tile_layout.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace vt {

namespace {

// The number of lines `text` takes at `width` with the bold span formatted.
int lineCount(const QString& text, const QFont& font,
              const QList<QTextLayout::FormatRange>& formats, double width) {
  // Font, formats and wrap mode match those in paintEvent; if they differed, the lines drawn could
  // outnumber the lines the tile has height for.
  QTextLayout layout(text, font);
  layout.setFormats(formats);
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  int lines = 0;
  // setLineWidth decides how much text a line takes, so it must run before the next createLine,
  // which goes on from there and returns an invalid line once the text is used up.
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    ++lines;
  }
  layout.endLayout();
  return lines;
}

// The match is looked up in the full text and then clipped to the shown one, because a cut title
// can end inside or before it. With 10 characters before a match of 5 and 12 characters shown, the
// range starts at 10 with length min(5, 2) = 2; with 8 shown the length is 0 and nothing is bold.
QList<QTextLayout::FormatRange> boldRange(const QString& shown, const QString& text,
                                          const QString& query, const QFont& bold) {
  const SearchResultFormat::Highlight h = SearchResultFormat::highlight(text, query);
  QList<QTextLayout::FormatRange> formats;
  if (h.bold.isEmpty()) return formats;
  const qsizetype start = h.before.size();
  const qsizetype length =
      std::min<qsizetype>(h.bold.size(), std::max<qsizetype>(0, shown.size() - start));
  if (length <= 0) return formats;
  QTextLayout::FormatRange range;
  range.start = static_cast<int>(start);
  range.length = static_cast<int>(length);
  range.format.setFont(bold);
  range.format.setFontWeight(700);
  formats.append(range);
  return formats;
}

}  // namespace

SearchResultList::SearchResultList(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("search.results"));
  // Without tracking, Qt sends move events only while a button is held, and the hover highlight
  // would not follow the pointer.
  setMouseTracking(true);
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
}

QFont SearchResultList::titleFont(bool bold) const {
  QFont f = font();
  f.setPixelSize(15);
  f.setWeight(bold ? QFont::Bold : QFont::Normal);
  return f;
}

QFont SearchResultList::metaFont() const {
  QFont f = font();
  f.setPixelSize(12);
  return f;
}

void SearchResultList::setResults(std::vector<PlannerSearchResult> results, QString query,
                                  bool korean, Json customNames) {
  results_ = std::move(results);
  query_ = std::move(query);
  korean_ = korean;
  customNames_ = std::move(customNames);
  // The hovered index refers to the old results, and a width of -1 makes the next relayout run
  // even if the widget's width has not changed.
  hovered_ = -1;
  laidOutWidth_ = -1;
  updateGeometry();
  update();
}

// Const because the size queries need it; it writes only the mutable cache. The width is the
// cache's sole key, so a change to anything else the tiles depend on has to reset laidOutWidth_,
// as setResults does.
void SearchResultList::relayout(int width) const {
  if (width == laidOutWidth_) return;
  laidOutWidth_ = width;
  tiles_.clear();
  const double textWidth = SearchTileLayout::textWidth(width);
  const QFont plain = titleFont(false);
  const QFont bold = titleFont(true);
  double top = 0;
  for (const PlannerSearchResult& r : results_) {
    Tile tile;
    tile.shown = r.text;
    int lines = lineCount(r.text, plain, boldRange(r.text, r.text, query_, bold), textWidth);
    if (lines > 2) {
      // Cut the text until it fits two lines with an ellipsis.
      qsizetype keep = r.text.size();
      // Each pass keeps nine tenths, rounded down: 100 characters become 90, 81, then 72. The
      // division brings keep to 0 in the end, so the loop terminates.
      while (keep > 0) {
        keep = keep * 9 / 10;
        const QString candidate = r.text.left(keep).trimmed() + QChar(0x2026);
        if (lineCount(candidate, plain, boldRange(candidate, r.text, query_, bold), textWidth) <=
            2) {
          // Grow back one character at a time while it still fits.
          qsizetype grow = keep;
          QString best = candidate;
          // The coarse steps may drop more than needed. If 81 characters fit, 82, 83 and so on are
          // tried, and the last one that stays within two lines wins.
          while (grow < r.text.size()) {
            const QString next = r.text.left(grow + 1).trimmed() + QChar(0x2026);
            if (lineCount(next, plain, boldRange(next, r.text, query_, bold), textWidth) > 2) break;
            best = next;
            ++grow;
          }
          tile.shown = best;
          break;
        }
      }
      lines = 2;
    }
    tile.lines = std::max(1, lines);
    tile.top = top;
    tile.height = SearchTileLayout::compute(width, tile.lines).height;
    // The extra pixel is counted after the last tile too, although no divider is painted there.
    // Tiles of height 60 would start at 0, 61 and 122, with a total of 183.
    top += tile.height + 1;  // the divider
    tiles_.push_back(tile);
  }
  totalHeight_ = top;
}

int SearchResultList::heightForWidth(int width) const {
  relayout(width);
  // Rounded up so that a fractional total does not cut off the last pixel row.
  return static_cast<int>(std::ceil(totalHeight_));
}

QSize SearchResultList::sizeHint() const { return {480, heightForWidth(480)}; }

void SearchResultList::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The height needed depends on the new width, so the parent layout is asked to measure again
  // when the current height no longer matches.
  if (height() != heightForWidth(width())) updateGeometry();
}

// Both ranges are half open, so a point on a divider pixel belongs to no tile and gives -1, as
// does a point beyond the sides.
int SearchResultList::hitTest(const QPointF& point) const {
  relayout(width());
  if (point.x() < 0 || point.x() >= width()) return -1;
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    if (point.y() >= tiles_[i].top && point.y() < tiles_[i].top + tiles_[i].height) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

QRectF SearchResultList::tileRect(int index) const {
  relayout(width());
  if (index < 0 || index >= static_cast<int>(tiles_.size())) return {};
  const Tile& t = tiles_[static_cast<std::size_t>(index)];
  return QRectF(0, t.top, width(), t.height);
}

QString SearchResultList::shownTitle(int index) const {
  relayout(width());
  if (index < 0 || index >= static_cast<int>(tiles_.size())) return {};
  return tiles_[static_cast<std::size_t>(index)].shown;
}

QString SearchResultList::metaLine(int index) const {
  if (index < 0 || index >= static_cast<int>(results_.size())) return {};
  return SearchResultFormat::metaLine(results_[static_cast<std::size_t>(index)], korean_,
                                      customNames_);
}

void SearchResultList::paintEvent(QPaintEvent* event) {
  relayout(width());
  const AppSemanticColors& colors = semanticColors(this);
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const QFont plain = titleFont(false);
  const QFont bold = titleFont(true);
  const QFont meta = metaFont();
  const QPixmap chevron = AppIcons::pixmap(QStringLiteral("chevron_right"), colors.textSecondary,
                                           20, devicePixelRatioF());
  for (std::size_t i = 0; i < tiles_.size(); ++i) {
    const Tile& tile = tiles_[i];
    const QRectF box(0, tile.top, width(), tile.height);
    if (!box.intersects(event->rect())) continue;
    const PlannerSearchResult& r = results_[i];
    if (static_cast<int>(i) == hovered_) {
      QColor hover = colors.textPrimary;
      hover.setAlphaF(0.05);
      p.fillRect(box, hover);
    }
    const SearchTileLayout l = SearchTileLayout::compute(width(), tile.lines);
    const QPointF origin(0, tile.top);
    QColor dot = colors.textSecondary;
    // A category without a colour of its own keeps the secondary text colour; the type's colour is
    // used only when the result has no category at all.
    if (r.category) {
      if (auto c = SearchResultFormat::categoryColor(*r.category)) dot = QColor::fromRgba(*c);
    } else {
      dot = QColor::fromRgba(SearchResultFormat::typeColor(r.type));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(dot);
    p.drawEllipse(l.dot.translated(origin));

    QTextLayout text(tile.shown, plain);
    text.setFormats(boldRange(tile.shown, r.text, query_, bold));
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text.setTextOption(option);
    text.beginLayout();
    double y = 0;
    for (QTextLine line = text.createLine(); line.isValid(); line = text.createLine()) {
      line.setLineWidth(l.title.width());
      line.setPosition(QPointF(0, y + (SearchTileLayout::kTitleLineHeight - line.height()) / 2));
      y += SearchTileLayout::kTitleLineHeight;
    }
    text.endLayout();
    p.setPen(colors.textPrimary);
    text.draw(&p, l.title.topLeft() + origin);

    p.setFont(meta);
    p.setPen(colors.textSecondary);
    const QRectF metaBox = l.meta.translated(origin);
    p.drawText(metaBox, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(meta).elidedText(metaLine(static_cast<int>(i)), Qt::ElideRight,
                                              metaBox.width()));
    p.drawPixmap(l.chevron.translated(origin).toRect(), chevron);
    // The divider fills the pixel that relayout reserved below the tile, and the last tile gets
    // none.
    if (i + 1 < tiles_.size()) {
      p.fillRect(QRectF(SearchTileLayout::kHorizontalPadding, box.bottom(),
                        width() - 2 * SearchTileLayout::kHorizontalPadding, 1),
                 colors.borderSubtle);
    }
  }
}

void SearchResultList::mouseMoveEvent(QMouseEvent* event) {
  const int index = hitTest(event->position());
  // Repaints only when the pointer enters another tile or leaves them, not on each move.
  if (index != hovered_) {
    hovered_ = index;
    setCursor(index >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
  }
}

void SearchResultList::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  hovered_ = -1;
  update();
}

void SearchResultList::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int index = hitTest(event->position());
  // Activation depends on where the button is released. The handler is tested first because
  // calling an empty std::function throws.
  if (index >= 0 && onActivate_) onActivate_(index);
}

}  // namespace vt
