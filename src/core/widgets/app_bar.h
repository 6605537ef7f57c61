#pragma once

#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QToolButton;

namespace vt {

// The bar at the top of a pushed page: a back button, the title and the page's action buttons,
// 56 pixels high in the theme's app-bar colour. The back button pops the router's top page
// (Router::of) unless the page connects backRequested itself (setPopsOnBack(false)).
//
// Object names: "<prefix>.appBar", "<prefix>.back", "<prefix>.title"; actions keep their own.
// UI thread only.
class AppBar : public QWidget {
  Q_OBJECT

 public:
  AppBar(const QString& prefix, QWidget* parent);

  void setTitle(const QString& title);
  void setBackToolTip(const QString& text);
  void setPopsOnBack(bool pops) { popsOnBack_ = pops; }
  // An icon button for the bar's right side, `iconName` from AppIcons (coloured with the theme).
  QToolButton* addActionButton(const QString& objectName, const QString& iconName);
  // Any widget at the bar's right side, after the earlier actions.
  void addAction(QWidget* action);

  [[nodiscard]] QToolButton* backButton() const { return back_; }
  [[nodiscard]] QLabel* titleLabel() const { return title_; }

 signals:
  void backRequested();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void applyTheme();

  QHBoxLayout* layout_ = nullptr;
  QToolButton* back_ = nullptr;
  QLabel* title_ = nullptr;
  bool popsOnBack_ = true;
  bool applying_ = false;
};

}  // namespace vt
