/*
 * Runs the host from console setup to the end of the message loop. HostMain prepares the thread,
 * completes the project with the launch arguments, opens the window and then pumps messages until
 * getMessage returns false. OpenDebugConsole is its helper for a debugger start without a parent
 * console.
 */
#include "host/host_main.h"

#include "engine/engine_desktop.h"
#include "engine/engine_project.h"
#include "host/engine_host_window.h"
#include "host/launch_arguments.h"

#include <cstdlib>
#include <iostream>

namespace vt::host {

int HostMain(windowing::WindowSystem& windows) {
  // A start from a terminal writes into it; under a debugger without one, open a console.
  if (!windows.attachParentConsole() && windows.isDebuggerPresent()) OpenDebugConsole(windows);

  windows.initializeComApartment();

  engine::EngineProject project = engine::EngineProject::fromFolder(QStringLiteral("data"));
  project.entrypointArguments = CollectLaunchArguments(windows);

  EngineHostWindow window(windows, project);
  if (!window.OpenWindow(u"Vantrel", {10, 10}, {1280, 720})) return EXIT_FAILURE;
  window.SetExitOnClose(true);

  windowing::Message message;
  while (windows.getMessage(message)) {
    windows.translateMessage(message);
    windows.dispatchMessage(message);
  }

  windows.uninitializeComApartment();
  return EXIT_SUCCESS;
}

void OpenDebugConsole(windowing::WindowSystem& windows) {
  // Without a new console there is nothing to point the streams at, so they stay as they are.
  if (!windows.allocConsole()) return;
  // Output and error are handled separately, so a failure to reopen one does not keep the other
  // from the console.
  if (!windows.reopenOnConsole(windowing::StandardStream::output)) {
    windows.duplicateStandardOutput(windowing::StandardStream::output);
  }
  if (!windows.reopenOnConsole(windowing::StandardStream::error)) {
    windows.duplicateStandardOutput(windowing::StandardStream::error);
  }
  // The default argument is true: the C++ streams stay in step with the C ones, so mixed output
  // keeps its order.
  std::ios::sync_with_stdio();
  engine::resyncOutputStreams();
}

}  // namespace vt::host
