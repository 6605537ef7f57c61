#pragma once

#include "features/demo/data/demo_persona_info.h"
#include "platform/json/json.h"

#include <QString>

#include <memory>
#include <vector>

namespace vt {

// The fixed, ordered table of the ten demo personas. Slugs and display names are the app's own;
// each persona's e-mail and user id come from the deployment's settings file:
//   {"personas": {"developer": {"email": "...", "uid": "..."}, ...}}
// A persona the file does not name has an empty e-mail and id and matches no account.
// Immutable once built; any thread.
class DemoPersonaTable {
 public:
  // The table without deployment values.
  DemoPersonaTable();

  // Takes e-mails (lower-cased) and ids from a parsed settings document; unknown slugs and
  // entries that are not texts are ignored.
  [[nodiscard]] static DemoPersonaTable fromConfig(const Json& config);

  // Reads the settings file at `path`. A missing or malformed file gives the table without
  // deployment values and logs "DemoPersonaTable: " and the reason.
  [[nodiscard]] static DemoPersonaTable fromConfigFile(const QString& path);

  // <application folder>/data/config/demo_personas.json
  [[nodiscard]] static QString defaultConfigPath();

  // The process-wide table: the one installed last, else read once from defaultConfigPath().
  [[nodiscard]] static std::shared_ptr<const DemoPersonaTable> current();
  static void install(DemoPersonaTable table);

  [[nodiscard]] const std::vector<DemoPersonaInfo>& personas() const { return personas_; }

 private:
  std::vector<DemoPersonaInfo> personas_;
};

}  // namespace vt
