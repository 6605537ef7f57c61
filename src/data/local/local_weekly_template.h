#pragma once

#include "data/local/local_table_columns.h"

namespace vt {

// One row of local_weekly_templates, its fields in column order (a field is optional exactly when
// its column allows null). A plain immutable value; equal when every field is equal.
struct LocalWeeklyTemplate {
  VT_SQL_ROW(LocalWeeklyTemplate, detail::LocalWeeklyTemplatesColumns,
             VT_LOCAL_WEEKLY_TEMPLATES_COLUMNS)
};

}  // namespace vt

VT_SQL_STD_HASH(vt::LocalWeeklyTemplate)
