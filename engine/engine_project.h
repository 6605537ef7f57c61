#pragma once

#include <QString>

#include <string>
#include <vector>

namespace vt::engine {

// The folder name of the engine's assets inside the data folder.
inline constexpr const char* kAssetFolderName = "app_assets";

// What the engine is created from. Relative paths resolve against the executable's folder, never
// against the working directory.
struct EngineProject {
  // The engine's asset folder (must exist).
  QString assetsPath;
  // The ICU data file (must exist; see engine/resources/icudtl.dat).
  QString icuDataPath;
  // The app's compiled code: the shared library that exports the app's entry.
  QString aotLibraryPath;
  // The symbol of the app's entry; empty for the default (kAppEntrySymbol).
  std::string entrypoint;
  // The launch arguments handed to the app's entry, UTF-8.
  std::vector<std::string> entrypointArguments;

  // The project of a data folder `folder`: its asset folder kAssetFolderName, its ICU data file
  // "icudtl.dat" and its app library "app.so"; no entry point named, no arguments.
  [[nodiscard]] static EngineProject fromFolder(const QString& folder) {
    EngineProject project;
    project.assetsPath = folder + QLatin1Char('/') + QLatin1String(kAssetFolderName);
    project.icuDataPath = folder + QLatin1String("/icudtl.dat");
    project.aotLibraryPath = folder + QLatin1String("/app.so");
    return project;
  }
};

}  // namespace vt::engine
