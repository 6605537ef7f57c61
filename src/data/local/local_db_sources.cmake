# The sources of the local database (AppDatabase; the tables, rows and value sets are generated
# in their headers), for targets that build them on vt_sql alone, without the rest of the app
# library: sets vt_local_db_sources.
set(vt_local_db_sources ${CMAKE_CURRENT_LIST_DIR}/app_database.cpp
                        ${CMAKE_CURRENT_LIST_DIR}/sync_outbox.cpp)
