/*
 * Builds a button's pop-up menu as a child of the button's window rather than as a separate
 * top-level window. A click asks the rules object whether to open, close or ignore; opening
 * creates a full-window layer, lets the builder fill a panel inside it, then places and shows
 * both. Row clicks, presses outside the panel, Escape and hiding the button end in the same
 * overlay removal, which hides at once and deletes later. The rules object holds the open state,
 * so it changes before the overlay goes and before menuClosed is emitted.
 */
#include "features/home/presentation/popup_menu_button.h"

#include "core/theme/app_icons.h"
#include "core/theme/theme_scope.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace vt::home {

// The transparent layer over the whole window: it eats every press and tells the button.
class MenuLayer : public QWidget {
 public:
  MenuLayer(PopupMenuButton* owner, QWidget* window) : QWidget(window), owner_(owner) {
    // NoFocus on the next line keeps keyboard focus off the layer, so a press on it does not take
    // focus away from the button or a row.
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    event->accept();
    if (owner_) owner_->layerPressed();
  }
  void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
  // Qt delivers the second press of a quick pair as a double-click, so it has to be reported here
  // as well.
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    event->accept();
    if (owner_) owner_->layerPressed();
  }

 private:
  // The layer belongs to the window and is deleted late, so it can briefly outlive the button; the
  // pointer then reads null.
  QPointer<PopupMenuButton> owner_;
};

PopupMenuPanel::PopupMenuPanel(PopupMenuButton* owner, QWidget* parent)
    : QFrame(parent), owner_(owner) {
  rows_ = new QVBoxLayout(this);
  rows_->setContentsMargins(6, 6, 6, 6);
  rows_->setSpacing(0);
  auto* shadow = new QGraphicsDropShadowEffect(this);
  shadow->setBlurRadius(18);
  shadow->setOffset(0, 3);
  shadow->setColor(QColor(0, 0, 0, 70));
  setGraphicsEffect(shadow);
}

QToolButton* PopupMenuPanel::addRow(const QString& objectName, const QString& icon,
                                    const QString& text, std::function<void()> onTap) {
  const ThemeData& theme = ThemeScope::of(owner_);
  auto* row = new QToolButton(this);
  row->setObjectName(objectName);
  row->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  row->setText(text);
  row->setIcon(AppIcons::icon(icon, theme.onSurface, 20));
  row->setIconSize(QSize(20, 20));
  row->setAutoRaise(true);
  row->setFocusPolicy(Qt::StrongFocus);
  row->setCursor(Qt::PointingHandCursor);
  row->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  row->setMinimumHeight(40);
  // A tenth of the primary colour, written as HexArgb below because the plain colour name would
  // drop the alpha.
  QColor hover = theme.primary;
  hover.setAlphaF(0.10);
  row->setStyleSheet(QStringLiteral("QToolButton { color: %1; border: none; border-radius: 6px; "
                                    "padding: 6px 14px 6px 10px; text-align: left; "
                                    "background: transparent; font-size: 14px; }"
                                    "QToolButton:hover, QToolButton:focus { background: %2; }")
                         .arg(theme.onSurface.name(QColor::HexArgb), hover.name(QColor::HexArgb)));
  // Guarded copy for the click handler. Closing only schedules the panel's deletion, so this row
  // and its stored callback still exist while onTap runs.
  QPointer<PopupMenuButton> owner = owner_;
  connect(row, &QToolButton::clicked, this, [owner, onTap = std::move(onTap)] {
    if (owner) owner->closeMenu();
    if (onTap) onTap();
  });
  rows_->addWidget(row);
  // Only tappable rows are listed here, which is why keyboard movement skips information rows and
  // dividers.
  buttons_ << row;
  return row;
}

void PopupMenuPanel::addInfoRow(const QString& objectName, const QString& icon,
                                const QString& text) {
  const ThemeData& theme = ThemeScope::of(owner_);
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(10, 8, 14, 8);
  layout->setSpacing(10);
  auto* glyph = new QLabel(row);
  glyph->setPixmap(AppIcons::pixmap(icon, theme.onSurface, 20, devicePixelRatioF()));
  layout->addWidget(glyph);
  auto* label = new QLabel(row);
  label->setObjectName(objectName);
  label->setTextFormat(Qt::PlainText);
  QFont f;
  f.setPixelSize(14);
  label->setFont(f);
  label->setStyleSheet(QStringLiteral("color: %1;").arg(theme.onSurface.name(QColor::HexArgb)));
  label->setProperty("fullText", text);
  // Panel margins, row margins, icon and gap come off the maximum: 320 - 12 - 10 - 14 - 20 - 10 =
  // 254 pixels by default. The text is cut now, so a different maximum width must be set before
  // this row is added.
  const int available = maxWidth_ - 6 * 2 - 10 - 14 - 20 - 10;
  label->setText(QFontMetrics(f).elidedText(text, Qt::ElideRight, available));
  label->setToolTip(text);
  layout->addWidget(label, 1);
  rows_->addWidget(row);
}

void PopupMenuPanel::addDivider() {
  auto* line = new QFrame(this);
  line->setFixedHeight(1);
  line->setStyleSheet(QStringLiteral("background: %1; border: none;")
                          .arg(semanticColors(owner_).borderSubtle.name(QColor::HexArgb)));
  rows_->addSpacing(4);
  rows_->addWidget(line);
  rows_->addSpacing(4);
}

QSize PopupMenuPanel::sizeHint() const {
  QSize hint = QFrame::sizeHint();
  hint.setWidth(std::min(hint.width(), maxWidth_));
  return hint;
}

// Steps from the focused row and wraps round. With three rows, down from the last gives (2 + 1 +
// 3) % 3 = 0 and up from the first gives (0 - 1 + 3) % 3 = 2; adding the size keeps the remainder
// from going negative. With no row focused, it starts at the first or last one.
void PopupMenuPanel::focusRow(int step) {
  if (buttons_.isEmpty()) return;
  int index = static_cast<int>(buttons_.indexOf(qobject_cast<QToolButton*>(focusWidget())));
  if (index < 0) {
    index = step > 0 ? 0 : static_cast<int>(buttons_.size()) - 1;
  } else {
    index = (index + step + static_cast<int>(buttons_.size())) % static_cast<int>(buttons_.size());
  }
  buttons_[index]->setFocus(Qt::TabFocusReason);
}

// Receives keys that the focused row leaves unhandled, since Qt passes those on to the parent.
void PopupMenuPanel::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Tab:
      focusRow(1);
      return;
    case Qt::Key_Up:
    case Qt::Key_Backtab:
      focusRow(-1);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (auto* row = qobject_cast<QToolButton*>(focusWidget()); row && buttons_.contains(row)) {
        row->click();
      }
      return;
    case Qt::Key_Escape:
      if (owner_) {
        PopupMenuButton* owner = owner_;
        owner->closeMenu();
        owner->setFocus(Qt::OtherFocusReason);
      }
      return;
    default:
      QFrame::keyPressEvent(event);
  }
}

// Stops presses on padding or information rows from travelling up to the layer, which would treat
// them as presses outside and close the menu.
void PopupMenuPanel::mousePressEvent(QMouseEvent* event) { event->accept(); }

void PopupMenuPanel::paintEvent(QPaintEvent*) {
  const ThemeData& theme = ThemeScope::of(owner_);
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  // The half-pixel inset keeps the one-pixel outline, centred on the path, wholly inside the
  // widget.
  path.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
  painter.fillPath(path, theme.surface);
  painter.setPen(QPen(semanticColors(owner_).borderSubtle, 1));
  painter.drawPath(path);
}

PopupMenuButton::PopupMenuButton(const QString& objectName, QWidget* parent) : QToolButton(parent) {
  setObjectName(objectName);
  setAutoRaise(true);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  connect(this, &QToolButton::clicked, this, &PopupMenuButton::activate);
}

// The overlay is a child of the window, not of the button, so it would otherwise stay behind.
PopupMenuButton::~PopupMenuButton() { removeOverlay(); }

void PopupMenuButton::activate() {
  switch (rules_.toggle()) {
    case PopupMenuRules::Toggle::opened:
      openMenu();
      break;
    case PopupMenuRules::Toggle::closed:
      removeOverlay();
      emit menuClosed();
      break;
    case PopupMenuRules::Toggle::ignored:
      break;
  }
}

void PopupMenuButton::openMenu() {
  QWidget* top = window();
  auto* layer = new MenuLayer(this, top);
  layer->setObjectName(objectName() + QStringLiteral(".layer"));
  layer->setGeometry(top->rect());
  auto* panel = new PopupMenuPanel(this, layer);
  panel->setObjectName(objectName() + QStringLiteral(".panel"));
  // Rows must exist before placement, because the panel's size comes from them. panel() does not
  // return the new panel until the builder has finished.
  if (builder_) builder_(*panel);
  layer_ = layer;
  panel_ = panel;
  top->installEventFilter(this);
  placePanel();
  // Showing the layer also shows the panel; raising it puts both above the window's other
  // children.
  layer->show();
  layer->raise();
  emit menuOpened();
}

void PopupMenuButton::placePanel() {
  if (!layer_ || !panel_) return;
  QWidget* top = window();
  layer_->setGeometry(top->rect());
  const QSize size = panel_->sizeHint();
  const QPoint corner = mapTo(top, QPoint(width(), height()));
  int x = corner.x() - size.width();
  // Right edges align unless that breaks the 4-pixel margin. In a 400-wide window, a 200-wide
  // panel with the button's right edge at 390 gets x = 190; with the edge at 80, -120 becomes 4.
  // The left margin wins if the panel is too wide for both.
  x = std::max(4, std::min(x, top->width() - size.width() - 4));
  panel_->setGeometry(x, corner.y() + 4, size.width(), size.height());
}

void PopupMenuButton::layerPressed() {
  if (rules_.layerPress()) {
    removeOverlay();
    emit menuClosed();
  }
}

// The open check makes repeated calls harmless and gives one menuClosed per closing.
void PopupMenuButton::closeMenu() {
  if (!rules_.isOpen()) return;
  rules_.close();
  removeOverlay();
  emit menuClosed();
}

// Can be called with no overlay present. Deletion is deferred because the call may come from
// inside a press or click handler of the layer or a row; clearing the pointers makes the menu
// count as gone immediately.
void PopupMenuButton::removeOverlay() {
  if (QWidget* top = window()) top->removeEventFilter(this);
  if (layer_) {
    layer_->hide();
    layer_->deleteLater();
  }
  layer_ = nullptr;
  panel_ = nullptr;
}

void PopupMenuButton::keyPressEvent(QKeyEvent* event) {
  if (rules_.isOpen() && panel_) {
    if (event->key() == Qt::Key_Escape) {
      closeMenu();
      return;
    }
    if (event->key() == Qt::Key_Down) {
      // Focus moves to the panel itself first, so no row counts as current and the forwarded Down
      // selects the first one.
      panel_->setFocus(Qt::OtherFocusReason);
      QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
      QCoreApplication::sendEvent(panel_, &down);
      return;
    }
  }
  QToolButton::keyPressEvent(event);
}

// Hiding the button does not hide the overlay, which has a different parent, so the menu is closed
// here.
void PopupMenuButton::hideEvent(QHideEvent* event) {
  if (rules_.isOpen()) {
    rules_.close();
    removeOverlay();
    emit menuClosed();
  }
  QToolButton::hideEvent(event);
}

// Keeps the layer filling the window and the panel under the button while the window is resized;
// the event itself is passed on.
bool PopupMenuButton::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window() && event->type() == QEvent::Resize) placePanel();
  return QToolButton::eventFilter(watched, event);
}

}  // namespace vt::home
