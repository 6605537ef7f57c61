#pragma once

#include "platform/windowing/window_system.h"

#include <string>
#include <vector>

namespace vt::host {

// The launch arguments: every command-line argument after the program name, in order, as UTF-8.
// An argument that does not convert contributes an empty text; a failing splitter gives no
// arguments.
[[nodiscard]] std::vector<std::string> CollectLaunchArguments(windowing::WindowSystem& windows);

// The UTF-8 form of the NUL-terminated UTF-16 `text`; empty for a null pointer, the empty text and
// a text holding an unpaired surrogate.
[[nodiscard]] std::string WideToUtf8(const char16_t* text);

}  // namespace vt::host
