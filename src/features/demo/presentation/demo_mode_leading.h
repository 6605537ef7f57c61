#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

namespace vt {

class DemoExitButton;
class ProviderContainer;

// The app-bar leading slot of the planner pages: in read-only demo mode a row, as narrow as its
// content, of a DemoExitButton in `exitColor` followed by `child` (the screen's own leading
// control, which may shrink); otherwise `child` alone (also while the demo state is loading or
// unknown). Takes ownership of `child` (may be null). Object name "demo.leading". UI thread only.
class DemoModeLeading : public QWidget {
  Q_OBJECT

 public:
  DemoModeLeading(ProviderContainer& container, QWidget* child,
                  std::optional<QColor> exitColor = std::nullopt, QWidget* parent = nullptr);

  [[nodiscard]] DemoExitButton* exitButton() const { return exit_; }
  [[nodiscard]] QWidget* child() const { return child_; }

 private:
  DemoExitButton* exit_;
  QWidget* child_;
};

}  // namespace vt
