/*
 * Places the exit button before the screen's own leading control; the button hides itself outside
 * demo mode, which leaves the control alone in the row.
 */
#include "features/demo/presentation/demo_mode_leading.h"

#include "features/demo/presentation/demo_exit_button.h"

#include <QHBoxLayout>

namespace vt {

DemoModeLeading::DemoModeLeading(ProviderContainer& container, QWidget* child,
                                 std::optional<QColor> exitColor, QWidget* parent)
    : QWidget(parent), child_(child) {
  setObjectName(QStringLiteral("demo.leading"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  exit_ = new DemoExitButton(container, std::move(exitColor), this);
  row->addWidget(exit_);
  if (child_) {
    child_->setParent(this);
    // Preferred lets the control shrink below its size hint; its vertical policy is kept.
    child_->setSizePolicy(QSizePolicy::Preferred, child_->sizePolicy().verticalPolicy());
    row->addWidget(child_);
  }
  // Maximum stops the row from growing wider than its content.
  setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
}

}  // namespace vt
