#pragma once

#include <QString>

class QWidget;

namespace vt::engine {

class PluginChannels;

// What the engine hands the app's entry. Owned by the engine and valid while it lives; everything
// in it is used on the UI thread only.
struct EngineContext {
  // The view the app draws into: an empty widget that fills the main window's client area and
  // follows its size. Owned by the engine; the app fills it with children (or a layout) and never
  // deletes it.
  QWidget* rootView = nullptr;
  // The native services the host's plug-ins registered (see PluginChannels).
  const PluginChannels* plugins = nullptr;
  // Absolute path of the data folder (the folder that holds app.so, e.g. <executable folder>/data).
  QString dataFolder;
  // Absolute path of the engine's asset folder inside the data folder.
  QString assetFolder;
};

}  // namespace vt::engine
