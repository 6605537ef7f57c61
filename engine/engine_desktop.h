#pragma once

#include "platform/windowing/window_system.h"

namespace vt::engine {

// The DPI of `monitor`, as the engine lays out for it.
[[nodiscard]] unsigned dpiForMonitor(windowing::WindowSystem& windows,
                                     windowing::MonitorHandle monitor);

// Points the engine's (and the app's) output streams at the process's current standard output
// and error again, after the host has reopened them on a new console: flushes the C streams and
// clears any failure state that writing without a console left on them and on the C++ streams.
void resyncOutputStreams();

}  // namespace vt::engine
