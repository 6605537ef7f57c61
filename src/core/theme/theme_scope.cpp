#include "core/theme/theme_scope.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QVariantAnimation>
#include <QWidget>

namespace vt {
namespace {

constexpr const char* kScopeProperty = "vtThemeScope";

// Popups, menus, the lists of combo boxes, calendars' and dialogs' windows are windows of their
// own and do not inherit the palette of the widget that opens them. This filter gives every such
// window inside a scope that scope's palette and font when it is first polished.
class PopupThemer final : public QObject {
 public:
  static void install() {
    static PopupThemer* themer = [] {
      auto* t = new PopupThemer(qApp);
      qApp->installEventFilter(t);
      return t;
    }();
    (void)themer;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Polish || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow() || !widget->parentWidget()) return false;
    if (ThemeScope* scope = ThemeScope::find(widget->parentWidget())) scope->themeWindow(widget);
    return false;
  }

 private:
  using QObject::QObject;
};

}  // namespace

ThemeScope::ThemeScope(QWidget* root, const ThemeData& initial)
    : QObject(root),
      root_(root),
      from_(initial),
      target_(initial),
      current_(initial),
      animation_(new QVariantAnimation(this)) {
  root->setProperty(kScopeProperty, QVariant::fromValue(static_cast<QObject*>(this)));
  animation_->setStartValue(0.0);
  animation_->setEndValue(1.0);
  animation_->setDuration(kAnimationMs);
  animation_->setEasingCurve(QEasingCurve::Linear);
  connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
    apply(ThemeData::lerp(from_, target_, value.toDouble()));
  });
  connect(animation_, &QVariantAnimation::finished, this, [this] { apply(target_); });
  if (qApp) PopupThemer::install();
  apply(initial);
}

ThemeScope::~ThemeScope() {
  if (root_) root_->setProperty(kScopeProperty, QVariant());
}

void ThemeScope::setTheme(const ThemeData& theme, bool animate) {
  if (theme == target_) return;
  animation_->stop();
  target_ = theme;
  if (!animate) {
    apply(theme);
    return;
  }
  from_ = current_;
  animation_->start();
}

bool ThemeScope::animating() const { return animation_->state() == QAbstractAnimation::Running; }

void ThemeScope::apply(const ThemeData& theme) {
  current_ = theme;
  if (root_) {
    root_->setPalette(theme.palette());
    if (root_->font().families() != theme.fontFamilies) {
      QFont font = root_->font();
      font.setFamilies(theme.fontFamilies);
      root_->setFont(font);
    }
    // The windows opened from the tree (an open menu or dialog) follow it.
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (window != root_ && window->parentWidget() && find(window->parentWidget()) == this)
        themeWindow(window);
    }
  }
  emit changed();
}

void ThemeScope::themeWindow(QWidget* window) const {
  window->setPalette(current_.palette());
  // A combo box's list paints its entries as menu items, with the application's menu palette
  // for every colour its own palette does not set: its palette is set whole.
  if (window->windowType() == Qt::Popup) {
    for (QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
      view->setPalette(current_.palette());
  }
  if (window->font().families() != current_.fontFamilies) {
    QFont font = window->font();
    font.setFamilies(current_.fontFamilies);
    window->setFont(font);
  }
}

ThemeScope* ThemeScope::find(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    const QVariant scope = w->property(kScopeProperty);
    if (scope.isValid()) {
      if (auto* found = qobject_cast<ThemeScope*>(scope.value<QObject*>())) return found;
    }
  }
  return nullptr;
}

const ThemeData& ThemeScope::of(const QWidget* widget) {
  if (const ThemeScope* scope = find(widget)) return scope->current();
  return AppTheme::lightTheme();
}

const AppSemanticColors& semanticColors(const QWidget* widget) {
  return ThemeScope::of(widget).colors();
}

}  // namespace vt
