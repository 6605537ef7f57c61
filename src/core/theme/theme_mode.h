#pragma once

#include <QString>

#include <optional>

namespace vt {

// Light, dark, or following the operating system's setting.
enum class ThemeMode { light, dark, system };

// "light" gives light, "dark" gives dark, anything else (none included) gives system.
[[nodiscard]] ThemeMode themeModeFromStored(const std::optional<QString>& stored);
// "light", "dark" or "system".
[[nodiscard]] QString themeModeName(ThemeMode mode);

}  // namespace vt
