/*
 * Turns the grid's press, move and release signals into a resize or a drag, and its clicks into
 * dialogs, while GridEditController does the writes. A press on a usable tile stores a copy in
 * pressedTile_; moves and releases do nothing without it. A drag begins once the pointer has gone
 * farther than kDragDistance, and endDrag takes down what startDrag put up. The dialog coroutines
 * hold a QPointer to this object and check it after they resume, since the page can be destroyed
 * while they wait.
 */
#include "features/weekly/presentation/weekly_grid_editing.h"

#include "core/theme/app_theme.h"
#include "core/theme/theme_scope.h"
#include "core/utils/planner_date_utils.h"
#include "features/weekly/application/grid_edit_controller.h"
#include "features/weekly/application/weekly_page_controller.h"
#include "features/weekly/presentation/block_edit_dialogs.h"
#include "platform/async/task.h"

#include <QAbstractScrollArea>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

namespace vt {

namespace {

constexpr qreal kDragDistance = 4.0;

// The copy of a tile that follows the pointer during a drag.
class DragFeedback final : public QWidget {
 public:
  DragFeedback(const weekly::GridTile& tile, QWidget* parent)
      : QWidget(parent),
        title_(tile.block.title),
        color_(weekly::categoryColor(tile.block.category)) {
    setObjectName(QStringLiteral("weekly.dragFeedback"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A tile smaller than 24 x 20 still gets a copy of that size, so a short block stays visible
    // under the pointer.
    resize(qMax(24, qRound(tile.rect.width())), qMax(20, qRound(tile.rect.height())));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QColor fill = color_;
    fill.setAlphaF(0.22);
    QColor border = color_;
    border.setAlphaF(0.8);
    p.setPen(QPen(border, 1));
    p.setBrush(fill);
    p.drawRoundedRect(r, 6, 6);
    QFont font;
    font.setFamilies({QString::fromLatin1(AppTheme::kFontFamily)});
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    p.setPen(semanticColors(this).textPrimary);
    const QRectF text = r.adjusted(6, 6, -6, -6);
    const QFontMetricsF metrics(font);
    // At most two lines, the second ending in an ellipsis.
    QString first = title_;
    QString second;
    // The layout finds where the first line breaks at this width. The characters up to there
    // become the first line, and the rest is elided to fit the second; trimming drops the space at
    // the break.
    QTextLayout layout(title_, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
      line.setLineWidth(text.width());
      first = title_.left(line.textLength());
      second = metrics.elidedText(title_.mid(line.textLength()), Qt::ElideRight, text.width());
    }
    layout.endLayout();
    p.drawText(QRectF(text.left(), text.top(), text.width(), metrics.height()),
               Qt::AlignLeft | Qt::AlignTop, first.trimmed());
    // The second line is left out where it does not fit. A copy 40 high leaves 27 for text after
    // the insets, enough for two lines of 12 but not of 14.
    if (!second.isEmpty() && text.height() >= 2 * metrics.height())
      p.drawText(QRectF(text.left(), text.top() + metrics.height(), text.width(), metrics.height()),
                 Qt::AlignLeft | Qt::AlignTop, second.trimmed());
  }

 private:
  QString title_;
  QColor color_;
};

// The empty outline left where the dragged tile was.
class DragOutline final : public QWidget {
 public:
  explicit DragOutline(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("weekly.dragOutline"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ThemeData& theme = ThemeScope::of(this);
    p.setPen(QPen(theme.colors().borderSubtle, 1));
    p.setBrush(theme.scaffold);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
  }
};

// Asks for the keys as they are at this moment, so a key pressed or let go after the last event is
// seen too.
bool altOrMetaHeld() {
  const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
  return m.testFlag(Qt::AltModifier) || m.testFlag(Qt::MetaModifier);
}

}  // namespace

WeeklyGridEditing::WeeklyGridEditing(QWidget* host, WeeklyPageController& page)
    : QObject(host), host_(host), page_(page), edit_(new GridEditController(page, this)) {
  setObjectName(QStringLiteral("weekly.gridEditing"));
  copyModifierPressed = altOrMetaHeld;
  connect(edit_, &GridEditController::previewChanged, this, [this] {
    if (grid_) grid_->setResizePreview(edit_->preview());
  });
}

WeeklyGridEditing::~WeeklyGridEditing() {
  if (scrollViewport_) scrollViewport_->removeEventFilter(this);
}

void WeeklyGridEditing::setGrid(WeeklyGridWidget* grid) {
  // Setting the same grid again leaves a running gesture alone and does not connect its signals
  // twice.
  if (grid_ == grid) return;
  // A gesture on the old grid ends without writing.
  pressedTile_.reset();
  resizeGesture_ = false;
  edit_->cancelResize();
  // Must come before grid_ changes: endDrag clears the drop layer of the grid the drag ran on.
  if (edit_->dragging()) endDrag();
  if (grid_) disconnect(grid_.data(), nullptr, this, nullptr);
  grid_ = grid;
  if (!grid) return;
  connect(grid, &WeeklyGridWidget::emptySlotClicked, this,
          [this](const DateTime& day, int slot) { spawn(openCreate(day, slot)); });
  // openEdit takes the key by value, so its coroutine keeps a copy after the signal's argument is
  // gone.
  connect(grid, &WeeklyGridWidget::tileClicked, this,
          [this](const QString& key) { spawn(openEdit(key)); });
  connect(grid, &WeeklyGridWidget::pressed, this, &WeeklyGridEditing::onPressed);
  connect(grid, &WeeklyGridWidget::moved, this, &WeeklyGridEditing::onMoved);
  connect(grid, &WeeklyGridWidget::released, this, &WeeklyGridEditing::onReleased);
}

void WeeklyGridEditing::setScrollArea(QAbstractScrollArea* area) {
  if (scrollViewport_) scrollViewport_->removeEventFilter(this);
  // Wheel events of a scroll area arrive at its viewport, so the filter has to sit there.
  scrollViewport_ = area ? area->viewport() : nullptr;
  if (scrollViewport_) scrollViewport_->installEventFilter(this);
}

bool WeeklyGridEditing::eventFilter(QObject* watched, QEvent* event) {
  // The page does not scroll while a resize runs.
  if (watched == scrollViewport_ && event->type() == QEvent::Wheel && edit_->resizing()) {
    event->accept();  // taken here, so it goes no further up either
    return true;
  }
  return QObject::eventFilter(watched, event);
}

void WeeklyGridEditing::onPressed(const WeeklyGridWidget::Hit& hit, const QPointF& position,
                                  Qt::KeyboardModifiers modifiers) {
  // Each press starts clean. One that returns early below leaves no pressed tile, so the moves and
  // the release after it are ignored.
  pressedTile_.reset();
  resizeGesture_ = false;
  pressPos_ = position;
  pressCopy_ = modifiers.testFlag(Qt::AltModifier) || modifiers.testFlag(Qt::MetaModifier);
  if (hit.kind == WeeklyGridWidget::Hit::Kind::none ||
      hit.kind == WeeklyGridWidget::Hit::Kind::cell)
    return;
  const weekly::GridTile* tile = grid_->tile(hit.tileKey);
  if (!tile) return;
  const bool handle = hit.kind == WeeklyGridWidget::Hit::Kind::topHandle ||
                      hit.kind == WeeklyGridWidget::Hit::Kind::bottomHandle;
  // Managed sleep tiles are resized like any other, but not dragged.
  if (tile->managedSleep && !handle) return;
  // A copy, so the gesture does not depend on the grid keeping this tile.
  pressedTile_ = *tile;
  if (hit.kind == WeeklyGridWidget::Hit::Kind::topHandle ||
      hit.kind == WeeklyGridWidget::Hit::Kind::bottomHandle) {
    resizeGesture_ = true;
    // Global y here and in onMoved, so the start and the updates share one scale even if the grid
    // moves on the screen.
    edit_->resizeStart(tile->block, hit.kind == WeeklyGridWidget::Hit::Kind::topHandle, tile->day,
                       tile->continuesFromPreviousDay, grid_->mapToGlobal(position).y());
  }
}

void WeeklyGridEditing::onMoved(const QPointF& position) {
  if (!pressedTile_) return;
  if (resizeGesture_) {
    edit_->resizeUpdate(grid_->mapToGlobal(position).y());
    return;
  }
  if (!edit_->dragging()) {
    // Tiles that continue from the previous day are not dragged.
    if (!pressedTile_->draggable) return;
    // The distance is the sum of both axes: 2 right and 2 down makes 4 and is no drag yet, 3 and 2
    // makes 5 and starts one.
    if ((position - pressPos_).manhattanLength() <= kDragDistance) return;
    startDrag(position);
  }
  if (feedback_) feedback_->move((position - grabOffset_).toPoint());
  // Outside the cells dropCell gives none, so the layer stays on without a target.
  grid_->setDropLayer(true, dropCell(position));
}

std::optional<std::pair<int, int>> WeeklyGridEditing::dropCell(const QPointF& position) const {
  if (!grid_ || position.x() < 0 || position.y() < 0 || position.x() >= grid_->width())
    return std::nullopt;
  const WeeklyGridWidget::Hit hit = grid_->hitTest(position);
  const weekly::GridLayout& layout = grid_->layout();
  // The end slot is exclusive: with visible slots 12 to 44, slot 43 takes a drop and 44 does not.
  // This also covers positions below the rows, which the test above lets through.
  if (hit.dayIndex < 0 || hit.slot < layout.visibleStartSlot || hit.slot >= layout.visibleEndSlot)
    return std::nullopt;
  return std::make_pair(hit.dayIndex, hit.slot);
}

void WeeklyGridEditing::startDrag(const QPointF& position) {
  edit_->dragStart(pressCopy_ || (copyModifierPressed && copyModifierPressed()));
  // Where in the tile it was grabbed, taken from the press and not from the current position, so
  // the copy does not jump by the distance that started the drag. A press at (130, 80) on a tile
  // at (100, 60) gives (30, 20); with the pointer at (200, 150) the copy lies at (170, 130).
  grabOffset_ = pressPos_ - pressedTile_->rect.topLeft();
  outline_ = new DragOutline(grid_);
  // Over the tile's whole outline, whose 1 px stroke reaches half a pixel past its rectangle.
  outline_->setGeometry(pressedTile_->rect.adjusted(-1, -1, 1, 1).toAlignedRect());
  outline_->show();
  // Like the outline, a child of the grid, so both are placed in the grid's coordinates.
  feedback_ = new DragFeedback(*pressedTile_, grid_);
  feedback_->move((position - grabOffset_).toPoint());
  feedback_->show();
  feedback_->raise();
  grid_->setDropLayer(true);
}

void WeeklyGridEditing::endDrag() {
  edit_->dragEnd();
  // The QPointers turn null by themselves, also when the grid was destroyed with these children;
  // deleting null does nothing.
  delete feedback_.data();
  delete outline_.data();
  if (grid_) grid_->setDropLayer(false);
}

void WeeklyGridEditing::onReleased(const WeeklyGridWidget::Hit&, const QPointF& position) {
  if (!pressedTile_) return;
  // Taken out and cleared before a write starts, so nothing that happens during the write finds a
  // gesture still in progress.
  const weekly::GridTile tile = *pressedTile_;
  pressedTile_.reset();
  if (resizeGesture_) {
    resizeGesture_ = false;
    spawn(edit_->resizeEnd(tile.block));
    return;
  }
  if (!edit_->dragging()) return;
  // Either end of the drag is enough: one begun with Alt stays a copy after the key is let go.
  // This is read before endDrag, while the controller still has the drag.
  const bool copy = edit_->dragCopy() || (copyModifierPressed && copyModifierPressed());
  // Only a drop on a cell of the visible rows places the block; elsewhere it stays.
  const auto cell = dropCell(position);
  // The cell's day is an index into this list, so the list is copied from the same grid the cell
  // was found on.
  const std::vector<DateTime> days = grid_->data().days;
  endDrag();
  if (!cell) return;
  spawn(edit_->place(tile.block, copy, days[static_cast<std::size_t>(cell->first)], cell->second));
}

QCoro::Task<> WeeklyGridEditing::openCreate(DateTime day, int slot) {
  QPointer<WeeklyGridEditing> self(this);
  BlockEditDialogs::Submit<BlockEditDialogs::CreateResult> submit =
      [self, day, slot](BlockEditDialogs::CreateResult r) -> QCoro::Task<std::optional<QString>> {
    if (!self) co_return std::nullopt;
    auto write = self->edit_->create(day, slot, r.title, r.category, r.length);
    const bool written = co_await std::move(write);
    // The object may have been destroyed during the write, so self is checked before page_ is
    // used. None closes the dialog; a failure text keeps it open.
    if (!self || written) co_return std::nullopt;
    co_return self->page_.lastWriteFailure();
  };
  page_.setModalOpen(true);
  try {
    auto dialog = BlockEditDialogs::create(host_, day, slot, observer_, std::move(submit));
    co_await std::move(dialog);
  } catch (...) {
    // page_ is a member, so it must not be touched once this object is gone. Without this branch
    // an exception would leave the page marked as modal.
    if (self) page_.setModalOpen(false);
    throw;
  }
  if (self) page_.setModalOpen(false);
}

QCoro::Task<> WeeklyGridEditing::openEdit(QString tileKey) {
  const weekly::GridTile* tile = grid_ ? grid_->tile(tileKey) : nullptr;
  if (!tile || tile->managedSleep) co_return;
  // The block and the choices are copied before the first wait, because a rebuild of the grid may
  // remove the tile while the dialog is open.
  const PlannerTimeBlock block = tile->block;
  const weekly::EditChoices choices = weekly::editChoices(
      block, grid_->data().days, edit_->visibleStartSlot(), edit_->visibleEndSlot());
  QPointer<WeeklyGridEditing> self(this);
  // The submit keeps the id and not the block, so that each press of Save or Delete looks up the
  // current one.
  const QString id = block.blockId;
  BlockEditDialogs::Submit<BlockEditDialogs::EditResult> submit =
      [self, id](BlockEditDialogs::EditResult r) -> QCoro::Task<std::optional<QString>> {
    if (!self) co_return std::nullopt;
    // The block as it is now (a sync may have changed it while the dialog was open); one that
    // is gone is not written again.
    std::optional<PlannerTimeBlock> current;
    for (const PlannerTimeBlock& b : self->page_.blocks()) {
      if (b.blockId == id) current = b;
    }
    // With no error given back, the dialog closes although nothing was written.
    if (!current) co_return std::nullopt;
    bool written = false;
    if (r.action == BlockEditDialogs::EditResult::Action::remove) {
      auto write = self->edit_->remove(*current);
      written = co_await std::move(write);
    } else {
      // A title the user did not touch is written back as the block holds it.
      auto write = self->edit_->saveEdit(*current, r.titleChanged ? r.title : QString(), r.category,
                                         r.length, r.date, r.start);
      written = co_await std::move(write);
    }
    if (!self || written) co_return std::nullopt;
    co_return self->page_.lastWriteFailure();
  };
  // Set after the early return above, so a missing or managed sleep tile cannot leave the flag on.
  page_.setModalOpen(true);
  try {
    auto dialog = BlockEditDialogs::edit(host_, block, choices, observer_, std::move(submit));
    co_await std::move(dialog);
  } catch (...) {
    if (self) page_.setModalOpen(false);
    throw;
  }
  if (self) page_.setModalOpen(false);
}

}  // namespace vt
