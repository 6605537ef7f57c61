#pragma once

#include "platform/windowing/window_system.h"

namespace vt::host {

// The host process: prepares the console and the UI thread, creates the main window with the
// engine from the data folder beside the executable, and runs the message loop until the window
// is closed. Returns the exit code: 0 after the loop ended, 1 when the main window could not be
// created (no loop runs then).
[[nodiscard]] int HostMain(windowing::WindowSystem& windows);

// Gives the process a console of its own and points standard output and error at it.
void OpenDebugConsole(windowing::WindowSystem& windows);

}  // namespace vt::host
