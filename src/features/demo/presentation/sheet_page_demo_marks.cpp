/*
 * Supplies the two factories with which a sheet page frame builds its demo widgets, each parented
 * to the widget the frame passes in.
 */
#include "features/demo/presentation/sheet_page_demo_marks.h"

#include "features/demo/presentation/demo_exit_button.h"
#include "features/demo/presentation/demo_mode_banner.h"

namespace vt {

SheetPageFrame::DemoMarks sheetPageDemoMarks(ProviderContainer& container) {
  ProviderContainer* c = &container;
  return {[c](QWidget* appBar) { return new DemoExitButton(*c, QColor(Qt::white), appBar); },
          [c](QWidget* content) { return new DemoModeBanner(*c, content); }};
}

}  // namespace vt
