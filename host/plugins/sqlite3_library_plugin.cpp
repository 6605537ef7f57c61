/*
 * Asks the linked SQLite library itself for its version data at run time, so the answers describe
 * the library actually loaded and not the header this was compiled with.
 */
#include "host/plugins/sqlite3_library_plugin.h"

#include <sqlite3.h>

#include <memory>

namespace vt::host {

QString Sqlite3LibraryPlugin::version() const { return QString::fromLatin1(sqlite3_libversion()); }

int Sqlite3LibraryPlugin::versionNumber() const { return sqlite3_libversion_number(); }

QString Sqlite3LibraryPlugin::sourceId() const { return QString::fromLatin1(sqlite3_sourceid()); }

}  // namespace vt::host

void Sqlite3LibraryPluginRegisterWithRegistrar(vt::engine::PluginRegistrar* registrar) {
  registrar->addChannel<vt::engine::Sqlite3LibraryApi>(
      std::make_shared<vt::host::Sqlite3LibraryPlugin>());
}
