#include "core/theme/theme_scope.h"

#include <QVariantAnimation>
#include <QWidget>

namespace vt {
namespace {

constexpr const char* kScopeProperty = "vtThemeScope";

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
  }
  emit changed();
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
