#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace vt {

class ProviderContainer;

// The full-width demo notice: a rounded box tinted with the theme's primary container colour and
// a thin primary border, with an eye icon, the persona's read-only message followed by the
// invitation to create one's own planner, and the button "내 플래너 만들기" / "Create Planner",
// which runs the demo exit sequence towards the login screen. Hidden (no space) unless
// demoModeProvider reports a read-only demo account. Follows demoModeProvider and
// localeProvider. Object names "demo.banner", "demo.banner.text", "demo.banner.button".
// UI thread only; `container` must outlive the banner.
class DemoModeBanner : public QWidget {
  Q_OBJECT

 public:
  explicit DemoModeBanner(ProviderContainer& container, QWidget* parent = nullptr);

  // The banner's text in a language for a read-only message.
  [[nodiscard]] static QString bannerText(const QString& readOnlyMessage, bool isKo);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void refresh();
  void applyTheme();

  ProviderContainer& container_;
  bool korean_ = true;
  QLabel* icon_;
  QLabel* text_;
  QPushButton* button_;
};

}  // namespace vt
