/*
 * Keeps a tool button's text, colours and visibility in step with the language, the palette and
 * the demo state. The two listeners store what they learn in korean_ and active_, and refresh()
 * rebuilds the whole look from these fields, so the order in which they fire does not matter.
 */
#include "features/demo/presentation/demo_exit_button.h"

#include "core/locale/locale_provider.h"
#include "core/theme/app_icons.h"
#include "core/theme/theme_scope.h"
#include "features/demo/application/demo_exit.h"
#include "features/demo/data/demo_mode_provider.h"
#include "platform/async/task.h"
#include "platform/state/widget_subscription.h"

#include <QEvent>

namespace vt {

DemoExitButton::DemoExitButton(ProviderContainer& container, std::optional<QColor> foreground,
                               QWidget* parent)
    : QToolButton(parent), container_(container), foreground_(std::move(foreground)) {
  setObjectName(QStringLiteral("demo.exitButton"));
  setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  setAutoRaise(true);
  setCursor(Qt::PointingHandCursor);
  QFont f;
  f.setPixelSize(12);
  f.setBold(true);
  setFont(f);
  setIconSize(QSize(16, 16));
  // Matches the initial active_ of false: a first report of "not read-only" returns early below
  // and never calls refresh().
  setVisible(false);
  connect(this, &QToolButton::clicked, this,
          [this] { spawn(runDemoExit(this, container_, /*destinationLogin=*/false)); });
  listenWhileAlive(this, container_, localeProvider, [this](const QString& locale) {
    korean_ = isKorean(locale);
    refresh();
  });
  listenWhileAlive(this, container_, demoModeProvider,
                   [this](const AsyncValue<DemoModeState>& state) {
                     const std::optional<DemoModeState> value = state.valueOrNone();
                     // Loading and failed states without a value count as not read-only.
                     const bool now = value && value->isReadOnly;
                     // Token changes can repeat the same answer; stopping here avoids restyling
                     // and a signal without a change.
                     if (now == active_) return;
                     active_ = now;
                     refresh();
                     // Emitted after refresh(), so receivers already find the new visibility.
                     emit activeChanged(active_);
                   });
}

void DemoExitButton::refresh() {
  // Setting the style sheet changes the palette, which calls back here.
  if (refreshing_) return;
  refreshing_ = true;
  setText(korean_ ? QStringLiteral("돌아가기") : QStringLiteral("Exit Demo"));
  const QColor color = foreground_.value_or(ThemeScope::of(this).primary);
  setIcon(AppIcons::icon(QStringLiteral("arrow_back"), color, 16));
  setStyleSheet(
      QStringLiteral("QToolButton { color: %1; border: none; padding: 4px 8px; "
                     "border-radius: 6px; background: transparent; }"
                     "QToolButton:hover { background: %2; }")
          .arg(color.name(QColor::HexArgb),
               QColor(color.red(), color.green(), color.blue(), 30).name(QColor::HexArgb)));
  setVisible(active_);
  refreshing_ = false;
}

void DemoExitButton::changeEvent(QEvent* event) {
  // With a fixed foreground the colours do not depend on the palette, so a theme change needs no
  // refresh.
  if (event->type() == QEvent::PaletteChange && !foreground_) refresh();
  QToolButton::changeEvent(event);
}

}  // namespace vt
