#pragma once

#include "core/theme/app_theme.h"
#include "core/widgets/time_block_tile_painter.h"
#include "features/weekly/application/weekly_grid_layout.h"
#include "features/weekly/application/weekly_grid_layouter.h"

#include <QFont>
#include <QPalette>
#include <QPointF>
#include <QRegion>
#include <QSizeF>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

class QTimer;

namespace vt {

// The weekly schedule grid as one custom-painted widget: rows, bands, borders and hour labels,
// the sleep overlays, the tiles (TimeBlockTilePainter), the current-time marker and, while a
// block is dragged, the drop layer. Geometry comes from weekly::GridLayouter; the widget
// only paints and routes input.
//
// Input hooks (for the gestures built on top): hitTest() names what lies under a point;
// pressed/moved/released report every left-button gesture with its hit; a press and release on
// the same target without a drag gives one of the click signals. Tiles are identified by their
// key ("block-" + block id + "@" + y-m-d). Object name "weekly.grid". UI thread only.
class WeeklyGridWidget : public QWidget {
  Q_OBJECT

 public:
  struct Hit {
    enum class Kind { none, cell, tile, topHandle, bottomHandle };
    Kind kind = Kind::none;
    int dayIndex = -1;
    DateTime day;   // the column's day (local midnight)
    int slot = -1;  // the row under the point (may lie outside the visible rows for none)
    QString tileKey;
  };

  struct Data {
    // The blocks shown (none: no blocks), a list shared with its owner that nobody changes (a
    // new list comes with new data).
    std::shared_ptr<const std::vector<PlannerTimeBlock>> blocks;
    std::vector<DateTime> days;
    int visibleStartHour = 5;
    int visibleEndHour = 23;
    SleepHours sleepHoursByDate;
    Json weekTemplate = Json::object();
    bool compact = false;
    bool korean = true;
  };

  explicit WeeklyGridWidget(QWidget* parent = nullptr);
  ~WeeklyGridWidget() override;

  void setData(Data data);
  [[nodiscard]] const Data& data() const { return data_; }
  // A block resize in progress (its previewed span is drawn), or none.
  void setResizePreview(std::optional<weekly::ResizePreview> preview);
  // Shows the drop layer; `hover` is the (day index, slot) cell a dragged block hovers.
  void setDropLayer(bool shown, std::optional<std::pair<int, int>> hover = std::nullopt);
  [[nodiscard]] bool dropLayerShown() const { return dropLayer_; }
  // The highlighted drop cell (day index, slot), if any.
  [[nodiscard]] std::optional<std::pair<int, int>> dropHover() const { return dropHover_; }

  // The layout of the current data at the current width.
  [[nodiscard]] const weekly::GridLayout& layout() const;
  [[nodiscard]] const weekly::GridTile* tile(const QString& key) const;
  [[nodiscard]] Hit hitTest(const QPointF& point) const;

  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] bool hasHeightForWidth() const override { return true; }
  [[nodiscard]] int heightForWidth(int width) const override;

  // What paintEvent does, for the whole widget: the rows, overlays and tiles from a kept layer
  // image, then the marker (at the current time) and the drop layer. The layer keeps what it
  // holds across data changes and draws again only where the drawing changed (new data, a
  // resize preview), and only the parts a paint needs; a change of size, theme, font or palette
  // draws it anew. The tile painter's caches (glows, bodies, title layouts, shaped lines) live
  // with the grid across weeks; a change of theme, font or palette drops them, and so does a
  // change of the application's fonts, which draws everything anew.
  void paintFrame(QPainter& painter, bool dark);

  // Another week the grid may show next: its blocks (by start) over its days, and its template.
  struct Week {
    std::shared_ptr<const std::vector<PlannerTimeBlock>> blocks;
    std::vector<DateTime> days;
    std::shared_ptr<const Json> weekTemplate;
  };
  // Prepares those weeks ahead, a little per turn of the event loop (a few ms at a time): each
  // week's layout with the current hours, width and settings, then its whole picture in the
  // current look. setData() with one of those weeks' days then takes what was prepared and
  // draws again only where the data differs from what it was prepared from (a change made
  // since, the week's sleep hours), so that the week shows as a fresh grid would draw it. The
  // week shown before stays prepared in turn. At most the weeks of the last call (and the one
  // shown before) are kept; a change of width, theme, font or palette drops what was prepared
  // in another, and none is prepared before the grid's first paint. Showing another week stops
  // the preparation until the next call.
  void prepareWeeks(const std::vector<Week>& weeks);
  // How many weeks are kept prepared, and how many of them are not fully prepared yet.
  [[nodiscard]] int preparedWeeks() const { return static_cast<int>(prepared_.size()); }
  [[nodiscard]] int weeksToPrepare() const;

  // How many tiles were drawn into the kept layer so far (for tests and benchmarks).
  [[nodiscard]] long layerTilePaints() const { return layerTilePaints_; }

 signals:
  void emptySlotClicked(const vt::DateTime& day, int slot);
  void tileClicked(const QString& tileKey);
  // A managed sleep tile: the calendar day on which its block starts.
  void sleepTileClicked(const vt::DateTime& day);
  void pressed(const vt::WeeklyGridWidget::Hit& hit, const QPointF& position,
               Qt::KeyboardModifiers modifiers);
  void moved(const QPointF& position);
  void released(const vt::WeeklyGridWidget::Hit& hit, const QPointF& position);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void relayout() const;
  // Lays the current data out into the kept layout; where the drawing changed (none: anywhere).
  [[nodiscard]] std::optional<std::vector<QRectF>> updateLayout() const;
  // Lays the current data out again; the kept layer draws again where the drawing changed.
  void replaceLayout();
  void invalidateLayer();
  // Draws the parts of `needed` that the layer does not hold yet.
  void fillLayer(const QRegion& needed, bool dark, qreal dpr);
  // The kept scratch, made larger first when a part of `size` (logical pixels) does not fit.
  QImage& scratchFor(const QSize& size, qreal dpr);
  void paintFrame(QPainter& painter, bool dark, const QRegion& exposed);
  // The rows, borders and hour labels, kept as an image until the size, theme, hours or days
  // change.
  [[nodiscard]] const QImage& rowsImage(qreal dpr);
  void paintRows(QPainter& painter);
  // The overlays and the tiles that reach into `area` (all when null).
  void paintContent(QPainter& painter, bool dark, const QRegion* area = nullptr);
  void paintOverlay(QPainter& painter, bool dark);

  Data data_;
  std::optional<weekly::ResizePreview> resize_;
  bool dropLayer_ = false;
  std::optional<std::pair<int, int>> dropHover_;
  // Lays out again only the days a change of the data touches.
  mutable weekly::GridLayouter layouter_;
  mutable weekly::GridLayout layout_;
  mutable bool dirty_ = true;
  mutable qreal layoutWidth_ = -1;
  TimeBlockTilePainter painter_;
  QImage rows_;
  QString rowsKey_;
  // The theme, font and palette the layer and the rows image were drawn in.
  struct Look {
    ThemeData theme;
    QFont font;
    QPalette palette;
  };
  std::optional<Look> drawnLook_;
  QImage layer_;
  QRegion layerValid_;  // what the layer holds, in widget coordinates
  // Where a part of the layer is drawn before it is copied in (see fillLayer), kept between
  // repaints; at least a day's column of the grid.
  QImage scratch_;
  bool layerDark_ = false;
  qreal layerDpr_ = 1;
  long layerTilePaints_ = 0;
  // A week prepared ahead: its layout and, once every tile is drawn, its layer.
  struct Prepared {
    Data data;
    weekly::GridLayouter layouter;
    weekly::GridLayout layout;
    size_t laidOutBlocks = 0;  // the first blocks laid out so far
    bool laidOut = false;      // all of them
    Look look;
    bool dark = false;
    qreal dpr = 1;
    int width = 0;
    QImage layer;
    size_t nextTile = 0;  // the next tile to draw; the rows and overlays come first
    bool drawn = false;   // the layer holds the whole picture
  };
  [[nodiscard]] Look currentLook() const;
  [[nodiscard]] bool preparedFits(const Prepared& prepared) const;
  // One step of the preparation; false when nothing is left to do.
  bool prepareStep();
  // When `next` shows the days of a prepared week: takes that week's layout and picture and
  // keeps the week shown now as prepared.
  void takePreparedWeek(const Data& next);
  [[nodiscard]] weekly::GridInput inputFor(const Data& data) const;
  void paintOverlays(QPainter& painter, const weekly::GridLayout& layout, bool korean,
                     const QRegion* area);
  void paintTiles(QPainter& painter, const weekly::GridLayout& layout, bool dark,
                  const QRegion* area, size_t from, size_t to);
  std::vector<std::unique_ptr<Prepared>> prepared_;
  QTimer* prepareTimer_ = nullptr;
  std::optional<Hit> press_;
  QPointF pressPos_;
  bool dragging_ = false;
};

}  // namespace vt
