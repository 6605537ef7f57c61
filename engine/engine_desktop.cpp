/*
 * Forwards DPI queries to the window system and resets the process's C and C++ output streams.
 */
#include "engine/engine_desktop.h"

#include <cstdio>
#include <iostream>

namespace vt::engine {

unsigned dpiForMonitor(windowing::WindowSystem& windows, windowing::MonitorHandle monitor) {
  return windows.dpiForMonitor(monitor);
}

void resyncOutputStreams() {
  std::fflush(stdout);
  std::fflush(stderr);
  std::clearerr(stdout);
  std::clearerr(stderr);
  for (std::ostream* stream : {&std::cout, &std::cerr, &std::clog}) {
    // Cleared first, because flush() does nothing while failure bits are set.
    stream->clear();
    stream->flush();
  }
}

}  // namespace vt::engine
