/*
 * Lays one message bar at a time over the bottom of a host widget. show and showPersistent both go
 * through open, which dismisses the old bar, records the new one in a dynamic property of the host
 * and places it. That property is how current and hideCurrent find the bar from any widget that
 * resolves to the same host. The timer, both buttons and a replacing message all end in dismiss,
 * which clears the record. Meanwhile the bar filters the host's events to follow its size and stay
 * on top.
 */
#include "core/widgets/message_bar.h"

#include "core/theme/theme_scope.h"
#include "core/widgets/button_text.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>

namespace vt {
namespace {

constexpr const char* kHostProperty = "vtMessageBarHost";
constexpr const char* kCurrentProperty = "vtMessageBarCurrent";
constexpr int kMargin = 16;
constexpr int kMaxWidth = 640;

}  // namespace

void MessageBar::markHost(QWidget* host) { host->setProperty(kHostProperty, true); }

// The search starts at `context` itself and follows parentWidget across window borders, so a
// widget in an unmarked dialog gets the marked host above the dialog's parent, if there is one.
QWidget* MessageBar::hostOf(QWidget* context) {
  if (!context) return nullptr;
  for (QWidget* w = context; w; w = w->parentWidget()) {
    if (w->property(kHostProperty).toBool()) return w;
  }
  return context->window();
}

MessageBar* MessageBar::current(QWidget* context) {
  QWidget* host = hostOf(context);
  if (!host) return nullptr;
  return qobject_cast<MessageBar*>(host->property(kCurrentProperty).value<QObject*>());
}

void MessageBar::hideCurrent(QWidget* context) {
  if (MessageBar* bar = current(context)) bar->dismiss();
}

MessageBar* MessageBar::open(QWidget* context, const QString& text, bool persistent) {
  QWidget* host = hostOf(context);
  if (!host) return nullptr;
  // This must come before the property is set, or it would find and close the new bar.
  hideCurrent(host);
  auto* bar = new MessageBar(host, text, persistent);
  host->setProperty(kCurrentProperty, QVariant::fromValue(static_cast<QObject*>(bar)));
  bar->place();
  // Qualified because the static show of this class hides QWidget::show.
  bar->QWidget::show();
  bar->raise();
  return bar;
}

MessageBar* MessageBar::show(QWidget* context, const QString& text, int durationMs) {
  MessageBar* bar = open(context, text, false);
  if (!bar) return nullptr;
  bar->timer_->start(durationMs);
  return bar;
}

MessageBar* MessageBar::showPersistent(QWidget* context, const QString& text,
                                       const QString& actionLabel, std::function<void()> action) {
  MessageBar* bar = open(context, text, true);
  if (!bar) return nullptr;
  bar->onAction_ = std::move(action);
  bar->action_->setText(buttonText(actionLabel));
  bar->action_->setVisible(true);
  bar->close_->setVisible(true);
  // open placed the bar while both buttons were hidden. Now they take width from the text, which
  // may wrap to more lines, so the height is worked out again.
  bar->place();
  return bar;
}

MessageBar::MessageBar(QWidget* host, const QString& text, bool persistent)
    : QWidget(host), host_(host), persistent_(persistent) {
  setObjectName(QStringLiteral("shell.messageBar"));
  setAttribute(Qt::WA_StyledBackground, false);
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(16, 10, 8, 10);
  layout->setSpacing(8);
  label_ = new QLabel(text, this);
  label_->setObjectName(QStringLiteral("shell.messageBar.text"));
  label_->setWordWrap(true);
  label_->setTextFormat(Qt::PlainText);
  layout->addWidget(label_, 1);
  action_ = new QPushButton(this);
  action_->setObjectName(QStringLiteral("shell.messageBar.action"));
  action_->setFlat(true);
  action_->setCursor(Qt::PointingHandCursor);
  action_->setVisible(false);
  layout->addWidget(action_);
  close_ = new QPushButton(QStringLiteral("\u2715"), this);
  close_->setObjectName(QStringLiteral("shell.messageBar.close"));
  close_->setFlat(true);
  close_->setFixedSize(28, 28);
  close_->setCursor(Qt::PointingHandCursor);
  close_->setVisible(false);
  layout->addWidget(close_);
  timer_ = new QTimer(this);
  timer_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this, &MessageBar::dismiss);
  connect(action_, &QPushButton::clicked, this, &MessageBar::triggerAction);
  connect(close_, &QPushButton::clicked, this, &MessageBar::dismiss);
  host->installEventFilter(this);
  applyColours();
}

QString MessageBar::text() const { return label_->text(); }

// The action is moved out first, so a second call finds nothing to run. It is queued on the
// application object rather than on the bar, so it still runs once the bar is deleted.
void MessageBar::triggerAction() {
  std::function<void()> action = std::move(onAction_);
  dismiss();
  if (action) QTimer::singleShot(0, QCoreApplication::instance(), std::move(action));
}

// closing_ makes repeated calls harmless, for instance a click after the timer fired, so
// dismissed() is emitted once. deleteLater is needed because the call often comes from a signal of
// the bar's own children.
void MessageBar::dismiss() {
  if (closing_) return;
  closing_ = true;
  timer_->stop();
  if (host_) {
    host_->removeEventFilter(this);
    // Only the bar's own record is cleared, never that of another bar.
    if (host_->property(kCurrentProperty).value<QObject*>() == this) {
      host_->setProperty(kCurrentProperty, QVariant());
    }
  }
  hide();
  emit dismissed();
  deleteLater();
}

// In a host of 1000 x 700 a bar 48 high is 640 wide at x 180, y 636; in a host 400 wide it shrinks
// to 368 at x 16. sizeHint steps in when the layout gives no height for the width.
void MessageBar::place() {
  if (!host_) return;
  const int width = qMin(kMaxWidth, host_->width() - 2 * kMargin);
  const int height =
      qMax(48, heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height());
  setGeometry((host_->width() - width) / 2, host_->height() - height - kMargin, width, height);
}

bool MessageBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == host_ && event->type() == QEvent::Resize) place();
  if (watched == host_ && event->type() == QEvent::ChildAdded && !closing_) {
    // The raise is queued so that it runs after the new child has been added; it is dropped if the
    // bar is deleted first.
    QMetaObject::invokeMethod(
        this, [this] { raise(); }, Qt::QueuedConnection);
  }
  return QWidget::eventFilter(watched, event);
}

void MessageBar::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) applyColours();
  QWidget::changeEvent(event);
}

void MessageBar::applyColours() {
  // The inverse of the theme's surface: dark bar on light pages and light bar on dark pages.
  const ThemeData& theme = ThemeScope::of(this);
  const bool light = theme.brightness == Brightness::light;
  const QColor text = light ? QColor(0xF4, 0xEF, 0xF4) : QColor(0x1C, 0x1B, 0x1F);
  const QColor accent = light ? QColor(0xC3, 0xC0, 0xFF) : theme.primary.darker(160);
  QPalette p = palette();
  p.setColor(QPalette::WindowText, text);
  p.setColor(QPalette::ButtonText, accent);
  label_->setPalette(p);
  QPalette closePalette = p;
  // The close sign takes the text colour, so only the action stands out in the accent.
  closePalette.setColor(QPalette::ButtonText, text);
  close_->setPalette(closePalette);
  action_->setPalette(p);
  QFont bold = action_->font();
  bold.setBold(true);
  action_->setFont(bold);
  update();
}

// The two fills are the counterparts of the text colours in applyColours; change them as pairs to
// keep the text readable.
void MessageBar::paintEvent(QPaintEvent*) {
  const ThemeData& theme = ThemeScope::of(this);
  const bool light = theme.brightness == Brightness::light;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath path;
  path.addRoundedRect(QRectF(rect()), 6, 6);
  painter.fillPath(path, light ? QColor(0x31, 0x30, 0x33) : QColor(0xE6, 0xE1, 0xE5));
}

}  // namespace vt
