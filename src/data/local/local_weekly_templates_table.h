#pragma once

#include "data/local/local_table_columns.h"
#include "data/local/local_weekly_template.h"
#include "data/local/local_weekly_templates_companion.h"

namespace vt {

// The table local_weekly_templates: one row per week that has a template. Key: id. Describes the
// table's columns and turns result rows into LocalWeeklyTemplate values. A cheap value; two handles
// are equal when they have the same alias name.
class LocalWeeklyTemplatesTable {
  VT_SQL_TABLE(LocalWeeklyTemplatesTable, LocalWeeklyTemplate, LocalWeeklyTemplatesCompanion,
               detail::LocalWeeklyTemplatesColumns, VT_LOCAL_WEEKLY_TEMPLATES_COLUMNS,
               "local_weekly_templates", detail::kIdKey, {})
};

}  // namespace vt

VT_SQL_STD_HASH(vt::LocalWeeklyTemplatesTable)
