#pragma once

#include "core/widgets/planner_sheet_widgets.h"

class QLabel;
class QToolButton;

namespace vt {

// The cycle navigation card of the cycle and twelve-week plan pages: a previous and a next
// button (chevrons, always enabled) around the centred cycle title, its date range and, while
// there is one, the current week line in the accent colour. The buttons and the title are
// textPrimary in a dark theme and the header-band blue in a light one; the range is
// textSecondary. A press emits moveRequested(-1) or moveRequested(+1).
//
// Object names "<prefix>.nav", "<prefix>.nav.previous", "<prefix>.nav.next",
// "<prefix>.nav.title", "<prefix>.nav.range", "<prefix>.nav.week". UI thread only.
class CycleNavCard : public SheetCard {
  Q_OBJECT

 public:
  // `titlePixelSize` sizes the title; `verticalPadding` is the space above and below the row.
  CycleNavCard(const QString& prefix, int titlePixelSize, int verticalPadding, QWidget* parent);

  // An empty `week` hides the week line.
  void setTexts(const QString& title, const QString& range, const QString& week);
  // The buttons' tooltips in Korean or English.
  void retranslate(bool korean);

 signals:
  void moveRequested(int delta);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void applyTheme();

  QToolButton* previous_;
  QToolButton* next_;
  QLabel* title_;
  QLabel* range_;
  QLabel* week_;
};

}  // namespace vt
