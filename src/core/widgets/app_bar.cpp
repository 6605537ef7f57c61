#include "core/widgets/app_bar.h"

#include "core/theme/app_icons.h"
#include "core/theme/theme_scope.h"
#include "core/widgets/planner_sheet_widgets.h"
#include "platform/router/router.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QToolButton>

namespace vt {

namespace {

constexpr const char* kIconProperty = "vt_appBarIcon";

QToolButton* barButton(QWidget* parent, const QString& objectName, int iconSize) {
  auto* button = new QToolButton(parent);
  button->setObjectName(objectName);
  button->setAutoRaise(true);
  button->setIconSize(QSize(iconSize, iconSize));
  button->setFixedSize(40, 40);
  button->setCursor(Qt::PointingHandCursor);
  return button;
}

// The icons of the process's bars, by ligature, colour and size: a page opened again, or a bar
// themed again in the same colours, reuses the drawn glyphs instead of drawing them anew.
const QIcon& barIcon(const QString& name, const QColor& color, int size) {
  // Never destroyed: the pixmaps must not outlive the application's paint devices.
  static auto* icons = new QHash<QString, QIcon>;
  static QPointer<QGuiApplication> watched;
  if (watched != qGuiApp) {
    // A glyph drawn before fonts were added or removed may have come from another font.
    watched = qGuiApp;
    QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp,
                     [] { icons->clear(); });
  }
  // A handful of names in the colours of two themes; the bound only guards against growth.
  constexpr qsizetype kMostIcons = 96;
  const QString key =
      QStringLiteral("%1/%2/%3").arg(name).arg(color.rgba(), 8, 16, QLatin1Char('0')).arg(size);
  if (const auto it = icons->constFind(key); it != icons->constEnd()) return *it;
  if (icons->size() >= kMostIcons) icons->clear();
  return *icons->insert(key, AppIcons::icon(name, color, size));
}

}  // namespace

AppBar::AppBar(const QString& prefix, QWidget* parent) : QWidget(parent) {
  setObjectName(prefix + QStringLiteral(".appBar"));
  setAutoFillBackground(true);
  setFixedHeight(56);
  layout_ = new QHBoxLayout(this);
  layout_->setContentsMargins(8, 0, 16, 0);
  layout_->setSpacing(8);
  leading_ = new QWidget(this);
  leadingRow_ = new QHBoxLayout(leading_);
  leadingRow_->setContentsMargins(0, 0, 0, 0);
  leadingRow_->setSpacing(4);
  back_ = barButton(leading_, prefix + QStringLiteral(".back"), 24);
  back_->setProperty(kIconProperty, QStringLiteral("arrow_back"));
  leadingRow_->addWidget(back_);
  leadingRow_->addStretch(1);
  layout_->addWidget(leading_);
  title_ = new QLabel(this);
  title_->setObjectName(prefix + QStringLiteral(".title"));
  QFont font = title_->font();
  font.setPixelSize(20);
  font.setWeight(QFont::Medium);
  title_->setFont(font);
  layout_->addWidget(title_, 1);

  connect(back_, &QToolButton::clicked, this, [this] {
    emit backRequested();
    if (!popsOnBack_) return;
    if (router::Router* router = router::Router::of(this); router && router->canPop()) {
      router->pop();
    }
  });
  applyTheme();
}

void AppBar::setTitle(const QString& title) { title_->setText(title); }

void AppBar::setBackToolTip(const QString& text) { back_->setToolTip(text); }

void AppBar::setHeaderBand(bool band) {
  if (band == headerBand_) return;
  headerBand_ = band;
  applyTheme();
}

void AppBar::setBackIconSize(int pixels) {
  back_->setIconSize(QSize(pixels, pixels));
  applyTheme();
}

void AppBar::setLeadingWidth(int pixels) {
  if (pixels > 0) {
    leading_->setFixedWidth(pixels);
  } else {
    leading_->setMinimumWidth(0);
    leading_->setMaximumWidth(QWIDGETSIZE_MAX);
  }
}

void AppBar::insertLeading(int index, QWidget* control) {
  control->setParent(leading_);
  // The last item of the row is the stretch that keeps the controls at the left.
  const int controls = leadingRow_->count() - 1;
  leadingRow_->insertWidget(index < 0 || index > controls ? controls : index, control);
}

QToolButton* AppBar::addLeadingButton(const QString& objectName, const QString& iconName) {
  QToolButton* button = barButton(leading_, objectName, 22);
  button->setProperty(kIconProperty, iconName);
  insertLeading(-1, button);
  applyTheme();
  return button;
}

QToolButton* AppBar::addActionButton(const QString& objectName, const QString& iconName) {
  QToolButton* button = barButton(this, objectName, 22);
  button->setProperty(kIconProperty, iconName);
  addAction(button);
  applyTheme();
  return button;
}

void AppBar::addAction(QWidget* action) {
  action->setParent(this);
  layout_->addWidget(action);
}

void AppBar::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) applyTheme();
}

void AppBar::applyTheme() {
  // Setting the bar's own palette sends it a palette change.
  if (applying_) return;
  applying_ = true;
  const ThemeData& theme = ThemeScope::of(this);
  const QColor text = headerBand_ ? QColor(Qt::white) : theme.colors().textPrimary;
  QPalette bar = palette();
  bar.setColor(QPalette::Window, headerBand_ ? sheetHeaderBand(this) : theme.appBar);
  bar.setColor(QPalette::WindowText, text);
  setPalette(bar);
  for (QToolButton* button : findChildren<QToolButton*>()) {
    const QString name = button->property(kIconProperty).toString();
    if (name.isEmpty()) continue;
    // A button that already shows the glyph in this colour and size keeps its icon.
    const QIcon& icon = barIcon(name, text, button->iconSize().width());
    if (button->icon().cacheKey() != icon.cacheKey()) button->setIcon(icon);
  }
  applying_ = false;
}

}  // namespace vt
