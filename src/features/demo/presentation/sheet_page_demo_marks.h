#pragma once

#include "core/widgets/sheet_page_frame.h"

namespace vt {

class ProviderContainer;

// The demo marks of a planner sheet page's frame: a DemoExitButton in white before the back
// arrow and the DemoModeBanner first in the column (both show only in read-only demo mode).
// UI thread only; `container` must outlive the page.
[[nodiscard]] SheetPageFrame::DemoMarks sheetPageDemoMarks(ProviderContainer& container);

}  // namespace vt
