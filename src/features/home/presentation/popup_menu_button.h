#pragma once

#include "features/home/application/popup_menu_rules.h"

#include <QFrame>
#include <QPointer>
#include <QToolButton>

#include <functional>

class QVBoxLayout;

namespace vt::home {

class PopupMenuButton;

// The panel of a pop-up menu: rows of an icon and a text, an optional information row and
// dividers, as wide as its widest row (at most the maximum width given). Arrow keys move between
// rows, Return or Space activates one, Escape closes the menu. UI thread only.
class PopupMenuPanel : public QFrame {
  Q_OBJECT

 public:
  PopupMenuPanel(PopupMenuButton* owner, QWidget* parent);

  // A tappable row: closes the menu first, then runs `onTap`.
  QToolButton* addRow(const QString& objectName, const QString& icon, const QString& text,
                      std::function<void()> onTap);
  // A row that only shows a text (one line, ellipsis at the panel's width).
  void addInfoRow(const QString& objectName, const QString& icon, const QString& text);
  void addDivider();
  void setMaximumPanelWidth(int width) { maxWidth_ = width; }

  [[nodiscard]] QSize sizeHint() const override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void focusRow(int step);

  PopupMenuButton* owner_;
  QVBoxLayout* rows_;
  QList<QToolButton*> buttons_;
  int maxWidth_ = 320;
};

// An app-bar button that opens a pop-up panel in an overlay above the whole window. The overlay
// holds a transparent layer over the screen (the buttons included) that eats every press, and
// the panel, which hangs with its top-right corner just below the button's bottom-right corner.
// Opening and closing follow PopupMenuRules: while a panel is open, a press anywhere outside it
// only closes it (after the guard) and never reaches what lies beneath; the button's own close
// branch is reached by keyboard activation. The panel is rebuilt at each opening by the builder
// and removed when the button is hidden or destroyed.
//
// Object names: the button's; its overlay "<name>.layer" and panel "<name>.panel".
// UI thread only.
class PopupMenuButton : public QToolButton {
  Q_OBJECT

 public:
  using PanelBuilder = std::function<void(PopupMenuPanel& panel)>;

  explicit PopupMenuButton(const QString& objectName, QWidget* parent = nullptr);
  ~PopupMenuButton() override;

  void setPanelBuilder(PanelBuilder builder) { builder_ = std::move(builder); }

  [[nodiscard]] bool isMenuOpen() const { return rules_.isOpen(); }
  // The open overlay's layer and panel; null while closed.
  [[nodiscard]] QWidget* layer() const { return layer_; }
  [[nodiscard]] PopupMenuPanel* panel() const { return panel_; }

  // Closes the panel (nothing when closed).
  void closeMenu();

 signals:
  void menuOpened();
  void menuClosed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class MenuLayer;
  void activate();
  void openMenu();
  void layerPressed();
  void placePanel();
  void removeOverlay();

  PopupMenuRules rules_;
  PanelBuilder builder_;
  QPointer<QWidget> layer_;
  QPointer<PopupMenuPanel> panel_;
};

}  // namespace vt::home
