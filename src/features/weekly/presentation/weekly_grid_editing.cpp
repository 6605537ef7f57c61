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

bool altOrMetaHeld() {
  const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
  return m.testFlag(Qt::AltModifier) || m.testFlag(Qt::MetaModifier);
}

}  // namespace

WeeklyGridEditing::WeeklyGridEditing(WeeklyGridWidget* grid, WeeklyPageController& page)
    : QObject(grid), grid_(grid), page_(page), edit_(new GridEditController(page, this)) {
  setObjectName(QStringLiteral("weekly.gridEditing"));
  copyModifierPressed = altOrMetaHeld;
  connect(grid, &WeeklyGridWidget::emptySlotClicked, this,
          [this](const DateTime& day, int slot) { spawn(openCreate(day, slot)); });
  connect(grid, &WeeklyGridWidget::tileClicked, this,
          [this](const QString& key) { spawn(openEdit(key)); });
  connect(grid, &WeeklyGridWidget::pressed, this, &WeeklyGridEditing::onPressed);
  connect(grid, &WeeklyGridWidget::moved, this, &WeeklyGridEditing::onMoved);
  connect(grid, &WeeklyGridWidget::released, this, &WeeklyGridEditing::onReleased);
  connect(edit_, &GridEditController::previewChanged, this, [this] {
    if (grid_) grid_->setResizePreview(edit_->preview());
  });
  // The page does not scroll while a resize runs.
  for (QWidget* w = grid->parentWidget(); w; w = w->parentWidget()) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w)) {
      scrollViewport_ = area->viewport();
      scrollViewport_->installEventFilter(this);
      break;
    }
  }
}

WeeklyGridEditing::~WeeklyGridEditing() {
  if (scrollViewport_) scrollViewport_->removeEventFilter(this);
}

bool WeeklyGridEditing::eventFilter(QObject* watched, QEvent* event) {
  if (watched == scrollViewport_ && event->type() == QEvent::Wheel && edit_->resizing())
    return true;
  return QObject::eventFilter(watched, event);
}

void WeeklyGridEditing::onPressed(const WeeklyGridWidget::Hit& hit, const QPointF& position,
                                  Qt::KeyboardModifiers modifiers) {
  pressedTile_.reset();
  resizeGesture_ = false;
  pressPos_ = position;
  pressCopy_ = modifiers.testFlag(Qt::AltModifier) || modifiers.testFlag(Qt::MetaModifier);
  if (hit.kind == WeeklyGridWidget::Hit::Kind::none ||
      hit.kind == WeeklyGridWidget::Hit::Kind::cell)
    return;
  const weekly::GridTile* tile = grid_->tile(hit.tileKey);
  if (!tile || tile->managedSleep) return;
  pressedTile_ = *tile;
  if (hit.kind == WeeklyGridWidget::Hit::Kind::topHandle ||
      hit.kind == WeeklyGridWidget::Hit::Kind::bottomHandle) {
    resizeGesture_ = true;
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
    if (pressedTile_->continuesFromPreviousDay) return;
    if ((position - pressPos_).manhattanLength() <= kDragDistance) return;
    startDrag(position);
  }
  if (feedback_) feedback_->move((position - grabOffset_).toPoint());
  const WeeklyGridWidget::Hit hit = grid_->hitTest(position);
  if (hit.dayIndex >= 0 && hit.slot >= 0) {
    grid_->setDropLayer(true, std::make_pair(hit.dayIndex, hit.slot));
  } else {
    grid_->setDropLayer(true);
  }
}

void WeeklyGridEditing::startDrag(const QPointF& position) {
  edit_->dragStart(pressCopy_ || (copyModifierPressed && copyModifierPressed()));
  grabOffset_ = pressPos_ - pressedTile_->rect.topLeft();
  outline_ = new DragOutline(grid_);
  outline_->setGeometry(pressedTile_->rect.toAlignedRect());
  outline_->show();
  feedback_ = new DragFeedback(*pressedTile_, grid_);
  feedback_->move((position - grabOffset_).toPoint());
  feedback_->show();
  feedback_->raise();
  grid_->setDropLayer(true);
}

void WeeklyGridEditing::endDrag() {
  edit_->dragEnd();
  delete feedback_;
  feedback_ = nullptr;
  delete outline_;
  outline_ = nullptr;
  if (grid_) grid_->setDropLayer(false);
}

void WeeklyGridEditing::onReleased(const WeeklyGridWidget::Hit& hit, const QPointF&) {
  if (!pressedTile_) return;
  const weekly::GridTile tile = *pressedTile_;
  pressedTile_.reset();
  if (resizeGesture_) {
    resizeGesture_ = false;
    spawn(edit_->resizeEnd(tile.block));
    return;
  }
  if (!edit_->dragging()) return;
  const bool copy = edit_->dragCopy() || (copyModifierPressed && copyModifierPressed());
  endDrag();
  if (hit.dayIndex < 0 || hit.slot < 0 || hit.slot > 95) return;
  spawn(edit_->place(tile.block, copy, hit.day, hit.slot));
}

QCoro::Task<> WeeklyGridEditing::openCreate(DateTime day, int slot) {
  QPointer<WeeklyGridEditing> self(this);
  page_.setModalOpen(true);
  std::optional<BlockEditDialogs::CreateResult> result;
  try {
    result = co_await BlockEditDialogs::create(grid_, day, slot, observer_);
  } catch (...) {
    if (self) page_.setModalOpen(false);
    throw;
  }
  if (!self || !grid_) co_return;
  page_.setModalOpen(false);
  if (!result) co_return;
  co_await edit_->create(day, slot, result->title, result->category, result->length);
}

QCoro::Task<> WeeklyGridEditing::openEdit(QString tileKey) {
  const weekly::GridTile* tile = grid_ ? grid_->tile(tileKey) : nullptr;
  if (!tile || tile->managedSleep) co_return;
  const PlannerTimeBlock block = tile->block;
  const weekly::EditChoices choices = weekly::editChoices(
      block, grid_->data().days, edit_->visibleStartSlot(), edit_->visibleEndSlot());
  QPointer<WeeklyGridEditing> self(this);
  page_.setModalOpen(true);
  std::optional<BlockEditDialogs::EditResult> result;
  try {
    result = co_await BlockEditDialogs::edit(grid_, block, choices, observer_);
  } catch (...) {
    if (self) page_.setModalOpen(false);
    throw;
  }
  if (!self || !grid_) co_return;
  page_.setModalOpen(false);
  if (!result) co_return;
  if (result->action == BlockEditDialogs::EditResult::Action::remove) {
    co_await edit_->remove(block);
    co_return;
  }
  co_await edit_->saveEdit(block, result->title, result->category, result->length, result->date,
                           result->start);
}

}  // namespace vt
