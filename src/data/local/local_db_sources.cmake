# The sources of the local database (tables, rows, value sets, AppDatabase), for targets that
# build them on vt_sql alone, without the rest of the app library: sets vt_local_db_sources.
set(vt_local_db_sources app_database.cpp)
foreach(family local_cycle local_cycles_companion local_cycles_table
    local_weekly_template local_weekly_templates_companion local_weekly_templates_table
    local_time_block local_time_blocks_companion local_time_blocks_table
    local_sleep_data local_sleep_companion local_sleep_table
    local_review local_reviews_companion local_reviews_table
    local_external_sync_queue_data local_external_sync_queue_companion
    local_external_sync_queue_table)
  list(APPEND vt_local_db_sources ${family}.cpp)
endforeach()
list(TRANSFORM vt_local_db_sources PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
