#pragma once

#include "features/landing/application/landing_content.h"
#include "features/landing/application/landing_layout.h"

#include <QFont>
#include <QPixmap>
#include <QRectF>
#include <QWidget>

#include <functional>

namespace vt {

namespace landing {
class PersonaCardMotion;
}

// One demo persona card of the landing page, painted: the persona's icon, name, tagline and
// focus line over its faint background picture, and the button that opens its sample. The
// texts and the button's label are fitted to the card's width with the fonts they are painted
// in: the tagline and focus boxes grow to their wrapped texts, the label shrinks or takes two
// lines, and the card is as tall as its content needs (a row of cards takes the tallest's
// height; the button stays at the bottom). It grows on hover and its button glows (Motion).
// A click on the button calls `onOpen`. Object names "landing.persona.<slug>" and
// "landing.persona.<slug>.motion". UI thread only.
class PersonaCardWidget : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kInset = 8;  // room for the hover growth, on every side

  // The blurred background picture, null while it is pending or when it is missing; `waiter`
  // repaints when a pending picture arrives.
  using Background = std::function<QPixmap(QWidget* waiter)>;

  PersonaCardWidget(const landing::PersonaCard& card, bool korean, bool animate,
                    Background background, std::function<void()> onOpen, QWidget* parent = nullptr);

  // What the card paints at a size: the geometry of its content (from the content's top-left
  // corner), the label's fit and the fonts of the texts.
  struct Layout {
    landing::PersonaCardGeometry geometry;
    landing::PersonaLabelFit label;
    QFont nameFont, taglineFont, focusFont, labelFont;
  };
  // At the card's current size.
  [[nodiscard]] Layout layout() const { return layoutFor(width(), height()); }
  // At a widget size; `height` 0 for the height the content needs.
  [[nodiscard]] Layout layoutFor(int width, int height = 0) const;

  // The content's box and the button's box in widget coordinates, unscaled.
  [[nodiscard]] QRectF contentRect() const;
  [[nodiscard]] QRectF buttonRect() const;
  void open();

  [[nodiscard]] bool hasHeightForWidth() const override { return true; }
  [[nodiscard]] int heightForWidth(int width) const override;
  [[nodiscard]] QSize sizeHint() const override;

 protected:
  void enterEvent(QEnterEvent* e) override;
  void leaveEvent(QEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void paintEvent(QPaintEvent*) override;

 private:
  [[nodiscard]] QString label() const;

  landing::PersonaCard card_;
  bool korean_;
  Background background_;
  std::function<void()> onOpen_;
  landing::PersonaCardMotion* motion_;
};

}  // namespace vt
