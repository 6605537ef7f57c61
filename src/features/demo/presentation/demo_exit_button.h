#pragma once

#include <QColor>
#include <QToolButton>

#include <optional>

namespace vt {

class ProviderContainer;

// The compact "Exit Demo" / "돌아가기" text button with a back arrow, in small bold type and in
// `foreground` (the theme's primary colour when none is given). It takes no space (hidden) unless
// demoModeProvider reports a read-only demo account; a press runs the demo exit sequence that
// goes back to "/login" after a confirmation. Follows demoModeProvider and localeProvider.
// Object name "demo.exitButton". UI thread only; `container` must outlive the button.
class DemoExitButton : public QToolButton {
  Q_OBJECT

 public:
  explicit DemoExitButton(ProviderContainer& container,
                          std::optional<QColor> foreground = std::nullopt,
                          QWidget* parent = nullptr);

  // Whether the button currently shows (the account is a read-only demo account).
  [[nodiscard]] bool active() const { return active_; }

 signals:
  // The button appeared or disappeared.
  void activeChanged(bool active);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void refresh();

  ProviderContainer& container_;
  std::optional<QColor> foreground_;
  bool active_ = false;
  bool korean_ = true;
  bool refreshing_ = false;
};

}  // namespace vt
