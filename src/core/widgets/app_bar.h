#pragma once

#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;
class QToolButton;

namespace vt {

// The bar at the top of a page: the leading controls (a back button, then any the page adds),
// the title and the page's action buttons, 56 pixels high. Its colours are the theme's app-bar
// colour with the primary text colour, or the planner sheets' header band with white
// (setHeaderBand). The back button pops the router's top page (Router::of) unless the page
// handles backRequested itself (setPopsOnBack(false)).
//
// Object names: "<prefix>.appBar", "<prefix>.back", "<prefix>.title"; added controls keep their
// own. Icon buttons made by the bar are recoloured with the bar's foreground on every theme
// change; a glyph is drawn once per colour and size and shared by the process's bars. UI thread
// only.
class AppBar : public QWidget {
  Q_OBJECT

 public:
  AppBar(const QString& prefix, QWidget* parent);

  void setTitle(const QString& title);
  void setBackToolTip(const QString& text);
  void setPopsOnBack(bool pops) { popsOnBack_ = pops; }
  // The header band of the planner sheets behind white text and icons instead of the app-bar
  // colours.
  void setHeaderBand(bool band);
  // The back button's icon size in pixels (24 unless set).
  void setBackIconSize(int pixels);
  // Fixes the width of the leading area (the back button and the added leading controls, left
  // aligned in it), so that the title starts at the same place on every page that sets it; 0
  // gives the area its natural width again.
  void setLeadingWidth(int pixels);
  // Puts `control` into the leading area at `index` (the back button stands at 0 until something
  // is put before it); -1 appends it after the other leading controls.
  void insertLeading(int index, QWidget* control);
  // An icon button for the leading area, appended after the other leading controls.
  QToolButton* addLeadingButton(const QString& objectName, const QString& iconName);
  // An icon button for the bar's right side, `iconName` from AppIcons (coloured with the theme).
  QToolButton* addActionButton(const QString& objectName, const QString& iconName);
  // Any widget at the bar's right side, after the earlier actions.
  void addAction(QWidget* action);

  [[nodiscard]] QToolButton* backButton() const { return back_; }
  [[nodiscard]] QLabel* titleLabel() const { return title_; }
  [[nodiscard]] QWidget* leadingArea() const { return leading_; }

 signals:
  void backRequested();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void applyTheme();

  QHBoxLayout* layout_ = nullptr;
  QWidget* leading_ = nullptr;
  QHBoxLayout* leadingRow_ = nullptr;
  QToolButton* back_ = nullptr;
  QLabel* title_ = nullptr;
  bool popsOnBack_ = true;
  bool headerBand_ = false;
  bool applying_ = false;
};

}  // namespace vt
