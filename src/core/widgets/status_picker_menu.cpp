/*
 * Fills a popup menu with custom-painted status rows and reports the key of the one picked. The
 * menu's constructor wraps each StatusEntry in a QWidgetAction and gives both the same callback,
 * so a click or key press on the row and a trigger of the action end alike: picked(), then
 * close(). The current status is fixed at construction, so showing another one takes a new menu.
 */
#include "core/widgets/status_picker_menu.h"

#include "core/theme/app_theme.h"
#include "core/theme/theme_scope.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidgetAction>

namespace vt {

namespace {

// Sized in pixels, not points, so the text keeps its proportion to the pixel constants below
// whatever the screen's dpi.
QFont pxFont(int px, QFont::Weight weight = QFont::Normal) {
  QFont f(QString::fromLatin1(AppTheme::kFontFamily));
  f.setPixelSize(px);
  f.setWeight(weight);
  return f;
}

constexpr int kCircle = 13;
constexpr int kPadding = 12;
constexpr int kGap = 8;
constexpr int kCheck = 14;
constexpr int kCheckGap = 4;
constexpr int kLabelPx = 12;

// One entry: circle, name and the check mark of the current status.
class StatusEntry final : public QWidget {
 public:
  StatusEntry(StatusPickerMenu::Entry entry, bool current, std::function<void()> onPick,
              QWidget* parent)
      : QWidget(parent), entry_(std::move(entry)), current_(current), onPick_(std::move(onPick)) {
    setFixedHeight(StatusPickerMenu::kEntryHeight);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    const int text = QFontMetrics(pxFont(kLabelPx)).horizontalAdvance(entry_.label);
    // Room for the check mark is kept in every entry, so the width does not depend on which one is
    // current: a 40 px label gives 12 + 13 + 8 + 40 + 4 + 14 + 12 = 103. paintEvent() places its
    // parts with the same constants.
    setMinimumWidth(kPadding + kCircle + kGap + text + kCheckGap + kCheck + kPadding);
  }
  [[nodiscard]] bool isCurrent() const { return current_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ThemeData& theme = ThemeScope::of(this);
    const AppSemanticColors& c = theme.colors();
    if (underMouse() || hasFocus()) {
      QColor hover = theme.primary;
      hover.setAlphaF(0.14f);
      p.fillRect(rect(), hover);
    }
    const qreal cy = height() / 2.0;
    paintStatusCircle(p, QRectF(kPadding, cy - kCircle / 2.0, kCircle, kCircle), entry_.symbol,
                      entry_.border, c.textPrimary);
    const QFont font = pxFont(kLabelPx);
    p.setFont(font);
    p.setPen(c.textPrimary);
    const qreal x = kPadding + kCircle + kGap;
    const qreal textWidth = QFontMetricsF(font).horizontalAdvance(entry_.label);
    p.drawText(QRectF(x, 0, textWidth + 2, height()), Qt::AlignVCenter | Qt::AlignLeft,
               entry_.label);
    if (current_) {
      // A 14 px check mark, 4 px after the label.
      const qreal cx = x + textWidth + kCheckGap;
      // The points run from 1.5 to 12.5 px across; the 2 px pen with round caps adds 1 px at each
      // end, which keeps the mark inside its 14 px.
      QPainterPath tick;
      tick.moveTo(cx + 1.5, cy + 0.5);
      tick.lineTo(cx + 5.5, cy + 4.5);
      tick.lineTo(cx + kCheck - 1.5, cy - 4.5);
      p.setPen(QPen(theme.primary, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.setBrush(Qt::NoBrush);
      p.drawPath(tick);
    }
  }
  void enterEvent(QEnterEvent*) override { update(); }
  void leaveEvent(QEvent*) override { update(); }
  // Only a left release inside the entry picks, so dragging off before letting go cancels the
  // click.
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onPick_)
      onPick_();
  }
  void keyPressEvent(QKeyEvent* e) override {
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space) &&
        onPick_) {
      onPick_();
      return;
    }
    // Other keys go to the base class, which ignores them, so they travel on to the menu.
    QWidget::keyPressEvent(e);
  }

 private:
  StatusPickerMenu::Entry entry_;
  bool current_;
  std::function<void()> onPick_;
};

}  // namespace

void paintStatusCircle(QPainter& p, const QRectF& box, const QString& symbol, qreal border,
                       const QColor& colour) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(colour, border));
  p.setBrush(Qt::NoBrush);
  // A pen is centred on its path, so the ellipse shrinks by half the ring's width to stay in
  // `box`: a 2 px ring in a 13 px box follows an 11 px circle.
  const qreal inset = border / 2;
  p.drawEllipse(box.adjusted(inset, inset, -inset, -inset));
  if (!symbol.isEmpty()) {
    p.setFont(pxFont(10, QFont::ExtraBold));
    p.setPen(colour);
    p.drawText(box.translated(0, -1), Qt::AlignCenter, symbol);
  }
  p.restore();
}

StatusPickerMenu::StatusPickerMenu(const QString& objectName, std::vector<Entry> entries,
                                   const QString& current, QWidget* parent)
    : QMenu(parent), current_(current) {
  setObjectName(objectName);
  for (Entry& entry : entries) {
    // Copied because `entry` is moved into its widget below while the callback still needs the
    // key.
    const QString key = entry.key;
    auto* action = new QWidgetAction(this);
    action->setObjectName(objectName + QLatin1Char('.') + key);
    action->setText(entry.label);
    action->setCheckable(true);
    action->setChecked(key == current);
    auto pick = [this, key] {
      // Listeners connected directly run before close(), which still uses the menu, so they must
      // not delete it on the spot; deleteLater() is fine.
      emit picked(key);
      close();
    };
    connect(action, &QAction::triggered, this, pick);
    auto* widget = new StatusEntry(std::move(entry), key == current, pick, this);
    widget->setObjectName(objectName + QLatin1Char('.') + key + QStringLiteral(".entry"));
    // The action takes ownership of the widget, and the menu owns the action, so neither outlives
    // the menu the callback captures.
    action->setDefaultWidget(widget);
    addAction(action);
  }
}

}  // namespace vt
