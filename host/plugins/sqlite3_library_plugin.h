#pragma once

#include "engine/api/channels/sqlite3_library_api.h"
#include "engine/plugin_registrar.h"

namespace vt::host {

// The SQLite library the host ships (the system's libsqlite3), made known to the app.
class Sqlite3LibraryPlugin final : public engine::Sqlite3LibraryApi {
 public:
  [[nodiscard]] QString version() const override;
  [[nodiscard]] int versionNumber() const override;
  [[nodiscard]] QString sourceId() const override;
};

}  // namespace vt::host

// Registers the SQLite library's channel.
void Sqlite3LibraryPluginRegisterWithRegistrar(vt::engine::PluginRegistrar* registrar);
