/*
 * Draws the column through paintSectionBox in place of QFrame's own frame painting.
 */
#include "features/weekly/presentation/day_column_frame.h"

#include "features/weekly/presentation/weekly_section_look.h"

namespace vt::weekly {

void DayColumnFrame::paintEvent(QPaintEvent*) { paintSectionBox(this, 0); }

}  // namespace vt::weekly
